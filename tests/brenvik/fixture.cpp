// Test fixtures for brenvik.
#include "tests/brenvik/fixture.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "brenvik/duel/duel_launcher.h"
#include "tests/common/headless.h"
#include "tests/common/pixels.h"
#include <utility>

namespace brenvik_test {

std::vector<DuelCall> BrenvikGameTest::duels;
int BrenvikGameTest::viewerVisits = 0;

void BrenvikGameTest::SetUp() {
  // Both records are static and so outlive each test's fixture object; they are emptied here so
  // that a test sees only its own calls.
  duels.clear();
  viewerVisits = 0;
  // The lambda needs no capture because the record is static; the flag is stored as 1 or 0.
  game.Duels().Entry().startDuel = [](int kind, bool ownsDeck) { duels.push_back({kind, ownsDeck ? 1 : 0}); };
  game.Duels().Entry().deckViewer = [] { ++viewerVisits; };
  // The game reads its card pictures from its data directory, wherever the test was started.
  previousDir_ = std::filesystem::current_path().string();
  std::filesystem::current_path(BRENVIK_DATA_DIR);
  platform::Options o = test_kit::HeadlessOptions();
  o.keys = platform::KeyMode::ArrowsOnly;
  platform::Configure(o);
  // A failure here is fatal: gtest skips the test body but still runs TearDown.
  ASSERT_EQ(game.Init(), brenvik::InitResult::Ok);
}

void BrenvikGameTest::TearDown() {
  // A hook may refer to a test's locals or fixture, so it is dropped before they go away.
  platform::SetFrameHook(nullptr);
  std::filesystem::current_path(previousDir_);
}

platform::ScriptStep ButtonAt(Uint32 frame, int button, bool down) {
  platform::ScriptStep s;
  s.when = platform::ScriptStep::When::Frame;
  s.at = frame;
  s.kind = platform::ScriptStep::Kind::Button;
  s.code = button;
  s.down = down;
  return s;
}

// Both steps carry the same frame, so the press must stand before the release in the list.
std::vector<platform::ScriptStep> Tap(Uint32 frame, int button) {
  return {ButtonAt(frame, button, true), ButtonAt(frame, button, false)};
}

std::vector<platform::ScriptStep> TapKey(Uint32 frame, SDLKey key) {
  platform::ScriptStep down;
  down.at = frame;
  down.kind = platform::ScriptStep::Kind::Key;
  down.code = key;
  down.down = true;
  platform::ScriptStep up = down;
  up.down = false;
  return {down, up};
}

platform::ScriptStep QuitAt(Uint32 frame) {
  platform::ScriptStep s;
  s.at = frame;
  s.kind = platform::ScriptStep::Kind::Quit;
  return s;
}

// The parts are joined in the order given, with no sorting by frame.
void Script(std::initializer_list<std::vector<platform::ScriptStep>> parts) {
  std::vector<platform::ScriptStep> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  platform::AddScript(all);
}

SDL_Color PixelAt(SDL_Surface* surface, int x, int y) {
  const test_kit::Rgb c = test_kit::PixelAt(surface, x, y);
  return SDL_Color{c.r, c.g, c.b, 0};
}

// Red 250 and 255 both shift to 31 and match, while green 250 and 255 give 62 and 63 and differ.
bool SameColour(SDL_Color a, SDL_Color b) {
  // The display keeps 5-6-5 bits; compare at that precision.
  return (a.r >> 3) == (b.r >> 3) && (a.g >> 2) == (b.g >> 2) && (a.b >> 3) == (b.b >> 3);
}

bool GlyphShown(SDL_Surface* screen, SDL_Surface* font, unsigned char c, int x, int y) {
  // The strip begins at the space, code 32, with 8 pixels a glyph: 'A' (65) starts at column 264.
  const int column = 8 * (c - 32);
  const SDL_Color key{255, 0, 255, 0};
  bool anyInk = false;
  for (int gy = 0; gy < 8; ++gy) {
    for (int gx = 0; gx < 8; ++gx) {
      const SDL_Color f = PixelAt(font, column + gx, gy);
      // Key-coloured pixels are skipped whatever the screen shows there, so a glyph also matches
      // where a fuller one covers its ink.
      if (SameColour(f, key)) continue;
      anyInk = true;
      if (!SameColour(PixelAt(screen, x + gx, y + gy), f)) return false;
    }
  }
  // A glyph without ink would match anywhere; only the space may do so.
  return anyInk || c == ' ';
}

// Characters stand 8 pixels apart, so the third is sought at x + 16. An empty text counts as
// shown.
bool TextShown(SDL_Surface* screen, SDL_Surface* font, const std::string& text, int x, int y) {
  for (size_t i = 0; i < text.size(); ++i) {
    if (!GlyphShown(screen, font, static_cast<unsigned char>(text[i]), x + 8 * static_cast<int>(i), y)) return false;
  }
  return true;
}

void ClearScreen(SDL_Surface* screen, Uint8 r, Uint8 g, Uint8 b) {
  SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, r, g, b));
}

// The counters take their size from texts_, not from the moved-from parameter, which relies on
// texts_ being declared before them. The hook holds this, so the object must stay in place.
TextWatch::TextWatch(SDL_Surface* font, std::vector<WatchedText> texts)
    : font_(font), texts_(std::move(texts)), counts_(texts_.size(), 0), last_(texts_.size(), false) {
  platform::SetFrameHook([this](SDL_Surface* screen, int) {
    for (size_t i = 0; i < texts_.size(); ++i) {
      last_[i] = TextShown(screen, font_, texts_[i].text, texts_[i].x, texts_[i].y);
      counts_[i] += last_[i] ? 1 : 0;
    }
  });
}

TextWatch::~TextWatch() { platform::SetFrameHook(nullptr); }

// The lookup goes by text alone: if one text is watched at two places, the first entry answers. An
// unwatched text fails the test.
int TextWatch::Frames(const std::string& text) const {
  for (size_t i = 0; i < texts_.size(); ++i) {
    if (texts_[i].text == text) return counts_[i];
  }
  ADD_FAILURE() << "text not watched: " << text;
  return 0;
}

// False until a first flip has been seen, since each flip overwrites the flag.
bool TextWatch::OnLastFrame(const std::string& text) const {
  for (size_t i = 0; i < texts_.size(); ++i) {
    if (texts_[i].text == text) return last_[i];
  }
  ADD_FAILURE() << "text not watched: " << text;
  return false;
}

}  // namespace brenvik_test
