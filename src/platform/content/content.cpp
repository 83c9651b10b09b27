/*
 * Keeps a sorted map of asset slots keyed by path below the content folder, so assets of one kind
 * lie side by side and a lookup only builds the path from kind and name. `Scan` fills the map
 * through `AddFile`. Dropping unloads values but leaves their slots in the map, so the assets can
 * still be found.
 */
#include "platform/content/content.h"

#include <algorithm>

namespace kessfall {

Content::Content(std::filesystem::path folder) : folder_(std::move(folder)) {}

void Content::AddFile(const std::string& path) {
  // "sounds/doors/open.ogg" is named "doors/open". Without a slash, `npos` + 1 wraps to 0 and the
  // name starts at the front.
  const size_t nameStart = path.find('/') + 1;
  std::string name = path.substr(nameStart, path.rfind('.') - nameStart);
  slots_[path] = std::make_shared<AssetSlot>(std::move(name), folder_ / path);
}

void Content::Scan() {
  if (!std::filesystem::exists(folder_ / kManifest)) {
    throw std::runtime_error(fmt::format("the game's content is missing from {}", folder_.string()));
  }
  // Joining with "" ends the path in a separator, so the keys cut from it have no leading slash.
  const size_t prefix = (folder_ / "").native().size();
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder_)) {
    if (entry.is_regular_file()) AddFile(entry.path().native().substr(prefix));
  }
}

std::shared_ptr<AssetSlot> Content::FindSlot(const AssetKind& kind, std::string_view name) const {
  const auto found = slots_.find(kind.PathOf(name));
  return found == slots_.end() ? nullptr : found->second;
}

std::shared_ptr<AssetSlot> Content::GetSlot(const AssetKind& kind, std::string_view name, const Origin& origin) const {
  auto slot = FindSlot(kind, name);
  if (!slot) throw ContentError(origin, fmt::format("unknown {} \"{}\"", kind.noun, name));
  return slot;
}

int Content::DropUnusedOf(const AssetKind& kind) {
  const std::string prefix = fmt::format("{}/", kind.folder);
  int dropped = 0;
  for (auto it = slots_.lower_bound(prefix); it != slots_.end() && it->first.starts_with(prefix); ++it) {
    AssetSlot& slot = *it->second;
    // The folder's own handle is the one left.
    if (it->second.use_count() > 1 || !slot.IsLoaded() || !it->first.ends_with(kind.extension)) continue;
    slot.Unload();
    dropped += !slot.IsLoaded();
  }
  return dropped;
}

void Content::BeginFrame() {
  // The exchange empties the list first, so a request made while dropping waits for the next
  // frame.
  for (const AssetKind* kind : std::exchange(dropSoon_, {})) DropUnusedOf(*kind);
}

std::vector<std::string> Content::NamesOf(const AssetKind& kind) const {
  const std::string prefix = fmt::format("{}/", kind.folder);
  std::vector<std::string> names;
  for (auto it = slots_.lower_bound(prefix); it != slots_.end() && it->first.starts_with(prefix); ++it) {
    if (it->first.ends_with(kind.extension)) names.push_back(it->second->Name());
  }
  // Path order is not name order: "a-b.png" comes before "a.png", but "a" before "a-b".
  std::ranges::sort(names);
  return names;
}

}  // namespace kessfall
