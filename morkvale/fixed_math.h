// Integer math of the dungeon game: fixed-point sine, cosine and tangent (a full turn is 4096
// units, 65536 stands for 1.0), angles, absolute values and Chebyshev distances.
#pragma once

#include <cstdint>

namespace morkvale {

constexpr int kFullTurn = 4096;
constexpr int kQuarterTurn = 1024;
constexpr int32_t kInfiniteTangent = 0x0FFFFFFF;

int32_t Sine(int angle);     // angle 0..4095, 16.16 fixed point
int32_t Cosine(int angle);   // angle 0..4095, 16.16 fixed point
int32_t Tangent(int angle);  // angle 0..1024, scaled by 256; kInfiniteTangent near a quarter turn

constexpr int AbsoluteValue(int a) { return a < 0 ? -a : a; }
// max(|a|, |b|): the Chebyshev distance of the offset (a, b).
int ChebyshevDistance(int a, int b);
// Signed turn -2048..2048 from one angle to another, the short way round.
int TurnBetween(int from, int to);
// Any angle reduced to 16 bits, then brought into 0..4095.
int NormalizedAngle(int angle);
// Angle 0..4095 of the vector (x, y), by binary search in the tangent table.
int ArcTangent(int x, int y);

}  // namespace morkvale
