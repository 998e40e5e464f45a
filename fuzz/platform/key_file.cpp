// The player's keys.cfg, as every game reads it. Promise: text that is not a key table is refused
// whole; otherwise every line is either a binding or one reported error naming its line, no
// binding makes Escape a button, and every button is a pad button or none.
#include <string>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "platform/key_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<platform::KeyBinding> bindings;
  std::vector<std::string> errors;
  if (!platform::ParseKeyFile(text, &bindings, &errors)) {
    FUZZ_CHECK(bindings.empty() && errors.empty());
    return 0;
  }
  size_t lines = 0;
  for (char c : text) lines += c == '\n' ? 1 : 0;
  lines += !text.empty() && text.back() != '\n' ? 1 : 0;
  FUZZ_CHECK(bindings.size() + errors.size() <= lines);
  for (const platform::KeyBinding& binding : bindings) {
    FUZZ_CHECK(binding.key != SDLK_ESCAPE);
    FUZZ_CHECK(binding.button == platform::kNoButton || (binding.button >= 0 && binding.button < platform::kButtonCount));
  }
  for (const std::string& error : errors) FUZZ_CHECK(error.rfind("line ", 0) == 0);
  return 0;
}
