// The characters typed on a PC keyboard, from its held keys.
#include "morkvale/typed_keys.h"

#include "platform/platform.h"

namespace morkvale {

namespace {

struct TypedKey {
  SDLKey key;
  char character;
};

// Letters are added by their position from SDLK_a; these are the rest.
constexpr int kLetters = 26;
constexpr TypedKey kOtherKeys[] = {{SDLK_0, '0'},     {SDLK_1, '1'},         {SDLK_2, '2'},      {SDLK_3, '3'},
                                   {SDLK_4, '4'},     {SDLK_5, '5'},         {SDLK_6, '6'},      {SDLK_7, '7'},
                                   {SDLK_8, '8'},     {SDLK_9, '9'},         {SDLK_PERIOD, '.'}, {SDLK_KP_PERIOD, '.'},
                                   {SDLK_COLON, ':'}, {SDLK_SEMICOLON, ':'}, {SDLK_SPACE, ' '},  {SDLK_MINUS, '-'}};

}  // namespace

std::string TypedKeys::Take() {
  static_assert(kLetters + sizeof kOtherKeys / sizeof kOtherKeys[0] == kKeys, "one remembered state per key");
  int count = 0;
  const Uint8* keys = platform::GetKeyState(&count);
  auto held = [&](SDLKey key) { return keys && key < count && keys[key]; };
  const bool shift = held(SDLK_LSHIFT) || held(SDLK_RSHIFT);
  std::string typed;
  auto take = [&](int index, SDLKey key, char character) {
    const bool down = held(key);
    if (down && !down_[index]) typed += character;
    down_[index] = down;
  };
  for (int i = 0; i < kLetters; ++i)
    take(i, static_cast<SDLKey>(SDLK_a + i), static_cast<char>((shift ? 'A' : 'a') + i));
  int index = kLetters;
  for (const TypedKey& other : kOtherKeys) take(index++, other.key, other.character);
  return typed;
}

}  // namespace morkvale
