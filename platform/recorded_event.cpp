// An SDL event as a recording keeps it, and back: every event the game takes passes through both,
// so that a replay hands the game exactly what it took.
#include <cstring>

#include "platform/internal.h"

namespace platform {
namespace detail {

namespace {

#if PLATFORM_BROWSER
// A recording numbers event kinds as SDL 1.2 does on every target; the browser's SDL numbers them
// as SDL 2 does, and its key codes take 32 bits (the high half goes where a PC keeps the keyboard
// number, which the browser's events have not).
struct EventKind {
  uint8_t recorded;
  // SDL 2 numbers go past one byte (SDL_KEYDOWN is 0x300), so they cannot be cast to the recorded
  // kind and need the table below.
  Uint32 type;
};
// Searched by type when recording and by recorded number when replaying. A kind must stand in one
// row only, since the first match wins in both directions.
constexpr EventKind kEventKinds[] = {
    {kRecordedActive, SDL_ACTIVEEVENT},
    {kRecordedKeyDown, SDL_KEYDOWN},
    {kRecordedKeyUp, SDL_KEYUP},
    {kRecordedMouseMotion, SDL_MOUSEMOTION},
    {kRecordedMouseButtonDown, SDL_MOUSEBUTTONDOWN},
    {kRecordedMouseButtonUp, SDL_MOUSEBUTTONUP},
    {kRecordedJoyAxis, SDL_JOYAXISMOTION},
    {kRecordedJoyBall, SDL_JOYBALLMOTION},
    {kRecordedJoyHat, SDL_JOYHATMOTION},
    {kRecordedJoyButtonDown, SDL_JOYBUTTONDOWN},
    {kRecordedJoyButtonUp, SDL_JOYBUTTONUP},
    {kRecordedQuit, SDL_QUIT},
    {kRecordedVideoResize, SDL_VIDEORESIZE},
    {kRecordedVideoExpose, SDL_VIDEOEXPOSE},
};

uint8_t RecordedKind(Uint32 type) {
  for (const EventKind& kind : kEventKinds)
    if (kind.type == type) return kind.recorded;
  return 0;  // a kind no game reads
}

Uint32 EventType(uint8_t recorded) {
  for (const EventKind& kind : kEventKinds)
    if (kind.recorded == recorded) return kind.type;
  // Matches no case in EventOf, so an unlisted number comes back as an all-zero event.
  return 0;
}
#else
// The two functions below pass the number through unchanged, which holds only while both
// numberings agree; four kinds are checked as samples.
static_assert(kRecordedKeyDown == SDL_KEYDOWN && kRecordedJoyButtonUp == SDL_JOYBUTTONUP && kRecordedQuit == SDL_QUIT &&
                  kRecordedVideoExpose == SDL_VIDEOEXPOSE,
              "the recorded kinds are SDL 1.2's own numbers");
uint8_t RecordedKind(Uint8 type) { return type; }
Uint8 EventType(uint8_t recorded) { return recorded; }
#endif

}  // namespace

// Inverse of InputOf: the meaning of each field slot depends on the kind and is fixed only by
// these two switches, so a slot changed in one must change in the other, and recordings already
// written would then be misread.
SDL_Event EventOf(const RecordedInput& input) {
  SDL_Event e;
  // Members that no slot carries must read as zero, not as stack leftovers, or two replays of one
  // recording could differ.
  std::memset(&e, 0, sizeof e);
  e.type = EventType(input.code);
  const uint16_t* f = input.field;
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Pressed or released is not stored: the kind already tells it, here and for both sorts of
      // button.
      e.key.state = e.type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
      e.key.keysym.mod = static_cast<SDLMod>(f[1]);
      e.key.keysym.unicode = f[2];
#if PLATFORM_BROWSER
      // Joins the halves InputOf split: f[0] = 0x0052 and f[4] = 0x4000 give 0x40000052. The cast
      // comes before the shift because a uint16_t promotes to int, which a high half of 0x8000 or
      // more would overflow.
      e.key.keysym.sym = static_cast<SDLKey>(f[0] | static_cast<uint32_t>(f[4]) << 16);
      e.key.keysym.scancode = static_cast<SDL_Scancode>(f[3]);
#else
      e.key.keysym.sym = static_cast<SDLKey>(f[0]);
      e.key.keysym.scancode = static_cast<Uint8>(f[3]);
      e.key.which = static_cast<Uint8>(f[4]);
#endif
      break;
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP:
      e.jbutton.state = e.type == SDL_JOYBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
      e.jbutton.which = static_cast<Uint8>(f[0]);
      e.jbutton.button = static_cast<Uint8>(f[1]);
      break;
    case SDL_JOYAXISMOTION:
      e.jaxis.which = static_cast<Uint8>(f[0]);
      e.jaxis.axis = static_cast<Uint8>(f[1]);
      // The signed cast brings the sign back: -200 is kept as 65336 and returns as -200. The
      // relative motions below rely on the same.
      e.jaxis.value = static_cast<Sint16>(f[2]);
      break;
    case SDL_JOYHATMOTION:
      e.jhat.which = static_cast<Uint8>(f[0]);
      e.jhat.hat = static_cast<Uint8>(f[1]);
      e.jhat.value = static_cast<Uint8>(f[2]);
      break;
    case SDL_JOYBALLMOTION:
      e.jball.which = static_cast<Uint8>(f[0]);
      e.jball.ball = static_cast<Uint8>(f[1]);
      e.jball.xrel = static_cast<Sint16>(f[2]);
      e.jball.yrel = static_cast<Sint16>(f[3]);
      break;
    case SDL_MOUSEMOTION:
      e.motion.state = static_cast<Uint8>(f[0]);
      e.motion.x = f[1];
      e.motion.y = f[2];
      e.motion.xrel = static_cast<Sint16>(f[3]);
      e.motion.yrel = static_cast<Sint16>(f[4]);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      e.button.state = e.type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
      e.button.which = static_cast<Uint8>(f[0]);
      e.button.button = static_cast<Uint8>(f[1]);
      e.button.x = f[2];
      e.button.y = f[3];
      break;
    case SDL_ACTIVEEVENT:
      e.active.gain = static_cast<Uint8>(f[0]);
      e.active.state = static_cast<Uint8>(f[1]);
      break;
    // Quit, resize and expose events carry nothing but their type.
    default: break;
  }
  return e;
}

// Packs an event into 16-bit slots, laid out as EventOf reads them. A kind without a case still
// yields an input, with its code alone set.
RecordedInput InputOf(const SDL_Event& e) {
  RecordedInput input;
  input.kind = RecordedInput::Kind::Event;
  input.code = RecordedKind(e.type);
  uint16_t* f = input.field;
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // The key code must stay in slot 0: Skipped in recording.cpp compares that slot with
      // SDLK_ESCAPE. In the browser this cast keeps the low half only.
      f[0] = static_cast<uint16_t>(e.key.keysym.sym);
      f[1] = static_cast<uint16_t>(e.key.keysym.mod);
      f[2] = static_cast<uint16_t>(e.key.keysym.unicode);
      f[3] = static_cast<uint16_t>(e.key.keysym.scancode);
#if PLATFORM_BROWSER
      f[4] = static_cast<uint16_t>(static_cast<uint32_t>(e.key.keysym.sym) >> 16);
#else
      f[4] = e.key.which;
#endif
      break;
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP: f[0] = e.jbutton.which, f[1] = e.jbutton.button; break;
    case SDL_JOYAXISMOTION:
      f[0] = e.jaxis.which, f[1] = e.jaxis.axis, f[2] = static_cast<uint16_t>(e.jaxis.value);
      break;
    case SDL_JOYHATMOTION: f[0] = e.jhat.which, f[1] = e.jhat.hat, f[2] = e.jhat.value; break;
    case SDL_JOYBALLMOTION:
      f[0] = e.jball.which, f[1] = e.jball.ball;
      f[2] = static_cast<uint16_t>(e.jball.xrel), f[3] = static_cast<uint16_t>(e.jball.yrel);
      break;
    case SDL_MOUSEMOTION:
      f[0] = e.motion.state, f[1] = e.motion.x, f[2] = e.motion.y;
      f[3] = static_cast<uint16_t>(e.motion.xrel), f[4] = static_cast<uint16_t>(e.motion.yrel);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: f[0] = e.button.which, f[1] = e.button.button, f[2] = e.button.x, f[3] = e.button.y; break;
    case SDL_ACTIVEEVENT: f[0] = e.active.gain, f[1] = e.active.state; break;
    default: break;
  }
  return input;
}

}  // namespace detail
}  // namespace platform
