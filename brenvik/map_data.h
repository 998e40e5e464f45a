// The built-in map records, found by their numbers 100..106.
#pragma once

#include <cstdint>

namespace brenvik {

struct Portal {
  int32_t x, y;       // portal cell (column, row)
  int32_t map;        // 100..106, or 999 for the world map
  int32_t arriveX, arriveY;
  char arriveFacing;
};

struct ObjectPlacement {
  int32_t x, y, code;
};

constexpr int kMapSide = 10;  // a map is kMapSide x kMapSide cells

struct MapData {
  int32_t number;
  const char* placeName;
  int32_t groundTile;
  int32_t sheet;  // 0 Home, 1 Park, 2 Card Shop
  const Portal* portals;
  int32_t portalCount;
  int32_t types[kMapSide][kMapSide];  // [row][column]
  ObjectPlacement objects[8];
  int32_t objectCount;
};

constexpr int kMapCount = 7;
extern const MapData kMaps[kMapCount];

// The built-in map of that number, or null.
const MapData* FindMap(int32_t number);

}  // namespace brenvik
