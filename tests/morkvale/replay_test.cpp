// Recorded games: the turn log's format and its reader; a game played with pushed buttons is
// written whole into the replays directory when the menu opens; the REPLAY DIRECTORY page (item 2)
// lists the recordings newest first, scrolls, refuses a damaged or foreign one, and plays one with
// the same dungeon view, turn by turn, as the game showed; speeds, START and the log's end; the
// 50 newest kept; recording off writes nothing; a replays directory that cannot be written harms
// nothing and is named on stderr; a file that is not regular under a recording's name is refused at once.
#include <SDL/SDL.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "morkvale/main_loop.h"
#include "morkvale/replay_files.h"
#include "morkvale/turn_log.h"
#include "platform/platform.h"
#include "platform/testing.h"
#include "platform/version.h"
#include "tests/common/non_regular_file.h"
#include "tests/morkvale/fixture.h"

namespace mv = morkvale;
namespace fs = std::filesystem;

namespace {

// The helpers below move the test clock on by this much after a frame they run, so a count of
// frames is a span of game time: 100 frames are 1600 ms, whatever the machine's speed.
constexpr Uint32 kFrameMs = 16;
// At 16 ms a frame, 70 frames are 1120 ms. With fewer than 63 frames the fade would still be
// running when the next button is pushed.
constexpr int kFadeFrames = 70;  // more than the menu's one-second fade
constexpr int kReplaysItem = 2;
// This is the last row, counted from 0. ViewHash stops just above it, because a replay writes its
// own status there and the hashes of play and replay could then never agree.
constexpr int kStatusRow = 29;  // of the 40 x 30 console

// 32-bit FNV-1a over the first `size` bytes only. The length is passed apart from the string so
// that the check stored at the end of a log can be left out of its own sum.
uint32_t Fnv1a(const std::string& bytes, size_t size) {
  uint32_t hash = 0x811C9DC5u;
  for (size_t i = 0; i < size; ++i) hash = (hash ^ static_cast<uint8_t>(bytes[i])) * 0x01000193u;
  return hash;
}

// The log's check made right again after a deliberate change, so that the change itself is what
// the reader meets.
std::string Resealed(std::string bytes) {
  // The last four bytes are the check and are not summed. The string must hold at least four
  // bytes, or the unsigned subtraction wraps round to a huge size.
  const uint32_t check = Fnv1a(bytes, bytes.size() - 4);
  // Stored lowest byte first: a check of 0x12345678 is written as 78 56 34 12.
  for (int i = 0; i < 4; ++i) bytes[bytes.size() - 4 + static_cast<size_t>(i)] = static_cast<char>(check >> (8 * i));
  return bytes;
}

// The version is the running program's, since the replay page refuses a recording of another one.
// The data sum is an arbitrary number that suits tests of the format alone; PutRecording replaces
// it with the sum of the data in use.
mv::TurnLogHeader Header(int64_t startTime, const std::string& name = "Ada") {
  mv::TurnLogHeader header;
  header.programVersion = platform::kVersion;
  header.dataSum = 0x12345678;
  header.startTime = startTime;
  header.localPlayers = 1;
  header.names[0] = name;
  return header;
}

// One player; slot 2 joins, plays two turns and leaves.
mv::TurnLog SampleLog() {
  // The second argument of Turn has one bit per slot in play: 0x1 is slot 0 alone, 0x5 is slots 0
  // and 2. It has to agree with the joins and leaves logged before it, or the reader refuses the
  // log. The tests below rely on these exact events and on their order, so a change here moves
  // their indices and offsets.
  mv::TurnLog log(Header(1'700'000'000));
  const uint8_t moves[mv::kClientSlots] = {3, 0, 7, 0};
  log.Turn(0, 0x1, moves);
  log.Joined(2, 6, 6, "Bo");
  log.Turn(46, 0x5, moves);
  log.Turn(92, 0x5, moves);
  log.Left(2);
  log.Turn(140, 0x1, moves);
  return log;
}

// The log is binary and may hold zero bytes, so the string's own size is handed over and no
// terminator is looked for.
bool Decode(const std::string& bytes, mv::TurnLogContents* log, std::string* reason) {
  return mv::DecodeTurnLog(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), log, reason);
}

// Offsets in SampleLog's file: word 4, format 2, version text, sum 4, time 8, players 1, "Ada" 4.
size_t BodyStart() { return 4 + 2 + 1 + std::string(platform::kVersion).size() + 4 + 8 + 1 + 4 + 4 + 4; }

}  // namespace

// The sample gives six events: turn, join, turn, turn, leave, turn. Four of them are turns, and
// the joiner beside the first player makes two the most players at once.
TEST(MorkvaleTurnLog, WhatIsWrittenIsReadBackEventForEvent) {
  const std::string bytes = SampleLog().Encode();
  mv::TurnLogContents log;
  std::string reason;
  ASSERT_TRUE(Decode(bytes, &log, &reason)) << reason;
  EXPECT_EQ(log.header.programVersion, platform::kVersion);
  EXPECT_EQ(log.header.dataSum, 0x12345678u);
  EXPECT_EQ(log.header.startTime, 1'700'000'000);
  EXPECT_EQ(log.header.localPlayers, 1);
  EXPECT_EQ(log.header.names[0], "Ada");
  EXPECT_EQ(log.turns, 4u);
  EXPECT_EQ(log.mostPlayers, 2);
  ASSERT_EQ(log.events.size(), 6u);
  EXPECT_EQ(log.events[1].kind, mv::LogEvent::Kind::Join);
  EXPECT_EQ(log.events[1].slot, 2);
  EXPECT_EQ(log.events[1].x, 6);
  EXPECT_EQ(log.events[1].name, "Bo");
  // The first turn after the join. Its moves are indexed by slot, so the 7 comes back at index 2
  // although slot 1, between the two players, is empty.
  EXPECT_EQ(log.events[2].randomPosition, 46);
  EXPECT_EQ(log.events[2].inPlay, 0x5);
  EXPECT_EQ(log.events[2].moves[0], 3);
  EXPECT_EQ(log.events[2].moves[2], 7);
  EXPECT_EQ(log.events[4].kind, mv::LogEvent::Kind::Leave);
  EXPECT_EQ(log.events[5].inPlay, 0x1);
}

TEST(MorkvaleTurnLog, EveryCutAndEveryChangedByteIsRefused) {
  const std::string bytes = SampleLog().Encode();
  mv::TurnLogContents log;
  std::string reason;
  // Runs from the empty string to one byte short of the whole; the full size is left out because
  // that one is valid.
  for (size_t size = 0; size < bytes.size(); ++size)
    EXPECT_FALSE(Decode(bytes.substr(0, size), &log, &reason)) << "cut to " << size;
  for (size_t i = 0; i < bytes.size(); ++i) {
    std::string changed = bytes;
    // Flipping a single bit guarantees that the byte differs from what it was, which writing a
    // fixed value would not. The check is not made right again here, unlike in the next test.
    changed[i] = static_cast<char>(changed[i] ^ 0x40);
    EXPECT_FALSE(Decode(changed, &log, &reason)) << "byte " << i;
  }
}

// Fields that are wrong although the check fits them: each named by the reader.
TEST(MorkvaleTurnLog, FieldsOutOfRangeAreRefusedWithTheirReason) {
  const std::string good = SampleLog().Encode();
  const size_t body = BodyStart();
  // Four bytes of word, two of format and one of text length come first, so offset 7 is the first
  // character of the version.
  const size_t version = 7;
  struct Case {
    const char* what;
    size_t at;
    uint8_t value;
    const char* reason;
  };
  // The offsets from `body` follow SampleLog's first two records. The first turn takes five bytes:
  // kind at 0, random position at 1 and 2, slots at 3, and one move at 4, as only slot 0 plays.
  // The join follows: kind at 5, slot at 6, x and y at 7 and 8, name length at 9, name from 10.
  // Putting 0x04 into the position's high byte makes 0 into 1024, one past the highest position.
  const Case cases[] = {
      {"the word", 0, 'X', "not a recording"},
      {"the format", 4, 2, "format 2 unknown"},
      {"a version character", version, 0x07, "bad version"},
      {"the players", version + std::string(platform::kVersion).size() + 12, 5, "too many players"},
      {"the turn count", body - 8, 9, "turn count wrong"},
      {"the body size", body - 4, 1, "body size wrong"},
      {"a record's kind", body, 'X', "unknown record"},
      {"a random position", body + 2, 0x04, "random position out of range"},
      {"the slots of a turn", body + 3, 0x3, "slots in play do not follow the joins"},
      {"a move code", body + 4, 9, "move code out of range"},
      {"a joining slot", body + 6, 0, "join of a slot in play"},
      {"a name", body + 10, 0x01, "bad player name"},
  };
  // A fresh copy for each case, so that one wrong field is met at a time, and resealed so that the
  // reader gets past the check and has to judge the field itself.
  for (const Case& c : cases) {
    std::string bytes = good;
    bytes[c.at] = static_cast<char>(c.value);
    mv::TurnLogContents log;
    std::string reason;
    EXPECT_FALSE(Decode(Resealed(bytes), &log, &reason)) << c.what;
    EXPECT_EQ(reason, c.reason) << c.what;
  }
}

TEST(MorkvaleTurnLog, AFullLogKeepsItsFirstTurnsAndIsReadBack) {
  mv::TurnLog log(Header(0));
  const uint8_t moves[mv::kClientSlots] = {1, 0, 0, 0};
  uint32_t added = 0;
  while (!log.Full()) {
    // The remainder keeps the random position within 0 to 1023, the range the reader accepts,
    // however many turns fit.
    log.Turn(static_cast<uint16_t>(added % 1024), 0x1, moves);
    ++added;
  }
  const std::string bytes = log.Encode();
  EXPECT_LE(bytes.size(), mv::kMostTurnLogBytes);
  mv::TurnLogContents read;
  std::string reason;
  ASSERT_TRUE(Decode(bytes, &read, &reason)) << reason;
  EXPECT_EQ(read.turns, log.Turns());
  // Full() turns true only through a Turn call that finds no room. That last call was counted in
  // `added` but stored nothing, hence the difference of one.
  EXPECT_EQ(log.Turns(), added - 1) << "the turn that did not fit is left out";
}

TEST(MorkvaleRecordingNames, SortByStartAndOnlyOursMatch) {
  // The name is made from the start time in UTC, so it is the same in every time zone. The second
  // argument becomes the two digits at the end.
  EXPECT_EQ(mv::RecordingName(0, 0), "replay-19700101-000000-00.mvr");
  EXPECT_EQ(mv::RecordingName(1'700'000'000, 7), "replay-20231114-221320-07.mvr");
  // Plain string order is order of start: even number 99 of one second sorts before number 0 of
  // the next.
  EXPECT_LT(mv::RecordingName(1'700'000'000, 99), mv::RecordingName(1'700'000'001, 0));
  for (const char* ours : {"replay-19700101-000000-00.mvr", "replay-20231114-221320-07.mvr"})
    EXPECT_TRUE(mv::IsRecordingName(ours)) << ours;
  // In turn: a date one digit short, a name with a temporary's suffix, a letter among the digits,
  // a foreign file, a capital letter, and nothing at all.
  for (const char* other : {"replay-2023111-221320-07.mvr", "replay-20231114-221320-07.mvr.replacing-abc123",
                            "replay-20231114-221320-0x.mvr", "notes.txt", "Replay-20231114-221320-07.mvr", ""})
    EXPECT_FALSE(mv::IsRecordingName(other)) << other;
}

namespace {

// A whole headless game in a scratch copy of the data; recordings go to its replays/.
class Recording : public morkvale_test::GameTest {
 protected:
  // A tap takes two frames: one with the button down and, through the call to itself at the end,
  // one with it up. Without the second frame the game would not have seen the release before the
  // next tap. Without a button, exactly one frame runs.
  void Frame(int button = -1) {
    if (button >= 0) platform::PushButton(button, true);
    game.RunFrame();
    platform::AdvanceClock(kFrameMs);
    AfterFrame();
    if (button < 0) return;
    platform::PushButton(button, false);
    Frame();
  }
  // Frames with `button` held throughout.
  void Hold(int button, int frames) {
    platform::PushButton(button, true);
    for (int i = 0; i < frames; ++i) {
      game.RunFrame();
      platform::AdvanceClock(kFrameMs);
      AfterFrame();
    }
    // The release is only queued here; the game meets it in the next frame that is run, whichever
    // helper runs it.
    platform::PushButton(button, false);
  }
  // The dungeon view (every row but the status line) as drawn after each new turn, in play and
  // in a replay.
  // The server's state beside it: every character's place.
  void AfterFrame() {
    if (game.Replay()) {
      // Several frames pass between turns, so the view is taken only when the count has changed.
      // That gives one entry per turn, which lets the replay's lists be compared with the play's
      // index by index.
      if (game.Replay()->TurnsPlayed() != replayTurns_) {
        replayTurns_ = game.Replay()->TurnsPlayed();
        replayViews.push_back(ViewHash());
        replayWorlds.push_back(WorldHash(game.Replay()->GetServer()));
        EXPECT_EQ(Row(kStatusRow).substr(0, 6), "REPLAY");
      }
      // Leaves the lists of the game in play untouched while a replay is on the screen.
      return;
    }
    // With the menu open the console shows the menu and not the dungeon, so its hash would match
    // nothing in a replay.
    if (game.MenuOpen() || game.GetServer().Turn() == playTurns_) return;
    playTurns_ = game.GetServer().Turn();
    playViews.push_back(ViewHash());
    playWorlds.push_back(WorldHash(game.GetServer()));
  }
  // FNV-style 64-bit hash over place and enabled flag of every character slot. It notices a
  // monster that strays outside the part of the map in view, which ViewHash would miss.
  static uint64_t WorldHash(const mv::Server& server) {
    uint64_t hash = 0xCBF29CE484222325ull;
    for (int i = 0; i < mv::kCharacters; ++i) {
      const mv::Character& c = server.CharacterAt(i);
      for (const int v : {static_cast<int>(c.x), static_cast<int>(c.y), static_cast<int>(c.enabled)})
        hash = (hash ^ static_cast<uint64_t>(v)) * 0x100000001B3ull;
    }
    return hash;
  }
  // Takes in glyph and both colours of each cell, so a difference in colour alone also counts.
  uint64_t ViewHash() const {
    uint64_t hash = 0xCBF29CE484222325ull;
    const mv::Console& console = game.GetConsole();
    for (int y = 0; y < kStatusRow; ++y)
      for (int x = 0; x < 40; ++x)
        for (const uint8_t b : {console.Glyph(x, y), console.Foreground(x, y), console.Background(x, y)})
          hash = (hash ^ b) * 0x100000001B3ull;
    return hash;
  }
  std::string Row(int row) const {
    std::string text;
    for (int x = 0; x < 40; ++x) text += static_cast<char>(game.GetConsole().Glyph(x, row));
    return text;
  }
  // Walks about: right, down-right held for turns, a tap up, the menu opened and left between.
  void Walk() {
    Hold(platform::kRight, 200);
    Hold(platform::kDownRight, 130);
    Frame(platform::kUp);
    for (int i = 0; i < 100; ++i) Frame();
    OpenMenu();
    for (int i = 0; i < 20; ++i) Frame();  // the menu's shimmer draws from the dungeon's table
    ChooseItem(0);
    Hold(platform::kLeft, 200);
  }
  // A failed ASSERT leaves only this helper, not the test that called it; the test runs on and
  // reports its own failures as well. The same holds for the two helpers below.
  void OpenMenu() {
    Frame(platform::kStart);
    ASSERT_TRUE(game.MenuOpen());
  }
  void ChooseItem(int item) {
    // Bounded by the number of items: if the selection never reaches `item`, the loop ends and the
    // assertion after it reports that instead of hanging.
    for (int i = 0; i < mv::kMenuItems && game.GetMenu().Selected() != item; ++i) Frame(platform::kDown);
    ASSERT_EQ(game.GetMenu().Selected(), item);
    Frame(platform::kA);
    for (int i = 0; i < kFadeFrames; ++i) Frame();
  }
  void OpenReplayPage() {
    OpenMenu();
    ChooseItem(kReplaysItem);
    ASSERT_TRUE(game.ReplayPageOpen());
  }
  std::vector<std::string> Files(const std::string& dir) const {
    std::vector<std::string> names;
    // With an error code given, a directory that does not exist yields an empty list and no
    // exception.
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(data.Dir().Path(dir), error))
      names.push_back(entry.path().filename().string());
    // The file system hands out entries in no set order; sorting lets the tests compare whole
    // lists.
    std::sort(names.begin(), names.end());
    return names;
  }
  // A recording of our own making in the replays directory.
  void PutRecording(int64_t startTime, int turns, const std::string& name = "Ada",
                    const char* version = platform::kVersion) {
    // Needs a started game, since the data sum is taken from its tiles. The name always ends in
    // number 00, so two recordings with the same start time would land on one name. Turn numbers
    // serve as random positions, so `turns` may be at most 1024.
    mv::TurnLogHeader header = Header(startTime, name);
    header.programVersion = version;
    header.dataSum = DataSumInUse();
    mv::TurnLog log(header);
    const uint8_t moves[mv::kClientSlots] = {};
    for (int t = 0; t < turns; ++t) log.Turn(static_cast<uint16_t>(t), 0x1, moves);
    data.Dir().Write(std::string("replays/") + mv::RecordingName(startTime, 0), log.Encode());
  }
  uint32_t DataSumInUse() const { return mv::DataSum(game.Tiles(), LevelRead()); }
  // Reads the map file on the first call and keeps it for the rest of the test, hence the mutable
  // member. The reference stays good as long as the fixture lives.
  const mv::LevelMap& LevelRead() const {
    if (!level_) {
      level_ = std::make_unique<mv::LevelMap>();
      mv::ReadLevelMap(mv::kMapFile, *level_);
    }
    return *level_;
  }

  std::vector<uint64_t> playViews, replayViews, playWorlds, replayWorlds;
  uint32_t playTurns_ = 0, replayTurns_ = 0;
  mutable std::unique_ptr<mv::LevelMap> level_;
};

}  // namespace

TEST_F(Recording, TheGameIsWrittenWholeWhenTheMenuOpensAndAgainLater) {
  StartGame();
  Hold(platform::kRight, 100);
  OpenMenu();
  std::vector<std::string> files = Files("replays");
  ASSERT_EQ(files.size(), 1u) << "one file, no temporary beside it";
  EXPECT_TRUE(mv::IsRecordingName(files[0])) << files[0];
  // The name the game reports is the bare file name, without the directory.
  EXPECT_EQ(files[0], game.RecordingFile());
  mv::TurnLogContents log;
  std::string reason;
  ASSERT_TRUE(mv::ReadTurnLogFile(data.Dir().Path("replays/" + files[0]), &log, &reason)) << reason;
  // No turn is missing from the file: it holds as many as the server has run up to the opening of
  // the menu.
  EXPECT_EQ(log.turns, game.GetServer().Turn());
  EXPECT_EQ(log.header.localPlayers, 1);
  EXPECT_EQ(log.header.programVersion, platform::kVersion);
  EXPECT_EQ(log.header.dataSum, DataSumInUse());
  int moved = 0;
  // Counts the turns in which slot 0 moved with code 3, which shows that the held button reached
  // the log and not just that turns were written.
  for (const mv::LogEvent& event : log.events) moved += event.moves[0] == 3 ? 1 : 0;  // right
  EXPECT_GE(moved, 2);

  ChooseItem(0);
  Hold(platform::kDown, 80);
  OpenMenu();
  // One game keeps one file: the second save holds the earlier turns and the new ones under the
  // name chosen first.
  EXPECT_EQ(Files("replays"), files) << "the same file, replaced";
  ASSERT_TRUE(mv::ReadTurnLogFile(data.Dir().Path("replays/" + files[0]), &log, &reason)) << reason;
  EXPECT_EQ(log.turns, game.GetServer().Turn());
}

TEST_F(Recording, AReplayShowsTheViewOfEveryTurnAsThePlayShowedIt) {
  StartGame();
  Walk();
  const uint32_t turns = game.GetServer().Turn();
  ASSERT_GT(turns, 15u);
  // Makes sure that no turn of the walk went by without its view being taken; otherwise the
  // comparison at the end would be shifted.
  ASSERT_EQ(playViews.size(), turns);
  OpenReplayPage();
  // The one entry is the very game being played, saved as the menu opened. The walk had already
  // saved it once, under the same name.
  ASSERT_EQ(game.GetReplayPage().Entries().size(), 1u);
  EXPECT_EQ(game.GetReplayPage().Entries()[0].turns, turns);
  Frame(platform::kA);
  ASSERT_NE(game.Replay(), nullptr);
  // At normal speed a turn takes 32 frames, so 40 for each turn is enough to reach the end, and a
  // replay that gets stuck fails the test instead of hanging it.
  for (int i = 0; i < 40 * static_cast<int>(turns) && game.Replay(); ++i) Frame();
  EXPECT_EQ(game.Replay(), nullptr) << "the log's end ends the replay";
  EXPECT_TRUE(game.ReplayPageOpen()) << "back to the list";
  EXPECT_EQ(replayViews, playViews);
  EXPECT_EQ(replayWorlds, playWorlds);
}

TEST_F(Recording, ASharedGamesJoinsAndLeavesArePlayedAgain) {
  StartGame();
  // A host's server on the game's data: slot 1 joins, plays and leaves, slot 2 joins later.
  mv::RandomTable random;
  mv::Mailboxes mailboxes;
  mv::Server server(game.Tiles(), random, mailboxes);
  // The level comes first, then its characters, then the log, so that the log starts at the first
  // turn from a freshly populated level, the state a replay has to build for itself.
  server.SetLevel(LevelRead());
  server.Populate();
  mv::TurnLog shared(Header(1'700'000'000));
  server.KeepLog(&shared);
  for (int t = 0; t < 30; ++t) {
    // Slot 0 plays from the start. From turn 9 to turn 19 slots 0, 1 and 2 are all in play, which
    // gives the 3 expected as the most players.
    if (t == 3) server.AddPlayer(1, "Ada");
    if (t == 9) server.AddPlayer(2);
    if (t == 20) server.RemovePlayer(1);
    // The remainder runs through the codes 0 to 8, and the offset of three gives the slots
    // different moves: at turn 10 they are 1, 4 and 7. Mailboxes of slots not in play are filled
    // too.
    for (int s = 0; s < 3; ++s) mailboxes.toServer[s][mv::kMoveCode] = static_cast<uint8_t>((t + 3 * s) % 9);
    server.RunTurn();
  }
  mv::TurnLogContents read;
  std::string reason;
  ASSERT_TRUE(Decode(shared.Encode(), &read, &reason)) << reason;
  EXPECT_EQ(read.mostPlayers, 3);
  std::vector<std::string> joined;
  for (const mv::LogEvent& event : read.events) {
    if (event.kind == mv::LogEvent::Kind::Join) joined.push_back(event.name);
  }
  EXPECT_EQ(joined, (std::vector<std::string>{"Ada", ""})) << "each joiner's name, as the join gave it";
  mv::ReplayPlayer replay(game.Tiles(), LevelRead(), read);
  // Step returns false both at the end of the log and when it has to stop; the empty Problem below
  // tells the two apart.
  while (replay.Step()) {
  }
  EXPECT_EQ(replay.Problem(), "");
  EXPECT_EQ(replay.TurnsPlayed(), 30u);
  for (int i = 0; i < mv::kCharacters; ++i) {
    const mv::Character& a = server.CharacterAt(i);
    const mv::Character& b = replay.GetServer().CharacterAt(i);
    ASSERT_TRUE(a.x == b.x && a.y == b.y && a.enabled == b.enabled) << "character " << i;
  }
}

// A log that the server does not follow (made by a changed game, say) stops with the reason.
TEST_F(Recording, AReplayStopsWhereTheServerDepartsFromTheLog) {
  StartGame();
  mv::TurnLog log(Header(1'700'000'000));
  const uint8_t moves[mv::kClientSlots] = {};
  // The log is well formed, and its slots 0x3 agree with the join before them, so the reader
  // accepts it. Only a server with the map can find that the join is impossible.
  log.Turn(0, 0x1, moves);
  log.Joined(1, 0, 0, "");  // the map's corner is wall: no one joins there
  log.Turn(46, 0x3, moves);
  mv::TurnLogContents read;
  std::string reason;
  ASSERT_TRUE(Decode(log.Encode(), &read, &reason)) << reason;
  mv::ReplayPlayer replay(game.Tiles(), LevelRead(), read);
  EXPECT_TRUE(replay.Step());
  // This step meets the join and stops before the turn that follows it, so the count of turns
  // played stays at one.
  EXPECT_FALSE(replay.Step());
  EXPECT_EQ(replay.Problem(), "a player joins elsewhere than recorded");
  EXPECT_EQ(replay.TurnsPlayed(), 1u);
}

TEST_F(Recording, TheListIsNewestFirstScrollsAndRefusesWhatCannotBePlayed) {
  StartGame();
  // Starts one hour apart with 10 to 29 turns, so the turn count shows which recording stands in a
  // row: the newest has 29.
  for (int i = 0; i < 20; ++i) PutRecording(1'700'000'000 + 3600 * i, 10 + i, "P" + std::to_string(i));
  data.Dir().Write("replays/" + mv::RecordingName(1'600'000'000, 0), "MVTL but not one");
  PutRecording(1'500'000'000, 5, "Old", "0.0.1");
  data.Dir().Write("replays/notes.txt", "not listed");
  OpenReplayPage();
  const mv::ReplayPage& page = game.GetReplayPage();
  // Twenty good ones, the damaged one and the one from another version. The text file is not
  // listed.
  ASSERT_EQ(page.Entries().size(), 22u);
  EXPECT_EQ(page.Entries()[0].turns, 29u) << "newest first";
  EXPECT_EQ(page.Entries()[0].header.names[0], "P19");
  EXPECT_EQ(page.Entries()[19].turns, 10u);
  EXPECT_TRUE(page.Entries()[20].damaged);
  // Another version's recording can still be read, so it is listed like a good one and refused
  // only when it is chosen.
  EXPECT_FALSE(page.Entries()[21].damaged);
  Frame();
  EXPECT_EQ(Row(1).substr(2, 16), "REPLAY DIRECTORY");
  // The columns are start time, turns, players and name. The local time is built by the game's own
  // function, so the test does not depend on the time zone.
  EXPECT_EQ(Row(mv::kReplayListTop).substr(0, 32),
            " " + mv::LocalStartTime(1'700'000'000 + 3600 * 19) + "     29  1  P19");
  EXPECT_NE(Row(mv::kReplayListTop + mv::kReplayListRows).find("more below"), std::string::npos);

  // Down to the damaged one: the list scrolls with the selection.
  for (int i = 0; i < 20; ++i) Frame(platform::kDown);
  EXPECT_EQ(page.Selected(), 20);
  // The list scrolls no further than it must: the selected entry is on the last visible row.
  EXPECT_EQ(page.FirstShown(), 20 - mv::kReplayListRows + 1);
  EXPECT_NE(Row(mv::kReplayListTop + mv::kReplayListRows - 1).find("damaged"), std::string::npos);
  Frame(platform::kA);
  EXPECT_EQ(game.Replay(), nullptr);
  // Searching backwards from position 0 can match only at the start, so this tests for a prefix
  // and leaves the reason after it open.
  EXPECT_EQ(page.Message().rfind("damaged: ", 0), 0u) << page.Message();
  // Another version's recording: refused, the reason on the page.
  Frame(platform::kDown);
  Frame(platform::kA);
  EXPECT_EQ(game.Replay(), nullptr);
  EXPECT_EQ(page.Message(), std::string("recorded by version 0.0.1, this is ") + platform::kVersion);
  // Down once more is BACK; down again wraps to the top.
  Frame(platform::kDown);
  // Entries are 0 to 21 and BACK comes after them as 22; the second press goes on to 0 and brings
  // the list back to its top.
  Frame(platform::kDown);
  EXPECT_EQ(page.Selected(), 0);
  EXPECT_EQ(page.FirstShown(), 0);
  Frame(platform::kB);
  EXPECT_FALSE(game.ReplayPageOpen());
  EXPECT_TRUE(game.MenuOpen());
}

TEST_F(Recording, LAndRSetTheSpeedAndStartStopsTheReplay) {
  StartGame();
  // Far more turns than the cases below use up, so the replay cannot end in the middle of them.
  PutRecording(1'700'000'000, 400);
  OpenReplayPage();
  Frame(platform::kA);
  ASSERT_NE(game.Replay(), nullptr);
  struct Case {
    int button;
    int speed;
    int framesPerTurn;  // of 16 ms: the first frame past 500 ms / speed
  };
  // A turn is due after 500 ms divided by the speed. At 8x that is 62.5 ms: three frames make 48,
  // the fourth makes 64, so 4. The repeated rows at 8 and at 1 show that R and L stop at the ends
  // of the range and do not wrap.
  const Case cases[] = {{-1, 1, 32},           {platform::kR, 2, 16}, {platform::kR, 4, 8},
                        {platform::kR, 8, 4},  {platform::kR, 8, 4},  {platform::kL, 4, 8},
                        {platform::kL, 2, 16}, {platform::kL, 1, 32}, {platform::kL, 1, 32}};
  for (const Case& c : cases) {
    if (c.button >= 0) Frame(c.button);
    EXPECT_EQ(game.ReplaySpeed(), c.speed);
    // Wait for a turn, then count the frames to the next.
    const uint32_t start = game.Replay()->TurnsPlayed();
    // The button press falls somewhere within a turn. Waiting for the next turn first makes the
    // count that follows cover a whole one. The limit of 40 is above the 32 frames of the slowest
    // speed.
    for (int i = 0; i < 40 && game.Replay()->TurnsPlayed() == start; ++i) Frame();
    const uint32_t from = game.Replay()->TurnsPlayed();
    int frames = 0;
    for (; frames < 40 && game.Replay()->TurnsPlayed() == from; ++frames) Frame();
    EXPECT_EQ(frames, c.framesPerTurn) << "speed " << c.speed;
    EXPECT_NE(Row(kStatusRow).find("REPLAY " + std::to_string(c.speed) + "x"), std::string::npos) << Row(kStatusRow);
  }
  Frame(platform::kStart);
  EXPECT_EQ(game.Replay(), nullptr);
  EXPECT_TRUE(game.ReplayPageOpen());
  EXPECT_EQ(Row(1).substr(2, 16), "REPLAY DIRECTORY");
}

TEST_F(Recording, OnlyTheFiftyNewestAreKept) {
  StartGame();
  // Fills the directory to exactly the number kept, all with start times in 2001, so the game's
  // own recording is one too many and the first of these has to go.
  for (int i = 0; i < mv::kKeptRecordings; ++i) PutRecording(1'000'000'000 + i, 3);
  data.Dir().Write("replays/notes.txt", "ours to keep");
  data.Dir().Write("replays/replay-old.mvr", "not named as the game names");
  Hold(platform::kRight, 40);
  OpenMenu();
  const std::vector<std::string> files = Files("replays");
  // The two files with other names are neither counted towards the limit nor removed.
  ASSERT_EQ(files.size(), static_cast<size_t>(mv::kKeptRecordings) + 2);
  EXPECT_EQ(std::count(files.begin(), files.end(), mv::RecordingName(1'000'000'000, 0)), 0) << "the oldest went";
  EXPECT_EQ(std::count(files.begin(), files.end(), mv::RecordingName(1'000'000'001, 0)), 1);
  EXPECT_EQ(std::count(files.begin(), files.end(), game.RecordingFile()), 1);
  EXPECT_EQ(std::count(files.begin(), files.end(), "notes.txt"), 1);
  EXPECT_EQ(std::count(files.begin(), files.end(), "replay-old.mvr"), 1);
}

TEST_F(Recording, RecordingOffWritesNothing) {
  // Written before the game starts, so that the setting is in place from the first frame.
  data.Dir().Write(mv::kClientConfigFile, "320 240 0\nrecording off\n");
  StartGame();
  Hold(platform::kRight, 100);
  OpenMenu();
  ChooseItem(4);
  EXPECT_FALSE(game.Running());
  // Asked for outright after the game has ended, it still writes nothing. The last line shows that
  // not even the directory was made.
  game.SaveRecording();
  EXPECT_EQ(game.Recording(), nullptr);
  EXPECT_FALSE(fs::exists(data.Dir().Path("replays")));
}

// A pipe, /dev/zero or a directory under a recording's name: the REPLAY DIRECTORY's list and the
// reader of a chosen recording refuse it at once as damaged, never waiting on it.
TEST(MorkvaleRecordingFaults, TheReplayReadersRefuseNonRegularFilesAtOnce) {
  // The lambdas capture nothing, so they fit a plain function pointer. Each returns the reason for
  // the refusal, or a word such as "played" or "not listed" that makes a failed comparison explain
  // itself.
  struct Reader {
    const char* what;
    std::string (*read)(const std::string& dir, const std::string& name);  // why it was refused
  };
  const Reader readers[] = {
      {"the list",
       [](const std::string& dir, const std::string& name) {
         const std::vector<mv::RecordingEntry> entries = mv::ListRecordings(dir);
         if (entries.size() != 1 || entries[0].name != name) return std::string("not listed");
         return entries[0].damaged ? entries[0].reason : "played";
       }},
      {"a chosen recording",
       [](const std::string& dir, const std::string& name) {
         mv::TurnLogContents log;
         std::string reason;
         return mv::ReadTurnLogFile(dir + "/" + name, &log, &reason) ? std::string("played") : reason;
       }},
  };
  // A proper recording name, so that the list cannot pass the file over because of its name and
  // has to look at what it is.
  const std::string name = mv::RecordingName(1'700'000'000, 3);
  for (const Reader& reader : readers) {
    for (test_kit::NonRegularFile kind : test_kit::kNonRegularFiles) {
      SCOPED_TRACE(std::string(reader.what) + " as " + test_kit::Describe(kind));
      // A new directory for each pairing, as the list reader expects to find exactly one entry.
      morkvale_test::TempDir dir;
      test_kit::MakeNonRegularFile(dir.Path(name), kind);
      EXPECT_EQ(reader.read(dir.Path(), name), "not a regular file");
    }
  }
}

TEST(MorkvaleRecordingFaults, AReplaysDirectoryThatCannotBeWrittenHarmsNothingAndIsNamed) {
  enum class Fault { DiskFull, NotADirectory, ReadOnly };
  for (const Fault fault : {Fault::DiskFull, Fault::NotADirectory, Fault::ReadOnly}) {
    if (fault == Fault::ReadOnly && geteuid() == 0) continue;  // the superuser writes anywhere
    morkvale_test::DataCopy copy;
    morkvale_test::ConfigureHeadless();
    mv::Game other;
    ASSERT_TRUE(other.Start());
    // Both kinds of obstacle are put in place after the start, so the game is already running when
    // its recording turns out to have nowhere to go.
    if (fault == Fault::NotADirectory) copy.Dir().Write("replays", "a file where the directory goes");
    if (fault == Fault::ReadOnly) {
      fs::create_directory(copy.Dir().Path("replays"));
      // Mode 0500 lets the owner list and enter the directory but create nothing in it.
      chmod(copy.Dir().Path("replays").c_str(), 0500);
    }
    platform::PushButton(platform::kRight, true);
    for (int i = 0; i < 70; ++i) {
      other.RunFrame();
      platform::AdvanceClock(kFrameMs);
    }
    platform::PushButton(platform::kRight, false);
    // Set only now, just before the frame that opens the menu and with it saves the recording.
    if (fault == Fault::DiskFull) platform::SetReplaceFault(platform::ReplaceStep::Write);
    testing::internal::CaptureStderr();
    platform::PushButton(platform::kStart, true);
    other.RunFrame();
    platform::PushButton(platform::kStart, false);
    const std::string said = testing::internal::GetCapturedStderr();
    // The fault is set for the whole program, not for one game; left on, it would spoil the cases
    // and tests that follow.
    platform::SetReplaceFault(platform::ReplaceStep::None);
    EXPECT_NE(said.find("morkvale: cannot write the recording in replays"), std::string::npos) << said;
    EXPECT_TRUE(other.MenuOpen() && other.Running()) << "the game goes on";
    // The name stays empty after a failed save, so nothing is reported as a recording that is not
    // on the disk.
    EXPECT_EQ(other.RecordingFile(), "");
    if (fault != Fault::NotADirectory) {
      std::error_code error;
      // With an error code given, is_empty answers false for a directory that is missing, so this
      // also requires that the directory exists.
      EXPECT_TRUE(fs::is_empty(copy.Dir().Path("replays"), error)) << "no file, no temporary left";
      chmod(copy.Dir().Path("replays").c_str(), 0700);
    }
    other.ShutDown();
  }
}
