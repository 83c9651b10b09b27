#include "devices/door.h"
#include "events/gates/flicker.h"
#include "events/gates/gate_a.h"
#include "events/gates/surface.h"
#include "facility/door_culling.h"
#include "platform/scene/scene.h"
#include "player/player.h"
#include "player/view/view_wobble.h"

namespace kessfall {
namespace {

constexpr float kBlur = 0.8f;
constexpr float kGreetingSeconds = 7;
constexpr float kWhiteSeconds = 4;

}  // namespace

/// Behind the side door of gate A, which it shuts between the player and the turret.
class gateAdoor : public PlayerTrigger {
 public:
  void Describe(Fields& fields) override {
    fields.Required("door", door);
    fields.Required("gatea", gatea);
  }

 private:
  void OnPlayerEnter() override {
    gatea->save = true;
    ShutForGood(*door);
    Destroy(this);
  }

  Ref<DoorScript> door;
  Ref<gateA> gatea;
};

/// The two ends of the way through gate A: the elevator's upper cab, and the mouth of the culvert.
class gateATrigger : public PlayerTrigger {
 public:
  void Describe(Fields& fields) override {
    fields.Optional("startTrigger", startTrigger);
    fields.Optional("yard", yard);
    fields.Optional("canvas", canvas);
    fields.Optional("mtf", mtf);
  }

 private:
  void OnPlayerEnter() override {
    if (std::exchange(entered_, true)) return;
    if (!startTrigger) {
      StartRoutine(Escape());
      return;
    }
    if (const auto facility = FindComponent<Enable_Disable>()) facility->gateA();
    ComeToSurface(*yard);
  }

  Routine Escape() {
    mtf->SetActive(true);
    HoldPlayerBefore(*mtf);
    HoldBlur(kBlur);
    PlayerObject().GetComponent<Zoom>()->gateA = true;
    canvas->SetActive(true);
    PlayAtPlayer("SFX/Ending/GateA/Bell1.ogg");
    PlayAtPlayer("SFX/Ending/GateA/CI.ogg");
    co_await Seconds(kGreetingSeconds);
    HideTouchControls();
    WhiteOut(*canvas);
    PlayAtPlayer("SFX/Ending/GateA/Bell2.ogg");
    co_await Seconds(kWhiteSeconds);
    EndGame(Ending::kEscaped, *canvas);
  }

  bool startTrigger = false;
  Ref<GameObject> yard;  ///< What the start switches on.
  Ref<GameObject> canvas;
  Ref<GameObject> mtf;  ///< Those who wait at the end.
  bool entered_ = false;
};

KESSFALL_COMPONENT(gateAdoor);
KESSFALL_COMPONENT(gateATrigger);

}  // namespace kessfall
