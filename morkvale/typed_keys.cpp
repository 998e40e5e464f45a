// The characters typed on a PC keyboard, from its key presses in order: a name or an address
// typed faster than the frames are drawn loses no character and keeps its order.
#include "morkvale/typed_keys.h"

#include "platform/platform.h"

namespace morkvale {

namespace {

struct TypedKey {
  SDLKey key;
  char character;
};

constexpr TypedKey kOtherKeys[] = {{SDLK_0, '0'},     {SDLK_1, '1'},         {SDLK_2, '2'},      {SDLK_3, '3'},
                                   {SDLK_4, '4'},     {SDLK_5, '5'},         {SDLK_6, '6'},      {SDLK_7, '7'},
                                   {SDLK_8, '8'},     {SDLK_9, '9'},         {SDLK_PERIOD, '.'}, {SDLK_KP_PERIOD, '.'},
                                   {SDLK_COLON, ':'}, {SDLK_SEMICOLON, ':'}, {SDLK_SPACE, ' '},  {SDLK_MINUS, '-'}};

// The character a key types, or 0 when it types none here.
char CharacterOf(const platform::KeyPress& press) {
  if (press.key >= SDLK_a && press.key <= SDLK_z) {
    const char first = (press.mod & KMOD_SHIFT) ? 'A' : 'a';
    return static_cast<char>(first + (press.key - SDLK_a));
  }
  for (const TypedKey& other : kOtherKeys)
    if (other.key == press.key) return other.character;
  return 0;
}

}  // namespace

std::string TakeTypedKeys() {
  std::string typed;
  for (const platform::KeyPress& press : platform::TakeKeyPresses()) {
    if (const char c = CharacterOf(press)) typed += c;
  }
  return typed;
}

}  // namespace morkvale
