#include "engine/label.h"
#include "model/save/key_table.h"
#include "online/exchanges.h"
#include "online/json.h"
#include "ui/game_scene.h"

namespace {

// 2.5 MB in 366,000 short lines, and 2.9 MB on one line.
std::string manyShortLines() {
  std::string text;
  for (int line = 0; line < 366'000; ++line) {
    text += "Zombie\n";
  }
  return text;
}
std::string oneLongLine() {
  std::string text;
  while (text.size() < 2'900'000) {
    text += "Zombies ahead! ";
  }
  return text;
}

// The longest text of a label on the screen that begins as the server's text does.
std::size_t longestShownPartOf(const engine::Node& node, std::string_view sent) {
  std::size_t longest = 0;
  if (const auto* label = dynamic_cast<const engine::Label*>(&node);
      label != nullptr && !label->text().empty() && sent.starts_with(label->text().substr(0, 6))) {
    longest = label->text().size();
  }
  for (const auto& child : node.children()) {
    longest = std::max(longest, longestShownPartOf(*child, sent));
  }
  return longest;
}

struct LongText {
  const char* member;
  std::string text;
  // Where the text is shown, if not on the title.
  std::optional<ui::Screen> screen;
};

void PrintTo(const LongText& text, std::ostream* out) {
  *out << text.member << " of " << text.text.size() << " bytes";
}

class LongTexts : public Exchanges, public testing::WithParamInterface<LongText> {
 protected:
  // Shows the screen that shows the text, as a player would reach it.
  void visit(ui::Screen where) {
    if (where == ui::Screen::Coupon) {
      ui::goTo(ui::Screen::Option);
      ASSERT_TRUE(runUntil([this] { return screen() == "Scene_Option"; })) << screen();
      ASSERT_TRUE(dynamic_cast<ui::GameScene&>(*game->director().runningScene()).enter("Callback_Coupon"));
    } else {
      ui::goTo(where);
    }
  }
};

// A notice or a message far longer than its box is shown as far as the box could show it, so neither
// the title nor the screen that shows it waits for it to be laid out.
TEST_P(LongTexts, AreShownOnlyAsFarAsTheirBoxCouldShowThem) {
  const LongText& sent = GetParam();
  config.body = encoded(R"({"notice_on_andro":true,"daily_on":true,"present_s2_code":"1",)" +
                        online::json::quoted(sent.member) + ":" + online::json::quoted(sent.text) + "}");

  const Start start = expectAnEasyStart(kSlowdown * 5s);
  ASSERT_TRUE(onTitle()) << screen();
  // The frame that builds a screen is where its texts are laid out, so here it counts too.
  if (sent.screen) {
    visit(*sent.screen);
    const Frames frames = framesWithin(4s);
    EXPECT_LT(frames.longest, kLongestFrame) << screen();
    EXPECT_LT(frames.slowestBuild, kLongestBuild) << screen();
  } else {
    EXPECT_LT(start.slowestBuild, kLongestBuild);
  }
  const std::size_t shown = longestShownPartOf(*game->director().runningScene(), sent.text);
  EXPECT_GT(shown, 0U) << screen();
  EXPECT_LT(shown, 2000U);
  EXPECT_LT(peakMegabytesSinceLastAsked(), kMostMegabytes);
  EXPECT_LT(timeToClose(), 2s);
}

INSTANTIATE_TEST_SUITE_P(FromTheServer, LongTexts,
                         testing::Values(LongText{"notice_En", manyShortLines()},
                                         LongText{"notice_En", oneLongLine()},
                                         LongText{"present_s2_msg_En", manyShortLines()},
                                         LongText{"present_s2_msg_En", oneLongLine()},
                                         LongText{"daily_msg_En", manyShortLines(), ui::Screen::Daily},
                                         LongText{"daily_msg_En", oneLongLine(), ui::Screen::Daily},
                                         LongText{"coupon_msg_En", manyShortLines(), ui::Screen::Coupon},
                                         LongText{"coupon_msg_En", oneLongLine(), ui::Screen::Coupon}));

// The id that the support server gives rides on every later question and is shown on every visit of the
// options, so only a short plain one is taken; any other answer leaves the saved one as it was.
TEST_F(Exchanges, SupportTakesOnlyAShortPlainId) {
  launch();
  ASSERT_TRUE(runUntil([this] { return onTitle(); }));
  ui::goTo(ui::Screen::Option);
  static_cast<void>(framesWithin(300ms));  // the screen's first frames, which load its pictures
  const std::string longest = "~ id " + std::string(59, '7');
  const std::pair<std::string, bool> answers[] = {
      {longest, true},        {std::string(2'000'000, '7'), false},
      {longest + "7", false}, {"caf\u00e9", false},
      {"two\nlines", false},  {"tab\t", false},
      {"del\u007f", false},   {"ok", true},
  };
  std::string saved;
  for (const auto& [id, isTaken] : answers) {
    SCOPED_TRACE(id.substr(0, 20));
    askSupport(R"({"result":100,"csid":")" + id + R"("})");
    saved = isTaken ? id : saved;
    EXPECT_TRUE(g_Data.Get_UserID() == saved) << g_Data.Get_UserID().substr(0, 70);
    if (!isTaken) {
      EXPECT_LT(framesWithin(300ms).longest, kLongestFrame) << screen();
    }
  }
  EXPECT_EQ(questionsTo(support).back(), R"({"gid":"0123456789", "csid":")" + longest + R"("})");
}

// An older version took any id; one that is not plain is not shown and not sent, so the server may give
// another.
TEST_F(Exchanges, AStoredIdThatIsNotPlainCountsAsNone) {
  save.set(save::kUserIdKey, std::string(2'000'000, '7'));
  save.commit();
  static_cast<void>(peakMegabytesSinceLastAsked());
  launch();
  ASSERT_TRUE(runUntil([this] { return onTitle(); }));
  // The first visit also loads the screen's pictures; the second costs what the screen itself does.
  for (const bool isTimed : {false, true}) {
    ui::goTo(ui::Screen::Option);
    const Frames frames = framesWithin(1s);
    EXPECT_TRUE(!isTimed || frames.longest < kLongestFrame) << frames.longest.count() << " ms";
    EXPECT_TRUE(!isTimed || frames.slowestBuild < kLongestBuild) << frames.slowestBuild.count() << " ms";
    EXPECT_EQ(screen(), "Scene_Option");
    ui::goTo(ui::Screen::Title);
    runUntil([this] { return onTitle(); });
  }
  askSupport(R"({"result":999})");
  EXPECT_EQ(questionsTo(support).back().substr(0, 80), R"({"gid":"0123456789", "csid":""})");
  EXPECT_EQ(g_Data.Get_UserID().size(), 2'000'000U);
  EXPECT_LT(peakMegabytesSinceLastAsked(), kMostMegabytes);
  EXPECT_LT(timeToClose(), 2s);
}

}  // namespace
