#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/label.h"
#include "engine/sprite.h"
#include "ui/button.h"
#include "ui/game_scene.h"
#include "ui/sound.h"

// What the battles share: a fight that the rules have decided already is played out as a chain of timed
// actions, which a tap can hurry, and ends on a result that may offer a paid retry.
namespace battles {

// A battle played out as a chain of timed actions. A tap anywhere or the back key runs the chain six
// times faster until showResult(); from then on they call leave(). Normal speed comes back at the latest
// when the screen goes, and so does silence for whatever loops it started.
class CeremonyScene : public ui::GameScene {
 protected:
  // Takes the stage: silence and no banner, for the whole window is the battle's.
  explicit CeremonyScene(SceneNo number);

  // The blinking "PLAY" sign in the upper left, which fast-forward turns into "F.F.".
  void addSpeedSign(int iconTag, int labelTag);
  // Normal speed again, the speed sign gone, and taps leave from now on.
  void showResult();
  [[nodiscard]] bool isResultShown() const { return isResultShown_; }

  // A tap anywhere or the back key once the result is shown. Popups take the back key first.
  virtual void leave() = 0;
  void onBack() override { Callback_TapAnywhere(); }
  void Callback_TapAnywhere();

 private:
  static void takeTheStage();
  void fastForward();

  engine::Ref<engine::Sprite> speedIcon_;
  engine::Ref<engine::Label> speedLabel_;
  bool isResultShown_ = false;
};

// The odds of a battle: random figures while they roll, then the real ones, white and blinking. In a
// speaker's box a "%" sign stands beside the number under its own tag; over a floor the sign is part of
// the number, which blinks a shorter while and goes.
class OddsNumber : public engine::Chained<OddsNumber, engine::Label> {
 public:
  explicit OddsNumber(bool withSign = false);

  // Adds the number and its sign to the box, rolling.
  static OddsNumber& addTo(engine::Node& box, int numberTag, int percentTag);
  // Adds a number that carries its own sign, rolling, centred on the point.
  static OddsNumber& addOver(engine::Node& parent, engine::Vec2 centre, int tag);
  void settle(float percent);

 private:
  [[nodiscard]] std::string figures(float percent) const;

  bool withSign_;
  bool isRolling_ = true;
};

// One line of a won result: an icon, a name and the amount, which counts up from 0 once the row has slid
// in from the right. Rows are numbered from the top; each comes in a little after the one above it.
struct ResultLine {
  std::string icon;
  float iconScale = 1;
  std::string name;
  std::int64_t amount = 0;
};
engine::Sprite& addResultRow(engine::Node& parent, const ResultLine& line, int index, engine::Vec2 centre,
                             float slide);

// A bonus icon that spins through every kind of bonus until the odds settle; then it shows its own kind
// and blinks. `kinds` are the icons of every kind, in order.
void spinBonus(engine::Sprite& icon, const engine::FrameNames& kinds);
void settleBonus(engine::Sprite& icon, const std::string& picture);

// A battle's title: grey against a foe met again, orange against a stronger one, green otherwise.
[[nodiscard]] engine::Color titleColor(bool isMetAgain, bool isStronger);

// The result's music, once, unless a call is on.
void playResultMusic(ui::Music music);

// The result's title word, in its colour.
engine::Label& addResultTitle(engine::Node& parent, std::string_view words, float fontSize,
                              engine::Color color, engine::Vec2 centre);

// The white veil that rises over the last seconds of a battle, from the parent's lower left corner; its
// end brings the result.
void addClosingVeil(engine::Node& parent, engine::Size size, int z, std::function<void()> then = {});

// The retry for Quantum Cubes: the cube, its price and the word "Track" on the wide button.
ui::Button& addCubeRetryButton(engine::Node& parent, engine::Vec2 centre, std::int64_t price);

// The question above a retry button.
engine::Label& addRetryQuestion(engine::Node& parent, std::string_view words, engine::Vec2 centre);

}  // namespace battles
