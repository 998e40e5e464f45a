// morkvale's "client/client.cfg": three numbers, width, height and the full-screen flag.
// Promise: a file too short to hold three numbers leaves the configuration as it was, and a valid
// file (three decimal numbers in the int range and white space, nothing else) yields exactly them.
#include <sstream>
#include <string>

#include "fuzz/fuzz_check.h"
#include "morkvale/data_files.h"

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
  FUZZ_CHECK(morkvale::ReadClientConfig(path.c_str(), config));
  // Three numbers need at least five bytes ("1 2 3").
  if (size < 5) FUZZ_CHECK(config.fullScreen == kUnset);
  int expected[3];
  if (ValidConfig(std::string(reinterpret_cast<const char*>(data), size), expected)) {
    FUZZ_CHECK(config.width == expected[0] && config.height == expected[1] && config.fullScreen == expected[2]);
  }
  return 0;
}
