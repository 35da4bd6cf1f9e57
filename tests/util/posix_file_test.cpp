/*
 * Lays out files at, just over and far over a bound of four bytes, with a pipe beside them, and
 * checks what readRegularFile gives for each.
 */
#include "util/posix_file.h"

#include <cerrno>
#include <filesystem>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "support/temp_folder.h"

namespace {

using util::Refusal;

// Whatever the path names, the reading neither waits nor reads past the bound, and says why it gave nothing.
TEST(ReadRegularFile, GivesARegularFileWithinTheBoundAndTellsWhyNotOtherwise) {
  const TempFolder folder;
  folder.write("four", "four");
  folder.write("five", "fives");
  folder.write("huge", "");
  std::filesystem::resize_file(folder.file("huge"), std::uintmax_t{1} << 40U);  // sparse: no disk
  // Opening a pipe that has no writer normally blocks, so a reader that waits would hang here.
  // Without the pipe its case would meet an absent file, hence the ASSERT.
  ASSERT_EQ(::mkfifo(folder.file("pipe").c_str(), 0600), 0);

  EXPECT_EQ(util::readRegularFile(folder.file("four"), 4).bytes, "four");
  const std::pair<std::string, Refusal> cases[] = {
      {folder.file("five"), Refusal::TooLarge},   {folder.file("huge"), Refusal::TooLarge},
      {folder.file("pipe"), Refusal::NotRegular}, {folder.path(), Refusal::NotRegular},
      {"/dev/zero", Refusal::NotRegular},         {folder.file("absent"), Refusal::Failed},
  };
  for (const auto& [path, refusal] : cases) {
    const util::WholeFile whole = util::readRegularFile(path, 4);
    // The bytes are absent, not an empty string, so a refusal cannot be taken for an empty file.
    EXPECT_FALSE(whole.bytes) << path;
    EXPECT_EQ(whole.refusal, refusal) << path;
  }
  EXPECT_EQ(util::readRegularFile(folder.file("absent"), 4).error, ENOENT);
}

}  // namespace
