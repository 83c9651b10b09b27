/*
 * Plays a man's death as a chain of timed steps, numbered by the room's `EventState`. `Play` shows
 * the man or his body, then `InitState` starts the step's sounds and effects and gives back how
 * long to wait. Because `Play` begins from the stored number, a room that starts again repeats the
 * step it had reached and goes on from there. After the last step the props are destroyed and the
 * body stays.
 */
#include "creatures/statue/statue_relocation.h"
#include "events/kit/level_routine.h"
#include "facility/level_object.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/scene.h"
#include "player/blink.h"

namespace kessfall {
namespace {

constexpr float kBlackoutSeconds = 3;
constexpr float kSecondsToGrip = 1;
constexpr float kSecondsBetweenSnaps = 0.3f;

}  // namespace

/// The storeroom, where a man has hidden from the statue right under the vent that it comes out of.
class room2closets : public Behaviour {
 public:
  void Describe(Fields& fields) override {
    fields.Required("lv", lv);
    fields.Required("sources", sources);
    fields.Required("AliveDead", AliveDead);
    fields.Required("zrn173Teleport", zrn173Teleport);
  }

 private:
  /// The room's `EventState`.
  enum Progress : int { kHiding = 1, kHearingTheVent, kDark, kSeized, kDead, kOver };
  enum Source : size_t { kStinger, kRelief, kTerror, kFirstSnap, kSecondSnap, kVent };

  void Start() override { StartLevelRoutine(Play()); }

  Routine Play() {
    int& progress = lv->EventState;
    // A value of 0 is raised to 1 here, while a room already at 6 skips the loop.
    for (progress = std::max<int>(progress, kHiding); progress < kOver; ++progress) {
      ShowPerson();
      co_await Seconds(InitState(progress));
    }
    // For a room that was already over, this is the only call that shows the body.
    ShowPerson();
    for (const Ref<AudioSource>& source : sources) Destroy(source->Owner());
    Destroy(AliveDead.at(0));
    Destroy(zrn173Teleport);
    Destroy(GetComponent<ZRN173TeleportTarget>());
    Destroy(this);
  }

  /// Begins a step, and gives the seconds that it lasts.
  float InitState(int step) const {
    switch (step) {
      case kHiding:
        return Sound(kRelief);
      case kHearingTheVent:
        Sound(kVent);
        return Sound(kTerror);
      case kDark:
        Sound(kStinger);
        // The dark lasts 3 seconds and the body replaces the man after 1, so the swap happens in
        // the dark.
        FindComponent<Blink>()->EnableBlackScreenForTime(kBlackoutSeconds);
        return kSecondsToGrip;
      case kSeized:
        GetComponent<ZRN173TeleportTarget>()->Teleport(zrn173Teleport, true);
        Sound(kFirstSnap);
        return kSecondsBetweenSnaps;
      default:
        Sound(kSecondSnap);
        // Waits out the stinger, begun two steps earlier at `kDark`, because its source is
        // destroyed right after the loop.
        return LengthOf(sources.at(kStinger)->Clip());
    }
  }

  /// Gives its length.
  float Sound(Source source) const {
    sources.at(source)->Play();
    return LengthOf(sources.at(source)->Clip());
  }

  void ShowPerson() const {
    const bool alive = lv->EventState < kSeized;
    AliveDead.at(0)->SetActive(alive);
    AliveDead.at(1)->SetActive(!alive);
  }

  Ref<LevelObject> lv;
  std::vector<Ref<AudioSource>> sources;   ///< By `Source`.
  std::vector<Ref<GameObject>> AliveDead;  ///< The man, and his body.
  Ref<GameObject> zrn173Teleport;
};

KESSFALL_COMPONENT(room2closets);

}  // namespace kessfall
