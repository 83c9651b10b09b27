// A command for looking at figures and their clips.
#include "drive/command.h"
#include "platform/animation/animator.h"
#include "platform/scene/scene.h"

namespace kessfall::drive {
namespace {

/// "TEMPLATE CLIP SECONDS X Y Z [YAW]": a copy of the template, held at that moment of the clip.
Json SpawnPosed(Driver&, Arguments& arguments) {
  const auto source = Content::Get<Template>(arguments.Word("a template"));
  const std::string clip = arguments.Word("a clip");
  const float seconds = arguments.Number("a time");
  const Vec3 position = arguments.Position();
  const float yaw = arguments.AtEnd() ? 0 : arguments.Number("a yaw");
  arguments.End();
  const Ref<Animator> animator = Instantiate(source, position, Yaw(yaw))->GetComponentInChildren<Animator>();
  animator->speed = 0;
  animator->Play(clip);
  animator->State(clip).time = seconds;
  return {{"length", animator->State(clip).Length()}};
}

const Commands kCommands{{"pose", SpawnPosed}};

}  // namespace
}  // namespace kessfall::drive
