// One frame of the dungeon game: input, menu or world turn, client view; and showing the frame.
#include "morkvale/gameproc.h"

#include "morkvale/gameclient.h"
#include "morkvale/gameserver.h"
#include "morkvale/globalvar.h"
#include "morkvale/mainmenu.h"
#include "morkvale/platform.h"
#include "morkvale/render.h"
#include "platform/platform.h"

namespace morkvale {

namespace {
constexpr int kSlotStart = 8;
}

void Gameprocess() {
  curgametick = Platform_Tick();
  Platform_ControlPadUpdate();
  // On a PC, Escape or the window's close button leave through the normal shutdown.
  if (platform::QuitRequested()) GameLoopEnabled = 0;
  if (controlpad[0].button[kSlotStart]) MainMenuEnabled = 1;
  if (MainMenuEnabled) {
    ProcMainMenu();
    return;
  }
  if (curgametick - lastgametick > gamestepdelay) {
    lastgametick = curgametick;
    ProcGameServer();
  }
  if (clientplayers != 0) ProcClient();
  else RenderServer();
}

void Render() {
  RenderConsole();
  Platform_UpdateScreen();
}

}  // namespace morkvale
