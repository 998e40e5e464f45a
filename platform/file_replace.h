// Replacing a file whole: a crash or a full disk leaves either the old file or the new one.
#pragma once

#include <cstddef>
#include <string>

namespace platform {

// Writes `size` bytes to a temporary file beside `path`, flushes it to the disk and renames it
// over `path`. On any failure the temporary file is removed, `path` keeps its old content byte
// for byte, and false is returned.
bool ReplaceFile(const std::string& path, const void* data, size_t size);
bool ReplaceFile(const std::string& path, const std::string& content);

// Writes a new file whole in the same way, but never over an existing one: false (errno EEXIST)
// when `path` is already there, which keeps its content.
bool CreateFileWhole(const std::string& path, const void* data, size_t size);

}  // namespace platform
