// Integer math kit of the dungeon game: fixed-point trigonometry, angles of 4096 units a turn,
// absolute values and the table-driven random draws.
#pragma once

namespace morkvale {

constexpr int kInfiniteTan = 0x0FFFFFFF;

void LoadTables();                 // builds f_sin, f_cos, f_tan
int zabs(int a);
int fastrange(int a, int b);       // Chebyshev distance of the offset (a, b)
int calcturn(int from, int to);    // signed turn -2048..2048 from one angle to another
int SuperAngle(int a);             // any angle brought into 0..4095
int arctan(int x, int y);          // angle 0..4095 of the vector (x, y)

// Draws below 2, 4, ... 256; all widths share one position in the random table.
int random2();
int random4();
int random8();
int random16();
int random32();
int random64();
int random128();
int random256();

}  // namespace morkvale
