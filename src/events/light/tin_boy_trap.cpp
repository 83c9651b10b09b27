#include "creatures/senses.h"
#include "facility/level_hub.h"
#include "facility/level_object.h"
#include "facility/tags.h"
#include "interface/achievements.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene.h"
#include "platform/time/time.h"
#include "player/player.h"
#include "player/view/motion_blur.h"
#include "player/view/screen_shake.h"
#include "shell/settings/settings.h"
#include "shell/sound/sound_container.h"

namespace kessfall {
namespace {

constexpr int kArmingDraw = 2;  // of 10
constexpr float kShakeDegrees = 7;
constexpr float kShakeSeconds = 10;
constexpr float kShriekBlur = 0.75f;
constexpr float kEscapeBlur = 0.2f;
constexpr float kCountdownSeconds = 23;
constexpr float kBlurDivisor = 29;

/// One of the lines from `first` to `last` shows when the seconds left come between `from` and `to`. The countdown
/// then skips to `resume`, so that it shows once.
struct Warning {
  float from, to, resume;
  int first, last;
};
constexpr Warning kWarnings[] = {{14.5f, 15, 14.4f, 1, 3}, {4.5f, 5, 4.4f, 4, 7}};

}  // namespace

/// A second tin boy, dark, that has turned up in an ordinary corridor. It shrieks at whoever comes in, and whoever is
/// still in the room five seconds later has something growing in them.
class newroom2 : public Behaviour {
 public:
  void Describe(Fields& fields) override {
    fields.Optional("room2trick", room2trick);
    fields.Required("zrn1048a", zrn1048a);
    fields.Required("zrn1048", zrn1048);
    fields.Required("lo", lo);
    fields.Required("zrn1048Aud", zrn1048Aud);
    fields.Required("zrn1048Grow", zrn1048Grow);
    fields.State("state", state);
    fields.State("playerHere", playerHere);
    fields.State("timer1048a", timer1048a);
  }

 private:
  /// The room's `EventState`.
  enum Progress : int { kUndrawn, kGone, kArmed, kCaught };

  void Start() override {
    state = lo->EventState;
    if (state == kUndrawn && Random::Range(0, 10) == kArmingDraw) lo->EventState = state = kArmed;
    // A trap that the player has escaped from stays gone after a restore.
    if (state == kUndrawn || state == kGone) {
      Destroy(Owner());
      return;
    }
    Arm();
  }

  void Arm() const {
    if (room2trick) room2trick->SetEnabled(false);
    zrn1048a->SetEnabled(true);
    zrn1048->SetActive(true);
    zrn1048Aud->SetClip(SoundContainer::GetClip("SFX/ZRN/1048A/Shriek.ogg"));
    zrn1048Grow->SetClip(SoundContainer::GetClip("SFX/ZRN/1048A/Growth.ogg"));
  }

  void OnTriggerEnter(Collider& other) override {
    if (!other.HasTag(tags::kPlayer) || !zrn1048a->IsEnabled()) return;
    playerHere = true;
    zrn1048->FaceHorizontally(PlayerObject().Position());
    GrantAchievement("1048");
    StartRoutine(Shriek());
  }

  void OnTriggerExit(Collider& other) override {
    if (other.HasTag(tags::kPlayer)) playerHere = false;
  }

  Routine Shriek() {
    co_await Seconds(1);
    zrn1048Aud->Play();
    zrn1048->GetComponent<Animator>()->CrossFade("shriek", 0.1f);
    co_await Seconds(1);
    FindComponent<ScreenShake>()->ShakeCamera(kShakeDegrees, kShakeSeconds);
    if (!Settings::instance || !Settings::instance->high_fps) {
      PlayerBlur().blurAmount = kShriekBlur;
      PlayerBlur().inPD = true;
    }
    co_await Seconds(3);
    if (playerHere) {
      zrn1048Grow->Play();
      ShowHint("game.events.newroom2.a8");
      lo->EventState = state = kCaught;
    } else {
      Escape();
    }
  }

  /// Every trap nearby gives up, and so does this one.
  void Escape() {
    PlayerBlur().blurAmount = kEscapeBlur;
    for (const Ref<newroom2>& trap : FindComponents<newroom2>()) {
      trap->lo->EventState = kGone;
      Destroy(trap->Owner());
    }
  }

  void Update() override {
    if (state != kCaught || timer1048a <= 0) return;
    if (!zrn1048Grow->IsPlaying()) zrn1048Grow->Play();
    timer1048a -= Time::Delta();
    PlayerBlur().blurAmount = (kCountdownSeconds - timer1048a) / kBlurDivisor;
    for (const Warning& warning : kWarnings) {
      if (timer1048a < warning.from || timer1048a > warning.to) continue;
      ShowHint(fmt::format("game.events.newroom2.a{}", Random::Range(warning.first, warning.last + 1)));
      timer1048a = warning.resume;
    }
    if (timer1048a > 0) return;
    zrn1048Grow->Stop();
    KillPlayer("game.events.newroom2.death");
  }

  Ref<BoxCollider> room2trick;  ///< The room's own trigger, which the trap replaces.
  Ref<BoxCollider> zrn1048a;    ///< The trap's volume.
  Ref<GameObject> zrn1048;      ///< The figure.
  Ref<LevelObject> lo;
  Ref<AudioSource> zrn1048Aud, zrn1048Grow;
  int state = kUndrawn;
  bool playerHere = false;
  float timer1048a = kCountdownSeconds;
};

KESSFALL_COMPONENT(newroom2);

}  // namespace kessfall
