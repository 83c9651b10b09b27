#include <optional>

#include "creatures/senses.h"
#include "devices/door.h"
#include "devices/lever.h"
#include "events/kit/capture.h"
#include "events/kit/timeline.h"
#include "events/kit/triggers.h"
#include "facility/level_hub.h"
#include "facility/tags.h"
#include "interface/achievements.h"
#include "persistence/save_load.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene.h"
#include "player/equipment/equipment.h"
#include "player/first_person_controller.h"
#include "player/health.h"
#include "player/player.h"
#include "player/posture.h"
#include "player/view/forced_look.h"
#include "player/view/view_wobble.h"
#include "shell/sound/sound_container.h"

namespace kessfall {
namespace {

constexpr float kPullSpeed = 1.25f;
constexpr float kCaughtReach = 0.65f;
constexpr float kCellarZoom = 0.5f;
constexpr float kNearReach = 6;
constexpr float kFreeReach = 10;
constexpr float kNearWalk = 1.5f, kNearRun = 2;
constexpr float kFreeWalk = 3, kFreeRun = 7;
constexpr float kHeavyStep = 0.1f;  // what the walk keeps at the edge of the pull; the run keeps twice as much
constexpr float kLeverUp = 90, kLeverSlack = 1;

/// A moment of the score's hold on a caught player.
struct Mark {
  float at;
  std::optional<size_t> voice;  ///< In `speech`.
  std::string_view hint;
  float addInjuries = 0;
  float leastInjuries = 0;
};
const Mark kMarks[] = {
    {0, 0, {}},
    {13, 1, "game.events.room012.a1", 0.5f},
    {31, 2, "game.events.room012.a2", 0, 1.5f},
    {49, 4, "game.events.room012.a3", 0.3f},
    {63, 5, {}, 0.5f},
    {74, 6, "game.events.room012.a4", 0.8f},
};
constexpr float kDeathMark = 85;

bool Protected() {
  const ItemsStatus& gear = *ItemsStatus::instance;
  return gear.wearing714 || gear.s1 == 9 || gear.s1 == 10;
}

/// The remote door control is switched off, so that no door opens by itself.
bool DoorControlIsOff() {
  for (const Ref<GameObject>& room : FindAllWithTag(tags::kDoorControlRoom, Inactive::kInclude)) {
    for (const Ref<Lever>& lever : room->GetComponentsInChildren<Lever>(Inactive::kInclude)) {
      if (lever->ccont && std::abs(lever->rotationX - kLeverUp) <= kLeverSlack) return true;
    }
  }
  return false;
}

}  // namespace

/// The unfinished score in the cellar. Whoever comes down to its lobby drifts towards it while they stand still, and
/// once beside it can't leave, and writes until they have nothing left to write with.
class room012 : public Behaviour {
 public:
  void Describe(Fields& fields) override {
    fields.Required("points", points);
    fields.Required("music", music);
    fields.Required("triggers", triggers);
    fields.Required("door", door);
    fields.Required("toLook", toLook);
    fields.State("active", active);
    fields.State("moving", moving);
    fields.State("in_room", in_room);
    fields.State("cantmove", cantmove);
    fields.State("timer", timer.seconds);
  }

  /// From either of `triggers`.
  void OnVolumeEnter() {
    if (triggers.at(kOuter)->IsEnabled()) {
      StartPull();
      return;
    }
    in_room = true;
    PlayerGaze().toLook = toLook;
  }

  void OnVolumeExit() {
    if (triggers.at(kOuter)->IsEnabled()) return;
    LetGoOfView();
    in_room = false;
  }

 private:
  enum Volume : size_t { kOuter, kInner };
  enum Point : size_t { kPullPoint, kScorePoint };

  void Start() override {
    zrn079 = SoundContainer::GetClip("SFX/Horror/Horror7.ogg");
    speech = SoundContainer::GetClips("SFX/ZRN/012/Speech{0}.ogg", 1, 7);
    music->SetClip(SoundContainer::GetClip("SFX/Music/012Golgotha.ogg"));
  }

  void StartPull() {
    Player = &PlayerObject();
    if (!door->opened) {
      if (DoorControlIsOff()) return;
      door->UseDoor(true, false);
      PlayAtPlayer(zrn079);
    }
    GrantAchievement("012");
    controller = Player->GetComponent<FirstPersonController>();
    if (!music->IsPlaying()) music->Play();
    active = true;
    triggers.at(kOuter)->SetEnabled(false);
    triggers.at(kInner)->SetEnabled(true);
  }

  void Update() override {
    if (!active) return;
    if (Protected()) {
      AnimTest::instance->fakeWalk = false;
    } else if (cantmove) {
      Write();
    } else if (HasMoveInput()) {
      moving = true;
      AnimTest::instance->fakeWalk = false;
      Resist();
    } else {
      moving = false;
      AnimTest::instance->fakeWalk = true;
      Drift();
    }
  }

  /// The player walks, but heavily while near.
  void Resist() {
    const float distance = in_room ? 0 : Distance(Player->Position(), points.at(kPullPoint)->Position());
    if (distance >= kFreeReach) {
      Free();
    } else if (distance >= kNearReach) {
      SetSpeeds(kFreeReach - distance + kHeavyStep, kFreeReach - distance + 2 * kHeavyStep);
    } else {
      SetSpeeds(kNearWalk, kNearRun);
    }
  }

  void Drift() {
    if (!in_room) {
      PullPlayer(*points.at(kPullPoint), kPullSpeed);
    } else if (PullPlayer(*points.at(kScorePoint), kPullSpeed) <= kCaughtReach) {
      FindComponent<Zoom>()->FakeZoom(kCellarZoom);
      AnimTest::instance->fakeWalk = false;
      HoldPlayer();
      cantmove = true;
    }
  }

  void Write() {
    timer.Advance();
    for (const Mark& mark : kMarks) {
      if (!timer.Reaches(mark.at)) continue;
      if (mark.voice) PlayAtPlayer(speech.at(*mark.voice));
      if (!mark.hint.empty()) ShowHint(mark.hint);
      float& injuries = Health::instance->Injuries;
      injuries = std::max(injuries + mark.addInjuries, mark.leastInjuries);
    }
    if (!timer.Reaches(kDeathMark)) return;
    KillPlayer("game.events.room012.death");
    AllowSaving(true);
    // Only a player who can't die gets here, and must not be held for ever.
    if (!Health::instance->HasDied()) Free();
  }

  /// Ends the pull, and lets a caught player go.
  void Free() {
    if (cantmove) {
      ReleasePlayer();
      FindComponent<Zoom>()->EndFakeZoom();
      cantmove = false;
      timer = {};
    }
    if (in_room) LetGoOfView();
    in_room = false;
    triggers.at(kInner)->SetEnabled(false);
    triggers.at(kOuter)->SetEnabled(true);
    active = false;
    SetSpeeds(kFreeWalk, kFreeRun);
  }

  // The room goes off only when the player has been taken far away, and then nothing of it may go on holding them.
  void OnDisable() override {
    if (!active || !Health::instance || !AnimTest::instance) return;
    AnimTest::instance->fakeWalk = false;
    Free();
  }

  void LetGoOfView() const { PlayerGaze().LetGoOf(toLook); }

  void SetSpeeds(float walk, float run) const {
    controller->m_WalkSpeed = walk;
    controller->m_RunSpeed = run;
  }

  Ref<GameObject> Player;  ///< Who came in.
  Ref<FirstPersonController> controller;
  std::vector<Ref<GameObject>> points;  ///< By `Point`.
  std::vector<Asset<AudioClip>> speech;
  Asset<AudioClip> zrn079;  ///< For the door that opens by itself.
  Ref<AudioSource> music;
  bool active = false;  ///< Pulling.
  bool moving = false;
  bool in_room = false;
  bool cantmove = false;  ///< Caught.
  Timeline timer;
  std::vector<Ref<BoxCollider>> triggers;  ///< By `Volume`.
  Ref<DoorScript> door;
  Ref<GameObject> toLook;
};

/// One of the score's volumes.
class room012Volume : public PlayerTrigger {
 public:
  void Describe(Fields& fields) override { fields.Required("room", room); }

 private:
  void OnPlayerEnter() override { room->OnVolumeEnter(); }
  void OnPlayerExit() override { room->OnVolumeExit(); }

  Ref<room012> room;
};

KESSFALL_COMPONENT(room012);
KESSFALL_COMPONENT(room012Volume);

}  // namespace kessfall
