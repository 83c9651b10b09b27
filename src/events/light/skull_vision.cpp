/*
 * Carries the player through a fixed chain of places and voices, then returns him and unlocks
 * saving. `Start` opens the vision and `Wake` arms the first threshold. From there the player sets
 * the pace: a `VisionThreshold` reports to `Cross`, which moves him on, arms the second threshold,
 * and at that one starts `LeadOut` for the rest. The colliders' enabled flags record how far he
 * has come, and `reliving_` keeps saving locked until the end.
 */
#include "events/kit/level_routine.h"
#include "events/kit/triggers.h"
#include "facility/door_culling.h"
#include "facility/level_object.h"
#include "interface/achievements.h"
#include "persistence/save_load.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene.h"
#include "player/blink.h"
#include "player/first_person_controller.h"
#include "player/health.h"
#include "player/player.h"
#include "player/posture.h"
#include "player/view/motion_blur.h"
#include "shell/settings/settings.h"
#include "shell/sound/music_player.h"

namespace kessfall {
namespace {

constexpr float kFlashSeconds = 3;
constexpr float kCutSeconds = 0.3f;
constexpr float kSecondsInTheHut = 11;
constexpr float kPatienceSeconds = 4;
constexpr float kSecondsAtTheDoor = 0.5f;
constexpr float kSecondsInTheYard = 5;
constexpr float kDreamBlur = 0.45f;
constexpr float kKneelingBlur = 0.7f;

// Effects are also allowed when there are no settings to ask.
bool EffectsAllowed() { return !Settings::instance || !Settings::instance->high_fps; }

void PutPlayerAt(const GameObject& point) {
  GameObject& player = PlayerObject();
  player.SetPose(point.Position(), point.Rotation());
  // The controller is given the heading as well as the body, so that both agree on where the
  // player faces after the jump.
  player.GetComponent<FirstPersonController>()->SetYVector(point.EulerAngles().y);
  CullDoors();
}

// Each call sets `noBlurChange`, even one with an amount of 0, so whoever ends the effect has to
// clear that flag afterwards.
void Blur(float amount, bool wearsOff) {
  Health::instance->noBlurChange = true;
  PlayerBlur().inPD = wearsOff;
  PlayerBlur().blurAmount = amount;
}

}  // namespace

/// The skull of 1123. Whoever touches it lives through the last morning of its owner, in the place built below the
/// room, and comes back to the cell unharmed.
class room1123 : public Behaviour {
 public:
  void Describe(Fields& fields) override {
    fields.Required("start", start);
    fields.Required("points", points);
    fields.Required("doors", doors);
    fields.Required("guards", guards);
    fields.Required("triggers", triggers);
    fields.Required("gunShot", gunShot);
    fields.Required("lo", lo);
  }

  /// The player has come to one of the two thresholds.
  void Cross(const Collider& threshold) {
    // Thresholds are told apart by identity, so the collider passed in must be the very one listed
    // in `triggers`. One that is switched off is ignored.
    if (&threshold == triggers.at(kHutThreshold).Get() && threshold.IsEnabled()) {
      FindComponent<Blink>()->EnableBlackScreenForTime(kCutSeconds);
      PutPlayerAt(*points.at(kOffice));
      triggers.at(kYardThreshold)->SetEnabled(true);
      triggers.at(kHutThreshold)->SetEnabled(false);
    } else if (&threshold == triggers.at(kYardThreshold).Get() && threshold.IsEnabled()) {
      // The yard is led out to once; coming back to the door before the cut changes nothing.
      triggers.at(kYardThreshold)->SetEnabled(false);
      doors.at(kYardDoor)->Play();
      StartLevelRoutine(LeadOut());
    }
  }

 private:
  // These index the lists filled in from the scene, whose entries must stand in the same order.
  enum Point : size_t { kHut, kOffice, kYard, kWall, kReturn };
  enum Door : size_t { kHutDoor, kYardDoor };
  enum Voice : size_t { kWakeUp, kHurryUp, kSentence };
  enum Threshold : size_t { kHutThreshold, kYardThreshold };
  static constexpr int kStarted = 1;

  void Start() override {
    if (lo->EventState != 0) return;
    // Marked before anything plays, so a later start does nothing. A vision left halfway could
    // therefore not be resumed, which is why saving stays locked while it lasts.
    lo->EventState = kStarted;
    FindComponent<Blink>()->EnableWhiteScreenForTime(kFlashSeconds);
    start->Play();
    PutPlayerAt(*points.at(kHut));
    PlayMusic("1123");
    reliving_ = true;
    if (EffectsAllowed()) Blur(kDreamBlur, true);
    StartLevelRoutine(Wake());
  }

  // Again and again, since arriving in the box of the place below allows it.
  void Update() override {
    if (reliving_) AllowSaving(false);
  }

  Routine Wake() {
    co_await Seconds(kSecondsInTheHut);
    doors.at(kHutDoor)->Play();
    guards.at(kWakeUp)->Play();
    // Armed only now, so the player cannot leave the hut before its door has begun to open.
    triggers.at(kHutThreshold)->SetEnabled(true);
    co_await Seconds(kPatienceSeconds);
    // `Cross` switches this threshold off, so if it is still on the player has not gone through,
    // and he is told to hurry.
    if (triggers.at(kHutThreshold)->IsEnabled()) guards.at(kHurryUp)->Play();
  }

  // Counted from the second threshold, the yard comes at 0.5 seconds and the wall at 0.5 + 5 =
  // 5.5. If the sentence lasts 10 seconds, the shot falls at 15.5.
  Routine LeadOut() {
    co_await Seconds(kSecondsAtTheDoor);
    FindComponent<Blink>()->EnableBlackScreenForTime(kCutSeconds);
    PutPlayerAt(*points.at(kYard));
    guards.at(kHurryUp)->Owner().SetActive(false);
    // The last officer's voice hangs below an object that is switched on here, ahead of the
    // sentence he speaks at the wall.
    guards.at(kSentence)->Owner().Parent()->SetActive(true);

    co_await Seconds(kSecondsInTheYard);
    FindComponent<Blink>()->EnableBlackScreenForTime(kCutSeconds);
    AnimTest::instance->SetEnabled(false);
    // This blur does not wear off; it holds until the shot sets it to 0.
    if (EffectsAllowed()) Blur(kKneelingBlur, false);
    // Body and `AnimTest` stay off from here until the player has been put back in the cell; both
    // must be switched on again there.
    PlayerBody().SetEnabled(false);
    PutPlayerAt(*points.at(kWall));
    guards.at(kSentence)->Play();

    // The wait follows the length of the recording, so a longer or shorter sentence moves the shot
    // with it.
    co_await Seconds(LengthOf(guards.at(kSentence)->Clip()));
    gunShot->Play();
    FindComponent<Blink>()->EnableWhiteScreenForTime(kFlashSeconds);
    if (EffectsAllowed()) {
      Blur(0, false);
      // Has to follow the call above, which sets the flag again.
      Health::instance->noBlurChange = false;
    }
    PutPlayerAt(*points.at(kReturn));
    // Cleared before saving is allowed, since `Update` would otherwise lock it again on the next
    // frame.
    reliving_ = false;
    AllowSaving(true);
    GrantAchievement("1123");
    PlayerBody().SetEnabled(true);
    AnimTest::instance->SetEnabled(true);
    PlayMusic("zone1");
  }

  Ref<AudioSource> start;
  std::vector<Ref<GameObject>> points;   ///< By `Point`.
  std::vector<Ref<Animator>> doors;      ///< By `Door`, each with its one clip.
  std::vector<Ref<AudioSource>> guards;  ///< By `Voice`, each on its officer.
  std::vector<Ref<BoxCollider>> triggers;
  Ref<AudioSource> gunShot;
  Ref<LevelObject> lo;
  bool reliving_ = false;
};

/// One of the thresholds of the vision of 1123.
class VisionThreshold : public PlayerTrigger {
 public:
  void Describe(Fields& fields) override { fields.Required("vision", vision); }

 private:
  // Passes the collider on its own object, so this component has to sit beside the one that the
  // vision lists.
  void OnPlayerEnter() override { vision->Cross(*GetComponent<BoxCollider>()); }

  Ref<room1123> vision;
};

KESSFALL_COMPONENT(room1123);
KESSFALL_COMPONENT(VisionThreshold);

}  // namespace kessfall
