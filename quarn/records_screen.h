// The name-entry screen and the records panel of the menu.
#pragma once

namespace quarn {

struct QuarnGame;

// The menu's right side: the five entries with their numbers and treasure icons.
void DrawRecordsPanel(QuarnGame& game);

// The name character after UP (step -1) or DOWN (step +1): 0-9 and A-Z in a ring.
char StepNameCharacter(char c, int step);

}  // namespace quarn
