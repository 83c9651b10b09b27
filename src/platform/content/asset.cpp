#include "platform/content/asset.h"

#include <fmt/format.h>

#include <fstream>

namespace kessfall {

std::string AssetKind::PathOf(std::string_view name) const { return fmt::format("{}/{}{}", folder, name, extension); }

AssetSlot::AssetSlot(std::string name, std::filesystem::path file) : name_(std::move(name)), file_(std::move(file)) {}

AssetSlot::AssetSlot(std::string name, std::shared_ptr<const void> value)
    : name_(std::move(name)), value_(std::move(value)), loaded_(value_.get()) {}

const void* AssetSlot::Load(Loader loader) {
  const std::scoped_lock lock(loading_);
  if (value_) return value_.get();
  std::string bytes = ReadWholeFile(file_);
  try {
    value_ = loader(std::move(bytes));
  } catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("cannot load {}: {}", file_.string(), error.what()));
  }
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
  if (error || !std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
    throw std::runtime_error("cannot read " + file.string());
  }
  return bytes;
}

}  // namespace kessfall
