#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/content/asset.h"
#include "platform/content/fields.h"
#include "platform/core/service.h"

namespace kessfall {

/// The baked content folder: finds assets by type and name.
class Content : public Service<Content> {
 public:
  explicit Content(std::filesystem::path folder);

  /// Empty if there is none of that name.
  template <class T>
  static Asset<T> Find(std::string_view name) {
    return Asset<T>(Live().FindSlot(T::kKind, name));
  }

  /// Throws if there is none of that name, with the place where the name was written if that is given.
  template <class T>
  static Asset<T> Get(std::string_view name, const Origin& origin = {}) {
    return Asset<T>(Live().GetSlot(T::kKind, name, origin));
  }

  /// The names of all assets of a type, sorted.
  template <class T>
  static std::vector<std::string> Names() {
    return Live().NamesOf(T::kKind);
  }

  /// Adds or replaces an asset without a file.
  template <class T>
  static Asset<T> Add(std::string name, T value) {
    auto asset = Asset<T>::Make(std::move(name), std::move(value));
    Live().slots_[T::kKind.PathOf(asset.Name())] = asset.slot_;
    return asset;
  }

  /// Lets go of the values of the assets of a type that no handle holds any longer, which are read again when next
  /// used: for what a level or a screen that has gone held alone. Returns how many it let go. Only between frames, on
  /// the main thread, and with no value held by its address alone (see `AssetSlot::Unload`).
  template <class T>
  static int DropUnused() {
    return Live().DropUnusedOf(T::kKind);
  }
  /// The same at the start of the next frame, once what is destroyed in this one, and the picture drawn of it, have
  /// let go of their handles.
  template <class T>
  static void DropUnusedSoon() {
    Live().dropSoon_.push_back(&T::kKind);
  }
  void BeginFrame();

  /// Takes in a file, given by its path below the folder.
  void AddFile(const std::string& path);
  /// Takes in every file of the folder. Throws if it holds no finished bake.
  void Scan();

  /// The file that the baker writes last.
  static constexpr std::string_view kManifest = "manifest";

 private:
  std::shared_ptr<AssetSlot> FindSlot(const AssetKind& kind, std::string_view name) const;
  std::shared_ptr<AssetSlot> GetSlot(const AssetKind& kind, std::string_view name, const Origin& origin) const;
  std::vector<std::string> NamesOf(const AssetKind& kind) const;
  int DropUnusedOf(const AssetKind& kind);

  std::filesystem::path folder_;
  std::map<std::string, std::shared_ptr<AssetSlot>> slots_;  ///< By path below the folder.
  std::vector<const AssetKind*> dropSoon_;
};

/// In content an asset is written as its name.
template <class T>
struct Codec<Asset<T>> {
  static void Read(const Data& data, Asset<T>& asset, const LinkScope*) {
    asset = data.IsNull() ? nullptr : Content::Get<T>(data.AsText(), data.Where());
  }
  static Data Show(const Asset<T>& asset) { return asset ? Data::Text(asset.Name()) : Data(); }
};

}  // namespace kessfall
