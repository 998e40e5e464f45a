// What only the handheld has: the memory controller's timing registers.
#include "morkvale/handheld.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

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
  // A PC has no such controller: the branch is left out of its build altogether.
  if constexpr (platform::IsHandheld()) {
    const int device = open("/dev/mem", O_RDWR);
    if (device < 0) return;
    void* window = mmap(nullptr, kRegisterWindowBytes, PROT_READ | PROT_WRITE, MAP_SHARED, device,
                        static_cast<off_t>(kMemoryControllerAddress));
    close(device);  // the mapping outlives the descriptor
    if (window == MAP_FAILED) return;
    // Kept mapped for the whole run, as on the handheld: the controller is set once and stays so.
    SetMemoryTimings(static_cast<volatile uint16_t*>(window));
  }
}

}  // namespace morkvale
