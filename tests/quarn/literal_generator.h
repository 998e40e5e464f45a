// The level recipe read literally (plain arrays, scans and shifts): the oracle that the game's
// faster generator must match call for call and cell for cell.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/random_source.h"
#include "quarn/level.h"
#include "quarn/score_record.h"

namespace quarn_test {

struct LiteralLevel {
  int n = 0;
  int sizeSpreadAfter = 0;
  int32_t cell[100][100] = {};
  std::vector<quarn::DrawObject> drawList;
  int entranceX = 0, entranceY = 0, exitX = 0, exitY = 0;
  int keyState = 0, keyX = 0, keyY = 0;
  int mapX = 0, mapY = 0;
  int treasureState = -1, treasureX = 0, treasureY = 0;
  int diamondX[5] = {}, diamondY[5] = {};
  int minotaurX = 0, minotaurY = 0;
  int playerX = 0, playerY = 0, playerDirection = 0;
  int chaseMode = 0, particlesOn = 0, bonusTimeLimit = 0;
};

// Generates one level drawing from `random` as the recipe says, for the given cycle position and
// size spread. `forcedSize` > 0 replaces N after it is drawn, as the benchmarks force it.
LiteralLevel GenerateLiteral(platform::RandomSource& random, int levelInCycle, int sizeSpread,
                             const quarn::ScoreRecord& record, int forcedSize = 0);

}  // namespace quarn_test
