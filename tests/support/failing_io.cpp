#include "support/failing_io.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace kessfall {
namespace {

thread_local std::optional<int> callsLeft;

bool Strikes() {
  if (!callsLeft || (*callsLeft)-- != 0) return false;
  errno = EIO;
  return true;
}

/// The C library's function, which the one in this file stands in front of.
template <class Function>
Function* Original(const char* name) {
  return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

}  // namespace

FailingIo::FailingIo(int callsBefore) { callsLeft = callsBefore; }

FailingIo::~FailingIo() { callsLeft.reset(); }

bool FailingIo::HasStruck() { return callsLeft.value_or(0) < 0; }

}  // namespace kessfall

using kessfall::Original;
using kessfall::Strikes;

extern "C" int mkostemp(char* name, int flags) {
  return Strikes() ? -1 : Original<decltype(mkostemp)>("mkostemp")(name, flags);
}

// Half at a time, so that a failure also comes in the middle of a file.
extern "C" ssize_t write(int file, const void* bytes, size_t count) {
  constexpr size_t kShortWrite = 4096;
  if (kessfall::callsLeft && count > kShortWrite) count /= 2;
  return Strikes() ? -1 : Original<decltype(write)>("write")(file, bytes, count);
}

extern "C" int fsync(int file) { return Strikes() ? -1 : Original<decltype(fsync)>("fsync")(file); }

// A descriptor is gone even if closing it fails.
extern "C" int close(int file) {
  const int result = Original<decltype(close)>("close")(file);
  return Strikes() ? -1 : result;
}

extern "C" int rename(const char* from, const char* to) noexcept {
  return Strikes() ? -1 : Original<decltype(rename)>("rename")(from, to);
}
