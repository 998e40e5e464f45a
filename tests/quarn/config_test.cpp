// "quarn.cfg": the lines that name a language pack, the pack to start with, and the file written back.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/testing.h"
#include "quarn/config.h"
#include "quarn/lang/language_catalog.h"
#include "tests/quarn/temp_dir.h"

namespace {


constexpr int kPacks = 3;

// The pack that a configuration file of this text names among three packs.
int PackNamedBy(const std::string& text) {
  std::FILE* file = std::tmpfile();
  std::fwrite(text.data(), 1, text.size(), file);
  std::rewind(file);
  const int pack = quarn::ConfiguredPack(file, kPacks);
  std::fclose(file);
  return pack;
}

TEST(ConfigTest, LinesThatNameAPackAndLinesThatDoNot) {
  struct Case {
    const char* file;
    int pack;  // -1: none
  };
  const Case cases[] = {
      {"lang=2\r\n", 2},
      {"lang=1\n", 1},
      {"lang=2", 2},
      {"# comment\r\nlang=1\r\n", 1},
      {"lang=1\r\nlang=2\r\n", 2},
      {"lang=2\r\nlang=9\r\n", 2},        // the last line that names a pack wins
      {"lang=9\r\n", -1},                 // no such pack
      {"lang=-1\r\n", -1},
      {"lang=4294967298\r\n", -1},        // beyond int: names no pack (it would wrap to 2)
      {"lang\r\n", -1},                   // no "=": the whole line is the key
      {"Lang=2\r\n", -1},
      {"lang =2\r\n", -1},
      {"=lang=2\r\n", -1},                // the "=" must stand at the second character or later
      {"x=2\r\nlang", 2},                 // a last line "lang" without "=" keeps the value "=2"
      {"lang=\r\n", 0},                   // strtol reads nothing: pack 0
      {"", -1},
  };
  for (const Case& c : cases) EXPECT_EQ(PackNamedBy(c.file), c.pack) << c.file;
}

TEST(ConfigTest, ALongLineEndsTheReading) {
  EXPECT_EQ(PackNamedBy("lang=1\r\n" + std::string(1100, 'x') + "\r\nlang=2\r\n"), 1);
}

// A file of many "lang=" lines is read once and names one pack; nothing is loaded per line.
TEST(ConfigTest, ManyLinesNameOnePack) {
  std::string text;
  for (int i = 0; i < 100000; ++i) text += i % 2 ? "lang=1\r\n" : "lang=2\r\n";
  text += "lang=7\r\n";
  EXPECT_EQ(PackNamedBy(text), 1);
}

// A catalogue of the game's packs, in a scratch directory where the configuration file is written.
class ConfigFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    catalog_.ScanPacks();
    ASSERT_GE(catalog_.PackCount(), kPacks) << "the data directory holds the game's packs";
  }
  quarn_test::DataDir dir_;
  quarn::LanguageCatalog catalog_;
};

TEST_F(ConfigFileTest, StartingPackIsTheNamedOneElseTheFirst) {
  EXPECT_EQ(quarn::StartingPack(catalog_), 0) << "no file";
  dir_.Write(quarn::kConfigFile, "lang=2\r\n");
  EXPECT_EQ(quarn::StartingPack(catalog_), 2);
  dir_.Write(quarn::kConfigFile, "lang=9\r\n");
  EXPECT_EQ(quarn::StartingPack(catalog_), 0);
}

TEST_F(ConfigFileTest, WriteConfigWritesTheCurrentPack) {
  catalog_.LoadPack(2);
  EXPECT_TRUE(quarn::WriteConfig(catalog_));
  EXPECT_EQ(dir_.Read(quarn::kConfigFile), "lang=2\r\n");
  EXPECT_EQ(quarn::StartingPack(catalog_), 2);
}

// Every step of the replacement failing: the old file stays byte for byte and nothing else is left.
TEST_F(ConfigFileTest, AFailedWriteKeepsTheOldFileAndLeavesNoTemporaryFile) {
  using Step = platform::ReplaceStep;
  catalog_.LoadPack(2);
  for (Step step : {Step::Write, Step::Sync, Step::Close, Step::Rename}) {
    dir_.Write(quarn::kConfigFile, "lang=1\r\n");
    platform::SetReplaceFault(step);
    EXPECT_FALSE(quarn::WriteConfig(catalog_)) << static_cast<int>(step);
    platform::SetReplaceFault(Step::None);
    EXPECT_EQ(dir_.Read(quarn::kConfigFile), "lang=1\r\n") << static_cast<int>(step);
    EXPECT_EQ(quarn_test::FilesIn(dir_.path()), (std::vector<std::string>{"lang", "media", quarn::kConfigFile}))
        << static_cast<int>(step);
  }
}

}  // namespace
