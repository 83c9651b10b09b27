/*
 * Checks that drive::Wake switches on the objects that a view names, switches them off again
 * afterwards, and throws on a path that the room doesn't have.
 */
#include "drive/room_stage.h"
#include "support/engine_test.h"

namespace kessfall {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

class RoomStageTest : public EngineTest {};

TEST_F(RoomStageTest, AViewWakesWhatItNamesWhileItIsTakenAndNoLonger) {
  const Ref<GameObject> room = CreateObject("Room");
  const Ref<GameObject> event = CreateObject("Event", room);
  const Ref<GameObject> dancer = CreateObject("Dancer", event);
  const Ref<GameObject> shape = CreateObject("Shape", event);
  // Each object is switched off by itself, so waking Dancer takes both paths, its parent's and its
  // own.
  for (const Ref<GameObject>& off : {event, dancer, shape}) off->SetActive(false);

  const bake::RoomViews::View view{.label = "window", .wake = {"Event", "Event/Dancer"}};
  drive::Wake(*room, view, true);
  EXPECT_TRUE(dancer->IsActive());
  EXPECT_FALSE(shape->IsActive());
  drive::Wake(*room, view, false);
  EXPECT_FALSE(event->IsActive());
  // IsActive would be false anyway under an inactive Event. Only the object's own flag shows that
  // it was put back.
  EXPECT_FALSE(dancer->IsActiveSelf());

  const bake::RoomViews::View typo{.label = "stage", .wake = {"Evnet"}};
  EXPECT_THAT([&] { drive::Wake(*room, typo, true); },
              ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("stage"), HasSubstr("Evnet"))));
}

}  // namespace
}  // namespace kessfall
