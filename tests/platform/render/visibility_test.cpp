/*
 * Checks what counts as in view, from whether a renderer's bounds meet a camera's frustum down to
 * which triangles of a floor remain behind a wall. The fixture spawns an eye and a box, and the
 * first tests move or disable them and ask at once, with no frame run in between. The later tests
 * go a level lower: renderers submit to a draw queue, whose items, indices or vertices are read in
 * place of a picture.
 */
#include <map>
#include <set>

#include "platform/render/camera.h"
#include "platform/render/draw_queue.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/render_world.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "support/engine_test.h"

namespace kessfall {
namespace {

/// A camera at (10, 0, 0) that looks along +x, and a box of side 1. Nothing is drawn.
class VisibilityTest : public EngineTest {
 protected:
  Ref<Camera> camera = Spawn("Eye", "{position: [10, 0, 0], rotation: 90, Camera: {}}")->GetComponent<Camera>();
  Ref<MeshRenderer> box = Spawn("Box", "{position: [15, 0, 0], MeshRenderer: {bounds: {min: -0.5, max: 0.5}}}")
                              ->GetComponent<MeshRenderer>();
};

TEST_F(VisibilityTest, BoundsMustMeetTheFrustum) {
  // At the box's far face, 10.5 away, the view reaches 6.06 up and 10.78 to each side.
  const std::pair<Vec3, bool> cases[] = {
      {{20, 0, 0}, true},     {{10, 0, 0}, true},      {{9, 0, 0}, false},       {{32.9f, 0, 0}, true},
      {{33.1f, 0, 0}, false}, {{20, 6.5f, 0}, true},   {{20, 6.6f, 0}, false},   {{20, -6.6f, 0}, false},
      {{20, 0, 11.2f}, true}, {{20, 0, 11.4f}, false}, {{20, 0, -11.4f}, false},
  };
  // The box's nearest face decides. At y = 6.5 its lower face is at 6.0, within 6.06, and at 6.6
  // it is at 6.1 and out. At x = 32.9 its front is 22.4 from the eye and at 33.1 it is 22.6, so a
  // default camera's far plane lies in between. At x = 10 the box surrounds the eye and counts as
  // seen, while at x = 9 it ends half a unit behind it.
  for (const auto& [position, visible] : cases) {
    box->Owner().SetPosition(position);
    EXPECT_EQ(box->IsVisible(), visible) << position.x << " " << position.y << " " << position.z;
  }
}

TEST_F(VisibilityTest, AnyRunningCameraCountsButOnlyOneForTheScreenIsMain) {
  camera->SetEnabled(false);
  EXPECT_FALSE(box->IsVisible());
  EXPECT_TRUE(camera->Sees(box->WorldBounds()));

  // Stands 5 to the side of the box and looks along +z, straight at it. Without an output the
  // camera makes the box visible yet does not become Main.
  Spawn("Soldier", "{position: [15, 0, -5], Camera: {output: none}}");
  EXPECT_TRUE(box->IsVisible());
  EXPECT_FALSE(Camera::Main());

  box->Owner().SetLayer(Layer::kHidden);
  EXPECT_FALSE(box->IsVisible());
  box->Owner().SetLayer(Layer::kDefault);
  box->SetEnabled(false);
  EXPECT_FALSE(box->IsVisible());
}

TEST_F(VisibilityTest, ScreenPointsAndRaysAgree) {
  const Vec3 aboveRight(20, 2, -3);
  const Vec3 onScreen = camera->WorldToScreen(aboveRight);
  // Looking along +x, the right of the screen is -z. At depth 10 half the view is 10 tan 30 = 5.77
  // high and takes 360 pixels, so 3 to the right comes to 187.06 pixels and 2 up to 124.71.
  EXPECT_NEAR(onScreen.x, 640 + 187.06f, 0.01f);
  EXPECT_NEAR(onScreen.y, 360 + 124.71f, 0.01f);
  EXPECT_FLOAT_EQ(onScreen.z, 10);
  EXPECT_LT(camera->WorldToScreen({0, 0, 0}).z, 0);

  const Camera::Ray ray = camera->ScreenRay(onScreen);
  EXPECT_LT(Distance(ray.origin + ray.direction * Distance(ray.origin, aboveRight), aboveRight), 0.001f);
}

TEST_F(VisibilityTest, AFigureSeenSmallShowsItsCoarserMeshAndARehearsalReadiesBoth) {
  camera->farClip = 100;
  const auto guard =
      Spawn("Guard", "{SkinnedMeshRenderer: {mesh: figures/guard}}")->GetComponent<SkinnedMeshRenderer>();
  const auto meshesShown = [&](const DrawQueue& queue) {
    std::set<std::string> names;
    for (const DrawItem& item : queue.Items()) names.insert(item.mesh ? item.mesh.Name() : "");
    return names;
  };
  // The view is 2 tan 30 = 1.155 times as tall as it is far away, and a guard about 2.9 tall with room to move.
  const std::tuple<float, const char*, const char*> cases[] = {{10, "figures/guard", "figures/guard.far"},
                                                               {20, "figures/guard", "figures/guard.far"},
                                                               {60, "figures/guard.far", "figures/guard"}};
  // The guard takes up 0.25 of the view's height at 10, 0.13 at 20 and 0.04 at 60, so the switch
  // has to fall between the last two.
  for (const auto& [distance, shown, hidden] : cases) {
    guard->Owner().SetPosition({10 + distance, 0, 0});
    MeshLayouts layouts;
    DrawQueue queue(camera->CurrentView(), kInfinity, layouts);
    guard->Submit(queue);
    EXPECT_THAT(meshesShown(queue), testing::Contains(shown)) << distance;
    EXPECT_THAT(meshesShown(queue), testing::Not(testing::Contains(hidden))) << distance;
  }

  MeshLayouts layouts;
  DrawQueue rehearsal = DrawQueue::ForRehearsal(layouts);
  guard->Submit(rehearsal);
  EXPECT_THAT(meshesShown(rehearsal), testing::IsSupersetOf({"figures/guard", "figures/guard.far"}));
}

/// A light-mapped floor of many small triangles at y = -1, from x = 12 to 36 and z = -8 to 8.
Mesh Floor() {
  constexpr int kAlong = 60, kAcross = 40;
  constexpr float kSide = 0.4f;
  Mesh mesh{.lightMap = "rooms/room2_light"};
  for (int x = 0; x <= kAlong; ++x) {
    for (int z = 0; z <= kAcross; ++z) {
      const Vec3 position(12 + x * kSide, -1, -8 + z * kSide);
      mesh.vertices.push_back({.position = position, .normal = kUp});
      mesh.bounds.Include(position);
    }
  }
  for (int x = 0; x < kAlong; ++x) {
    for (int z = 0; z < kAcross; ++z) {
      // Rows along z hold 41 vertices, so the next one in z is 1 further on and the next in x 41.
      // The cell x = 1, z = 2 has a = 43, b = 44, c = 85 and d = 84, wound to face up.
      const uint32_t a = x * (kAcross + 1) + z, b = a + 1, c = a + kAcross + 2, d = a + kAcross + 1;
      mesh.indices.insert(mesh.indices.end(), {a, b, c, a, c, d});
    }
  }
  mesh.subMeshes.push_back({.indexCount = static_cast<uint32_t>(mesh.indices.size())});
  return mesh;
}

TEST_F(VisibilityTest, AWallHidesThingsByTheirBoundsAndLightMappedMeshesTriangleByTriangleInTheirOrder) {
  box->SetEnabled(false);
  const Asset<Mesh> floor = Asset<Mesh>::Make("floor", Floor());
  Spawn("Floor", "{MeshRenderer: {}}")->GetComponent<MeshRenderer>()->mesh = floor;
  // A wall at x = 20 that hides what lies behind it for z < 0, and faces the eye. It is made of enough triangles for
  // several threads to share, each a strip from top to bottom.
  Mesh wall;
  // This kUp counts cells and hides the up vector of the same name that Floor uses.
  constexpr int kAcross = 20, kUp = 40;
  for (int z = 0; z <= kAcross; ++z) {
    for (int y = 0; y <= kUp; ++y) wall.vertices.push_back({.position = {20, -3 + y * 0.5f, -10 + z * 0.5f}});
  }
  for (int z = 0; z < kAcross; ++z) {
    for (int y = 0; y < kUp; ++y) {
      const uint32_t a = z * (kUp + 1) + y, b = a + 1, c = a + kUp + 2, d = a + kUp + 1;
      wall.indices.insert(wall.indices.end(), {a, c, b, a, d, c});
    }
  }
  wall.subMeshes.push_back({.indexCount = static_cast<uint32_t>(wall.indices.size())});
  for (const Vertex& corner : wall.vertices) wall.bounds.Include(corner.position);
  Spawn("Wall", "{MeshRenderer: {}}")->GetComponent<MeshRenderer>()->mesh = Asset<Mesh>::Make("wall", wall);

  // Cards without a light map, which go by their bounds: one behind the wall and one beside it. They are too small to
  // hide anything themselves.
  Mesh card;
  card.vertices = {{.position = {0, 0, -0.2f}},
                   {.position = {0, 0.4f, -0.2f}},
                   {.position = {0, 0.4f, 0.2f}},
                   {.position = {0, 0, 0.2f}}};
  card.indices = {0, 2, 1, 0, 3, 2};
  card.subMeshes.push_back({.indexCount = 6});
  for (const Vertex& corner : card.vertices) card.bounds.Include(corner.position);
  const Asset<Mesh> cardMesh = Asset<Mesh>::Make("card", card);
  // The line from the eye to z = -4 at x = 25 crosses the wall's plane at -4 * 10 / 15 = -2.67,
  // which the wall covers. The one to z = 4 crosses at 2.67, past the wall's edge at 0.
  const auto behind = Spawn("Behind", "{position: [25, -1, -4], MeshRenderer: {}}")->GetComponent<MeshRenderer>();
  const auto beside = Spawn("Beside", "{position: [25, -1, 4], MeshRenderer: {}}")->GetComponent<MeshRenderer>();
  behind->mesh = beside->mesh = cardMesh;

  MeshLayouts layouts;
  DrawQueue queue(camera->CurrentView(), kInfinity, layouts);
  // Everything is submitted before anything is culled, since the wall may come after the things it
  // hides.
  for (const Renderer* renderer : RenderWorld::Live().renderers) renderer->Submit(queue);
  queue.CullHidden();
  const auto isShown = [&](const Renderer& renderer) {
    return std::ranges::any_of(queue.Items(), [&](const DrawItem& item) { return item.renderer == &renderer; });
  };
  EXPECT_FALSE(isShown(*behind));
  EXPECT_TRUE(isShown(*beside));
  const auto shown = std::ranges::find(queue.Items(), floor, &DrawItem::mesh);
  ASSERT_NE(shown, queue.Items().end());
  ASSERT_TRUE(shown->queueIndices);

  const std::span<const uint32_t> kept = std::span(queue.Indices()).subspan(shown->firstIndex, shown->indexCount);
  ASSERT_EQ(kept.size() % 3, 0u);
  // Finds each kept triangle again by its three indices in their order, so one with its corners
  // rearranged fails too. Its place in the mesh then stands for it.
  std::map<std::array<uint32_t, 3>, uint32_t> firstOf;
  for (uint32_t first = 0; first < floor->indices.size(); first += 3) {
    firstOf[{floor->indices[first], floor->indices[first + 1], floor->indices[first + 2]}] = first;
  }
  std::vector<uint32_t> firsts;
  for (size_t i = 0; i < kept.size(); i += 3) {
    const auto found = firstOf.find({kept[i], kept[i + 1], kept[i + 2]});
    ASSERT_NE(found, firstOf.end());
    firsts.push_back(found->second);
  }
  EXPECT_TRUE(std::ranges::is_sorted(firsts));
  EXPECT_EQ(std::ranges::adjacent_find(firsts), firsts.end());

  int hidden = 0;
  for (uint32_t first = 0; first < floor->indices.size(); first += 3) {
    Vec3 center(0);
    for (int i = 0; i < 3; ++i) center += floor->vertices[floor->indices[first + i]].position / 3.0f;
    const float far = center.x - 10;
    const float atWall = center.z * 10 / far;  // where the line of sight to it passes x = 20
    const bool isKept = std::ranges::binary_search(firsts, first);
    // Triangles seen close to the wall's edge, from -1 to 0.5, or near the limits of the view are
    // left unjudged, as a centre does not speak for all three corners. The view is 1.026 * far to
    // each side, so 0.8 * far is well within it.
    if (center.x > 21 && atWall < -1) {
      EXPECT_FALSE(isKept) << center.x << " " << center.z;
      ++hidden;
    } else if (far > 3 && std::abs(center.z) < 0.8f * far && (center.x < 19.5f || atWall > 0.5f)) {
      EXPECT_TRUE(isKept) << center.x << " " << center.z;
    }
  }
  // Keeps the loop from passing with nothing to judge. The hidden part is about 92 square units,
  // which at 0.08 a triangle makes some 1150 of the 4800.
  EXPECT_GT(hidden, 1000);
  // The region to draw in holds what shows.
  EXPECT_LT(shown->region.min.x, 0.3f);
  EXPECT_GT(shown->region.max.x, 0.7f);
  EXPECT_LT(shown->region.max.y, 0.5f);
}

TEST_F(VisibilityTest, ParticlesKeepTheLifetimeAndThePlaceOfTheirBirth) {
  const auto gas = Spawn("Gas", R"({position: [15, 0, 0],
      ParticleSystem: {material: fx_smoke, startLifetime: 0, rate: 10, speed: 0}})")
                       ->GetComponent<ParticleSystem>();
  const auto particlesInView = [&] {
    MeshLayouts layouts;
    DrawQueue queue(camera->CurrentView(), kInfinity, layouts);
    gas->Submit(queue);
    return queue.Vertices().size() / 4;
  };
  Wait(1);
  gas->SetStartLifetime(5);
  EXPECT_EQ(particlesInView(), 0u);

  Wait(2);
  gas->SetStartLifetime(0);
  gas->Owner().SetPosition({0, 0, 0});
  Wait(0.5);
  // The 20 born in two seconds at x = 15 still show. Had they moved with their owner they would be
  // behind the eye, and with the new lifetime they would be gone.
  EXPECT_NEAR(particlesInView(), 20, 1);
  Wait(5);
  EXPECT_EQ(particlesInView(), 0u);

  gas->Owner().SetPosition({15, 0, 0});
  gas->rate = 0;
  gas->burst = 7;
  gas->SetStartLifetime(1);
  gas->Play();
  // Stopping directly after Play does not take back the burst, so its 7 particles still appear.
  gas->Stop();
  Wait(0.2);
  EXPECT_EQ(particlesInView(), 7u);
}

}  // namespace
}  // namespace kessfall
