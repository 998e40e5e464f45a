// What only the handheld has: the memory controller's timing registers.
#include "morkvale/handheld.h"

#include "platform/platform.h"

namespace morkvale {

void SetMemoryTimings(volatile uint16_t* registers) {
  volatile uint16_t* first = registers + kTimingRegister1 / 2;
  volatile uint16_t* second = registers + kTimingRegister2 / 2;
  *first = static_cast<uint16_t>((*first & 0xF0FF) | 0x500);
  *first = static_cast<uint16_t>((*first & 0xFF0F) | 0x30);
  *first = static_cast<uint16_t>(*first & 0xFFF0);
  *second = static_cast<uint16_t>(*second & 0x0FFF);
  *second = static_cast<uint16_t>(*second & 0xF0FF);
  *second = static_cast<uint16_t>((*second & 0xFF0F) | 0x10);
  *second = static_cast<uint16_t>((*second & 0xFFF0) | 0x1);
}

void TuneMemoryController() {
  // A PC has no such controller: the platform maps nothing there. A window that cannot be mapped
  // leaves the timings as they are; one that can stays mapped for the run, as on the handheld.
  volatile uint16_t* window = platform::MapRegisters(kMemoryControllerAddress, kRegisterWindowBytes);
  if (window) SetMemoryTimings(window);
}

}  // namespace morkvale
