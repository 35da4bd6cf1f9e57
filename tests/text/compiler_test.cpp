/*
 * Tests the rules that a translation and its English source must meet, the reader of PO files and
 * the generated slots. Most tests start from the two slots of english(), change one thing and
 * compare the whole list of faults, so an extra fault fails them as well as a missing one.
 */
#include <cstdio>
#include <fstream>
#include <memory>
#include <stdexcept>

#include <gmock/gmock.h>

#include "checks.h"
#include "generate.h"
#include "po_file.h"

namespace bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Slot 1 is a plain text and slot 2 a format, so a test picks the rules it wants by the slot it
// changes.
Messages english() {
  return {{1, {.name = "Sell", .english = "Sell 10%", .text = "Sell 10%"}},
          {2, {.name = "Got", .english = "%s: %ld", .text = "%s: %ld", .isFormat = true}}};
}

// A slot that english() lacks is added by the index operator, which is how slot 3 comes to be
// unknown to the English file.
std::vector<std::string> faultsWith(int slot, const std::string& text) {
  Messages translation = english();
  translation[slot].text = text;
  return checkTranslation(english(), translation);
}

Messages read(const std::string& content) {
  // The name of the running test keeps the files of different tests apart.
  const std::string path =
      testing::TempDir() + testing::UnitTest::GetInstance()->current_test_info()->name() + ".po";
  std::ofstream(path) << content;
  // Deletes the file on the way out, also when readPoFile throws. It is declared after path, so it
  // goes first and its pointer is still valid.
  const std::unique_ptr<const char, int (*)(const char*)> remover(path.c_str(), std::remove);
  return readPoFile(path);
}

TEST(TextCompiler, AFormatKeepsItsConversionsInOrder) {
  EXPECT_THAT(faultsWith(2, "[%s] x%ld!"), IsEmpty());
  // In turn: swapped, another length, one missing, one too many, a lone percent sign at the end,
  // and numbered conversions.
  for (const char* wrong : {"%ld %s", "%s %d", "%s", "%s %ld %s", "%s %ld%", "%1$s %2$ld"}) {
    EXPECT_THAT(faultsWith(2, wrong), ElementsAre(HasSubstr("slot 2: conversions"))) << wrong;
  }
  EXPECT_THAT(faultsWith(1, "10%sell"), IsEmpty()) << "a plain text has no conversions";
}

TEST(TextCompiler, ATextMustFitItsSlot) {
  EXPECT_THAT(faultsWith(1, std::string(999, 'x')), IsEmpty());
  // The limit counts bytes: é takes two, so these 999 characters make 1000 bytes.
  EXPECT_THAT(faultsWith(1, std::string(998, 'x') + "é"), ElementsAre("slot 1: too long"));
  EXPECT_THAT(faultsWith(1, ""), ElementsAre("slot 1: not translated"));
}

TEST(TextCompiler, ALanguageHasExactlyTheEnglishSlots) {
  EXPECT_THAT(checkTranslation(english(), {{2, english()[2]}}), ElementsAre("slot 1: missing"));
  EXPECT_THAT(faultsWith(3, "More"), ElementsAre("slot 3: not in the English file"));
}

TEST(TextCompiler, AStaleTranslationIsRefused) {
  Messages translation = english();
  // A translation carries the English it was made from; once that differs from the source, it is
  // out of date. A fuzzy mark counts the same.
  translation[1].english = "Sell 5%";
  translation[2].isFuzzy = true;
  EXPECT_THAT(checkTranslation(english(), translation),
              ElementsAre(HasSubstr("slot 1: out of date"), HasSubstr("slot 2: out of date")));
}

TEST(TextCompiler, TheSourceNeedsUnbrokenSlotsAndNamesOfTheirOwn) {
  Messages source = english();
  EXPECT_THAT(checkSource(source), IsEmpty());
  // Slot 4 leaves a gap at 3 and repeats the name of slot 1. Slot 5 has no name and an unsupported
  // conversion, which makes two faults.
  source[4] = source[1];
  source[5] = {.name = "", .english = "%x", .text = "%x", .isFormat = true};
  EXPECT_THAT(checkSource(source), ElementsAre("slot 3: missing", HasSubstr("slot 4: needs"),
                                               HasSubstr("slot 5: needs"), "slot 5: unsupported conversion"));
}

TEST(TextCompiler, RewordingLeavesTheHeaderAlone) {
  Messages reworded = english();
  // Names, slot numbers and the order of the conversions stay as they were, so the output must be
  // identical.
  reworded[1].english = reworded[1].text = "Sell a tenth";
  reworded[2].english = reworded[2].text = "Got %s x%ld";
  EXPECT_EQ(generateSlots(reworded), generateSlots(english()));
}

TEST(TextCompiler, RefusesMalformedFiles) {
  const std::string entry = "msgctxt \"7\"\nmsgid \"a\"\nmsgstr \"b\"\n";
  EXPECT_EQ(read(entry).at(7).text, "b");
  // After a good entry come a repeated slot, a slot number with a letter behind it, and a string
  // that is never closed.
  for (const std::string& content :
       {entry + "msgctxt \"7\"\nmsgid \"c\"\nmsgstr \"d\"\n",
        entry + "msgctxt \"8x\"\nmsgid \"c\"\nmsgstr \"d\"\n", entry + "msgid \"unfinished\n"}) {
    EXPECT_THROW(read(content), std::runtime_error) << content;
  }
  EXPECT_THROW((void)readPoFile("/nonexistent/en.po"), std::runtime_error);
}

}  // namespace
}  // namespace bake
