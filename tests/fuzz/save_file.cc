// libFuzzer target for the reader of saves and map templates; ./check fuzz builds and runs it.
#include <cstdlib>

#include "persistence/save_format.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace kessfall;
  std::string written;
  try {
    written = EncodeLevel(DecodeLevel({reinterpret_cast<const char*>(data), size}));
  } catch (const nrbf::FormatError&) {
    return 0;
  }
  // Whatever was accepted must come through being written and read again unchanged.
  if (EncodeLevel(DecodeLevel(written)) != written) std::abort();
  return 0;
}
