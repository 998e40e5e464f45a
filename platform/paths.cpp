// Where a game's files are: data directory, the player's directories and the paths built from them.
#include "platform/paths.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "platform/file_read.h"
#include "platform/internal.h"

namespace platform {
namespace {

constexpr mode_t kPrivateMode = 0700;
constexpr mode_t kSharedMode = 0777;  // less the umask: a folder the player browses
constexpr const char* kUserDirsFile = "user-dirs.dirs";
constexpr const char* kPicturesKey = "XDG_PICTURES_DIR=";
constexpr const char* kHomeWord = "$HOME";
// The desktop writes a few hundred bytes; a file larger than this is not one of its.
constexpr size_t kMostUserDirsBytes = 64 * 1024;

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

bool Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

// Makes `dir` and its missing parents with `mode`; false when it cannot.
bool MakeDirectories(const std::string& dir, mode_t mode) {
  if (dir.empty()) return false;
  if (IsDirectory(dir)) return true;
  const std::string parent = Parent(dir);
  if (!parent.empty() && parent != dir && !MakeDirectories(parent, mode)) return false;
  return mkdir(dir.c_str(), mode) == 0 || (errno == EEXIST && IsDirectory(dir));
}

// The pictures directory user-dirs.dirs names: its last XDG_PICTURES_DIR="..." line whose value is
// "$HOME", "$HOME/..." or absolute; "" when there is none (or no home to put it in). A file that is
// there but cannot be read (a pipe, a device, a directory, one too large) is named on standard
// error as `game`'s, and counts as none.
std::string PicturesDirFromUserDirs(const std::string& home, const std::string& game) {
  const std::string config = BaseDir("XDG_CONFIG_HOME", ".config");
  if (config.empty() || home.empty()) return "";
  const std::string path = config + "/" + kUserDirsFile;
  std::string text, reason;
  if (!ReadSmallFile(path, kMostUserDirsBytes, &text, &reason)) {
    if (reason != std::strerror(ENOENT)) {
      std::fprintf(stderr, "%s: cannot read %s: %s\n", game.c_str(), path.c_str(), reason.c_str());
    }
    return "";
  }
  std::istringstream lines(text);
  std::string line, found;
  const size_t keyLength = std::strlen(kPicturesKey), homeLength = std::strlen(kHomeWord);
  while (std::getline(lines, line)) {
    const size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line.compare(start, keyLength, kPicturesKey) != 0) continue;
    std::string value = line.substr(start + keyLength);
    while (!value.empty() && (value.back() == ' ' || value.back() == '\t' || value.back() == '\r')) value.pop_back();
    if (value.size() < 2 || value.front() != '"' || value.back() != '"') continue;
    value = value.substr(1, value.size() - 2);
    if (value == kHomeWord) found = home;
    else if (value.compare(0, homeLength + 1, std::string(kHomeWord) + "/") == 0) found = home + value.substr(homeLength);
    else if (!value.empty() && value[0] == '/') found = value;
  }
  return found;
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

namespace {

// Where a player's file is written in `dir` (made private where missing); "" when there is no
// such directory, so the write fails as any other.
std::string PrivateWritePath(const std::string& dir, const std::string& name) {
  if (!CurrentPlaces().userFiles) return name;
  if (dir.empty()) return "";
  MakePrivateDirectory(dir);
  return dir + "/" + name;
}

}  // namespace

std::string WritePath(const std::string& name) { return PrivateWritePath(CurrentPlaces().userDir, name); }

std::string SettingReadPath(const std::string& name) {
  const Places& places = CurrentPlaces();
  if (!places.userFiles || places.configDir.empty()) return ReadPath(name);
  const std::string own = places.configDir + "/" + name;
  if (Exists(own)) return own;
  const std::string old = places.userDir.empty() ? "" : places.userDir + "/" + name;
  if (old.empty() || !Exists(old)) return name;  // the shipped one
  // Kept with the player's files by older versions: moved once, so that only one copy counts.
  // Where it cannot be moved it is read where it is, and the next write makes the new one.
  if (MakePrivateDirectory(places.configDir) && rename(old.c_str(), own.c_str()) == 0) return own;
  return old;
}

std::string SettingWritePath(const std::string& name) {
  return PrivateWritePath(CurrentPlaces().configDir, name);
}

std::string PictureDirectory() {
  const Places& places = CurrentPlaces();
  return places.userFiles ? places.picturesDir : ".";
}

std::string PicturePath(const std::string& name) {
  if (!CurrentPlaces().userFiles) return name;
  const std::string dir = PictureDirectory();
  if (dir.empty()) return "";
  MakeDirectories(dir, kSharedMode);
  return dir + "/" + name;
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

std::string UserPicturesDir(const std::string& game) {
  const std::string home = HomeDir();
  std::string base = PicturesDirFromUserDirs(home, game);
  if (base.empty() && !home.empty()) base = home + "/Pictures";
  return base.empty() ? "" : base + "/" + game;
}

std::string MissingDataFile(const std::string& dir, const std::vector<std::string>& files) {
  for (const std::string& file : files) {
    if (access((dir + "/" + file).c_str(), R_OK) != 0) return file;
  }
  return "";
}

bool MakePrivateDirectory(const std::string& dir) { return MakeDirectories(dir, kPrivateMode); }

std::string ExecutablePath() {
  char buffer[4096];
  const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (length <= 0) return "";
  return std::string(buffer, static_cast<size_t>(length));
}

}  // namespace platform
