// Where the player's files go: the installed layout, the XDG directories, reading the player's
// copy first, making the private directory, and a home that cannot take files.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/file_replace.h"
#include "platform/paths.h"
#include "platform/testing.h"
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
  platform::SetPlaces({scratch.Path("data"), true, user, "", ""});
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
  platform::SetPlaces({"", true, home + "/.local/share/brenvik", home + "/.config/brenvik", home + "/Pictures/brenvik"});
  EXPECT_FALSE(platform::ReplaceFile(platform::WritePath("save.dat"), std::string(24, '\0')));
  EXPECT_EQ(platform::ReadPath("save.dat"), "save.dat");
  // No home at all: nowhere to write.
  EXPECT_FALSE(platform::ReplaceFile(platform::SettingWritePath("quarn.cfg"), std::string("lang=1\r\n")));
  EXPECT_FALSE(platform::CreateFileWhole(platform::PicturePath("screen1.bmp"), "BM", 2));
  platform::SetPlaces({"", true, "", "", ""});
  EXPECT_FALSE(platform::ReplaceFile(platform::WritePath("save.dat"), std::string(24, '\0')));
  EXPECT_FALSE(platform::ReplaceFile(platform::SettingWritePath("quarn.cfg"), std::string("lang=1\r\n")));
  EXPECT_FALSE(platform::CreateFileWhole(platform::PicturePath("screen1.bmp"), "BM", 2));
}

TEST(PlayerFiles, ASettingLivesInTheConfigDirectoryAndAnOldCopyIsMovedThereOnce) {
  Scratch scratch;
  const std::string data = scratch.Path("home/.local/share/quarn");
  const std::string config = scratch.Path("home/.config/quarn");
  platform::SetPlaces({scratch.Path("data"), true, data, config, ""});
  // Nothing of the player's: the shipped one, and nothing made by reading.
  EXPECT_EQ(platform::SettingReadPath("quarn.cfg"), "quarn.cfg");
  EXPECT_FALSE(std::filesystem::exists(config));

  // An older version's copy among the player's files is moved, content and all, and read there.
  scratch.Write("home/.local/share/quarn/quarn.cfg", "lang=2\r\n");
  EXPECT_EQ(platform::SettingReadPath("quarn.cfg"), config + "/quarn.cfg");
  EXPECT_EQ(ReadAll(config + "/quarn.cfg"), "lang=2\r\n");
  EXPECT_FALSE(std::filesystem::exists(data + "/quarn.cfg"));
  struct stat info;
  ASSERT_EQ(stat(config.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);

  // Once both exist, the settings directory's wins; writes go there only.
  scratch.Write("home/.local/share/quarn/quarn.cfg", "lang=0\r\n");
  EXPECT_EQ(platform::SettingReadPath("quarn.cfg"), config + "/quarn.cfg");
  ASSERT_TRUE(platform::ReplaceFile(platform::SettingWritePath("quarn.cfg"), std::string("lang=1\r\n")));
  EXPECT_EQ(ReadAll(config + "/quarn.cfg"), "lang=1\r\n");
  EXPECT_EQ(ReadAll(data + "/quarn.cfg"), "lang=0\r\n");

  // A build-tree run keeps its setting beside the data.
  platform::SetPlaces(platform::Places());
  EXPECT_EQ(platform::SettingReadPath("quarn.cfg"), "quarn.cfg");
  EXPECT_EQ(platform::SettingWritePath("quarn.cfg"), "quarn.cfg");
}

TEST(UserDirs, PicturesComeFromUserDirsElseTheHomesPictures) {
  Scratch scratch;
  scratch.Env("HOME", scratch.Path("home").c_str());
  scratch.Env("XDG_CONFIG_HOME", nullptr);
  const std::string home = scratch.Path("home");
  EXPECT_EQ(platform::UserPicturesDir("brenvik"), home + "/Pictures/brenvik");  // no user-dirs.dirs
  struct Case {
    std::string lines;
    std::string expected;
    std::string said = "";  // on standard error
  };
  const std::string file = home + "/.config/user-dirs.dirs";
  const Case cases[] = {
      {"# written by xdg-user-dirs-update\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n", home + "/Bilder/brenvik"},
      {"XDG_DESKTOP_DIR=\"$HOME/Desktop\"\r\n  XDG_PICTURES_DIR=\"/srv/pics\"\r\n", "/srv/pics/brenvik"},
      {"XDG_PICTURES_DIR=\"$HOME\"\n", home + "/brenvik"},
      {"XDG_PICTURES_DIR=\"relative/pics\"\n", home + "/Pictures/brenvik"},  // not absolute: ignored
      {"XDG_PICTURES_DIR=$HOME/unquoted\n", home + "/Pictures/brenvik"},
      {"XDG_PICTURES_DIR=\"$HOMEWORK/x\"\n", home + "/Pictures/brenvik"},
      {"XDG_PICTURES_DIR=\"/a\"\nXDG_PICTURES_DIR=\"/b\"\n", "/b/brenvik"},  // the last line wins
      {std::string(200000, 'x') + "\nXDG_PICTURES_DIR=\"/far\"\n", home + "/Pictures/brenvik",
       "brenvik: cannot read " + file + ": larger than 65536 bytes\n"},  // past the bound: not the desktop's
      {std::string("\0\1\2", 3), home + "/Pictures/brenvik"},
  };
  for (const auto& c : cases) {
    scratch.Write("home/.config/user-dirs.dirs", c.lines);
    testing::internal::CaptureStderr();
    EXPECT_EQ(platform::UserPicturesDir("brenvik"), c.expected) << c.lines.substr(0, 60);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.said);
  }
  scratch.Env("XDG_CONFIG_HOME", scratch.Path("elsewhere").c_str());
  scratch.Write("elsewhere/user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/Fotos\"\n");
  EXPECT_EQ(platform::UserPicturesDir("brenvik"), home + "/Fotos/brenvik");
}

TEST(PlayerFiles, APictureIsWrittenWholeIntoItsFolderAndNeverOverAnOlderOne) {
  Scratch scratch;
  const std::string pictures = scratch.Path("home/Pictures/brenvik");
  platform::SetPlaces({"", true, scratch.Path("home/.local/share/brenvik"), "", pictures});
  const std::string path = platform::PicturePath("screen1.bmp");
  EXPECT_EQ(path, pictures + "/screen1.bmp");
  EXPECT_TRUE(std::filesystem::is_directory(pictures));
  ASSERT_TRUE(platform::CreateFileWhole(path, "first", 5));
  errno = 0;
  EXPECT_FALSE(platform::CreateFileWhole(path, "second", 6));
  EXPECT_EQ(errno, EEXIST);
  EXPECT_EQ(ReadAll(path), "first");
  // A write that fails half-way leaves no file and nothing temporary.
  platform::SetReplaceFault(platform::ReplaceStep::Write);
  EXPECT_FALSE(platform::CreateFileWhole(pictures + "/screen2.bmp", "second", 6));
  platform::SetReplaceFault(platform::ReplaceStep::None);
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(pictures)) names.push_back(entry.path().filename().string());
  EXPECT_EQ(names, std::vector<std::string>{"screen1.bmp"});
}

TEST(PlayerFiles, MissingDataFileNamesTheFirstAbsentOne) {
  Scratch scratch;
  scratch.Write("lang/en.txt", "x");
  EXPECT_EQ(platform::MissingDataFile(scratch.Path(), {"lang", "lang/en.txt"}), "");
  EXPECT_EQ(platform::MissingDataFile(scratch.Path(), {"lang", "media/font.ttf", "x"}), "media/font.ttf");
}

}  // namespace
