// The attract screen: the block logo grows like a maze, the walkers cross, the texts and the
// language packs' credits take turns.
#pragma once

namespace quarn {

struct QuarnGame;

// The intro as at start-up: the logo's growth copy set from its shape, phase 0.
void StartIntro(QuarnGame& game);
// Back to phase 0 with the grown blocks undone; restores every channel's volume.
void ResetIntro(QuarnGame& game);

}  // namespace quarn
