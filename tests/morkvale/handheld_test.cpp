// The memory timings as written into a register window of our own (never /dev/mem): the fields
// they set, the bits they keep, and nothing else touched.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "morkvale/handheld.h"

namespace mv = morkvale;

TEST(MorkvaleHandheld, MemoryTimingsSetTheirFieldsAndNothingElse) {
  struct Case { uint16_t first, second, firstAfter, secondAfter; };
  const Case cases[] = {
      {0x0000, 0x0000, 0x0530, 0x0011},
      {0xFFFF, 0xFFFF, 0xF530, 0x0011},  // bits 15-12 of the first register are kept
      {0xA9C7, 0x1234, 0xA530, 0x0011},
  };
  for (const Case& c : cases) {
    std::vector<uint16_t> window(mv::kRegisterWindowBytes / 2, 0x5A5A);
    window[mv::kTimingRegister1 / 2] = c.first;
    window[mv::kTimingRegister2 / 2] = c.second;
    mv::SetMemoryTimings(window.data());
    EXPECT_EQ(window[mv::kTimingRegister1 / 2], c.firstAfter) << std::hex << c.first;
    EXPECT_EQ(window[mv::kTimingRegister2 / 2], c.secondAfter) << std::hex << c.second;
    int touched = 0;
    for (size_t i = 0; i < window.size(); ++i)
      if (i != mv::kTimingRegister1 / 2 && i != mv::kTimingRegister2 / 2) touched += window[i] != 0x5A5A;
    EXPECT_EQ(touched, 0);
  }
}
