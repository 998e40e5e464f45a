// The memory timings as written into a register window of our own (never /dev/mem): the fields
// they set, the bits they keep, and nothing else touched; and that start-up sets them on the
// handheld only.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "morkvale/handheld.h"
#include "platform/platform.h"
#include "platform/testing.h"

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

TEST(MorkvaleHandheld, StartUpTunesTheControllerOnTheHandheldOnly) {
  std::vector<uint16_t> window(mv::kRegisterWindowBytes / 2, 0);
  uint32_t askedAddress = 0;
  size_t askedBytes = 0;
  platform::SetRegisterMapper([&](uint32_t address, size_t bytes) -> volatile uint16_t* {
    askedAddress = address;
    askedBytes = bytes;
    return window.data();
  });
  mv::TuneMemoryController();
  platform::SetRegisterMapper([](uint32_t, size_t) -> volatile uint16_t* { return nullptr; });

  const bool handheld = platform::IsHandheld();
  EXPECT_EQ(askedAddress, handheld ? 0xC0000000u : 0u);
  EXPECT_EQ(askedBytes, handheld ? 0x10000u : 0u);
  EXPECT_EQ(window[mv::kTimingRegister1 / 2], handheld ? 0x0530 : 0);
  EXPECT_EQ(window[mv::kTimingRegister2 / 2], handheld ? 0x0011 : 0);
}
