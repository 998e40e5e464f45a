// The catalogue of language packs found in "./lang", and lookup of interface texts by number.
#include "quarn/lang/language_catalog.h"

#include <dirent.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/file_read.h"
#include "quarn/lang/line_reader.h"

namespace quarn {

namespace {

constexpr char kMarker = '@';
constexpr const char* kPackDir = "./lang";
constexpr const char* kPackPrefix = "lang/";
constexpr const char* kNameKey = "lang";
constexpr const char* kAuthorKey = "author";

std::string PackFile(const std::string& fileName) { return std::string(kPackPrefix) + fileName; }

}  // namespace

PackLine SplitPackLine(const std::string& line) {
  PackLine result;
  const size_t blank = line.find(' ', 1);
  if (blank == std::string::npos) return result;
  result.valid = true;
  result.key = line.substr(0, blank);
  // The text stops before the line's last character, the CR of its CR LF end.
  const size_t textStart = blank + 1;
  if (line.size() > textStart + 1) result.text = line.substr(textStart, line.size() - 1 - textStart);
  return result;
}

int TextNumber(const std::string& keyWord) {
  size_t i = 0;
  bool negative = false;
  if (i < keyWord.size() && (keyWord[i] == '+' || keyWord[i] == '-')) {
    negative = keyWord[i] == '-';
    ++i;
  }
  long value = 0;
  for (; i < keyWord.size() && keyWord[i] >= '0' && keyWord[i] <= '9'; ++i) {
    value = value * 10 + (keyWord[i] - '0');
    if (value > kMaxTextNumber) return -1;
  }
  if (negative && value > 0) return -1;
  return static_cast<int>(value);
}

void LanguageCatalog::ScanPacks() {
  DIR* dir = opendir(kPackDir);
  if (!dir) return;
  while (const dirent* entry = readdir(dir)) {
    if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
    LanguagePack pack;
    pack.fileName = entry->d_name;
    pack.name = ReadPackHeader(pack.fileName, kNameKey);
    pack.author = ReadPackHeader(pack.fileName, kAuthorKey);
    packs_.push_back(pack);
  }
  closedir(dir);
  // Numbered in file-name order, not the directory's: a new pack never renumbers the others in a
  // way that depends on the file system, and "quarn.cfg" keeps naming the same pack.
  std::sort(packs_.begin(), packs_.end(),
            [](const LanguagePack& a, const LanguagePack& b) { return a.fileName < b.fileName; });
}

// A pack without the wanted header line gets an empty string.
std::string LanguageCatalog::ReadPackHeader(const std::string& fileName, const std::string& keyWord) {
  const platform::ReadStream file(PackFile(fileName), kMostPackBytes);
  if (!file.get()) return std::string();
  const std::string wanted = std::string(1, kMarker) + keyWord;
  std::string line;
  for (LineRead read; (read = ReadLine(file.get(), line)) != LineRead::End;) {
    if (read == LineRead::TooLong) continue;  // named when the pack's texts are read
    const PackLine split = SplitPackLine(line);
    if (split.valid && split.key == wanted) return split.text;
  }
  return std::string();
}

bool LanguageCatalog::ReadTexts(int index, std::vector<std::string>& texts, std::string* reason, bool report) {
  const std::string path = PackFile(packs_[index].fileName);
  const platform::ReadStream file(path, kMostPackBytes);
  if (!file.get()) {
    *reason = file.reason();
    return false;
  }
  texts.clear();
  std::string line;
  int number = 0;
  for (LineRead read; (read = ReadLine(file.get(), line)) != LineRead::End;) {
    ++number;
    if (read == LineRead::TooLong) {
      // One over-long line loses only itself, and says so.
      if (report) {
        problems_.push_back(path + ": line " + std::to_string(number) + " is longer than " +
                            std::to_string(kMaxLineChars) + " characters (skipped)");
      }
      continue;
    }
    const PackLine split = SplitPackLine(line);
    if (!split.valid || split.key.empty() || split.key[0] != kMarker) continue;
    const std::string keyWord = split.key.substr(1);
    if (keyWord == kNameKey || keyWord == kAuthorKey) continue;
    const int textNumber = TextNumber(keyWord);
    if (textNumber < 0) continue;
    if (static_cast<size_t>(textNumber) >= texts.size()) texts.resize(textNumber + 1);
    texts[textNumber] = split.text;
  }
  if (!HasText(texts)) {
    *reason = "no texts";
    return false;
  }
  return true;
}

void LanguageCatalog::LoadPack(int index) {
  if (index < 0 || index >= PackCount()) return;
  std::vector<std::string> texts;
  std::string reason;
  if (ReadTexts(index, texts, &reason, true)) {
    current_ = index;
    texts_ = std::move(texts);
    return;
  }
  problems_.push_back(PackPath(index) + ": " + reason);
  // A pack whose file is gone leaves the pack in force; one that is there but yields no text (a
  // directory, a pipe, a damaged file) stays the chosen pack (its name, its number in "quarn.cfg")
  // and speaks with the texts of the first pack that has some.
  if (reason != std::strerror(ENOENT)) {
    current_ = index;
    texts_.clear();
  }
  if (!HasText(texts_)) TakeFirstTexts();
}

bool LanguageCatalog::HasText(const std::vector<std::string>& texts) {
  return std::any_of(texts.begin(), texts.end(), [](const std::string& t) { return !t.empty(); });
}

// A pack in use that yields no text would leave every screen blank: its texts come from the first
// pack that has some, while it stays the current pack (its name, its number in "quarn.cfg").
void LanguageCatalog::TakeFirstTexts() {
  std::vector<std::string> texts;
  std::string reason;
  for (int i = 0; i < PackCount(); ++i) {
    if (!ReadTexts(i, texts, &reason, false)) continue;
    texts_ = std::move(texts);
    problems_.push_back(PackPath(current_) + ": using the texts of " + PackPath(i) + " instead");
    return;
  }
}

std::string LanguageCatalog::PackPath(int index) const {
  if (index < 0 || index >= PackCount()) return "";
  return PackFile(packs_[index].fileName);
}

std::vector<std::string> LanguageCatalog::TakeProblems() {
  std::vector<std::string> taken;
  taken.swap(problems_);
  return taken;
}

void PrintPackProblems(LanguageCatalog& catalog) {
  for (const std::string& problem : catalog.TakeProblems()) std::fprintf(stderr, "quarn: %s\n", problem.c_str());
}

const char* LanguageCatalog::Text(int number) const {
  if (number < 0 || static_cast<size_t>(number) >= texts_.size()) return "";
  return texts_[number].c_str();
}

const char* LanguageCatalog::PackName(int index) const {
  if (index < 0 || index >= PackCount()) return "";
  return packs_[index].name.c_str();
}

const char* LanguageCatalog::PackAuthor(int index) const {
  if (index < 0 || index >= PackCount()) return "";
  return packs_[index].author.c_str();
}

}  // namespace quarn
