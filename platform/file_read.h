// Reading a file from outside: only a regular file, and never more than the most a valid one holds.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

namespace platform {

// Reads the whole of `path` into `bytes`. The file is opened without waiting (a named pipe with
// no writer cannot hang the game) and must be a regular file, checked on the opened descriptor;
// it may hold at most `limit` bytes. False when it cannot be used, with `reason` saying why in a
// few words ("No such file or directory", "not a regular file", "larger than 65536 bytes").
bool ReadSmallFile(const std::string& path, size_t limit, std::string* bytes, std::string* reason);

// A file read whole by ReadSmallFile, then offered as a stdio stream over that copy, for readers
// written for streams. Closed with the object.
class ReadStream {
 public:
  ReadStream(const std::string& path, size_t limit);
  ~ReadStream();
  ReadStream(const ReadStream&) = delete;
  ReadStream& operator=(const ReadStream&) = delete;

  std::FILE* get() const { return file_; }  // null when the file could not be read
  const std::string& reason() const { return reason_; }
  // Whether the file is simply not there (as opposed to there and unusable).
  bool missing() const { return missing_; }

 private:
  std::string bytes_;
  std::string reason_;
  std::FILE* file_ = nullptr;
  bool missing_ = false;
};

}  // namespace platform
