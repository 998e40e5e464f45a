// A scratch directory for one platform test: the kit's, with the platform's places put back too.
#pragma once

#include "platform/paths.h"
#include "tests/common/scratch_dir.h"

namespace platform_test {

class Scratch : public test_kit::ScratchDir {
 public:
  ~Scratch() { platform::SetPlaces(platform::Places()); }
};

}  // namespace platform_test
