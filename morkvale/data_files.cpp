// The data files beside the program: client configuration, palette, string table, tile table
// and level map, each read into a value of its own.
#include "morkvale/data_files.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

#include "platform/file_read.h"
#include "platform/platform.h"

namespace morkvale {

namespace {

constexpr int kHeaderWords = 5;
constexpr std::size_t kWordBuffer = 256;  // words longer than 255 characters are cut
constexpr char kHexDigits[] = "0123456789ABCDEF";
constexpr char kTextQuote = '\'';
constexpr int kColourDigits = 6;

// The decimal number at the start of a word, clamped to the int range (an over-long number is
// not undefined behaviour here). *end points after its digits; end == word when there are none.
int WordToInt(const char* word, char** end) {
  long v = std::strtol(word, end, 10);
  if (v > 0x7FFFFFFFL) v = 0x7FFFFFFFL;
  if (v < -0x7FFFFFFFL - 1) v = -0x7FFFFFFFL - 1;
  return static_cast<int>(v);
}

// The file read whole (a regular file of at most kMostDataFileBytes), as a stream; says why when
// it cannot be read.
class OpenFile {
 public:
  OpenFile(const char* path, std::string* reason) : stream_(path, kMostDataFileBytes) {
    if (!stream_.get() && reason) *reason = stream_.reason();
  }
  std::FILE* get() const { return stream_.get(); }
  bool missing() const { return stream_.missing(); }

 private:
  platform::ReadStream stream_;
};

// Sets the reason, when asked for, and refuses.
bool Refuse(std::string* reason, const char* why) {
  if (reason) *reason = why;
  return false;
}

bool IsColourWord(const char* word) {
  int digits = 0;
  for (; word[digits] != '\0'; ++digits) {
    if (digits >= kColourDigits || std::strchr(kHexDigits, word[digits]) == nullptr) return false;
  }
  return digits == kColourDigits;
}

}  // namespace

long ReadWord(std::FILE* file, char* buffer, std::size_t size) {
  if (size > 0) buffer[0] = '\0';
  int c = std::fgetc(file);
  while (c != EOF && std::isspace(c)) c = std::fgetc(file);
  if (c == EOF) return -1;
  long length = 0;
  while (c != EOF && !std::isspace(c)) {
    if (static_cast<std::size_t>(length) + 1 < size) buffer[length] = static_cast<char>(c);
    ++length;
    c = std::fgetc(file);
  }
  if (size > 0) {
    const std::size_t end = static_cast<std::size_t>(length) < size ? length : size - 1;
    buffer[end] = '\0';
  }
  return length;
}

int HexDigit(char c) {
  for (int i = 0; i < 16; ++i)
    if (kHexDigits[i] == c) return i;
  return 0;
}

namespace {

constexpr const char* kScaleWord = "scale";
constexpr const char* kRecordingWord = "recording";
constexpr const char* kNameWord = "name";
constexpr const char* kOn = "on";
constexpr const char* kOff = "off";
constexpr char kFirstPrintable = ' ', kLastPrintable = '~';

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }
bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// The client configuration's text, read from the front: first the three numbers, then line by
// line the settings.
class ConfigText {
 public:
  explicit ConfigText(const std::string& text) : text_(text) {}

  // Reads like "%d %d %d" into `values`; returns how many were read. Reading stops at the first
  // word that is not a number, and after a number followed by other characters.
  int ReadNumbers(int values[3]) {
    int read = 0;
    while (read < 3) {
      while (at_ < text_.size() && IsSpace(text_[at_])) Step();
      if (at_ == text_.size()) break;
      const size_t start = at_;
      while (at_ < text_.size() && !IsSpace(text_[at_])) Step();
      const std::string word = text_.substr(start, at_ - start);
      char* end = nullptr;
      const int value = WordToInt(word.c_str(), &end);
      if (end == word.c_str()) break;
      values[read++] = value;
      if (*end != '\0') break;
    }
    return read;
  }
  // The rest of the current line (without its line end) and its number, and on to the next line.
  bool NextLine(std::string* line, int* number) {
    if (at_ >= text_.size()) return false;
    *number = line_;
    const size_t end = text_.find('\n', at_);
    const size_t stop = end == std::string::npos ? text_.size() : end;
    *line = text_.substr(at_, stop - at_);
    at_ = stop;
    if (at_ < text_.size()) Step();
    return true;
  }
  // The number of the line the reading stands in (the first is 1).
  int LineNumber() const { return line_; }

 private:
  void Step() {
    if (text_[at_] == '\n') ++line_;
    ++at_;
  }

  const std::string& text_;
  size_t at_ = 0;
  int line_ = 1;
};

std::string Trimmed(const std::string& text) {
  size_t first = 0, last = text.size();
  while (first < last && IsBlank(text[first])) ++first;
  while (last > first && IsBlank(text[last - 1])) --last;
  return text.substr(first, last - first);
}

// Takes one setting line into `config`; "" when it is one, else why it is not.
std::string TakeSetting(const std::string& line, ClientConfig& config) {
  const std::string trimmed = Trimmed(line);
  size_t wordEnd = 0;
  while (wordEnd < trimmed.size() && !IsBlank(trimmed[wordEnd])) ++wordEnd;
  const std::string word = trimmed.substr(0, wordEnd);
  const std::string value = Trimmed(trimmed.substr(wordEnd));
  if (word == kScaleWord) {
    const bool digits = !value.empty() && value.size() <= 2 &&
                        value.find_first_not_of("0123456789") == std::string::npos;
    const int scale = digits ? std::atoi(value.c_str()) : 0;
    if (scale < 1 || scale > platform::kMaxScale)
      return "scale must be a whole number from 1 to " + std::to_string(platform::kMaxScale);
    config.scale = scale;
    return "";
  }
  if (word == kRecordingWord) {
    if (value != kOn && value != kOff) return "recording must be on or off";
    config.recording = value == kOn;
    return "";
  }
  if (word == kNameWord) {
    if (static_cast<int>(value.size()) > kPlayerNameLength)
      return "a name longer than " + std::to_string(kPlayerNameLength) + " characters";
    if (!IsPlayerName(value)) return "a name with a character that is not printable ASCII";
    config.name = value;
    return "";
  }
  return "not a setting (scale, recording or name)";
}

}  // namespace

bool IsPrintableText(const std::string& text) {
  for (const char c : text)
    if (c < kFirstPrintable || c > kLastPrintable) return false;
  return true;
}

bool IsPlayerName(const std::string& name) {
  return static_cast<int>(name.size()) <= kPlayerNameLength && IsPrintableText(name);
}

bool ReadClientConfig(const char* path, ClientConfig& config, std::string* reason,
                      std::vector<std::string>* problems) {
  std::string text, why;
  if (!platform::ReadSmallFile(path, kMostDataFileBytes, &text, &why)) {
    if (reason) *reason = why;
    return false;
  }
  int damaged = 0;
  auto name = [&](int line, const std::string& what) {
    if (problems && damaged < kMostNamedLines) problems->push_back("line " + std::to_string(line) + ": " + what);
    ++damaged;
  };
  ConfigText reader(text);
  int values[3] = {0, 0, 0};
  const int numbers = reader.ReadNumbers(values);
  if (numbers == 3) {
    config.width = values[0];
    config.height = values[1];
    config.fullScreen = values[2];
  } else {
    name(reader.LineNumber(), "not three numbers (width, height, full screen)");
  }
  // What stands after the numbers on their line is no setting.
  std::string line;
  int number = 0;
  if (reader.NextLine(&line, &number) && numbers == 3 && !Trimmed(line).empty())
    name(number, "words after the three numbers");
  while (reader.NextLine(&line, &number)) {
    if (Trimmed(line).empty()) continue;
    const std::string problem = TakeSetting(line, config);
    if (!problem.empty()) name(number, problem);
  }
  if (problems && damaged > kMostNamedLines)
    problems->push_back(std::to_string(damaged - kMostNamedLines) + " more damaged lines");
  return true;
}

std::string FormatClientConfig(const ClientConfig& config) {
  std::string text = std::to_string(config.width) + " " + std::to_string(config.height) + " " +
                     std::to_string(config.fullScreen) + "\n";
  text += std::string(kScaleWord) + " " + std::to_string(config.scale) + "\n";
  text += std::string(kRecordingWord) + " " + (config.recording ? kOn : kOff) + "\n";
  text += std::string(kNameWord) + (config.name.empty() ? "" : " " + config.name) + "\n";
  return text;
}

bool ReadPalette(const char* path, Palette& palette, std::string* reason) {
  OpenFile f(path, reason);
  if (!f.get()) return false;
  char word[kWordBuffer];
  Palette read = palette;
  for (int i = 0; i < kBaseColours; ++i) {
    // Every colour is needed: a palette short of one, or with a word that is not six upper-case
    // hex digits, would draw the dungeon in colours nobody chose.
    if (ReadWord(f.get(), word, sizeof word) < 0) return Refuse(reason, "fewer than sixteen colour words");
    if (!IsColourWord(word)) return Refuse(reason, "a colour word that is not six hex digits (BBGGRR)");
    int digits[kColourDigits];
    for (int d = 0; d < kColourDigits; ++d) digits[d] = HexDigit(word[d]);
    read.rgb[3 * i] = static_cast<uint8_t>(digits[4] * 16 + digits[5]);      // red
    read.rgb[3 * i + 1] = static_cast<uint8_t>(digits[2] * 16 + digits[3]);  // green
    read.rgb[3 * i + 2] = static_cast<uint8_t>(digits[0] * 16 + digits[1]);  // blue
  }
  for (int level = 1; level < kPaletteLevels; ++level)
    for (int c = 0; c < kBaseColours; ++c)
      for (int k = 0; k < 3; ++k)
        read.rgb[3 * (level * kBaseColours + c) + k] =
            static_cast<uint8_t>(read.rgb[3 * c + k] * (kPaletteLevels - level) / kPaletteLevels);
  palette = read;
  return true;
}

bool ReadStrings(const char* path, StringTable& strings, std::string* reason) {
  OpenFile f(path, reason);
  if (!f.get()) return false;
  strings = StringTable{};
  int slot = 0;
  int length = 0;
  bool inText = false;
  for (int c = std::fgetc(f.get()); c != EOF; c = std::fgetc(f.get())) {
    if (c == kTextQuote) {
      if (inText) ++slot;
      inText = !inText;
      length = 0;
      continue;
    }
    if (!inText || slot >= kStrings) continue;  // commentary, or texts beyond the table
    if (length < kStringSize - 1) strings.text[slot][length++] = static_cast<char>(c);  // longer texts are cut
  }
  // A text still open at the end of the file keeps what was read of it.
  return true;
}

bool ReadTiles(const char* path, TileTable& tiles, std::string* reason) {
  OpenFile f(path, reason);
  if (!f.get()) return false;
  TileTable read;
  char word[kWordBuffer];
  for (int i = 0; i < kHeaderWords; ++i) ReadWord(f.get(), word, sizeof word);
  while (ReadWord(f.get(), word, sizeof word) >= 0) {
    if (read.count >= kTileTypes) continue;  // tiles beyond the table are skipped
    const int t = read.count;
    // Code word: character, colour digit, blocking digit; missing or invalid digits read as 0.
    read.glyph[t] = static_cast<uint8_t>(word[0]);
    read.color[t] = word[1] != '\0' ? static_cast<uint8_t>(HexDigit(word[1])) : 0;
    const char block = word[1] != '\0' ? word[2] : '\0';
    read.blocking[t] = (block >= '0' && block <= '9') ? static_cast<uint8_t>(block - '0') : 0;
    ReadWord(f.get(), read.name[t], kTileNameSize);  // longer names are cut to 31 characters
    ++read.count;
  }
  if (read.count == 0) return Refuse(reason, "no tile after its header");
  read.glyph[0] = ' ';
  tiles = read;
  return true;
}

bool ReadLevelMap(const char* path, LevelMap& level, std::string* reason) {
  level = LevelMap{};
  OpenFile f(path, reason);
  if (!f.get()) return false;
  char word[kWordBuffer];
  int rows = 0;
  int lastDigits = 0;  // leading digits of the last row that had any
  while (ReadWord(f.get(), word, sizeof word) >= 0) {
    if (rows >= kLevelHeight) continue;  // rows beyond the level are skipped
    int digits = 0;
    while (word[digits] >= '0' && word[digits] <= '9') {
      if (digits < kLevelWidth) level.tile[digits][rows] = static_cast<uint8_t>(word[digits] - '0');
      ++digits;
    }
    if (digits > kLevelWidth) digits = kLevelWidth;  // digits beyond the level's width are skipped
    if (digits > 0) lastDigits = digits;
    ++rows;
  }
  if (lastDigits == 0) {
    level = LevelMap{};  // no row of tiles: nothing to play on
    return Refuse(reason, "no row of tile digits");
  }
  // A last row without digits does not shrink the level to nothing: the width comes from the
  // last row that has digits.
  level.largestX = lastDigits - 1;
  level.largestY = rows - 1;
  return true;
}

std::string LevelProblem(const LevelMap& level, const TileTable& tiles, int startX, int startY) {
  if (startX < 0 || startY < 0 || startX > level.largestX || startY > level.largestY) {
    return "no cell (" + std::to_string(startX) + ", " + std::to_string(startY) + ") where the player starts";
  }
  for (int x = 0; x <= level.largestX; ++x)
    for (int y = 0; y <= level.largestY; ++y) {
      if (level.tile[x][y] >= tiles.count) return "tile " + std::to_string(level.tile[x][y]) + ", which the tile table lacks";
    }
  return "";
}

}  // namespace morkvale
