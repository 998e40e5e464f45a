// Scratch directories that quarn's tests work in: created empty (or seeing the game's data),
// entered, and removed afterwards.
#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/common/scratch_dir.h"

namespace quarn_test {

// The kit's scratch directory, entered for the test: quarn's files are opened by relative names.
class TempDir : public test_kit::ScratchDir {
 public:
  TempDir() : ScratchDir(Enter::Yes) {}
};

// The game's generated data (packs, pictures, sounds, font), wherever the tests run from.
inline std::filesystem::path DataPath() { return QUARN_DATA_DIR; }

// A scratch directory that sees the game's data as its own "lang" and "media": a test run from
// any directory finds them, and whatever it writes stays out of the data directory.
class DataDir : public TempDir {
 public:
  DataDir() {
    std::filesystem::create_directory_symlink(DataPath() / "lang", path() / "lang");
    std::filesystem::create_directory_symlink(DataPath() / "media", path() / "media");
  }
};

// Like DataDir, but "lang" and "media" are directories of the scratch's own whose entries link to
// the data's files one by one: a test may replace any one file with a bad one.
class DataFileLinks : public TempDir {
 public:
  DataFileLinks() {
    for (const char* dir : {"lang", "media"}) {
      std::filesystem::create_directory(path() / dir);
      for (const auto& entry : std::filesystem::directory_iterator(DataPath() / dir)) {
        std::filesystem::create_symlink(entry.path(), path() / dir / entry.path().filename());
      }
    }
  }
  // Writes a file of the scratch's own, never through a link into the data.
  std::string Write(const std::string& name, const std::string& bytes) const {
    Clear(name);
    return TempDir::Write(name, bytes);
  }
  // Removes the file (or link) so that the test can put something else in its place.
  std::string Clear(const std::string& name) const {
    std::filesystem::remove(path() / name);
    return (path() / name).string();
  }
};

// The names in a directory, sorted.
inline std::vector<std::string> FilesIn(const std::filesystem::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace quarn_test
