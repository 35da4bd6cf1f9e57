/*
 * Calls the functions through which the platform reports back, and checks what they change in
 * g_Data or ask of the game. With a connection open, the calls made here on the test's own thread
 * mostly take effect at once. Calls made without a connection, and gifts that come before the save
 * is loaded, wait until applyQueuedCallbacks runs.
 */
#include "bridge/callbacks.h"

#include <thread>

#include "bridge/callback_names.h"
#include "bridge_fixture.h"
#include "support/recording_host.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Callbacks : public BridgeFixture {
 protected:
  RecordingHost host;
  // Optional, so that a test can close and reopen it; declared after host, so that it is destroyed
  // first.
  std::optional<bridge::Connection> connection{std::in_place, host, *this, bridge::Settings()};
};

TEST_F(Callbacks, ThoseMadeBeforeTheLaunchWaitForItInOrder) {
  connection.reset();
  cppSetLanguage(3);
  cppSetLanguage(6);
  connection.emplace(host, *this, bridge::Settings());
  // Opening the connection applies nothing by itself. The queue then runs 3 before 6, so 6 is what
  // remains; the reverse order would leave 3.
  EXPECT_EQ(g_Data.confLang, 0);
  bridge::applyQueuedCallbacks();
  EXPECT_EQ(g_Data.confLang, 6);
}

TEST_F(Callbacks, NoneIsLostWhileOtherThreadsRaceTheFrames) {
  g_Data.loadGameLocal();
  {
    // The threads join when this block ends, so all 2000 rewards have been reported before the
    // last pass over the queue.
    std::vector<std::jthread> threads;
    for (int thread = 0; thread < 4; ++thread) {
      threads.emplace_back([] {
        for (int video = 0; video < 500; ++video) {
          cppOKtoGiveV4VCReward();
        }
      });
    }
    for (int frame = 0; frame < 2000; ++frame) {
      bridge::applyQueuedCallbacks();
    }
  }
  // Takes what arrived after the final frame of the loop. At 50 cubes a reward, a single lost call
  // would leave the total below 100,000.
  bridge::applyQueuedCallbacks();
  EXPECT_EQ(cubes(), 4 * 500 * 50);
}

TEST_F(Callbacks, GiftsWaitUntilTheSaveIsLoaded) {
  g_Data.saveGameLocal();
  // Changes the stored count without telling g_Data, so a gift counted before loading would show
  // up as something other than 120.
  surroundings.setLong("smp15Cnt", 120);
  cppOKtoGiveV4VCReward();
  cppOKtoGivePackage(PACKAGE_SPECIAL);
  bridge::applyQueuedCallbacks();
  EXPECT_EQ(surroundings.getLong("smp15Cnt", 0), 120);

  g_Data.loadGameLocal();
  bridge::applyQueuedCallbacks();
  // The second pass must add nothing: the gifts are given once, for 120 + 50 + 26,000 = 26,170.
  bridge::applyQueuedCallbacks();
  EXPECT_EQ(surroundings.getLong("smp15Cnt", 0), 120 + 50 + 26'000);
}

TEST_F(Callbacks, TheEndOfAPhoneCallRestartsOnlyTheGamesMusic) {
  const struct {
    SceneNo scene;
    bool isMusicOn;
    std::vector<std::string> heard;
  } cases[] = {
      {SCENE_MAIN, true, {"silence", "M_game.mp3"}},
      {SCENE_RAID, true, {"silence", "M_game.mp3"}},
      {SCENE_SHOP, true, {"silence"}},
      {SCENE_MAIN, false, {"silence"}},
  };
  for (const auto& each : cases) {
    g_Data.curSceneNo = each.scene;
    g_Data.isMusicON = each.isMusicOn;
    // The start of the call gives "silence" in every case; only its end can add the music's name.
    cppPhoneCalled(true);
    EXPECT_TRUE(g_Data.isPhoneCalled);
    cppPhoneCalled(false);
    EXPECT_FALSE(g_Data.isPhoneCalled);
    // Emptying the record here lets the next case start from nothing.
    EXPECT_EQ(std::exchange(asked, {}), each.heard) << each.scene;
  }
}

TEST_F(Callbacks, AFailureEndsTheWaitForARoom) {
  g_Data.isWaitRoom = true;
  cppSetGPGSLoginOK(true);
  EXPECT_TRUE(g_Data.isWaitRoom);
  cppSetGPGSLoginOK(false);
  EXPECT_FALSE(g_Data.isWaitRoom);

  g_Data.isWaitRoom = true;
  // A status other than 0 is kept, but the names that come with it are dropped.
  cppReturnRoomInfos(5, "me", "you");
  EXPECT_FALSE(g_Data.isWaitRoom);
  EXPECT_EQ(g_Data.roomStatus, 5);
  EXPECT_THAT(g_Data.myName + g_Data.awayName, IsEmpty());
}

TEST_F(Callbacks, TheSaveIsReadAgainOnlyAfterACloudLoad) {
  // The loaded result must come last, because each round first checks that the earlier ones asked
  // for nothing.
  for (const int result : {bridge::kCloudSaved, bridge::kCloudFailed, bridge::kCloudLoaded}) {
    EXPECT_THAT(asked, IsEmpty());
    g_Data.netBusy = true;
    cppCloudProcessFinished(result);
    EXPECT_FALSE(g_Data.netBusy);
  }
  EXPECT_THAT(asked, ElementsAre("reload"));
}

TEST_F(Callbacks, NumbersOutsideTheTablesAreReplaced) {
  cppSetLanguage(15);
  cppSetPlayerCountryID(250);
  EXPECT_EQ(g_Data.confLang, 1);
  EXPECT_EQ(g_Data.playerCountryId, 0);
}

TEST_F(Callbacks, AScriptCallsThemByName) {
  using Words = std::vector<std::string>;
  bridge::callByName("cppReturnRoomInfos", Words{"0", "me", "you"});
  // Ten prices, so the last one lands in productPrice[9].
  bridge::callByName("cppPriceSet", Words{"0", "1", "2", "3", "4", "5", "6", "7", "8", "$9"});
  bridge::callByName("cppRecievedBannerAdRequest", Words{"true"});
  EXPECT_EQ(g_Data.awayName, "you");
  EXPECT_EQ(g_Data.productPrice[9], "$9");
  EXPECT_TRUE(g_Data.isBannerAdReady);

  // The callback takes exactly one whole number: no word, trailing letters and a second word are
  // each refused, and deviceCountry stays 0.
  for (const Words& words : {Words{}, Words{"7x"}, Words{"7", "8"}}) {
    EXPECT_THROW(bridge::callByName("cppSetCountry", words), std::invalid_argument);
  }
  EXPECT_THROW(bridge::callByName("cppPhoneCalled", Words{"maybe"}), std::invalid_argument);
  EXPECT_THROW(bridge::callByName("cppNothing", {}), std::invalid_argument);
  EXPECT_EQ(g_Data.deviceCountry, 0);
}

TEST_F(Callbacks, AdvertisementsAreShownOnceTheyAreReportedLoaded) {
  showBannerAdJNI();
  showMediumAdJNI();
  cppRecievedBannerAdRequest(true);
  // The banner's report must not release the medium advertisement, which has a flag of its own.
  showMediumAdJNI();
  EXPECT_THAT(host.calls, IsEmpty());

  showBannerAdJNI();
  cppRecievedMediumAdRequest(true);
  showMediumAdJNI();
  EXPECT_THAT(host.calls, ElementsAre("showBannerAd", "showMediumAd"));
}

}  // namespace
