/*
 * Starts from the platform's default options and overrides the clock, scale and frame step;
 * ConfigureHeadless applies that result unchanged.
 */
#include "tests/common/headless.h"

namespace test_kit {

platform::Options HeadlessOptions(Uint32 frameStepMs) {
  platform::Options o;
  o.virtualClock = true;
  o.scale = 1;
  o.frameStepMs = frameStepMs;
  return o;
}

void ConfigureHeadless(Uint32 frameStepMs) { platform::Configure(HeadlessOptions(frameStepMs)); }

}  // namespace test_kit
