// Helpers of morkvale's tests: a headless platform on the virtual clock and scratch directories.
#include "tests/morkvale/fixture.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "platform/platform.h"
#include "platform/testing.h"
#include "tests/common/headless.h"

namespace morkvale_test {

// Builds what the other tests stand on: a headless platform, scripted typing, BMP headers, a
// scratch data directory and small hand-made worlds. Typing is turned into script steps and handed
// to the platform in one batch, to be played as frames are shown. DataCopy changes the process's
// working directory for as long as it lives, so code that opens relative paths must run within its
// lifetime.
void ConfigureHeadless(Uint32 frameStepMs, int externalPads) {
  test_kit::ConfigureHeadless(frameStepMs);
  if (externalPads > 0) platform::SetVirtualPads(externalPads);
}

void TypeWithinFrames(const std::vector<std::string>& frames) {
  std::vector<platform::ScriptStep> steps;
  Uint32 frame = static_cast<Uint32>(platform::FramesShown());
  for (const std::string& text : frames) {
    auto key = [&](int code, bool down) {
      platform::ScriptStep step;
      step.at = frame;
      step.kind = platform::ScriptStep::Kind::Key;
      step.code = code;
      step.down = down;
      steps.push_back(step);
    };
    for (const char c : text) {
      const bool capital = std::isupper(static_cast<unsigned char>(c));
      // SDL's letter and digit keys are their lower-case ASCII codes.
      const int code = c == ':' ? SDLK_SEMICOLON : std::tolower(static_cast<unsigned char>(c));
      // Steps are queued in playing order, so 'A' becomes shift down, a down, a up, shift up.
      if (capital) key(SDLK_LSHIFT, true);
      key(code, true);
      key(code, false);
      if (capital) key(SDLK_LSHIFT, false);
    }
    // An empty string adds no steps but still uses up its frame, which makes it a one-frame pause.
    ++frame;
  }
  platform::AddScript(steps);
}

std::string BmpHeaders(int32_t width, int32_t height, int bits) {
  std::string bytes(54, '\0');
  auto put32 = [&bytes](int at, uint32_t v) {
    // Lowest byte first, as BMP stores numbers: 320 (0x140) is written as 40 01 00 00.
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(v >> (8 * i));
  };
  bytes[0] = 'B';
  bytes[1] = 'M';
  put32(2, 54);
  // Pixels would begin at byte 54, after the 14-byte file header and the 40-byte info header; the
  // file size gives the same 54, as nothing follows.
  put32(10, 54);
  put32(14, 40);
  // The cast keeps the bit pattern, so negative sizes can be claimed too: -1 is stored as FF FF FF
  // FF.
  put32(18, static_cast<uint32_t>(width));
  put32(22, static_cast<uint32_t>(height));
  bytes[26] = 1;
  bytes[28] = static_cast<char>(bits);
  return bytes;
}

DataCopy::DataCopy() : previous_(std::filesystem::current_path().string()) {
  std::filesystem::copy(MORKVALE_DATA_DIR, dir_.Path(""),
                        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  // Games played from the build tree leave their recordings there; a test starts without any.
  std::error_code error;
  // The error_code form does not throw when the removal fails, and a missing folder is no error.
  std::filesystem::remove_all(dir_.Path("replays"), error);
  // Changed last, so a relative source path above still resolves against the old directory.
  std::filesystem::current_path(dir_.Path(""));
}

// The body runs before the members are destroyed, so the process has left the scratch directory by
// the time dir_ goes.
DataCopy::~DataCopy() { std::filesystem::current_path(previous_); }

}  // namespace morkvale_test

namespace morkvale_test {

morkvale::TileTable FloorAndWall() {
  morkvale::TileTable tiles;
  tiles.count = 2;
  tiles.glyph[0] = kFloorGlyph;
  tiles.color[0] = kFloorColor;
  tiles.glyph[1] = kWallGlyph;
  tiles.color[1] = kWallColor;
  tiles.blocking[1] = 9;
  return tiles;
}

morkvale::LevelMap OpenLevel(int width, int height) {
  morkvale::LevelMap level;
  // The level stores its largest indices, not its size: a width of 40 gives 39.
  level.largestX = width - 1;
  level.largestY = height - 1;
  return level;
}

morkvale::Character Figure(int x, int y, unsigned char glyph, int color, int control) {
  morkvale::Character c;
  c.x = static_cast<int16_t>(x);
  c.y = static_cast<int16_t>(y);
  c.glyph = glyph;
  c.color = static_cast<uint8_t>(color);
  c.enabled = 1;
  c.sight = 6;
  c.controller = static_cast<uint8_t>(control);
  return c;
}

void UseEightByEightFont(morkvale::Console& console) {
  // A sheet of 16 x 16 glyphs on 128 x 128 pixels makes each glyph 8 x 8.
  const std::vector<uint8_t> blank(128 * 128, 0);
  console.GetFont().Set(128, 128, blank.data());
}

}  // namespace morkvale_test
