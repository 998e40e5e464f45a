// A scratch directory that a test works in: created empty, entered, and removed afterwards.
#pragma once

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace quarn_test {

class TempDir {
 public:
  TempDir() : previous_(std::filesystem::current_path()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "quarn_test_XXXXXX").string();
    path_ = mkdtemp(pattern.data());
    std::filesystem::current_path(path_);
  }
  ~TempDir() {
    std::filesystem::current_path(previous_);
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  const std::filesystem::path& previous() const { return previous_; }

  // Writes a file (bytes as given) relative to the directory, making its parent directories.
  void Write(const std::string& name, const std::string& bytes) const {
    const std::filesystem::path file = path_ / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out << bytes;
  }

  std::string Read(const std::string& name) const {
    std::ifstream in(path_ / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

 private:
  std::filesystem::path previous_;
  std::filesystem::path path_;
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
  void Write(const std::string& name, const std::string& bytes) const {
    Clear(name);
    TempDir::Write(name, bytes);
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
