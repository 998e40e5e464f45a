// A recorded run, as every game reads it for -replay. Promise: any bytes are either refused with
// a reason, or every step of the stream reads back, the frames it shows are the header's count,
// every field is within its range, and writing what was read gives the same bytes again.
#include <string>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "platform/recording_format.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  platform::RecordingHeader header;
  std::vector<uint8_t> stream;
  std::string why;
  if (!platform::ReadRecording(data, size, &header, &stream, &why)) {
    FUZZ_CHECK(!why.empty());
    return 0;
  }
  FUZZ_CHECK(header.game.size() <= platform::kMostRecordedNameBytes);
  FUZZ_CHECK(header.version.size() <= platform::kMostRecordedNameBytes);
  FUZZ_CHECK(header.bindings.size() <= platform::kMostRecordedBindings);
  FUZZ_CHECK(header.playOptions.size() <= platform::kMostRecordedOptions);
  for (const auto& binding : header.bindings) FUZZ_CHECK(binding.button >= -1 && binding.button < 19);
  platform::StreamReader reader(&stream);
  platform::StreamOp op;
  uint32_t frames = 0;
  while (!reader.AtEnd()) {
    FUZZ_CHECK(reader.Next(&op, &why));
    FUZZ_CHECK(op.count >= 1);
    for (const platform::RecordedInput& input : op.inputs) {
      FUZZ_CHECK(input.kind != platform::RecordedInput::Kind::Event || platform::RecordableEvent(input.code));
    }
    frames += op.kind == platform::StreamOp::Kind::Flip;
  }
  FUZZ_CHECK(frames == header.frames);
  const std::vector<uint8_t> again = platform::WriteRecording(header, stream);
  FUZZ_CHECK(again.size() == size && std::equal(again.begin(), again.end(), data));
  return 0;
}
