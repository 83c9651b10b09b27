#include "drive/room_stage.h"

#include <algorithm>
#include <stdexcept>

#include "creatures/way_point.h"
#include "devices/forest_door.h"
#include "events/gates/surface.h"
#include "facility/generation/tunnel_generator.h"
#include "facility/tags.h"
#include "platform/animation/animations.h"
#include "platform/navigation/navigation.h"
#include "platform/render/atmosphere.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/scene/scene.h"
#include "shell/settings/settings.h"
#include "shell/settings/stored_settings.h"

namespace kessfall::drive {
namespace {

using bake::RoomViews;

/// A plan is a view from so far above that it has hardly any perspective.
constexpr float kPlanDistance = 150;
constexpr float kPlanDepth = 16;
constexpr Color kPlanAmbient = Color::Bytes(95, 95, 95);

bool IsDoorMarker(const GameObject* object) {
  return object->HasTag(tags::kDoor1Spawn) || object->HasTag(tags::kDoor2Spawn);
}

void HangDoors(GameObject& room) {
  for (GameObject* marker : room.Children()) {
    if (!IsDoorMarker(marker)) continue;
    const auto door = Content::Get<Template>(marker->HasTag(tags::kDoor1Spawn) ? "Door1" : "Door2");
    Instantiate(door, marker->Position(), marker->Rotation(), marker);
  }
}

/// The places whose air comes, in play, from the template that holds them all rather than from each room.
struct Place {
  std::string_view roomPrefix;
  std::string_view template_;
  bool sky;  ///< Whether the camera shows the sky there, or black.
};
constexpr Place kPlaces[] = {{"pocket", "pocketDimension", false}, {"mask", "maskDimension", true}};

/// The forest's tiles, whose air comes from the door that leads in.
constexpr std::string_view kForestTilePrefix = "forest";

const Place* PlaceOf(std::string_view room) {
  const auto place = std::ranges::find_if(kPlaces, [&](const Place& p) { return room.starts_with(p.roomPrefix); });
  return place == std::end(kPlaces) ? nullptr : &*place;
}

/// Gives `room` the fog, ambient light, sky and lights that its place has in play, or, above ground, the daylight.
void BreatheItsAir(GameObject& room, std::string_view name) {
  if (const Ref<GameObject> outdoors = room.Find("Outdoors")) {
    room.AddComponent<Atmosphere>();  // so that the daylight goes with the room
    ShowDaylight(*outdoors);
    return;
  }
  if (name.starts_with(kForestTilePrefix)) {
    // The forest keeps the facility's fog but for its colour, which its way in sets.
    room.AddComponent<Atmosphere>()->fogColor = kForestFog;
    return;
  }
  const Place* place = PlaceOf(name);
  if (!place) return;
  const Ref<GameObject> shelf = CreateObject("Shelf", Ref<GameObject>(&room));
  shelf->SetActive(false);  // so that nothing of the place's own wakes up
  const Ref<GameObject> air = Instantiate(Content::Get<Template>(std::string(place->template_)), shelf)->Find("Air");
  const Atmosphere& theirs = *air->GetComponent<Atmosphere>();
  Atmosphere& ours = *room.AddComponent<Atmosphere>();
  ours.fog = theirs.fog;
  ours.fogColor = theirs.fogColor;
  ours.fogStart = theirs.fogStart;
  ours.fogEnd = theirs.fogEnd;
  ours.ambient = theirs.ambient;
  ours.sky = theirs.sky;
  for (GameObject* child : std::vector(air->Children())) {
    if (child->GetComponent<Light>()) child->SetParent(Ref<GameObject>(&room));
  }
}

/// A tile of the maintenance tunnels is open where, in play, another tile always meets it: alone, its ways out would
/// show nothing. So it stands among the tiles of a maze that the tunnels' own generator lays out, as in play.
constexpr std::string_view kTunnelTilePrefix = "mt_";
constexpr std::string_view kTunnelsRoom = "room2tunnel";
/// Enough for every kind of tile to turn up, the rarer entrance and elevator mount included.
constexpr uint32_t kMazesToTry = 32;

/// The first tile made from `room` in a maze, moved with its maze so that it stands where it would stand alone.
Ref<GameObject> StageAmongTunnels(const std::string& room) {
  const Ref<GameObject> shelf = CreateObject("Shelf");
  shelf->SetActive(false);
  const Ref<GameObject> tunnels = Instantiate(Content::Get<Template>(std::string(kTunnelsRoom)), shelf);
  const MTGenerator& theirs = *tunnels->GetComponentInChildren<MTGenerator>(Inactive::kInclude);
  const std::string clone = room + "(Clone)";
  for (uint32_t seed = 1; seed <= kMazesToTry; ++seed) {
    const Ref<GameObject> maze = CreateObject("Maze");
    MTGenerator& generator = *maze->AddComponent<MTGenerator>();
    generator.OBJTunnel = theirs.OBJTunnel;
    generator.elevators = theirs.elevators;
    RandomStream random(seed);
    generator.CreateMT(random);
    for (GameObject* tile : maze->Children()) {
      if (tile->Name() != clone) continue;
      const Quat turn = glm::inverse(tile->LocalRotation());
      maze->SetPose(-(turn * tile->LocalPosition()), turn);
      Destroy(shelf);
      return Ref<GameObject>(tile);
    }
    maze->SetActive(false);
    Destroy(maze);
  }
  Destroy(shelf);
  return nullptr;
}

/// Hides or shows what stands around the staged room.
void ShowSurroundings(const Camera& camera, bool show) {
  const Ref<GameObject> room = camera.Owner().Parent();
  const Ref<GameObject> around = room->Parent();
  if (!around) return;
  for (GameObject* other : around->Children()) {
    if (other != room.Get()) other->SetActive(show);
  }
}

/// The wooded hills round a yard under the open sky, which a plan would cut through, showing the insides of their
/// shells.
constexpr std::string_view kHills = "Outdoors/Hills";

void ShowHills(const Camera& camera, bool show) {
  if (const Ref<GameObject> hills = camera.Owner().Parent()->Find(kHills)) hills->SetActive(show);
}

void AimAtPlan(Camera& camera, const RoomViews::View& view) {
  // A plan shows the room alone, without the hills that stand round a yard.
  ShowSurroundings(camera, false);
  ShowHills(camera, false);
  camera.Owner().SetPose(view.position + kUp * kPlanDistance, Euler(90, 0, 0));
  camera.fieldOfView = 2 * glm::degrees(std::atan(view.planWidth / 2 / kPlanDistance));
  camera.nearClip = kPlanDistance;
  camera.farClip = kPlanDistance + kPlanDepth;
  const Ref<Atmosphere> clear = camera.Owner().AddComponent<Atmosphere>();
  clear->fog = false;
  clear->ambient = kPlanAmbient;
}

void AimAtEyeLevel(Camera& camera, const RoomViews::View& view) {
  ShowSurroundings(camera, true);
  ShowHills(camera, true);
  camera.Owner().SetPose(view.position, LookRotation(view.target - view.position));
  // A place with an atmosphere of its own is seen as far as that allows.
  const Atmosphere& atmosphere = Atmosphere::Current();
  camera.farClip *= atmosphere.fogEnd / Atmosphere().fogEnd;
  // As the player's camera does, so that what lies beyond sight is lost in the fog rather than cut out in black.
  camera.clearColor = atmosphere.fogColor;
  const Place* place = PlaceOf(camera.Owner().Parent()->Name());
  if (place ? place->sky : IsOutdoors()) camera.background = Background::kSky;
}

}  // namespace

Ref<GameObject> StageRoom(const std::string& room, Driver& driver) {
  LoadScene("Empty");
  driver.Frame();
  Ref<GameObject> object = room.starts_with(kTunnelTilePrefix) ? StageAmongTunnels(room) : nullptr;
  if (!object) object = Instantiate(Content::Get<Template>(room), Vec3(0));
  object->SetActive(true);
  HangDoors(*object);
  BreatheItsAir(*object, room);
  // In play the level start applies this to every room.
  Settings::SwitchFlares(settings::GetBool("roomLights"));
  // Poses what moves as it stands when play begins, such as the open door of the statue's chamber in the first room,
  // without running a frame, in which the room's behaviours would look for a level that isn't there.
  Animations::Live().Step();
  return object;
}

Camera& AimCamera(GameObject& parent, const RoomViews::View& view) {
  const Ref<GameObject> eye = CreateObject("Eye", Ref<GameObject>(&parent));
  Camera& camera = *eye->AddComponent<Camera>();
  (view.planWidth > 0 ? AimAtPlan : AimAtEyeLevel)(camera, view);
  return camera;
}

void Wake(GameObject& room, const RoomViews::View& view, bool awake) {
  for (const std::string& name : view.wake) {
    const Ref<GameObject> object = room.Find(name);
    if (!object) throw std::runtime_error(fmt::format("the view {} wakes {}, which the room lacks", view.label, name));
    object->SetActive(awake);
  }
}

std::vector<std::string> Unreachable(const GameObject& room) {
  constexpr float kNearEnough = 1.2f;
  std::vector<std::string> names;
  const auto entrance = std::ranges::find_if(room.Children(), IsDoorMarker);
  if (entrance == room.Children().end()) return names;
  Navigation::Build();
  for (const GameObject* goal : room.Children()) {
    if (!IsDoorMarker(goal) && !goal->HasTag(tags::kStatuePoint) && !goal->GetComponent<NTFWayPoint>()) continue;
    const NavPath path =
        Navigation::FindPath((*entrance)->Position(), goal->Position(), Navigation::Obstacles::kIgnore);
    if (path.status != PathStatus::kComplete || Distance(path.corners.back(), goal->Position()) > kNearEnough) {
      names.push_back(goal->Name());
    }
  }
  return names;
}

// Only daylight is hazed in white: the forest and the dimensions have mists of their own colours.
bool IsOutdoors() { return Atmosphere::Current().fogColor == kWhite; }

}  // namespace kessfall::drive
