/*
 * Holds what battle screens have in common: tap handling, the speed sign, rolling odds, and the
 * pieces of a result. CeremonyScene keeps one flag, isResultShown_, which turns a tap from
 * fast-forward into leaving. The free functions attach their nodes to a given parent and leave
 * timing to the actions they run, while callers set tags and tap handlers on what is returned.
 */
#include "scenes/battles/ceremony/ceremony_scene.h"

#include <fmt/format.h>

#include "bridge/requests.h"
#include "ui/kit.h"

namespace battles {
namespace {

constexpr float kFastForward = 6;
// Both pairs blink ten times a second: 50 in 5 seconds and 30 in 3.
constexpr float kOddsBlinkSeconds = 5;
constexpr int kOddsBlinks = 50;
constexpr float kShortBlinkSeconds = 3;
constexpr int kShortBlinks = 30;
constexpr int kOddsOverFloorZ = 9;
constexpr float kBonusFrameSeconds = 0.07F;
constexpr Color kMetAgainGrey{121, 121, 121};

}  // namespace

CeremonyScene::CeremonyScene(SceneNo number) : GameScene(number) {
  takeTheStage();
  ui::addTouchCatcher(*this).onTap(this, &CeremonyScene::Callback_TapAnywhere);
}

void CeremonyScene::takeTheStage() {
  ui::stopMusic();
  hideBannerAdJNI();
}

// The sign is optional. A scene that never calls this leaves both references empty, which
// showResult() and fastForward() check for.
void CeremonyScene::addSpeedSign(int iconTag, int labelTag) {
  speedIcon_ = add<Sprite>("play_1x.png").anchor(Anchor::TopLeft).scale(0.7F).at(85, 798).tag(iconTag);
  speedLabel_ = add<Label>("PLAY", 24).anchor(Anchor::TopRight).at(80, 800).tag(labelTag);
  speedIcon_->run(ui::pulsing());
  speedLabel_->run(ui::pulsing());
}

// Resets the speed so that the result's own animations run at the normal pace even after a
// fast-forward. Setting the flag here makes the next tap leave.
void CeremonyScene::showResult() {
  ui::setSpeed(1);
  isResultShown_ = true;
  if (speedIcon_) {
    speedIcon_->remove();
  }
  if (speedLabel_) {
    speedLabel_->remove();
  }
}

void CeremonyScene::Callback_TapAnywhere() {
  if (isResultShown_) {
    leave();
  } else {
    fastForward();
  }
}

// Sets fixed values rather than multiplying, so further taps change nothing.
void CeremonyScene::fastForward() {
  if (speedIcon_) {
    speedIcon_->frame("play_4x.png");
  }
  if (speedLabel_) {
    speedLabel_->text("F.F.");
  }
  ui::setSpeed(kFastForward);
}

OddsNumber::OddsNumber(bool withSign) : Chained("0", 60), withSign_(withSign) {
  color(Colors::Green);
  // Draws a new figure each frame until settle() clears the flag. A roll of 0 shows as 10.0 and
  // one of 899 as 99.9, so the figure keeps its width.
  eachFrame([this](float /*dt*/) {
    if (isRolling_) {
      text(figures(static_cast<float>(ui::roll(900) + 100) / 10));
    }
  });
}

// The number ends at x 383 and the sign starts at 393, so the gap between them stays the same
// however many digits there are.
OddsNumber& OddsNumber::addTo(Node& box, int numberTag, int percentTag) {
  box.add<Label>("%", 16).color(Colors::Green).anchor(Anchor::BottomLeft).at(393, 10).tag(percentTag);
  return box.add<OddsNumber>().anchor(Anchor::BottomRight).at(383, 0).tag(numberTag);
}

OddsNumber& OddsNumber::addOver(Node& parent, Vec2 centre, int tag) {
  return parent.add<OddsNumber>(true).at(centre).z(kOddsOverFloorZ).tag(tag);
}

// Pads to four characters: 5 becomes " 5.0", while 100 takes five as "100.0".
std::string OddsNumber::figures(float percent) const {
  return withSign_ ? fmt::format("{:4.1f}%", percent) : fmt::format("{:4.1f}", percent);
}

// Rolling has to end first, or the next frame would write a random figure over the real one. A
// number with its own sign removes itself after blinking, so callers must not hold on to a plain
// reference to it.
void OddsNumber::settle(float percent) {
  isRolling_ = false;
  text(figures(percent)).color(Colors::White);
  if (withSign_) {
    run(sequence(blink(kShortBlinkSeconds, kShortBlinks), removeSelf()));
  } else {
    run(blink(kOddsBlinkSeconds, kOddsBlinks));
  }
}

void spinBonus(Sprite& icon, const FrameNames& kinds) {
  icon.run(forever(animate(kinds, kBonusFrameSeconds)));
}

void settleBonus(Sprite& icon, const std::string& picture) {
  // The spin runs forever and would soon replace the picture set below.
  icon.stopActions();
  icon.frame(picture).run(blink(kShortBlinkSeconds, kShortBlinks));
}

// A foe met again is grey even if it is also the stronger kind.
Color titleColor(bool isMetAgain, bool isStronger) {
  if (isMetAgain) {
    return kMetAgainGrey;
  }
  return isStronger ? Colors::Orange : Colors::Green;
}

void playResultMusic(ui::Music music) {
  if (!g_Data.isPhoneCalled) {
    ui::playMusicOnce(music);
  }
}

// The row starts `slide` to the right of its place. Row 1 waits 0.5 + 0.2 = 0.7 seconds, arrives
// at 1.2, and its amount, which waits just as long, counts until 2.2.
Sprite& addResultRow(Node& parent, const ResultLine& line, int index, Vec2 centre, float slide) {
  const auto step = static_cast<float>(index);
  auto& row = parent.add<Sprite>("list_result.png").at(centre.x + slide, centre.y);
  row.run(sequence(delay(0.5F + 0.2F * step), easeExpoOut(moveBy(0.5F, {-slide, 0}))));
  row.add<Sprite>(line.icon).scale(line.iconScale).at(21, 21);
  row.add<Label>(line.name, 18).anchor(Anchor::Left).at(50, 21);

  auto& count = row.add<Label>("0", 18).anchor(Anchor::Right).at(380, 21);
  ui::countUp(count, 0, static_cast<double>(line.amount), {}, {.wait = 1 + 0.2F * step, .seconds = 1});
  return row;
}

Label& addResultTitle(Node& parent, std::string_view words, float fontSize, Color color, Vec2 centre) {
  return parent.add<Label>(words, fontSize).shrinkToFit(g_Game_Width - 20).color(color).at(centre);
}

// Takes 5.2 seconds in all: 4.2 of waiting and 1 of fading to about half opacity. `then` may be
// empty; otherwise it runs while the veil is still there, just before the veil removes itself.
void addClosingVeil(Node& parent, Size size, int z, std::function<void()> then) {
  auto& veil = ui::addBox(parent, {{}, size}, Colors::White, 0).z(z);
  veil.run(sequence(delay(4.2F), fadeTo(1, 128), call([then = std::move(then)] {
                      if (then) {
                        then();
                      }
                    }),
                    removeSelf()));
}

ui::Button& addCubeRetryButton(Node& parent, Vec2 centre, std::int64_t price) {
  auto& button = parent.add<Button>("btn_gacha.png").at(centre);
  button.add<Sprite>("icon_cube.png").at(25, 30);
  button.add<Label>(fmt::format("{}", price), 20).anchor(Anchor::Left).at(45, 30);
  button.add<Label>(tr(Text::Track), 20).shrinkToFit(70).anchor(Anchor::Right).at(180, 30);
  return button;
}

// A dark band keeps the question legible over a bright stage.
Label& addRetryQuestion(Node& parent, std::string_view words, Vec2 centre) {
  auto& question = parent.add<Label>(words, 18).shrinkToFit(g_Game_Width - 20).at(centre).z(1);
  // Measured after the words were shrunk to fit. Words of 200 by 20 centred on (240, 480) get a
  // band of 224 by 32 from (128, 464). The band is added later, so the question needs its z of 1
  // to stay on top.
  const Size band{question.width() + 24, question.height() + 12};
  ui::addBox(parent, {centre - Vec2{band.width / 2, band.height / 2}, band}, Colors::Black, 150);
  return question;
}

}  // namespace battles
