// Leaving to the console's menu program, which only the handheld has.
#include <unistd.h>

#include "platform/platform.h"

namespace platform {

bool StartConsoleMenu() {
#if defined(PLATFORM_GP2X) && PLATFORM_GP2X
  if (chdir("/usr/gp2x") != 0) return true;
  execl("/usr/gp2x/gp2xmenu", "/usr/gp2x/gp2xmenu", static_cast<char*>(nullptr));
  return true;  // only reached when the exec failed
#else
  return false;
#endif
}

}  // namespace platform
