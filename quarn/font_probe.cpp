// Trying a font out before the game uses it: the text renderer has no defence against a damaged
// font, so a font that would crash it is found in a process of its own.
#include "quarn/font_probe.h"

#include <SDL/SDL_ttf.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/platform.h"

namespace quarn {

namespace {

constexpr int kFirstCharacter = 1;   // every byte a language pack's text may hold
constexpr int kLastCharacter = 255;
// The child's status for a font that does not open, and for one whose lines have no height.
constexpr int kFontRefused = 3;
constexpr int kNoLineHeight = 4;

// The child's work: open the font and draw every character alone, then all of them in one line.
int DrawEveryCharacter(const std::string& bytes) {
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  TTF_Font* font = rw ? TTF_OpenFontRW(rw, 1, kFontPoints) : nullptr;
  if (font == nullptr) return kFontRefused;
  // An ascender below the baseline makes the renderer ask for a text picture of negative height:
  // no text at all, or the end of a process that checks its allocations. Refused before drawing.
  if (TTF_FontHeight(font) <= 0) {
    TTF_CloseFont(font);
    return kNoLineHeight;
  }
  const SDL_Color colour{255, 255, 255, 0};
  std::string line;
  for (int c = kFirstCharacter; c <= kLastCharacter; ++c) {
    const char text[2] = {static_cast<char>(c), '\0'};
    line.push_back(text[0]);
    if (SDL_Surface* drawn = TTF_RenderText_Blended(font, text, colour)) SDL_FreeSurface(drawn);
  }
  if (SDL_Surface* drawn = TTF_RenderText_Blended(font, line.c_str(), colour)) SDL_FreeSurface(drawn);
  TTF_CloseFont(font);
  return 0;
}

}  // namespace

bool FontDrawsSafely(const std::string& bytes, std::string* reason) {
  // A web page starts no processes; its font is the page's own data, which the player cannot
  // replace.
  if (platform::IsBrowser()) return true;
  const pid_t child = fork();
  if (child < 0) {
    *reason = std::string("cannot try the font: ") + std::strerror(errno);
    return false;
  }
  if (child == 0) {
    // A crash report of the child is no business of the player's.
    const int quiet = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (quiet >= 0) dup2(quiet, STDERR_FILENO);
    _exit(DrawEveryCharacter(bytes));
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) {
      *reason = std::string("cannot try the font: ") + std::strerror(errno);
      return false;
    }
  }
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
  const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  *reason = code == kFontRefused    ? "not a font"
            : code == kNoLineHeight ? "a font whose lines have no height"
                                    : "a font that the text renderer cannot draw";
  return false;
}

}  // namespace quarn
