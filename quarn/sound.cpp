// Playing the sound effects on the game's fixed mixer channels.
#include "quarn/sound.h"

namespace quarn {

void PlaySound(int channel, Mix_Chunk* sound) {
  if (!sound) return;
  Mix_PlayChannelTimed(channel, sound, 0, -1);
}

}  // namespace quarn
