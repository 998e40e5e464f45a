// The browser's side of the platform (built only for the browser, PLATFORM_BROWSER).
#pragma once

#include <SDL/SDL.h>

#include <cstddef>
#include <string>

namespace platform::browser {

// Where the page's preloaded data of `game` lies in the program's file system.
std::string DataDir(const std::string& game);

// Sizes the page's canvas for the game's picture; false without a canvas.
bool OpenCanvas(int width, int height);
// Puts the frame on the canvas (the page scales it by whole factors).
void ShowFrame(SDL_Surface* surface);
// Waits `ms` (0: lets the page run its events and drawing) before the game goes on.
void Wait(Uint32 ms);
// Asks the page to switch its picture between full screen and the page.
void ToggleFullScreen();

// Writes the file system's player files to the browser's storage; false when it cannot.
bool SyncStorage();
// Hands the bytes to the player as a download named `name`.
void OfferDownload(const std::string& name, const void* data, size_t size);

}  // namespace platform::browser
