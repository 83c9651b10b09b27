#include <set>

#include "platform/render/camera.h"
#include "platform/render/draw_queue.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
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
  for (const auto& [position, visible] : cases) {
    box->Owner().SetPosition(position);
    EXPECT_EQ(box->IsVisible(), visible) << position.x << " " << position.y << " " << position.z;
  }
}

TEST_F(VisibilityTest, AnyRunningCameraCountsButOnlyOneForTheScreenIsMain) {
  camera->SetEnabled(false);
  EXPECT_FALSE(box->IsVisible());
  EXPECT_TRUE(camera->Sees(box->WorldBounds()));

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
  EXPECT_NEAR(particlesInView(), 20, 1);
  Wait(5);
  EXPECT_EQ(particlesInView(), 0u);

  gas->Owner().SetPosition({15, 0, 0});
  gas->rate = 0;
  gas->burst = 7;
  gas->SetStartLifetime(1);
  gas->Play();
  gas->Stop();
  Wait(0.2);
  EXPECT_EQ(particlesInView(), 7u);
}

}  // namespace
}  // namespace kessfall
