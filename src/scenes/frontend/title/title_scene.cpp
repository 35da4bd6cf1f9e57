/*
 * Builds the title over the moving scenery and holds its buttons back until they have faded in.
 * The reveal ends in fShowAllBtns, reached by the timer in the menu or earlier by a touch, and
 * buttonsShown_ then lets the actions wrapped by onceShown through. START goes to the daily bonus
 * or, while Tutorial::TitleOpening is unset, to the opening. The notice and the present are
 * optional, so their references may be empty.
 */
#include "scenes/frontend/title/title_scene.h"

#include <fmt/format.h>

#include "actors/squad.h"
#include "bridge/requests.h"
#include "model/rules/announcements.h"
#include "model/rules/gifts.h"
#include "scenes/frontend/gift_ceremony.h"
#include "scenes/frontend/title/scenery.h"

using frontend::kRevealDelay, frontend::kRevealSeconds;

namespace {

// Tags the actions of the reveal, so that fShowAllBtns can stop them and leave others running,
// such as the changing colours of the notice.
constexpr int kRevealAction = 1;

std::string versionText() {
  const std::string store = getStoreNameStrJNI();
  // Stores other than the two named here are shown as android.
  const char* const edition = store == "amazon" ? "Amazon" : store == "galaxy" ? "Galaxy" : "android";
  return fmt::format("{} ver {}", edition, getVersionStrJNI());
}

Node& revealLater(Node& node) {
  // Invisible for 2 seconds, then faded in over half a second.
  return node.opacity(0).run(sequence(delay(kRevealDelay), fadeIn(kRevealSeconds)), kRevealAction);
}

// Keeps a server's text readable over the moon. It fades in with the text.
void addShade(Label& label) {
  auto& shade = ui::addBox(label, {-5, -2, label.width() + 10, label.height() + 4}, Colors::Black, 0).z(-1);
  // Copying the opacity each frame covers both the slow fade and the jump to opaque in
  // fShowAllBtns. The shade is the label's child, so it also goes when the label does.
  shade.eachFrame([&shade, &label](float /*dt*/) { shade.opacity(0.7F * label.opacity()); });
}

Action throbbing(float seconds, float scale) {
  return forever(sequence(scaleTo(seconds, scale), scaleTo(seconds, 1)));
}

void signInOnce() {
  // The flag is cleared as soon as the request is made, whatever comes of it, so later visits do
  // not ask again.
  if (g_Data.firstAutoLogin) {
    gameServicesSignInJNI();
    g_Data.set(g_Data.firstAutoLogin, false);
  }
}

void fStartGame() {
  ui::stopMusic();
  ui::goTo(Screen::Daily);
}

}  // namespace

std::unique_ptr<engine::Scene> Scene_Title::createScene() {
  return std::make_unique<Scene_Title>();
}

Scene_Title::Scene_Title() : GameScene(SCENE_TITLE) {
  g_Data.surroundings().reseedRandom();
  listenToTouches(true);
  if (!g_Data.isPhoneCalled) {
    ui::playMusicOnce(Music::Title);
  }
  ui::preloadPictures({"title.plist", "UI_Frame.plist", "UI_etc.plist", "UI_3.plist", "building.plist",
                       "cars.plist", "hostages.plist", "cutscene.plist", "item(32x32).png"});

  // Lies above the rest and fades out to uncover the title. It is kept afterwards, as fTuto_Op4
  // fades it in again.
  cover_ = add<Layer>(Colors::Black, engine::kOpaque).z(9).run(fadeOut(0.2F));
  frontend::addMovingScenery(*this);
  addLogo();
  addVehicle();
  menu_ = revealLater(add<Menu>());
  const float top = fromTop(210.8F);
  // The present goes 10 below the notice. A notice 40 high puts it at top - 50, and without one it
  // sits at top - 10.
  addPresentBox(top - addNotice(top) - 10);
  addButtons();
  addEntries();
  addEntry("fStartGame", fStartGame);

  // Lets the options find out that they were opened from here.
  g_Data.prevSceneNo = SCENE_TITLE;
  signInOnce();
  hideBannerAdJNI();
  hideMediumAdJNI();
}

void Scene_Title::addLogo() {
  logo_ = add<Sprite>("logo.png").anchor(Anchor::TopCentre).at(g_Game_Center_X, fromTop(0));
  logo_->add<Label>(versionText(), 16).color(Colors::Yellow).anchor(Anchor::BottomLeft).at(185, 637);
}

float Scene_Title::addNotice(float top) {
  const std::string words = rules::noticeText(g_Data);
  if (words.empty()) {
    return 0;
  }
  auto& label = add<Label>(words, 18).align(Align::Left).shrinkToFit(g_Game_Width - 30);
  label.anchor(Anchor::TopLeft).at(22, top).run(ui::alternating(0.1F, Colors::Green, Colors::Yellow));
  addShade(label);
  notice_ = revealLater(label);
  return label.height();
}

void Scene_Title::addPresentBox(float top) {
  // Without a present both references stay empty, and no button is made that could lead to
  // Callback_Present.
  if (!rules::isPresentWaiting(g_Data)) {
    return;
  }
  giftBox_ = revealLater(add<Sprite>("icon_giftbox.png").at(43, top - 23).run(throbbing(0.1F, 1.2F)));
  auto& message = add<Label>(rules::presentMessage(g_Data), 18).align(Align::Left);
  presentMessage_ = revealLater(message.shrinkToFit(g_Game_Width - 77).anchor(Anchor::TopLeft).at(69, top));
  addShade(message);

  // A nearly invisible touch area over the box and its message. It belongs to the menu, so it
  // stays when the present has been taken.
  auto& button = menu_->add<Button>(Size{message.width() + 42, 42}).anchor(Anchor::TopLeft).at(22, top);
  button.pressedPicture().opacity(10);
  button.onTap(onceShown([this] { Callback_Present(); }));
}

void Scene_Title::addButtons() {
  const Vec2 start{g_Game_Center_X, 320};
  menu_->add<Button>("btn_big.png").at(start).caption(tr(Text::Start), 22).onTap(onceShown([this] {
    Callback_Start();
  }));
  // The box is 210 by 52, shifted by half of that to centre it on START. It hangs from the scene
  // rather than the menu, so the opening has to remove it separately.
  startGlow_ = ui::addGlow(*this, {start - Vec2{105, 26}, {210, 52}}).z(2).paused(true);
  after(3, [this] {
    // The opening may have removed the glow within these three seconds.
    if (startGlow_) {
      startGlow_->paused(false);
    }
  });

  const auto Callback_Option = [this] { leaveTo(Screen::Option); };
  menu_->add<Button>("btn_option.png")
      .anchor(Anchor::BottomRight)
      .x(g_Game_Width)
      .onTap(onceShown(Callback_Option));
  // Falls due after 2.5 seconds, just as the fade ends. It shares the reveal's tag, so an early
  // fShowAllBtns cancels it and is not followed by a second call.
  menu_->run(sequence(delay(kRevealDelay + kRevealSeconds), call([this] { fShowAllBtns(); })), kRevealAction);
}

void Scene_Title::addVehicle() {
  const auto addPart = [this](const std::string& name) -> Sprite& {
    return add<Sprite>(name).anchor(Anchor::BottomCentre).at(g_Game_Center_X, 140);
  };
  vehicleShadow_ = addPart(actors::vehicleShadowPicture(g_Data.carLvl));
  // Only the vehicle shakes; the shadow stays still on the road.
  vehicle_ = addPart(actors::vehiclePicture(g_Data.carLvl)).run(ui::shaking(0.05F, {0, 2}));
  frontend::lightUpLater(*vehicle_);
}

// A new player sits through the first moments; later, any touch cuts them short.
bool Scene_Title::onTouchBegan(Vec2 /*point*/) {
  if (!buttonsShown_ && g_Data.tutorial[Tutorial::TitleOpening]) {
    fShowAllBtns();
  }
  return false;
}

void Scene_Title::fShowAllBtns() {
  buttonsShown_ = true;
  if (giftBox_) {
    // Ends the fast throbbing and the fade together, then starts a slower and smaller throb.
    giftBox_->stopActions();
    giftBox_->run(throbbing(0.2F, 1.1F));
  }
  for (const Ref<>& node : {notice_, giftBox_, presentMessage_, menu_}) {
    if (node) {
      node->stopAction(kRevealAction);
      node->opacity(engine::kOpaque);
    }
  }
}

std::function<void()> Scene_Title::onceShown(std::function<void()> action) {
  // The state is looked up at the tap, not when the button is made. The tap that reveals the
  // buttons is used up by that, and a second one is needed to act.
  return [this, action = std::move(action)] {
    if (buttonsShown_) {
      action();
    } else {
      fShowAllBtns();
    }
  };
}

void Scene_Title::onBack() {
  // Saved before the quit screen, so progress is kept even if the game is closed from there.
  g_Data.saveGameLocal();
  leaveTo(Screen::Quit);
}

void Scene_Title::Callback_Start() {
  ui::play(Sound::Click);
  if (g_Data.tutorial[Tutorial::TitleOpening]) {
    fStartGame();
  } else {
    fTuto_Opening();
  }
}

void Scene_Title::Callback_Present() {
  // The button outlives the present, so a refusal must return before the box and message are
  // touched, which may already be gone.
  if (!rules::takePresent(g_Data)) {
    return;
  }
  ui::play(Sound::Click);
  giftBox_->remove();
  presentMessage_->remove();
  add<frontend::GiftCeremony>(g_Data.present_s2_reward_type, g_Data.present_s2_reward_count).onClosed([this] {
    ui::fMessageToast(*this, Text::GiftReceived);
  });
}
