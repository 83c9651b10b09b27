/*
 * Reads an asset's file on first use and counts the heap that its value takes for as long as it
 * lives. Load works under the slot's mutex and publishes the finished value through an atomic
 * pointer, which Get reads without locking. Loads can nest on one thread, and readInside tells the
 * outer one what the inner ones took.
 */
#include "platform/content/asset.h"

#include <fmt/format.h>

#include <fstream>
#include <utility>

#include "platform/content/asset_memory.h"
#include "platform/os/os.h"

namespace kessfall {

std::string AssetKind::PathOf(std::string_view name) const { return fmt::format("{}/{}{}", folder, name, extension); }

AssetSlot::AssetSlot(std::string name, std::filesystem::path file) : name_(std::move(name)), file_(std::move(file)) {}

AssetSlot::AssetSlot(std::string name, std::shared_ptr<const void> value)
    : name_(std::move(name)), value_(std::move(value)), loaded_(value_.get()) {}

namespace {

std::atomic<size_t> held = 0;
// What the values read inside the one being read on this thread have added, so that it isn't counted twice.
thread_local size_t readInside = 0;

/// A value read from a file, which counts in `held` for as long as it lives.
struct Counted {
  std::shared_ptr<const void> value;
  size_t bytes;

  Counted(std::shared_ptr<const void> value, size_t bytes) : value(std::move(value)), bytes(bytes) { held += bytes; }
  Counted(const Counted&) = delete;
  Counted& operator=(const Counted&) = delete;
  ~Counted() { held -= bytes; }
};

}  // namespace

size_t AssetMemory() { return held.load(std::memory_order_relaxed); }

const void* AssetSlot::Load(Loader loader) {
  const std::scoped_lock lock(loading_);
  // Another thread may have finished the load while this one waited for the lock.
  if (value_) return value_.get();
  // The enclosing load's tally is set aside, and this one gathers its own inner loads from 0.
  const size_t outside = std::exchange(readInside, 0);
  const size_t before = os::HeapBytes();
  std::shared_ptr<const void> value;
  try {
    value = loader(ReadWholeFile(file_));
  } catch (const std::exception& error) {
    readInside = outside;
    throw std::runtime_error(fmt::format("cannot load {}: {}", file_.string(), error.what()));
  }
  const size_t after = os::HeapBytes();
  const size_t grown = after > before ? after - before : 0;
  // If the heap grew by 100 bytes and an inner asset took 30 of them, this one counts 70, and the
  // enclosing load is told of all 100.
  auto counted = std::make_shared<const Counted>(std::move(value), grown > readInside ? grown - readInside : 0);
  readInside = outside + grown;
  // This points at the value but owns the Counted around it, so the last holder to let go also
  // takes the bytes off the total.
  value_ = std::shared_ptr<const void>(counted, counted->value.get());
  loaded_.store(value_.get(), std::memory_order_release);
  return value_.get();
}

void AssetSlot::Unload() {
  const std::scoped_lock lock(loading_);
  if (file_.empty()) return;
  loaded_.store(nullptr, std::memory_order_release);
  value_ = nullptr;
}

std::string ReadWholeFile(const std::filesystem::path& file) {
  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  std::string bytes(error ? 0 : size, '\0');
  // A file that has shrunk since its size was taken fails here too, as the read comes up short.
  if (error || !std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
    throw std::runtime_error("cannot read " + file.string());
  }
  return bytes;
}

}  // namespace kessfall
