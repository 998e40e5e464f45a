// What only a PC build has: the keyboard playing the pad, a scaled or full-screen window and the
// desktop's start-up (help, data and player directories, keys.cfg). The handheld build has none
// of it, so these tests are skipped there, saying why.
#pragma once

#include <gtest/gtest.h>

#include "platform/platform.h"

#define SKIP_ON_HANDHELD(why) \
  if (platform::IsHandheld()) GTEST_SKIP() << "the handheld has " why
