// The dungeon game's platform layer: screen, palette, control pads, clock, memory timings and the
// return to the console's menu program, on top of the shared platform stand-in.
#pragma once

#include <cstdint>

namespace morkvale {

// Starts SDL, the 8-bit video mode and the pads. False (with a message on stderr) when SDL or
// the video mode cannot start.
bool Platform_Init();
// Leaves SDL and starts the console's menu program. On a PC (no menu program) it returns true
// and the program ends normally; on the handheld it returns only when the menu program could
// not be started (false).
bool Platform_ShutDown();
uint32_t Platform_Tick();
void Platform_Delay(unsigned int ms);
void Platform_ControlPadUpdate();
void Platform_UpdateScreen();
void Platform_UpdatePalette();
void Platform_FpsCounter();
void RamHack();
void initsounds();
void Platform_SoundVolume(unsigned short level);
void Platform_PlaySound(unsigned int sound, unsigned short left, unsigned short right);

}  // namespace morkvale
