#include "platform/os/os.h"

#include <malloc.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace kessfall::os {

std::filesystem::path ProgramFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

std::filesystem::path MakeTemporaryFolder() {
  std::string path = std::filesystem::temp_directory_path() / "kessfall-XXXXXX";
  if (!mkdtemp(path.data())) throw std::system_error(errno, std::generic_category(), "cannot create " + path);
  return path;
}

void TuneAllocator() {
  // A software renderer frees and reallocates large blocks every frame. Handing them back to the kernel each time
  // makes frames two to three times slower.
  mallopt(M_TRIM_THRESHOLD, 256 << 20);
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
}

}  // namespace kessfall::os
