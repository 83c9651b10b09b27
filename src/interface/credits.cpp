/*
 * Rolls the credits and plays their music, muting the other sources below the rooms' parent while
 * they show. Enabling stores the old volumes and disabling gives them back, so the two must come
 * in pairs.
 */
#include "interface/credits.h"

#include "interface/death_screen.h"
#include "platform/audio/audio_source.h"
#include "platform/input/input.h"
#include "platform/scene/scene.h"
#include "platform/time/time.h"
#include "platform/ui/widget.h"

namespace kessfall {

KESSFALL_COMPONENT(CreditsList);

void CreditsList::Describe(Fields& fields) {
  fields.Optional("speed", speed);
  fields.Required("source", source);
  fields.Optional("roomsParent", roomsParent);
  fields.Optional("mainMenu", mainMenu);
  fields.Optional("dieScreen", dieScreen);
}

void CreditsList::OnEnable() {
  if (roomsParent) {
    for (const Ref<AudioSource>& other : roomsParent->GetComponentsInChildren<AudioSource>()) {
      // Mutes the source and stores its old volume in one step; the credits' own music is passed
      // over.
      if (other != source) silenced_.emplace_back(other, std::exchange(other->volume, 0));
    }
  }
  source->Play();
  GetComponent<Widget>()->position = Vec2(0);
}

void CreditsList::OnDisable() {
  if (source) source->Stop();
  // Emptying the list here keeps old volumes from being applied twice.
  for (const auto& [other, volume] : std::exchange(silenced_, {})) {
    if (other) other->volume = volume;
  }
}

void CreditsList::Update() {
  Widget& list = *GetComponent<Widget>();
  list.position.y += speed * Time::Delta();
  // A list 900 high in a parent 600 high jumps to -600 once it passes 900.
  if (list.position.y > list.Size().y) list.position.y = -Owner().Parent()->GetComponent<Widget>()->Size().y;
  if (!mainMenu && (Input::TouchCount() > 0 || Input::PointerDown())) dieScreen->Quit();
}

}  // namespace kessfall
