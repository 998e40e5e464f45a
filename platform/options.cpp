// Desktop options from the command line and the per-run configuration of the layer.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>

#include "platform/file_read.h"
#include "platform/internal.h"

namespace platform {
namespace {

// A script of every frame of an hour's play is a few hundred kilobytes.
constexpr size_t kMostScriptBytes = 1024 * 1024;

// The whole text must be the number: "12x" and "" are refused, and `out` is then left as it was. A
// number too long for strtol comes back as the largest long, which the range test turns away.
bool ReadInt(const char* text, int lo, int hi, int* out) {
  char* end = nullptr;
  const long v = std::strtol(text, &end, 10);
  if (end == text || *end != '\0' || v < lo || v > hi) return false;
  *out = static_cast<int>(v);
  return true;
}

// Items that are not whole numbers from 1 up are dropped and the rest keep their order: "10,x,20"
// gives 10 and 20.
std::vector<int> ReadIntList(const char* text) {
  std::vector<int> out;
  std::stringstream in(text);
  std::string item;
  while (std::getline(in, item, ',')) {
    int v = 0;
    if (ReadInt(item.c_str(), 1, 1 << 30, &v)) out.push_back(v);
  }
  return out;
}

}  // namespace

namespace detail {
// Built on the first call, so setters may be used before Configure.
State& S() {
  static State state;
  return state;
}
}  // namespace detail

// Starts from the caller's defaults in `o` and lets later words override earlier ones. Only
// one-dash spellings match, so ShortenLongOptions has to run first for "--scale" to count. Words
// that match nothing are passed over in silence; RefusedWord is what reports them.
Options ParseOptions(int argc, char** argv, Options o) {
  if (argc > 0 && argv[0] && o.title.empty()) {
    const char* slash = std::strrchr(argv[0], '/');
    o.title = slash ? slash + 1 : argv[0];
  }
  for (int i = 1; i < argc; ++i) {
    const char* word = argv[i];
    const char* next = i + 1 < argc ? argv[i + 1] : nullptr;
    int v = 0;
    if (std::strcmp(word, "-headless") == 0) {
      o.virtualClock = true;
      // Order matters: "-scale 2 -headless" ends at scale 1, "-headless -scale 2" at 2.
      o.scale = 1;
    } else if (std::strcmp(word, "-fullscreen") == 0) {
      o.fullscreen = true;
    } else if (std::strcmp(word, "-virtual-clock") == 0) {
      o.virtualClock = true;
    } else if (std::strcmp(word, "-continue") == 0) {
      o.replayContinue = true;
    } else if (!next) {
      // Every option below takes a value, so this keeps `next` from being null in their tests.
      continue;
    } else if (std::strcmp(word, "-scale") == 0 && ReadInt(next, 1, kMaxScale, &v)) {
      // The value is stepped over only when it was accepted; after a refused one the loop reads
      // that value as a word of its own.
      o.scale = v, ++i;
    } else if (std::strcmp(word, "-data") == 0) {
      o.dataDir = next, ++i;
    } else if (std::strcmp(word, "-script") == 0) {
      o.scriptPath = next, ++i;
    } else if (std::strcmp(word, "-capture") == 0) {
      o.captureFrames = ReadIntList(next), ++i;
    } else if (std::strcmp(word, "-capture-every") == 0 && ReadInt(next, 1, 1 << 30, &v)) {
      o.captureEvery = v, ++i;
    } else if (std::strcmp(word, "-record") == 0) {
      o.recordPath = next, ++i;
    } else if (std::strcmp(word, "-replay") == 0) {
      o.replayPath = next, ++i;
    } else if (std::strcmp(word, "-stats") == 0) {
      o.statsPath = next, ++i;
    } else if (std::strcmp(word, "-capture-dir") == 0) {
      o.captureDir = next, ++i;
    } else if (std::strcmp(word, "-framestep") == 0 && ReadInt(next, 0, 1000, &v)) {
      o.frameStepMs = static_cast<Uint32>(v), ++i;
    } else if (std::strcmp(word, "-frames") == 0 && ReadInt(next, 1, 1 << 30, &v)) {
      o.stopAfterFrame = v, ++i;
    }
  }
  return o;
}

// Starts a new run: clock, frame count, hook and planned fault go back to their beginnings before
// a script is added.
void Configure(const Options& options) {
  auto& s = detail::S();
  s.options = options;
  // Only the stored copy changes. The handheld draws straight into the window, so there is no
  // scaled picture there.
  if (IsHandheld()) s.options.scale = 1;
  s.virtualNow = 0;
  s.frames = 0;
  s.frameHook = nullptr;
  s.replaceFault = ReplaceStep::None;
  detail::ResetInput();
  detail::ResetRun();
  if (options.scriptPath.empty()) return;
  std::vector<ScriptStep> steps;
  const std::string refused = ReadScriptFile(options.scriptPath, &steps);
  if (!refused.empty()) {
    std::fprintf(stderr, "platform: %s\n", refused.c_str());
    // A run whose script can't be followed ends here rather than going on without its input.
    std::exit(2);
  }
  AddScript(steps);
}

// Both failures name the path, since the reason alone would not say which file was meant.
std::string ReadScriptFile(const std::string& path, std::vector<ScriptStep>* steps) {
  std::string text, reason;
  if (!ReadSmallFile(path, kMostScriptBytes, &text, &reason)) {
    return "cannot read the input script " + path + ": " + reason;
  }
  if (!ParseScript(text, steps, &reason)) return path + ": " + reason;
  return "";
}

// Refers to the live options, so a later Configure changes what a kept reference shows.
const Options& CurrentOptions() { return detail::S().options; }

}  // namespace platform
