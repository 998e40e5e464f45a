// The dungeon game's platform layer: screen, palette, control pads, clock, memory timings and the
// return to the console's menu program, on top of the shared platform stand-in.
#include "morkvale/platform.h"

#include <SDL/SDL.h>

#include <cstdio>
#include <cstring>

#if PLATFORM_GP2X
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

#include "morkvale/globalvar.h"
#include "platform/platform.h"

namespace morkvale {

namespace {

constexpr int kAxisDeadZone = 7000;
constexpr int kFirstConsoleButtonEntry = 8;  // MAP_KEY2X entries 8..17 are the button slots
constexpr uint32_t kFpsInterval = 1000;

void CopyName(char* to, const char* from) {
  std::snprintf(to, kPadNameSize, "%s", from ? from : "");
}

int AxisZone(int value) {
  if (value < -kAxisDeadZone) return 0;
  if (value > kAxisDeadZone) return 2;
  return 1;
}

void ReadExternalPad(PadRecord& pad, platform::Pad* joy) {
  pad.direction = kNoDirection;
  const int zx = AxisZone(platform::PadAxis(joy, 0));
  const int zy = AxisZone(platform::PadAxis(joy, 1));
  pad.direction = angle_detection[zy * 3 + zx];
  for (int s = 0; s < kPadSlotsUsed; ++s) pad.button[s] = platform::PadButton(joy, MAP_KEY[s]) ? 1 : 0;
}

bool ConsoleButton(int entry) { return platform::PadButton(gp2xjoy, MAP_KEY2X[entry]); }

}  // namespace

// On a PC there is no such memory controller, and /dev/mem is never opened.
void RamHack() {
#if PLATFORM_GP2X
  gp2x_dev = open("/dev/mem", O_RDWR);
  if (gp2x_dev < 0) return;  // the timings stay as they are
  void* window = mmap(nullptr, 0x10000, PROT_READ | PROT_WRITE, MAP_SHARED, gp2x_dev, 0xC0000000);
  if (window == MAP_FAILED) {
    close(gp2x_dev);
    return;
  }
  MEM_REG = static_cast<volatile uint16_t*>(window);  // kept mapped for the whole run
  volatile uint16_t* timing1 = MEM_REG + 0x3804 / 2;
  volatile uint16_t* timing2 = MEM_REG + 0x3802 / 2;
  *timing1 = static_cast<uint16_t>((*timing1 & 0xF0FF) | 0x500);
  *timing1 = static_cast<uint16_t>((*timing1 & 0xFF0F) | 0x30);
  *timing1 = static_cast<uint16_t>(*timing1 & 0xFFF0);
  *timing2 = static_cast<uint16_t>(*timing2 & 0x0FFF);
  *timing2 = static_cast<uint16_t>(*timing2 & 0xF0FF);
  *timing2 = static_cast<uint16_t>((*timing2 & 0xFF0F) | 0x10);
  *timing2 = static_cast<uint16_t>((*timing2 & 0xFFF0) | 0x1);
  close(gp2x_dev);
#endif
}

bool Platform_Init() {
  RamHack();
  if (SDL_Init(SDL_INIT_AUDIO | SDL_INIT_VIDEO | SDL_INIT_JOYSTICK) != 0 &&
      SDL_Init(SDL_INIT_VIDEO | SDL_INIT_JOYSTICK) != 0) {
    // Without a sound device the game still runs (it plays no sound); without video it cannot.
    std::fprintf(stderr, "morkvale: cannot start SDL: %s\n", SDL_GetError());
    return false;
  }
  SDL_ShowCursor(SDL_DISABLE);
  screen = platform::SetVideoMode(Screen_Width, Screen_Height, 8, SDL_HWSURFACE);
  if (!screen) {
    std::fprintf(stderr, "morkvale: cannot set the %dx%d 8-bit video mode: %s\n", Screen_Width,
                 Screen_Height, SDL_GetError());
    return false;
  }
  const int n = platform::PadCount();
  gp2xjoy = platform::OpenPad(0);
  CopyName(controlpad[0].name, platform::PadName(0));
  if (n > 1) { joy0 = platform::OpenPad(1); CopyName(controlpad[0].name, platform::PadName(1)); }
  if (n > 2) { joy1 = platform::OpenPad(2); CopyName(controlpad[1].name, platform::PadName(2)); }
  if (n > 3) { joy2 = platform::OpenPad(3); CopyName(controlpad[2].name, platform::PadName(3)); }
  if (n > 4) { joy3 = platform::OpenPad(4); CopyName(controlpad[3].name, platform::PadName(4)); }
  Platform_Gamepads = static_cast<uint16_t>(n > 0 ? n - 1 : 0);
  return true;
}

bool Platform_ShutDown() {
  platform::Quit();
  // The handheld's menu program replaces this process; on a PC there is none to start.
  return !platform::StartConsoleMenu();
}

uint32_t Platform_Tick() { return platform::Ticks(); }

void Platform_Delay(unsigned int ms) { platform::Delay(ms); }

void Platform_ControlPadUpdate() {
  platform::UpdatePads();
  uint8_t before[kClientSlots];
  for (int p = 0; p < kClientSlots; ++p) {
    before[p] = controlpad[p].direction;
    std::memset(controlpad[p].button, 0, kPadSlotsUsed);
  }
  controlpad[0].direction = kNoDirection;
  if (Platform_Gamepads != 0) {
    platform::Pad* external[kClientSlots] = {joy0, joy1, joy2, joy3};
    for (int k = 0; k < kClientSlots && k < Platform_Gamepads; ++k)
      ReadExternalPad(controlpad[k], external[k]);
    for (int s = 0; s < kPadSlotsUsed; ++s)
      controlpad[0].button[s] |= ConsoleButton(kFirstConsoleButtonEntry + s) ? 1 : 0;
  } else {
    controlpad[0].direction = kNoDirection;
    for (int s = 0; s < kPadSlotsUsed; ++s)
      controlpad[0].button[s] = ConsoleButton(kFirstConsoleButtonEntry + s) ? 1 : 0;
  }
  // The console's stick overrides an external stick; of several held directions the highest wins.
  for (int j = 0; j < 8; ++j)
    if (ConsoleButton(j)) controlpad[0].direction = static_cast<uint8_t>(j);
  for (int p = 0; p < kClientSlots; ++p) {
    PadRecord& pad = controlpad[p];
    pad.directionchange = pad.direction == before[p] ? kNoDirection : pad.direction;
    for (int s = 0; s < kPadSlotsUsed; ++s) {
      pad.pressed[s] = (pad.previous[s] == 0 && pad.button[s] == 1) ? 1 : 0;
      pad.previous[s] = pad.button[s];
    }
  }
}

void Platform_UpdateScreen() {
  if (!screen) return;
  if (SDL_MUSTLOCK(screen)) SDL_LockSurface(screen);
  uint8_t* pixels = static_cast<uint8_t*>(screen->pixels);
  if (screen->pitch == Screen_Width) {
    std::memcpy(pixels, scrbuf, static_cast<size_t>(Screen_Width) * Screen_Height);
  } else {
    // A surface with padded rows gets the frame row by row instead of as one block.
    for (int y = 0; y < Screen_Height; ++y)
      std::memcpy(pixels + y * screen->pitch, scrbuf + y * Screen_Width, Screen_Width);
  }
  if (SDL_MUSTLOCK(screen)) SDL_UnlockSurface(screen);
  platform::Flip(screen);
}

void Platform_UpdatePalette() {
  if (!screen) return;
  SDL_Color colors[256];
  for (int i = 0; i < 256; ++i) {
    colors[i].r = palette[3 * i];
    colors[i].g = palette[3 * i + 1];
    colors[i].b = palette[3 * i + 2];
    colors[i].unused = 0;
  }
  platform::SetColors(screen, colors, 0, 256);
}

void Platform_FpsCounter() {
  ++fps_done;
  tickcount = Platform_Tick();
  if (tickcount - tickcount2 > kFpsInterval) {
    tickcount2 = tickcount;
    fps = fps_done;
    fps_done = 0;
  }
}

void initsounds() { Platform_SoundVolume(volume); }

void Platform_SoundVolume(unsigned short) {}  // the game has no sound

void Platform_PlaySound(unsigned int, unsigned short, unsigned short) {
  s_channel = s_channel == 1 ? 2 : 1;
}

}  // namespace morkvale
