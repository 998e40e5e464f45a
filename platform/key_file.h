// The player's key table, keys.cfg: one "key = button" a line, over the built-in table.
//
//   # comments and blank lines are skipped
//   k = A          key names as in input scripts (letters, digits, return, space, kp8, f1 ...)
//   space = none   the key stops playing a button and stays a key
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace platform {

// The most a key table may hold: far more than every key of the keyboard needs.
constexpr size_t kMostKeyFileBytes = 64 * 1024;

// Reads the text of a key table. False when it is not text at all (a NUL or another control
// byte, or far too long for a key table). Otherwise true: every good line is appended to
// `bindings`, every bad one is left out and reported in `errors` as "line N: reason".
bool ParseKeyFile(const std::string& text, std::vector<KeyBinding>* bindings, std::vector<std::string>* errors);

}  // namespace platform
