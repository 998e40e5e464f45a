// The platform as every test runs it: no window or sound device (the test programs' main sets
// SDL's dummy drivers), the virtual clock, the screen at its own size.
#pragma once

#include <SDL/SDL.h>

#include "platform/platform.h"

namespace test_kit {

// The headless options; frameStepMs virtual milliseconds pass with every shown frame (0: the
// test moves the clock itself). A test changes what it needs before platform::Configure.
platform::Options HeadlessOptions(Uint32 frameStepMs = 0);
// Configures the platform with HeadlessOptions(frameStepMs).
void ConfigureHeadless(Uint32 frameStepMs = 0);

}  // namespace test_kit
