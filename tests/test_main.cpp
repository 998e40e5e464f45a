// Main of every test program: SDL runs with its dummy drivers, so no window or sound device opens,
// and leaving to the handheld's menu program starts nothing and stays in the working directory.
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
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
