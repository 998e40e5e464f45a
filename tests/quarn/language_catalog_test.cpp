// The language-pack catalogue on small packs written by the tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "quarn/lang/language_catalog.h"
#include "tests/quarn/temp_dir.h"

namespace {

using quarn::LanguageCatalog;
using quarn_test::TempDir;

// Packs are numbered in file-name order.
int PackNumber(const std::string& fileName) {
  // A name's position in this list stands for its pack number, so the result matches the catalogue
  // only while FilesIn lists the same entries in the same order. The path is relative, so the
  // TempDir must still be alive.
  const std::vector<std::string> names = quarn_test::FilesIn("lang");
  const auto found = std::find(names.begin(), names.end(), fileName);
  // A missing name gives -1, which the catalogue handles as out of range: empty names, and a load
  // that changes nothing.
  return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

// The reader cuts one character off the end of each line, whichever it is. With CR LF that is the
// CR; with a bare LF it is the last letter, so "English" becomes "Englis".
TEST(LanguageCatalogTest, CrLfLinesKeepTheirTextAndLfLinesLoseTheLastCharacter) {
  TempDir dir;
  dir.Write("lang/crlf", "@lang English\r\n@author Ada\r\n@7 two words\r\n");
  dir.Write("lang/lf", "@lang English\n@author Ada\n@7 two words\n");
  LanguageCatalog catalog;
  catalog.ScanPacks();
  ASSERT_EQ(catalog.PackCount(), 2);
  const int crlf = PackNumber("crlf"), lf = PackNumber("lf");
  EXPECT_STREQ(catalog.PackName(crlf), "English");
  EXPECT_STREQ(catalog.PackAuthor(crlf), "Ada");
  EXPECT_STREQ(catalog.PackName(lf), "Englis");
  EXPECT_STREQ(catalog.PackAuthor(lf), "Ad");
  catalog.LoadPack(crlf);
  EXPECT_STREQ(catalog.Text(7), "two words");
  catalog.LoadPack(lf);
  // Shows that the second load took effect, so the shortened text below comes from this pack.
  EXPECT_EQ(catalog.CurrentPack(), lf);
  EXPECT_STREQ(catalog.Text(7), "two word");
}

TEST(LanguageCatalogTest, GapsDuplicatesCommentsAndBadNumbers) {
  TempDir dir;
  // Number 1 appears twice and the later line wins. "@nokey" and "@8" have no blank after the key,
  // so they hold no text, and the second "@lang" neither renames the pack nor becomes a text.
  dir.Write("lang/p",
            "free comment line\r\n"
            "@lang P\r\n@author A\r\n"
            "@1 one\r\n"
            "@5 five\r\n"
            "  @6 indented, so not a key\r\n"
            "@1 one again\r\n"
            "@-3 negative\r\n"
            "@10000 above the bound\r\n"
            "@99999999999999999999 far above\r\n"
            "@nokey\r\n"
            "@lang Q\r\n"
            "@8\r\n");
  LanguageCatalog catalog;
  catalog.ScanPacks();
  EXPECT_STREQ(catalog.PackName(0), "P") << "the first header line names the pack";
  catalog.LoadPack(0);
  EXPECT_STREQ(catalog.Text(1), "one again");
  EXPECT_STREQ(catalog.Text(5), "five");
  // The list covers the gaps and also the places where a misread line could land: 3 if the minus
  // sign were dropped, 6 for the indented line, 8 for the key without a blank, 10000 for the
  // number just above the bound.
  for (int n : {0, 2, 3, 4, 6, 7, 8, 9, 10000, 123456}) EXPECT_STREQ(catalog.Text(n), "") << n;
  EXPECT_STREQ(catalog.Text(-1), "");
}

TEST(LanguageCatalogTest, OneLinePacks) {
  struct Case {
    const char* what;
    const char* file;
    int number;
    const char* text;
  };
  // Each file starts with a "@lang" line. The whole key must match for a header, so "@language" is
  // an ordinary key, and having no digits it counts as 0. In "@12b" the number ends at the "b",
  // giving 12.
  const Case cases[] = {
      {"a key word without digits is number 0", "@lang P\r\n@language zero\r\n", 0, "zero"},
      {"a last line without LF is taken", "@lang P\r\n@3 last\r", 3, "last"},
      {"leading zeros", "@lang P\r\n@007 seven\r\n", 7, "seven"},
      {"digits end the number", "@lang P\r\n@12b twelve\r\n", 12, "twelve"},
  };
  for (const Case& c : cases) {
    // A new directory and catalogue for each case keep the file the only pack, so its number is 0.
    TempDir dir;
    dir.Write("lang/p", c.file);
    LanguageCatalog catalog;
    catalog.ScanPacks();
    catalog.LoadPack(0);
    EXPECT_STREQ(catalog.Text(c.number), c.text) << c.what;
  }
}

// An over-long line loses only itself, and is named with its file and number.
TEST(LanguageCatalogTest, ALineOf1024CharactersIsNamedAndSkipped) {
  TempDir dir;
  const std::string fits = "@2 " + std::string(1023 - 4, 'a') + "\r";  // 1023 characters before the LF
  // Three characters for "@3 ", 1020 letters and the CR make 1024, one more than the longest line
  // that is read.
  const std::string tooLong = "@3 " + std::string(1024 - 4, 'b') + "\r";
  dir.Write("lang/p", "@lang P\r\n@1 before\r\n" + fits + "\n" + tooLong + "\n@4 after\r\n");
  LanguageCatalog catalog;
  catalog.ScanPacks();
  catalog.LoadPack(0);
  EXPECT_STREQ(catalog.Text(1), "before");
  // Of the 1023 characters, the key takes two, the blank one and the dropped CR one, which leaves
  // 1019 letters.
  EXPECT_EQ(std::strlen(catalog.Text(2)), 1023u - 4u);
  EXPECT_STREQ(catalog.Text(3), "");
  EXPECT_STREQ(catalog.Text(4), "after") << "the reading goes on after the over-long line";
  EXPECT_EQ(catalog.TakeProblems(),
            std::vector<std::string>{"lang/p: line 4 is longer than 1023 characters (skipped)"});
}

TEST(LanguageCatalogTest, ANewPackReplacesTheWholeTextTable) {
  TempDir dir;
  std::string sixty = "@lang Sixty\r\n", fifty = "@lang Fifty\r\n";
  // For i = 55 this adds "@55 s55", a number that the shorter pack lacks, so a text left over from
  // the first load would show up there.
  for (int i = 0; i < 60; ++i) sixty += "@" + std::to_string(i) + " s" + std::to_string(i) + "\r\n";
  for (int i = 0; i < 50; ++i) fifty += "@" + std::to_string(i) + " f" + std::to_string(i) + "\r\n";
  dir.Write("lang/sixty", sixty);
  dir.Write("lang/fifty", fifty);
  LanguageCatalog catalog;
  catalog.ScanPacks();
  catalog.LoadPack(PackNumber("sixty"));
  EXPECT_STREQ(catalog.Text(55), "s55");
  catalog.LoadPack(PackNumber("fifty"));
  EXPECT_STREQ(catalog.Text(55), "");
  EXPECT_STREQ(catalog.Text(49), "f49");
}

TEST(LanguageCatalogTest, OutOfRangeLookupsGiveEmptyStringsAndLoadsChangeNothing) {
  TempDir dir;
  dir.Write("lang/a", "@lang A\r\n@author X\r\n@1 first\r\n");
  dir.Write("lang/b", "@lang B\r\n@author Y\r\n@1 second\r\n");
  LanguageCatalog catalog;
  catalog.ScanPacks();
  EXPECT_STREQ(catalog.Text(1), "") << "nothing is loaded before the first LoadPack";
  const int a = PackNumber("a");
  catalog.LoadPack(a);
  EXPECT_STREQ(catalog.PackName(catalog.PackCount()), "");
  EXPECT_STREQ(catalog.PackName(-1), "");
  EXPECT_STREQ(catalog.PackAuthor(catalog.PackCount()), "");
  // -1 and PackCount() are the nearest numbers on either side of the valid range.
  catalog.LoadPack(-1);
  catalog.LoadPack(catalog.PackCount());
  EXPECT_EQ(catalog.CurrentPack(), a);
  EXPECT_STREQ(catalog.Text(1), "first");

  // A pack removed after the scan: still listed, but loading it changes nothing.
  std::filesystem::remove("lang/b");
  // With two packs numbered 0 and 1, 1 - a is the other one. Its name was kept from the scan, but
  // its texts are read only on loading, so the failed load must leave both the current number and
  // the current texts alone.
  catalog.LoadPack(1 - a);
  EXPECT_EQ(catalog.CurrentPack(), a);
  EXPECT_STREQ(catalog.Text(1), "first");
  EXPECT_EQ(catalog.PackCount(), 2);
  EXPECT_STREQ(catalog.PackName(1 - a), "B");
}

TEST(LanguageCatalogTest, PacksWithoutHeadersOrUnreadableOnesStayListed) {
  TempDir dir;
  dir.Write("lang/bare", "@1 no headers\r\n");
  // A directory inside "lang" takes a pack number like a file does, with an empty name.
  std::filesystem::create_directories("lang/subdir");
  LanguageCatalog catalog;
  catalog.ScanPacks();
  ASSERT_EQ(catalog.PackCount(), 2);
  EXPECT_STREQ(catalog.PackName(PackNumber("bare")), "");
  EXPECT_STREQ(catalog.PackAuthor(PackNumber("bare")), "");
  EXPECT_STREQ(catalog.PackName(PackNumber("subdir")), "");
}

// A pack in use without any text would blank every screen: the first pack with texts speaks for it.
TEST(LanguageCatalogTest, APackWithoutTextsTakesTheTextsOfTheFirstPackThatHasSome) {
  TempDir dir;
  // "@2 " has a blank but nothing after it once the CR is cut, so it does not count as a text and
  // the pack still needs the fallback.
  dir.Write("lang/empty", "@lang Empty\r\n@author X\r\n@2 \r\njust a comment\r\n");
  dir.Write("lang/full", "@lang Full\r\n@author Y\r\n@1 full one\r\n");
  dir.Write("lang/other", "@lang Other\r\n@author Z\r\n@1 other one\r\n");
  std::filesystem::create_directories("lang/folder");  // opens, but yields nothing
  LanguageCatalog catalog;
  catalog.ScanPacks();
  ASSERT_EQ(catalog.PackCount(), 4);
  const int full = PackNumber("full"), other = PackNumber("other");
  // "First" means the lowest pack number among those with texts, not the order of writing.
  const char* first = full < other ? "full one" : "other one";
  const struct {
    const char* pack;
    const char* problem;
  } silents[] = {{"empty", "no texts"}, {"folder", "not a regular file"}};
  for (const auto& silent : silents) {
    catalog.LoadPack(PackNumber(silent.pack));
    EXPECT_EQ(catalog.CurrentPack(), PackNumber(silent.pack)) << silent.pack << " stays the pack in use";
    EXPECT_STREQ(catalog.Text(1), first) << silent.pack;
    EXPECT_STREQ(catalog.Text(2), "") << silent.pack;
    // Named before the fallback, then the fallback itself.
    const std::vector<std::string> said = catalog.TakeProblems();
    // Each round must find just its own two messages, so those of the round before must be gone by
    // then.
    ASSERT_EQ(said.size(), 2u) << silent.pack;
    EXPECT_EQ(said[0], std::string("lang/") + silent.pack + ": " + silent.problem);
    // Position 0 means the message starts with this; the name of the pack that lends its texts is
    // left open.
    EXPECT_EQ(said[1].find(std::string("lang/") + silent.pack + ": using the texts of lang/"), 0u) << said[1];
  }
  catalog.LoadPack(other);
  EXPECT_STREQ(catalog.Text(1), "other one") << "a pack with texts uses its own";
}

// Packs are numbered in file-name order, whatever order the directory lists them in: adding a
// pack never changes which pack an existing number names because of the file system.
TEST(LanguageCatalogTest, PacksAreNumberedInFileNameOrder) {
  TempDir dir;
  // Written out of order on purpose. The comparison is by character code, so the capital "B" (66)
  // comes before the small "a" (97).
  for (const char* name : {"mid", "zed", "alpha", "Beta"}) {
    dir.Write(std::string("lang/") + name, std::string("@lang ") + name + "\r\n@1 text\r\n");
  }
  LanguageCatalog catalog;
  catalog.ScanPacks();
  ASSERT_EQ(catalog.PackCount(), 4);
  EXPECT_STREQ(catalog.PackName(0), "Beta");
  EXPECT_STREQ(catalog.PackName(1), "alpha");
  EXPECT_STREQ(catalog.PackName(2), "mid");
  EXPECT_STREQ(catalog.PackName(3), "zed");
}

TEST(LanguageCatalogTest, NoLangDirectoryMeansNoPacks) {
  TempDir dir;
  LanguageCatalog catalog;
  catalog.ScanPacks();
  EXPECT_EQ(catalog.PackCount(), 0);
  catalog.LoadPack(0);
  // The current number is 0 even without packs, so it does not prove that a pack is loaded;
  // PackCount() tells that.
  EXPECT_EQ(catalog.CurrentPack(), 0);
  EXPECT_STREQ(catalog.Text(0), "");
}

TEST(LanguageCatalogTest, SplitPackLineTable) {
  struct Case {
    const char* line;
    bool valid;
    const char* key;
    const char* text;
  };
  // In "@7 two words\r" the blank at index 2 ends the key, and the text runs from index 3 up to
  // the last character, which is dropped. In " @7 lead" the search skips index 0 and finds the
  // blank at 3, so the key keeps its leading blank. Without such a blank the line is not valid.
  const Case cases[] = {
      {"@7 two words\r", true, "@7", "two words"},
      {"@7 x", true, "@7", ""},        // the last character is always dropped
      {"@7 ", true, "@7", ""},
      {" @7 lead", true, " @7", "lea"},  // the blank must stand at the second character or later
      {"@7", false, "", ""},
      {"", false, "", ""},
  };
  for (const Case& c : cases) {
    const quarn::PackLine split = quarn::SplitPackLine(c.line);
    EXPECT_EQ(split.valid, c.valid) << c.line;
    // Key and text are compared for invalid lines too: both must then be empty.
    EXPECT_EQ(split.key, c.key) << c.line;
    EXPECT_EQ(split.text, c.text) << c.line;
  }
}

}  // namespace
