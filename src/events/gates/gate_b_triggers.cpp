/*
 * Leads the player from the elevator to the battle through volumes that act when entered. The
 * elevator's volume first copies the state of the warheads and the statue into the EXIT1 object,
 * then switches to the surface. The later volumes share one class and differ by `Trigger`: one has
 * a guard fire, one enables EXIT1 and so starts the battle, and one opens the view to the sky.
 */
#include "creatures/statue/statue.h"
#include "devices/door.h"
#include "events/gates/gate_b.h"
#include "events/gates/helicopter.h"
#include "events/heavy/warhead_room.h"
#include "events/kit/prop_animators.h"
#include "facility/door_culling.h"
#include "platform/core/random.h"
#include "platform/scene/scene.h"
#include "player/health.h"
#include "player/player.h"
#include "shell/sound/sound_container.h"
#include "shell/texts/game_language.h"

namespace kessfall {
namespace {

// Rolls run from 0 to 9, so 7, 8 and 9 let the statue follow: three times in ten.
constexpr int kStatueStaysBehindInTen = 7;
// Ten shots a second at a chance of 0.1 each come to about one hit a second.
constexpr float kShotPeriod = 0.1f;
constexpr float kHitChance = 0.1f;

}  // namespace

/// The upper cab of gate B's elevator. It takes note of what decides the ending, before the facility is cleared away.
class EXIT1ElevatorTrigger : public PlayerTrigger {
 public:
  void Describe(Fields& fields) override {
    fields.Required("eventObject", eventObject);
    fields.Required("yard", yard);
  }

 private:
  void OnPlayerEnter() override {
    // The warhead room may be switched off by now, hence the search among inactive objects. If
    // there is none, AWEnabled keeps the value it had.
    if (const auto warhead = FindComponent<room2nuclear>(Inactive::kInclude)) {
      eventObject->AWEnabled = warhead->AWEnabled;
    }
    if (const auto statue = FindComponent<ZRN173AI>()) eventObject->ZRN173Contained = statue->captured;
    const bool followed = !eventObject->ZRN173Contained && Random::Range(0, 10) >= kStatueStaysBehindInTen;
    // EXIT1::OnPlayerEnter goes by this active flag alone when it decides whether the statue
    // strikes.
    eventObject->zrn173Ending->SetActive(followed);

    if (const auto facility = FindComponent<Enable_Disable>()) facility->EXIT1();
    ComeToSurface(*yard);
    GetComponent<AudioSource>()->Play();
    // Removes the component and not its owner, which holds the AudioSource that has just begun to
    // play.
    Destroy(this);
  }

  Ref<EXIT1> eventObject;
  Ref<GameObject> yard;
};

/// The volumes on the way from that elevator to the airfield.
class EXIT1Trigger : public PlayerTrigger {
 public:
  void Describe(Fields& fields) override {
    fields.Required("Trigger", Trigger);
    fields.Optional("Siren", Siren);
    fields.Optional("guard", guard);
    fields.Optional("flash", flash);
    fields.Optional("rot1", rot1);
    fields.Optional("door1", door1);
    fields.Optional("exit1_event", exit1_event);
    fields.State("shoot", shoot);
  }

 private:
  // The guard's volume uses Siren, guard and flash; the airfield's uses rot1, door1 and
  // exit1_event; the sky's needs none of them. That is why those fields are optional.
  enum Kind { kGuard = 1, kAirfield, kSky };

  void OnPlayerEnter() override {
    if (Trigger == kGuard) {
      // This volume has to outlive the first entry, since OnPlayerExit and the repeated FakeShoot
      // calls still need it.
      RouseGuard();
      return;
    }
    if (Trigger == kAirfield) StartAirfield();
    if (Trigger == kSky) ShowSky();
    Destroy(Owner());
  }

  void OnPlayerExit() override { shoot = false; }

  /// He fires one burst, for as long as the player stays in the open.
  void RouseGuard() {
    // Raised before the test of roused_, so a player who steps out and back between two shots does
    // not break the burst. Once it has ended, nothing starts it again.
    shoot = true;
    if (std::exchange(roused_, true)) return;
    Siren->Play();
    FakeShoot();
  }

  // Calls itself again after each shot. The first call that finds the player gone or dead hides
  // the flash, lowers the weapon to the aim and ends the chain.
  void FakeShoot() {
    const bool fires = shoot && !Health::instance->IsDead();
    flash->SetActive(fires);
    TakeStance(*guard, fires ? "shoot" : "aim");
    if (!fires) return;
    guard->FaceHorizontally(PlayerObject().Position());
    guard->GetComponent<AudioSource>()->PlayOneShot(SoundContainer::GetClip("SFX/General/Gunshot.ogg"));
    Health::instance->Shoot(kHitChance, false, false, Localized("game.death.exit1Guard"));
    Invoke(&EXIT1Trigger::FakeShoot, kShotPeriod);
  }

  void StartAirfield() const {
    ShutForGood(*door1);
    exit1_event->SetEnabled(true);
    // The carrier must stop turning before the helicopter flies by itself, or both would move it.
    rot1->SetEnabled(false);
    Apache& helicopter = *rot1->GetComponentInChildren<Apache>();
    helicopter.ChangeLook();
    helicopter.SetEnabled(true);
  }

  int Trigger = kSky;
  Ref<AudioSource> Siren;
  Ref<GameObject> guard, flash;
  bool shoot = false;
  bool roused_ = false;
  Ref<RotateObject> rot1;  ///< Carries the first helicopter round the site.
  Ref<DoorScript> door1;
  Ref<EXIT1> exit1_event;
};

KESSFALL_COMPONENT(EXIT1ElevatorTrigger);
KESSFALL_COMPONENT(EXIT1Trigger);

}  // namespace kessfall
