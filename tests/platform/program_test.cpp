// A game's start on a PC: help, finding the data (installed, -data, build tree), where the player's
// files go, keys.cfg, and the one-line refusals for data or keys that cannot be used.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/paths.h"
#include "platform/program.h"
#include "platform/testing.h"
#include "platform/version.h"
#include "tests/pc_only.h"
#include "tests/platform/scratch.h"

namespace {

using platform_test::Scratch;

// Runs platform::SetUpAs against a made-up game inside a scratch directory and judges each start
// by its status, its stderr, the working directory and the options and places it leaves behind.
// The fixture sets HOME and the start directory, a test lays out data and keys.cfg, and Run then
// performs the start and keeps what was said. No status means the game goes on, 0 that help or the
// version was printed, 1 that data or keys.cfg cannot be used, 2 that the words or the input
// script are refused. Options, environment and working directory belong to the whole process, so
// files and settings must be in place before Run.
const platform::Program kGame{"testgame",
                              platform::KeyMode::FullPad,
                              {"media/font.ttf", "lang"},
                              "  -own        the game's own word\n  -level L    start at level L\n",
                              "  Z          confirm\n",
                              {{"-own", ""}, {"-level", "L", 1, 5}, {"-name", "TEXT"}},
                              {}};

class SetUpTest : public testing::Test {
 protected:
  void SetUp() override {
    // The skip stands first so that no environment or directory is touched where the test does not
    // apply.
    SKIP_ON_HANDHELD("no desktop start-up");
    scratch_.Env("HOME", scratch_.Path("home").c_str());
    // With neither XDG variable in force the user's directories derive from HOME, as .local/share
    // and .config. A value from the developer's own session would move them and break the expected
    // paths.
    scratch_.Env("XDG_DATA_HOME", nullptr);
    scratch_.Env("XDG_CONFIG_HOME", nullptr);
    std::filesystem::create_directories(scratch_.Path("start"));
    // Relative words such as "-data mine" are resolved from here, and a refused start has to leave
    // the process here.
    std::filesystem::current_path(scratch_.Path("start"));
  }

  // The options SetUp installed (keys.cfg's table among them) do not outlive the test.
  void TearDown() override { platform::Configure(platform::Options()); }

  // Makes both things kGame requires, the font file and the directory "lang", which comes into
  // being through the file inside it. `dir` is relative to the scratch directory.
  void MakeData(const std::string& dir) {
    scratch_.Write(dir + "/media/font.ttf", "font");
    scratch_.Write(dir + "/lang/en.txt", "@lang English");
  }

  // Runs the start-up as the program at `executable` with the given words, keeping its stderr.
  std::optional<int> Run(const std::string& executable, std::vector<std::string> words) {
    // The argument list points into the strings of `words`, which is this function's own copy and
    // outlives the call. The first entry points at a literal, so the start-up must not write
    // through it.
    std::vector<char*> argv{const_cast<char*>("testgame")};
    for (auto& w : words) argv.push_back(w.data());
    testing::internal::CaptureStderr();
    const auto status = platform::SetUpAs(executable, static_cast<int>(argv.size()), argv.data(), kGame);
    // Replaced on every run, so in a loop over cases errors_ holds the last run's text alone.
    errors_ = testing::internal::GetCapturedStderr();
    return status;
  }

  // No test puts a program at this path. The path by itself marks an installed game, whose data is
  // then expected under prefix/share/games/testgame.
  std::string Installed() const { return scratch_.Path("prefix/games/testgame"); }
  static std::string Here() { return std::filesystem::current_path().string(); }

  Scratch scratch_;
  std::string errors_;
};

TEST_F(SetUpTest, HelpPrintsTheOptionsAndControlsAndEndsWithZero) {
  for (const char* word : {"-h", "--help"}) {
    testing::internal::CaptureStdout();
    // The help word comes after another option, so it need not be first. No data has been made
    // either, so help must be answered before the search for data could fail.
    const auto status = Run(Installed(), {"-scale", "3", word});
    const std::string help = testing::internal::GetCapturedStdout();
    ASSERT_EQ(status, std::optional<int>(0)) << word;
    // The list mixes the platform's own options and keys with text from kGame, so the help has to
    // join both.
    for (const char* part : {"usage: testgame", "-fullscreen", "-scale N", "-data DIR", "--help", "Alt+Enter",
                             "-own", "Z          confirm", "keys.cfg"}) {
      EXPECT_NE(help.find(part), std::string::npos) << word << " lacks " << part;
    }
  }
}

TEST_F(SetUpTest, VersionPrintsTheProjectsVersionAndEndsWithZero) {
  for (const char* word : {"--version", "-version"}) {
    testing::internal::CaptureStdout();
    const auto status = Run(Installed(), {word});
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(status, std::optional<int>(0)) << word;
    // Equality rather than a search: nothing but the name, a space, the version and a line end may
    // be printed.
    EXPECT_EQ(printed, std::string("testgame ") + platform::kVersion + "\n") << word;
  }
  // With an empty version the comparison above would still hold for "testgame " and a line end.
  EXPECT_NE(std::string(platform::kVersion), "");
}

TEST_F(SetUpTest, UnknownWordsAndValuesOutOfRangeAreOneLineNamingThemAndStatusTwo) {
  // Usable data is in place, so the words alone can be the reason for a refusal.
  MakeData("prefix/share/games/testgame");
  struct Case {
    std::vector<std::string> words;
    std::vector<std::string> named;  // what the one line must say
  };
  // The values of -scale probe each way a number can fail: just outside 1 to 8, no number at all,
  // text after it ("2x"), a blank before it, and one too large for 64 bits. In "-fullscreen 3" the
  // option takes no value, so the 3 is judged as a word of its own and is unknown.
  const Case cases[] = {
      {{"-x"},
       {"unknown option \"-x\"", "-fullscreen, -scale N, -data DIR, -record FILE, -replay FILE, -continue, -own, "
                                  "-level L, -name TEXT, --version, -h"}},
      {{"--fulscreen"}, {"\"--fulscreen\""}},
      {{"---fullscreen"}, {"\"---fullscreen\""}},
      {{"level"}, {"unknown option \"level\""}},
      {{"-fullscreen", "3"}, {"unknown option \"3\""}},
      {{"-scale", "0"}, {"-scale 0: N must be a whole number from 1 to 8"}},
      {{"-scale", "9"}, {"-scale 9: N must be a whole number from 1 to 8"}},
      {{"-scale", "abc"}, {"-scale abc: N must be a whole number from 1 to 8"}},
      {{"-scale", "2x"}, {"-scale 2x"}},
      {{"-scale", "-2"}, {"-scale -2"}},
      {{"-scale", " 2"}, {"-scale  2"}},
      {{"-scale", "99999999999999999999"}, {"from 1 to 8"}},
      {{"--scale", "9"}, {"--scale 9: N must be"}},
      {{"-scale"}, {"-scale needs N, a whole number from 1 to 8"}},
      {{"-data"}, {"-data needs DIR"}},
      {{"-level", "6"}, {"-level 6: L must be a whole number from 1 to 5"}},
      {{"-frames", "0"}, {"-frames 0"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Run(Installed(), c.words), std::optional<int>(2)) << c.words[0];
    // Needed before the one-line check: for an empty string size() - 1 wraps round to npos, which
    // is also what find returns when there is no line end, so silence would pass as one line.
    ASSERT_FALSE(errors_.empty()) << c.words[0];
    // rfind with position 0 can match at the very start and nowhere else, so this asks whether the
    // text begins with the game's name.
    EXPECT_EQ(errors_.rfind("testgame: ", 0), 0u) << errors_;
    // The first line end must be the last character, which allows exactly one line.
    EXPECT_EQ(errors_.find('\n'), errors_.size() - 1) << errors_;
    for (const auto& part : c.named) EXPECT_NE(errors_.find(part), std::string::npos) << part << " in " << errors_;
    EXPECT_EQ(Here(), scratch_.Path("start"));  // refused before anything else
  }
}

TEST_F(SetUpTest, EveryOptionIsAcceptedWithOneDashOrTwoAndTheGameSeesOneDash) {
  MakeData("prefix/share/games/testgame");
  // 8 and 5 are the upper ends of their ranges and must still be accepted, and a frame step of 0
  // is valid although "-frames 0" is refused.
  std::vector<std::string> words{"--fullscreen", "--scale", "8", "-own", "--level", "5", "-name", "-x", "-framestep", "0"};
  // The arguments are built here instead of through Run because the test looks at them after the
  // start-up has changed them.
  std::vector<char*> argv{const_cast<char*>("testgame")};
  for (auto& w : words) argv.push_back(w.data());
  testing::internal::CaptureStderr();
  const auto status = platform::SetUpAs(Installed(), static_cast<int>(argv.size()), argv.data(), kGame);
  errors_ = testing::internal::GetCapturedStderr();
  ASSERT_EQ(status, std::nullopt) << errors_;
  EXPECT_TRUE(platform::CurrentOptions().fullscreen);
  EXPECT_EQ(platform::CurrentOptions().scale, 8);
  // Both dashed forms reach the game as one, so its own parsing compares against a single
  // spelling. Positions stay as given: "--level" was the fifth word and is still argv[5].
  EXPECT_EQ(std::string(argv[1]), "-fullscreen");
  EXPECT_EQ(std::string(argv[5]), "-level");
  EXPECT_EQ(std::string(argv[8]), "-x");  // a value, never taken for an option
}

TEST_F(SetUpTest, AnInstalledGameReadsItsPrefixesDataAndWritesUnderTheHome) {
  MakeData("prefix/share/games/testgame");
  ASSERT_EQ(Run(Installed(), {}), std::nullopt) << errors_;
  // The game runs inside its data directory and can open its files by relative names. That is why
  // the paths for writing, checked below, have to lead elsewhere in full.
  EXPECT_EQ(Here(), scratch_.Path("prefix/share/games/testgame"));
  const platform::Places& places = platform::CurrentPlaces();
  EXPECT_TRUE(places.userFiles);
  EXPECT_EQ(places.userDir, scratch_.Path("home/.local/share/testgame"));
  EXPECT_EQ(places.configDir, scratch_.Path("home/.config/testgame"));
  EXPECT_EQ(places.picturesDir, scratch_.Path("home/Pictures/testgame"));
  EXPECT_EQ(platform::WritePath("x.dat"), scratch_.Path("home/.local/share/testgame/x.dat"));
  EXPECT_EQ(errors_, "");
}

TEST_F(SetUpTest, DataGivenWithDashDataWinsAndRelativePathsMeanTheStartDirectory) {
  MakeData("prefix/share/games/testgame");
  // Both sets of data are complete, so the choice between them can come from -data alone.
  MakeData("start/mine");
  ASSERT_EQ(Run(Installed(), {"-data", "mine", "-capture-dir", "shots"}), std::nullopt) << errors_;
  EXPECT_EQ(Here(), scratch_.Path("start/mine"));
  // The directory for captures was given relative to the start directory, but the process has
  // moved into the data by now. It has to be made absolute before that move or "shots" would land
  // among the game's data.
  EXPECT_EQ(platform::CurrentOptions().captureDir, scratch_.Path("start") + "/shots");
  EXPECT_TRUE(platform::CurrentPlaces().userFiles);  // still an installed program
}

TEST_F(SetUpTest, DataThatCannotBeUsedIsOneLineNamingThePathAndStatusOne) {
  MakeData("lacking");
  // Leaves the font but no "lang": data that is partly there must be refused like data that is
  // missing.
  std::filesystem::remove_all(scratch_.Path("lacking/lang"));
  struct Case {
    std::string executable;
    std::vector<std::string> words;
    std::string named;
  };
  // The last case gives a relative path, which leads from start/ to the scratch directory's
  // lacking/. Its expected text is just the last part of the path, so the message may spell the
  // rest either way.
  const Case cases[] = {
      {Installed(), {}, scratch_.Path("prefix/share/games/testgame")},        // installed without data
      {Installed(), {"-data", scratch_.Path("nowhere")}, scratch_.Path("nowhere")},
      {Installed(), {"-data", scratch_.Path("lacking")}, scratch_.Path("lacking")},  // no "lang"
      {scratch_.Path("build/testgame/testgame"), {"-data", "../lacking"}, "lacking"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Run(c.executable, c.words), std::optional<int>(1)) << c.named;
    EXPECT_NE(errors_.find(c.named), std::string::npos) << errors_;
    EXPECT_EQ(errors_.find('\n'), errors_.size() - 1) << errors_;
    // A refused start leaves the working directory alone, which the relative path in the last case
    // also depends on.
    EXPECT_EQ(Here(), scratch_.Path("start"));
  }
}

TEST_F(SetUpTest, ABuildTreeRunKeepsAWorkingDirectoryWithDataElseFindsTheGeneratedData) {
  const std::string program = scratch_.Path("build/testgame/testgame");
  // The start directory itself holds complete data, so a run from the build tree stays in it.
  MakeData("start");
  ASSERT_EQ(Run(program, {}), std::nullopt) << errors_;
  EXPECT_EQ(Here(), scratch_.Path("start"));
  EXPECT_FALSE(platform::CurrentPlaces().userFiles);
  // Without user files a name is returned unchanged and so means a file in the working directory.
  EXPECT_EQ(platform::WritePath("records.dat"), "records.dat");

  // The start directory is no longer complete, so the second run must pass it over and go to
  // build/data/testgame, found from the program's place in build/testgame.
  std::filesystem::remove_all(scratch_.Path("start/lang"));
  MakeData("build/data/testgame");
  ASSERT_EQ(Run(program, {}), std::nullopt) << errors_;
  EXPECT_EQ(Here(), scratch_.Path("build/data/testgame"));
  EXPECT_FALSE(platform::CurrentPlaces().userFiles);
}

TEST_F(SetUpTest, KeysCfgRebindsKeysAndReportsBadLinesByNumber) {
  MakeData("prefix/share/games/testgame");
  scratch_.Write("home/.config/testgame/keys.cfg",
                 "# my keys\n"
                 "k = A\n"
                 "space = none\n"
                 "return = SELECT   # swapped\n"
                 "jump = B\n"
                 "x = FIRE\n"
                 "escape = START\n"
                 "no equals sign\n");
  // Bad lines are reported but do not keep the game from starting.
  ASSERT_EQ(Run(Installed(), {}), std::nullopt);
  for (const char* part : {"line 5: unknown key \"jump\"", "line 6: unknown button \"FIRE\"", "line 7: escape is the window's close button", "line 8: expected"}) {
    EXPECT_NE(errors_.find(part), std::string::npos) << part << " in " << errors_;
  }
  EXPECT_NE(errors_.find(scratch_.Path("home/.config/testgame/keys.cfg")), std::string::npos);

  struct Press {
    SDLKey key;
    int type;
    // -1 stands for no button: the key is expected to arrive as a plain key event.
    int button;
  };
  const Press presses[] = {
      {SDLK_k, SDL_JOYBUTTONDOWN, platform::kA},
      {SDLK_RETURN, SDL_JOYBUTTONDOWN, platform::kSelect},
      {SDLK_SPACE, SDL_KEYDOWN, -1},  // unbound: a key again
      {SDLK_x, SDL_JOYBUTTONDOWN, platform::kB},  // its bad line left the built-in binding
      {SDLK_z, SDL_JOYBUTTONDOWN, platform::kA},  // untouched
  };
  for (const auto& p : presses) {
    platform::PushKey(p.key, true);
    SDL_Event e;
    // PushKey puts in the raw key and PollEvent hands it out after the key table has been applied,
    // so the type tells whether the key played a button.
    ASSERT_TRUE(platform::PollEvent(&e)) << p.key;
    EXPECT_EQ(e.type, p.type) << p.key;
    // The button field has a meaning in joystick events only, so it is left unread when a key
    // event is expected.
    if (p.button >= 0) {
      EXPECT_EQ(e.jbutton.button, p.button) << p.key;
    }
    platform::PushKey(p.key, false);
    // Clears the release, so that the first event polled for the next key is that key's own press.
    platform::DrainEvents();
  }
  platform::PushKey(SDLK_ESCAPE, true);
  // The line "escape = START" was refused, so Escape still asks the game to quit.
  EXPECT_TRUE(platform::QuitRequested());
}

// An input script is read whole before the game starts, up to its bound: one that cannot be read
// or followed is refused like a mistyped option, and a good one is followed.
TEST_F(SetUpTest, AnInputScriptThatCannotBeFollowedIsOneLineAndStatusTwo) {
  MakeData("prefix/share/games/testgame");
  const std::string path = scratch_.Path("steps.txt");
  struct Case {
    std::string text;  // empty: no file
    std::optional<int> status;
    std::string said;
  };
  // The limit is 1024 * 1024 = 1048576 bytes. The second case is one byte over it. The last holds
  // 17 + 1048476 + 9 = 1048502 bytes and has its single step at the very end, so a reader with a
  // smaller buffer would miss it.
  const Case cases[] = {
      {"", 2, "testgame: cannot read the input script " + path + ": No such file or directory\n"},
      {std::string(1024 * 1024 + 1, '\n'), 2,
       "testgame: cannot read the input script " + path + ": larger than 1048576 bytes\n"},
      {"3f button A down\n3f jump\n", 2, "testgame: " + path + ": line 2: expected button, key, tap or quit\n"},
      {"# a long comment\n" + std::string(1024 * 1024 - 100, '\n') + "3f tap A\n", std::nullopt, ""},
  };
  for (const Case& c : cases) {
    // The script of the case before must go, or a case with empty text would find a file after
    // all.
    std::filesystem::remove(path);
    if (!c.text.empty()) scratch_.Write("steps.txt", c.text);
    EXPECT_EQ(Run(Installed(), {"-headless", "-script", path}), c.status) << c.said;
    EXPECT_EQ(errors_, c.said);
    // A start that is let through moves into the data directory, so the next case is put back at
    // the usual place.
    std::filesystem::current_path(scratch_.Path("start"));
  }
}

// Neither a pipe nor an endless device can hold the start: both are refused at once.
TEST_F(SetUpTest, AKeysCfgThatCannotBeReadOrIsNoTextEndsWithStatusOne) {
  MakeData("prefix/share/games/testgame");
  const std::string path = scratch_.Path("home/.config/testgame/keys.cfg");
  struct Case {
    const char* what;
    std::string bytes;  // empty: keys.cfg is a directory
    const char* message;
  };
  // The binary case gives its length, 13, because the zero byte inside would otherwise end the
  // string. Its literal is split after \x7f since the E that follows is a hex digit and would be
  // read into the escape. "pipe" and "zero" are marks for the branches below, not contents.
  const Case cases[] = {
      {"a directory", "", "cannot read"},
      {"binary bytes", std::string("\x7f" "ELF\0\x01\x02z = A\n", 13), "is not a key table"},
      {"far too long", std::string(100000, 'a'), "cannot read"},
      {"a pipe without a writer", "pipe", "not a regular file"},
      {"a link to /dev/zero", "zero", "not a regular file"},
  };
  for (const auto& c : cases) {
    // Each case leaves another kind of entry at the path. remove_all takes them all, and removes a
    // link itself without touching what it points to.
    std::filesystem::remove_all(path);
    // As the first case this also creates the parent directories, which the pipe and the link need
    // later.
    if (c.bytes.empty()) std::filesystem::create_directories(path);
    else if (c.bytes == "pipe") ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    else if (c.bytes == "zero") std::filesystem::create_symlink("/dev/zero", path);
    else scratch_.Write("home/.config/testgame/keys.cfg", c.bytes);
    // That the call returns at all is part of the test: waiting for the pipe's writer, or reading
    // the device to its end, would never finish.
    EXPECT_EQ(Run(Installed(), {}), std::optional<int>(1)) << c.what;
    EXPECT_NE(errors_.find(path), std::string::npos) << c.what << ": " << errors_;
    EXPECT_NE(errors_.find(c.message), std::string::npos) << c.what << ": " << errors_;
    EXPECT_EQ(errors_.find('\n'), errors_.size() - 1) << errors_;
  }
}

}  // namespace
