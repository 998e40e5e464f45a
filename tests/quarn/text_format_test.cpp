// Pack texts reach printf only when their conversions match what the game passes.
#include <gtest/gtest.h>

#include <string>

#include "quarn/text_format.h"

namespace {

TEST(TextFormatTest, ExpectedConversionsOfTheFormattedTexts) {
  EXPECT_STREQ(quarn::ExpectedConversions(2), "i");
  EXPECT_STREQ(quarn::ExpectedConversions(11), "siii");
  EXPECT_STREQ(quarn::ExpectedConversions(19), "ii");
  EXPECT_STREQ(quarn::ExpectedConversions(12), "");
}

TEST(TextFormatTest, OneIntText) {
  struct Case {
    const char* text;
    const char* shown;
  };
  const Case cases[] = {
      {"Level %i", "Level 7"},
      {"Level %d", "Level 7"},
      {"Level %03i!", "Level 007!"},
      {"%-3d|", "7  |"},
      {"100%% at %i", "100% at 7"},
      {"%i%%", "7%"},
      {"Level", "Level"},                      // no conversion: count differs, shown as it stands
      {"Level %i %i", "Level %i %i"},          // one too many
      {"Level %s", "Level %s"},                // wrong type
      {"Level %n", "Level %n"},                // writes memory
      {"Level %*d", "Level %*d"},              // would take a width argument
      {"Level %1$d", "Level %1$d"},            // positional
      {"Level %ld", "Level %ld"},              // length modifier
      {"Level %f", "Level %f"},
      {"Level %999999d", "Level %999999d"},    // width above two digits
      {"Level %", "Level %"},                  // unfinished
      {"Level %#x", "Level 0x7"},
      {"Level %#d", "Level %#d"},              // '#' is undefined for d
      {"Level %u", "Level 7"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(quarn::FormatChecked(c.text, "i", {7}), c.shown) << c.text;
  }
}

TEST(TextFormatTest, RecordRowWithNameAndThreeNumbers) {
  EXPECT_EQ(quarn::FormatChecked("%s  %2i T %i D %i L", "siii", {"QEL", 3, 12, 4}), "QEL   3 T 12 D 4 L");
  EXPECT_EQ(quarn::FormatChecked("%i %s %i %i", "siii", {"QEL", 3, 12, 4}), "%i %s %i %i");  // order
  EXPECT_EQ(quarn::FormatChecked("%s %s %i %i", "siii", {"QEL", 3, 12, 4}), "%s %s %i %i");
  EXPECT_EQ(quarn::FormatChecked("%.2s", "s", {"QEL"}), "QE");
  EXPECT_EQ(quarn::FormatChecked("%05s", "s", {"QEL"}), "%05s");  // '0' is undefined for s
}

TEST(TextFormatTest, ArgumentsThatDoNotMatchTheNumberAreNotUsed) {
  // The game passing the wrong values is caught too: the text is shown as it stands.
  EXPECT_EQ(quarn::FormatChecked("Level %i", "i", {"oops"}), "Level %i");
  EXPECT_EQ(quarn::FormatChecked("Level %i", "i", {}), "Level %i");
}

TEST(TextFormatTest, ConversionKinds) {
  std::string kinds;
  EXPECT_TRUE(quarn::ConversionKinds("%s has %i of %d (%x) %%", &kinds));
  EXPECT_EQ(kinds, "sii" "i");
  EXPECT_FALSE(quarn::ConversionKinds("%p", &kinds));
  EXPECT_FALSE(quarn::ConversionKinds("%hhn", &kinds));
}

}  // namespace
