/*
 * Builds rooms from YAML blueprints and checks their surfaces, collision, error messages and baked
 * light. Blueprint puts the tested keys into a room of the plain style and resolves them against
 * the fixture's styles and props, and Build turns the result into a model with a seen and a
 * collision mesh. The geometry tests measure enclosed air, open edges and ray hits on those
 * meshes. The light tests pass the model to LitRoom, which bakes a light map and samples it on the
 * floor.
 */
#include "bake/core/yaml.h"
#include "bake/geometry/ray_scene.h"
#include "bake/rooms/blueprint.h"
#include "bake/rooms/light_map.h"
#include "bake/rooms/room_model.h"
#include "bake/rooms/sections.h"
#include "platform/render/light_falloff.h"
#include "support/engine_test.h"

namespace kessfall::bake::rooms {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr char kStyles[] = R"(
plain: {floor: stone, wall: plain, ceiling: plain, frame: plain, threshold: plain, glass: clear, steps: stone,
        deck: grate, steelwork: plain, railing: plain}
ribbed: {from: plain, chamfer: 0.6, ribs: {every: 4, width: 0.5, depth: 0.2, beam: 0.3, finish: plain},
         bands: [{between: [1, 1.5], finish: stone}]}
)";

class RoomsTest : public EngineTest {
 protected:
  RoomsTest() {
    for (const char* name : {"plain", "stone", "grate"}) Content::Add(name, Material{});
    Content::Add("clear", Material{.blend = Blend::kAlpha});
    Content::Add("coal", Material{.color = kBlack});
    styles.AddAll(ParseYaml(kStyles, "styles.yaml"));
  }

  Data Blueprint(const std::string& keys) const {
    return ReadBlueprint(ParseYaml("{style: plain, " + keys + "}", "room.yaml"), styles, props);
  }
  RoomModel Build(const std::string& keys) const { return BuildRoom(Blueprint(keys), props); }

  Library styles{"style"};
  Props props{Library("prop"), {}};
};

/// The air that a closed surface holds.
float AirIn(const Mesh& mesh) {
  float volume = 0;
  for (uint32_t i = 0; i < mesh.indices.size() / 3; ++i) {
    // The triangles of a room face its inside, so their signed volumes add up to a negative
    // number. Subtracting makes the air positive.
    volume -= glm::determinant(
                  Mat3(CornerOf(mesh, i, 0).position, CornerOf(mesh, i, 1).position, CornerOf(mesh, i, 2).position)) /
              6;
  }
  return volume;
}

/// Around the edges that aren't shared, exactly, by two triangles.
Bounds RimOf(const Mesh& mesh) {
  // Keyed by the start and end of a directed edge. Two neighbours that face the same way walk
  // their shared edge in opposite directions, so their counts cancel. Positions are compared
  // exactly, so a hairline gap counts as open, and so does a long edge that meets two short ones.
  std::map<std::array<float, 6>, int> balance;
  for (uint32_t i = 0; i < mesh.indices.size(); ++i) {
    const Vec3 a = CornerOf(mesh, i / 3, i % 3).position, b = CornerOf(mesh, i / 3, (i + 1) % 3).position;
    ++balance[{a.x, a.y, a.z, b.x, b.y, b.z}];
    --balance[{b.x, b.y, b.z, a.x, a.y, a.z}];
  }
  Bounds rim;
  for (const auto& [edge, count] : balance) {
    // Including the start is enough, because an unmatched edge is also in the map the other way
    // round with the opposite count.
    if (count != 0) rim.Include(Vec3(edge[0], edge[1], edge[2]));
  }
  return rim;
}

TEST_F(RoomsTest, VolumesMergeIntoOneSurfaceWithoutCracksOrDoubleFaces) {
  // Overlaps count once: in the second case 64 + 64 - 16 is 112. Later volumes win over earlier
  // ones: in the fourth the solid takes 16 from 64, and the last volume opens 4 of that again,
  // which leaves 52. Cut corners take 4 * 0.5 * 4, and a rise shears the passage without changing
  // its 24.
  const std::pair<const char*, float> kCases[] = {
      {"{min: 0, max: 4}, {min: 0, max: 4}", 64},
      {"{min: 0, max: 4}, {min: [2, 0, 2], max: [6, 4, 6]}", 112},
      {"{min: 0, max: 4}, {min: [1, -2, 1], max: [2, 0, 2]}", 66},
      {"{min: 0, max: 4}, {min: [1, 0, 1], max: [3, 4, 3], solid: true}, {min: [0, 0, 1.5], max: [4, 2, 2.5]}", 52},
      {"{min: 0, max: 4, corners: 1, turn: 30}", 56},
      {"{min: 0, max: 4}, {min: [1, 0, 4], max: [3, 2, 10], rise: 3}", 88},
      // The chamfers take 5.83, and each of the two ribs 1.58.
      {"{min: 0, max: [5, 5, 12], style: ribbed}", 291},
  };
  for (const auto& [volumes, air] : kCases) {
    const RoomModel room = Build(fmt::format("volumes: [{}]", volumes));
    EXPECT_TRUE(RimOf(room.seen).IsEmpty()) << volumes;
    EXPECT_NEAR(AirIn(room.seen), air, 0.1f) << volumes;
    EXPECT_NEAR(AirIn(room.collision), air, 0.1f) << volumes;
  }
}

TEST_F(RoomsTest, AnExitEndsInTheSameDoorwayWhateverIsBehindIt) {
  for (const char* volume : {"{min: [-2.5, 0, -10], max: [2.5, 4.8, 10], style: ribbed}",
                             "{min: [-4, 0, -9], max: [4, 7, 0], shape: vault, style: ribbed}",
                             "{min: [-8, 0, -9.5], max: [8, 6, 6.5], shape: round}"}) {
    // The doorway is the only opening, so the rim must be flat at z = -10.25 although the volumes
    // end at -10, -9 and -9.5 and differ in height and shape.
    const Bounds rim = RimOf(Build(fmt::format("exits: [{{side: south}}], volumes: [{}]", volume)).seen);
    EXPECT_LT(Distance(rim.min, {-0.975f, 0, -10.25f}), 1e-4f) << volume;
    EXPECT_LT(Distance(rim.max, {0.975f, 3.6f, -10.25f}), 1e-4f) << volume;
  }
}

TEST_F(RoomsTest, CollisionIsSimpleAndKnowsWhatIsUnderfoot) {
  const RoomModel room = Build(R"(
    volumes: [{min: [0, 0, 0], max: [10, 8, 10], style: ribbed}, {min: [10.5, 0, 0], max: [12, 8, 10]}],
    openings: [{at: [10.25, 0, 5], turn: 90}, {at: [10.25, 2, 8], turn: 90, size: [1, 1], glazed: true}],
    stairs: [{bottom: [2, 0, 1], top: [2, 3, 7], width: 2}],
    catwalks: [{min: [4, 3, 4], max: [6, 3, 9], railings: [east]}])");
  const RayScene scene(room.collision);
  const auto hit = [&](const Vec3& from, const Vec3& way) {
    const RayScene::Hit found = scene.Cast(from, way).value();
    // This takes the first part that ends after the hit triangle, which relies on the parts lying
    // one after another in the index list.
    const auto part = std::ranges::find_if(room.collision.subMeshes, [&](const SubMesh& sub) {
      return 3 * found.triangle < sub.firstIndex + sub.indexCount;
    });
    return fmt::format("{} at {:.2f}", part->material, found.distance);
  };
  // The stairs collide as a ramp: they rise 3 over a run of 6, so at z = 3.3 the surface is at
  // 1.15, and 5 - 1.15 is 3.85.
  EXPECT_EQ(hit({2, 5, 3.3f}, -kUp), "stone at 3.85");
  EXPECT_EQ(hit({5, 5, 6}, -kUp), "grate at 2.00");
  EXPECT_EQ(hit({5, 4.2f, 6.1f}, kRight), "plain at 0.93");
  // The pane stands in the middle of the wall between 10 and 10.5, which is 1.25 from x = 9.
  EXPECT_EQ(hit({9, 2.5f, 8}, kRight), "clear at 1.25");
  EXPECT_EQ(hit({9, 1, 5}, kRight), "plain at 3.00") << "no pilaster stands in the doorway";
  // The wall is 1 away and the rib is 0.2 deep.
  EXPECT_EQ(hit({1, 5, 5}, -kRight), "plain at 0.80") << "but the one opposite is there";
}

TEST_F(RoomsTest, APartAgainstASurfaceLiesOnItAndFacesTheRoom) {
  const std::pair<const char*, Vec3> kCases[] = {{"west", kRight}, {"north", -kForward}, {"down", kUp}, {"up", -kUp}};
  for (const auto& [side, normal] : kCases) {
    const Mesh mesh = Build(fmt::format("volumes: [{{min: -2, max: 2}}], props: [{{picture: 1, material: clear, at: 0, "
                                        "against: {}}}]",
                                        side))
                          .seen;
    const Vertex& corner = CornerOf(mesh, 0, 0);
    EXPECT_LT(Distance(corner.normal, normal), 1e-3f) << side;
    // The surface is 2 from the center, so the picture floats 0.015 in front of it. The tolerance
    // is too tight for a corner of the wall itself to pass.
    EXPECT_NEAR(glm::dot(corner.position, normal), -1.985f, 1e-3f) << side;
  }
  const Mesh room =
      Build("volumes: [{min: -2, max: 2}], props: [{box: 1, material: plain, at: 0, against: east}]").seen;
  // The wall is at 2 and the box is 1 deep, so its near face is at 1. A box centered on the wall
  // would be hit at 1.5.
  EXPECT_NEAR(RayScene(room).Cast({0, 0.1f, 0.2f}, kRight)->distance, 1, 1e-3f) << "furniture stands clear of the wall";
}

TEST_F(RoomsTest, FaultsNameTheirLine) {
  const std::pair<const char*, const char*> kCases[] = {
      {"\nlamps: []", "unknown key \"lamps\""},
      {"volumes: [\n{min: 0, max: 4, flor: stone}]", "unknown key \"flor\""},
      {"volumes: [\n{min: 0, max: 4, floor: cheese}]", "cheese"},
      {"volumes: [\n{min: 0, max: [4, 0, 4]}]", "greater"},
      {"props: [\n{prop: piano}]", "unknown prop \"piano\""},
      {"exits: [{side: south}], volumes: [\n{min: [-3, 0, -10], max: [3, 5, 11]}]", "leaves the cell"},
      {"volumes: [{min: 0, max: 4}], openings: [\n{at: [2, 0, 4.2]}]", "opens on nothing"},
      {"stairs: [\n{bottom: 0, top: [0, 4, 2], width: 2}]", "climb"},
  };
  for (const auto& fault : kCases) {
    EXPECT_THAT([&] { Build(fault.first); },
                ThrowsMessage<ContentError>(AllOf(HasSubstr("room.yaml:2"), HasSubstr(fault.second))));
  }
  // Nothing is wrong with the volume, which just ends short of the exit, so the message points to
  // the line of the exit.
  EXPECT_THAT([&] { Build("exits: [{side: east}], volumes: [{min: -4, max: 4}]"); },
              ThrowsMessage<ContentError>(AllOf(HasSubstr("room.yaml:1"), HasSubstr("east exit opens on nothing"))));
}

TEST_F(RoomsTest, ObjectsAndViewsHaveNoBearingOnTheLight) {
  const auto inputs = [&](const std::string& more) {
    return HashOf(Blueprint("volumes: [{min: 0, max: 4}], " + more)).Value();
  };
  EXPECT_EQ(inputs(""), inputs("object: {tag: start}, views: [{at: 1, look: 2}]"));
  EXPECT_NE(inputs(""), inputs("lightMap: 64"));
}

/// A lit room, read back as the renderer would: through the coordinates of its meshes.
class LitRoom {
 public:
  explicit LitRoom(const RoomModel& room, const rooms::Sky& sky = {}) {
    // The bake and the sections must share one atlas, or the coordinates in the mesh would not
    // match the places in the map.
    const Atlas atlas(room.seen, 96, {});
    map = BakeLightMap(room.seen, atlas, {room.lights, sky});
    mesh_ = Sections(room.seen, atlas).at(0);
  }

  /// The light, and in w the openness, of the floor.
  Vec4 At(float x, float z) const {
    // Starting just above the floor keeps lamps and furniture higher up out of the way. A place
    // without a floor makes value() throw.
    const RayScene::Hit hit = RayScene(mesh_).Cast({x, 0.1f, z}, -kUp).value();
    Vec2 uv(0);
    // Blends the corners' coordinates by the weights of the hit, as a renderer does across a
    // triangle.
    for (int i = 0; i < 3; ++i) uv += CornerOf(mesh_, hit.triangle, i).lightUv * hit.weights[i];
    // The map holds light scaled down by kLightMapRange, so color is scaled back up. Openness has
    // no such scale and is multiplied by 1.
    return ToColor(map.At(uv.x * map.width, uv.y * map.height)).ToLinear() * Vec4(Vec3(kLightMapRange), 1);
  }

  Texture map;

 private:
  Mesh mesh_;
};

TEST_F(RoomsTest, LampsFadeAsInTheRendererCastShadowsAndStopAtWalls) {
  const auto room = [&](const char* finish) {
    return Build(fmt::format(R"(
      volumes: [{{min: [-4, 0, -3], max: [4, 4, 3], finish: {0}}}, {{min: [4.5, 0, -3], max: [7, 4, 3]}}],
      props: [{{light: "#ffffff", at: [0, 3, 0], range: 9}}, {{box: [1, 0.1, 2], at: [1.1, 2, 0], material: {0}}}])",
                             finish));
  };
  const LitRoom black(room("coal")), white(room("plain"));
  // The lamp is 3 up and 1 to the side, so it is the root of 10 away and the floor receives 3 /
  // sqrt(10) of it for the slant. The black finish keeps bounced light out of the sum.
  EXPECT_NEAR(black.At(-1, 0).r, LightFalloff(std::sqrt(10.0f), 9) * 3 / std::sqrt(10.0f), 0.03f);
  // Seen from the lamp, the box between 0.6 and 1.6 at a height of 2 shades the floor from about
  // 1.8 to 4.8.
  EXPECT_EQ(black.At(3, 0).r, 0);
  EXPECT_GT(white.At(3, 0).r, 0.05f) << "light bounces into the shadow";
  EXPECT_EQ(white.At(4.55f, 0).r, 0) << "but not through the wall";
  EXPECT_LT(white.At(-3.9f, 2.9f).a, 0.6f);
  EXPECT_GT(white.At(-1, 0).a, 0.95f);
  // A second bake of the same room must give the same pixels, so the result can't depend on chance
  // or timing.
  EXPECT_EQ(white.map.pixels, LitRoom(room("plain")).map.pixels);
}

TEST_F(RoomsTest, ASpotSpillsALittleLightPastItsConeAndNoneFarPastIt) {
  const LitRoom room(Build(R"(
    volumes: [{min: [-8, 0, -3], max: [8, 4, 3], finish: coal}],
    props: [{light: "#ffffff", at: [0, 3, 0], range: 12, cone: 20}])"));
  const float core = room.At(0, 0).r;
  EXPECT_NEAR(core, LightFalloff(3, 12), 0.03f);
  // Some 17 degrees past the rim of the cone.
  EXPECT_GT(room.At(1.5f, 0).r, core * 0.1f);
  EXPECT_LT(room.At(1.5f, 0).r, core * 0.4f);
  // This place is some 7.6 from the lamp and so within its range of 12. Only the cone can make it
  // dark.
  EXPECT_EQ(room.At(7, 0).r, 0);
}

TEST_F(RoomsTest, TheSkyShinesOnlyWhereTheRoomIsOpen) {
  const LitRoom yard(
      Build("volumes: [{min: [-8, 0, -8], max: [4, 1, 8], open: [up]}, {min: [5, 0, 0], max: [8, 3, 3]}]"),
      {.color = kWhite});
  // The middle of the yard has walls only 1 high at least 6 away, so the floor sees nearly all of
  // the white sky.
  EXPECT_NEAR(yard.At(-2, 0).r, 1, 0.08f);
  EXPECT_EQ(yard.At(6, 1).r, 0);
}

}  // namespace
}  // namespace kessfall::bake::rooms
