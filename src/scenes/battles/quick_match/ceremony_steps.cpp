#include "scenes/battles/quick_match/ceremony_steps.h"

#include <fmt/format.h>

#include "ui/kit.h"

namespace quick_match {
namespace {

constexpr int kOddsZ = 9;

}  // namespace

std::string oddsText(float percent) {
  return fmt::format("{:4.1f}%", percent);
}

Label& addOdds(Node& parent, Vec2 centre, int tag) {
  auto& odds = parent.add<Label>("0", 60).color(Colors::Green).at(centre).z(kOddsZ);
  odds.tag(tag);
  return odds;
}

void rollOdds(Label& odds) {
  odds.text(oddsText(static_cast<float>(ui::roll(900) + 100) / 10));
}

void settleOdds(Label& odds, float percent) {
  odds.text(oddsText(percent)).color(Colors::White).run(sequence(blink(3, 30), removeSelf()));
}

void addStamp(Node& parent, const std::string& picture, Vec2 centre) {
  auto& stamp = parent.add<Sprite>(picture).at(centre).z(kOddsZ);
  stamp.run(forever(sequence(scaleTo(0.2F, 1.1F), scaleTo(0.2F, 1))));
  stamp.run(sequence(delay(1.5F), removeSelf()));
}

void addBlinkingStamp(Node& parent, const std::string& picture, Vec2 centre) {
  auto& stamp = parent.add<Sprite>(picture).at(centre).z(kOddsZ).visible(false);
  stamp.run(sequence(delay(0.5F), show(), blink(1, 10), removeSelf()));
}

}  // namespace quick_match
