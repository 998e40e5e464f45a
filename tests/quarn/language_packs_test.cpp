// The game's own language packs: every text the game draws is there, takes the values the game
// passes, and fits where it is drawn on the 320 x 240 screen in the 12-point font.
#include <gtest/gtest.h>

#include <SDL/SDL_ttf.h>

#include <string>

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

}  // namespace

// One word for one thing: the status bar's diamond count and the pause panel's name the
// diamonds alike in every pack.
TEST_F(LanguagePacksTest, TheDiamondsHaveOneNameInEachPack) {
  for (int pack = 0; pack < catalog_.PackCount(); ++pack) {
    catalog_.LoadPack(pack);
    const std::string statusBar = catalog_.Text(19), pausePanel = catalog_.Text(18);
    const std::string word = statusBar.substr(0, statusBar.find(' '));
    EXPECT_FALSE(word.empty());
    EXPECT_EQ(pausePanel.compare(0, word.size(), word), 0)
        << catalog_.PackName(pack) << ": \"" << statusBar << "\" and \"" << pausePanel << "\"";
  }
}
