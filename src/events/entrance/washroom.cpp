#include "creatures/senses.h"
#include "events/kit/triggers.h"
#include "facility/level_object.h"
#include "interface/achievements.h"
#include "platform/audio/audio_source.h"
#include "platform/core/random.h"
#include "shell/sound/sound_container.h"

namespace kessfall {
namespace {

constexpr float kLeastPause = 3, kMostPause = 6;
constexpr float kEarshot = 5;  ///< For the achievement.

}  // namespace

/// The washrooms. A guard has shut himself in a stall of the southern one, and ends it when he hears someone come in;
/// or he has done so already. Either way, something in the northern one plays its joke from then on.
class room2toilets : public PlayerTrigger {
 public:
  void Describe(Fields& fields) override {
    fields.Required("lo", lo);
    fields.Required("thisSource", thisSource);
    fields.Required("buttghost", buttghost);
    fields.Optional("guardObj", guardObj);
    fields.State("guard", guard);
    fields.State("ghost", ghost);
  }

 private:
  /// The room's `EventState`.
  enum Progress : int { kGuardAlive = 0, kGhostOnly = 1 };

  void Start() override {
    int& progress = lo->EventState;
    if (progress == kGuardAlive) progress = Random::Range(kGuardAlive, kGhostOnly + 1);
    guard = SoundContainer::GetClips("SFX/Character/Guard/SuicideGuard{0}.ogg", 1, 2);
    ghost = SoundContainer::GetClip("SFX/ZRN/Joke/789J.ogg");
    if (progress == kGhostOnly) {
      Invoke(&room2toilets::PlaySound, Random::Range(kLeastPause, kMostPause));
    } else {
      thisSource->loop = true;
      thisSource->Play(guard.at(0));
    }
  }

  void OnPlayerEnter() override {
    // A restore can put the player in here before this has started, and drawn.
    if (guard.empty() || lo->EventState != kGuardAlive) return;
    thisSource->loop = false;
    thisSource->Play(guard.at(1));
    lo->EventState = kGhostOnly;
    Invoke(&room2toilets::PlaySound, Random::Range(kLeastPause, kMostPause));
  }

  void PlaySound() {
    if (DistanceToPlayer(buttghost->Position()) < kEarshot) GrantAchievement("789");
    buttghost->Play(ghost);
    const float length = LengthOf(ghost);
    Invoke(&room2toilets::PlaySound, Random::Range(length + kLeastPause, length + kMostPause));
  }

  Ref<LevelObject> lo;
  Ref<AudioSource> thisSource;  ///< The guard's voice.
  Ref<AudioSource> buttghost;   ///< Where the ghost is heard.
  Ref<GameObject> guardObj;     ///< What is left of him.
  std::vector<Asset<AudioClip>> guard;
  Asset<AudioClip> ghost;
};

KESSFALL_COMPONENT(room2toilets);

}  // namespace kessfall
