#pragma once

#include "engine/platform.h"

namespace app {

// The size in design points that has the frame's shape and just holds 480 by 800. It is never wider than
// 3:4, which is as far as the layouts stretch; a wider frame gets bars.
[[nodiscard]] engine::Size chooseDesignSize(engine::PixelSize frame);

}  // namespace app
