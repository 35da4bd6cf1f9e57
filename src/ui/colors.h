/*
 * Constant RGB colours shared by the screens, with channels from 0 to 255; being inline, each has
 * a single definition however many sources include it.
 */
#pragma once

#include "engine/geometry.h"

namespace ui::Colors {

inline constexpr engine::Color White{255, 255, 255};
inline constexpr engine::Color Black{0, 0, 0};
inline constexpr engine::Color Red{255, 0, 0};
inline constexpr engine::Color Green{0, 255, 0};
inline constexpr engine::Color Yellow{255, 255, 0};
inline constexpr engine::Color Cyan{0, 255, 255};
// Also the colour of the rare grade in shop::gradeColor, where Orange stands for the high one.
inline constexpr engine::Color Magenta{255, 0, 255};
inline constexpr engine::Color Orange{255, 126, 0};
inline constexpr engine::Color Grey{128, 128, 128};
inline constexpr engine::Color LightGrey{200, 200, 200};
inline constexpr engine::Color Olive{129, 129, 100};  // names and captions beside white values

}  // namespace ui::Colors
