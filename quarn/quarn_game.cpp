// The program's one global state.
#include "quarn/quarn_game.h"

namespace quarn {

QuarnGame game;

}  // namespace quarn
