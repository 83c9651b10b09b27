#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "bake/core/hash.h"
#include "bake/core/library.h"
#include "bake/geometry/mesh_builder.h"
#include "bake/models/model.h"

namespace kessfall::bake {

/// The prop library; docs/content/props.md describes how parts are written. The materials must have been baked.
class Props {
 public:
  /// Reads props/ and finishes.yaml below the content folder.
  explicit Props(const std::filesystem::path& source);
  Props(Library definitions, const Data& finishes);

  /// Builds one expanded part, like {prop: desk, with: {width: 3}, at: [1, 0, 2], turn: 90}, or a list of them.
  /// May be called from any thread.
  Model Build(const Data& parts) const;
  /// Covers everything that `Build` would read. Not for use inside jobs.
  Hash Fingerprint(const Data& parts);

  const Library& Definitions() const { return definitions_; }
  /// The finish of that name, or else the material of that name, untinted.
  Finish FindFinish(const Data& name) const;

 private:
  Hash Dependencies(const Data& parts, int depth);

  Library definitions_;
  std::map<std::string, Finish> finishes_;
  std::map<uint64_t, Hash> fingerprints_;  ///< By the hash of a prop's name and arguments.
};

}  // namespace kessfall::bake
