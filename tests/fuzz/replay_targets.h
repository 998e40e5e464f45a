// The fuzz targets linked into one replay test program, by name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

struct ReplayTarget {
  std::string name;
  int (*run)(const uint8_t* data, size_t size);
};

// Test output names the target instead of dumping its bytes.
inline void PrintTo(const ReplayTarget& target, std::ostream* out) { *out << target.name; }

// Written by the build for each game.
const std::vector<ReplayTarget>& ReplayTargets();
