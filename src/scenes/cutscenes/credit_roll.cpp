// The last phase of the ending: Jack and Alice swing up the shaft on their line while the credits roll.

#include <fmt/format.h>

#include "scenes/cutscenes/film_tags.h"
#include "scenes/cutscenes/scene_cutend.h"
#include "ui/kit.h"

using cutscenes::wait;

namespace {

// Rebuilds the emptied world layer as a swinging picture of the pair, with floor strips streaming
// down past it so that they seem to rise. The credits hang on a node of the scene itself, so the
// layer's scale leaves them alone. The black cover fades out at the start but stays in the layer,
// because fFadeOutAndClose finds it by tag, fades it in again and then leaves through
// Callback_Skip.
constexpr float kRollSeconds = 20;
// One strip of 128 points passes every 0.3 seconds, about 427 points a second.
constexpr float kFloorsPerSecond = 128 / 0.3F;

Action flicker() {
  return forever(sequence(fadeTo(0.1F, 128), wait(0.3F), fadeTo(0.5F, 0), wait(0.1F), fadeTo(0.1F, 128),
                          wait(0.3F), fadeTo(1, 0), wait(1), fadeTo(0.1F, 128), wait(0.3F), fadeTo(1, 0),
                          wait(1)));
}

Action swinging() {
  return forever(sequence(easeInOut(moveBy(2, {50, 0}), 2), easeInOut(moveBy(2, {-50, 0}), 2)));
}

}  // namespace

std::string cutscenes::creditPicture(int credit) {
  return fmt::format("credit_{:02}.png", credit);
}

void Scene_CutEnd::fSeq10_CreditRoll() {
  if (!g_Data.isPhoneCalled) {
    ui::playMusicOnce(Music::Title);
  }
  worldLayer.removeChildren();
  worldLayer.scale(2).at(0, 0);
  ui::addBox(worldLayer, {0, 0, 480, 800}, Colors::Black)
      .z(ui::kPopupZ)
      .tag(TAG_CREDITS_COVER)
      .run(fadeOut(1));

  // Measured after the scale is set: at scale 2 the window shows half as many of the layer's
  // points as at 1, and the strips are counted from that height.
  const cutscenes::StreamLook walls{floorTexture,
                                    {0, 384, 480, 128},
                                    worldLayer.toLocal({0, 0}).y,
                                    worldLayer.toLocal({0, g_Game_Height}).y};
  for (Sprite* band :
       cutscenes::addFloorStream(worldLayer, walls, cutscenes::Stream::Down, kFloorsPerSecond)) {
    band->opacity(128);
  }

  auto& pair = worldLayer.add<Sprite>("ending_away_up.png").anchor(Anchor::BottomCentre).at(190, 350);
  // The tag has the same number as TAG_ENDING_JACK, 202, which is free only because the layer was
  // emptied first.
  pair.tag(TAG_CREDITS_PAIR).run(swinging());
  pair.add<Sprite>(Size{1, 400}).anchor(Anchor::BottomLeft).at(80, 95).opacity(64);
  worldLayer.add<Sprite>("eff_flash.png").rotation(-90).scale(1, 6).at(240, 300).opacity(0).run(flicker());

  auto& roll = add<Node>().at(100, -800);
  for (int credit = 1; credit <= cutscenes::kCreditCount; ++credit) {
    roll.add<Sprite>(cutscenes::creditPicture(credit)).at(240, 400);
  }
  roll.run(sequence(moveBy(kRollSeconds, {0, 1600}), call([this] { fFadeOutAndClose(); })));
}

void Scene_CutEnd::fFadeOutAndClose() {
  worldLayer.find(TAG_CREDITS_COVER)->run(sequence(fadeIn(1), call([this] { Callback_Skip(); })));
}
