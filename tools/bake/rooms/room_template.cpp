/*
 * Fills in a room's object with its meshes and lamps, and names the assets they refer to. Entries
 * are looked up before they are made, so what the author wrote under the same names stays, apart
 * from the values set here. The bake writes its assets under these same names.
 */
#include "bake/rooms/room_template.h"

#include "platform/content/codecs.h"

namespace kessfall::bake::rooms {
namespace {

/// The map at `key`, which is made if the room's author hasn't written one.
Data& Entry(Data& map, const std::string& key) { return map.Has(key) ? *map.Find(key) : map.Set(key, Data::Map()); }

Data& Child(Data& object, const std::string& name) { return Entry(Entry(object, "children"), name); }

// The lamp's own values replace any that the author gave for the same keys. A cone of 360 shines
// all round, so it gets neither an angle nor a rotation.
void DescribeLamp(Data& object, const ModelLight& lamp) {
  object.Set("position", Encode(lamp.position));
  Data& light = Entry(object, "Light");
  light.Set("color", Encode(lamp.color));
  light.Set("intensity", Encode(lamp.intensity));
  light.Set("range", Encode(lamp.range));
  if (lamp.cone < 360) {
    light.Set("spotAngle", Encode(lamp.cone));
    object.Set("rotation", Encode(LookRotation(lamp.direction)));
  }
  if (lamp.halo > 0) {
    Data& halo = Entry(object, "LensFlare");
    halo.Set("tint", Encode(lamp.color));
    halo.Set("size", Encode(lamp.halo));
  }
}

}  // namespace

std::string SectionName(const std::string& room, size_t section) { return fmt::format("rooms/{}_{}", room, section); }

std::string CollisionName(const std::string& room) { return fmt::format("rooms/{}_collision", room); }

std::string LightMapName(const std::string& room) { return fmt::format("rooms/{}_light", room); }

Data RoomTemplate(const std::string& room, Data object, const RoomSummary& summary) {
  Entry(object, "LightDimmer");
  Data& meshes = Child(object, "Mesh");
  for (const char* component : {"MeshCollider", "NavSurface"}) {
    Entry(meshes, component).Set("mesh", Data::Text(CollisionName(room)));
  }
  // Sections are numbered from 0 without gaps, as they are when the bake writes them.
  for (size_t i = 0; i < summary.sections; ++i) {
    Entry(Child(meshes, fmt::format("Mesh{}", i)), "MeshRenderer").Set("mesh", Data::Text(SectionName(room, i)));
  }
  Data& lamps = Child(object, "Lamps");
  for (size_t i = 0; i < summary.lights.size(); ++i)
    DescribeLamp(Child(lamps, fmt::format("Lamp{}", i)), summary.lights[i]);
  return object;
}

}  // namespace kessfall::bake::rooms
