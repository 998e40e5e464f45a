// Events as the games see them: keys of the pad table become pad buttons, quit requests are
// remembered, and pushed or scripted input joins the real events in order.
#include <algorithm>
#include <cstring>

#include "platform/internal.h"
#include "platform/keys.h"

namespace platform {
namespace {

SDL_Event ButtonEvent(int button, bool down) {
  SDL_Event e;
  std::memset(&e, 0, sizeof e);
  e.type = down ? SDL_JOYBUTTONDOWN : SDL_JOYBUTTONUP;
  e.jbutton.type = e.type;
  e.jbutton.which = 0;
  e.jbutton.button = static_cast<Uint8>(button);
  e.jbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
  return e;
}

// The modifiers held, as SDL reports them with every key.
SDLMod HeldModifiers() {
  const auto& held = detail::S().keys;
  return static_cast<SDLMod>((held[SDLK_LALT] ? KMOD_LALT : 0) | (held[SDLK_RALT] ? KMOD_RALT : 0) |
                             (held[SDLK_LCTRL] ? KMOD_LCTRL : 0) | (held[SDLK_RCTRL] ? KMOD_RCTRL : 0) |
                             (held[SDLK_LSHIFT] ? KMOD_LSHIFT : 0) | (held[SDLK_RSHIFT] ? KMOD_RSHIFT : 0));
}

SDL_Event KeyEvent(SDLKey key, bool down) {
  SDL_Event e;
  std::memset(&e, 0, sizeof e);
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.type = e.type;
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.key.keysym.sym = key;
  e.key.keysym.mod = HeldModifiers();
  // Letters and digits carry their character, as SDL reports them with unicode translation.
  if (key < 128) e.key.keysym.unicode = static_cast<Uint16>(key);
  return e;
}

SDL_Event QuitEvent() {
  SDL_Event e;
  std::memset(&e, 0, sizeof e);
  e.type = SDL_QUIT;
  return e;
}

bool IsEnter(SDLKey key) { return key == SDLK_RETURN || key == SDLK_KP_ENTER; }

// Read from the event, not from keys seen going down: switching the display can swallow an Alt
// release, and a stuck Alt would turn every later Enter into a switch.
bool AltHeld(const SDL_Event& e) { return (e.key.keysym.mod & KMOD_ALT) != 0; }

// Alt+Enter switches between window and full screen; the game sees neither its press nor its
// release (Enter alone is START).
bool TakeFullScreenKey(const SDL_Event& e, bool down) {
  auto& s = detail::S();
  if (IsHandheld() || !IsEnter(e.key.keysym.sym)) return false;
  if (down && AltHeld(e)) {
    s.fullScreenKeyDown = true;
    ToggleFullScreen();
    return true;
  }
  if (down || !s.fullScreenKeyDown) return false;
  s.fullScreenKeyDown = false;
  return true;
}

void LatchPress(int button) {
  auto& s = detail::S();
  s.pressLatched[button] = true;
  s.latchRead[button] = false;
}

// Notes a key going down or up in the tables GetKeyState and TakeKeyPresses read.
void TakeKey(SDLKey key, bool down) {
  auto& s = detail::S();
  if (down) {
    if (s.keyPresses.size() == kKeptKeyPresses) s.keyPresses.pop_front();
    s.keyPresses.push_back(KeyPress{key, HeldModifiers()});
  }
  if (key < 0 || key >= SDLK_LAST) return;
  s.keys[key] = down ? 1 : 0;
  if (down) {
    s.keyLatched[key] = true;
    s.keyLatchRead[key] = false;
  } else if (s.keyLatchRead[key]) {
    s.keyLatched[key] = false;  // the game has seen this press: its release shows at once
  }
  s.keysShown[key] = s.keys[key] || s.keyLatched[key];
}

// Ends the hold-over of latched keys: those the game has read, or all of them.
void DropKeyLatches(bool readOnly) {
  auto& s = detail::S();
  for (int k = 0; k < SDLK_LAST; ++k) {
    if (!s.keyLatched[k] || (readOnly && !s.keyLatchRead[k])) continue;
    s.keyLatched[k] = false;
    s.keyLatchRead[k] = false;
    s.keysShown[k] = s.keys[k];
  }
}

// Turns one incoming event into what the game sees (possibly nothing) and updates held states.
void Translate(const SDL_Event& e) {
  auto& s = detail::S();
  const KeyMode mode = s.options.keys;
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const bool down = e.type == SDL_KEYDOWN;
      const SDLKey key = e.key.keysym.sym;
      if (TakeFullScreenKey(e, down)) return;
      TakeKey(key, down);
      if (key == SDLK_ESCAPE && !IsHandheld()) {
        // Escape is the window's close button: the quit request, or the game's own quit event.
        if (down && mode == KeyMode::FullPad) s.quit = true;
        if (down && mode == KeyMode::ArrowsOnly) s.queue.push_back(QuitEvent());
        return;
      }
      const int button = ButtonForKey(s.options, key);
      if (button < 0) {
        s.queue.push_back(e);
        return;
      }
      int& held = s.keyButtonCount[button];
      if (down) {
        LatchPress(button);
        if (++held == 1 && !s.scriptButton[button]) s.queue.push_back(ButtonEvent(button, true));
      } else if (held > 0) {
        if (--held == 0 && !s.scriptButton[button]) s.queue.push_back(ButtonEvent(button, false));
      }
      return;
    }
    case SDL_VIDEORESIZE:
      detail::ResizeWindow(e.resize.w, e.resize.h);  // the games never see the window's size
      return;
    case SDL_QUIT:
      if (mode == KeyMode::FullPad) s.quit = true;
      s.queue.push_back(e);
      return;
    default:
      s.queue.push_back(e);
  }
}

void DeliverButton(int button, bool down) {
  auto& s = detail::S();
  if (button < 0 || button >= kButtonCount) return;
  if (s.scriptButton[button] == down) return;
  s.scriptButton[button] = down;
  if (down) LatchPress(button);
  if (s.keyButtonCount[button] == 0) s.queue.push_back(ButtonEvent(button, down));
}

RecordedInput ButtonInput(RecordedInput::Kind kind, int button, bool down) {
  RecordedInput input;
  input.kind = kind;
  input.code = static_cast<uint8_t>(button);
  input.down = down;
  return input;
}

void DeliverStep(const ScriptStep& step) {
  switch (step.kind) {
    case ScriptStep::Kind::Button:
      if (step.code >= 0 && step.code < kButtonCount) {
        detail::ApplyInput(ButtonInput(RecordedInput::Kind::Button, step.code, step.down));
      }
      break;
    case ScriptStep::Kind::Key:
      detail::ApplyInput(detail::InputOf(KeyEvent(static_cast<SDLKey>(step.code), step.down)));
      break;
    case ScriptStep::Kind::Quit: detail::ApplyInput(detail::InputOf(QuitEvent())); break;
  }
}

// Read from the clock as it runs: a script's timing is not something the game saw.
bool Due(const ScriptStep& step) {
  if (step.when == ScriptStep::When::Frame) return static_cast<Uint32>(FramesShown()) >= step.at;
  return detail::RawTicks() >= step.at;
}

// During a replay the player's own input is not the game's: the window still resizes and switches
// to full screen, and closing it or Escape ends the replay.
void TakeViewerInput() {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    const bool keyDown = e.type == SDL_KEYDOWN;
    if (e.type == SDL_VIDEORESIZE) {
      detail::ResizeWindow(e.resize.w, e.resize.h);
    } else if (keyDown && !IsHandheld() && IsEnter(e.key.keysym.sym) && AltHeld(e)) {
      ToggleFullScreen();
    } else if (e.type == SDL_QUIT || (keyDown && e.key.keysym.sym == SDLK_ESCAPE)) {
      detail::LeaveReplay();
    }
  }
}

// What the console pad's joystick holds, taken at each pump so that a replay reads the same.
void TakeJoystickButtons() {
  auto& s = detail::S();
  Pad& pad = s.pads[0];
  if (!pad.joystick || !SDL_WasInit(SDL_INIT_JOYSTICK)) return;
  const int buttons = std::min(kButtonCount, SDL_JoystickNumButtons(pad.joystick));
  for (int b = 0; b < buttons; ++b) {
    const bool held = SDL_JoystickGetButton(pad.joystick, b) != 0;
    if (held != s.joystickButton[b]) detail::ApplyInput(ButtonInput(RecordedInput::Kind::JoyButton, b, held));
  }
}

}  // namespace

namespace detail {

void ApplyInput(const RecordedInput& input) {
  InputTaken(input);
  switch (input.kind) {
    case RecordedInput::Kind::Button: DeliverButton(input.code, input.down); break;
    case RecordedInput::Kind::JoyButton:
      if (input.code < kButtonCount) S().joystickButton[input.code] = input.down;
      break;
    case RecordedInput::Kind::Event: Translate(EventOf(input)); break;
  }
}

void ForgetLatchedPresses() {
  auto& s = S();
  std::memset(s.pressLatched, 0, sizeof s.pressLatched);
  DropKeyLatches(false);
}

void Pump() {
  auto& s = S();
  // A latched press the game has read has done its work.
  for (int b = 0; b < kButtonCount; ++b) s.pressLatched[b] = s.pressLatched[b] && !s.latchRead[b];
  DropKeyLatches(true);
  if (ReplayPump()) {
    TakeViewerInput();
    return;
  }
  PumpStarted();
  for (size_t i = 0; i < s.script.size(); ++i) {
    if (s.scriptDone[i] || !Due(s.script[i])) continue;
    s.scriptDone[i] = true;
    DeliverStep(s.script[i]);
  }
  if (SDL_WasInit(SDL_INIT_VIDEO)) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      if (RecordableEvent(e.type)) {
        ApplyInput(InputOf(e));
      } else {
        Translate(e);
      }
    }
    TakeJoystickButtons();
  }
  PumpEnded();
}

void ResetInput() {
  auto& s = S();
  s.queue.clear();
  s.script.clear();
  s.scriptDone.clear();
  s.quit = false;
  s.fullScreenKeyDown = false;
  std::memset(s.keyButtonCount, 0, sizeof s.keyButtonCount);
  std::memset(s.scriptButton, 0, sizeof s.scriptButton);
  std::memset(s.pressLatched, 0, sizeof s.pressLatched);
  std::memset(s.latchRead, 0, sizeof s.latchRead);
  std::memset(s.joystickButton, 0, sizeof s.joystickButton);
  std::memset(s.keys, 0, sizeof s.keys);
  std::memset(s.keysShown, 0, sizeof s.keysShown);
  std::memset(s.keyLatched, 0, sizeof s.keyLatched);
  std::memset(s.keyLatchRead, 0, sizeof s.keyLatchRead);
  s.keyPresses.clear();
  s.virtualPads = -1;
  std::memset(s.virtualAxis, 0, sizeof s.virtualAxis);
  std::memset(s.virtualButton, 0, sizeof s.virtualButton);
}

}  // namespace detail

void DrainEvents() {
  while (PollEvent(nullptr)) {
  }
}

int PollEvent(SDL_Event* event) {
  auto& s = detail::S();
  detail::ReplayCatchUp();
  if (s.queue.empty()) detail::Pump();
  if (s.queue.empty()) return 0;
  if (event) *event = s.queue.front();
  s.queue.pop_front();
  return 1;
}

bool QuitRequested() {
  detail::ReplayCatchUp();
  return detail::S().quit;
}
void RequestQuit() { detail::S().quit = true; }
void CancelQuitRequest() { detail::S().quit = false; }

Uint8* GetKeyState(int* numkeys) {
  detail::ReplayCatchUp();
  auto& s = detail::S();
  if (numkeys) *numkeys = SDLK_LAST;
  for (int k = 0; k < SDLK_LAST; ++k) s.keyLatchRead[k] = s.keyLatchRead[k] || s.keyLatched[k];
  return s.keysShown;
}

std::vector<KeyPress> TakeKeyPresses() {
  detail::ReplayCatchUp();
  auto& s = detail::S();
  std::vector<KeyPress> presses(s.keyPresses.begin(), s.keyPresses.end());
  s.keyPresses.clear();
  return presses;
}

void PushButton(int button, bool down) {
  if (button < 0 || button >= kButtonCount) return;
  detail::ApplyInput(ButtonInput(RecordedInput::Kind::Button, button, down));
}
void PushKey(SDLKey key, bool down) { detail::ApplyInput(detail::InputOf(KeyEvent(key, down))); }
void PushQuit() { detail::ApplyInput(detail::InputOf(QuitEvent())); }

void AddScript(const std::vector<ScriptStep>& steps) {
  auto& s = detail::S();
  s.script.insert(s.script.end(), steps.begin(), steps.end());
  s.scriptDone.resize(s.script.size(), false);
}

}  // namespace platform
