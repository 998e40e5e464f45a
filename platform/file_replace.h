// Replacing a file whole: a crash or a full disk leaves either the old file or the new one.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace platform {

// Writes `size` bytes to a temporary file beside `path`, flushes it to the disk and renames it
// over `path`. On any failure the temporary file is removed, `path` keeps its old content byte
// for byte, and false is returned, with `reason` (when given) saying why in a few words. The
// temporary file is named "<path>.replacing-XXXXXX"; a successful replace also removes the
// leftovers of `path` (see RemoveLeftovers).
bool ReplaceFile(const std::string& path, const void* data, size_t size, std::string* reason = nullptr);
bool ReplaceFile(const std::string& path, const std::string& content, std::string* reason = nullptr);

// Removes the temporary files of earlier replaces of `path` that a killed process left behind:
// only regular files named as ReplaceFile names them and older than this process, never anything
// else (a replace running now in another process keeps its file).
void RemoveLeftovers(const std::string& path);
// The same for every file of `directory` whose name `ours` accepts: for files written under names
// of their own (recordings, screenshots), whose names are known only by their shape.
void RemoveLeftoversIn(const std::string& directory, const std::function<bool(const std::string&)>& ours);

// Writes a new file whole in the same way, but never over an existing one: false (errno EEXIST)
// when `path` is already there, which keeps its content. Its temporary file is named as
// ReplaceFile names them, so that a killed write's leftover is removed as theirs are.
bool CreateFileWhole(const std::string& path, const void* data, size_t size);

}  // namespace platform
