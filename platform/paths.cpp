// Where a game's files are: data directory, the player's directories and the paths built from them.
#include "platform/paths.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/internal.h"

namespace platform {
namespace {

constexpr mode_t kPrivateMode = 0700;

std::string Parent(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return "";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string LastPart(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string HomeDir() {
  const char* home = std::getenv("HOME");
  if (home && *home) return home;
  const passwd* entry = getpwuid(getuid());
  return entry && entry->pw_dir ? entry->pw_dir : "";
}

// The base directory the XDG variable names when it is absolute (relative ones are to be ignored),
// else <home>/<fallback>.
std::string BaseDir(const char* variable, const char* fallback) {
  const char* value = std::getenv(variable);
  if (value && value[0] == '/') return value;
  const std::string home = HomeDir();
  return home.empty() ? "" : home + "/" + fallback;
}

bool IsDirectory(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

void SetPlaces(const Places& places) { detail::S().places = places; }
const Places& CurrentPlaces() { return detail::S().places; }

std::string ReadPath(const std::string& name) {
  const Places& places = CurrentPlaces();
  if (!places.userFiles || places.userDir.empty()) return name;
  const std::string own = places.userDir + "/" + name;
  return access(own.c_str(), F_OK) == 0 ? own : name;
}

std::string WritePath(const std::string& name) {
  const Places& places = CurrentPlaces();
  if (!places.userFiles) return name;
  if (places.userDir.empty()) return "";  // nowhere to write: the save fails as any other
  MakePrivateDirectory(places.userDir);
  return places.userDir + "/" + name;
}

std::string InstalledDataDir(const std::string& executable, const std::string& game) {
  const std::string binDir = Parent(executable);
  const std::string kind = LastPart(binDir);
  if (kind != "games" && kind != "bin") return "";
  return Parent(binDir) + "/share/games/" + game;
}

std::string UserDataDir(const std::string& game) {
  const std::string base = BaseDir("XDG_DATA_HOME", ".local/share");
  return base.empty() ? "" : base + "/" + game;
}

std::string UserConfigDir(const std::string& game) {
  const std::string base = BaseDir("XDG_CONFIG_HOME", ".config");
  return base.empty() ? "" : base + "/" + game;
}

std::string MissingDataFile(const std::string& dir, const std::vector<std::string>& files) {
  for (const std::string& file : files) {
    if (access((dir + "/" + file).c_str(), R_OK) != 0) return file;
  }
  return "";
}

bool MakePrivateDirectory(const std::string& dir) {
  if (dir.empty()) return false;
  if (IsDirectory(dir)) return true;
  const std::string parent = Parent(dir);
  if (!parent.empty() && parent != dir && !MakePrivateDirectory(parent)) return false;
  return mkdir(dir.c_str(), kPrivateMode) == 0 || (errno == EEXIST && IsDirectory(dir));
}

std::string ExecutablePath() {
  char buffer[4096];
  const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (length <= 0) return "";
  return std::string(buffer, static_cast<size_t>(length));
}

}  // namespace platform
