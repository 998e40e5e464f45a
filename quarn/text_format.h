// Fills a language pack's text with the game's values, only when the text's printf conversions
// are exactly the ones the game passes for that number; any other text is shown as it stands.
#pragma once

#include <initializer_list>
#include <string>

namespace quarn {

class LanguageCatalog;

// One value passed to a text: an int (conversion letter 'i') or a string ('s').
struct TextArg {
  TextArg(int value) : kind('i'), number(value) {}          // NOLINT: implicit on purpose
  TextArg(const char* value) : kind('s'), text(value) {}   // NOLINT: implicit on purpose
  char kind;
  int number = 0;
  const char* text = nullptr;
};

// The kinds of the values the game passes to text `number`, one letter each ("" for none).
const char* ExpectedConversions(int number);

// The kinds of the text's conversions ("%%" is no conversion), or false when it holds a
// conversion that is not allowed: anything but d i u o x X (int) and s (string), with at most
// the flags "-+ #0" ('#' only on o x X, '0' not on s), a width and a precision of up to two
// digits each, no '*', no '$' and no length modifier.
bool ConversionKinds(const std::string& text, std::string* kinds);

// `text` filled with `args` when its conversion kinds equal `expected` and the args' kinds;
// otherwise `text` unchanged (it never reaches printf then).
std::string FormatChecked(const std::string& text, const char* expected, std::initializer_list<TextArg> args);

// Text `number` of the catalogue's current pack, filled with `args`.
std::string FormatText(const LanguageCatalog& catalog, int number, std::initializer_list<TextArg> args);

}  // namespace quarn
