// Helpers of morkvale's tests: a headless platform on the virtual clock and temporary files.
#pragma once

#include <SDL/SDL.h>

#include <string>

namespace morkvale_test {

// Configures the platform headless on the virtual clock and starts the game's platform layer.
// externalPads > 0 installs that many virtual external pads first.
void StartPlatform(int externalPads = 0, Uint32 frameStepMs = 0);
// StartPlatform, then the game's start-up from the real data directory.
void StartGame(Uint32 frameStepMs = 0);
// Holds or releases a console button and reads the pads, as one frame's input.
void Press(int button, bool down);

// A hand-made level 0 of width x height cells of tile 0 (open floor '.', colour 7); tile 1 is a
// wall ('#', colour 6, blocking 9). No character is enabled.
void MakeOpenLevel(int width, int height);
// Enables character i at (x, y) with sight 6; control 0 = monster, k + 1 = client slot k.
void PlaceCharacter(int i, int x, int y, unsigned char ch, unsigned char color, int control);
// Marks every enabled character on npc_vis, as a turn without moves would.
void MarkCharacters();
// Uses an 8 x 8 glyph size (without loading a font) so that the console is 40 x 30 cells.
void UseEightByEightConsole();

// A fresh temporary directory, removed with its files at the end of the test.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  // Writes `bytes` to the file `name` in the directory and returns its full path.
  std::string Write(const std::string& name, const std::string& bytes) const;
  std::string Path(const std::string& name) const { return dir_ + "/" + name; }

 private:
  std::string dir_;
};

// A scratch copy of the generated data directory, made the working directory while it lives
// (the game opens its files by relative paths, as beside the program).
class DataCopy {
 public:
  DataCopy();
  ~DataCopy();
  DataCopy(const DataCopy&) = delete;
  DataCopy& operator=(const DataCopy&) = delete;
  const TempDir& Dir() const { return dir_; }

 private:
  TempDir dir_;
  std::string previous_;
};

}  // namespace morkvale_test
