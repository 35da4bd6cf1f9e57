// The ending film's storyboard, phase by phase. Times are seconds from the start of the film.

#include <fmt/format.h>

#include "actors/effects.h"
#include "scenes/cutscenes/film_tags.h"
#include "scenes/cutscenes/scene_cutend.h"
#include "ui/kit.h"

using cutscenes::appear;
using cutscenes::wait;

namespace {

// Plays the ending as a chain of phases. Each one starts sequences on several actors of the world
// layer at once, and a single sequence among them ends in the call that starts the next phase, so
// its waits set the length of the whole phase. The other actors keep in step only because their
// times add up to match. Looping poses run beside these sequences under action tags and have to be
// stopped before a still frame can stay. Positions, flips and visibility carry over from one phase
// to the next.
constexpr int kAlarmFlashes = 6;
constexpr int kEscapeSeconds = 10;

// Turns the picture round and nothing else, so that a breath, which sets the scale, keeps the new side.
void fSetFlipXFlip(Node& node) {
  // The cast is unchecked, so this step may only run on a node that is a Sprite.
  auto& sprite = static_cast<Sprite&>(node);
  sprite.flipX(!sprite.isFlippedX());
}

Action flipping() {
  return call(fSetFlipXFlip);
}

Action frame(const std::string& name) {
  return showFrame(name);
}

Action stopping(int actionTag) {
  // Ends just the loop with this tag; the untagged sequence that contains the step runs on.
  return call([actionTag](Node& node) { node.stopAction(actionTag); });
}

Action hop(float seconds, float left) {
  // The distance is added to x as it stands, so a move to the left needs a negative value.
  return jumpBy(seconds, {left, 0}, 5);
}

std::string countdown(int seconds) {
  // 9 gives 00:09. The minutes are fixed text, so the count has to stay below 60.
  return fmt::format("00:{:02}", seconds);
}

}  // namespace

// 0 to 5: the alarm flashes over the main core while the camera pans across it to Jack and Alice.
void Scene_CutEnd::fSeq00_Arrival() {
  auto& alarm = ui::addBox(worldLayer, {0, 336, 480, 128}, Colors::Red, 0);
  std::vector<Action> flashes;
  for (int flash = 0; flash < kAlarmFlashes; ++flash) {
    // Waiting only between flashes starts them a second apart, at 0 to 5 seconds. The last one
    // ends at 5.2, shortly after the camera has already started fSeq01_ShowUp.
    if (flash > 0) {
      flashes.push_back(wait(0.8F));
    }
    flashes.push_back(call([this] { fSndAlert(); }));
    flashes.push_back(fadeTo(0.1F, 128));
    flashes.push_back(fadeTo(0.1F, 0));
  }
  flashes.push_back(removeSelf());
  alarm.run(sequence(std::move(flashes)));

  // Added to the layer's parent, so the caption neither pans nor grows with the world.
  worldLayer.parent()->add<Label>("1000 F\nMAIN CORE", 26).at(240, 200).run(sequence(wait(3), fadeOut(1)));
  worldLayer.scale(2).at(240, 0).run(sequence(moveBy(5, {-480, 0}), call([this] { fSeq01_ShowUp(); })));
}

// 5.0: Jack looks round, walks to the core and sets the bomb, then turns to Alice.
void Scene_CutEnd::fSeq01_ShowUp() {
  auto& jack = cast(TAG_ENDING_JACK);
  // Jack's steps add up to 9 seconds and so set the start of the shot at 14.0. His breath is
  // stopped before the walk because both are loops beside this sequence.
  jack.run(sequence(wait(0.5F), fadeIn(0.5F), wait(0.5F), flipping(), wait(1), flipping(), wait(1),
                    frame("intro_unit_06.png"), wait(1), frame("intro_unit_00.png"),
                    stopping(ACT_ENDING_BREATH), call([this] {
                      fPlayerWalk();
                      fCameraCenter();
                    }),
                    moveTo(2, {270, 350}), stopping(ACT_ENDING_WALK), frame("ending_jack_set.png"), wait(1),
                    call([this] {
                      cast(TAG_ENDING_BOMB).opacity(255);
                      ui::play(Sound::RobotPart);
                    }),
                    wait(1), frame("intro_unit_00.png"), flipping(), frame("intro_unit_06.png"), wait(0.5F),
                    call([this] { fSeq02_JackShot(); })));
  aliceComesIn();
}

void Scene_CutEnd::aliceComesIn() {
  // Her waits and fade take 4.5 seconds, as long as Jack's steps before his walk, so both walk
  // from 4.5 to 6.5 seconds into the phase. She stops at 340, 70 points to the right of him.
  cast(TAG_ENDING_ALICE)
      .run(sequence(wait(3.5F), fadeIn(0.5F), wait(0.5F), stopping(ACT_ENDING_BREATH),
                    call([this] { fAliceWalk(); }), moveTo(2, {340, 350}), stopping(ACT_ENDING_WALK)));
}

// 14.0: a shot from the dark, and Jack falls.
void Scene_CutEnd::fSeq02_JackShot() {
  fWhiteOut();
  ui::play(Sound::PistolFire);
  auto& alert =
      worldLayer.add<Sprite>("eff_alert_big.png").anchor(Anchor::BottomCentre).at(340, 418).z(9).scale(0);
  alert.run(sequence(wait(0.5F), scaleTo(0.05F, 0.6F), scaleTo(0.05F, 0.4F), scaleTo(0.05F, 0.55F),
                     scaleTo(0.05F, 0.45F), scaleTo(0.05F, 0.5F), wait(1), fadeOut(0.5F), removeSelf()));

  // The fall takes him from 270, 350 to 310, 340. Alice runs to that same point in the next phase,
  // and fSeq07_JackWake puts him there again, so the three places have to change together.
  cast(TAG_ENDING_JACK)
      .run(sequence(flipping(), frame("ending_jack_hit.png"), jumpBy(2, {40, -10}, 10), frame("jack_die.png"),
                    call([this] {
                      fCameraShake();
                      fSeq03_VillanAppear();
                    })));
}

// 16.0: Alice kneels over Jack and sobs; the villain steps out laughing and walks in with his pistol.
void Scene_CutEnd::fSeq03_VillanAppear() {
  // An endless action would never let a sequence reach its next step, so the sob is started on its
  // own under a tag and stopped by that tag 3 seconds later.
  const Action sob =
      forever(sequence(repeat(animate({"ending_cry_02.png", "ending_cry_03.png"}, 0.1F), 2), wait(0.5F)));
  // Jack's sprite is hidden here and stays so until fSeq05_AliceChange shows it again.
  cast(TAG_ENDING_ALICE)
      .run(sequence(moveTo(0.2F, {310, 340}), frame("ending_cry_01.png"),
                    call([this] { cast(TAG_ENDING_JACK).visible(false); }), wait(1),
                    call([sob](Node& alice) { alice.run(sob, ACT_ENDING_SOB); }), wait(3),
                    stopping(ACT_ENDING_SOB), frame("ending_cry_04.png")));

  auto& villain = cast(TAG_ENDING_VILLAIN);
  // The villain leads this phase: 3 + 2 + 4 + 0.5 + 0.5 + 0.2 + 1 makes 11.2 seconds, from 16.0 to
  // 27.2.
  villain.run(sequence(wait(3), appear(), call([this, &villain] {
                         worldLayer.run(moveTo(0.1F, {villain.x() + 50, 0}));
                         ui::play(Sound::VillainLaugh);
                         fVillenLOL();
                       }),
                       wait(2), stopping(ACT_ENDING_LAUGH), call([this] {
                         fCameraCenter();
                         fVillenWalk();
                       }),
                       moveTo(4, {260, 345}), stopping(ACT_ENDING_WALK), call([this] { fVillenLOL(); }),
                       wait(0.5F), stopping(ACT_ENDING_LAUGH), frame("ending_chairman_gun.png"), wait(0.5F),
                       ui::playing(Sound::PistolCock), scaleTo(0.1F, 1, 0.97F), scaleTo(0.05F, 1, 1.01F),
                       scaleTo(0.05F, 1, 1), wait(1), call([this] { fSeq04_AliceAngry(); })));
}

// 27.2: Alice's grief begins to glow.
void Scene_CutEnd::fSeq04_AliceAngry() {
  cast(TAG_ENDING_ALICE).find(TAG_ENDING_TEARS)->visible(true);
  // Stays on past the end of this phase's sequence, until fSeq05_AliceChange clears it.
  crySoundOn = true;
  cast(TAG_ENDING_VILLAIN)
      .run(sequence(wait(0.5F), call([this](Node& villain) { fExclamationMark(villain); }), wait(2),
                    call([this] { fSeq05_AliceChange(); })));
}

// 29.7: Alice changes into a mutant; her eye opens, and the lights go out.
void Scene_CutEnd::fSeq05_AliceChange() {
  crySoundOn = false;
  cast(TAG_ENDING_JACK).visible(true);
  auto& alice = cast(TAG_ENDING_ALICE);
  alice.find(TAG_ENDING_TEARS)->visible(false);
  fSetFlipXFlip(alice);
  ui::play(Sound::LaserStart);
  // No step stops this loop by its tag; it runs on through the dark until fSeq07_JackWake stops
  // all of Alice's actions.
  alice.run(forever(animate(frameNames("ending_change_0{}.png", 1, 4), 0.2F)), ACT_ENDING_CHANGE);
  fWhiteOut();

  const auto stepBack = [this](float seconds, float distance) {
    return sequence(call([this] { fVillenWalk(); }), moveBy(seconds, {-distance, 0}),
                    call([this](Node& villain) { fStopWalk(villain); }));
  };
  cast(TAG_ENDING_VILLAIN)
      .run(sequence(wait(0.5F), call([this](Node& villain) { fExclamationMark(villain); }), wait(1.5F),
                    stepBack(0.2F, 5), wait(1.5F), stepBack(0.5F, 20)));

  // The next sequences share one clock: the close-up opens at 4 seconds, the glare joins it at
  // 4.5, and both are gone at 5.0, just as the dark comes. The layer's own sequence starts the
  // next phase at 6.5.
  auto& closeUp = worldLayer.add<Sprite>("ending_alice_eye_02.png").anchor(Anchor::Left).at(0, 400).z(1);
  closeUp.opacity(0).scaleY(0).run(sequence(wait(4), appear(), ui::playing(Sound::Noise), scaleTo(0.1F, 1),
                                            blink(0.4F, 4), wait(0.5F), removeSelf()));
  auto& glare =
      worldLayer.add<Sprite>("ending_alice_eye_01.png").anchor(Anchor::BottomCentre).at(240, 336).z(1);
  glare.opacity(0).run(sequence(wait(4.5F), appear(), blink(0.5F, 5), removeSelf()));
  worldLayer.find(TAG_ENDING_DARK)->run(sequence(wait(5), appear(), blink(0.5F, 5)));

  worldLayer.run(sequence(wait(3), scaleTo(3, 1.5F), wait(0.5F), call([this] { fSeq06_VillenDie(); })));
}

// 36.2: in the dark only the red eye is seen, closing in on the villain under his fire, until it strikes.
void Scene_CutEnd::fSeq06_VillenDie() {
  auto& eye = cast(TAG_ENDING_EYE);
  // The opacity is set on the eye and on its first child separately, so the eye must have a child.
  const auto lit = [](float opacity) {
    return call([opacity](Node& light) {
      light.opacity(opacity);
      light.children().front()->opacity(opacity);
    });
  };
  eye.run(lit(255));
  ui::play(Sound::EyeBlink);
  // Ten points square, stretched to 1000 wide and 0.1 high: a thin streak of light across the
  // view.
  worldLayer.add<Sprite>(Size{10, 10})
      .at(eye.position())
      .z(1)
      .run(sequence(scaleTo(0.1F, 100, 0.01F), removeSelf()));

  const Action shake = call([this] { fCameraShake(); });
  const Action step = ui::playing(Sound::MutantStep);
  const Action shot = call([this] { fGunFire(); });
  // The times at the side are on the film's clock, which stood at 36.2. The eye makes three short
  // hops, draws back 20 points to the right and then leaps 30 points four times, ending 130 to the
  // left of its start. It goes out a second before the next phase.
  eye.run(sequence(wait(1), hop(1, -10), shake, step,                                      // 38.2
                   wait(1), hop(1, -10), shake, step, shot, wait(0.1F), shot, wait(0.4F),  // 40.2
                   hop(1, -10), shake, shot, wait(0.1F), shot, wait(0.1F), shot, wait(1),  // 41.7
                   moveBy(1, {20, -10}), ui::playing(Sound::MutantRoar),                   // 43.9
                   hop(0.1F, -30), shake, hop(0.1F, -30), shot, hop(0.1F, -30), shot, hop(0.1F, -30),
                   call([this] { fRedScreen(); }), lit(0), wait(1),  // 44.3
                   call([this] { fSeq07_JackWake(); })));
}

// 45.3: the lights flicker back on the villain's and Alice's still bodies, and Jack comes to.
void Scene_CutEnd::fSeq07_JackWake() {
  // Brings back the scale of 2 that fSeq05_AliceChange had lowered to 1.5. The later phases count
  // on it.
  worldLayer.run(scaleTo(3, 2));
  worldLayer.at(0, 0);

  auto& alice = cast(TAG_ENDING_ALICE);
  // Without this the changing loop would soon replace the still frame set below. The flip from
  // fSeq05_AliceChange is undone as well.
  alice.stopActions();
  alice.opacity(255).flipX(false).at(260, 340);
  alice.frame("ending_alice_die.png");
  cast(TAG_ENDING_VILLAIN).opacity(255).at(240, 350);
  cast(TAG_ENDING_VILLAIN).frame("ending_chairman_die.png");
  worldLayer.find(TAG_ENDING_DARK)->run(sequence(wait(1), blink(0.5F, 5), hide()));

  auto& jack = cast(TAG_ENDING_JACK);
  jack.stopActions();
  jack.opacity(255).at(310, 340);
  const Action quiver =
      sequence(scaleTo(0.05F, 1, 0.9F), scaleTo(0.05F, 1, 1), scaleTo(0.05F, 1, 0.9F), scaleTo(0.05F, 1, 1));
  // Jack ends at 260, 340, exactly where Alice lies, ready for the pictures of the next phase.
  jack.run(sequence(wait(3), quiver, wait(0.5F), frame("ending_jack_wake_1.png"), wait(1),
                    frame("ending_jack_wake_2.png"), wait(0.5F),
                    call([this](Node& him) { fExclamationMark(him); }), wait(1), frame("ending_jack_set.png"),
                    wait(0.2F), frame("intro_unit_00.png"), moveTo(0.2F, {260, 340}),
                    call([this] { fSeq08_AliceWake(); })));
}

// 51.9: Jack shakes Alice until she opens her eyes.
void Scene_CutEnd::fSeq08_AliceWake() {
  // Jack's sprite now plays the waking pictures on her spot, so her own would show twice. The
  // phases below don't show it again.
  cast(TAG_ENDING_ALICE).visible(false);
  const auto shaking = [](int times) {
    return repeat(animate({"ending_alice_wake_1.png", "ending_alice_wake_2.png"}, 0.1F), times);
  };
  cast(TAG_ENDING_JACK)
      .run(sequence(shaking(1), wait(0.5F), shaking(2), wait(0.5F), shaking(4), wait(1),
                    frame("ending_alice_wake_3.png"), wait(1), call([this] { fSeq09_Escape(); })));
}

// 56.3: the bomb counts down, and the two of them shoot a hook line up the shaft and climb away.
void Scene_CutEnd::fSeq09_Escape() {
  // Starts at 464, the upper edge of the red strip (336 + 128), and lies in front, so the hook
  // disappears behind it on its way up.
  ui::addBox(worldLayer, {0, 464, 480, 400}, Colors::Black).z(9);
  ui::play(Sound::AlertOnce);
  bombCount = kEscapeSeconds;
  worldLayer.add<Label>(countdown(bombCount), 20).at(240, 300).color(Colors::Green).tag(TAG_ENDING_COUNTDOWN);
  // This loop is the bomb's clock: 0.1 + 0.1 + 0.8 is one second a round, and fBombTimer runs at
  // the end of each. Changing one of these times changes the speed of the countdown.
  ui::addBox(worldLayer, {0, 336, 480, 128}, Colors::Red, 0)
      .z(1)
      .run(forever(sequence(fadeTo(0.1F, 128), fadeTo(0.1F, 0), wait(0.8F),
                            call([this](Node& strip) { fBombTimer(strip); }))));

  auto& jack = cast(TAG_ENDING_JACK);
  // The hook sits on the gun's muzzle until it is fired.
  const Action loadHook = call([this](Node& him) {
    worldLayer.add<Sprite>("ending_away_hook.png")
        .anchor(him.anchor())
        .at(him.position())
        .tag(TAG_ENDING_HOOK);
  });
  const Action shootHook = call([this] {
    // Found by tag, so loadHook has to come earlier in Jack's sequence.
    worldLayer.find(TAG_ENDING_HOOK)->run(moveBy(0.2F, {0, 200}));
    ui::play(Sound::PistolFire);
  });
  const Action lineCatches = call([](Node& him) {
    // A child of Jack, placed in his own points, and gone after the half second that his sequence
    // waits.
    him.add<Sprite>(Size{1, 50})
        .anchor(Anchor::BottomLeft)
        .at(81, 86)
        .run(sequence(blink(0.5F, 5), removeSelf()));
  });
  // The sway of -5, 10, -10 and 5 adds up to nothing, so he rises from where he stood. He is away
  // after 6.1 seconds, before the count reaches zero at 10.
  jack.run(sequence(wait(0.5F), call([this](Node& him) { fExclamationMark(him); }), wait(2),
                    frame("ending_away_ready.png"), loadHook, wait(0.5F), shootHook, scaleTo(0.1F, 1, 0.95F),
                    scaleTo(0.1F, 1, 1), wait(0.5F), lineCatches, wait(0.5F), frame("ending_away_up.png"),
                    scaleTo(0.1F, 1, 0.95F), scaleTo(0, 1, 1), moveBy(0.1F, {0, 5}), moveBy(0.25F, {-5, 0}),
                    moveBy(0.5F, {10, 0}), moveBy(0.5F, {-10, 0}), moveBy(0.25F, {5, 0}),
                    moveBy(0.2F, {0, 100})));
}

// Once a second: the count goes down, the camera closes in for the last four, and at zero the floor goes up.
void Scene_CutEnd::fBombTimer(Node& strip) {
  ui::play(Sound::AlertOnce);
  --bombCount;
  worldLayer.find<Label>(TAG_ENDING_COUNTDOWN)->text(countdown(std::max(bombCount, 0)));
  // A count of 4 gives (12 - 4) * 0.25 = 2, the scale the layer already has, so the closing in
  // starts without a jump; 3 gives 2.25 and 0 gives 3.
  if (bombCount < 5) {
    worldLayer.scale(static_cast<float>(12 - bombCount) * 0.25F);
  }
  if (bombCount > 0) {
    return;
  }
  // Otherwise the strip would call again a second later and, with the count still not above zero,
  // set off the explosion once more.
  strip.stopActions();
  floorExplosion();
  // White for the blast, then black after 3 seconds in all, so the credits can clear the layer and
  // start from their own black cover without a visible break.
  ui::addBox(worldLayer, {0, 0, 480, 800}, Colors::White, 0)
      .z(9)
      .run(
          sequence(fadeIn(1), tintTo(2, Colors::Black), call([this] { fSeq10_CreditRoll(); }), removeSelf()));
}

void Scene_CutEnd::floorExplosion() {
  struct Charge {
    float x;
    float delay;
  };
  // The charges stand 64 points apart. Those at 305 and 369 go off at once, and each further one
  // outwards 0.05 seconds later, so the blast spreads to both sides and reaches -15 last, at 0.25.
  constexpr Charge kCharges[]{{-15, 0.25F}, {49, 0.2F},  {113, 0.15F}, {177, 0.1F}, {241, 0.05F},
                              {305, 0},     {497, 0.1F}, {433, 0.05F}, {369, 0}};
  ui::play(Sound::Boom);
  for (const Charge& charge : kCharges) {
    actors::fCreateBoom(worldLayer, {charge.x + ui::scatter(200) / 10, 390 + ui::scatter(200) / 10},
                        charge.delay);
  }
}
