// A write killed half-way.
#include "tests/common/killed_write.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ctime>

namespace test_kit {

bool KilledDuringAWrite(const std::function<void()>& write, size_t mostBytes) {
  const pid_t child = fork();
  if (child < 0) {
    ADD_FAILURE() << "no child process";
    return false;
  }
  if (child == 0) {
    const rlimit limit{mostBytes, mostBytes}, noCore{0, 0};
    // Without this the file-size signal, which dumps core by default, could leave a core file
    // behind.
    setrlimit(RLIMIT_CORE, &noCore);
    setrlimit(RLIMIT_FSIZE, &limit);
    write();
    // Reached only when `write` returned within the limit. `_exit` skips the exit handlers and
    // stdio buffers copied from the parent, and the normal exit makes the parent report a failure.
    _exit(0);
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFSIGNALED(status)) {
    ADD_FAILURE() << "the write was not killed half-way";
    return false;
  }
  return true;
}

void LeftByAnEarlierRun(const std::string& path) {
  constexpr time_t kAnHour = 3600;
  // The first entry is the access time, left as it is; the second is the modification time.
  const timespec times[2] = {{0, UTIME_OMIT}, {time(nullptr) - kAnHour, 0}};
  EXPECT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0) << path;
}

}  // namespace test_kit
