#include "events/kit/triggers.h"
#include "facility/level_object.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/scene.h"
#include "shell/sound/sound_container.h"

namespace kessfall {

/// The gallery of the test arena. The first time that the player walks in, 079 starts the test over with them and
/// gasses the gallery for as long as it speaks.
class testroom : public PlayerTrigger {
 public:
  void Describe(Fields& fields) override {
    fields.Required("lv", lv);
    fields.Required("eventObject", eventObject);
  }

 private:
  static constexpr int kPlayed = 1;  ///< The room's `EventState`.

  void Start() override {
    warning_ = GetComponent<AudioSource>();
    warning_->SetClip(SoundContainer::GetClip("SFX/ZRN/079/TestroomWarning.ogg"));
    if (lv->EventState == kPlayed) Destroy(Owner());
  }

  void OnPlayerEnter() override {
    // A restore can put the player in here before this has started, and read its progress.
    if (!warning_) return;
    eventObject->SetActive(true);
    warning_->Play();
    lv->EventState = kPlayed;
    // Unlike a routine, this goes through with it if the room is switched off meanwhile.
    Destroy(Owner(), LengthOf(warning_->Clip()));
  }

  Ref<LevelObject> lv;
  Ref<GameObject> eventObject;  ///< The gas, which goes with this.
  Ref<AudioSource> warning_;
};

KESSFALL_COMPONENT(testroom);

}  // namespace kessfall
