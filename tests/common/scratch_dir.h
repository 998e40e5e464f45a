// A directory of the test's own: made fresh under the system's temporary directory, entered when
// asked, and removed with all it holds at the end, with the working directory and any environment
// variable it set put back. Every game's tests use it, so a test leaves nothing behind wherever
// it runs from.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace test_kit {

class ScratchDir {
 public:
  enum class Enter { No, Yes };  // Yes: the working directory while it lives

  explicit ScratchDir(Enter enter = Enter::No);
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // The working directory when the scratch directory was made.
  const std::filesystem::path& previous() const { return previous_; }
  // The full path of `name` inside (the directory itself for "").
  std::string Path(const std::string& name = "") const;
  // Writes `bytes` to `name` (making its directories) and returns its full path.
  std::string Write(const std::string& name, const std::string& bytes) const;
  std::string Read(const std::string& name) const;
  // Sets (or with nullptr removes) an environment variable until the scratch directory goes.
  void Env(const std::string& name, const char* value);

 private:
  std::filesystem::path previous_;
  std::filesystem::path path_;
  std::map<std::string, std::optional<std::string>> savedEnv_;
};

}  // namespace test_kit
