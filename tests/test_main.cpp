// Main of every test program: SDL runs with its dummy drivers, so no window or sound device opens,
// leaving to the handheld's menu program starts nothing and stays in the working directory, and
// the handheld's registers are never mapped from /dev/mem.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>

#include "platform/testing.h"

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  platform::SetConsoleMenu({".", "./gp2xmenu"});
  platform::SetExec([](const std::string&, const std::vector<std::string>&) {
    errno = EPERM;
    return -1;
  });
  platform::SetRegisterMapper([](uint32_t, size_t) -> volatile uint16_t* { return nullptr; });
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
