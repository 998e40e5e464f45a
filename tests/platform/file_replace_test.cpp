// Replacing a file: the new content arrives whole, or the old file stays byte for byte, and no
// temporary file is left beside it either way.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/file_replace.h"
#include "platform/testing.h"
#include "tests/common/killed_write.h"

namespace {

namespace fs = std::filesystem;

class ReplaceFileTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "replace_test_XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    platform::SetReplaceFault(platform::ReplaceStep::None);
  }
  void TearDown() override {
    platform::SetReplaceFault(platform::ReplaceStep::None);
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }

  std::string Path(const char* name) const { return (dir_ / name).string(); }

  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  static void Write(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }

  int Entries() const {
    int n = 0;
    for (const auto& entry : fs::directory_iterator(dir_)) n += entry.exists() ? 1 : 0;
    return n;
  }

  fs::path dir_;
};

const std::string kOld = "old content, which must survive";
const std::string kNew(4096, 'n');  // long enough that a half write is visible

TEST_F(ReplaceFileTest, ReplacesAnExistingFileAndCreatesAMissingOne) {
  Write(Path("save.dat"), kOld);
  EXPECT_TRUE(platform::ReplaceFile(Path("save.dat"), kNew));
  EXPECT_EQ(Read(Path("save.dat")), kNew);
  EXPECT_TRUE(platform::ReplaceFile(Path("fresh.dat"), std::string("abc")));
  EXPECT_EQ(Read(Path("fresh.dat")), "abc");
  EXPECT_EQ(Entries(), 2);  // no temporary file beside them
}

TEST_F(ReplaceFileTest, AnEmptyContentIsWrittenAsAnEmptyFile) {
  Write(Path("quarn.cfg"), kOld);
  EXPECT_TRUE(platform::ReplaceFile(Path("quarn.cfg"), std::string()));
  EXPECT_EQ(Read(Path("quarn.cfg")), "");
}

TEST_F(ReplaceFileTest, AFailureAtAnyStepKeepsTheOldFileAndLeavesNoTemporaryFile) {
  const platform::ReplaceStep steps[] = {platform::ReplaceStep::Write, platform::ReplaceStep::Sync,
                                         platform::ReplaceStep::Close, platform::ReplaceStep::Rename};
  for (platform::ReplaceStep step : steps) {
    SCOPED_TRACE(static_cast<int>(step));
    Write(Path("records.dat"), kOld);
    platform::SetReplaceFault(step);
    EXPECT_FALSE(platform::ReplaceFile(Path("records.dat"), kNew));
    EXPECT_EQ(Read(Path("records.dat")), kOld);
    EXPECT_EQ(Entries(), 1);
  }
}

TEST_F(ReplaceFileTest, ADirectoryThatCannotBeWrittenIsAFailure) {
  EXPECT_FALSE(platform::ReplaceFile(Path("missing/save.dat"), kNew));
  EXPECT_FALSE(platform::ReplaceFile("", kNew));
  EXPECT_EQ(Entries(), 0);
}

// A full disk, as the file-size limit makes it: the write fails with EFBIG part-way.
TEST_F(ReplaceFileTest, AFullDiskKeepsTheOldFile) {
  Write(Path("save.dat"), kOld);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{1024, 1024};
    setrlimit(RLIMIT_FSIZE, &limit);
    _exit(platform::ReplaceFile(Path("save.dat"), kNew) ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the write past the limit was reported as a success";
  EXPECT_EQ(Read(Path("save.dat")), kOld);
  EXPECT_EQ(Entries(), 1);
  std::string reason;
  platform::SetReplaceFault(platform::ReplaceStep::Write);
  EXPECT_FALSE(platform::ReplaceFile(Path("save.dat"), kNew, &reason));
  EXPECT_EQ(reason, "No space left on device") << "a failure says why";
}

// The names a write killed half-way left in `dir`, besides those that were there.
std::vector<std::string> KilledDuringAWrite(const fs::path& dir, const std::function<void()>& write) {
  std::vector<std::string> before, left;
  for (const auto& entry : fs::directory_iterator(dir)) before.push_back(entry.path().filename().string());
  EXPECT_TRUE(test_kit::KilledDuringAWrite(write));
  for (const auto& entry : fs::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    if (std::find(before.begin(), before.end(), name) == before.end()) left.push_back(name);
  }
  return left;
}

// A kill in the middle of a write leaves a temporary file; the next run's clean-up removes it,
// and nothing else.
TEST_F(ReplaceFileTest, AKillDuringAWriteLeavesATemporaryFileThatTheNextRunRemoves) {
  Write(Path("save.dat"), kOld);
  const std::vector<std::string> left = KilledDuringAWrite(dir_, [this] { platform::ReplaceFile(Path("save.dat"), kNew); });
  EXPECT_EQ(Read(Path("save.dat")), kOld);
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0].rfind("save.dat.replacing-", 0), 0u) << left[0];
  test_kit::LeftByAnEarlierRun(Path(left[0].c_str()));

  // Beside it: what is not a leftover of save.dat, or one that a save running now still writes.
  const char* kept[] = {"save.dat.replacing-abc", "save.dat.replacing-abc!ef", "other.dat.replacing-abcdef",
                        "save.dat.replacing-NOWNOW", "save.dat.replacing-folder"};
  for (const char* name : kept) {
    if (std::string(name).find("folder") != std::string::npos) fs::create_directory(Path(name));
    else Write(Path(name), "x");
    if (std::string(name).find("NOWNOW") == std::string::npos) test_kit::LeftByAnEarlierRun(Path(name));
  }
  fs::rename(Path("save.dat.replacing-folder"), Path("save.dat.replacing-fo1der"));
  platform::RemoveLeftovers(Path("save.dat"));
  EXPECT_FALSE(fs::exists(Path(left[0].c_str())));
  EXPECT_EQ(Entries(), 1 + 5) << "everything else stays";

  // A successful save cleans up as well.
  test_kit::LeftByAnEarlierRun(Path("save.dat.replacing-NOWNOW"));
  EXPECT_TRUE(platform::ReplaceFile(Path("save.dat"), kNew));
  EXPECT_FALSE(fs::exists(Path("save.dat.replacing-NOWNOW")));
  EXPECT_TRUE(fs::is_directory(Path("save.dat.replacing-fo1der")));
  EXPECT_EQ(Entries(), 1 + 4);
}

// A new file written under a name of its own (a screenshot, a recording) leaves the same kind
// of temporary file when killed; the clean-up of a directory takes those of the names it is
// told are its own, and nothing else.
TEST_F(ReplaceFileTest, AKillDuringANewFileLeavesATemporaryFileThatTheCleanUpOfItsDirectoryRemoves) {
  const std::vector<std::string> left =
      KilledDuringAWrite(dir_, [this] { platform::CreateFileWhole(Path("shot3.bmp"), kNew.data(), kNew.size()); });
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0].rfind("shot3.bmp.replacing-", 0), 0u) << left[0];
  EXPECT_FALSE(fs::exists(Path("shot3.bmp"))) << "no half picture under the name";
  test_kit::LeftByAnEarlierRun(Path(left[0].c_str()));
  for (const char* name : {"notes.txt.replacing-a1b2c3", "shot1.bmp", "shot4.bmp.replacing-abc"}) {
    Write(Path(name), "x");
    test_kit::LeftByAnEarlierRun(Path(name));
  }
  platform::RemoveLeftoversIn(dir_.string(), [](const std::string& name) { return name.rfind("shot", 0) == 0; });
  EXPECT_FALSE(fs::exists(Path(left[0].c_str())));
  EXPECT_EQ(Entries(), 3) << "what is not a leftover of a shot stays";
  EXPECT_TRUE(platform::CreateFileWhole(Path("shot3.bmp"), kNew.data(), kNew.size()));
  EXPECT_EQ(Read(Path("shot3.bmp")), kNew);
  EXPECT_EQ(Entries(), 4) << "a finished file leaves no temporary file";
}

TEST_F(ReplaceFileTest, TheNewFileHasTheUsualPermissions) {
  const mode_t previous = umask(022);
  EXPECT_TRUE(platform::ReplaceFile(Path("records.dat"), kNew));
  umask(previous);
  EXPECT_EQ(fs::status(Path("records.dat")).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
}

}  // namespace
