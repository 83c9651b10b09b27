/*
 * Bakes each room in two rounds of oven jobs. The first builds the geometry and writes a summary
 * and the views; the second lights the room, writes its sections and adds its template. The second
 * can't be set up until the first has run, because the hash of a lighting job takes in the
 * materials that the summary lists.
 */
#include "bake/rooms/rooms.h"

#include <algorithm>

#include "bake/geometry/appearance.h"
#include "bake/rooms/blueprint.h"
#include "bake/rooms/light_map.h"
#include "bake/rooms/room_model.h"
#include "bake/rooms/room_template.h"
#include "bake/rooms/room_views.h"
#include "bake/rooms/sections.h"
#include "bake/rooms/side.h"
#include "bake/rooms/style.h"

namespace kessfall::bake {
namespace {

using namespace rooms;

constexpr int kLightMapWidth = 512;
constexpr int kWidestLightMap = 2048;
constexpr float kEyeHeight = 2.5f;
constexpr float kPlanHeight = 3.3f;
constexpr float kPlanWidth = kCellSize + 1;

struct Room {
  std::string name;
  Data definition;
  Data blueprint;
  Hash inputs;
};

RoomViews::View ReadView(const Data& view) {
  view.AllowKeys({"name", "at", "look", "plan", "wake"});
  const float planWidth = DecodeOr(view, "plan", 0.0f);
  const Vec3 at = Decode<Vec3>(view.At("at"));
  // A plan needs no `look` and takes its own position as the target; any other view must have one.
  return {DecodeOr(view, "name", std::string()), at, planWidth > 0 ? at : Decode<Vec3>(view.At("look")), planWidth,
          DecodeOr(view, "wake", std::vector<std::string>())};
}

RoomViews ViewsOf(const Data& room) {
  RoomViews result;
  for (const Data& view : room["views"].Items()) result.views.push_back(ReadView(view));
  const Vec3 eye = kUp * kEyeHeight;
  for (const Data& exit : room["exits"].Items()) {
    const Data& side = exit.At("side");
    // Stands 0.6 inside the side of the cell and looks back at the middle, slightly down: from a
    // height of 2.5 to one of 2.25.
    result.views.push_back({side.AsText(), eye + DirectionOf(Decode<Side>(side)) * (kCellSize / 2 - 0.6f), eye * 0.9f});
  }
  if (result.views.empty()) result.views.push_back({"middle", eye, eye + kForward});
  // A place larger than a cell names a plan of its own instead of the cell's.
  if (std::ranges::none_of(result.views, [](const RoomViews::View& view) { return view.label == "plan"; }))
    result.views.push_back({.label = "plan", .position = kUp * kPlanHeight, .planWidth = kPlanWidth});
  return result;
}

void Build(const Room& room, const Props& props, Outputs& out) {
  const RoomModel model = BuildRoom(room.blueprint, props);
  if (model.seen.indices.empty()) room.definition.Fail("the room \"{}\" is empty", room.name);
  // The template refers to as many sections as are counted here, so the count has to agree with
  // what Sections yields in Light.
  RoomSummary summary{.lights = model.lights, .sections = static_cast<uint32_t>(SectionCount(model.seen))};
  for (const SubMesh& part : model.seen.subMeshes) summary.materials.push_back(part.material);
  // The views are written under this name too; the two kinds differ in their suffix.
  out.Write(room.name, summary);
  out.Write(CollisionName(room.name), model.collision);
}

void Light(const Room& room, const Props& props, Outputs& out) {
  const Data& blueprint = room.blueprint;
  const int width = DecodeOr(blueprint, "lightMap", kLightMapWidth);
  if (width < 1 || width > kWidestLightMap)
    blueprint["lightMap"].Fail("a light map is at most {} wide", kWidestLightMap);
  // The model is built again instead of being handed over from Build. BuildRoom must therefore
  // give the same mesh for the same blueprint, or the sections no longer fit the summary.
  const RoomModel model = BuildRoom(blueprint, props);
  const Atlas atlas(model.seen, width, blueprint);
  const LightSources sources{model.lights, DecodeOr(blueprint, "sky", rooms::Sky()),
                             Decode<Style>(blueprint["style"]).fill};
  out.Write(LightMapName(room.name), BakeLightMap(model.seen, atlas, sources));

  size_t number = 0;
  for (Mesh& section : Sections(model.seen, atlas)) {
    // All sections share the one light map, since a single atlas covers the whole model.
    section.lightMap = LightMapName(room.name);
    out.Write(SectionName(room.name, number++), section);
  }
}

/// Light bounces off materials in their colour, so it depends on all that the room shows.
Hash MaterialVersions(const RoomSummary& summary, const Oven& oven) {
  Hash hash;
  for (const std::string& name : summary.materials) hash.Add(AppearanceOf(name, oven));
  return hash;
}

}  // namespace

void BakeRooms(Bakery& bakery) {
  Library definitions("room"), styles("style");
  definitions.AddFolder(bakery.source / "rooms");
  styles.AddFolder(bakery.source / "styles");
  Props props(bakery.source);
  Oven& oven = bakery.oven;

  std::vector<Room> rooms;
  for (const std::string& name : definitions.Names()) {
    // This loop is finished before any job is added: the jobs keep references to these rooms, and
    // a growing vector would move them.
    Room& room = rooms.emplace_back(name, definitions.Get(name));
    room.blueprint = ReadBlueprint(room.definition, styles, props);
    room.inputs = HashOf(room.blueprint, props.Fingerprint(room.blueprint["props"]));
  }

  // Building is quick, and tells which materials the slow part depends on.
  for (const Room& room : rooms) {
    oven.Add("room " + room.name, room.inputs, [&](Outputs& out) { Build(room, props, out); });
    const RoomViews views = ViewsOf(room.definition);
    // The views are copied into the job, as they last only for this turn of the loop, while the
    // room lives on in the vector.
    oven.Add("views of " + room.name, HashOf(views), [&room, views](Outputs& out) { out.Write(room.name, views); });
  }
  oven.Run();

  for (const Room& room : rooms) {
    // Written by Build, so it is there only once the first round has run.
    const Asset<RoomSummary> summary = Content::Get<RoomSummary>(room.name);
    oven.Add("light in " + room.name, HashOf(room.inputs, MaterialVersions(*summary, oven)),
             [&](Outputs& out) { Light(room, props, out); });
    // A copy, so that filling in the template leaves the definition as it was.
    Data object = room.definition["object"];
    object.SetOrigin(room.definition.Where());
    bakery.templates.Add(room.name, RoomTemplate(room.name, std::move(object), *summary));
  }
  oven.Run();
}

}  // namespace kessfall::bake
