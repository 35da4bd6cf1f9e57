#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/label.h"
#include "engine/layer.h"
#include "engine/sprite.h"
#include "text/slots.h"

// The small things that look the same on every screen.
namespace ui {

// Has sheets and picture files decoded ahead of their first use.
void preloadPictures(std::initializer_list<const char*> names);

[[nodiscard]] std::string withCommas(std::int64_t amount);

// For ever: fades out and in again, each in the given time.
[[nodiscard]] engine::Action pulsing(float seconds = 0.5F);
// For ever: there and back again, each in the given time.
[[nodiscard]] engine::Action shaking(float seconds, engine::Vec2 offset);
// For ever: from one colour to the other and back, each in the given time.
[[nodiscard]] engine::Action alternating(float seconds, engine::Color first, engine::Color second);

// A plain rectangle, placed by its lower left corner.
engine::Sprite& addBox(engine::Node& parent, const engine::Rect& area, engine::Color color,
                       float opacity = engine::kOpaque);
// A picture placed by its lower left corner; by default that is its parent's, whose canvas it shares.
engine::Sprite& addPicture(engine::Node& parent, const std::string& name, engine::Vec2 corner = {});
// A layer for a 480-wide layout, scaled to the window's width.
engine::Layer& addWideLayer(engine::Node& parent);

// The pulsing orange light on whatever asks for a tap.
engine::Sprite& addGlow(engine::Node& parent, const engine::Rect& area);
// The white flash that opens a result, over the whole window or over the area from the parent's lower left
// corner.
void addFlash(engine::Node& parent);
void addFlash(engine::Node& parent, engine::Size size);
engine::Label& addTapToContinue(engine::Node& parent, engine::Vec2 centre);
// The pulsing badge of a sale, with a text such as "+10%".
engine::Sprite& addSaleMark(engine::Node& parent, engine::Vec2 centre, std::string_view offer);

// The tutorial's pointer, under TAG_TUTORIAL_POINTER; the second one glides to its target.
engine::Sprite& addPointer(engine::Node& parent, engine::Vec2 target);
engine::Sprite& addPointer(engine::Node& parent, engine::Vec2 from, engine::Vec2 target);

// The 32 by 32 icon of a sample kind or of the Quantum Cube.
engine::Sprite& addSampleIcon(engine::Node& parent, int kind);

struct RewardLook {
  Text name;
  const char* icon;
};
// A kind that is no RewardKind looks like money.
[[nodiscard]] RewardLook lookOfReward(int kind);

// Holds the first number for half a second, then counts to the second in two, unless told another pace.
// Without a way to write it, the number is shown whole, with separators.
using NumberWriter = std::function<std::string(double)>;
struct CountPace {
  float wait = 0.5F;
  float seconds = 2;
};
void countUp(engine::Label& label, double from, double to, NumberWriter write = {}, CountPace pace = {});

}  // namespace ui
