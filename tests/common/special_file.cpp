// What a hostile user puts in place of a file a game reads.
#include "tests/common/special_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

namespace test_kit {

const char* Describe(SpecialFile kind) {
  switch (kind) {
    case SpecialFile::Pipe:
      return "a pipe";
    case SpecialFile::Zero:
      return "/dev/zero";
    case SpecialFile::Directory:
      return "a directory";
  }
  // The switch returns for each enumerator, so only a value cast from elsewhere gets here.
  return "";
}

void MakeSpecialFile(const std::string& path, SpecialFile kind) {
  std::error_code ignored;
  // A path that doesn't exist is no error here. Whatever remains after a failed removal shows up
  // when the new entry is made below.
  std::filesystem::remove_all(path, ignored);
  switch (kind) {
    case SpecialFile::Pipe:
      // Mode 0600, less the umask, limits the pipe to its owner.
      EXPECT_EQ(mkfifo(path.c_str(), 0600), 0) << path;
      break;
    case SpecialFile::Zero:
      std::filesystem::create_symlink("/dev/zero", path);
      break;
    case SpecialFile::Directory:
      std::filesystem::create_directory(path);
      break;
  }
}

}  // namespace test_kit
