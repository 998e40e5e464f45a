// The game's own language packs: every text the game draws is there, takes the values the game
// passes, and fits where it is drawn on the 320 x 240 screen in the 12-point font.
#include <gtest/gtest.h>

#include <SDL/SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <sstream>
#include <string>
#include <vector>

#include "quarn/lang/language_catalog.h"
#include "quarn/startup.h"
#include "quarn/text_format.h"
#include "tests/quarn/temp_dir.h"

namespace {


struct Place {
  int number;
  int room;  // pixels from where the text starts to what stands next to it
};

// Where each text is drawn and how much room it has there.
const Place kPlaces[] = {
    {2, 64},    // status bar, before the bonus gems at x 75
    {4, 195},   // pause panel, inside the frame
    {5, 95},    // pause panel, before the diamonds at x 160
    {6, 120},   // pause title
    {7, 178},   // pause hints
    {8, 178},
    {9, 195},   // intro, blinking bottom line at x 120
    {10, 205},  // intro
    {11, 155},  // records row at x 160, inside the frame's right line at x 316
    {12, 138},  // menu items, left part of the menu screen (144 pixels)
    {13, 138},
    {14, 235},  // caught screen and credits, at x 80
    {15, 73},   // menu: language label, the pack's name follows at x 80
    {17, 76},   // status bar at x 160, before the heart at x 236
    {18, 98},   // pause panel
    {19, 85},   // status bar at x 75, before the time at x 160
    {21, 205},  // intro lines
    {22, 185},
    {51, 165},  // credits page at x 150
    {52, 165},
    {53, 165},
    {54, 165},
    {55, 165},
    {56, 138},
    {57, 300},  // name entry prompt, centred
    {58, 300},  // caught screen, centred
    {59, 300},  // name entry: how to finish, centred
};
constexpr int kTreasureRoom = 295;  // announcement at x 20: text 23, a blank, the treasure's name
constexpr int kPackNameRoom = 62;   // menu, after the language label
constexpr int kAuthorRoom = 185;    // intro, pack credits at x 130

// The widest values the game passes.
std::string Filled(const quarn::LanguageCatalog& catalog, int number) {
  const std::string kinds = quarn::ExpectedConversions(number);
  if (kinds == "siii") return quarn::FormatText(catalog, number, {"WWW", 20, 999, 999});
  if (kinds == "ii") return quarn::FormatText(catalog, number, {5, 5});
  if (kinds == "i") return quarn::FormatText(catalog, number, {999});
  return catalog.Text(number);
}

class LanguagePacksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    catalog_.ScanPacks();
    ASSERT_EQ(TTF_Init(), 0);
    font_ = TTF_OpenFont(quarn::kFontFile, quarn::kFontPoints);
    ASSERT_NE(font_, nullptr) << "the game's font is in its data directory";
  }
  void TearDown() override {
    if (font_) TTF_CloseFont(font_);
    TTF_Quit();
  }
  int Width(const std::string& text) const {
    int w = 0, h = 0;
    TTF_SizeText(font_, text.c_str(), &w, &h);
    return w;
  }
  quarn_test::DataDir data_;
  quarn::LanguageCatalog catalog_;
  TTF_Font* font_ = nullptr;
};

TEST_F(LanguagePacksTest, EveryPackHoldsEveryTextWithTheRightConversions) {
  ASSERT_GE(catalog_.PackCount(), 3);
  for (int pack = 0; pack < catalog_.PackCount(); ++pack) {
    catalog_.LoadPack(pack);
    ASSERT_EQ(catalog_.CurrentPack(), pack);
    const std::string name = catalog_.PackName(pack);
    EXPECT_FALSE(name.empty());
    EXPECT_FALSE(std::string(catalog_.PackAuthor(pack)).empty()) << name;
    for (const Place& p : kPlaces) {
      const std::string text = catalog_.Text(p.number);
      EXPECT_FALSE(text.empty()) << name << " text " << p.number;
      std::string kinds;
      EXPECT_TRUE(quarn::ConversionKinds(text, &kinds)) << name << " text " << p.number;
      EXPECT_EQ(kinds, quarn::ExpectedConversions(p.number)) << name << " text " << p.number;
    }
    for (int t = 23; t <= 43; ++t) EXPECT_FALSE(std::string(catalog_.Text(t)).empty()) << name << " " << t;
  }
}

TEST_F(LanguagePacksTest, EveryTextFitsWhereItIsDrawn) {
  ASSERT_GT(Width("Level 999"), 40) << "the font measures text";
  for (int pack = 0; pack < catalog_.PackCount(); ++pack) {
    catalog_.LoadPack(pack);
    const std::string name = catalog_.PackName(pack);
    for (const Place& p : kPlaces) {
      const std::string shown = Filled(catalog_, p.number);
      EXPECT_LE(Width(shown), p.room) << name << " text " << p.number << ": \"" << shown << "\"";
    }
    for (int id = 1; id <= 20; ++id) {
      const std::string line = std::string(catalog_.Text(23)) + " " + catalog_.Text(23 + id);
      EXPECT_LE(Width(line), kTreasureRoom) << name << ": \"" << line << "\"";
    }
    EXPECT_LE(Width(name), kPackNameRoom) << name;
    EXPECT_LE(Width(catalog_.PackAuthor(pack)), kAuthorRoom) << name;
  }
}

// A pack's word for a thing, folded for comparing forms: lower case, umlauts (Latin-1, as the
// packs are written) as their vowels, no closing colon.
std::string Folded(const std::string& word) {
  constexpr struct {
    unsigned char umlaut;
    char vowel;
  } kUmlauts[] = {{0xE4, 'a'}, {0xC4, 'a'}, {0xF6, 'o'}, {0xD6, 'o'}, {0xFC, 'u'}, {0xDC, 'u'}};
  std::string folded;
  for (const char c : word) {
    if (c == ':') continue;
    char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const auto& u : kUmlauts)
      if (static_cast<unsigned char>(c) == u.umlaut) letter = u.vowel;
    folded += letter;
  }
  return folded;
}

std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// Singular and plural of one word: alike but for an ending of up to two letters (Level, Levels;
// Livello, Livelli; Schatz, Schätze).
bool FormsOfOneWord(const std::string& a, const std::string& b) {
  const std::string x = Folded(a), y = Folded(b);
  size_t same = 0;
  while (same < x.size() && same < y.size() && x[same] == y[same]) ++same;
  return same >= 3 && same + 2 >= std::min(x.size(), y.size());
}

// An abbreviation of a word: its first letter, then some of its others in their order ("lv" of
// Level, "Sch" of Schatz), never another word's letters ("Lv" of Stufe).
bool Abbreviates(const std::string& abbreviation, const std::string& word) {
  const std::string a = Folded(abbreviation), w = Folded(word);
  if (a.empty() || a.size() >= w.size() || a[0] != w[0]) return false;
  size_t at = 0;
  for (const char c : w) at += at < a.size() && a[at] == c ? 1 : 0;
  return at == a.size();
}

struct NamedThing {
  const char* thing;
  int reference;             // its name is this text's first word
  std::vector<int> namedIn;  // texts that name it again in full
  int recordsColumn;         // the records row (text 11) abbreviates it after its n-th number
};

const NamedThing kNamedThings[] = {
    {"levels", 2, {5}, 3},
    {"treasures", 23, {4}, 1},
    {"diamonds", 19, {18}, 2},
};

}  // namespace

// One word for one thing in each pack: the texts that name the levels, the treasures or the
// diamonds (status bar, pause panel, treasure announcement) use one word for it, in its singular
// or plural, and the records row abbreviates that word.
TEST_F(LanguagePacksTest, EachThingHasOneNameInEachPack) {
  ASSERT_TRUE(FormsOfOneWord("Schatz", "Sch\xE4tze:"));
  ASSERT_FALSE(FormsOfOneWord("Steine", "Stufen"));
  ASSERT_FALSE(Abbreviates("Lv", "Stufe"));
  for (int pack = 0; pack < catalog_.PackCount(); ++pack) {
    catalog_.LoadPack(pack);
    const std::string packName = catalog_.PackName(pack);
    const std::vector<std::string> recordsRow = Words(catalog_.Text(11));
    for (const NamedThing& t : kNamedThings) {
      SCOPED_TRACE(packName + ", " + t.thing);
      const std::vector<std::string> reference = Words(catalog_.Text(t.reference));
      ASSERT_FALSE(reference.empty());
      const std::string name = reference[0];
      for (const int number : t.namedIn) {
        const std::string text = catalog_.Text(number);
        const std::vector<std::string> words = Words(text);
        const bool named = std::any_of(words.begin(), words.end(),
                                       [&](const std::string& word) { return FormsOfOneWord(name, word); });
        EXPECT_TRUE(named) << "\"" << name << "\" and text " << number << ": \"" << text << "\"";
      }
      int numbers = 0;
      std::string abbreviation;
      for (size_t i = 0; i + 1 < recordsRow.size(); ++i) {
        if (recordsRow[i] == "%i" && ++numbers == t.recordsColumn) abbreviation = recordsRow[i + 1];
      }
      EXPECT_TRUE(Abbreviates(abbreviation, name))
          << "\"" << name << "\" and the records row: \"" << catalog_.Text(11) << "\"";
    }
  }
}
