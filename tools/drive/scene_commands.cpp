// Commands that work on any scene. `scene`, `spawn`, `place` and `send` are for trying things out: they do what no
// player could.
#include "drive/command.h"
#include "platform/scene/scene.h"

namespace kessfall::drive {
namespace {

Json Wait(Driver& driver, Arguments& arguments) {
  const float seconds = arguments.Number("seconds");
  arguments.End();
  // Zero passes; only negative times are refused.
  if (seconds < 0) throw std::runtime_error("time does not run backwards");
  driver.Wait(seconds);
  return {};
}

Json Inspect(Driver&, Arguments& arguments) {
  const std::string name = arguments.Word("a class");
  arguments.End();
  const ComponentType* type = ComponentType::Find(name);
  // An unknown class is an error, whereas a known one without any components gives an empty list.
  if (!type) throw std::runtime_error(fmt::format("unknown class \"{}\"", name));

  Json components = Json::array();
  for (const auto& [serial, component] : World::Live().ByType(type->id)) {
    components.push_back({{"object", component->Name()},
                          {"position", ToJson(component->Position())},
                          {"active", component->Owner().IsActive()},
                          {"enabled", component->IsEnabled()},
                          {"fields", DataToJson(Fields::Show(*component))}});
  }
  return {{"components", components}};
}

/// Takes an object's name, or a path that starts with one.
GameObject& TakeObject(Arguments& arguments) {
  const std::string path = arguments.Word("an object");
  // Only the first slash divides the path: "Room/Door/Handle" looks for the object "Room", then
  // for "Door/Handle" below it. Without a slash, the whole word is the name.
  const size_t slash = path.find('/');
  const std::string name = path.substr(0, slash);
  Ref<GameObject> object = FindObject(name);
  // Inactive objects are considered only if no active one has the name. The choice rests on the
  // first part alone: if the active object lacks the rest of the path, no inactive namesake is
  // tried.
  if (!object) object = FindObject(name, Inactive::kInclude);
  if (object && slash != std::string::npos) object = object->Find(path.substr(slash + 1));
  if (!object) throw std::runtime_error(fmt::format("there is no object \"{}\"", path));
  return *object;
}

/// Takes "X Y Z [YAW]", the end of the line.
std::pair<Vec3, Quat> TakePose(Arguments& arguments) {
  // The position has to be read before the yaw, as each call takes the next words of the line. A
  // missing yaw counts as 0.
  const Vec3 position = arguments.Position();
  const float yaw = arguments.AtEnd() ? 0 : arguments.Number("a yaw");
  arguments.End();
  return {position, Yaw(yaw)};
}

Json ChangeScene(Driver& driver, Arguments& arguments) {
  LoadScene(arguments.Rest("a scene"));
  // A newly loaded scene starts in its first frame, so one is run before the answer and the next
  // command finds the scene started.
  driver.Frame();
  return {};
}

Json Spawn(Driver&, Arguments& arguments) {
  const auto source = Content::Get<Template>(arguments.Word("a template"));
  const auto [position, rotation] = TakePose(arguments);
  const Ref<GameObject> object = Instantiate(source, position, rotation);
  // Switched on explicitly, so the copy is active whatever state it was created in.
  object->SetActive(true);
  return {{"object", object->Name()}};
}

Json Place(Driver&, Arguments& arguments) {
  GameObject& object = TakeObject(arguments);
  const auto [position, rotation] = TakePose(arguments);
  // Moves the object only once the whole line has been read, so a bad number leaves it where it
  // was.
  object.SetPose(position, rotation);
  return {};
}

Json Send(Driver&, Arguments& arguments) {
  GameObject& object = TakeObject(arguments);
  const std::string action = arguments.Word("an action");
  // The rest of the line goes along as a single scalar, even if it has several words. With nothing
  // left, the action gets an empty Data.
  const Data argument = arguments.AtEnd() ? Data() : Data::Scalar(arguments.Rest("an argument"));
  // A false result is taken to mean that nothing on the object knows the action, and becomes an
  // error instead of passing silently.
  if (!object.Send(action, argument)) throw std::runtime_error(fmt::format("unknown action \"{}\"", action));
  return {};
}

const Commands kCommands{{"wait", Wait},   {"inspect", Inspect}, {"scene", ChangeScene},
                         {"spawn", Spawn}, {"place", Place},     {"send", Send}};

}  // namespace
}  // namespace kessfall::drive
