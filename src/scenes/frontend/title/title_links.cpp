// The title's ways out of the game. No button is bound to them at present.

#include "bridge/requests.h"
#include "model/rules/gifts.h"
#include "scenes/frontend/dialog.h"
#include "scenes/frontend/title/title_scene.h"

// Each link goes through onceShown, so before the buttons are shown it reveals them instead of
// leaving the game. The click sounds only when the link really opens.
void Scene_Title::addEntries() {
  const auto addLink = [this](std::string_view name, const std::function<void()>& open) {
    addEntry(name, onceShown([open] {
               ui::play(Sound::Click);
               open();
             }));
  };
  addLink("Callback_MoreGame", jniOpenMoregame);
  addLink("Callback_Ranking", showLeaderboardJNI);
  addLink("Callback_Achievement", showAchievementJNI);
  addLink("Callback_Share", [this] { popup_Share(); });
  addLink("Callback_ADBanner", [this] { Callback_ADBanner(); });
}

void Scene_Title::popup_Share() {
  auto& dialog = add<frontend::Dialog>();
  // The back key does here what it does on the title itself: it saves and goes to the quit screen.
  dialog.onBackKey([this] { onBack(); });
  dialog.addText(tr(Text::ShareRequest), 16, 519);

  const auto Callback_shareClose = [&dialog] {
    ui::playDespiteCall(Sound::Back);
    dialog.remove();
  };
  dialog.add<Button>("btn_x.png").at(g_Game_Center_X + 172, 562).onTap(Callback_shareClose);

  // The reward does not wait to hear what became of the request.
  const auto Callback_shareOK = [&dialog] {
    ui::play(Sound::Click);
    jniOpenShareVia();
    sendEventJNI("SOCIAL", "SHARE", "TITLE");
    // Nothing after this may touch the dialog; the claim that follows needs only g_Data.
    dialog.remove();
    rules::claimShareReward(g_Data);
  };
  auto& share = dialog.addButton(Text::Ok).onTap(Callback_shareOK);
  // The throbbing bonus picture is added only while the reward is still to be had.
  if (!g_Data.shareRewardReceived) {
    share.add<Sprite>("icon_share_bonus.png")
        .anchor(Anchor::BottomCentre)
        .at(91, 42.67F)
        .run(forever(sequence(scaleTo(0.5F, 1.1F), scaleTo(0.5F, 1))));
  }
}

void Scene_Title::Callback_ADBanner() const {
  // The index starts at -1, meaning no banner, and the list may be shorter than the index.
  // std::ssize gives a signed size, so the comparison with an int holds.
  if (bannerIndex_ >= 0 && bannerIndex_ < std::ssize(g_Data.adBanners)) {
    openURLJNI(g_Data.adBanners[bannerIndex_].link);
  }
}
