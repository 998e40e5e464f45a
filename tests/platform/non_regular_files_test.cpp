// Every file the platform reads for a game, each in turn a pipe without a writer, a link to
// /dev/zero and a directory: each is refused at once and named in one line, and the game goes on
// without it or ends as the reader promises.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/program.h"
#include "platform/recording.h"
#include "platform/testing.h"
#include "tests/common/headless.h"
#include "tests/common/non_regular_file.h"
#include "tests/pc_only.h"
#include "tests/platform/scratch.h"

namespace {

using platform_test::Scratch;
using test_kit::NonRegularFile;

constexpr const char* kGame = "testgame";

// A desktop start-up of the game with its data in the scratch directory's data/ and `words` on
// the command line: its status ("none" when the game would go on) and what it said.
std::string StartWith(Scratch& scratch, std::vector<std::string> words) {
  scratch.Write("data/level.txt", "level");
  const platform::Program program{kGame, platform::KeyMode::FullPad, {"level.txt"}, "", "", {}, {}};
  words.insert(words.begin(), {kGame, "-data", scratch.Path("data")});
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  testing::internal::CaptureStderr();
  const std::optional<int> status =
      platform::SetUpAs(scratch.Path("build/testgame"), static_cast<int>(argv.size()), argv.data(), program);
  const std::string said = testing::internal::GetCapturedStderr();
  std::filesystem::current_path(scratch.previous());
  platform::Configure(platform::Options());
  return (status ? std::to_string(*status) : "none") + " " + said;
}

struct Reader {
  const char* what;
  const char* file;  // in the scratch directory
  // Reads the file that is not regular at `path` as the platform does; what came of it.
  std::function<std::string(Scratch&, const std::string& path)> read;
  // What must come of it.
  std::function<std::string(Scratch&, const std::string& path)> expected;
};

const Reader kReaders[] = {
    {"the desktop's user-dirs.dirs", "home/.config/user-dirs.dirs",
     [](Scratch&, const std::string&) {
       testing::internal::CaptureStderr();
       const std::string dir = platform::UserPicturesDir(kGame);
       return dir + " " + testing::internal::GetCapturedStderr();
     },
     [](Scratch& scratch, const std::string& path) {
       return scratch.Path("home/Pictures/testgame") + " testgame: cannot read " + path + ": not a regular file\n";
     }},
    {"the window's icon.bmp", "icon.bmp",
     [](Scratch&, const std::string& path) {
       SDL_Surface* icon = platform::LoadWindowIcon(path);
       if (icon) SDL_FreeSurface(icon);
       return std::string(icon ? "an icon" : "no icon");
     },
     [](Scratch&, const std::string&) { return std::string("no icon"); }},
    {"a recording given with -replay", "run.rec",
     [](Scratch&, const std::string& path) {
       platform::Options options = test_kit::HeadlessOptions(16);
       options.replayPath = path;
       platform::Configure(options);
       const std::string refused = platform::StartRecordedRun({kGame, 0x1234, {}});
       platform::Configure(platform::Options());
       return refused;
     },
     [](Scratch&, const std::string& path) {
       return std::string(kGame) + ": cannot replay " + path + ": not a regular file";
     }},
    {"an input script given with -script", "steps.txt",
     [](Scratch& scratch, const std::string& path) {
       return StartWith(scratch, {"-headless", "-script", path});
     },
     [](Scratch&, const std::string& path) {
       return "2 " + std::string(kGame) + ": cannot read the input script " + path + ": not a regular file\n";
     }},
};

TEST(NonRegularFiles, EveryReaderOfThePlatformRefusesThemAtOnceAndNamesThem) {
  SKIP_ON_HANDHELD("no desktop start-up");
  for (const Reader& reader : kReaders) {
    for (NonRegularFile kind : test_kit::kNonRegularFiles) {
      SCOPED_TRACE(std::string(reader.what) + " as " + test_kit::Describe(kind));
      Scratch scratch;
      scratch.Env("HOME", scratch.Path("home").c_str());
      scratch.Env("XDG_CONFIG_HOME", nullptr);
      const std::string path = scratch.Path(reader.file);
      std::filesystem::create_directories(std::filesystem::path(path).parent_path());
      test_kit::MakeNonRegularFile(path, kind);
      EXPECT_EQ(reader.read(scratch, path), reader.expected(scratch, path));
    }
  }
}

}  // namespace
