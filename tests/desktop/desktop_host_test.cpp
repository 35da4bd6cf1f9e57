/*
 * Runs the game on a headless platform with a DesktopHost and checks that requests are answered
 * within the call, so that no waiting flag stays set. Each test calls start, which builds the host
 * and the game, runs one frame and loads the save. It then makes requests through the same
 * functions as the game and reads the outcome from g_Data.
 */
#include "desktop/desktop_host.h"

#include <gmock/gmock.h>

#include "app/game_application.h"
#include "bridge/requests.h"
#include "model/game_data.h"
#include "model/rules/orders.h"
#include "scenes/shop/purchases.h"
#include "support/headless_platform.h"

namespace {

using testing::Each;
using testing::ElementsAre;

class DesktopHostTest : public testing::Test {
 protected:
  void start(desktop::DesktopHost::Options options) {
    // The old game refers to the old host, which the next line destroys, so it must go first.
    game.reset();
    host.emplace(save, std::move(options)).introduce();
    game.emplace(app::Services{.platform = machine.services(), .save = save, .host = *host}).runFrame();
    g_Data.loadGameLocal();
  }

  HeadlessPlatform machine;
  // Outside start, so it survives a restart within one test; host and game refer to it and are
  // therefore declared later.
  platform::SaveFile save;
  std::optional<desktop::DesktopHost> host;
  std::optional<app::GameApplication> game;
};

TEST_F(DesktopHostTest, ASavedLanguageWins) {
  start({.language = GameLanguage::Thai});
  EXPECT_EQ(g_Data.confLang, 8);
  // The second start finds the language that the first left in the save, so 8 stays although
  // German is asked for.
  start({.language = GameLanguage::German});
  EXPECT_EQ(g_Data.confLang, 8);
}

TEST_F(DesktopHostTest, NothingWaitsForEver) {
  start({});
  EXPECT_FALSE(checkingEEAUserJNI() || g_Data.isConsentPending);

  // Set by hand, as if the game were already waiting, so that only an answer can clear it.
  g_Data.netBusy = true;
  doSaveOrLoadJNI();
  EXPECT_FALSE(g_Data.netBusy);
  EXPECT_EQ(g_Data.cloudResult, -98);

  g_Data.isWaitRoom = true;
  matchMakeJNI();
  EXPECT_FALSE(g_Data.isWaitRoom);
  // Any status but 0 means that no room was found.
  EXPECT_NE(g_Data.roomStatus, 0);
}

TEST_F(DesktopHostTest, SignsInToNothingShowsNoAdvertisementAndReportsNothing) {
  start({});
  // Starts as true, so that false afterwards proves the host reported the failed sign-in.
  g_Data.isGPGSLogin = true;
  g_Data.isWaitRoom = true;
  gameServicesSignInJNI();
  EXPECT_FALSE(g_Data.isGPGSLogin || g_Data.isWaitRoom);

  EXPECT_FALSE(g_Data.isBannerAdReady || g_Data.isMediumAdReady || g_Data.isIntersAdReady ||
               g_Data.isMediationExisted);
  using bridge::Method;
  const bridge::Value text = std::string("SHOP");
  const std::pair<Method, std::vector<bridge::Value>> requests[] = {
      {Method::SendEvent, {text, text, text}},
      {Method::RequestAd, {}},
      {Method::ShowBannerAd, {}},
      {Method::ShowMediumAd, {}},
      {Method::ShowMediatedIntersConfig, {}},
      {Method::IsMediatedVideoAdReady, {}},
      {Method::PlayVungleAd, {}},
      {Method::ShowMediatedVideoAdConfig, {}},
  };
  // Goes straight to the host, because the game's own functions would hold back a banner or medium
  // advertisement while its flag is false.
  for (const auto& [method, arguments] : requests) {
    EXPECT_FALSE(host->call(method, arguments)) << bridge::describe(method).name;
  }
}

TEST_F(DesktopHostTest, OnlyTheSandboxStoreSells) {
  for (const bool sandbox : {false, true}) {
    start({.sandboxStore = sandbox});
    EXPECT_THAT(g_Data.productPrice, Each(sandbox ? "TEST" : "N/A"));
    // The order has to be open before the purchase, or there would be nothing for the answer to
    // settle.
    ASSERT_TRUE(rules::openOrder(g_Data, 2));
    purchaseIABJNI(2);
    // Cleared in both rounds: a refused purchase ends the wait just as a delivered one does, but
    // brings 0 cubes instead of 1000.
    EXPECT_FALSE(g_Data.iapPending);
    EXPECT_EQ(g_Data.smpTbl[kQuantumCube].smpCnt, sandbox ? 1000 : 0);
  }
}

TEST_F(DesktopHostTest, AnAnswerInsideTheCallEndsTheWaitAtOnce) {
  start({.sandboxStore = true});
  engine::Node screen;
  const auto& waiting = screen.add<IAPCallLayer>(PRODUCT_KATE);
  // By the time add returns, the layer has ordered, received its answer and been removed.
  EXPECT_TRUE(waiting.isRemoved());
  EXPECT_TRUE(g_Data.katyOn);
  EXPECT_EQ(screen.children().size(), 1U) << "the confirmation";
}

// The factory's layer orders nothing until it is placed; placed, it orders, and the answer brings the pack.
TEST_F(DesktopHostTest, ACreatedWaitingLayerOrdersOncePlaced) {
  start({.sandboxStore = true});
  auto waiting = IAPCallLayer::createIAP(2);
  ASSERT_NE(waiting, nullptr);
  EXPECT_FALSE(g_Data.iapPending);
  EXPECT_EQ(g_Data.smpTbl[kQuantumCube].smpCnt, 0);
  engine::Node screen;
  // Ownership passes to screen here, so waiting is empty afterwards and the layer is reached
  // through placed.
  const auto& placed = screen.adopt(std::move(waiting));
  EXPECT_TRUE(placed.isRemoved());
  EXPECT_EQ(g_Data.smpTbl[kQuantumCube].smpCnt, 1000);
  EXPECT_EQ(screen.children().size(), 1U) << "the receipt";
}

TEST_F(DesktopHostTest, OpensOnlyWebLinks) {
  std::vector<std::string> opened;
  start({.openLink = [&](const std::string& url) { opened.push_back(url); }});
  // A link needs exactly http or https as its scheme and may hold no space or line end. That rules
  // out httpx, local paths, options and the link with " --flag" behind it, while ? and & are
  // allowed.
  for (const char* const url :
       {"", "file:///etc/passwd", "--help", "/bin/sh", "httpx://example.com", "https://example.com/a --flag",
        "https://example.com/\n", "http://example.com/", "https://example.com/?a=1&b=2"}) {
    openURLJNI(url);
  }
  EXPECT_THAT(opened, ElementsAre("http://example.com/", "https://example.com/?a=1&b=2"));
}

}  // namespace
