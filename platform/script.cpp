// Input scripts: one step a line, "<when> <what>", for tests and the capture command.
//   12f button A down      at flip 12, button A (or a number 0..18) goes down
//   1500ms key return up   at 1500 ms on the clock, key Return is released
//   40f tap START          down at flip 40, up two flips later
//   50f tapkey s           key S down at flip 50, up two flips later
//   300f quit              the window's close button
// Blank lines and lines starting with '#' are skipped.
#include <cctype>
#include <sstream>

#include "platform/keys.h"
#include "platform/testing.h"

namespace platform {
namespace {

constexpr Uint32 kTapFrames = 2;
constexpr Uint32 kTapMs = 50;

bool ReadWhen(const std::string& word, ScriptStep* step) {
  size_t digits = 0;
  while (digits < word.size() && std::isdigit(static_cast<unsigned char>(word[digits]))) ++digits;
  if (digits == 0 || digits > 9) return false;
  const std::string unit = word.substr(digits);
  if (unit == "f") step->when = ScriptStep::When::Frame;
  else if (unit == "ms") step->when = ScriptStep::When::Ms;
  else return false;
  step->at = static_cast<Uint32>(std::stoul(word.substr(0, digits)));
  return true;
}

}  // namespace

bool ParseScript(const std::string& text, std::vector<ScriptStep>* steps, std::string* error) {
  std::istringstream in(text);
  std::string line;
  int number = 0;
  auto fail = [&](const std::string& why) {
    if (error) *error = "line " + std::to_string(number) + ": " + why;
    return false;
  };
  while (std::getline(in, line)) {
    ++number;
    std::istringstream words(line);
    std::string when, what, name, state, extra;
    if (!(words >> when) || when[0] == '#') continue;
    ScriptStep step;
    if (!ReadWhen(when, &step)) return fail("expected a time like 12f or 1500ms");
    if (!(words >> what)) return fail("expected button, key, tap or quit");
    if (what == "quit") {
      step.kind = ScriptStep::Kind::Quit;
      if (words >> extra) return fail("unexpected words after quit");
      steps->push_back(step);
      continue;
    }
    const bool isKey = what == "key" || what == "tapkey";
    if (!isKey && what != "button" && what != "tap") return fail("expected button, key, tap or quit");
    if (!(words >> name)) return fail("expected a button or key name");
    if (isKey) {
      SDLKey key;
      if (!KeyFromName(name, &key)) return fail("unknown key " + name);
      step.kind = ScriptStep::Kind::Key;
      step.code = key;
    } else {
      if (!ButtonFromName(name, &step.code)) return fail("unknown button " + name);
      step.kind = ScriptStep::Kind::Button;
    }
    if (what == "tap" || what == "tapkey") {
      if (words >> extra) return fail("unexpected words after " + name);
      steps->push_back(step);
      step.down = false;
      step.at += step.when == ScriptStep::When::Frame ? kTapFrames : kTapMs;
      steps->push_back(step);
      continue;
    }
    if (!(words >> state) || (state != "down" && state != "up")) return fail("expected down or up");
    if (words >> extra) return fail("unexpected words after " + state);
    step.down = state == "down";
    steps->push_back(step);
  }
  return true;
}

}  // namespace platform
