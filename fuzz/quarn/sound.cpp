// quarn's sounds ("media/*.wav"), through the loader the game uses, with the mixer open as in the
// game. Promise: a sound is refused with a reason, or is a chunk whose length is whole frames of
// the mixer's format.
#include <SDL/SDL.h>
#include <SDL/SDL_mixer.h>

#include "fuzz/fuzz_check.h"
#include "quarn/pictures.h"
#include "quarn/startup.h"

namespace {

// The mixer stays open for the whole run, as in the game (the dummy audio driver plays nothing).
bool OpenMixer() {
  static const bool open = SDL_Init(SDL_INIT_AUDIO) == 0 &&
                           Mix_OpenAudio(quarn::kAudioRate, AUDIO_S16LSB, quarn::kAudioChannels, quarn::kAudioChunk) == 0;
  return open;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FUZZ_CHECK(OpenMixer());
  fuzz::InScratchDir inScratch("quarn_sound");
  FUZZ_CHECK(fuzz::WriteFile("media/key.wav", data, size));
  std::string reason;
  Mix_Chunk* sound = quarn::LoadSound("media/key.wav", &reason);
  if (sound == nullptr) {
    FUZZ_CHECK(!reason.empty());
    return 0;
  }
  constexpr Uint32 kFrameBytes = 2 * quarn::kAudioChannels;  // 16-bit samples
  FUZZ_CHECK(sound->abuf != nullptr || sound->alen == 0);
  FUZZ_CHECK(sound->alen % kFrameBytes == 0);
  quarn::FreeSound(sound);
  return 0;
}
