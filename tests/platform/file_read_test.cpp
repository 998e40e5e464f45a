// Reading a file from outside: a regular file up to its bound is read whole; a pipe without a
// writer, an endless device, a directory or a file over the bound is refused at once, saying why.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/file_read.h"
#include "tests/platform/scratch.h"

namespace {

// Checks that ReadSmallFile and ReadStream take regular files up to a size limit and refuse other
// things with a reason. Each test builds its files in its own Scratch directory and passes this
// limit, small enough to test both sides of it with short strings.
constexpr size_t kLimit = 16;

TEST(ReadSmallFileTest, OnlyRegularFilesWithinTheBound) {
  platform_test::Scratch scratch;
  scratch.Write("exact", std::string(kLimit, 'x'));
  // One byte past the limit is refused, while exactly 16 bytes are still read: the bound is
  // inclusive.
  scratch.Write("over", std::string(kLimit + 1, 'x'));
  scratch.Write("empty", "");
  // Nothing ever opens this pipe for writing, so an ordinary blocking open for reading would hang
  // the test.
  ASSERT_EQ(mkfifo(scratch.Path("pipe").c_str(), 0600), 0);
  std::filesystem::create_symlink("/dev/zero", scratch.Path("zero"));
  std::filesystem::create_directory(scratch.Path("folder"));
  std::filesystem::create_symlink(scratch.Path("exact"), scratch.Path("link"));
  struct Case {
    const char* name;
    bool read;
    size_t size;
    const char* reason;
  };
  const Case cases[] = {
      {"exact", true, kLimit, ""},
      {"link", true, kLimit, ""},  // a link to a regular file is that file
      {"empty", true, 0, ""},
      {"over", false, 0, "larger than 16 bytes"},
      {"pipe", false, 0, "not a regular file"},
      {"zero", false, 0, "not a regular file"},
      {"folder", false, 0, "not a regular file"},
      {"missing", false, 0, "No such file or directory"},
  };
  for (const Case& c : cases) {
    // The string starts non-empty so that stale content shows: a refused or empty file must leave
    // it with size 0.
    std::string bytes = "left over", reason;
    EXPECT_EQ(platform::ReadSmallFile(scratch.Path(c.name), kLimit, &bytes, &reason), c.read) << c.name;
    EXPECT_EQ(bytes.size(), c.size) << c.name;
    if (!c.read) {
      EXPECT_EQ(reason, c.reason) << c.name;
    }
  }
}

TEST(ReadSmallFileTest, AStreamOverTheFileReadsItsBytes) {
  platform_test::Scratch scratch;
  scratch.Write("text", "ab\ncd");
  scratch.Write("empty", "");
  const platform::ReadStream text(scratch.Path("text"), kLimit);
  ASSERT_NE(text.get(), nullptr);
  char line[8] = {};
  // The buffer holds more than either line, so fgets stops at the newline and keeps it, then at
  // the end of the file.
  ASSERT_NE(std::fgets(line, sizeof line, text.get()), nullptr);
  EXPECT_STREQ(line, "ab\n");
  ASSERT_NE(std::fgets(line, sizeof line, text.get()), nullptr);
  EXPECT_STREQ(line, "cd");
  EXPECT_EQ(std::fgetc(text.get()), EOF);

  const platform::ReadStream empty(scratch.Path("empty"), kLimit);
  ASSERT_NE(empty.get(), nullptr);
  EXPECT_EQ(std::fgetc(empty.get()), EOF) << "an empty file is a stream at its end";

  const platform::ReadStream missing(scratch.Path("missing"), kLimit);
  EXPECT_EQ(missing.get(), nullptr);
  // A null stream has two causes that callers can tell apart: missing() is true for an absent
  // file, but false for the pipe below, which exists and is refused.
  EXPECT_TRUE(missing.missing());
  ASSERT_EQ(mkfifo(scratch.Path("pipe").c_str(), 0600), 0);
  const platform::ReadStream pipe(scratch.Path("pipe"), kLimit);
  EXPECT_EQ(pipe.get(), nullptr);
  EXPECT_FALSE(pipe.missing());
  EXPECT_EQ(pipe.reason(), "not a regular file");
}

}  // namespace
