/*
 * Builds a small level from code: a hub with its generator object, then three rooms that share one
 * mesh for both collision and navigation. Navigation is built once the rooms' surfaces exist, and
 * the HUD and the player are placed after that. The player's object is what the caller gets back.
 */
#include "support/playground.h"

#include "facility/level_hub.h"
#include "platform/navigation/nav_surface.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/collider.h"
#include "platform/render/atmosphere.h"
#include "support/blockout.h"

namespace kessfall {

Ref<GameObject> Place(std::string_view name, const Vec3& position, float yaw) {
  return Instantiate(Content::Get<Template>(name), position, Yaw(yaw));
}

Ref<GameObject> SetUpPlayground() {
  const Ref<GameObject> level = CreateObject("Level");
  level->AddComponent<Atmosphere>();
  level->AddComponent<RoomTemplates>()->Generator = CreateObject("Generator", level);
  const Asset<Mesh> mesh = Blockout().Room().AddAs("bareRoom");
  // Origins are 20.5 apart along kForward.
  for (const float z : {0.0f, 20.5f, 41.0f}) {
    const Ref<GameObject> room = CreateObject("Room", level);
    room->SetPosition(kForward * z);
    room->AddComponent<MeshCollider>()->SetMesh(mesh);
    room->AddComponent<NavSurface>()->mesh = mesh;
  }
  Navigation::Build();
  Place("hud", Vec3(0));
  return Place("FPSController", kUp * 1.45f);
}

}  // namespace kessfall
