/*
 * Drives a CharacterController through block scenery and checks where its feet end up. Enter swaps
 * the scenery and puts the walker down, Walk makes a fixed number of Move calls, and Feet gives
 * the result relative to kSite, so expected numbers read as if the level stood at the origin.
 * Enter has to come before Walk, since there is no level until then.
 */
#include "platform/physics/character_controller.h"

#include <random>

#include "support/blockout.h"
#include "support/engine_test.h"

namespace kessfall {
namespace {

constexpr float kHalfHeight = 1.45f;
/// Far from the origin, where floats are coarse.
const Vec3 kSite(307.5f, 0, 287);

class CharacterControllerTest : public EngineTest {
 protected:
  void Enter(Blockout scenery, const Vec3& feet) {
    // The last level stands on the same spot, so its collider would mix with the new one if it
    // stayed on.
    if (level) level->SetActive(false);
    scenery.Room().AddAs("level");
    level = Spawn("Level", "{MeshCollider: {mesh: level}}");
    level->SetPosition(kSite);
    walker->SetPosition(kSite + feet + kUp * kHalfHeight);
  }

  /// Like the player, it is pressed to the ground.
  void Walk(const Vec3& stride, int strides) {
    for (int i = 0; i < strides; ++i) controller.Move(stride - kUp * 0.17f);
  }

  Vec3 Feet() const { return walker->Position() - kSite - kUp * kHalfHeight; }

  Ref<GameObject> level;
  Ref<GameObject> walker = Spawn("Walker", "{CharacterController: {radius: 0.5, height: 2.9}}");
  // Initialised from walker, so it has to stay declared after it.
  CharacterController& controller = *walker->GetComponent<CharacterController>();
};

TEST_F(CharacterControllerTest, ClimbsLowStepsAndGentleSlopesOnly) {
  const auto withLanding = [](Blockout way, float height) { return way.Block({-3, 0, 4}, {3, height, 9}); };
  // An endHeight of 0 marks what must not be climbed. The step limit lies between 0.42 and 0.55,
  // the slope limit between 45 degrees (3 up over 3) and about 60 (3 up over 1.7). Under the beam,
  // 3.1 - 0.4 = 2.7 is too low for a height of 2.9.
  const struct {
    const char* name;
    Blockout scenery;
    float endHeight;
  } cases[] = {
      {"stairs", withLanding(Blockout().Stairs({0, 0, 0}, 6, 10, 0.3f, 0.4f), 3), 3},
      {"kerb", withLanding({}, 0.42f), 0.42f},
      {"ledge", withLanding({}, 0.55f), 0},
      {"ramp", withLanding(Blockout().Ramp({-3, 0, 1}, {3, 3, 4}), 3), 3},
      {"bank", withLanding(Blockout().Ramp({-3, 0, 2.3f}, {3, 3, 4}), 3), 0},
      {"kerb under a beam", withLanding(Blockout().Block({-3, 3.1f, 3}, {3, 4, 9}), 0.4f), 0},
  };
  for (const auto& [name, scenery, endHeight] : cases) {
    for (const float stride : {0.02f, 0.12f, 0.5f}) {
      SCOPED_TRACE(fmt::format("{} at {}", name, stride));
      Enter(scenery, {0, 0, -1});
      // About 8 m whatever the stride: from z -1 to 7, past the 6.5 checked below.
      Walk(kForward * stride, RoundToInt(8 / stride));
      EXPECT_NEAR(Feet().y, endHeight, endHeight > 0 ? 0.01f : 0.21f);
      EXPECT_EQ(Feet().z > 6.5f, endHeight > 0);
      EXPECT_TRUE(controller.IsGrounded());
    }
  }
}

TEST_F(CharacterControllerTest, StandsStillOnASlopeAndSlidesAlongAWallIntoTheCorner) {
  Enter(Blockout().Ramp({-3, 0, 0}, {3, 3, 4}), {0, 3, 2});
  Walk(Vec3(0), 200);
  EXPECT_LT(Distance(Flattened(Feet()), {0, 0, 2}), 0.001f);

  Enter({}, {9.5f, 0, -5});
  Walk({0.1f, 0, 0.1f}, 100);
  EXPECT_LT(Distance(Feet(), {9.5f, 0, 5}), 0.05f);
  Walk({0.1f, 0, 0.1f}, 100);
  EXPECT_LT(Distance(Feet(), {9.5f, 0, 9.5f}), 0.01f);
}

TEST_F(CharacterControllerTest, NeverTunnelsOrSticksInAClutteredRoom) {
  Blockout clutter;
  clutter.Stairs({-6, 0, 0}, 3, 5, 0.3f, 0.4f).Ramp({3, 0, 3}, {6, 4, 5}).Block({-2, 0, -5}, {2, 1.2f, -3});
  Enter(clutter, {0, 0, 0});
  Define("door: {scale: 14, BoxCollider: {center: [0, 0.115, 0], size: [0.14, 0.295, 0.009]}}");
  for (const float z : {-10.25f, 10.25f}) Instantiate(Content::Get<Template>("door"), kSite + kForward * z);

  // A fixed seed and raw engine output, which the C++ standard defines exactly, repeat the same
  // dashes on each run.
  std::mt19937 random(7);
  int stuck = 0;
  for (int dash = 0; dash < 150; ++dash) {
    const Vec3 stride = Yaw(static_cast<float>(random() % 360)) * kForward * (dash % 2 ? 0.5f : 3.0f);
    Walk(stride, 12);
    ASSERT_TRUE(Bounds::Around({0, 2, 0}, {19.5f, 4.02f, 19.5f}).Contains(Feet())) << "after dash " << dash;
    const Vec3 end = Feet();
    // One short step back has to move the walker, or it counts as stuck.
    Walk(Normalized(stride) * -0.3f, 1);
    stuck += Distance(Feet(), end) < 0.01f;
  }
  EXPECT_EQ(stuck, 0);
}

TEST_F(CharacterControllerTest, AClosingDoorPushesItClearButACreatureOnlyBlocks) {
  Enter({}, {0, 0, 0.03f});
  Spawn("Door", "{BoxCollider: {center: [0, 2, 0], size: [2, 4, 0.13]}}")->SetPosition(kSite);
  Walk(Vec3(0), 1);
  // Half the door's 0.13 plus the radius of 0.5 makes 0.565.
  EXPECT_LT(Distance(Feet(), {0, 0, 0.565f}), 0.01f);

  const auto creature = Spawn("Creature", "{layer: actors, CapsuleCollider: {height: 3}}");
  creature->SetPosition(walker->Position() + kForward * 0.2f);
  Walk(kForward * 0.05f, 1);
  EXPECT_NEAR(Feet().z, 0.565f, 0.01f);
  controller.IgnoreCollisionWith(*creature->GetComponent<Collider>());
  Walk(kForward * 0.05f, 20);
  EXPECT_NEAR(Feet().z, 1.565f, 0.02f);
}

}  // namespace
}  // namespace kessfall
