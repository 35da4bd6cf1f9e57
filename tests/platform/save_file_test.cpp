#include "platform/save/save_file.h"

#include <bit>
#include <csignal>
#include <limits>
#include <vector>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "support/temp_folder.h"

namespace {

using namespace std::string_literals;
using platform::SaveFile;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

constexpr std::size_t kPageSize = 4096;

// While it lives, no file of this process can be written to.
class FullDisk {
 public:
  FullDisk() : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &limit_);
    const rlimit none{0, limit_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &limit_);
    std::signal(SIGXFSZ, handler_);
  }

 private:
  void (*handler_)(int);
  rlimit limit_{};
};

class SaveFileTest : public testing::Test {
 protected:
  SaveFile open() {
    return {folder.path(), [this](const std::string& message) { notices.push_back(message); }};
  }

  // Leaves a closed save of several pages.
  void play() {
    SaveFile save = open();
    for (int row = 0; row < 1000; ++row) {
      save.set("floor" + std::to_string(row), row);
    }
    save.commit();
  }

  void edit(const std::string& sql) {
    platform::sqlite::Database database(folder.file(SaveFile::kFileName));
    database.allowCheckpoints();
    database.execute(sql);
  }

  void overwrite(std::size_t offset, std::size_t count, const std::string& with) {
    folder.write(SaveFile::kFileName, folder.read(SaveFile::kFileName).replace(offset, count, with));
  }

  TempFolder folder;
  std::vector<std::string> notices;
};

TEST_F(SaveFileTest, EveryTypeComesBackExactly) {
  const SaveFile::Entries entries = {
      {"yes", true},
      {"no", false},
      {"int", std::numeric_limits<std::int32_t>::min()},
      {"long", std::numeric_limits<std::int64_t>::max()},
      {"float", 0.1F},
      {"empty", ""s},
      {"digits", "00000000"s},
      {"'; DROP TABLE entries; --", "a\0\xFF한"s},
  };
  {
    SaveFile save = open();
    for (const auto& [key, value] : entries) {
      save.set(key, value);
    }
    save.commit();
  }
  SaveFile save = open();
  EXPECT_EQ(save.committed(), entries);
  EXPECT_EQ(save.get("int", false), false) << "another type reads as absent";
  EXPECT_EQ(save.get("absent", 7), 7);

  for (const std::uint32_t bits : {0x00000000U, 0x80000000U, 0x7FC01234U, 0x00000001U}) {
    save.set("float", std::bit_cast<float>(bits));
    save.commit();
    save.reload();
    EXPECT_EQ(std::bit_cast<std::uint32_t>(save.get("float", 1.0F)), bits);
  }
}

TEST_F(SaveFileTest, OnlyChangesThatAreCommittedReachTheDisk) {
  SaveFile save = open();
  save.set("curFlr", 7);
  save.commit();
  const std::string journal = folder.read("save.sqlite-wal");
  ASSERT_FALSE(journal.empty());

  save.set("curFlr", 7);
  save.commit();
  save.set("curFlr", 8);
  EXPECT_EQ(save.get("curFlr", 0), 8);
  EXPECT_TRUE(folder.read("save.sqlite-wal") == journal);

  save.reload();
  EXPECT_EQ(save.get("curFlr", 0), 7);
}

TEST_F(SaveFileTest, ADamagedFileIsKeptAsideAndANewGameBegins) {
  const std::function<void()> damages[] = {
      [&] { folder.write(SaveFile::kFileName, "not a database at all"); },
      [&] { overwrite(0, 16, std::string(16, 'x')); },
      [&] { overwrite(2 * kPageSize + 100, std::string::npos, ""); },
      [&] { overwrite(2 * kPageSize, kPageSize, std::string(kPageSize, '\0')); },
      [&] { edit("DROP TABLE entries"); },
      [&] { edit("PRAGMA application_id = 5"); },
  };
  int number = 0;
  for (const auto& damage : damages) {
    const std::string aside = "save.sqlite.damaged-" + std::to_string(++number);
    SCOPED_TRACE(aside);
    play();
    damage();
    const std::string damaged = folder.read(SaveFile::kFileName);

    EXPECT_THAT(open().committed(), IsEmpty());
    EXPECT_TRUE(folder.read(aside) == damaged);
    EXPECT_THAT(std::exchange(notices, {}), ElementsAre(HasSubstr(folder.file(aside))));
  }
}

TEST_F(SaveFileTest, ARowOfUnknownTypeCostsOnlyThatRow) {
  play();
  edit("UPDATE entries SET type = 77 WHERE key = 'floor5'");
  const SaveFile save = open();
  EXPECT_EQ(save.get("floor5", -1), -1);
  EXPECT_EQ(save.get("floor6", -1), 6);
}

TEST_F(SaveFileTest, ASaveFromANewerVersionIsRefusedUntouched) {
  play();
  edit("PRAGMA user_version = 2; ALTER TABLE entries RENAME TO slots");
  const std::string newer = folder.read(SaveFile::kFileName);
  EXPECT_THAT([&] { open(); }, ThrowsMessage<std::runtime_error>(HasSubstr("newer version")));
  EXPECT_TRUE(folder.read(SaveFile::kFileName) == newer);
}

TEST_F(SaveFileTest, ASecondInstanceIsRefusedWhileTheFirstRuns) {
  {
    const SaveFile first = open();
    EXPECT_THAT([&] { open(); }, ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
  }
  EXPECT_NO_THROW(open());
}

TEST_F(SaveFileTest, AFailedWriteIsReportedOnceAndRetried) {
  SaveFile save = open();
  {
    const FullDisk full;
    save.set("price", 1);
    save.commit();
    save.set("goods", 2);
    save.commit();
  }
  EXPECT_THAT(notices, ElementsAre(HasSubstr("cannot be saved")));
  EXPECT_THAT(save.committed(), IsEmpty());

  save.commit();
  EXPECT_EQ(save.committed(), (SaveFile::Entries{{"goods", 2}, {"price", 1}}));
}

}  // namespace
