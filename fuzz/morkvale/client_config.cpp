// morkvale's "client/client.cfg": three numbers, width, height and the full-screen flag, then
// setting lines (scale, recording, name).
// Promise: a file too short to hold three numbers leaves the configuration as it was, and a valid
// file (three decimal numbers in the int range and white space, nothing else) yields exactly them;
// whatever the file, the settings taken are in range, at most kMostNamedLines lines are named (and
// one counting the rest), and the configuration written out is read back the same, undamaged.
#include <sstream>
#include <string>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "morkvale/data_files.h"
#include "platform/platform.h"

namespace {

// Whether `text` is three decimal numbers (an optional sign, digits, within int) separated and
// surrounded by white space only; their values in `numbers`.
bool ValidConfig(const std::string& text, int numbers[3]) {
  std::istringstream in(text);
  std::string word;
  int count = 0;
  while (in >> word) {
    if (count == 3) return false;
    size_t digits = word[0] == '-' || word[0] == '+' ? 1 : 0;
    if (digits == word.size() || word.size() - digits > 9) return false;  // no digits, or beyond what is sure to fit
    for (size_t i = digits; i < word.size(); ++i) {
      if (word[i] < '0' || word[i] > '9') return false;
    }
    numbers[count++] = std::stoi(word);
  }
  return count == 3;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = fuzz::ScratchPath("morkvale_client_config") + "/client/client.cfg";
  FUZZ_CHECK(fuzz::WriteFile(path, data, size));
  constexpr int kUnset = -12345;
  morkvale::ClientConfig config;
  config.width = config.height = config.fullScreen = kUnset;
  std::vector<std::string> problems;
  FUZZ_CHECK(morkvale::ReadClientConfig(path.c_str(), config, nullptr, &problems));
  FUZZ_CHECK(problems.size() <= static_cast<size_t>(morkvale::kMostNamedLines) + 1);
  FUZZ_CHECK(config.scale >= 1 && config.scale <= platform::kMaxScale);
  FUZZ_CHECK(morkvale::IsPlayerName(config.name));
  // Three numbers need at least five bytes ("1 2 3").
  if (size < 5) FUZZ_CHECK(config.fullScreen == kUnset);
  int expected[3];
  if (ValidConfig(std::string(reinterpret_cast<const char*>(data), size), expected)) {
    FUZZ_CHECK(config.width == expected[0] && config.height == expected[1] && config.fullScreen == expected[2]);
    FUZZ_CHECK(problems.empty());
  }
  if (config.fullScreen == kUnset) return 0;  // no numbers to write back
  const std::string written = morkvale::FormatClientConfig(config);
  FUZZ_CHECK(fuzz::WriteFile(path, reinterpret_cast<const uint8_t*>(written.data()), written.size()));
  morkvale::ClientConfig again;
  problems.clear();
  FUZZ_CHECK(morkvale::ReadClientConfig(path.c_str(), again, nullptr, &problems));
  FUZZ_CHECK(problems.empty() && again == config);
  return 0;
}
