// The program's entry: start-up in its fixed order, the screen loop, and the shutdown.
#pragma once

namespace quarn {

struct QuarnGame;

constexpr const char* kFontFile = "media/pixantiqua.ttf";
constexpr int kFontPoints = 12;
constexpr int kAudioRate = 22050;
constexpr int kAudioChannels = 2;
constexpr int kAudioChunk = 128;

// The whole program. 0 after a normal end on a PC; 1 when starting the console's menu program
// fails on the handheld. When SDL, the video mode or the pad cannot be started: 0 on the handheld,
// and on a PC 1 with SDL's reason on standard error.
int RunQuarn(int argc, char** argv);

// Starts everything up to the first frame; false when SDL, the video mode or the pad fail.
bool StartUp(QuarnGame& game, int argc, char** argv);
// Blanks the display, releases everything, writes "quarn.cfg" and hands over to the console's
// menu program; returns the program's exit status.
int ShutDown(QuarnGame& game);

}  // namespace quarn
