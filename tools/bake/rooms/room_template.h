#pragma once

#include <string>
#include <vector>

#include "bake/models/model.h"
#include "platform/content/data.h"

namespace kessfall::bake::rooms {

/// What the later steps of the bake need to know about a room that has been built.
struct RoomSummary {
  static constexpr AssetKind kKind{"room summary", "rooms", ".summary"};

  std::vector<std::string> materials;
  std::vector<ModelLight> lights;
  uint32_t sections = 0;

  void Serialize(auto& archive) { archive(materials, lights, sections); }
};

// The names of a room's assets.
std::string SectionName(const std::string& room, size_t section);
std::string CollisionName(const std::string& room);
std::string LightMapName(const std::string& room);

/// The room's `object`, with what shows it, what collides with it and what lights the things in it.
Data RoomTemplate(const std::string& room, Data object, const RoomSummary& summary);

}  // namespace kessfall::bake::rooms
