// quarn's part of the asset generator: the pieces that GenerateQuarnData puts together.
#pragma once

#include <string>

namespace assets {
namespace quarn {

// Writes the language packs into `langDir`.
bool WriteLanguagePacks(const std::string& langDir);
// Writes "wall_<k>.bmp" for every wall set into `mediaDir`.
bool WriteWallSets(const std::string& mediaDir);
// Writes the step sounds "tic/tac/zic/zac_01.wav" and "_02.wav" into `mediaDir`.
bool WriteStepSounds(const std::string& mediaDir);
// Writes "teseo.bmp" and "minotauro.bmp".
bool WriteWalkers(const std::string& mediaDir);
// Writes the item sheets: objects, glow, treasures and their icons, status icons, heart.
bool WriteItems(const std::string& mediaDir);
// Writes the screen pictures: logo block, name logo, menu background, status bar, frame tiles.
bool WriteScreenArt(const std::string& mediaDir);
// Writes the sound effects other than the steps.
bool WriteEffectSounds(const std::string& mediaDir);

}  // namespace quarn
}  // namespace assets
