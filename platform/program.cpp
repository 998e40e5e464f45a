// A game's start on a PC: help, data directory, the player's files and keys, then Configure.
#include "platform/program.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/file_read.h"
#include "platform/internal.h"
#include "platform/key_file.h"
#include "platform/paths.h"
#include "platform/recording.h"
#include "platform/testing.h"
#include "platform/version.h"
#if PLATFORM_BROWSER
#include "platform/browser.h"
#endif

namespace platform {
namespace {

constexpr const char* kKeyFileName = "keys.cfg";
constexpr const char* kBuildDataDir = "data";  // <build>/<game>/<game> reads <build>/data/<game>

constexpr const char* kDesktopOptions =
    "  -fullscreen   start in full screen (Alt+Enter switches at any time)\n"
    "  -scale N      window N times 320 x 240, N from 1 to 8 (default 2)\n"
    "  -data DIR     read the game's data from DIR\n"
    "  -record FILE  record the run into FILE (written when the game ends)\n"
    "  -replay FILE  play a recorded run back; -continue goes on playing after its end\n"
    "  --version     print the version and leave\n"
    "  -h, --help    print this help and leave\n";

// Whether one of `words` is on the command line (after the long options were shortened).
bool Given(int argc, char** argv, std::initializer_list<const char*> words) {
  for (int i = 1; i < argc; ++i) {
    for (const char* word : words) {
      if (std::strcmp(argv[i], word) == 0) return true;
    }
  }
  return false;
}

void PrintHelp(const Program& program) {
  std::printf("usage: %s [options]\n\noptions:\n%s%s\ncontrols:\n%s\n", program.name.c_str(), kDesktopOptions,
              program.options.c_str(), program.controls.c_str());
  std::printf("The keys can be changed in $XDG_CONFIG_HOME/%s/%s (default ~/.config/%s/%s),\n"
              "one \"key = button\" a line; see the manual page.\n",
              program.name.c_str(), kKeyFileName, program.name.c_str(), kKeyFileName);
}

std::string CurrentDir() {
  char buffer[4096];
  return getcwd(buffer, sizeof buffer) ? buffer : ".";
}

std::string Absolute(const std::string& path, const std::string& base) {
  if (path.empty() || path[0] == '/') return path;
  return base + "/" + path;
}

std::string ParentOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? "." : path.substr(0, slash);
}

// Checks a data directory that must be there (given with -data, or the installed one).
bool Usable(const Program& program, const std::string& dir) {
  if (access(dir.c_str(), F_OK) != 0) {
    std::fprintf(stderr, "%s: data directory %s not found\n", program.name.c_str(), dir.c_str());
    return false;
  }
  const std::string missing = MissingDataFile(dir, program.dataFiles);
  if (missing.empty()) return true;
  std::fprintf(stderr, "%s: %s is not this game's data directory (no %s)\n", program.name.c_str(), dir.c_str(),
               missing.c_str());
  return false;
}

// The places of this run; false (after its message) when the game cannot go on.
bool FindPlaces(const Program& program, const std::string& executable, const std::string& given, Places* places) {
  // A page's game is an installed one: its data preloaded, the player's files in the browser's storage.
#if PLATFORM_BROWSER
  const std::string installed = browser::DataDir(program.name);
#else
  const std::string installed = InstalledDataDir(executable, program.name);
#endif
  places->userFiles = !installed.empty();
  if (places->userFiles) {
    places->userDir = UserDataDir(program.name);
    places->configDir = UserConfigDir(program.name);
    places->picturesDir = UserPicturesDir(program.name);
  }
  if (!given.empty() || !installed.empty()) {
    places->dataDir = given.empty() ? installed : given;
    return Usable(program, places->dataDir);
  }
  // A build tree: the working directory as always, or else the generated data beside the program.
  const std::string here = CurrentDir();
  if (MissingDataFile(here, program.dataFiles).empty()) return true;
  const std::string beside = ParentOf(ParentOf(executable)) + "/" + kBuildDataDir + "/" + program.name;
  if (!executable.empty() && MissingDataFile(beside, program.dataFiles).empty()) places->dataDir = beside;
  return true;
}

// Reads the player's keys.cfg into `options`; false (after its message) when it cannot be used.
bool ReadKeyFile(const Program& program, Options* options) {
  const std::string dir = UserConfigDir(program.name);
  if (dir.empty()) return true;
  const std::string path = dir + "/" + kKeyFileName;
  std::string text, reason;
  if (!ReadSmallFile(path, kMostKeyFileBytes, &text, &reason)) {
    if (reason == std::strerror(ENOENT)) return true;  // no table: the built-in keys
    std::fprintf(stderr, "%s: cannot read %s: %s\n", program.name.c_str(), path.c_str(), reason.c_str());
    return false;
  }
  std::vector<std::string> errors;
  if (!ParseKeyFile(text, &options->keyBindings, &errors)) {
    std::fprintf(stderr, "%s: %s is not a key table (one \"key = button\" a line)\n", program.name.c_str(),
                 path.c_str());
    return false;
  }
  for (const std::string& error : errors) {
    std::fprintf(stderr, "%s: %s: %s (line ignored)\n", program.name.c_str(), path.c_str(), error.c_str());
  }
  return true;
}

constexpr const char* kSecretWord = "-password";
constexpr const char* kSecretKept = "(not kept)";

// The game's own words of the command line, with their values: a recording keeps them, as they
// may change how the game plays. A recording is made to be shared: a password is not written
// into it, and every other byte is kept as printable text.
std::vector<std::string> PlayOptions(int argc, char** argv, const Program& program) {
  std::vector<std::string> words;
  for (int i = 1; i < argc; ++i) {
    for (const OwnOption& option : program.ownOptions) {
      if (option.word != argv[i]) continue;
      words.push_back(argv[i]);
      const bool valueFollows = i + 1 < argc && argv[i + 1][0] != '-';
      if (option.value.empty() || (!valueFollows && option.optionalValue) || i + 1 >= argc) continue;
      std::string value = argv[++i];
      if (option.word == kSecretWord) value = kSecretKept;
      for (char& c : value) c = c >= 0x20 && c <= 0x7E ? c : '?';
      words.push_back(value);
    }
  }
  return words;
}

// Starts recording or replaying when asked (in the data directory, where the game's files are);
// a recording that does not fit is refused with its line and status 1, before anything is shown.
std::optional<int> StartRun(int argc, char** argv, const Program& program) {
  const Options& options = CurrentOptions();
  if (options.replayContinue && options.replayPath.empty()) {
    std::fprintf(stderr, "%s: -continue goes with -replay FILE\n", program.name.c_str());
    return 2;
  }
  if (options.recordPath.empty() && options.replayPath.empty()) return std::nullopt;
  std::vector<std::string> played;
  for (const std::string& file : program.dataFiles) {
    if (std::find(program.settingFiles.begin(), program.settingFiles.end(), file) == program.settingFiles.end()) {
      played.push_back(file);
    }
  }
  const RunIdentity identity{program.name, HashDataFiles(".", played), PlayOptions(argc, argv, program)};
  const std::string refused = StartRecordedRun(identity);
  if (refused.empty()) return std::nullopt;
  std::fprintf(stderr, "%s\n", refused.c_str());
  return 1;
}

}  // namespace

std::optional<int> SetUpAs(const std::string& executable, int argc, char** argv, const Program& program) {
  const std::string refused = RefusedWord(argc, argv, program);
  if (!refused.empty()) {
    std::fprintf(stderr, "%s\n", refused.c_str());
    return 2;
  }
  ShortenLongOptions(argc, argv);
  Options defaults;
  defaults.keys = program.keys;
  defaults.title = program.name;
  Options options = ParseOptions(argc, argv, defaults);
  if (IsHandheld()) {
    Configure(options);
    return StartRun(argc, argv, program);
  }
  if (Given(argc, argv, {"-version"})) {
    std::printf("%s %s\n", program.name.c_str(), kVersion);
    return 0;
  }
  if (Given(argc, argv, {"-h", "-help"})) {
    PrintHelp(program);
    return 0;
  }
#if PLATFORM_BROWSER
  // emscripten starts with a umask of 0777, which would make every file the game writes unreadable.
  umask(022);
#endif
  // Paths given on the command line mean the directory the player started in.
  const std::string start = CurrentDir();
  Places places;
  if (!FindPlaces(program, executable, Absolute(options.dataDir, start), &places)) return 1;
  if (!ReadKeyFile(program, &options)) return 1;
  options.scriptPath = Absolute(options.scriptPath, start);
  options.recordPath = Absolute(options.recordPath, start);
  options.replayPath = Absolute(options.replayPath, start);
  options.captureDir = Absolute(options.captureDir.empty() ? "." : options.captureDir, start);
  // A script that cannot be followed is refused like a mistyped option, before the game starts.
  if (!options.scriptPath.empty()) {
    std::vector<ScriptStep> steps;
    const std::string unusable = ReadScriptFile(options.scriptPath, &steps);
    if (!unusable.empty()) {
      std::fprintf(stderr, "%s: %s\n", program.name.c_str(), unusable.c_str());
      return 2;
    }
  }
  if (!places.dataDir.empty() && chdir(places.dataDir.c_str()) != 0) {
    std::fprintf(stderr, "%s: cannot enter %s: %s\n", program.name.c_str(), places.dataDir.c_str(),
                 std::strerror(errno));
    return 1;
  }
  SetPlaces(places);
  Configure(options);
  return StartRun(argc, argv, program);
}

std::optional<int> SetUp(int argc, char** argv, const Program& program) {
  return SetUpAs(ExecutablePath(), argc, argv, program);
}

}  // namespace platform
