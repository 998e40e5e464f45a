// What only the handheld has: the memory controller's timing registers, which the game sets at
// start-up. A PC build never opens /dev/mem; tests hand SetMemoryTimings an array of their own.
#pragma once

#include <cstdint>

namespace morkvale {

constexpr uint32_t kMemoryControllerAddress = 0xC0000000;
constexpr int kRegisterWindowBytes = 0x10000;
constexpr int kTimingRegister1 = 0x3804;  // byte offsets in the window
constexpr int kTimingRegister2 = 0x3802;

// Writes the timings into a window of 16-bit registers (kRegisterWindowBytes long), each step a
// read-modify-write of the register as it stands: fields 5, 3, 0 in bits 11-8, 7-4, 3-0 of the
// first register, and 0, 0, 1, 1 in bits 15-12, 11-8, 7-4, 3-0 of the second.
void SetMemoryTimings(volatile uint16_t* registers);

// On the handheld: maps the controller's window from /dev/mem and sets the timings (a window
// that cannot be opened or mapped leaves them as they are). Elsewhere: does nothing.
void TuneMemoryController();

}  // namespace morkvale
