// The pads: the console's own controls (joystick 0, or the keyboard and scripts on a PC) and up
// to four external pads (joysticks 1..4, or virtual pads in tests).
#include "platform/internal.h"

namespace platform {
namespace {

bool Virtual() { return detail::S().virtualPads >= 0; }

int RealJoysticks() { return SDL_WasInit(SDL_INIT_JOYSTICK) ? SDL_NumJoysticks() : 0; }

bool Present(int index) {
  if (index < 0 || index >= detail::kMaxPads) return false;
  if (index == 0) return true;  // the console's own controls (on a PC: keyboard and scripts)
  if (Virtual() && index > 0) return index <= detail::S().virtualPads;
  return index < RealJoysticks();
}

}  // namespace

namespace detail {
void ClosePads() {
  for (auto& pad : S().pads) {
    if (pad.joystick && SDL_WasInit(SDL_INIT_JOYSTICK)) SDL_JoystickClose(pad.joystick);
    pad = Pad{};
  }
}
}  // namespace detail

int PadCount() {
  int count = 1;
  while (count < detail::kMaxPads && Present(count)) ++count;
  return count;
}

Pad* OpenPad(int index) {
  if (!Present(index)) return nullptr;
  Pad& pad = detail::S().pads[index];
  pad.index = index;
  if (!pad.open && !(Virtual() && index > 0) && index < RealJoysticks()) {
    pad.joystick = SDL_JoystickOpen(index);
    // Without SDL's joystick 0 (a headless run) the console's controls follow scripted input.
    if (!pad.joystick && index > 0) return nullptr;
  }
  pad.open = true;
  return &pad;
}

void ClosePad(Pad* pad) {
  if (!pad) return;
  if (pad->joystick && SDL_WasInit(SDL_INIT_JOYSTICK)) SDL_JoystickClose(pad->joystick);
  pad->joystick = nullptr;
  pad->open = false;
}

bool PadOpened(int index) {
  return index >= 0 && index < detail::kMaxPads && detail::S().pads[index].open;
}

const char* PadName(int index) {
  if (!Present(index)) return "";
  if (Virtual() && index > 0) return "Virtual pad";
  if (index < RealJoysticks()) {
    const char* name = SDL_JoystickName(index);
    return name ? name : "";
  }
  return "Keyboard";
}

void UpdatePads() {
  if (SDL_WasInit(SDL_INIT_JOYSTICK)) SDL_JoystickUpdate();
  detail::Pump();
  // Programs that read pads this way never poll events: drop what the pump queued.
  detail::S().queue.clear();
}

bool PadButton(Pad* pad, int button) {
  if (!pad || !pad->open || button < 0) return false;
  auto& s = detail::S();
  if (Virtual() && pad->index > 0) {
    return button < detail::kVirtualButtons && s.virtualButton[pad->index][button];
  }
  detail::ReplayCatchUp();
  if (pad->index == 0 && button < kButtonCount) {
    // The joystick as the last pump took it: the held state a recording keeps.
    const bool held = s.joystickButton[button] || s.keyButtonCount[button] > 0 || s.scriptButton[button] ||
                      s.pressLatched[button];
    if (s.pressLatched[button]) s.latchRead[button] = true;
    return held;
  }
  return pad->joystick && button < SDL_JoystickNumButtons(pad->joystick) &&
         SDL_JoystickGetButton(pad->joystick, button);
}

int PadAxis(Pad* pad, int axis) {
  if (!pad || !pad->open || axis < 0) return 0;
  if (Virtual() && pad->index > 0) {
    return axis < detail::kVirtualAxes ? detail::S().virtualAxis[pad->index][axis] : 0;
  }
  if (!pad->joystick || axis >= SDL_JoystickNumAxes(pad->joystick)) return 0;
  return SDL_JoystickGetAxis(pad->joystick, axis);
}

void SetVirtualPads(int externalCount) {
  detail::S().virtualPads = externalCount < 0 ? 0 : (externalCount > 4 ? 4 : externalCount);
}

void SetVirtualAxis(int pad, int axis, int value) {
  if (pad < 1 || pad >= detail::kMaxPads || axis < 0 || axis >= detail::kVirtualAxes) return;
  detail::S().virtualAxis[pad][axis] = value;
}

void SetVirtualButton(int pad, int button, bool held) {
  if (pad < 1 || pad >= detail::kMaxPads || button < 0 || button >= detail::kVirtualButtons) return;
  detail::S().virtualButton[pad][button] = held;
}

}  // namespace platform
