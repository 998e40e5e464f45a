// Replacing a file: the new content arrives whole, or the old file stays byte for byte, and no
// temporary file is left beside it either way.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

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
}

TEST_F(ReplaceFileTest, TheNewFileHasTheUsualPermissions) {
  const mode_t previous = umask(022);
  EXPECT_TRUE(platform::ReplaceFile(Path("records.dat"), kNew));
  umask(previous);
  EXPECT_EQ(fs::status(Path("records.dat")).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
}

}  // namespace
