#include "platform/os/os.h"

#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <system_error>
#include <utility>

#ifdef __SANITIZE_ADDRESS__
// From the sanitizer's runtime, whose header GCC doesn't ship.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace kessfall::os {
namespace {

class Descriptor {
 public:
  explicit Descriptor(int number) : number_(number) {}
  ~Descriptor() {
    if (IsOpen()) Close();
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  bool IsOpen() const { return number_ >= 0; }
  bool Sync() const { return fsync(number_) == 0; }
  bool Close() { return close(std::exchange(number_, -1)) == 0; }

  bool Write(std::string_view bytes) const {
    while (!bytes.empty()) {
      const ssize_t written = write(number_, bytes.data(), bytes.size());
      if (written < 0 && errno != EINTR) return false;
      if (written > 0) bytes.remove_prefix(written);
    }
    return true;
  }

 private:
  int number_;
};

}  // namespace

std::filesystem::path ProgramFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

std::filesystem::path DefaultDataFolder() {
  const auto absolute = [](const char* variable) {
    const char* value = std::getenv(variable);
    return std::filesystem::path(value && value[0] == '/' ? value : "");
  };
  if (const auto data = absolute("XDG_DATA_HOME"); !data.empty()) return data / "kessfall";
  if (const auto home = absolute("HOME"); !home.empty()) return home / ".local/share/kessfall";
  throw std::runtime_error("neither XDG_DATA_HOME nor HOME is set; name a data folder with --data-dir");
}

std::filesystem::path MakeTemporaryFolder() {
  std::string path = std::filesystem::temp_directory_path() / "kessfall-XXXXXX";
  if (!mkdtemp(path.data())) throw std::system_error(errno, std::generic_category(), "cannot create " + path);
  return path;
}

void ReplaceFile(const std::filesystem::path& file, std::string_view bytes) {
  std::string temporary = file.parent_path() / ".writing-XXXXXX";
  Descriptor output(mkostemp(temporary.data(), O_CLOEXEC));
  const bool created = output.IsOpen();
  if (!created || !output.Write(bytes) || !output.Sync() || !output.Close() ||
      std::rename(temporary.c_str(), file.c_str()) != 0) {
    const int error = errno;
    if (created) unlink(temporary.c_str());
    throw std::system_error(error, std::generic_category(), "cannot write " + file.string());
  }
  // The new file is in place. This only hastens its name to the disk, which some file systems refuse.
  const Descriptor folder(open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.IsOpen()) folder.Sync();
}

void SetSystemUiVisibility(int) {
  // A desktop has no such bars over a full-screen window.
}

void TuneAllocator() {
  // A software renderer frees and reallocates large blocks every frame. Handing them back to the kernel each time
  // makes frames two to three times slower.
  mallopt(M_TRIM_THRESHOLD, 256 << 20);
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
}

size_t ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  size_t pages = 0;
  size_t resident = 0;
  if (!(statm >> pages >> resident)) return 0;
  return resident * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

size_t HeapBytes() {
#ifdef __SANITIZE_ADDRESS__
  // The sanitizer's allocator keeps a heap that mallinfo2 can't see.
  return __sanitizer_get_current_allocated_bytes();
#else
  const struct mallinfo2 heap = mallinfo2();
  return heap.uordblks + heap.hblkhd;
#endif
}

}  // namespace kessfall::os
