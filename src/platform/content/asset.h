#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "platform/content/binary.h"
#include "platform/core/ref.h"

namespace kessfall {

/// Where the baked files of one type of asset are kept. Such a type has
///   static constexpr AssetKind kKind{"mesh", "meshes", ".mesh"};
/// and is read by its `Serialize`, or else by a `static T Load(std::string bytes)` of its own.
struct AssetKind {
  std::string_view noun;
  std::string_view folder;
  std::string_view extension;

  /// The file's path below the content folder.
  std::string PathOf(std::string_view name) const;
};

/// One asset and, once it has been asked for, its value. Safe to use from the baker's threads.
class AssetSlot {
 public:
  using Loader = std::shared_ptr<const void> (*)(std::string bytes);

  AssetSlot(std::string name, std::filesystem::path file);
  AssetSlot(std::string name, std::shared_ptr<const void> value);

  const std::string& Name() const { return name_; }
  const void* Get(Loader loader) {
    const void* value = loaded_.load(std::memory_order_acquire);
    return value ? value : Load(loader);
  }
  /// Expires when the value is let go, or with the slot.
  std::weak_ptr<const void> Lifetime() const { return value_; }

  bool IsLoaded() const { return loaded_.load(std::memory_order_acquire) != nullptr; }
  /// Lets go of the value, which the next use reads again from the file. Nothing may hold on to the value itself
  /// then, nor read it on another thread. A value made at run time, which has no file, stays.
  void Unload();

 private:
  const void* Load(Loader loader);

  std::string name_;
  std::filesystem::path file_;
  std::mutex loading_;
  std::shared_ptr<const void> value_;
  std::atomic<const void*> loaded_ = nullptr;
};

/// A shared, unchanging piece of content, read from disk on first use. Using an empty one throws `NullReference`.
template <class T>
class Asset {
 public:
  Asset() = default;
  Asset(std::nullptr_t) {}
  explicit Asset(std::shared_ptr<AssetSlot> slot) : slot_(std::move(slot)) {}

  /// An asset made at run time.
  static Asset Make(std::string name, T value) {
    return Asset(std::make_shared<AssetSlot>(std::move(name), std::make_shared<const T>(std::move(value))));
  }

  explicit operator bool() const { return slot_ != nullptr; }
  const std::string& Name() const { return Slot().Name(); }
  const T& operator*() const { return *static_cast<const T*>(Slot().Get(&Parse)); }
  const T* operator->() const { return &**this; }
  bool operator==(const Asset&) const = default;

  /// Expires when the value is let go or with the last handle: the key for what a device keeps for this asset.
  /// The value must have been used first.
  std::weak_ptr<const void> Lifetime() const { return Slot().Lifetime(); }

 private:
  friend class Content;

  AssetSlot& Slot() const {
    if (!slot_) throw NullReference();
    return *slot_;
  }

  static std::shared_ptr<const void> Parse(std::string bytes) {
    if constexpr (requires { T::Load(std::move(bytes)); }) {
      return std::make_shared<const T>(T::Load(std::move(bytes)));
    } else {
      return std::make_shared<const T>(FromBytes<T>(bytes));
    }
  }

  std::shared_ptr<AssetSlot> slot_;
};

/// The whole of a file. Throws if it can't be read.
std::string ReadWholeFile(const std::filesystem::path& file);

}  // namespace kessfall
