// The handheld's memory-mapped registers, reached through /dev/mem; a PC has none.
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include "platform/internal.h"

namespace platform {
namespace {

volatile uint16_t* MapPhysicalMemory(uint32_t address, size_t bytes) {
  const int device = open("/dev/mem", O_RDWR);
  if (device < 0) return nullptr;
  // off_t is 64 bits wide here (see CMakeLists.txt): 0xC0000000 stays a positive offset.
  void* window = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED, device, static_cast<off_t>(address));
  close(device);  // the mapping outlives the descriptor
  return window == MAP_FAILED ? nullptr : static_cast<volatile uint16_t*>(window);
}

}  // namespace

volatile uint16_t* MapRegisters(uint32_t address, size_t bytes) {
  if (!IsHandheld()) return nullptr;
  const RegisterMapper& mapper = detail::S().registerMapper;
  return mapper ? mapper(address, bytes) : MapPhysicalMemory(address, bytes);
}

void SetRegisterMapper(RegisterMapper mapper) { detail::S().registerMapper = std::move(mapper); }

}  // namespace platform
