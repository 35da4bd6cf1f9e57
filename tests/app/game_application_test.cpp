#include "app/game_application.h"

#include <csignal>
#include <thread>

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/storing_host.h"
#include "bridge/callbacks.h"
#include "model/rules/wallet.h"
#include "support/headless_platform.h"
#include "support/temp_folder.h"

namespace {

using platform::SaveFile;
using rules::Currency;
using testing::ElementsAre;

constexpr std::int64_t kStartingMoney = 5000;

std::int64_t committed(const SaveFile& save, const std::string& key) {
  const SaveFile::Entries entries = save.committed();
  return entries.contains(key) ? std::get<std::int64_t>(entries.at(key)) : -1;
}

// Notes the committed money when it is asked for a cloud save.
struct CloudHost : app::StoringHost {
  explicit CloudHost(SaveFile& file) : StoringHost(file), save(file) {}

  std::optional<bridge::Value> call(bridge::Method method, bridge::Arguments arguments) override {
    if (method == bridge::Method::DoSaveOrLoad) {
      uploaded = committed(save, "bnkBal");
    }
    return StoringHost::call(method, arguments);
  }

  SaveFile& save;
  std::int64_t uploaded = 0;
};

// A game with no screen: the tests act in its frames themselves.
struct Game {
  explicit Game(SaveFile& file) : save(file), host(file) { restart(); }

  void restart() {
    application.reset();
    save.reload();
    application.emplace(app::Services{
        .platform = machine.services(), .save = save, .host = host, .clock = [this] { return clock; }});
  }

  void inFrame(std::function<void()> work) {
    application->director().post(std::move(work));
    application->runFrame();
  }

  SaveFile& save;
  HeadlessPlatform machine;
  CloudHost host;
  std::int64_t clock = 0;
  std::optional<app::GameApplication> application;
};

class GameApplicationTest : public testing::Test {
 protected:
  SaveFile save;
  Game game{save};
};

TEST_F(GameApplicationTest, AFrameIsOneTransactionAndAnyOtherFlushCommitsAtOnce) {
  g_Data.loadGameLocal();
  rules::grant(g_Data, Currency::Money, 1);
  EXPECT_EQ(committed(save, "bnkBal"), 5001);

  game.inFrame([&] {
    rules::grant(g_Data, Currency::Money, 1);
    EXPECT_EQ(committed(save, "bnkBal"), 5001);
  });
  EXPECT_EQ(committed(save, "bnkBal"), 5002);

  game.inFrame([] {
    rules::grant(g_Data, Currency::Money, 1);
    doSaveOrLoadJNI();
  });
  EXPECT_EQ(game.host.uploaded, 5003);
}

TEST_F(GameApplicationTest, ClosingSavesTheTicksCountersAndLateGifts) {
  g_Data.loadGameLocal();
  g_Data.gamTotSec = 77;
  std::thread(cppOKtoGiveV4VCReward).join();
  game.application->close();
  EXPECT_TRUE(game.application->director().hasQuit());

  game.restart();
  EXPECT_EQ(g_Data.gamTotSec, 0) << "each launch starts from a fresh record";
  game.application->close();
  EXPECT_EQ(committed(save, "gamTotSec"), 77) << "a game that was never loaded saves nothing";
  EXPECT_EQ(committed(save, "smp15Cnt"), 50);
}

TEST_F(GameApplicationTest, AGiftInTheLastFrameIsNotLost) {
  g_Data.loadGameLocal();
  game.inFrame([] {
    std::thread(cppOKtoGiveV4VCReward).join();
    engine::director().quit();
  });
  EXPECT_EQ(committed(save, "smp15Cnt"), 50);
}

TEST_F(GameApplicationTest, AHostsWordFromAnotherThreadCountsFromTheBootScenesLoad) {
  std::thread(cppSetLanguage, 6).join();
  ASSERT_TRUE(game.application->launch());
  ASSERT_TRUE(g_Data.isLoaded);
  EXPECT_EQ(g_Data.confLang, 6);
  EXPECT_EQ(std::get<std::int32_t>(save.committed().at("confLang")), 6) << "what a first run stores";
}

TEST_F(GameApplicationTest, TheBackgroundStopsFramesAndSoundAndSavesNothing) {
  g_Data.loadGameLocal();
  g_Data.gamTotSec = 77;
  const SaveFile::Entries before = save.committed();
  bool hasRun = false;

  game.application->enterBackground();
  game.inFrame([&] { hasRun = true; });
  EXPECT_FALSE(hasRun);
  game.application->enterForeground();
  game.application->runFrame();
  EXPECT_TRUE(hasRun);

  EXPECT_EQ(save.committed(), before);
  EXPECT_THAT(game.machine.audio.notes,
              ElementsAre("pause music", "pause effects", "resume music", "resume effects"));
}

TEST_F(GameApplicationTest, DaysFollowTheLocalCalendar) {
  game.clock = 1'767'198'600;  // 16:30 UTC on Wednesday, 31 December 2025
  ::setenv("TZ", "KST-9", 1);
  ::tzset();
  EXPECT_EQ(g_Data.getPresentYdayWithYearsFromDevice(), 126 * 365);
  EXPECT_EQ(g_Data.getPresentWDayFromDevice(), 4);
}

// Buys one bomb a frame, for money that lives in the other store, and reports each frame that is over.
[[noreturn]] void spendForEver(const std::string& folder, int report) {
  SaveFile save(folder, [](const std::string&) { std::abort(); });
  Game game(save);
  g_Data.loadGameLocal();
  while (::write(report, &g_Data.itemFWBombCnt, sizeof(int)) == sizeof(int)) {
    game.inFrame([] {
      if (!rules::spend(g_Data, {Currency::Money, 1})) {
        rules::grant(g_Data, Currency::Bombs, 1);
      }
    });
  }
  std::abort();
}

// Gives the last number of bombs that the child reported.
int killWhileSpending(const std::string& folder, std::chrono::microseconds delay) {
  int ends[2];
  EXPECT_EQ(::pipe(ends), 0);
  const pid_t child = ::fork();
  if (child < 0) {
    throw std::runtime_error("cannot fork");
  }
  if (child == 0) {
    spendForEver(folder, ends[1]);
  }
  ::close(ends[1]);
  int bombs = 0;
  EXPECT_GT(::read(ends[0], &bombs, sizeof bombs), 0);
  std::this_thread::sleep_for(delay);
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_EQ(WTERMSIG(status), SIGKILL);
  while (::read(ends[0], &bombs, sizeof bombs) > 0) {
  }
  ::close(ends[0]);
  return bombs;
}

TEST(Crash, NeverSeparatesAPriceFromItsGoods) {
  std::mt19937 random(testing::UnitTest::GetInstance()->random_seed());
  int bought = 0;
  for (int crash = 0; crash < 40; ++crash) {
    const TempFolder folder;
    const int shown = killWhileSpending(folder.path(), std::chrono::microseconds(random() % 20'000));

    const SaveFile save(folder.path(), [](const std::string& trouble) { ADD_FAILURE() << trouble; });
    const int bombs = save.get("itemFWBombCnt", 0);
    ASSERT_EQ(save.get("bnkBal", kStartingMoney) + bombs, kStartingMoney);
    ASSERT_GE(bombs, shown) << "what a frame has shown is on the disk";
    bought += bombs;
  }
  EXPECT_GT(bought, 0);
}

}  // namespace
