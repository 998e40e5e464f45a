// The command line's words checked before anything starts: a mistyped option or a value out of
// range is refused with one line instead of being ignored or replaced.
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/internal.h"
#include "platform/program.h"

namespace platform {
namespace {

constexpr long long kMostFrames = 1 << 30;
constexpr long long kLongestFrameStepMs = 1000;

// The desktop options every game takes, then the developer's (headless runs, capture, scripts).
const std::vector<OwnOption>& DesktopOptions() {
  static const std::vector<OwnOption> options{
      {"-fullscreen", ""},
      {"-scale", "N", 1, kMaxScale},
      {"-data", "DIR"},
      {"-version", ""},
      {"-h", ""},
      {"-help", ""},
      {"-record", "FILE"},
      {"-replay", "FILE"},
      {"-continue", ""},
      {"-headless", ""},
      {"-virtual-clock", ""},
      {"-script", "FILE"},
      {"-capture", "LIST"},
      {"-capture-every", "N", 1, kMostFrames},
      {"-capture-dir", "DIR"},
      {"-stats", "FILE"},
      {"-framestep", "MS", 0, kLongestFrameStepMs},
      {"-frames", "N", 1, kMostFrames},
  };
  return options;
}

const OwnOption* Find(const std::vector<OwnOption>& options, const std::string& word) {
  for (const OwnOption& option : options) {
    if (option.word == word) return &option;
  }
  return nullptr;
}

bool InRange(const char* text, const OwnOption& option) {
  if (option.lowest == 0 && option.highest == 0) return true;
  if (*text < '0' || *text > '9') return false;  // no sign, no blank: a plain whole number
  char* end = nullptr;
  errno = 0;
  const long long value = std::strtoll(text, &end, 10);
  return errno == 0 && *end == '\0' && value >= option.lowest && value <= option.highest;
}

std::string Wants(const OwnOption& option) {
  if (option.lowest == 0 && option.highest == 0) return option.value;
  return option.value + ", a whole number from " + std::to_string(option.lowest) + " to " +
         std::to_string(option.highest);
}

// The options a player is told about when a word is unknown.
std::string Accepted(const Program& program) {
  std::string list = "-fullscreen, -scale N, -data DIR, -record FILE, -replay FILE, -continue";
  for (const OwnOption& option : program.ownOptions) {
    if (option.value.empty()) {
      list += ", " + option.word;
    } else {
      list += ", " + option.word + (option.optionalValue ? " [" + option.value + "]" : " " + option.value);
    }
  }
  return list + ", --version, -h";
}

// "--word" is the long option "-word"; "--" and "---x" are no options.
const char* LongOption(const char* word) {
  if (word[0] == '-' && word[1] == '-' && word[2] != '\0' && word[2] != '-') return word + 1;
  return word;
}

}  // namespace

void ShortenLongOptions(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) argv[i] = const_cast<char*>(LongOption(argv[i]));
}

std::string RefusedWord(int argc, char** argv, const Program& program) {
  const std::string name = program.name + ": ";
  for (int i = 1; i < argc; ++i) {
    const std::string word = LongOption(argv[i]);
    const OwnOption* option = Find(DesktopOptions(), word);
    if (!option) option = Find(program.ownOptions, word);
    if (!option) {
      return name + "unknown option \"" + argv[i] + "\" (the options are " + Accepted(program) + ")";
    }
    if (option->value.empty()) continue;
    const bool valueFollows = i + 1 < argc && argv[i + 1][0] != '-';
    if (option->optionalValue && !valueFollows) continue;
    if (i + 1 >= argc) return name + argv[i] + " needs " + Wants(*option);
    const char* value = argv[++i];
    if (!InRange(value, *option)) {
      return name + argv[i - 1] + " " + value + ": " + option->value + " must be a whole number from " +
             std::to_string(option->lowest) + " to " + std::to_string(option->highest);
    }
  }
  return "";
}

}  // namespace platform
