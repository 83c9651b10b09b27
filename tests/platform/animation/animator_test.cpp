/*
 * Plays small clips on a chain of three objects, Body, Model and Leaf, and reads the results from
 * the leaf's position and from the events heard. The animator sits on Model while the listener
 * sits on Body, so events must reach a component further up. Clips are built from text as the bake
 * step would read them, except in the last test, which makes a skeleton by hand.
 */
#include "platform/animation/animator.h"

#include "bake/animations/animations.h"
#include "bake/core/yaml.h"
#include "platform/animation/bone_attachment.h"
#include "support/engine_test.h"

namespace kessfall {
namespace {

constexpr float kClose = 1e-3f;
// A key is a time, a value and possibly an easing. `open` takes the leaf from 0 to 4 and `shut`
// brings it back, `far` holds it at 10, and `tick` has only events.
constexpr auto kClips = R"(
clips:
  open: {objects: {Leaf: {position: [[0, 0], [1, [4, 0, 0]]]}}, events: [[0, Begin], [1, End]]}
  shut: {objects: {Leaf: {position: [[0, [4, 0, 0]], [1, 0, in]]}}}
  far: {wrap: loop, length: 1, objects: {Leaf: {position: [[0, [10, 0, 0]]]}}}
  tick: {wrap: loop, length: 0.1, events: [[0.02, Begin], [0.07, End]]}
)";

// Writes down events in order as brackets, so that a missing, doubled or misplaced one is visible
// in the string.
class EventEar : public Component {
 public:
  std::string heard;

  void Describe(Fields& fields) override {
    fields.Action("Begin", this, &EventEar::Begin);
    fields.Action("End", this, &EventEar::End);
  }
  void Begin() { heard += '('; }
  void End() { heard += ')'; }
};

class AnimatorTest : public EngineTest {
 protected:
  AnimatorTest() {
    animator->SetClips(Asset<ClipSet>::Make("test", bake::ReadObjectClips(bake::ParseYaml(kClips, "test"))));
  }
  float LeafX() const { return leaf->LocalPosition().x; }

  // Members are made in this order, each needing those above it, and all exist before the
  // constructor's body sets the clips.
  Ref<GameObject> body = CreateObject("Body");
  Ref<GameObject> model = CreateObject("Model", body);
  Ref<GameObject> leaf = CreateObject("Leaf", model);
  Ref<EventEar> ear = body->AddComponent<EventEar>();
  Ref<Animator> animator = model->AddComponent<Animator>();
};

TEST_F(AnimatorTest, AClipRunsOnceAndLeavesItsPoseAndState) {
  animator->Play("open");
  Wait(0.5);
  animator->Play("open");
  animator->Play("missing");
  Wait(0.25);
  // Three quarters of the way to 4. Had the second `Play` restarted the clip, the leaf would be at
  // 1.
  EXPECT_NEAR(LeafX(), 3, kClose);
  Wait(0.25);
  EXPECT_FALSE(animator->IsPlaying());
  EXPECT_EQ(animator->CurrentState(), "open");
  EXPECT_EQ(LeafX(), 4);
  EXPECT_EQ(ear->heard, "()");
}

TEST_F(AnimatorTest, AStatePlaysFromAShareOfItsLengthWithItsEasing) {
  animator->speed = 0;
  animator->PlayState("shut", 0.5f);
  Frames(1);
  // Halfway through, easing in has covered 0.5 * 0.5 = 0.25 of the way from 4 to 0, which leaves
  // 3. Speed 0 keeps the frame from moving on.
  EXPECT_NEAR(LeafX(), 3, kClose);
}

TEST_F(AnimatorTest, AFadeTakesItsTimeEvenIfAskedForEveryFrame) {
  animator->PlayState("open", 1);
  Frames(1);
  for (int frame = 0; frame < fps; ++frame) {
    animator->CrossFade("far", 2);
    Frames(1);
  }
  // One second of a two-second fade is half the way from 4 to 10. A fade begun anew by each call
  // would hardly have left 4.
  EXPECT_NEAR(LeafX(), 7, kClose);
}

TEST_F(AnimatorTest, AQueuedClipFollowsAClampedOneWhoseLastEventComesOnce) {
  animator->State("open").wrap = Wrap::kClamp;
  animator->Play("open");
  Wait(2);
  EXPECT_TRUE(animator->IsPlaying("open"));
  EXPECT_EQ(ear->heard, "()");
  animator->Queue("shut");
  animator->Queue("far");
  // `shut` lasts 1 second: at 0.9 it still plays, at 1.1 the next in the queue has taken over.
  Wait(0.9);
  EXPECT_TRUE(animator->IsPlaying("shut"));
  Wait(0.2);
  EXPECT_TRUE(animator->IsPlaying("far"));
}

// A frame at 5 per second lasts 0.2, two full rounds of the 0.1 clip. Backwards at half speed it
// covers one round, meeting the events at 0.07, 0.05 and 0.02 in that order.
TEST_F(AnimatorTest, LongFramesMissNoEventInEitherDirection) {
  fps = 5;
  animator->Play("tick");
  Frames(1);
  EXPECT_EQ(std::exchange(ear->heard, ""), "()()");
  animator->Stop();
  animator->State("tick").speed = -0.5f;
  animator->State("tick").AddEvent(0.05f, "End");
  animator->Play("tick");
  Frames(1);
  EXPECT_EQ(ear->heard, "))(");
}

TEST_F(AnimatorTest, AnAttachmentFollowsItsBone) {
  ClipSet set{.skeleton = {{{"arm", Bone::kNoParent, {0, 2, 0}}, {"hand", 0, {0, 2, 1}}}}};
  Pose turned = set.skeleton.RestPose();
  turned[0].rotation = Yaw(90);
  set.clips.push_back({.name = "turn", .length = 1, .frames = {set.skeleton.RestPose(), turned}});
  animator->SetClips(Asset<ClipSet>::Make("arm", set));
  leaf->AddComponent<BoneAttachment>()->bone = "hand";
  body->SetLocalScale(Vec3(2));
  animator->Play("turn");
  Wait(1);
  // The hand rests 1 in front of the arm, both given in model space. Turned by 90 degrees it is at
  // (1, 2, 0), and the body's scale doubles that.
  EXPECT_LT(Distance(leaf->Position(), {2, 4, 0}), kClose);
  // A skinned point 0.5 beyond the hand turns with it to 1.5 on x. The body's scale is not part of
  // the skin matrices.
  EXPECT_LT(Distance(animator->SkinMatrices()[1] * Vec4(0, 2, 1.5f, 1), {1.5f, 2, 0}), kClose);
}

}  // namespace
}  // namespace kessfall
