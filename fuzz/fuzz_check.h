// What every fuzz target shares: the check of a reader's promise, and a scratch directory for
// readers that only take a path.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// A broken promise is a finding: libFuzzer keeps the input, the replay test fails.
[[noreturn]] void Fail(const char* what, const char* file, int line);
#define FUZZ_CHECK(condition) \
  ((condition) ? static_cast<void>(0) : ::fuzz::Fail(#condition, __FILE__, __LINE__))

// Whether a fixed-size text field holds its terminating NUL.
bool IsTerminated(const char* text, size_t size);

// A directory of the process's own, made on first use and removed when the process ends.
// libFuzzer calls the target as a plain function, so the directory is kept in a function-local
// object rather than passed in.
const std::string& ScratchDir();
// The target's own directory inside it (the replay tests run several targets in one process).
std::string ScratchPath(const std::string& target);

// Writes bytes to a file (directories on its path are made); false when it cannot.
bool WriteFile(const std::string& path, const uint8_t* data, size_t size);

// Runs with the target's scratch directory as working directory and goes back to the old one
// after, for readers that open fixed relative names.
class InScratchDir {
 public:
  explicit InScratchDir(const std::string& target);
  ~InScratchDir();
  InScratchDir(const InScratchDir&) = delete;
  InScratchDir& operator=(const InScratchDir&) = delete;

 private:
  std::string previous_;
};

}  // namespace fuzz
