// quarn with bad files, as a hostile user or a failing disk would give them: a pipe without a
// writer, an endless device, a directory, an empty or damaged file in place of each file the game
// reads. Nothing hangs; what the game cannot play without ends the start naming the file; what it
// can do without is named and replaced; a failed save is said.
#include <SDL/SDL_ttf.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz/made_font.h"
#include "platform/file_replace.h"
#include "platform/platform.h"
#include "platform/testing.h"
#include "quarn/config.h"
#include "quarn/game.h"
#include "quarn/level_setup.h"
#include "quarn/pictures.h"
#include "quarn/records_screen.h"
#include "quarn/score_record.h"
#include "quarn/startup.h"
#include "quarn/text_format.h"
#include "tests/common/headless.h"
#include "tests/common/killed_write.h"
#include "tests/common/non_regular_file.h"
#include "tests/quarn/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using quarn_test::DataFileLinks;

enum class Bad { Pipe, Zero, Directory, Empty, Garbage };

// Puts a bad file in place of `name`.
void MakeBad(const DataFileLinks& dir, const std::string& name, Bad bad) {
  const std::string path = dir.Clear(name);
  switch (bad) {
    case Bad::Pipe: test_kit::MakeNonRegularFile(path, test_kit::NonRegularFile::Pipe); break;
    case Bad::Zero: test_kit::MakeNonRegularFile(path, test_kit::NonRegularFile::Zero); break;
    case Bad::Directory: test_kit::MakeNonRegularFile(path, test_kit::NonRegularFile::Directory); break;
    case Bad::Empty: dir.Write(name, ""); break;
    case Bad::Garbage: dir.Write(name, std::string("\x8f\x01\xff\x00 garbage \x7f", 14)); break;
  }
}

struct Start {
  bool started;
  std::string problem;
  std::string said;
};

Start TryStart(quarn::Game& game) {
  test_kit::ConfigureHeadless();
  testing::internal::CaptureStderr();
  Start s;
  s.started = game.Start(0, nullptr, &s.problem);
  s.said = testing::internal::GetCapturedStderr();
  return s;
}

// Each file the game cannot play without, in each bad form: the start ends naming it.
TEST(BadFilesTest, AFileTheGameNeedsEndsTheStartNamingIt) {
  const char* files[] = {"media/pixantiqua.ttf", "media/teseo.bmp", "media/record-table.bmp", "media/gong.wav"};
  for (const char* file : files) {
    for (Bad bad : {Bad::Pipe, Bad::Zero, Bad::Directory, Bad::Empty, Bad::Garbage}) {
      SCOPED_TRACE(std::string(file) + " bad as " + std::to_string(static_cast<int>(bad)));
      DataFileLinks dir;
      MakeBad(dir, file, bad);
      auto game = std::make_unique<quarn::Game>();
      const Start s = TryStart(*game);
      EXPECT_FALSE(s.started);
      EXPECT_EQ(s.problem.rfind(std::string(file) + ": ", 0), 0u) << s.problem;
      EXPECT_GT(s.problem.size(), std::string(file).size() + 2) << "with a reason";
      EXPECT_EQ(SDL_WasInit(SDL_INIT_EVERYTHING), 0u) << "what was started is closed again";
    }
  }
}

TEST(BadFilesTest, TheProgramSaysWhichFileAndEndsWithStatusOne) {
  DataFileLinks dir;
  MakeBad(dir, "media/teseo.bmp", Bad::Garbage);
  test_kit::ConfigureHeadless();
  std::string name = "quarn";
  char* argv[] = {name.data()};
  testing::internal::CaptureStderr();
  const int status = quarn::RunQuarn(1, argv);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(status, 1);
  EXPECT_EQ(said, "quarn: cannot read media/teseo.bmp: not a BMP picture\n");
}

// A damaged pack in use is named before its texts are taken from another; with no pack that
// can be read the start ends.
TEST(BadFilesTest, ADamagedPackInUseIsNamedBeforeTheFallback) {
  for (Bad bad : {Bad::Pipe, Bad::Zero, Bad::Directory, Bad::Empty, Bad::Garbage}) {
    SCOPED_TRACE(static_cast<int>(bad));
    DataFileLinks dir;
    MakeBad(dir, "lang/deutsch.txt", bad);  // the first pack, in use without a quarn.cfg
    auto game = std::make_unique<quarn::Game>();
    const Start s = TryStart(*game);
    ASSERT_TRUE(s.started) << s.problem;
    EXPECT_EQ(s.said.rfind("quarn: lang/deutsch.txt: ", 0), 0u) << s.said;
    EXPECT_NE(s.said.find("quarn: lang/deutsch.txt: using the texts of lang/english.txt instead\n"), std::string::npos)
        << s.said;
    EXPECT_STREQ(game->GetCatalog().Text(12), "Start a new game") << "English speaks for it";
    game->ShutDown();
  }
  DataFileLinks dir;
  for (const char* pack : {"lang/deutsch.txt", "lang/english.txt", "lang/italiano.txt"})
    MakeBad(dir, pack, Bad::Garbage);
  auto game = std::make_unique<quarn::Game>();
  const Start s = TryStart(*game);
  EXPECT_FALSE(s.started);
  EXPECT_EQ(s.problem, "lang/deutsch.txt: no readable language pack");
}

// A damaged wall set is named and the level takes the next one that loads.
TEST(BadFilesTest, ADamagedWallSetIsNamedAndAnotherIsUsed) {
  DataFileLinks dir;
  MakeBad(dir, "media/wall_3.bmp", Bad::Garbage);
  auto game = std::make_unique<quarn::Game>();
  game->GetWalls().count = quarn::CountWallSets();
  EXPECT_EQ(game->GetWalls().count, 8) << "a damaged set still counts";
  testing::internal::CaptureStderr();
  std::string reason;
  EXPECT_FALSE(quarn::UseWallSet(game->GetWalls(), game->GetDisplay().screen, 3, &reason));
  EXPECT_EQ(reason, "not a BMP picture");
  for (int seed = 0; seed < 40; ++seed) {
    game->GetRandom().Seed(static_cast<unsigned>(seed));
    quarn::LoadWallSet(game->GetWalls(), game->GetDisplay().screen, game->GetRandom());
    EXPECT_NE(game->GetWalls().number, 3);
    EXPECT_NE(game->GetWalls().piece[quarn::kFloorPiece], nullptr) << "the level has walls to draw";
  }
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("quarn: cannot read media/wall_3.bmp: not a BMP picture\n"), std::string::npos) << said;
  for (SDL_Surface*& piece : game->GetWalls().piece) quarn::FreePicture(piece);
}

// What `run` said on standard error, each line once.
std::string SaidOnce(const std::function<void()>& run) {
  testing::internal::CaptureStderr();
  run();
  std::istringstream lines(testing::internal::GetCapturedStderr());
  std::string said, line;
  while (std::getline(lines, line)) {
    if (said.find(line + "\n") == std::string::npos) said += line + "\n";
  }
  return said;
}

// The readers of each level's files, each file in turn a pipe, /dev/zero and a directory: refused
// at once and named, and the level goes on with another set or the plain steps.
TEST(BadFilesTest, TheLevelsReadersRefuseNonRegularFilesAndNameThem) {
  struct Reader {
    const char* file;
    std::function<void(quarn::Game&)> read;  // as a level reads it, checking what the level has
  };
  const Reader readers[] = {
      {"media/wall_3.bmp",
       [](quarn::Game& game) {
         game.GetWalls().count = quarn::CountWallSets();
         for (int seed = 0; seed < 40; ++seed) {
           game.GetRandom().Seed(static_cast<unsigned>(seed));
           quarn::LoadWallSet(game.GetWalls(), game.GetDisplay().screen, game.GetRandom());
           EXPECT_NE(game.GetWalls().number, 3);
           EXPECT_NE(game.GetWalls().piece[quarn::kFloorPiece], nullptr) << "the level has walls to draw";
         }
       }},
      {"media/tic_02.wav",
       [](quarn::Game& game) {
         quarn::LoadStepSounds(game.GetSounds(), quarn::kStepSoundSet);
         EXPECT_NE(game.GetSounds().tic, nullptr) << "the plain step plays instead";
         EXPECT_NE(game.GetSounds().zac, nullptr);
       }},
  };
  for (const Reader& reader : readers) {
    for (test_kit::NonRegularFile kind : test_kit::kNonRegularFiles) {
      SCOPED_TRACE(std::string(reader.file) + " as " + test_kit::Describe(kind));
      DataFileLinks dir;
      test_kit::MakeNonRegularFile(dir.Clear(reader.file), kind);
      auto game = std::make_unique<quarn::Game>();
      const Start s = TryStart(*game);
      ASSERT_TRUE(s.started) << s.problem;
      EXPECT_EQ(SaidOnce([&] { reader.read(*game); }),
                std::string("quarn: cannot read ") + reader.file + ": not a regular file\n");
      for (SDL_Surface*& piece : game->GetWalls().piece) quarn::FreePicture(piece);
      game->ShutDown();
    }
  }
}

// A damaged second step sound is named like a damaged wall set, and the plain one steps in.
TEST(BadFilesTest, ADamagedSecondStepSoundIsNamedAndThePlainOnePlays) {
  DataFileLinks dir;
  MakeBad(dir, "media/zic_02.wav", Bad::Garbage);
  auto game = std::make_unique<quarn::Game>();
  ASSERT_TRUE(TryStart(*game).started);
  EXPECT_EQ(SaidOnce([&] { quarn::LoadStepSounds(game->GetSounds(), quarn::kStepSoundSet); }),
            "quarn: cannot read media/zic_02.wav: not a WAV sound\n");
  EXPECT_NE(game->GetSounds().zic, nullptr);
  EXPECT_EQ(SaidOnce([&] { quarn::LoadStepSounds(game->GetSounds(), 1); }), "") << "the plain steps do not read it";
  game->ShutDown();
}

// Fonts made by our own code: a sound one draws, and the game starts with it; one whose lines
// have no height (the damage a fuzzer made to the shipped font, which made the text renderer ask
// for a picture of negative height) is refused before anything is drawn with it, in every build.
TEST(BadFilesTest, AFontWhoseLinesHaveNoHeightIsRefused) {
  ASSERT_EQ(TTF_Init(), 0);
  std::string reason;
  EXPECT_TRUE(quarn::FontDrawsSafely(fuzz::MadeTrueTypeFont(), &reason)) << reason;
  EXPECT_FALSE(quarn::FontDrawsSafely(fuzz::MadeTrueTypeFont(fuzz::UpsideDownLines()), &reason));
  EXPECT_EQ(reason, "a font whose lines have no height");
  TTF_Quit();
  for (const bool sound : {true, false}) {
    DataFileLinks dir;
    dir.Write(quarn::kFontFile, fuzz::MadeTrueTypeFont(sound ? fuzz::FontShape() : fuzz::UpsideDownLines()));
    auto game = std::make_unique<quarn::Game>();
    const Start s = TryStart(*game);
    EXPECT_EQ(s.started, sound) << s.problem;
    if (sound) game->ShutDown();
    else EXPECT_EQ(s.problem, "media/pixantiqua.ttf: a font whose lines have no height");
  }
}

// One record as the file holds it.
std::string RecordBytes(const std::string& name, int32_t levels, int32_t diamonds, int32_t count) {
  std::string bytes(quarn::kRecordBytes, '\0');
  bytes.replace(0, name.size(), name);
  auto put = [&bytes](int at, int32_t v) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(static_cast<uint32_t>(v) >> (8 * i));
  };
  put(4, levels);
  put(8, diamonds);
  put(12, count);
  for (int i = 0; i < count && i < 20; ++i) put(16 + 4 * i, i + 1);
  return bytes;
}

// A records table no game can have written is named, kept aside under the first free name (never
// over an older one) and the table starts empty.
TEST(BadFilesTest, ImplausibleRecordsAreNamedAndKeptAside) {
  const std::string good = RecordBytes("ABC", 3, 0, 1);
  struct Case {
    std::string bytes;
    const char* why;
  };
  const Case cases[] = {
      {std::string(480, '\xA7'), "record 1 is not plausible: its name is not printable text"},
      {good + RecordBytes("A\tC", 3, 0, 1), "record 2 is not plausible: its name is not printable text"},
      {good + RecordBytes("XYZ", 1000, 0, 1), "record 2 is not plausible: its counts are beyond what a game reaches"},
      {good + RecordBytes("XYZ", 3, 0, 21), "record 2 is not plausible: its counts are beyond what a game reaches"},
      {good + RecordBytes("XYZ", 3, -1, 2), "record 2 is not plausible: its counts are beyond what a game reaches"},
  };
  const std::string older = std::string(quarn::kDamagedRecordsFile) + ".1";
  for (const Case& c : cases) {
    DataFileLinks dir;
    dir.Write(quarn::kRecordsFile, c.bytes);
    auto game = std::make_unique<quarn::Game>();
    Start s = TryStart(*game);
    ASSERT_TRUE(s.started) << s.problem;
    EXPECT_EQ(s.said, std::string("quarn: cannot read records.dat: ") + c.why +
                          "; kept as records.dat.damaged, the table starts empty\n");
    EXPECT_STREQ(game->GetRecords().table[0].name, "QEL");
    EXPECT_EQ(dir.Read(quarn::kDamagedRecordsFile), c.bytes);
    EXPECT_FALSE(fs::exists(dir.path() / quarn::kRecordsFile));
    game->ShutDown();

    // Another damaged table, with the first one's name and the next taken: the first free name.
    dir.Write(quarn::kRecordsFile, c.bytes + "again");
    dir.Write(older, "an older damaged table");
    game = std::make_unique<quarn::Game>();
    s = TryStart(*game);
    ASSERT_TRUE(s.started) << s.problem;
    EXPECT_NE(s.said.find("; kept as records.dat.damaged.2, the table starts empty\n"), std::string::npos) << s.said;
    EXPECT_EQ(dir.Read(quarn::kDamagedRecordsFile), c.bytes) << "never overwritten";
    EXPECT_EQ(dir.Read(older), "an older damaged table") << "never overwritten";
    EXPECT_EQ(dir.Read(older.substr(0, older.size() - 1) + "2"), c.bytes + "again");
    EXPECT_FALSE(fs::exists(dir.path() / quarn::kRecordsFile));
    game->ShutDown();
  }
}

// Other files that can be done without: named, and the game goes on as without them.
TEST(BadFilesTest, AnUnreadableConfigurationOrRecordsFileIsNamed) {
  for (const char* file : {quarn::kConfigFile, quarn::kRecordsFile}) {
    for (Bad bad : {Bad::Pipe, Bad::Zero, Bad::Directory}) {
      SCOPED_TRACE(std::string(file) + " " + std::to_string(static_cast<int>(bad)));
      DataFileLinks dir;
      MakeBad(dir, file, bad);
      auto game = std::make_unique<quarn::Game>();
      const Start s = TryStart(*game);
      ASSERT_TRUE(s.started) << s.problem;
      EXPECT_EQ(s.said, std::string("quarn: cannot read ") + file + ": not a regular file\n");
      EXPECT_EQ(game->GetCatalog().CurrentPack(), 0);
      game->ShutDown();
    }
  }
}

// A kill during an earlier save left its temporary files: the start removes them.
TEST(BadFilesTest, TheStartRemovesTheLeftoversOfAKilledSave) {
  DataFileLinks dir;
  for (const char* name : {"records.dat.replacing-a1B2c3", "quarn.cfg.replacing-Zz9xY8"}) {
    dir.Write(name, "half written");
    test_kit::LeftByAnEarlierRun((dir.path() / name).string());
  }
  auto game = std::make_unique<quarn::Game>();
  const Start s = TryStart(*game);
  ASSERT_TRUE(s.started) << s.problem;
  EXPECT_EQ(quarn_test::FilesIn(dir.path()), (std::vector<std::string>{"lang", "media"}));
  game->ShutDown();
}

// A save that fails is said on standard error and, for the records, on the records panel.
TEST(BadFilesTest, AFailedSaveIsSaid) {
  DataFileLinks dir;
  auto game = std::make_unique<quarn::Game>();
  ASSERT_TRUE(TryStart(*game).started);
  platform::SetReplaceFault(platform::ReplaceStep::Write);
  testing::internal::CaptureStderr();
  quarn::SaveRecordsTable(game->GetRecords());
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "quarn: cannot write records.dat: No space left on device\n");
  EXPECT_TRUE(game->GetRecords().unsaved);
  EXPECT_STREQ(game->GetCatalog().Text(60), "Rekorde nicht gespeichert.");
  testing::internal::CaptureStderr();
  game->ShutDown();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "quarn: cannot write quarn.cfg: No space left on device\n");
  platform::SetReplaceFault(platform::ReplaceStep::None);

  game = std::make_unique<quarn::Game>();
  ASSERT_TRUE(TryStart(*game).started);
  quarn::SaveRecordsTable(game->GetRecords());
  EXPECT_FALSE(game->GetRecords().unsaved) << "a later save that succeeds clears the note";
  game->ShutDown();
}

// Hand-made pictures whose headers do not agree with their files: refused before decoding.
std::string Bmp(int32_t width, int32_t height, int bits, uint32_t colours, size_t pixelBytes) {
  std::string bytes(54, '\0');
  auto put32 = [&bytes](int at, uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(v >> (8 * i));
  };
  bytes[0] = 'B';
  bytes[1] = 'M';
  put32(10, 54);
  put32(14, 40);
  put32(18, static_cast<uint32_t>(width));
  put32(22, static_cast<uint32_t>(height));
  bytes[26] = 1;
  bytes[28] = static_cast<char>(bits);
  put32(46, colours);
  return bytes + std::string(pixelBytes, '\x11');
}

TEST(BadFilesTest, HostilePictureHeadersAreRefused) {
  quarn_test::TempDir dir;
  struct Case {
    std::string bytes;
    const char* reason;
  };
  const Case cases[] = {
      {Bmp(0x40000000, 2, 24, 0, 64), "a picture of 1073741824 x 2 pixels"},  // a row stride that overflows
      {Bmp(-5, 2, 24, 0, 64), "a picture of -5 x 2 pixels"},
      {Bmp(4, 2, 8, 0x7FFFFFFF, 64), "2147483647 palette colours"},
      {Bmp(4, 2, 4, 17, 64), "17 palette colours"},
      {Bmp(4, 2, 7, 0, 64), "7 bits per pixel"},
      {Bmp(64, 64, 24, 0, 100), "pixel rows that the file does not hold"},
      {"BM", "not a BMP picture"},
  };
  for (const Case& c : cases) {
    dir.Write("p.bmp", c.bytes);
    std::string reason;
    EXPECT_EQ(quarn::LoadSheet("p.bmp", &reason), nullptr) << c.reason;
    EXPECT_EQ(reason, c.reason);
  }
  dir.Write("p.bmp", Bmp(4, 2, 24, 0, 2 * 12));
  SDL_Surface* fine = quarn::LoadSheet("p.bmp");
  ASSERT_NE(fine, nullptr) << "a picture whose file holds its rows";
  EXPECT_EQ(fine->w, 4);
  SDL_FreeSurface(fine);
}

// A WAV sound with the given format fields and a data chunk claiming `dataSize` bytes, holding `held`.
std::string Wav(uint16_t kind, uint16_t channels, uint32_t rate, uint16_t bits, uint32_t dataSize, size_t held) {
  std::string bytes("RIFF\0\0\0\0WAVEfmt ", 16);
  auto put = [&bytes](uint32_t v, int n) {
    for (int i = 0; i < n; ++i) bytes.push_back(static_cast<char>(v >> (8 * i)));
  };
  put(16, 4);
  put(kind, 2);
  put(channels, 2);
  put(rate, 4);
  put(rate * channels * bits / 8, 4);
  put(channels * bits / 8, 2);
  put(bits, 2);
  bytes += "data";
  put(dataSize, 4);
  return bytes + std::string(held, '\0');
}

TEST(BadFilesTest, HostileSoundHeadersAreRefused) {
  struct Case {
    std::string bytes;
    const char* reason;
  };
  const char* format = "not 8- or 16-bit PCM in one or two channels at 8000 to 48000 Hz";
  const Case cases[] = {
      {Wav(1, 1, 22050, 16, 0xFFFFFFF0, 64), "a chunk longer than the file"},  // gigabytes of samples
      {Wav(1, 1, 1, 16, 64, 64), format},                                      // to be multiplied 22050 times
      {Wav(2, 1, 22050, 4, 64, 64), format},                                   // compressed
      {Wav(1, 9, 22050, 16, 64, 64), format},
      {Wav(1, 2, 22050, 24, 64, 64), format},
      {std::string("RIFF\0\0\0\0WAVE", 12), "a WAV sound without its format or its samples"},
      {"BM not a sound", "not a WAV sound"},
  };
  for (const Case& c : cases) EXPECT_EQ(quarn::WavHeaderProblem(c.bytes), c.reason);
  EXPECT_EQ(quarn::WavHeaderProblem(Wav(1, 2, 44100, 8, 64, 64)), "");
}

// Texts from a hand-made pack that would use the format's arguments wrongly are shown as written.
TEST(BadFilesTest, PackTextsThatAreNoFitFormatsAreShownAsWritten) {
  DataFileLinks dir;
  dir.Clear("lang/english.txt");
  dir.Clear("lang/italiano.txt");
  dir.Write("lang/deutsch.txt", "@lang X\r\n@2 Level %n\r\n@11 %2$s %1$s\r\n@19 %s%s%s%s\r\n");
  quarn::LanguageCatalog catalog;
  catalog.ScanPacks();
  catalog.LoadPack(0);
  EXPECT_EQ(quarn::FormatText(catalog, 2, {7}), "Level %n");
  EXPECT_EQ(quarn::FormatText(catalog, 11, {"ABC", 1, 2, 3}), "%2$s %1$s");
  EXPECT_EQ(quarn::FormatText(catalog, 19, {1, 5}), "%s%s%s%s");
}

}  // namespace
