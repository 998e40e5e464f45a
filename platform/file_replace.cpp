// Atomic file replacement: temporary file in the same directory, write, fsync, close, rename.
#include "platform/file_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "platform/internal.h"

namespace platform {

namespace {

// The directory part of a path ("." for a bare name), where the temporary file must live for
// rename() to be atomic.
std::string DirectoryOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

bool Fails(ReplaceStep step) { return detail::S().replaceFault == step; }

bool WriteAll(int fd, const unsigned char* bytes, size_t size) {
  // The fault seam writes half and stops, like a disk that fills up.
  const size_t limit = Fails(ReplaceStep::Write) ? size / 2 : size;
  size_t done = 0;
  while (done < limit) {
    const ssize_t n = write(fd, bytes + done, limit - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return limit == size;
}

// The directory entry of the rename reaches the disk too, so that a power cut after a reported
// success still finds the new file.
void SyncDirectory(const std::string& directory) {
  const int fd = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

}  // namespace

bool ReplaceFile(const std::string& path, const void* data, size_t size) {
  if (path.empty()) return false;
  const std::string directory = DirectoryOf(path);
  std::string pattern = path + ".XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const int fd = mkstemp(name.data());
  if (fd < 0) return false;
  const std::string temporary(name.data());

  // mkstemp makes the file 0600; a replaced file keeps the usual permissions of a new file.
  const mode_t mask = umask(0);
  umask(mask);
  bool ok = fchmod(fd, 0666 & ~mask) == 0;
  ok = ok && WriteAll(fd, static_cast<const unsigned char*>(data), size);
  ok = ok && !Fails(ReplaceStep::Sync) && fsync(fd) == 0;
  ok = (close(fd) == 0) && ok && !Fails(ReplaceStep::Close);
  ok = ok && !Fails(ReplaceStep::Rename) && rename(temporary.c_str(), path.c_str()) == 0;
  if (!ok) {
    unlink(temporary.c_str());
    return false;
  }
  SyncDirectory(directory);
  return true;
}

bool CreateFileWhole(const std::string& path, const void* data, size_t size) {
  if (path.empty()) return false;
  std::string pattern = path + ".XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const int fd = mkstemp(name.data());
  if (fd < 0) return false;
  const std::string temporary(name.data());
  const mode_t mask = umask(0);
  umask(mask);
  bool ok = fchmod(fd, 0666 & ~mask) == 0;
  ok = ok && WriteAll(fd, static_cast<const unsigned char*>(data), size);
  ok = ok && !Fails(ReplaceStep::Sync) && fsync(fd) == 0;
  ok = (close(fd) == 0) && ok && !Fails(ReplaceStep::Close);
  // A second name for the finished file: unlike rename, link refuses a name that exists.
  ok = ok && !Fails(ReplaceStep::Rename) && link(temporary.c_str(), path.c_str()) == 0;
  const int error = errno;
  unlink(temporary.c_str());
  errno = error;
  if (!ok) return false;
  SyncDirectory(DirectoryOf(path));
  return true;
}

void SetReplaceFault(ReplaceStep step) { detail::S().replaceFault = step; }

bool ReplaceFile(const std::string& path, const std::string& content) {
  return ReplaceFile(path, content.data(), content.size());
}

}  // namespace platform
