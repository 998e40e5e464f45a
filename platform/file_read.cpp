// Reading a file from outside: only a regular file, and never more than the most a valid one holds.
#include "platform/file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <algorithm>
#include <cstring>

namespace platform {

namespace {

// Reads up to limit + 1 bytes, so that a file larger than the limit is seen as such.
bool ReadBounded(int fd, size_t limit, std::string* bytes) {
  char buffer[16384];
  while (bytes->size() <= limit) {
    const size_t want = std::min(sizeof buffer, limit + 1 - bytes->size());
    const ssize_t n = read(fd, buffer, want);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) break;
    bytes->append(buffer, static_cast<size_t>(n));
  }
  return true;
}

}  // namespace

bool ReadSmallFile(const std::string& path, size_t limit, std::string* bytes, std::string* reason) {
  bytes->clear();
  // O_NONBLOCK: opening a named pipe for reading would otherwise wait for a writer for ever.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    *reason = std::strerror(errno);
    return false;
  }
  struct stat info {};
  bool ok = fstat(fd, &info) == 0;
  if (!ok) {
    *reason = std::strerror(errno);
  } else if (!S_ISREG(info.st_mode)) {
    *reason = "not a regular file";
    ok = false;
  } else if (!ReadBounded(fd, limit, bytes)) {
    *reason = std::strerror(errno);
    ok = false;
  } else if (bytes->size() > limit) {
    *reason = "larger than " + std::to_string(limit) + " bytes";
    ok = false;
  }
  close(fd);
  if (!ok) bytes->clear();
  return ok;
}

ReadStream::ReadStream(const std::string& path, size_t limit) {
  if (!ReadSmallFile(path, limit, &bytes_, &reason_)) {
    missing_ = reason_ == std::strerror(ENOENT);
    return;
  }
  // fmemopen wants at least one byte of buffer; an empty file is a stream at its end at once.
  if (bytes_.empty()) {
    bytes_.push_back('\0');
    file_ = fmemopen(bytes_.data(), 1, "r");
    if (file_) std::fgetc(file_);
  } else {
    file_ = fmemopen(bytes_.data(), bytes_.size(), "r");
  }
  if (!file_) reason_ = std::strerror(errno);
}

ReadStream::~ReadStream() {
  if (file_) std::fclose(file_);
}

}  // namespace platform
