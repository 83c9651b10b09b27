// The reader of saves and map templates, which share a format: what it accepts it must be able to write and read
// again unchanged, and the checks that come before a restore must answer every record it gives.
#include <cstdlib>

#include "persistence/save_check.h"
#include "persistence/save_format.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace kessfall;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  LevelSaveable level;
  try {
    level = DecodeLevel(bytes);
  } catch (const nrbf::FormatError&) {
    return 0;
  }
  // The menu reads the version alone; a file that reads whole must give it the same one.
  if (DecodeSaveVersion(bytes) != level.SaveVersion) std::abort();
  try {
    RequirePlayable(level);
  } catch (const nrbf::FormatError&) {
  }
  const std::string written = EncodeLevel(level);
  if (EncodeLevel(DecodeLevel(written)) != written) std::abort();
  return 0;
}
