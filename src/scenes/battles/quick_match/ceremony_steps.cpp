/*
 * Shows a battle's result words as sprites that animate and then remove themselves, so that
 * callers hold no pointer and clean nothing up.
 */
#include "scenes/battles/quick_match/ceremony_steps.h"

#include "ui/kit.h"

namespace quick_match {
namespace {

constexpr int kStampZ = 9;

}  // namespace

void addStamp(Node& parent, const std::string& picture, Vec2 centre) {
  auto& stamp = parent.add<Sprite>(picture).at(centre).z(kStampZ);
  stamp.run(forever(sequence(scaleTo(0.2F, 1.1F), scaleTo(0.2F, 1))));
  // Removing the sprite is what ends the endless pulse above.
  stamp.run(sequence(delay(1.5F), removeSelf()));
}

void addBlinkingStamp(Node& parent, const std::string& picture, Vec2 centre) {
  auto& stamp = parent.add<Sprite>(picture).at(centre).z(kStampZ).visible(false);
  stamp.run(sequence(delay(0.5F), show(), blink(1, 10), removeSelf()));
}

}  // namespace quick_match
