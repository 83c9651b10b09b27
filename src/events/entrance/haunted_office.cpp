#include <algorithm>

#include "devices/door.h"
#include "facility/level_object.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene.h"
#include "player/player.h"

namespace kessfall {
namespace {

constexpr float kLookAgainSeconds = 5;

}  // namespace

/// Dr Quillfeldt's door, which opens by itself the first time that nobody is looking at it. It sits on the room's
/// event object, and leaves that switched on, so that a restore opens the door again.
class room2poffices2 : public Behaviour {
 public:
  void Describe(Fields& fields) override {
    fields.Required("door", door);
    fields.Required("lv", lv);
  }

 private:
  static constexpr int kStarted = 1;  ///< The room's `EventState`.

  void Start() override {
    if (lv->EventState != 0) {
      Open();
      Destroy(this);
      return;
    }
    lv->EventState = kStarted;
    Wait();
    InvokeRepeating(&room2poffices2::Wait, kLookAgainSeconds, kLookAgainSeconds);
  }

  void Wait() {
    const auto parts = door->GetComponentsInChildren<Renderer>();
    if (std::ranges::any_of(parts, [](const Ref<Renderer>& part) { return part->IsVisible(); })) return;
    Open();
    PlayAtPlayer("SFX/Horror/Horror5.ogg");
    Destroy(this);
  }

  void Open() const {
    if (!door->opened) door->UseDoor(true, false);
  }

  Ref<DoorScript> door;
  Ref<LevelObject> lv;
};

KESSFALL_COMPONENT(room2poffices2);

}  // namespace kessfall
