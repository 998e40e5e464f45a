// Where a game's files are on a PC: its shipped data and the player's own files.
//
// A game run from its build tree (and every game on the handheld) reads and writes in its data
// directory, the working directory. An installed game reads its data from <prefix>/share/games/<game>
// and keeps what it writes under $XDG_DATA_HOME/<game> (default ~/.local/share/<game>), because the
// installed data is read-only and shared by every user.
#pragma once

#include <string>
#include <vector>

namespace platform {

struct Places {
  std::string dataDir;     // the shipped data, made the working directory ("" : left as it was)
  bool userFiles = false;  // whether written files go to userDir instead of beside the data
  std::string userDir;     // the player's own files ("" with userFiles: no home to put them in)
  std::string configDir;   // the player's settings ($XDG_CONFIG_HOME/<game>), with userFiles
  std::string picturesDir; // the player's pictures of the game ($XDG_PICTURES_DIR/<game>), with userFiles
};

// The path to read a game file by: the player's own copy when there is one, else the shipped one.
std::string ReadPath(const std::string& name);
// The path to write a game file to. The player's directory is made (mode 0700) where missing; when it
// cannot be made the path is returned all the same, so that the write fails like any failed save.
std::string WritePath(const std::string& name);

// The paths of a setting: read from the player's settings directory, else (once) from the player's
// files where older versions kept it, moving it to the settings directory, else the shipped one;
// written to the settings directory (made with mode 0700 where missing).
std::string SettingReadPath(const std::string& name);
std::string SettingWritePath(const std::string& name);
// Where a picture the player takes goes: the game's folder in the player's pictures directory
// (made where missing); beside the data for a build-tree run.
std::string PicturePath(const std::string& name);
// The directory PicturePath puts pictures in, not made where missing ("" with no home for them).
std::string PictureDirectory();

void SetPlaces(const Places& places);
const Places& CurrentPlaces();

// ---- finding the places (the start-up uses these) ---------------------------------------------
// The data directory of an installed program, <prefix>/share/games/<game>, when the executable lies
// in <prefix>/games or <prefix>/bin; "" otherwise (a build tree).
std::string InstalledDataDir(const std::string& executable, const std::string& game);
// $XDG_DATA_HOME/<game>, else <home>/.local/share/<game>; "" without a home directory.
std::string UserDataDir(const std::string& game);
// $XDG_CONFIG_HOME/<game>, else <home>/.config/<game>; "" without a home directory.
std::string UserConfigDir(const std::string& game);
// <pictures>/<game>: the pictures directory of $XDG_CONFIG_HOME/user-dirs.dirs (its
// XDG_PICTURES_DIR line), else <home>/Pictures; "" without a home directory. A user-dirs.dirs that
// is there but cannot be read is named on standard error ("<game>: cannot read PATH: REASON").
std::string UserPicturesDir(const std::string& game);
// The first of `files` (relative to `dir`) that cannot be read there; "" when all can.
std::string MissingDataFile(const std::string& dir, const std::vector<std::string>& files);
// Makes `dir` and its missing parents, each new one with mode 0700; false when it cannot.
bool MakePrivateDirectory(const std::string& dir);
// The running program's own file ("" when the system does not say).
std::string ExecutablePath();

}  // namespace platform
