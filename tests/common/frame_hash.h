// Fingerprints of what a run showed, and the one switch that records them again. A recorded run
// (quarn's frame hashes, brenvik's scripted runs, morkvale's walk) compares what it sees with
// what was recorded; with RECORD_RUNS=1 in the environment it records what it sees instead.
#pragma once

#include <SDL/SDL.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace test_kit {

constexpr uint64_t kHashStart = 0xcbf29ce484222325ull;  // 64-bit FNV-1a
constexpr const char* kRecordSwitch = "RECORD_RUNS";

// Continues `hash` over `size` bytes.
uint64_t HashBytes(uint64_t hash, const void* bytes, size_t size);
// The visible pixels of a surface, row by row (the pitch's padding is left out).
uint64_t HashSurface(SDL_Surface* surface);
// Sixteen hexadecimal digits.
std::string Hex(uint64_t value);
// Whether RECORD_RUNS asks the recorded runs to record rather than compare.
bool RecordingRuns();

}  // namespace test_kit
