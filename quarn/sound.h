// Playing the sound effects on the game's fixed mixer channels.
#pragma once

#include <SDL/SDL_mixer.h>

namespace quarn {

// Channels: 1 the player's steps, 2 the Minotaur's steps, 3 events, 4 heartbeat and big diamond.
constexpr int kPlayerStepChannel = 1;
constexpr int kMinotaurStepChannel = 2;
constexpr int kEventChannel = 3;
constexpr int kHeartChannel = 4;

// Plays the sound once on the channel, cutting what the channel played; a null sound is silence.
void PlaySound(int channel, Mix_Chunk* sound);

}  // namespace quarn
