// The program's entry: start-up in its fixed order, the screen loop, and the shutdown.
#pragma once

#include <string>

#include "quarn/font_probe.h"

namespace quarn {

struct QuarnGame;

constexpr const char* kFontFile = "media/pixantiqua.ttf";
constexpr int kAudioRate = 22050;
constexpr int kAudioChannels = 2;
constexpr int kAudioChunk = 128;

// The whole program. 0 after a normal end on a PC; 1 when starting the console's menu program
// fails on the handheld, and 1 after "quarn: cannot read <file>: <reason>" when a file the game
// needs cannot be read. When SDL, the video mode or the pad cannot be started: 0 on the handheld,
// and on a PC 1 with SDL's reason on standard error.
int RunQuarn(int argc, char** argv);

// Starts everything up to the first frame. False when SDL, the video mode or the pad fail
// (`problem` left empty), or when a file the game cannot be played without cannot be read: the
// language packs, the font, a picture or a sound; `problem` then says "<file>: <reason>".
bool StartUp(QuarnGame& game, int argc, char** argv, std::string* problem = nullptr);
// Reads kFontFile whole into `game.display.fontBytes` (a regular file of a bounded size) and opens the
// font from those bytes; false with "<file>: <reason>" in `problem` when it cannot. TTF_Init first.
bool OpenFont(QuarnGame& game, std::string* problem);
// Blanks the display, releases everything, writes "quarn.cfg" and hands over to the console's
// menu program; returns the program's exit status.
int ShutDown(QuarnGame& game);

}  // namespace quarn
