// What a hostile user puts in place of a file a game reads: a named pipe with no writer, a link to
// an endless device, a directory. A reader must refuse each at once, never wait on it.
#pragma once

#include <string>

namespace test_kit {

enum class NonRegularFile { Pipe, Zero, Directory };
constexpr NonRegularFile kNonRegularFiles[] = {NonRegularFile::Pipe, NonRegularFile::Zero, NonRegularFile::Directory};

// "a pipe", "/dev/zero", "a directory": for the trace of a failed case.
const char* Describe(NonRegularFile kind);
// Puts `kind` at `path`, removing whatever was there (its directory must exist).
void MakeNonRegularFile(const std::string& path, NonRegularFile kind);

}  // namespace test_kit
