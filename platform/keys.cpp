// The keyboard table: which keys play which pad button on a PC, and the key names of scripts.
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/keys.h"

namespace platform {
namespace {

// One row of a built-in table. Several keys may share a button, but a lookup stops at the first
// row for its key, so a second row for the same key would have no effect.
struct KeyButton {
  SDLKey key;
  int button;
};

constexpr KeyButton kFullPad[] = {
    {SDLK_UP, kUp},           {SDLK_LEFT, kLeft},        {SDLK_DOWN, kDown},       {SDLK_RIGHT, kRight},
    {SDLK_KP8, kUp},          {SDLK_KP4, kLeft},         {SDLK_KP2, kDown},        {SDLK_KP6, kRight},
    {SDLK_KP7, kUpLeft},      {SDLK_KP1, kDownLeft},     {SDLK_KP3, kDownRight},   {SDLK_KP9, kUpRight},
    {SDLK_RETURN, kStart},    {SDLK_BACKSPACE, kSelect},
    {SDLK_q, kL},             {SDLK_w, kR},
    {SDLK_z, kA},             {SDLK_SPACE, kA},          {SDLK_x, kB},             {SDLK_c, kX},
    {SDLK_v, kY},
    {SDLK_PLUS, kVolUp},      {SDLK_KP_PLUS, kVolUp},    {SDLK_MINUS, kVolDown},   {SDLK_KP_MINUS, kVolDown},
    {SDLK_EQUALS, kVolUp},    // "+" is Shift and "=" on a US keyboard
};

constexpr KeyButton kArrowsOnly[] = {
    {SDLK_UP, kUp}, {SDLK_LEFT, kLeft}, {SDLK_DOWN, kDown}, {SDLK_RIGHT, kRight},
};

struct KeyName {
  const char* name;
  SDLKey key;
};

constexpr KeyName kKeyNames[] = {
    {"return", SDLK_RETURN}, {"enter", SDLK_RETURN}, {"space", SDLK_SPACE},   {"escape", SDLK_ESCAPE},
    {"backspace", SDLK_BACKSPACE}, {"tab", SDLK_TAB}, {"up", SDLK_UP},         {"down", SDLK_DOWN},
    {"left", SDLK_LEFT},     {"right", SDLK_RIGHT},   {"+", SDLK_PLUS},        {"plus", SDLK_PLUS},
    {"-", SDLK_MINUS},       {"minus", SDLK_MINUS},   {"=", SDLK_EQUALS},      {"kp+", SDLK_KP_PLUS},
    {"kp-", SDLK_KP_MINUS},  {"delete", SDLK_DELETE}, {"home", SDLK_HOME},     {"end", SDLK_END},
    {"pageup", SDLK_PAGEUP}, {"pagedown", SDLK_PAGEDOWN}, {"lshift", SDLK_LSHIFT}, {"rshift", SDLK_RSHIFT},
    {"lctrl", SDLK_LCTRL},   {"rctrl", SDLK_RCTRL},
};

}  // namespace

// The order decides: the handheld refuses every key before the player's table is looked at, and
// the built-in rows are reached only by keys that table doesn't name.
int ButtonForKey(const Options& options, SDLKey key) {
  if (IsHandheld()) return -1;
  // The player's table wins; its last line about a key counts.
  for (auto k = options.keyBindings.rbegin(); k != options.keyBindings.rend(); ++k) {
    // A "none" line ends the search here too: with "space = none" the kNoButton it stored is
    // returned, and the built-in row that makes space play A is never reached.
    if (k->key == key) return k->button;
  }
  const KeyMode mode = options.keys;
  // This mode must return before the full table, or z and the keypad would still play buttons.
  if (mode == KeyMode::ArrowsOnly) {
    for (const auto& k : kArrowsOnly) if (k.key == key) return k.button;
    return -1;
  }
  for (const auto& k : kFullPad) if (k.key == key) return k.button;
  return -1;
}

// Upper and lower case are the same here. `key` is written only on success, so a caller must not
// use it after false.
bool KeyFromName(const std::string& name, SDLKey* key) {
  std::string lower;
  for (char c : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // A lone "f" is taken here as the letter. A lone "+", "-" or "=" is not alphanumeric and goes on
  // to the name table.
  if (lower.size() == 1 && (std::isalnum(static_cast<unsigned char>(lower[0])))) {
    *key = static_cast<SDLKey>(lower[0]);  // SDL's letters and digits are their ASCII codes
    return true;
  }
  // "kp8" becomes SDLK_KP0 + 8. "kp+" has no digit and is found in the name table instead.
  if (lower.size() == 3 && lower.compare(0, 2, "kp") == 0 && std::isdigit(static_cast<unsigned char>(lower[2]))) {
    *key = static_cast<SDLKey>(SDLK_KP0 + (lower[2] - '0'));
    return true;
  }
  if (lower.size() >= 2 && lower[0] == 'f' && std::isdigit(static_cast<unsigned char>(lower[1]))) {
    const int n = std::atoi(lower.c_str() + 1);
    // SDL's function keys run from F1 to F15 in sequence, so "f12" is SDLK_F1 + 11; "f0" and "f16"
    // fall through and end as unknown.
    if (n >= 1 && n <= 15) {
      *key = static_cast<SDLKey>(SDLK_F1 + n - 1);
      return true;
    }
  }
  for (const auto& k : kKeyNames) {
    if (lower == k.name) {
      *key = k.key;
      return true;
    }
  }
  return false;
}

bool ButtonFromName(const std::string& name, int* button) {
  // A name's position is the button number stored, so "left" gives 2 and the order here must
  // follow the button constants.
  static const char* const kNames[kButtonCount] = {
      "UP", "UPLEFT", "LEFT", "DOWNLEFT", "DOWN", "DOWNRIGHT", "RIGHT", "UPRIGHT", "START", "SELECT",
      "L",  "R",      "A",    "B",        "X",    "Y",         "VOLUP", "VOLDOWN", "CLICK"};
  std::string upper;
  for (char c : name) upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (int b = 0; b < kButtonCount; ++b) {
    if (upper == kNames[b]) {
      *button = b;
      return true;
    }
  }
  char* end = nullptr;
  const long n = std::strtol(name.c_str(), &end, 10);
  // The empty name needs its own test: strtol reads it as 0 with nothing left over, which would
  // pass as button 0. "12" is accepted and means the same as "A".
  if (name.empty() || *end != '\0' || n < 0 || n >= kButtonCount) return false;
  *button = static_cast<int>(n);
  return true;
}

}  // namespace platform
