// The catalogue of language packs found in "./lang", and lookup of interface texts by number.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace quarn {

// Text numbers above this bound are ignored, so a pack cannot make the text table huge.
constexpr int kMaxTextNumber = 9999;
// The most a pack file may hold: a few kilobytes of texts, with a great deal of room.
constexpr size_t kMostPackBytes = 1024 * 1024;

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
  // The file of pack `index` as a path ("lang/english.txt"); "" when out of range.
  std::string PackPath(int index) const;

  // What went wrong while reading packs since the last call, one line each without the program's
  // name ("lang/x.txt: line 7 is longer than 1023 characters (skipped)"); the game prints them.
  std::vector<std::string> TakeProblems();
  // Whether any text at all is in force (false: no pack could be read).
  bool HasTexts() const { return HasText(texts_); }

 private:
  static std::string ReadPackHeader(const std::string& fileName, const std::string& keyWord);
  // The texts of pack `index`; false (with `reason`) when its file cannot be read. Over-long lines
  // are noted in `problems_` when `report` is set.
  bool ReadTexts(int index, std::vector<std::string>& texts, std::string* reason, bool report);
  static bool HasText(const std::vector<std::string>& texts);
  void TakeFirstTexts();

  int32_t current_ = 0;
  std::vector<LanguagePack> packs_;
  std::vector<std::string> texts_;
  std::vector<std::string> problems_;
};

// Prints the catalogue's problems on standard error, one "quarn: ..." line each.
void PrintPackProblems(LanguageCatalog& catalog);

}  // namespace quarn
