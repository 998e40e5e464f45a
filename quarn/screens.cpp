// Reading one frame's presses for the screens.
#include "quarn/screens.h"

#include <algorithm>

namespace quarn {

void PollFrameInput(FrameInput& input) {
  input.presses.clear();
  SDL_Event event;
  while (platform::PollEvent(&event)) {
    if (event.type == SDL_JOYBUTTONDOWN) input.presses.push_back(event.jbutton.button);
  }
}

bool ConfirmPressed(const FrameInput& input) {
  return std::any_of(input.presses.begin(), input.presses.end(), IsConfirmButton);
}

}  // namespace quarn
