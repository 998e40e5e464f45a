// The console rasteriser: turns the character planes into palette indexes in the frame buffer.
#pragma once

namespace morkvale {

// Rebuilds the per-row glyph masks of the loaded font (s_initfont calls it).
void PrepareFontMasks();
// Draws every console cell into scrbuf, then the blinking cursor.
void RenderConsole();

}  // namespace morkvale
