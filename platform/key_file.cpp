// The player's key table file: parsing its lines.
#include "platform/key_file.h"

#include <sstream>

#include "platform/keys.h"

namespace platform {
namespace {

constexpr char kComment = '#';
constexpr const char* kUnbound = "none";

bool IsText(const std::string& text) {
  if (text.size() > kMostKeyFileBytes) return false;
  for (unsigned char c : text) {
    if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') return false;
  }
  return true;
}

std::string Trim(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  const size_t last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

// One line: "" when it is good (or says nothing), else why it is not.
std::string ParseLine(const std::string& raw, std::vector<KeyBinding>* bindings) {
  const std::string line = Trim(raw.substr(0, raw.find(kComment)));
  if (line.empty()) return "";
  const size_t equals = line.find('=');
  if (equals == std::string::npos) return "expected \"key = button\"";
  const std::string keyName = Trim(line.substr(0, equals));
  const std::string buttonName = Trim(line.substr(equals + 1));
  SDLKey key;
  if (!KeyFromName(keyName, &key)) return "unknown key \"" + keyName + "\"";
  // Escape is the window's close button in every game (quarn and morkvale end, brenvik asks
  // whether to end): a table must not be able to lock the player in.
  if (key == SDLK_ESCAPE) return "escape is the window's close button and cannot be changed";
  int button = kNoButton;
  if (buttonName != kUnbound && !ButtonFromName(buttonName, &button)) return "unknown button \"" + buttonName + "\"";
  bindings->push_back({key, button});
  return "";
}

}  // namespace

bool ParseKeyFile(const std::string& text, std::vector<KeyBinding>* bindings, std::vector<std::string>* errors) {
  if (!IsText(text)) return false;
  std::istringstream in(text);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    const std::string error = ParseLine(line, bindings);
    if (!error.empty()) errors->push_back("line " + std::to_string(number) + ": " + error);
  }
  return true;
}

}  // namespace platform
