// The keyboard plays the pad: the key table, one delivery per press, and quit requests.
#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "platform/platform.h"
#include "platform/testing.h"
#include "tests/pc_only.h"

namespace {

// Pushes keys and quit requests into the platform and checks which events, held states and quit
// flags come out. A test first calls Start, which configures the key mode under a virtual clock,
// then pushes input and reads the result through Drain or the platform's own getters. The platform
// holds the state between those calls, so keys still down and events not yet polled carry over
// until they are released, drained or cleared by another Start. FullPad turns a wide set of keys
// into buttons of pad 0, while ArrowsOnly turns just the arrows.
struct Seen {
  std::vector<SDL_Event> events;
};

// Polls until the queue is empty, so a second call returns only what was pushed since the first.
Seen Drain() {
  Seen seen;
  SDL_Event e;
  while (platform::PollEvent(&e)) seen.events.push_back(e);
  return seen;
}

// Configuring again also clears an earlier quit request, which the Quit tests rely on when they
// call this twice.
void Start(platform::KeyMode mode) {
  platform::Options o;
  o.keys = mode;
  o.virtualClock = true;
  o.scale = 1;
  platform::Configure(o);
}

struct KeyCase {
  SDLKey key;
  int button;
};

TEST(KeyTable, EveryPadKeyArrivesOnlyAsItsButton) {
  SKIP_ON_HANDHELD("no keyboard");
  // Directions run counter-clockwise from up: 0 up, 2 left, 4 down, 6 right. The odd numbers are
  // the diagonals between them, so keypad 7, at the upper left, is 1. Some buttons have two keys,
  // such as Z and Space for 12.
  const KeyCase cases[] = {
      {SDLK_UP, 0},      {SDLK_LEFT, 2},    {SDLK_DOWN, 4},      {SDLK_RIGHT, 6},   {SDLK_KP8, 0},
      {SDLK_KP4, 2},     {SDLK_KP2, 4},     {SDLK_KP6, 6},       {SDLK_KP7, 1},     {SDLK_KP1, 3},
      {SDLK_KP3, 5},     {SDLK_KP9, 7},     {SDLK_RETURN, 8},    {SDLK_BACKSPACE, 9}, {SDLK_q, 10},
      {SDLK_w, 11},      {SDLK_z, 12},      {SDLK_SPACE, 12},    {SDLK_x, 13},      {SDLK_c, 14},
      {SDLK_v, 15},      {SDLK_PLUS, 16},   {SDLK_KP_PLUS, 16},  {SDLK_MINUS, 17},  {SDLK_KP_MINUS, 17},
  };
  for (const auto& c : cases) {
    // A fresh start for each key keeps one key's held state out of the next case.
    Start(platform::KeyMode::FullPad);
    platform::PushKey(c.key, true);
    platform::PushKey(c.key, false);
    const Seen seen = Drain();
    // Exactly two events: a key event sent along with the button would raise the count. The
    // assertion also guards the indexing below.
    ASSERT_EQ(seen.events.size(), 2u) << "key " << c.key;
    EXPECT_EQ(seen.events[0].type, SDL_JOYBUTTONDOWN) << "key " << c.key;
    EXPECT_EQ(seen.events[0].jbutton.which, 0);
    EXPECT_EQ(seen.events[0].jbutton.button, c.button) << "key " << c.key;
    EXPECT_EQ(seen.events[1].type, SDL_JOYBUTTONUP) << "key " << c.key;
    EXPECT_EQ(seen.events[1].jbutton.button, c.button) << "key " << c.key;
  }
}

TEST(KeyTable, UnmappedKeysStayKeys) {
  Start(platform::KeyMode::FullPad);
  platform::PushKey(SDLK_s, true);
  const Seen seen = Drain();
  ASSERT_EQ(seen.events.size(), 1u);
  EXPECT_EQ(seen.events[0].type, SDL_KEYDOWN);
  EXPECT_EQ(seen.events[0].key.keysym.sym, SDLK_s);
}

TEST(KeyTable, ArrowsOnlyModeMapsJustTheArrows) {
  SKIP_ON_HANDHELD("no keyboard");
  Start(platform::KeyMode::ArrowsOnly);
  const KeyCase arrows[] = {{SDLK_UP, 0}, {SDLK_LEFT, 2}, {SDLK_DOWN, 4}, {SDLK_RIGHT, 6}};
  for (const auto& c : arrows) {
    // The arrows are never released here, so those already held must add no events to the next
    // drain.
    platform::PushKey(c.key, true);
    const Seen seen = Drain();
    ASSERT_EQ(seen.events.size(), 1u);
    EXPECT_EQ(seen.events[0].type, SDL_JOYBUTTONDOWN);
    EXPECT_EQ(seen.events[0].jbutton.button, c.button);
  }
  // In FullPad mode these same keys play buttons 8, 12, 12, 13 and 0; here they must stay plain
  // keys.
  for (SDLKey key : {SDLK_RETURN, SDLK_SPACE, SDLK_z, SDLK_x, SDLK_KP8}) {
    platform::PushKey(key, true);
    const Seen seen = Drain();
    ASSERT_EQ(seen.events.size(), 1u) << "key " << key;
    EXPECT_EQ(seen.events[0].type, SDL_KEYDOWN) << "key " << key;
    EXPECT_EQ(seen.events[0].key.keysym.sym, key);
  }
  // Escape is the window's close button: the game's own quit event, once per press.
  platform::PushKey(SDLK_ESCAPE, true);
  // The release must add nothing, or the count below would be two.
  platform::PushKey(SDLK_ESCAPE, false);
  const Seen seen = Drain();
  ASSERT_EQ(seen.events.size(), 1u);
  EXPECT_EQ(seen.events[0].type, SDL_QUIT);
  EXPECT_FALSE(platform::QuitRequested());
}

TEST(KeyTable, TwoKeysOfOneButtonPressAndReleaseItOnce) {
  SKIP_ON_HANDHELD("no keyboard");
  Start(platform::KeyMode::FullPad);
  // The pad is opened so that its held state can be checked beside the events.
  SDL_Init(SDL_INIT_JOYSTICK);
  platform::Pad* pad = platform::OpenPad(0);
  platform::PushKey(SDLK_z, true);
  platform::PushKey(SDLK_SPACE, true);
  // Space still holds the button, so this release sends nothing: three pushes, one event.
  platform::PushKey(SDLK_z, false);
  Seen seen = Drain();
  ASSERT_EQ(seen.events.size(), 1u);
  EXPECT_EQ(seen.events[0].type, SDL_JOYBUTTONDOWN);
  EXPECT_TRUE(platform::PadButton(pad, platform::kA));
  platform::PushKey(SDLK_SPACE, false);
  seen = Drain();
  ASSERT_EQ(seen.events.size(), 1u);
  EXPECT_EQ(seen.events[0].type, SDL_JOYBUTTONUP);
  EXPECT_FALSE(platform::PadButton(pad, platform::kA));
  platform::Quit();
}

TEST(KeyTable, KeyStateFollowsMappedAndPlainKeys) {
  Start(platform::KeyMode::ArrowsOnly);
  platform::PushKey(SDLK_UP, true);
  platform::PushKey(SDLK_e, true);
  int count = 0;
  // The same pointer is read again after the release below, without a new call or a poll, so the
  // array must be live and not a snapshot.
  const Uint8* keys = platform::GetKeyState(&count);
  EXPECT_EQ(count, SDLK_LAST);
  EXPECT_TRUE(keys[SDLK_UP]);
  EXPECT_TRUE(keys[SDLK_e]);
  platform::PushKey(SDLK_UP, false);
  EXPECT_FALSE(keys[SDLK_UP]);
}

// Text entry reads the presses in order: keys typed within one frame keep their order and their
// number, each with the modifiers held at its press, whether the key plays a button or not.
TEST(KeyTable, KeyPressesArriveInTheirOrderWithTheirModifiers) {
  Start(platform::KeyMode::FullPad);
  const struct {
    SDLKey key;
    bool down;
  } typed[] = {{SDLK_LSHIFT, true}, {SDLK_b, true},  {SDLK_b, false}, {SDLK_LSHIFT, false},
               {SDLK_a, true},      {SDLK_a, false}, {SDLK_b, true},  {SDLK_b, false},
               {SDLK_b, true},      {SDLK_b, false}, {SDLK_z, true},  {SDLK_z, false}};
  for (const auto& t : typed) platform::PushKey(t.key, t.down);
  const std::vector<platform::KeyPress> presses = platform::TakeKeyPresses();
  // Twelve pushes give six presses, as releases are not listed. Shift's own press carries no
  // modifier, the first B carries it, and the two B presses in a row stay two. Z is listed
  // although it plays a button.
  const platform::KeyPress expected[] = {{SDLK_LSHIFT, KMOD_NONE}, {SDLK_b, KMOD_LSHIFT}, {SDLK_a, KMOD_NONE},
                                         {SDLK_b, KMOD_NONE},      {SDLK_b, KMOD_NONE},   {SDLK_z, KMOD_NONE}};
  ASSERT_EQ(presses.size(), std::size(expected));
  for (size_t i = 0; i < presses.size(); ++i) {
    EXPECT_EQ(presses[i].key, expected[i].key) << "press " << i;
    EXPECT_EQ(presses[i].mod, expected[i].mod) << "press " << i;
  }
  EXPECT_TRUE(platform::TakeKeyPresses().empty()) << "each press is taken once";
}

TEST(KeyTable, UntakenKeyPressesKeepOnlyTheLatest) {
  Start(platform::KeyMode::FullPad);
  const size_t extra = 5;
  // Five presses more than are kept, cycling through the letters so that neighbours differ.
  for (size_t i = 0; i < platform::kKeptKeyPresses + extra; ++i) {
    const SDLKey key = static_cast<SDLKey>(SDLK_a + i % 26);
    platform::PushKey(key, true);
    platform::PushKey(key, false);
  }
  const std::vector<platform::KeyPress> presses = platform::TakeKeyPresses();
  ASSERT_EQ(presses.size(), platform::kKeptKeyPresses);
  // The five oldest are gone, so the first one left is i = 5, the letter F. The last is i = kept +
  // 4, wrapped at 26 as in the loop.
  EXPECT_EQ(presses.front().key, static_cast<SDLKey>(SDLK_a + extra));
  EXPECT_EQ(presses.back().key, static_cast<SDLKey>(SDLK_a + (platform::kKeptKeyPresses + extra - 1) % 26));
}

TEST(Quit, EscapeAndCloseAskFullPadProgramsToEnd) {
  SKIP_ON_HANDHELD("no keyboard and no window to close");
  Start(platform::KeyMode::FullPad);
  platform::PushKey(SDLK_ESCAPE, true);
  // In this mode Escape leaves no event and only raises the flag; in ArrowsOnly mode it is the
  // other way round.
  EXPECT_TRUE(Drain().events.empty());
  EXPECT_TRUE(platform::QuitRequested());

  Start(platform::KeyMode::FullPad);
  EXPECT_FALSE(platform::QuitRequested());
  platform::PushQuit();
  const Seen seen = Drain();
  ASSERT_EQ(seen.events.size(), 1u);
  EXPECT_EQ(seen.events[0].type, SDL_QUIT);
  // Closing the window gives both the event and the flag here, unlike Escape.
  EXPECT_TRUE(platform::QuitRequested());
}

TEST(Quit, ArrowsOnlyProgramsGetTheQuitEventAlone) {
  Start(platform::KeyMode::ArrowsOnly);
  platform::PushQuit();
  const Seen seen = Drain();
  ASSERT_EQ(seen.events.size(), 1u);
  EXPECT_EQ(seen.events[0].type, SDL_QUIT);
  EXPECT_FALSE(platform::QuitRequested());
}

}  // namespace
