// A write killed half-way, as a power cut or a kill -9 would end it: the file-size limit's signal
// ends a child process in the middle of its write and leaves whatever the write had made so far.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace test_kit {

// Runs `write` in a child process that is ended by a signal as soon as it writes past `mostBytes`
// into any one file. False (with a test failure) when the child was not ended so.
bool KilledDuringAWrite(const std::function<void()>& write, size_t mostBytes = 1024);

// Sets the file's time an hour back, as if an earlier run (older than this process) had left it:
// only such leftovers are a later run's to remove.
void LeftByAnEarlierRun(const std::string& path);

}  // namespace test_kit
