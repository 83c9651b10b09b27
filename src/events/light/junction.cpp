#include "events/kit/level_routine.h"
#include "events/kit/staging.h"
#include "facility/level_object.h"
#include "platform/audio/audio_source.h"
#include "platform/core/random.h"
#include "platform/scene/scene.h"
#include "player/health.h"
#include "player/player.h"

namespace kessfall {
namespace {

constexpr float kFallSpeed = 10;
constexpr float kLingeringSeconds = 6.5f;
constexpr float kSinkholeReach = 2;
constexpr float kSinkingSpeed = 1;
constexpr float kArrivalDistance = 0.1f;

}  // namespace

/// A junction that 106 has rotted through. One in a facility drops a body from its ceiling; in another, the floor may
/// be a way into the pocket dimension.
class room3 : public Behaviour {
 public:
  void Describe(Fields& fields) override {
    fields.Required("lv", lv);
    fields.Required("decal", decal);
    fields.Required("bigDecal", bigDecal);
    fields.Required("bigDecalPoint", bigDecalPoint);
    fields.Required("victim", victim);
    fields.Required("lastPoint", lastPoint);
    fields.Required("sources", sources);
    fields.State("Activated", Activated);
    fields.State("Activated2", Activated2);
  }

 private:
  /// The room's `EventState`.
  enum Progress : int { kUndecided, kSinkhole, kRotting, kFalling, kLanded, kOver };
  enum Source : size_t { kDecay, kStinger, kImpact, kSinking };

  void Start() override {
    if (lv->EventState == kUndecided) lv->EventState = ChooseScene();
    if (lv->EventState == kUndecided) {
      Destroy(Owner());
    } else if (lv->EventState == kSinkhole) {
      SpawnBigDecal();
    } else {
      if (lv->EventState == kRotting) Activated = true;
      StartLevelRoutine(DropVictim());
    }
  }

  void Update() override {
    if (lv->EventState != kSinkhole) return;
    GameObject& player = PlayerObject();
    if (Distance(player.Position(), bigDecal->Position()) > kSinkholeReach &&
        Distance(player.Position(), bigDecalPoint->Position()) > kSinkholeReach)
      return;
    if (!std::exchange(played, true)) sources.at(kSinking)->Play();
    PlayerBody().SetEnabled(false);
    if (Approach(player, *bigDecalPoint, kSinkingSpeed) <= kArrivalDistance) Health::instance->TeleportToPDNoAnim("");
  }

  /// The body goes to the first of several junctions, and the sinkhole to one that has no undecided fellow left and
  /// no sinkhole open nearby. A junction that has both behind it, taken and undecided, stays as it is.
  Progress ChooseScene() {
    for (const Ref<room3>& junction : FindComponents<room3>()) {
      Activated |= junction->Activated;
      Activated2 |= junction->Activated2;
    }
    for (const int progress : ProgressOfOtherCopies(*lv)) (progress == kUndecided ? Activated2 : Activated) = true;
    if (Activated) return Activated2 ? kUndecided : kSinkhole;
    return Activated2 || Random::Range(0, 2) == 0 ? kRotting : kSinkhole;
  }

  void SpawnBigDecal() {
    Activated2 = true;
    bigDecal->SetActive(true);
    Destroy(decal);
    Destroy(victim);
    for (const Source unused : {kDecay, kStinger, kImpact}) Destroy(sources.at(unused)->Owner());
  }

  Routine DropVictim() {
    int& progress = lv->EventState;
    if (progress == kRotting) {
      sources.at(kDecay)->Play();
      co_await Seconds(LengthOf(sources.at(kDecay)->Clip()));
      progress = kFalling;
    }
    if (progress == kFalling) {
      sources.at(kStinger)->Play();
      while (Approach(*victim, *lastPoint, kFallSpeed) > kArrivalDistance) co_await NextFrame();
      progress = kLanded;
    }
    victim->SetPosition(lastPoint->Position());
    if (progress == kLanded) {
      sources.at(kImpact)->Play();
      co_await Seconds(kLingeringSeconds);
      progress = kOver;
    }
    Destroy(lastPoint);
    for (const Ref<AudioSource>& source : sources) Destroy(source->Owner());
  }

  Ref<LevelObject> lv;
  Ref<GameObject> decal;                    ///< The stain of a floor that holds,
  Ref<GameObject> bigDecal, bigDecalPoint;  ///< and the sinkhole, with the point that it draws the player down to.
  Ref<GameObject> victim, lastPoint;
  std::vector<Ref<AudioSource>> sources;  ///< By `Source`.
  bool played = false;                    ///< The sinkhole has made its sound.
  /// What this junction, or one that it found when it started, has shown: the body, and the sinkhole or an undecided
  /// fellow. Others that start while it is near read them.
  bool Activated = false, Activated2 = false;
};

KESSFALL_COMPONENT(room3);

}  // namespace kessfall
