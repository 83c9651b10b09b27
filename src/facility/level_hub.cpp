/*
 * Holds the state that the level shares and serves it to other code through the static instance,
 * which is set when the hub is enabled. Start loads the interaction sounds, sets the two repeating
 * checks going, resets what is left from an earlier level and fills the console's lists from the
 * registry. Hints go through one string, which a timed call empties again.
 */
#include "facility/level_hub.h"

#include "devices/keypad.h"
#include "facility/registry.h"
#include "facility/room.h"
#include "platform/audio/audio_source.h"
#include "platform/core/strings.h"
#include "platform/scene/scene.h"
#include "platform/ui/label.h"
#include "player/health.h"
#include "player/inventory/world_item.h"
#include "player/view/player_fog.h"
#include "shell/sound/sound_container.h"
#include "shell/texts/game_language.h"

namespace kessfall {
namespace {

constexpr float kReachCheckPeriod = 2;
constexpr float kDiseasePeriod = 0.5f;

}  // namespace

KESSFALL_COMPONENT(RoomTemplates);

void RoomTemplates::Describe(Fields& fields) {
  fields.Required("Generator", Generator);
  fields.Optional("input", input);
  fields.Optional("keypadhud", keypadhud);
  fields.Optional("stopHidingSource", stopHidingSource);
  fields.Optional("ntfSource", ntfSource);
  fields.Optional("panel294", panel294);
  fields.Optional("text294", text294);
  fields.Optional("saveText", saveText);
  fields.Action("SaveMonitor", this, &RoomTemplates::SaveMonitor);
  fields.Optional("roomSprites", roomSprites);
  fields.Optional("zrn294", zrn294);
  fields.Optional("doc372code", doc372code);
  fields.Optional("burntnotecode", burntnotecode);

  fields.State("GeneratorSeed", GeneratorSeed);
  fields.State("originalSeed", originalSeed);
  fields.State("AccessCode", AccessCode);
  fields.State("MTCode", MTCode);
  fields.State("roomName", roomName);
  fields.State("PlayerZone", PlayerZone);
  fields.State("nearCSOpt", nearCSOpt);
  fields.State("intro", intro);
  fields.State("lczlockdown", lczlockdown);
  fields.State("RDCEnabled", RDCEnabled);
  fields.State("RDCUsed", RDCUsed);
  fields.State("zrn895video", zrn895video);
  fields.State("ntf_spawned", ntf_spawned);
  fields.State("toZone2", toZone2);
  fields.State("console_used", console_used);
  fields.State("rooms_spawned", rooms_spawned);
  fields.State("items_list", items_list);
  fields.State("npc_list", npc_list);
  fields.State("roomsCount", roomsCount);
  fields.State("roomsFounded", roomsFounded);
  fields.State("itemsRefined", itemsRefined);
  fields.State("ZRN1025state", ZRN1025state);
  fields.State("usehand", usehand);
  fields.State("pickuphand", pickuphand);
  fields.State("UseKeyCard", UseKeyCard);
  fields.State("UseHand", UseHand);
}

void RoomTemplates::Start() {
  failed = SoundContainer::GetClip("SFX/Interact/Button2.ogg");
  keyentered = SoundContainer::GetClip("SFX/Interact/KeycardUse1.ogg");
  keyfailed = SoundContainer::GetClip("SFX/Interact/KeycardUse2.ogg");
  pressed = SoundContainer::GetClip("SFX/Interact/Button.ogg");
  open173 = SoundContainer::GetClip("SFX/Door/DoorOpenFast.ogg");
  // The delay and the period are equal, so neither check runs at once: the first reach check comes
  // after 2 seconds, the first disease update after 0.5.
  InvokeRepeating(&RoomTemplates::handDistanceAutoChecker, kReachCheckPeriod, kReachCheckPeriod);
  InvokeRepeating(&RoomTemplates::ZRN1025Update, kDiseasePeriod, kDiseasePeriod);
  // The last level may have ended with the fog lifted, or with the player ignored.
  PlayerFog::Clear();
  Health::notarget = false;
  ListRegistry();
  // A copy of each floor decal that is never shown, so that they are readied behind the loading screen rather than in
  // the frame in which the rooms first scatter them.
  for (const Asset<Template>& decal : roomSprites) Instantiate(decal, Position(), {}, Owner())->SetActive(false);
}

void RoomTemplates::ListRegistry() {
  // Without a registry the console's three lists get nothing.
  if (!ResourcesManager::instance) return;
  for (const Asset<Template>& source : ResourcesManager::instance->Objects) {
    // A template that carries Health goes into none of the lists.
    if (source->Peek<Health>()) continue;
    // The tests run in order: rooms, then items, and whatever is left counts as a creature. A new
    // kind of registry object needs a test of its own here, or it ends up in npc_list.
    auto& list = source->Peek<Rooms>() ? rooms_spawned : source->Peek<ItemScript>() ? items_list : npc_list;
    list.push_back(Lowercase(source.Name()));
  }
}

// Call it once MTCode and AccessCode have been filled in. Either label may be unset, and is then
// passed over.
void RoomTemplates::SetCodes() const {
  if (doc372code) doc372code->text = MTCode;
  if (burntnotecode) burntnotecode->text = AccessCode;
}

const ZRN294CupsType* RoomTemplates::getCup(std::string_view searchName) const {
  // Case doesn't matter. If two drinks share a name, the one earlier in zrn294 wins, so the order
  // of the list counts. The result points into that vector and must not be kept across a change to
  // it.
  for (const ZRN294CupsType& drink : zrn294) {
    for (const std::string& name : drink.names) {
      if (EqualIgnoringCase(name, searchName)) return &drink;
    }
  }
  return nullptr;
}

void RoomTemplates::ShowTextTime(const std::string& text, float delay) {
  // There is one line, so a new hint replaces the old at once while the old one's timer runs on. A
  // five-second hint shown at 0 and another at 3 seconds both end at 5, the second after only 2
  // seconds.
  hint_ = text;
  Invoke(&RoomTemplates::hideText, delay);
}

void RoomTemplates::hideText() { hint_.clear(); }

// Needs an enabled hub, since the instance isn't tested for null.
void ShowHint(std::string_view key) { RoomTemplates::instance->ShowText(Localized(key)); }

}  // namespace kessfall
