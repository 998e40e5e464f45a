// The catalogue of language packs found in "./lang", and lookup of interface texts by number.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quarn {

// Text numbers above this bound are ignored, so a pack cannot make the text table huge.
constexpr int kMaxTextNumber = 9999;

struct LanguagePack {
  std::string name;      // the "@lang" header line
  std::string fileName;  // the directory entry inside "lang"
  std::string author;    // the "@author" header line
};

// One line of a pack file split into its key and its text.
struct PackLine {
  bool valid = false;  // false when the line has no blank after its first character
  std::string key;
  std::string text;
};
PackLine SplitPackLine(const std::string& line);

// The text number named by a key word: its leading decimal number (0 without digits), or -1 when
// that number is negative or above kMaxTextNumber (such lines are not stored).
int TextNumber(const std::string& keyWord);

class LanguageCatalog {
 public:
  // Lists the packs of "./lang", numbered in file-name order; called once, at start-up. No pack
  // is loaded yet.
  void ScanPacks();
  // Loads the texts of pack `index`; an index out of range or a pack that cannot be opened
  // changes nothing. When the texts in force then hold no text at all, those of the first pack
  // that has some are used instead (the current pack stays).
  void LoadPack(int index);
  // The text with that number, or "" (never null). Valid until the next successful LoadPack.
  const char* Text(int number) const;
  int CurrentPack() const { return current_; }
  int PackCount() const { return static_cast<int>(packs_.size()); }
  const char* PackName(int index) const;
  const char* PackAuthor(int index) const;

 private:
  static std::string ReadPackHeader(const std::string& fileName, const std::string& keyWord);
  // The texts of pack `index`; false when its file cannot be opened.
  bool ReadTexts(int index, std::vector<std::string>& texts) const;
  static bool HasText(const std::vector<std::string>& texts);
  void TakeFirstTexts();

  int32_t current_ = 0;
  std::vector<LanguagePack> packs_;
  std::vector<std::string> texts_;
};

}  // namespace quarn
