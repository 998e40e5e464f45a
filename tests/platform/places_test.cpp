// Where the player's files go: the installed layout, the XDG directories, reading the player's
// copy first, making the private directory, and a home that cannot take files.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "platform/file_replace.h"
#include "platform/paths.h"
#include "tests/platform/scratch.h"

namespace {

using platform_test::Scratch;

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(InstalledDataDir, FollowsTheProgramsPrefix) {
  struct Case {
    const char* executable;
    const char* expected;
  };
  const Case cases[] = {
      {"/usr/games/quarn", "/usr/share/games/quarn"},
      {"/opt/moved/prefix/games/quarn", "/opt/moved/prefix/share/games/quarn"},
      {"/home/p/local/bin/quarn", "/home/p/local/share/games/quarn"},
      {"/work/build/quarn/quarn", ""},  // a build tree
      {"quarn", ""},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::InstalledDataDir(c.executable, "quarn"), c.expected) << c.executable;
}

TEST(UserDirs, XdgVariablesWinOverTheHomeDefaults) {
  Scratch scratch;
  scratch.Env("HOME", "/home/player");
  scratch.Env("XDG_DATA_HOME", nullptr);
  scratch.Env("XDG_CONFIG_HOME", nullptr);
  EXPECT_EQ(platform::UserDataDir("brenvik"), "/home/player/.local/share/brenvik");
  EXPECT_EQ(platform::UserConfigDir("brenvik"), "/home/player/.config/brenvik");
  scratch.Env("XDG_DATA_HOME", "/data/here");
  scratch.Env("XDG_CONFIG_HOME", "/config/here");
  EXPECT_EQ(platform::UserDataDir("brenvik"), "/data/here/brenvik");
  EXPECT_EQ(platform::UserConfigDir("brenvik"), "/config/here/brenvik");
  // A relative XDG path is to be ignored.
  scratch.Env("XDG_DATA_HOME", "relative/data");
  EXPECT_EQ(platform::UserDataDir("brenvik"), "/home/player/.local/share/brenvik");
}

TEST(PlayerFiles, BuildTreeRunsReadAndWriteBesideTheData) {
  Scratch scratch;
  platform::SetPlaces(platform::Places());
  EXPECT_EQ(platform::ReadPath("quarn.cfg"), "quarn.cfg");
  EXPECT_EQ(platform::WritePath("records.dat"), "records.dat");
}

TEST(PlayerFiles, InstalledRunsReadThePlayersCopyFirstAndWriteOnlyTheirs) {
  Scratch scratch;
  const std::string user = scratch.Path("home/.local/share/quarn");
  platform::SetPlaces({scratch.Path("data"), true, user});
  // Nothing of the player's yet: the shipped default is read, nothing is made by reading.
  EXPECT_EQ(platform::ReadPath("quarn.cfg"), "quarn.cfg");
  EXPECT_FALSE(std::filesystem::exists(user));

  const std::string written = platform::WritePath("quarn.cfg");
  EXPECT_EQ(written, user + "/quarn.cfg");
  ASSERT_TRUE(platform::ReplaceFile(written, std::string("lang=1\r\n")));
  EXPECT_EQ(platform::ReadPath("quarn.cfg"), written);
  EXPECT_EQ(ReadAll(written), "lang=1\r\n");

  // The directories made on the way are the player's alone.
  for (const char* dir : {"home", "home/.local", "home/.local/share", "home/.local/share/quarn"}) {
    struct stat info;
    ASSERT_EQ(stat(scratch.Path(dir).c_str(), &info), 0) << dir;
    EXPECT_EQ(info.st_mode & 0777, 0700u) << dir;
  }
}

TEST(PlayerFiles, AHomeThatCannotTakeFilesFailsLikeASave) {
  Scratch scratch;
  // A file where the home directory should be: no directory can be made under it, even by root.
  const std::string home = scratch.Write("home", "not a directory");
  platform::SetPlaces({"", true, home + "/.local/share/brenvik"});
  EXPECT_FALSE(platform::ReplaceFile(platform::WritePath("save.dat"), std::string(24, '\0')));
  EXPECT_EQ(platform::ReadPath("save.dat"), "save.dat");
  // No home at all: nowhere to write.
  platform::SetPlaces({"", true, ""});
  EXPECT_FALSE(platform::ReplaceFile(platform::WritePath("save.dat"), std::string(24, '\0')));
}

TEST(PlayerFiles, MissingDataFileNamesTheFirstAbsentOne) {
  Scratch scratch;
  scratch.Write("lang/en.txt", "x");
  EXPECT_EQ(platform::MissingDataFile(scratch.Path(), {"lang", "lang/en.txt"}), "");
  EXPECT_EQ(platform::MissingDataFile(scratch.Path(), {"lang", "media/font.ttf", "x"}), "media/font.ttf");
}

}  // namespace
