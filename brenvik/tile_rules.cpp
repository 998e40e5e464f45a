// The tile-type rule of the maps, and which cells of a built-in map the player may stand on.
#include "brenvik/tile_rules.h"

#include "brenvik/map_data.h"

namespace brenvik {

namespace {

// Turns a tile type code into its layer stack, the layer the player follows and whether the cell
// blocks. World::BuildCells and CanStand both go through FindTileRule. CanStand reads the built-in
// map data, so tile types changed in a running world do not affect its answer.
constexpr int kG = kGroundLayer;

// code, layer count, layers bottom first, player after layer, blocked
constexpr TileRule kTileRules[] = {
    { 0, 1, { 0,  0,  0}, 0, 1},
    { 1, 3, {kG, 18, 28}, 1, 0},
    { 2, 2, {kG, 18,  0}, 1, 0},
    { 3, 3, {kG, 18, 19}, 2, 0},
    { 4, 2, {kG, 19,  0}, 1, 0},
    { 5, 3, {kG, 19, 29}, 1, 0},
    { 6, 2, {kG, 29,  0}, 0, 0},
    { 7, 3, {kG, 28, 29}, 0, 0},
    { 8, 2, {kG, 28,  0}, 0, 0},
    { 9, 1, {kG,  0,  0}, 0, 0},
    {10, 2, {kG, 10,  0}, 0, 1},
    {11, 2, {kG, 11,  0}, 0, 1},
    {12, 2, {kG, 12,  0}, 1, 1},
    {13, 2, {kG, 13,  0}, 0, 1},
    {14, 2, {kG, 23,  0}, 0, 1},
    {15, 2, {kG, 15,  0}, 1, 0},
    {16, 2, {kG, 16,  0}, 1, 0},
    {17, 2, {kG, 25,  0}, 1, 0},
    {18, 2, {kG, 26,  0}, 1, 0},
    {19, 2, {kG, 20,  0}, 1, 1},
    {20, 1, { 1,  0,  0}, 0, 0},
    {21, 1, { 2,  0,  0}, 0, 0},
    {22, 1, { 3,  0,  0}, 0, 1},
    {23, 2, {kG,  4,  0}, 0, 1},
    {24, 2, {kG,  5,  0}, 0, 1},
    {25, 2, {kG,  6,  0}, 0, 1},
    {26, 2, {kG,  7,  0}, 0, 1},
    {30, 2, {kG, 34,  0}, 0, 1},
    {31, 2, {kG, 35,  0}, 0, 1},
    {32, 2, {kG, 36,  0}, 0, 1},
    {33, 2, {kG, 37,  0}, 0, 1},
    {40, 2, {kG,  8,  0}, 0, 0},
    {41, 2, {kG,  9,  0}, 0, 0},
    {42, 2, {kG, 21,  0}, 1, 0},
    {43, 2, {kG, 22,  0}, 1, 0},
    {44, 2, {kG, 24,  0}, 0, 1},
    {45, 2, {kG, 14,  0}, 0, 1},
    {46, 2, {kG, 17,  0}, 0, 1},
    {99, 2, { 2, 39,  0}, 1, 0},
};

}  // namespace

const TileRule* FindTileRule(int code) {
  // The codes have gaps (26 is followed by 30, 46 by 99), so a code is no index into the table and
  // must be searched for.
  for (const TileRule& rule : kTileRules) {
    if (rule.code == code) return &rule;
  }
  return nullptr;
}

bool CanStand(int32_t mapNumber, int32_t x, int32_t y) {
  // Must come before the lookup below, which indexes the grid row first, as types[y][x], with
  // these values.
  if (x < 0 || x >= kMapSide || y < 0 || y >= kMapSide) return false;
  const MapData* map = FindMap(mapNumber);
  if (map == nullptr) return false;
  const TileRule* rule = FindTileRule(map->types[y][x]);
  // A code without a rule counts as blocked here, while BuildCells leaves such a cell unchanged.
  return rule != nullptr && rule->blocked == 0;
}

}  // namespace brenvik
