// Atomic file replacement: temporary file in the same directory, write, fsync, close, rename.
#include "platform/file_replace.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <functional>
#include <vector>

#include "platform/internal.h"

namespace platform {

namespace {

// Temporary files are "<name>.replacing-XXXXXX": recognisably ours, and ours alone.
constexpr const char* kTemporaryMark = ".replacing-";
constexpr size_t kTemporarySuffix = 6;  // mkstemp's XXXXXX

// When this process started (well enough: when the program's static objects were made). A
// temporary file older than that was left by an earlier run that was killed. Read on the coarse
// clock the kernel stamps files with: the fine clock runs ahead of it by up to a tick, so a file
// made just after the start would otherwise look older than the start.
timespec Now() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME_COARSE, &now);
  return now;
}
const timespec kProcessStart = Now();

bool OlderThanThisProcess(const struct stat& info) {
  if (info.st_mtim.tv_sec != kProcessStart.tv_sec) return info.st_mtim.tv_sec < kProcessStart.tv_sec;
  return info.st_mtim.tv_nsec < kProcessStart.tv_nsec;
}

std::string BaseOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The name of the file a temporary file `entry` was made for ("" when it is no temporary file).
std::string TemporaryFileTarget(const std::string& entry) {
  const size_t mark = std::strlen(kTemporaryMark);
  if (entry.size() < mark + kTemporarySuffix + 1) return "";
  const size_t at = entry.size() - kTemporarySuffix - mark;
  if (entry.compare(at, mark, kTemporaryMark) != 0) return "";
  for (size_t i = at + mark; i < entry.size(); ++i) {
    const char c = entry[i];
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return "";
  }
  return entry.substr(0, at);
}

// The directory part of a path ("." for a bare name), where the temporary file must live for
// rename() to be atomic.
std::string DirectoryOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// Makes the temporary file beside `path` that a write goes to first; its descriptor, or -1.
int MakeTemporaryFile(const std::string& path, std::string* temporary) {
  std::string pattern = path + kTemporaryMark + std::string(kTemporarySuffix, 'X');
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const int fd = mkstemp(name.data());
  if (fd >= 0) *temporary = name.data();
  return fd;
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

// Gives the finished temporary file the name `path`, which must be free: a second name (unlike
// rename, link refuses a name that exists). The browser's file system has no links; a page is the
// only writer of its files, so there a name found free is renamed to.
bool NameFinishedFile(const std::string& temporary, const std::string& path) {
  if (!IsBrowser()) return link(temporary.c_str(), path.c_str()) == 0;
  struct stat taken {};
  if (lstat(path.c_str(), &taken) == 0) {
    errno = EEXIST;
    return false;
  }
  return rename(temporary.c_str(), path.c_str()) == 0;
}

}  // namespace

void RemoveLeftovers(const std::string& path) {
  if (path.empty()) return;
  const std::string base = BaseOf(path);
  RemoveLeftoversIn(DirectoryOf(path), [&base](const std::string& name) { return name == base; });
}

void RemoveLeftoversIn(const std::string& directory, const std::function<bool(const std::string&)>& ours) {
  if (directory.empty()) return;
  DIR* dir = opendir(directory.c_str());
  if (dir == nullptr) return;
  while (const dirent* entry = readdir(dir)) {
    const std::string target = TemporaryFileTarget(entry->d_name);
    if (target.empty() || !ours(target)) continue;
    const std::string leftover = directory + "/" + entry->d_name;
    struct stat info {};
    if (lstat(leftover.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || !OlderThanThisProcess(info)) continue;
    unlink(leftover.c_str());
  }
  closedir(dir);
}

bool ReplaceFile(const std::string& path, const void* data, size_t size, std::string* reason) {
  std::string ignored;
  std::string& why = reason ? *reason : ignored;
  if (path.empty()) {
    why = "no place to write it";
    return false;
  }
  const std::string directory = DirectoryOf(path);
  std::string temporary;
  const int fd = MakeTemporaryFile(path, &temporary);
  if (fd < 0) {
    why = std::strerror(errno);
    return false;
  }

  // mkstemp makes the file 0600; a replaced file keeps the usual permissions of a new file.
  const mode_t mask = umask(0);
  umask(mask);
  // The first failing step says why; a step failed by the test seam reads as an I/O error.
  int error = 0;
  auto fail = [&error](int cause) {
    if (error == 0) error = cause != 0 ? cause : EIO;
  };
  if (fchmod(fd, 0666 & ~mask) != 0) fail(errno);
  errno = 0;
  if (error == 0 && !WriteAll(fd, static_cast<const unsigned char*>(data), size)) fail(errno != 0 ? errno : ENOSPC);
  if (error == 0 && (Fails(ReplaceStep::Sync) || fsync(fd) != 0)) fail(Fails(ReplaceStep::Sync) ? EIO : errno);
  if (close(fd) != 0 || Fails(ReplaceStep::Close)) fail(Fails(ReplaceStep::Close) ? EIO : errno);
  if (error == 0 && (Fails(ReplaceStep::Rename) || rename(temporary.c_str(), path.c_str()) != 0)) {
    fail(Fails(ReplaceStep::Rename) ? EIO : errno);
  }
  if (error != 0) {
    unlink(temporary.c_str());
    why = std::strerror(error);
    return false;
  }
  SyncDirectory(directory);
  RemoveLeftovers(path);
  // In a browser the file lasts only once the page's storage has it.
  if (!SyncStorage()) {
    why = "the browser's storage cannot be written";
    return false;
  }
  return true;
}

bool CreateFileWhole(const std::string& path, const void* data, size_t size) {
  if (path.empty()) return false;
  std::string temporary;
  const int fd = MakeTemporaryFile(path, &temporary);
  if (fd < 0) return false;
  const mode_t mask = umask(0);
  umask(mask);
  bool ok = fchmod(fd, 0666 & ~mask) == 0;
  ok = ok && WriteAll(fd, static_cast<const unsigned char*>(data), size);
  ok = ok && !Fails(ReplaceStep::Sync) && fsync(fd) == 0;
  ok = (close(fd) == 0) && ok && !Fails(ReplaceStep::Close);
  ok = ok && !Fails(ReplaceStep::Rename) && NameFinishedFile(temporary, path);
  const int error = errno;
  unlink(temporary.c_str());
  errno = error;
  if (!ok) return false;
  SyncDirectory(DirectoryOf(path));
  return SyncStorage();
}

void SetReplaceFault(ReplaceStep step) { detail::S().replaceFault = step; }

bool ReplaceFile(const std::string& path, const std::string& content, std::string* reason) {
  return ReplaceFile(path, content.data(), content.size(), reason);
}

}  // namespace platform
