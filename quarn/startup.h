// The program's entry: the level dump, or the game's start-up in its fixed order, its screen loop
// and its shutdown.
#pragma once

#include <string>

#include "quarn/font_probe.h"

namespace quarn {

struct Display;

constexpr const char* kFontFile = "media/pixantiqua.ttf";
constexpr int kAudioRate = 22050;
constexpr int kAudioChannels = 2;
constexpr int kAudioChunk = 128;

// The whole program. 0 after a normal end on a PC; 1 when starting the console's menu program
// fails on the handheld, and 1 after "quarn: cannot read <file>: <reason>" when a file the game
// needs cannot be read. When SDL, the video mode or the pad cannot be started: 0 on the handheld,
// and on a PC 1 with SDL's reason on standard error.
int RunQuarn(int argc, char** argv);

// Reads kFontFile whole into `display.fontBytes` (a regular file of a bounded size) and opens the
// font from those bytes; false with "<file>: <reason>" in `problem` when it cannot. TTF_Init first.
bool OpenFont(Display& display, std::string* problem);

}  // namespace quarn
