/*
 * Shows the options as a column of rows built from g_Data. A tap on a setting changes the record,
 * after which fInitUI throws the rows away and builds them again with the new captions. A timer
 * looks ten times a second for what arrives from outside, the sign-in state and the support id.
 * Whether Close leads to the title or to the game rests on g_Data.prevSceneNo.
 */
#include "scenes/frontend/options/option_scene.h"

#include <algorithm>
#include <array>

#include "bridge/requests.h"
#include "model/rules/gifts.h"
#include "model/rules/settings.h"
#include "online/server.h"
#include "online/support.h"
#include "scenes/frontend/options/cloud_save.h"
#include "scenes/frontend/options/customer_support.h"
#include "text/catalogue.h"
#include "text/language.h"

namespace {

// The rows from the top. The gap before the last keeps it from being tapped by mistake.
enum Row { kHelp, kScroll, kCamera, kAudio, kSupport, kFilms, kLanguage, kToTitle = 10, kRowCount };

// Where a row's buttons begin, from the middle of the window.
constexpr float kInner = -135;
constexpr float kOuter = 40;
// A name gets the room up to its row's first button less a gap of 4: 242 before kOuter, but just
// 67 before kInner.
constexpr float kNameX = -206;

// Indexed by g_Data.confLang, so the order must match the numbering of the languages. An index
// past the end throws in at().
constexpr std::array<std::string_view, kLanguageCount> kLanguageNames{
    "한국어", "English",  "日本語",           "Français",   "Русский", "Português",  "Deutsch",   "Español",
    "ไทย",    "Italiano", "Bahasa Indonesia", "Tiếng Việt", "العربية", "中文(繁體)", "中文(简体)"};

// Row 0 has its lower edge 117 below the top of the window, and row 10 has it at 687.
float bottomOf(int row) {
  return fromTop(static_cast<float>(117 + 57 * row));
}

Label& addName(Node& rows, Row row, std::string_view name, float firstButton = kOuter) {
  return rows.add<Label>(name, 16)
      .shrinkToFit(firstButton - kNameX - 4)
      .anchor(Anchor::BottomLeft)
      .at(g_Game_Center_X + kNameX, bottomOf(row) + 13);
}

Button& addButton(Node& rows, Row row, std::string_view caption, float left = kOuter) {
  return rows.add<Button>("btn_long.png")
      .anchor(Anchor::BottomLeft)
      .at(g_Game_Center_X + left, bottomOf(row) + 3)
      .caption(caption, 18);
}

Button& addRow(Node& rows, Row row, Text name, std::string_view caption) {
  addName(rows, row, tr(name));
  return addButton(rows, row, caption);
}

void addFrame(Node& rows) {
  const auto addSide = [&rows](const char* name, Vec2 anchor, float x) {
    rows.add<Sprite>(name).anchor(anchor).at(x, g_Game_Center_Y).scale(g_Game_Rate_X, 1.2F * g_Game_Rate_Y);
  };
  addSide("frameL.png", Anchor::Left, 0);
  addSide("frameR.png", Anchor::Right, g_Game_Width);
  ui::addPicture(rows, "optionTop.png", {0, fromTop(800)}).scaleX(g_Game_Rate_X);
  ui::addPicture(rows, "frameBtm.png").scaleX(g_Game_Rate_X);
  // Rows 7 to 9 hold no buttons but get their strip too, so the list looks unbroken down to the
  // last row.
  for (int row = 0; row < kRowCount; ++row) {
    ui::addPicture(rows, "list_sample.png", {g_Game_Center_X - 215, bottomOf(row)}).scaleY(0.9F);
  }
  rows.add<Label>(tr(Text::Option), 18).anchor(Anchor::BottomLeft).at(across(27), fromTop(51));
}

std::string switchCaption(Text name, bool isOn) {
  return tr(name) + (isOn ? " ON" : " OFF");
}

// An empty id stays empty, so that no bare prefix shows before the id is known.
std::string userIdText() {
  const std::string id = online::supportUserId(g_Data);
  return id.empty() ? id : "User Id: " + id;
}

// Holds for as long as prevSceneNo is left alone, which is why the screens visited from here must
// not record themselves.
bool cameFromTitle() {
  return g_Data.prevSceneNo == SCENE_TITLE;
}

void Callback_Scroll() {
  rules::nextScrollSpeed(g_Data);
}

void Callback_AutoMove() {
  rules::toggle(g_Data, g_Data.alwAutoMov);
}

void Callback_Sound() {
  rules::toggle(g_Data, g_Data.isSoundON);
}

void Callback_BGM() {
  rules::toggle(g_Data, g_Data.isMusicON);
  if (!g_Data.isMusicON) {
    // Coming from the title, switching the music on changes the setting but starts nothing here,
    // as the game's music belongs to the game.
    ui::stopMusic();
  } else if (!cameFromTitle()) {
    ui::loopMusic(Music::Game);
  }
}

void Callback_Lang() {
  rules::nextLanguage(g_Data);
  // The texts must be switched before setting() rebuilds the rows, or the new captions would still
  // be in the old language.
  g_TEXT.textsetting(g_Data.confLang);
}

// A visit to the help, the coupon or a film is not recorded, so that Close still knows the way back.
void Callback_Help() {
  ui::play(Sound::Click);
  ui::goTo(Screen::Help);
}

void replayFilm(Screen film) {
  // Tells the film where to go when it ends, so it has to be set before the film starts.
  g_Data.afterCutsceneTarget = SCENE_OPTION;
  ui::goTo(film);
}

void Callback_VOD_OP() {
  replayFilm(Screen::Opening);
}

void Callback_Title() {
  ui::play(Sound::Click);
  ui::stopMusic();
  ui::goTo(Screen::Title);
}

void Callback_GooglePlus() {
  ui::play(Sound::Click);
  // Only asks the host. The flag changes when the host answers, and updateUI notices that.
  if (g_Data.isGPGSLogin) {
    gameServicesSignOutJNI();
  } else {
    gameServicesSignInJNI();
  }
}

void Callback_privacyPolicy() {
  online::openPrivacyPolicy();
  ui::play(Sound::Click);
}

}  // namespace

std::unique_ptr<engine::Scene> Scene_Option::createScene() {
  return std::make_unique<Scene_Option>();
}

// Taking the sign-in state here keeps the first tick of the timer from rebuilding rows that were
// just built.
Scene_Option::Scene_Option()
    : GameScene(SCENE_OPTION), rows_(add<Layer>()), wasSignedIn_(g_Data.isGPGSLogin) {
  ui::preloadPictures({"missions.plist", "UI_Frame.plist", "UI_etc.plist", "UI_3.plist"});
  showBannerAdJNI();
  hideMediumAdJNI();
  fInitUI();
  addEntries();
  every(0.1F, [this] { updateUI(); });
}

// Can run again at any time, because it starts from an empty layer. Nothing may keep a reference
// to an old row past this call; userId_ is set anew by addServiceRows.
void Scene_Option::fInitUI() {
  rows_.removeChildren();
  addFrame(rows_);
  rows_.add<Button>("btn_x.png")
      .anchor(Anchor::BottomLeft)
      .at(g_Game_Width - 59, fromTop(60))
      .onTap(this, &Scene_Option::Callback_Close);
  addSettingRows();
  addServiceRows();
}

void Scene_Option::addSettingRows() {
  // Speeds count from 1 and their texts from Text::Slow, so speed 2 takes the text after Slow. A
  // stored 0 is clamped to 1 and reads as Slow, rather than picking an unrelated text.
  const Text speed = Text::Slow + (std::clamp<int>(g_Data.scrolSpd, 1, rules::kFastestScroll) - 1);
  const Text camera = g_Data.alwAutoMov ? Text::Auto : Text::Manual;
  addRow(rows_, kScroll, Text::Scroll, tr(speed)).onTap(setting(Callback_Scroll));
  addRow(rows_, kCamera, Text::MoveCamera, tr(camera)).onTap(setting(Callback_AutoMove));
  addButton(rows_, kAudio, switchCaption(Text::Sound, g_Data.isSoundON), kInner)
      .onTap(setting(Callback_Sound));
  addButton(rows_, kAudio, switchCaption(Text::Bgm, g_Data.isMusicON)).onTap(setting(Callback_BGM));
  addRow(rows_, kLanguage, Text::Language, kLanguageNames.at(g_Data.confLang)).onTap(setting(Callback_Lang));
}

void Scene_Option::addServiceRows() {
  addRow(rows_, kHelp, Text::Help, tr(Text::View)).onTap(Callback_Help);

  // Kept because updateUI rewrites this label without rebuilding the rows.
  userId_ = addName(rows_, kSupport, userIdText());
  addButton(rows_, kSupport, tr(Text::CustomerSupport)).onTap([this](Button& button) {
    frontend::Callback_CS(*this, button);
  });

  addName(rows_, kFilms, tr(Text::Watch), kInner);
  addButton(rows_, kFilms, tr(Text::Intro), kInner).onTap(Callback_VOD_OP);
  addButton(rows_, kFilms, tr(Text::Ending)).onTap(this, &Scene_Option::Callback_VOD_ED);

  addRow(rows_, kToTitle, Text::ToTitle, tr(Text::Move)).onTap(Callback_Title);
}

// The support server and the host answer when they please and know no screen, so the screen looks.
void Scene_Option::updateUI() {
  // The exchange stores the new state and returns the old one. If false was stored and the flag is
  // now true, the rows are rebuilt once, and the next tick finds both equal.
  if (std::exchange(wasSignedIn_, g_Data.isGPGSLogin) != g_Data.isGPGSLogin) {
    fInitUI();
  }
  userId_->text(userIdText());
}

// Makes actions reachable by name, apart from the rows. Those that need the scene, for a popup or
// a toast, capture it.
void Scene_Option::addEntries() {
  addEntry("Callback_Fanpage", [] { ui::play(Sound::Click); });
  addEntry("Callback_GooglePlus", Callback_GooglePlus);
  addEntry("Callback_privacyPolicy", Callback_privacyPolicy);
  addEntry("Callback_Coupon", [this] { Callback_Coupon(); });
  addEntry("Callback_CloudSave", [this] { frontend::Callback_CloudSave(*this); });
  addEntry("Callback_CloudLoad", [this] { frontend::Callback_CloudLoad(*this); });
  addEntry("sendCSReq", [this] { frontend::csChecking(*this); });
  // The developers' cheats do nothing in a released game.
  for (const char* cheat :
       {"Callback_TimeSlower", "Callback_TimeFaster", "Callback_TimeNormal", "Callback_CheatCube",
        "Callback_CheatSDNA", "Callback_OpenKatie", "Callback_ResetGame"}) {
    addEntry(cheat, [] {});
  }
}

// The change comes before fInitUI, since the rows read their captions from the record. It takes a
// plain function, so a change can reach global state but not the scene.
std::function<void()> Scene_Option::setting(void (*change)()) {
  return [this, change] {
    ui::play(Sound::Click);
    change();
    fInitUI();
  };
}

void Scene_Option::Callback_Close() {
  // The music is stopped only on the way to the title; on the way back to the game it plays on.
  if (cameFromTitle()) {
    ui::stopMusic();
  }
  leaveTo(cameFromTitle() ? Screen::Title : Screen::Main, Sound::Back);
}

void Scene_Option::Callback_VOD_ED() {
  // The ending can be replayed once isEndless is set; before that the player gets a refusal and
  // stays here.
  if (g_Data.isEndless) {
    replayFilm(Screen::Ending);
  } else {
    ui::play(Sound::No);
    ui::fMessageToast(*this, Text::NotEnoughRequirements);
  }
}

void Scene_Option::Callback_Coupon() {
  if (rules::isCouponEventOn(g_Data)) {
    ui::play(Sound::Click);
    ui::goTo(Screen::Coupon);
  } else {
    ui::play(Sound::No);
    ui::fMessageToast(*this, Text::NoEventAvailable);
  }
}
