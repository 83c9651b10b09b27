/*
 * Sends a guard along a two-point route and checks him on the way out, at the far end and back
 * home. The times follow from the one second of rest, the clip's own walking speed and the length
 * of the spoken line.
 */
#include "events/patrol.h"

#include "support/engine_test.h"

namespace kessfall {
namespace {

using PatrolTest = EngineTest;

TEST_F(PatrolTest, WalksAtItsClipsPaceSaysItsLineAndComesBack) {
  const Ref<GameObject> guard = Spawn("Yard", R"(
    children:
      Far: {position: [0, 0, 6]}
      Home: {}
      Guard:
        Animator: {clips: rigs/human}
        AudioSource: {}
        Patrol: {route: [Far, Home], animator: ., source: ., restSeconds: 1, lines: [SFX/Character/Guard/Patrol1]}
  )")
                                    ->Find("Guard");
  const Ref<Animator> animator = guard->GetComponent<Animator>();

  Wait(2.5);
  EXPECT_TRUE(animator->IsPlaying("walk"));
  // Of the 2.5 s the first is spent resting, which leaves 1.5 s of walking at the clip's pace.
  EXPECT_NEAR(guard->Position().z, 1.5f * animator->State("walk").Clip().groundSpeed, 0.1f);
  Wait(2);
  EXPECT_TRUE(animator->IsPlaying("talk"));
  EXPECT_TRUE(guard->GetComponent<AudioSource>()->IsPlaying());
  EXPECT_NEAR(guard->Position().z, 6, 0.02f);
  Wait(4.7 + LengthOf(guard->GetComponent<AudioSource>()->Clip()));
  EXPECT_NEAR(guard->Position().z, 0, 0.02f);
  // He still faces the way he came, towards negative z, since he has just walked back from z = 6.
  EXPECT_NEAR(guard->Forward().z, -1, 0.01f);
}

}  // namespace
}  // namespace kessfall
