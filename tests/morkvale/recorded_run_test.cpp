// A scripted run on the shipped map (walking, turns, the main menu opened, animated, left),
// compared frame for frame and packet for packet with the run recorded in recorded/: every
// shown frame's pixels and palette, every mailbox the server fills and the client's move bytes.
// Re-record (only after a change meant to alter what the player sees) with
//   RECORD_RUNS=1 morkvale_tests --gtest_filter='MorkvaleRecordedRun.*'
#include <gtest/gtest.h>

#include <SDL/SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "morkvale/main_loop.h"
#include "platform/platform.h"
#include "platform/testing.h"
#include "tests/common/frame_hash.h"
#include "tests/morkvale/fixture.h"

namespace mv = morkvale;

namespace {

constexpr Uint32 kFrameMs = 16;

// Walks right, taps down, walks diagonally, lets monsters roam; opens the menu, moves its
// selection both ways round, chooses MULTIPLAYER GAME (fade, its page), goes BACK from the page,
// then chooses the game (fade, back);
// walks left and up, and leaves.
constexpr const char* kScript = R"(
40f button RIGHT down
150f button RIGHT up
200f tap DOWN
260f button DOWNRIGHT down
330f button DOWNRIGHT up
420f tap START
450f tap DOWN
470f tap DOWN
490f tap UP
510f tap UP
530f tap UP
550f tap DOWN
570f tap DOWN
590f tap A
680f tap UP
700f tap A
720f tap UP
740f tap A
830f button LEFT down
930f button LEFT up
940f button UP down
1010f button UP up
1080f quit
)";

uint64_t Fnv(uint64_t hash, const uint8_t* bytes, size_t size) {
  for (size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 0x100000001B3ull;
  return hash;
}
constexpr uint64_t kFnvStart = 0xCBF29CE484222325ull;

std::string Hex(const uint8_t* bytes, size_t size) {
  std::string text;
  char pair[3];
  for (size_t i = 0; i < size; ++i) {
    std::snprintf(pair, sizeof pair, "%02x", bytes[i]);
    text += pair;
  }
  return text;
}

// The shown frame: its 8-bit pixels row by row and its palette.
uint64_t FrameHash(SDL_Surface* surface) {
  SDL_LockSurface(surface);
  uint64_t hash = kFnvStart;
  const uint8_t* pixels = static_cast<const uint8_t*>(surface->pixels);
  for (int y = 0; y < surface->h; ++y) hash = Fnv(hash, pixels + y * surface->pitch, surface->w);
  SDL_UnlockSurface(surface);
  const SDL_Palette* palette = surface->format->palette;
  for (int i = 0; palette && i < palette->ncolors; ++i) {
    const uint8_t rgb[3] = {palette->colors[i].r, palette->colors[i].g, palette->colors[i].b};
    hash = Fnv(hash, rgb, sizeof rgb);
  }
  return hash;
}

// What the run shows and sends, one line per frame and one per server turn.
class RunLog {
 public:
  void Frame(int number, SDL_Surface* surface, const uint8_t* clientMailbox, size_t clientSize) {
    char line[160];
    std::snprintf(line, sizeof line, "frame %d screen %016llx client %s %016llx", number,
                  static_cast<unsigned long long>(FrameHash(surface)), Hex(clientMailbox, 2).c_str(),
                  static_cast<unsigned long long>(Fnv(kFnvStart, clientMailbox, clientSize)));
    lines_.push_back(line);
  }
  void Packet(uint32_t turnAfter, const uint8_t* serverMailbox, size_t size) {
    lines_.push_back("turn " + std::to_string(turnAfter) + " packet " + Hex(serverMailbox, size));
  }
  const std::vector<std::string>& Lines() const { return lines_; }

 private:
  std::vector<std::string> lines_;
};

std::vector<std::string> ReadLines(const char* path) {
  std::vector<std::string> lines;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

void CompareWithRecording(const std::vector<std::string>& lines) {
  if (test_kit::RecordingRuns()) {
    std::ofstream out(MORKVALE_RECORDED_RUN);
    for (const std::string& line : lines) out << line << "\n";
    GTEST_SKIP() << "recorded " << lines.size() << " lines to " << MORKVALE_RECORDED_RUN;
  }
  const std::vector<std::string> recorded = ReadLines(MORKVALE_RECORDED_RUN);
  ASSERT_FALSE(recorded.empty()) << "no recording at " << MORKVALE_RECORDED_RUN;
  const size_t common = std::min(recorded.size(), lines.size());
  for (size_t i = 0; i < common; ++i)
    ASSERT_EQ(lines[i], recorded[i]) << "first difference at line " << i + 1 << " of the recording";
  EXPECT_EQ(lines.size(), recorded.size());
}

}  // namespace

TEST(MorkvaleRecordedRun, WalkTurnsAndMenuAsRecorded) {
  morkvale_test::DataCopy data;
  morkvale_test::ConfigureHeadless(kFrameMs);
  std::vector<platform::ScriptStep> steps;
  std::string error;
  ASSERT_TRUE(platform::ParseScript(kScript, &steps, &error)) << error;
  platform::AddScript(steps);

  RunLog log;
  uint32_t turnSeen = 0;
  mv::Game game;
  ASSERT_TRUE(game.Start());  // its first, empty frame is shown before the recording starts
  platform::SetFrameHook([&](SDL_Surface* surface, int frame) {
    const mv::Mailboxes& mailboxes = game.GetMailboxes();
    if (game.GetServer().Turn() != turnSeen) {
      turnSeen = game.GetServer().Turn();
      log.Packet(turnSeen, mailboxes.toClient[0], mv::kPacketCopied);
    }
    log.Frame(frame, surface, mailboxes.toServer[0], mv::kClientMailboxSize);
  });
  game.Run();
  platform::SetFrameHook(nullptr);
  game.ShutDown();
  EXPECT_GE(turnSeen, 20u) << "the run covers many turns";
  CompareWithRecording(log.Lines());
}
