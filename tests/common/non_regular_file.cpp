// What a hostile user puts in place of a file a game reads.
#include "tests/common/non_regular_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

namespace test_kit {

const char* Describe(NonRegularFile kind) {
  switch (kind) {
    case NonRegularFile::Pipe:
      return "a pipe";
    case NonRegularFile::Zero:
      return "/dev/zero";
    case NonRegularFile::Directory:
      return "a directory";
  }
  // Reached only by a value outside the enumerators.
  return "";
}

void MakeNonRegularFile(const std::string& path, NonRegularFile kind) {
  std::error_code ignored;
  // A symbolic link left by an earlier Zero case is removed itself, not its target. The path has
  // to be free, since mkfifo and create_symlink fail on an existing name.
  std::filesystem::remove_all(path, ignored);
  switch (kind) {
    case NonRegularFile::Pipe:
      EXPECT_EQ(mkfifo(path.c_str(), 0600), 0) << path;
      break;
    case NonRegularFile::Zero:
      // This overload throws on failure, whereas mkfifo returns a code that needs its own check.
      std::filesystem::create_symlink("/dev/zero", path);
      break;
    case NonRegularFile::Directory:
      std::filesystem::create_directory(path);
      break;
  }
}

}  // namespace test_kit
