// Commands that say how things stand, and change nothing.
#include "drive/command.h"
#include "drive/playing.h"
#include "facility/level_hub.h"
#include "interface/end_screen.h"
#include "platform/audio/audio_clip.h"
#include "platform/scene/scene.h"
#include "platform/time/time.h"
#include "player/health.h"
#include "player/inventory/inventory.h"
#include "shell/texts/language_table.h"

namespace kessfall::drive {
namespace {

// Gives an empty list, not null, when there is no inventory. Unused cells are left out, so a
// position in the list is not a cell number.
Json CarriedItems() {
  Json ids = Json::array();
  if (!Inventory::instance) return ids;
  for (const Ref<CellScript>& cell : Inventory::instance->ics) {
    if (cell->used) ids.push_back(cell->name);
  }
  return ids;
}

// Answers in any scene, with or without a level. What has no owner there is null, as the position,
// room and zone are, while the two health figures fall back to 0 and `dead` to false.
Json State(Driver& driver, Arguments& arguments) {
  arguments.End();
  Json state;
  state["scene"] = SceneName();
  state["time"] = Time::Now();
  state["timeScale"] = ToJson(Time::Scale());
  state["position"] = Health::instance ? ToJson(Health::instance->Position()) : Json();
  const Ref<RoomTemplates> hub = RoomTemplates::instance;
  state["room"] = hub ? Json(hub->roomName) : Json();
  state["zone"] = hub ? Json(hub->PlayerZone) : Json();
  const Ref<Health> health = Health::instance;
  state["bloodloss"] = ToJson(health ? health->Bloodloss : 0);
  state["injuries"] = ToJson(health ? health->Injuries : 0);
  state["dead"] = health && health->HasDied();
  const Ref<EndScreen> end = FindComponent<EndScreen>();
  // Null means that there is no end screen at all, which differs from an end screen that reports
  // no ending.
  state["ending"] = end ? ToJson(end->Ending()) : Json();
  state["inventory"] = CarriedItems();
  state["hint"] = hub ? hub->Hint() : "";
  state["controls"] = VisibleControls();
  state["errors"] = driver.TakeErrors();
  return state;
}

Json ListContent(Driver&, Arguments& arguments) {
  arguments.End();
  Json content;
  content["templates"] = Content::Names<Template>();

  content["clips"] = Content::Names<AudioClip>();

  for (const std::string& language : Content::Names<LanguageTable>()) {
    // Lists the keys alone, without their translations. A language whose table has no entries
    // doesn't appear under "texts", since its list is only made with the first key.
    for (const auto& entry : ParseLanguageTable(Content::Get<LanguageTable>(language)->body)) {
      content["texts"][language].push_back(entry.key);
    }
  }
  return content;
}

const Commands kCommands{{"state", State}, {"content", ListContent}};

}  // namespace
}  // namespace kessfall::drive
