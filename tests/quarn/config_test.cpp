// "quarn.cfg": the lines that select a language pack, and what is written back.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "quarn/config.h"
#include "quarn/lang/language_catalog.h"
#include "tests/quarn/temp_dir.h"

namespace {

using quarn::languageCatalog;
using quarn_test::TempDir;

// The game's catalogue scanned the data directory's packs; a scratch directory links to them so
// that the configuration file can be written there.
class ConfigTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directory_symlink(dir_.previous() / "lang", dir_.path() / "lang");
    ASSERT_GE(languageCatalog.PackCount(), 3) << "the data directory holds the game's packs";
    languageCatalog.LoadPack(0);
  }
  TempDir dir_;
};

TEST_F(ConfigTest, LinesThatSelectAPackAndLinesThatDoNot) {
  struct Case {
    const char* file;
    int pack;
  };
  const Case cases[] = {
      {"lang=2\r\n", 2},
      {"lang=1\n", 1},
      {"lang=2", 2},
      {"# comment\r\nlang=1\r\n", 1},
      {"lang=1\r\nlang=2\r\n", 2},
      {"lang=9\r\n", 0},                  // no such pack: pack 0 stays
      {"lang=-1\r\n", 0},
      {"lang=4294967298\r\n", 0},         // beyond int: names no pack (it would wrap to 2)
      {"lang\r\n", 0},                    // no "=": the whole line is the key
      {"Lang=2\r\n", 0},
      {"lang =2\r\n", 0},
      {"=lang=2\r\n", 0},                 // the "=" must stand at the second character or later
      {"x=2\r\nlang", 2},                 // a last line "lang" without "=" keeps the value "=2"
      {"lang=\r\n", 0},                   // strtol reads nothing: pack 0
      {"lang=1\r\n", 1},
  };
  for (const Case& c : cases) {
    languageCatalog.LoadPack(0);
    dir_.Write(quarn::kConfigFile, c.file);
    quarn::ReadConfig();
    EXPECT_EQ(languageCatalog.CurrentPack(), c.pack) << c.file;
  }
}

TEST_F(ConfigTest, ALongLineEndsTheReading) {
  dir_.Write(quarn::kConfigFile, "lang=1\r\n" + std::string(1100, 'x') + "\r\nlang=2\r\n");
  quarn::ReadConfig();
  EXPECT_EQ(languageCatalog.CurrentPack(), 1);
}

TEST_F(ConfigTest, NoFileChangesNothing) {
  languageCatalog.LoadPack(1);
  quarn::ReadConfig();
  EXPECT_EQ(languageCatalog.CurrentPack(), 1);
}

TEST_F(ConfigTest, WriteConfigWritesTheCurrentPack) {
  languageCatalog.LoadPack(2);
  quarn::WriteConfig();
  EXPECT_EQ(dir_.Read(quarn::kConfigFile), "lang=2\r\n");
  languageCatalog.LoadPack(0);
  quarn::ReadConfig();
  EXPECT_EQ(languageCatalog.CurrentPack(), 2);
}

}  // namespace
