// The client: decodes the server's packet into the console, remembers what was seen, sends moves;
// and the server's own overview, shown when no local client plays.
#pragma once

namespace morkvale {

constexpr int kRememberedColor = 130;  // level 8 of colour 2: seen before, not in sight now
constexpr int kStatusColor = 1;

void RecieveData(unsigned char slot);
void SendData();
void ProcClient();
void RenderServer();

// Writes text into console row `row` from `column` on in foreground `color` (backgrounds stay);
// what falls outside the console planes is left out.
void ConsoleWrite(int column, int row, const char* text, int color);

}  // namespace morkvale
