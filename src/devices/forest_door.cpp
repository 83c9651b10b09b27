/*
 * Moves the player between the facility and the forest, and swaps the surroundings to match.
 * UseForestDoor picks the way, Enter and Leave choose the marker to arrive at, and CrossTo does
 * the move under a short black screen. Surround, which sets the room name, music, reverb and fog,
 * is also used alone by ResumeInForest, when the player is already in place.
 */
#include "devices/forest_door.h"

#include "facility/door_culling.h"
#include "facility/generation/forest_generator.h"
#include "facility/level_hub.h"
#include "facility/places.h"
#include "facility/room.h"
#include "facility/room_activation.h"
#include "platform/audio/audio.h"
#include "platform/render/atmosphere.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "player/blink.h"
#include "player/player.h"
#include "shell/sound/music_player.h"

namespace kessfall {
namespace {

constexpr int kForestKey = -1;
constexpr float kCoverSeconds = 0.2f;
constexpr std::string_view kForestRoom = "room860";

struct Side {
  std::string_view place;
  const char* music;
  std::string_view sound;
  Color fog;
  Reverb reverb;
};

constexpr Side kForestSide{places::kForest, "8601", "SFX/Door/WoodenDoorOpen.ogg", kForestFog, Reverb::kForest};
constexpr Side kFacilitySide{kForestRoom, "zone3", "SFX/Door/WoodenDoorClose.ogg", kBlack, Reverb::kOffice};

Vec3 PositionOf(std::string_view marker) { return FindObject(marker, Inactive::kInclude)->Position(); }

void Surround(const Side& side) {
  RoomTemplates::instance->roomName = side.place;
  PlayMusic(side.music);
  Audio::SetReverb(side.reverb);
  // The background takes the fog's colour, so that what fades into the distance meets no visible
  // edge.
  Camera::Main()->clearColor = Atmosphere::Current().fogColor = side.fog;
}

void CrossTo(const Side& side, std::string_view marker) {
  PlayerObject().SetPosition(PositionOf(marker));
  FindComponent<Blink>()->EnableBlackScreenForTime(kCoverSeconds);
  PlayAtPlayer(side.sound);
  Surround(side);
  CullDoors();
}

void Enter() {
  const Vec3 player = PlayerObject().Position();
  // The exit marker nearer to the player tells which of the two doors was used, and so at which
  // end of the forest to arrive.
  const bool atFirst = Distance(player, PositionOf("ZRN860Exit1")) < Distance(player, PositionOf("ZRN860Exit2"));
  CrossTo(kForestSide, atFirst ? "ZRN860SpawnPoint1" : "ZRN860SpawnPoint2");
}

void Leave(std::string_view marker) {
  // The room may have been switched off while the player was away, so inactive ones are searched
  // too, and it is switched on before they are put there.
  for (const Ref<Rooms>& room : FindComponents<Rooms>(Inactive::kInclude)) {
    if (room->roomName != kForestRoom) continue;
    const Ref<RoomSHOpt> activation = room->GetComponentInChildren<RoomSHOpt>(Inactive::kInclude);
    if (activation) activation->originalObject->SetActive(true);
  }
  CrossTo(kFacilitySide, marker);
}

}  // namespace

void ResumeInForest() {
  const Vec3 tiles =
      (PlayerObject().Position() - FindComponent<ForestGenerator>()->Position()) / ForestGenerator::kTileSize;
  // A box without size makes this a test of a single point, in tiles from the generator's origin.
  // One tile of margin is allowed on the low sides: -0.5 still counts as inside, -1.5 doesn't.
  if (Bounds{Vec3(-1), Vec3(ForestGrid::kSide, 1, ForestGrid::kSide)}.Intersects({tiles, tiles})) Surround(kForestSide);
}

void UseForestDoor(int which) {
  // Without the key in use, the entrance falls through to the hint at the end. The ways out ask
  // for no key.
  if (which == kForestEntrance && RoomTemplates::instance->UseKeyCard == kForestKey) {
    Enter();
  } else if (which == kForestFirstExit || which == kForestSecondExit) {
    Leave(which == kForestFirstExit ? "ZRN860Exit1" : "ZRN860Exit2");
  } else {
    ShowHint("game.ds.zrn860.needKey");
    PlayAtPlayer("SFX/Door/WoodenDoorBudge.ogg");
  }
}

}  // namespace kessfall
