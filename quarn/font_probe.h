// Trying a font out before the game uses it: the text renderer has no defence against a damaged
// font, so a font that would crash it is found in a process of its own.
#pragma once

#include <string>

namespace quarn {

constexpr int kFontPoints = 12;

// Whether the font in `bytes` opens, has lines of a height above zero and draws every character the
// game's texts may hold, alone and in one line, at kFontPoints. Tried in a child process, so that a
// font that crashes the renderer ends the child only; false, with the reason, when the child fails.
// TTF_Init must have been called.
bool FontDrawsSafely(const std::string& bytes, std::string* reason);

}  // namespace quarn
