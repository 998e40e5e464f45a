// The name-entry screen and the records panel of the menu.
#pragma once

namespace quarn {

struct QuarnGame;

// The menu's right side: the five entries with their numbers and treasure icons.
void DrawRecordsPanel(QuarnGame& game);

// Writes the records table; when it cannot, says why on standard error and marks the table as
// unsaved, which the records panel shows (text 60) until a later save succeeds.
void SaveRecordsTable(QuarnGame& game);

// The name character after UP (step -1) or DOWN (step +1): 0-9 and A-Z in a ring.
char StepNameCharacter(char c, int step);

}  // namespace quarn
