// The name-entry screen and the records panel of the menu.
#pragma once

#include <cstdint>

#include "quarn/draw_kit.h"
#include "quarn/lang/language_catalog.h"
#include "quarn/pictures.h"
#include "quarn/scene.h"
#include "quarn/score_record.h"
#include "quarn/screens.h"

namespace quarn {

// The menu's right side: the five entries with their numbers and treasure icons.
void DrawRecordsPanel(const Canvas& canvas, const Records& records, const Pictures& pictures,
                      const LanguageCatalog& catalog);

// Writes the records table; when it cannot, says why on standard error and marks the table as
// unsaved, which the records panel shows (text 60) until a later save succeeds.
void SaveRecordsTable(Records& records);

// The name character after UP (step -1) or DOWN (step +1): 0-9 and A-Z in a ring.
char StepNameCharacter(char c, int step);

// One frame of the name entry over the frozen game view: the letter under `cursor` changes, the
// confirmation enters the result into the table and saves it. The menu once confirmed.
ScreenState NameEntryFrame(int32_t& cursor, Records& records, const Scene& scene, const FrameInput& input);

}  // namespace quarn
