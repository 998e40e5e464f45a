// Fills a language pack's text with the game's values after checking its printf conversions.
#include "quarn/text_format.h"

#include <cstdio>
#include <cstring>

#include "quarn/lang/language_catalog.h"

namespace quarn {

namespace {

struct TextArguments {
  int number;
  const char* kinds;
};

// The texts the game formats, and what it passes to each.
constexpr TextArguments kTextArguments[] = {
    {2, "i"},      // status bar: levels started in this game
    {4, "i"},      // pause panel: treasure count
    {5, "i"},      // pause panel: levels
    {11, "siii"},  // records panel row: name, treasure count, diamonds, levels
    {17, "i"},     // bonus level: remaining seconds
    {18, "i"},     // pause panel: diamonds
    {19, "ii"},    // bonus level: diamonds taken, and 5
};

constexpr int kMaxFieldDigits = 2;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Parses the conversion that starts at text[i] == '%'. Returns its kind ('i' for d and i, 'u' for
// u o x X, 's', or '%' for "%%") and sets *end past it; 0 when the conversion is not allowed.
char ParseConversion(const std::string& text, size_t i, size_t* end) {
  size_t j = i + 1;
  if (j < text.size() && text[j] == '%') {
    *end = j + 1;
    return '%';
  }
  bool alternate = false, zeroPad = false;
  for (; j < text.size() && std::strchr("-+ #0", text[j]) != nullptr; ++j) {
    alternate = alternate || text[j] == '#';
    zeroPad = zeroPad || text[j] == '0';
  }
  int digits = 0;
  while (j < text.size() && IsDigit(text[j])) ++j, ++digits;
  if (digits > kMaxFieldDigits) return 0;
  if (j < text.size() && text[j] == '.') {
    ++j;
    digits = 0;
    while (j < text.size() && IsDigit(text[j])) ++j, ++digits;
    if (digits > kMaxFieldDigits) return 0;
  }
  if (j >= text.size()) return 0;
  *end = j + 1;
  // '#' is defined only for o, x and X, and '0' only for numbers: anything else is undefined.
  if (alternate && std::strchr("oxX", text[j]) == nullptr) return 0;
  if (std::strchr("di", text[j]) != nullptr) return 'i';
  if (std::strchr("uoxX", text[j]) != nullptr) return 'u';
  if (text[j] == 's' && !zeroPad) return 's';
  return 0;
}

// The kind of value a conversion takes: 'u' conversions take an int as well.
char ValueKind(char conversionKind) { return conversionKind == 'u' ? 'i' : conversionKind; }

// Appends `piece` (a format holding exactly one checked conversion) filled with `value`.
template <typename T>
void AppendFormatted(std::string& out, const std::string& piece, T value) {
  const int length = std::snprintf(nullptr, 0, piece.c_str(), value);
  if (length <= 0) return;
  const size_t old = out.size();
  out.resize(old + static_cast<size_t>(length) + 1);
  std::snprintf(&out[old], static_cast<size_t>(length) + 1, piece.c_str(), value);
  out.resize(old + static_cast<size_t>(length));
}

}  // namespace

const char* ExpectedConversions(int number) {
  for (const TextArguments& row : kTextArguments) {
    if (row.number == number) return row.kinds;
  }
  return "";
}

bool ConversionKinds(const std::string& text, std::string* kinds) {
  kinds->clear();
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') continue;
    size_t end = i;
    const char kind = ParseConversion(text, i, &end);
    if (kind == 0) return false;
    if (kind != '%') kinds->push_back(ValueKind(kind));
    i = end - 1;
  }
  return true;
}

std::string FormatChecked(const std::string& text, const char* expected, std::initializer_list<TextArg> args) {
  std::string argKinds;
  for (const TextArg& a : args) argKinds.push_back(a.kind);
  std::string kinds;
  if (!ConversionKinds(text, &kinds) || kinds != expected || argKinds != expected) return text;

  // Each piece of the text up to and including one conversion goes to snprintf with its value.
  std::string out;
  const TextArg* arg = args.begin();
  size_t pieceStart = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') continue;
    size_t end = i;
    const char kind = ParseConversion(text, i, &end);
    i = end - 1;
    if (kind == '%') continue;
    const std::string piece = text.substr(pieceStart, end - pieceStart);
    if (kind == 's') {
      AppendFormatted(out, piece, arg->text ? arg->text : "");
    } else if (kind == 'u') {
      // The unsigned conversions must receive an unsigned value.
      AppendFormatted(out, piece, static_cast<unsigned>(arg->number));
    } else {
      AppendFormatted(out, piece, arg->number);
    }
    ++arg;
    pieceStart = end;
  }
  // The tail holds no conversion; only its "%%" need turning into "%".
  for (size_t i = pieceStart; i < text.size(); ++i) {
    out.push_back(text[i]);
    if (text[i] == '%' && i + 1 < text.size() && text[i + 1] == '%') ++i;
  }
  return out;
}

std::string FormatText(const LanguageCatalog& catalog, int number, std::initializer_list<TextArg> args) {
  return FormatChecked(catalog.Text(number), ExpectedConversions(number), args);
}

}  // namespace quarn
