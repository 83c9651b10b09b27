/*
 * Follows objects through waking, starting, stepping and destruction, and checks how they are
 * found, linked and placed. Witness adds a line to the shared list heard at each of its callbacks,
 * so a test reads the order of events as a list of strings. Heard empties that list as it hands it
 * over, and an expectation therefore covers just what happened since the last call. Frames pass
 * when a test runs them, which separates what happens at once from what waits for the next frame.
 */
#include "platform/time/time.h"
#include "support/engine_test.h"

namespace kessfall {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::vector<std::string> heard;

class Witness : public Behaviour {
 public:
  Ref<GameObject> target;
  int value = 0;

  void Describe(Fields& fields) override {
    fields.Optional("target", target);
    fields.Optional("value", value);
  }

 private:
  // Name and value are read at the moment of the call, so a line also tells whether a change came
  // before or after it.
  void Say(std::string_view what) { heard.push_back(fmt::format("{} {} {}", Name(), what, value)); }
  void Awake() override { Say("wakes"); }
  void OnEnable() override { Say("enabled"); }
  void Start() override { Say("starts"); }
  void Update() override { Say("steps"); }
  void OnDisable() override { Say("disabled"); }
  void OnDestroy() override { Say("destroyed"); }
};
KESSFALL_COMPONENT(Witness);

class Follower : public Behaviour {
 public:
  Ref<GameObject> leader;

  void Describe(Fields& fields) override { fields.Required("leader", leader); }

 private:
  void Update() override { Owner().SetPosition(leader->Position()); }
};
KESSFALL_COMPONENT(Follower);

class LifeCycle : public EngineTest {
 protected:
  LifeCycle() { heard.clear(); }
  static std::vector<std::string> Heard() { return std::exchange(heard, {}); }
};

TEST_F(LifeCycle, WakesAtOnceStartsLaterAndIsDestroyedAtTheEndOfTheFrame) {
  Define("a: {Witness: {value: 1}}");
  const Ref<GameObject> object = Instantiate(Content::Get<Template>("a"));
  EXPECT_THAT(Heard(), ElementsAre("a(Clone) wakes 1", "a(Clone) enabled 1"));

  object->SetName("a");
  // Start waits for the frame and so reports the new name and value, while waking already happened
  // inside Instantiate with the value from the template.
  object->GetComponent<Witness>()->value = 2;
  Destroy(object);
  // Destroy leaves the object alive until the frame ends: it still starts and steps once, and its
  // reference goes dead after that.
  EXPECT_TRUE(object);
  Frames(1);
  EXPECT_THAT(Heard(), ElementsAre("a starts 2", "a steps 2", "a disabled 2", "a destroyed 2"));
  EXPECT_FALSE(object);
  EXPECT_FALSE(FindObject("a", Inactive::kInclude));
}

TEST_F(LifeCycle, NothingStartsUntilActiveAndEnabled) {
  const Ref<GameObject> root = Spawn("root", "{active: false, children: {a: {Witness: {enabled: false}}}}");
  Frames(1);
  EXPECT_THAT(Heard(), IsEmpty());
  EXPECT_FALSE(FindComponent<Witness>());

  root->SetActive(true);
  Frames(1);
  EXPECT_THAT(Heard(), ElementsAre("a wakes 0"));

  FindComponent<Witness>()->SetEnabled(true);
  Frames(1);
  // Going off and on again repeats the enabling but not the start.
  root->SetActive(false);
  root->SetActive(true);
  Frames(1);
  EXPECT_THAT(Heard(),
              ElementsAre("a enabled 0", "a starts 0", "a steps 0", "a disabled 0", "a enabled 0", "a steps 0"));
}

TEST_F(LifeCycle, ADeadReferenceLogsALineAndTheFrameGoesOn) {
  Spawn("pack", "children: {wolf: {Follower: {leader: alpha}}, alpha: {}, a: {Witness: {}}}");
  Destroy(FindObject("alpha"));
  // alpha is still there for this frame's updates and goes at its end, so the wolf first meets a
  // dead leader in the next frame.
  Frames(1);
  Heard();
  // The dead object's slot is taken again, which must not bring the reference back.
  CreateObject("newcomer");

  Frames(1);
  EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("Follower on pack/wolf")));
  EXPECT_THAT(Heard(), ElementsAre("a steps 0"));
}

TEST_F(LifeCycle, LookUpsFollowCreationOrderRenamingAndActivation) {
  const auto first = Spawn("first", "tag: crate");
  const auto second = Spawn("second", "tag: crate");
  first->SetParent(second);
  // The order is that of creation, not of the hierarchy, where second now stands above first.
  EXPECT_THAT(FindAllWithTag("crate"), ElementsAre(first, second));

  first->SetActive(false);
  EXPECT_EQ(FindWithTag("crate"), second);
  EXPECT_EQ(FindWithTag("crate", Inactive::kInclude), first);

  second->SetTag("barrel");
  second->SetName("renamed");
  EXPECT_FALSE(FindWithTag("crate"));
  EXPECT_FALSE(FindObject("second"));
  EXPECT_EQ(FindObject("renamed"), second);
}

TEST_F(LifeCycle, LoadingASceneKeepsOnlyWhatAskedToStay) {
  const auto root = Spawn("root", "children: {keeper: {children: {inner: {}}}}");
  KeepAcrossScenes(*FindObject("keeper"));
  LoadScene("Empty");
  EXPECT_TRUE(root);
  Frames(1);
  EXPECT_EQ(SceneName(), "Empty");
  EXPECT_FALSE(root);
  EXPECT_TRUE(FindObject("inner"));
}

TEST_F(LifeCycle, LinksPointAtTheNearestMatchInTheirOwnCopy) {
  Define(R"(
    door: {children: {leaf: {}, button: {Witness: {target: leaf}}}}
    room:
      children:
        east: {from: door}
        west: {from: door}
        lever: {Witness: {target: west/leaf}}
  )");
  // A first copy, whose leaves could be found by mistake if links searched the whole scene.
  Instantiate(Content::Get<Template>("room"));
  const auto room = Instantiate(Content::Get<Template>("room"));
  const auto targetOf = [&](const char* path) { return room->Find(path)->GetComponent<Witness>()->target; };
  EXPECT_EQ(targetOf("east/button"), room->Find("east/leaf"));
  EXPECT_EQ(targetOf("west/button"), room->Find("west/leaf"));
  EXPECT_EQ(targetOf("lever"), room->Find("west/leaf"));
}

TEST_F(LifeCycle, QuarterTurnsAndGridPositionsAreExact) {
  const auto room =
      Spawn("room", "{position: [61.5, 0, 41], children: {door: {position: [0, 0, 10.25], rotation: 90}}}");
  const auto door = room->Find("door");
  const Vec3 offsets[] = {{10.25f, 0, 0}, {0, 0, -10.25f}, {-10.25f, 0, 0}, {0, 0, 10.25f}};
  for (int turn = 1; turn <= 4; ++turn) {
    room->Rotate({0, 90, 0});
    // Compared without a tolerance: 61.5, 41 and 10.25 are exact in binary, so any rounding in the
    // quarter turn would show. The first turn carries the door from +z to +x, at x = 71.75, and
    // with its own 90 degrees it then faces 180.
    EXPECT_EQ(door->Position(), room->Position() + offsets[turn - 1]);
    EXPECT_EQ(door->EulerAngles(), Vec3(0, (turn + 1) % 4 * 90, 0));
  }
}

TEST_F(LifeCycle, ANewParentLeavesTheWorldPoseAlone) {
  const auto parent = Spawn("parent", "{position: [3, 1, 2], rotation: [20, 70, 10], scale: 14}");
  const auto child = Spawn("child", "{position: [-5, 2, 8], rotation: [30, 200, 40], scale: 2}");
  child->SetParent(parent);
  EXPECT_LT(Distance(child->Position(), {-5, 2, 8}), 1e-4f);
  EXPECT_LT(Distance(child->EulerAngles(), {30, 200, 40}), 1e-3f);
  // Scale is the one in the world, so under a parent of 14 the child's own has to become 2 / 14.
  EXPECT_LT(Distance(child->Scale(), Vec3(2)), 1e-4f);
  EXPECT_LT(child->Forward().y, 0) << "a positive pitch looks down";
}

}  // namespace
}  // namespace kessfall
