/*
 * Ties a temporary directory and the process-wide state a test changes to one object's lifetime.
 * The constructor notes the working directory before entering the new one, Env notes each
 * variable's value before its first change, and the destructor puts both back before deleting the
 * directory. An empty `path_` marks a directory that could not be made.
 */
#include "tests/common/scratch_dir.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace test_kit {

ScratchDir::ScratchDir(Enter enter) : previous_(std::filesystem::current_path()) {
  // mkdtemp overwrites the six X's in place, so it needs a writable string.
  std::string pattern = (std::filesystem::temp_directory_path() / "game_test_XXXXXX").string();
  // Without a directory of its own the test must not write (or later remove) anything.
  if (mkdtemp(pattern.data()) == nullptr) {
    ADD_FAILURE() << "no scratch directory could be made";
    return;
  }
  path_ = pattern;
  if (enter == Enter::Yes) std::filesystem::current_path(path_);
}

ScratchDir::~ScratchDir() {
  std::error_code ignored;
  // Leaves the directory before it is removed; the error code keeps a failure from throwing out of
  // the destructor.
  std::filesystem::current_path(previous_, ignored);
  for (const auto& [name, value] : savedEnv_) {
    if (value) {
      setenv(name.c_str(), value->c_str(), 1);
    } else {
      unsetenv(name.c_str());
    }
  }
  if (path_.empty()) return;
  // A test may have taken its own permissions away to see a write fail.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ignored);
  std::filesystem::remove_all(path_, ignored);
}

std::string ScratchDir::Path(const std::string& name) const {
  // Joining an empty name would add a trailing separator.
  return name.empty() ? path_.string() : (path_ / name).string();
}

std::string ScratchDir::Write(const std::string& name, const std::string& bytes) const {
  const std::filesystem::path file = path_ / name;
  std::filesystem::create_directories(file.parent_path());
  // The temporary stream closes at the end of this statement, so the bytes are written out before
  // the path is returned.
  std::ofstream(file, std::ios::binary) << bytes;
  return file.string();
}

std::string ScratchDir::Read(const std::string& name) const {
  std::ifstream in(path_ / name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void ScratchDir::Env(const std::string& name, const char* value) {
  // Only the first call per name saves: going from "a" to "b" to "c" still restores "a".
  if (!savedEnv_.count(name)) {
    const char* old = std::getenv(name.c_str());
    // An empty optional means the variable was unset, which differs from set to "".
    savedEnv_[name] = old ? std::optional<std::string>(old) : std::nullopt;
  }
  if (value) {
    setenv(name.c_str(), value, 1);
  } else {
    unsetenv(name.c_str());
  }
}

}  // namespace test_kit
