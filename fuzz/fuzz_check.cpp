// What every fuzz target shares: promise checks and the scratch directory.
#include "fuzz/fuzz_check.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

namespace fuzz {

namespace {

// Gives fuzz targets a process-wide scratch directory, file writing and a check that aborts on
// failure. ScratchDir creates the one owner on first use, ScratchPath adds a subdirectory per
// target, and InScratchDir makes that the working directory for its own lifetime. The owner's
// destructor removes the whole tree at normal process exit.
class ScratchOwner {
 public:
  ScratchOwner() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/fuzz-scratch-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (mkdtemp(name.data()) == nullptr) {
      std::perror("fuzz: cannot make a scratch directory");
      std::abort();
    }
    path_ = name.data();
  }
  ~ScratchOwner() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace

void Fail(const char* what, const char* file, int line) {
  std::fprintf(stderr, "fuzz: broken promise at %s:%d: %s\n", file, line, what);
  // Aborting skips static destructors, so the scratch directory stays on disk after a failed
  // check.
  std::abort();
}

bool IsTerminated(const char* text, size_t size) { return std::memchr(text, '\0', size) != nullptr; }

const std::string& ScratchDir() {
  static const ScratchOwner owner;
  return owner.Path();
}

std::string ScratchPath(const std::string& target) {
  const std::string path = ScratchDir() + "/" + target;
  std::error_code ignored;
  std::filesystem::create_directories(path, ignored);
  return path;
}

bool WriteFile(const std::string& path, const uint8_t* data, size_t size) {
  std::error_code ignored;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  // An empty input gives an empty file without reading data.
  const bool written = size == 0 || std::fwrite(data, 1, size, file) == size;
  // The close comes first so that it happens even after a short write; buffered bytes may also
  // fail only at this point.
  return std::fclose(file) == 0 && written;
}

InScratchDir::InScratchDir(const std::string& target) {
  char cwd[PATH_MAX];
  // If the old directory cannot be read, previous_ stays empty and the destructor does not try to
  // go back.
  if (getcwd(cwd, sizeof cwd) != nullptr) previous_ = cwd;
  FUZZ_CHECK(chdir(ScratchPath(target).c_str()) == 0);
}

InScratchDir::~InScratchDir() {
  if (!previous_.empty() && chdir(previous_.c_str()) != 0) std::perror("fuzz: cannot go back");
}

}  // namespace fuzz
