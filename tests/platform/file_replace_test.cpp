// Replacing a file: the new content arrives whole, or the old file stays byte for byte, and no
// temporary file is left beside it either way.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/file_replace.h"
#include "platform/testing.h"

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

// Sets a file's time back, as if an earlier run had left it.
void Age(const std::string& path) {
  const timespec times[2] = {{0, UTIME_OMIT}, {time(nullptr) - 3600, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0) << path;
}

// A kill in the middle of a write (the file-size limit's signal, which ends the process as a
// SIGKILL would) leaves a temporary file; the next run's clean-up removes it, and nothing else.
TEST_F(ReplaceFileTest, AKillDuringAWriteLeavesATemporaryFileThatTheNextRunRemoves) {
  Write(Path("save.dat"), kOld);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const rlimit limit{1024, 1024}, noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    setrlimit(RLIMIT_FSIZE, &limit);
    platform::ReplaceFile(Path("save.dat"), kNew);
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status)) << "killed during the write";
  EXPECT_EQ(Read(Path("save.dat")), kOld);
  std::vector<std::string> left;
  for (const auto& entry : fs::directory_iterator(dir_)) {
    const std::string name = entry.path().filename().string();
    if (name != "save.dat") left.push_back(name);
  }
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0].rfind("save.dat.replacing-", 0), 0u) << left[0];
  Age(Path(left[0].c_str()));

  // Beside it: what is not a leftover of save.dat, or one that a save running now still writes.
  const char* kept[] = {"save.dat.replacing-abc", "save.dat.replacing-abc!ef", "other.dat.replacing-abcdef",
                        "save.dat.replacing-NOWNOW", "save.dat.replacing-folder"};
  for (const char* name : kept) {
    if (std::string(name).find("folder") != std::string::npos) fs::create_directory(Path(name));
    else Write(Path(name), "x");
    if (std::string(name).find("NOWNOW") == std::string::npos) Age(Path(name));
  }
  fs::rename(Path("save.dat.replacing-folder"), Path("save.dat.replacing-fo1der"));
  platform::RemoveLeftovers(Path("save.dat"));
  EXPECT_FALSE(fs::exists(Path(left[0].c_str())));
  EXPECT_EQ(Entries(), 1 + 5) << "everything else stays";

  // A successful save cleans up as well.
  Age(Path("save.dat.replacing-NOWNOW"));
  EXPECT_TRUE(platform::ReplaceFile(Path("save.dat"), kNew));
  EXPECT_FALSE(fs::exists(Path("save.dat.replacing-NOWNOW")));
  EXPECT_TRUE(fs::is_directory(Path("save.dat.replacing-fo1der")));
  EXPECT_EQ(Entries(), 1 + 4);
}

TEST_F(ReplaceFileTest, TheNewFileHasTheUsualPermissions) {
  const mode_t previous = umask(022);
  EXPECT_TRUE(platform::ReplaceFile(Path("records.dat"), kNew));
  umask(previous);
  EXPECT_EQ(fs::status(Path("records.dat")).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
}

}  // namespace
