/*
 * Checks ray and overlap queries, trigger events, the sharing of mesh shapes and falling bodies,
 * in small scenes spawned from text. The fixture adds one floor mesh, tile on its -x half and
 * grating on its +x half, so that the material of a hit tells which part a ray met. Trigger tests
 * change something, run frames and then take what a TriggerLog recorded, while queries have to be
 * right at once, without a frame in between.
 */
#include "platform/physics/physics.h"

#include "platform/physics/rigidbody.h"
#include "platform/physics/simulation.h"
#include "support/blockout.h"
#include "support/engine_test.h"

namespace kessfall {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TriggerLog : public Behaviour {
 public:
  // Leaves the log empty, so each call returns just what came since the last one.
  std::vector<std::string> Take() { return std::exchange(events_, {}); }

  int stays = 0;

 private:
  void OnTriggerEnter(Collider& other) override { events_.push_back("enter " + other.Name()); }
  void OnTriggerStay(Collider&) override { ++stays; }
  void OnTriggerExit(Collider& other) override { events_.push_back("exit " + other.Name()); }

  std::vector<std::string> events_;
};
KESSFALL_COMPONENT(TriggerLog);

class PhysicsTest : public EngineTest {
 protected:
  PhysicsTest() {
    fps = 50;
    Blockout().Block({-9, -1, -9}, {0, 0, 9}, "tile").Block({0, -1, -9}, {9, 0, 9}, "grating").AddAs("floor");
  }

  static std::string FirstHit(const Vec3& from, const Vec3& direction, LayerMask layers = Physics::kRayLayers) {
    const auto hit = Physics::Raycast(from, direction, kInfinity, layers);
    return hit ? hit->Object().Name() : "nothing";
  }
};

TEST_F(PhysicsTest, ARayNamesTheMaterialOfATurnedOrScaledMesh) {
  const auto floor = Spawn("Floor", "{position: [100, 0, 0], rotation: 90, MeshCollider: {mesh: floor}}");
  // Turned by 90, the mesh's -x half lies at world z 0 to 9: z 3 is tile and z -12 is past the
  // edge. At double scale the edge moves out to 18, and z -12 becomes mesh x 6, which is grating.
  const auto hit = Physics::Raycast({100, 2, 3}, -kUp);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->MaterialName(), "tile");
  EXPECT_NEAR(hit->distance, 2, 1e-3);
  EXPECT_NEAR(hit->normal.y, 1, 1e-3);
  EXPECT_FALSE(Physics::Linecast({100, 2, 3}, {100, 0.1f, 3}));
  EXPECT_FALSE(Physics::Raycast({100, 2, -12}, -kUp));

  floor->SetLocalScale(Vec3(2));
  EXPECT_EQ(Physics::Raycast({100, 2, -12}, -kUp).value().MaterialName(), "grating");
  EXPECT_NEAR(Physics::SphereCast({100, 2, 3}, 0.5f, -kUp, 5).value().distance, 1.5f, 0.02f);
}

TEST_F(PhysicsTest, ARayFindsAScaledMeshThatNothingHasComeNearYet) {
  Spawn("Floor", "{scale: 2, MeshCollider: {mesh: floor}}");
  EXPECT_EQ(Physics::Raycast({1, 2, 3}, -kUp).value().MaterialName(), "grating");
}

TEST_F(PhysicsTest, AMeshKeepsItsShapeWhileAColliderOfItLivesSwitchedOnOrOff) {
  const MeshShapes& shapes = Simulation::Live().meshShapes;
  const auto floor = Spawn("Floor", "{MeshCollider: {mesh: floor}}");
  const auto wide = Spawn("Wide", "{position: [100, 0, 0], scale: 2, MeshCollider: {mesh: floor}}");
  EXPECT_TRUE(Physics::Raycast({1, 2, 3}, -kUp));
  EXPECT_TRUE(Physics::Raycast({101, 2, 3}, -kUp));
  // Both colliders share one shape although their scales differ. It outlives switching them off
  // and goes when the last of them is destroyed.
  EXPECT_EQ(shapes.Count(), 1);

  floor->SetActive(false);
  wide->SetActive(false);
  Frames(1);
  EXPECT_EQ(shapes.Count(), 1);
  wide->SetActive(true);
  Destroy(floor);
  Frames(1);
  EXPECT_EQ(shapes.Count(), 1);
  Destroy(wide);
  Frames(1);
  EXPECT_EQ(shapes.Count(), 0);

  Spawn("Floor", "{MeshCollider: {mesh: floor}}");
  EXPECT_EQ(Physics::Raycast({1, 2, 3}, -kUp).value().MaterialName(), "grating");
  EXPECT_EQ(shapes.Count(), 1);
}

TEST_F(PhysicsTest, RaysSkipTriggersWhatTheyStartInAndOtherLayers) {
  Spawn("Self", "{CapsuleCollider: {}}");
  Spawn("Zone", "{position: [0, 0, 2], BoxCollider: {isTrigger: true}}");
  const auto door = Spawn("Door", "{position: [0, 0, 4], scale: 14, layer: doors, BoxCollider: {size: 0.01}}");
  Spawn("Wall", "{position: [0, 0, 60], BoxCollider: {}}");

  EXPECT_EQ(FirstHit({0, 0, 0}, kForward), "Door");
  // The door's side is 14 * 0.01 = 0.14, so its near face is at 4 - 0.07 = 3.93.
  EXPECT_NEAR(Physics::Raycast({0, 0, 0}, kForward)->distance, 3.93f, 0.01f);
  EXPECT_EQ(FirstHit({0, 0, 0}, kForward, {Layer::kDefault}), "Wall");
  // Unlike the rays above, an overlap reports triggers too.
  EXPECT_THAT(Physics::OverlapSphere({0, 0, 3}, 1),
              ElementsAre(FindObject("Zone")->GetComponent<Collider>(), door->GetComponent<Collider>()));
  EXPECT_THAT(Physics::OverlapBox({0, 0, 3}, {4, 4, 0.5f}), IsEmpty());

  door->SetActive(false);
  EXPECT_EQ(FirstHit({0, 0, 0}, kForward), "Wall");
  // Moved while inactive: the bounds have to follow at once, and rays have to find the door in its
  // new place when it comes back.
  door->SetPosition({5, 0, 0});
  EXPECT_NEAR(door->GetComponent<Collider>()->WorldBounds().max.x, 5.07f, 1e-4);
  door->SetActive(true);
  EXPECT_EQ(FirstHit({0, 0, 0}, kRight), "Door");
}

TEST_F(PhysicsTest, TriggersFollowTeleportsAndSwitching) {
  const auto east = Spawn("East", "{position: [9, 0, 0], BoxCollider: {isTrigger: true}, TriggerLog: {}}");
  Spawn("West", "{position: [-9, 0, 0], BoxCollider: {isTrigger: true}}");
  Spawn("Scenery", "{position: [9, 0, 0], BoxCollider: {}}");
  // The log is disabled here and still has to receive its events.
  const auto walker = Spawn("Walker", "{CharacterController: {}, TriggerLog: {enabled: false}}");
  const auto after = [&](const auto& change) {
    change();
    Frames(1);
    return walker->GetComponent<TriggerLog>()->Take();
  };
  Collider& capsule = *walker->GetComponent<Collider>();

  EXPECT_THAT(after([&] { walker->SetPosition({-8.1f, 0, 0}); }), ElementsAre("enter West"));
  EXPECT_THAT(after([&] { walker->SetPosition({9, 0, 0}); }), ElementsAre("exit West", "enter East"));
  // Switching the capsule off reports nothing, but its contact with East is remembered, and the
  // exit comes once the capsule is on again somewhere else. Switching off West, the other side, is
  // silent as well, yet its return counts as a new enter with no exit before it.
  EXPECT_THAT(after([&] { capsule.SetEnabled(false); }), IsEmpty());
  EXPECT_THAT(after([&] { walker->SetPosition({-9, 0, 0}); }), IsEmpty());
  EXPECT_THAT(after([&] { capsule.SetEnabled(true); }), ElementsAre("exit East", "enter West"));
  EXPECT_THAT(after([&] { FindObject("West")->SetActive(false); }), IsEmpty());
  EXPECT_THAT(after([&] { FindObject("West", Inactive::kInclude)->SetActive(true); }), ElementsAre("enter West"));
  // Their bounding boxes meet, but not the shapes.
  EXPECT_THAT(after([&] { walker->SetPosition({-8.1f, 0, 0.9f}); }), ElementsAre("exit West"));

  EXPECT_THAT(east->GetComponent<TriggerLog>()->Take(), ElementsAre("enter Walker", "exit Walker"));
  // The exit comes three frames after the enter, so frames with the capsule off must not add
  // stays.
  EXPECT_EQ(east->GetComponent<TriggerLog>()->stays, 1);
}

TEST_F(PhysicsTest, AnItemSetsOffTriggersButNotItsOwn) {
  const auto intake = Spawn("Intake", "{BoxCollider: {isTrigger: true}, TriggerLog: {}}");
  const auto item = Spawn("Item", "{layer: items, BoxCollider: {size: 0.2}, TriggerLog: {}}");
  // The item now has two colliders that overlap. Neither that pair nor a second enter for the same
  // intake may show up in the logs.
  item->AddComponent<BoxCollider>()->SetTrigger(true);
  Frames(2);
  EXPECT_THAT(intake->GetComponent<TriggerLog>()->Take(), ElementsAre("enter Item"));
  EXPECT_THAT(item->GetComponent<TriggerLog>()->Take(), ElementsAre("enter Intake"));
  Destroy(item);
  Frames(2);
  EXPECT_THAT(intake->GetComponent<TriggerLog>()->Take(), IsEmpty());
}

TEST_F(PhysicsTest, DroppedCardsWaitForTheirFloorThenSettleAndSleep) {
  const auto floor = Spawn("Floor", "{MeshCollider: {mesh: floor}}");
  // Lies at y 0.5 to 1.5, below the higher cards. As a trigger it must neither carry them nor pass
  // for the floor they wait for.
  Spawn("Zone", "{position: [0, 1, 0], BoxCollider: {isTrigger: true, size: [19, 1, 19]}}");
  std::vector<Ref<GameObject>> cards;
  for (float i = 0; i < 12; ++i) {
    cards.push_back(Spawn("Card", "{BoxCollider: {center: [0, 0.02, 0], size: [0.4, 0.04, 0.25]}, Rigidbody: {}}"));
    cards.back()->SetPose({i - 6, 4 - i / 4, 2}, Euler(20 * i, 0, 7 * i));
  }
  Wait(0.3);
  floor->SetActive(false);
  const float height = cards[0]->Position().y;
  // In 0.3 s a card falls about 0.44 m, so the first one, dropped from 4, is moving when the floor
  // goes. From then on it has to keep its height exactly.
  EXPECT_LT(height, 3.8f);
  Wait(3);
  EXPECT_EQ(cards[0]->Position().y, height);

  floor->SetActive(true);
  Wait(8);
  for (const Ref<GameObject>& card : cards) {
    // The lowest point of the bounds is compared, so it does not matter which way up a card lands.
    EXPECT_NEAR(card->GetComponent<Collider>()->WorldBounds().min.y, 0, 0.02f);
    EXPECT_TRUE(card->GetComponent<Rigidbody>()->IsSleeping());
  }
}

}  // namespace
}  // namespace kessfall
