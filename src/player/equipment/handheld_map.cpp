/*
 * Draws a plan that slides and flickers under a fixed arrow, driven by timers. SwitchOn stores the
 * model and delays Boot, which draws the first picture and then schedules the repeating steps that
 * this model needs. Models with a battery drain the held cell, and a flat one disables the
 * component. Disabling leads to OnDisable, which cancels the timers, removes the icons and rings
 * and darkens the display, so a later SwitchOn starts from nothing.
 */
#include "player/equipment/handheld_map.h"

#include "creatures/zrn049.h"
#include "creatures/zrn096.h"
#include "events/coffin_room.h"
#include "facility/level_object.h"
#include "facility/room.h"
#include "facility/tags.h"
#include "platform/core/random.h"
#include "platform/scene/scene.h"
#include "player/equipment/equipment.h"
#include "player/health.h"
#include "player/inventory/cell.h"
#include "player/player.h"

namespace kessfall {
namespace {

constexpr float kBootSeconds = 0.1f;
constexpr float kDrainSeconds = 5;
constexpr float kPositionSeconds = 0.2f;
constexpr float kRoomsSeconds = 3;
constexpr float kCreaturesSeconds = 2;
constexpr float kArrowBlinkSeconds = 1;
constexpr float kWarningBlinkSeconds = 0.5f;
// Must stay shorter than both blink intervals. The arrow shows for 0.8 of each second, the
// warnings for 0.3 of each half second.
constexpr float kHiddenSeconds = 0.2f;

/// Of the plan's own units to one of the world's.
constexpr float kMapScale = 14 / 20.45f;
/// Within this, creatures show and the coffin interferes.
constexpr float kRange = 75;
constexpr float kSmallestRing = 0.15f;

// The negative scale turns the plan half round: a room at x = 20.45 lands at -14. TurnOnPlan adds
// the matching 180 degrees, so the two must change together.
Vec2 OnPlan(const Vec3& position) { return Vec2(position.x, position.z) * -kMapScale; }
float TurnOnPlan(const GameObject& object) { return 180 - object.EulerAngles().y; }

template <class T>
Ref<GameObject> ObjectWith(Inactive inactive = Inactive::kSkip) {
  const Ref<T> component = FindComponent<T>(inactive);
  return component ? Ref(component->Owner()) : nullptr;
}

/// From the player, as a share of the range.
float Remoteness(const Ref<GameObject>& object) {
  // A missing object or player counts as infinitely far, so callers need no null check. At 30
  // units the share is 0.4.
  return object && Health::instance ? Distance(object->Position(), PlayerObject().Position()) / kRange : kInfinity;
}

void DestroyAll(std::vector<Ref<GameObject>>& objects) {
  // The list is emptied before its objects are destroyed, so it never keeps references to them.
  for (const Ref<GameObject>& object : std::exchange(objects, {})) Destroy(object);
}

}  // namespace

KESSFALL_COMPONENT(NAV);

void NAV::Describe(Fields& fields) {
  fields.Required("display", display_);
  fields.Required("colIMG", colIMG);
  fields.Required("plan", plan_);
  fields.Required("plyInst", plyInst);
  fields.Required("warnings", warnings_);
  fields.Required("mapDatabase", mapDatabase);
  fields.Required("ZRNText", ZRNText);
  fields.Required("batIMG", batIMG);
  fields.Required("sprites", sprites);
  fields.Required("spriteCircle", spriteCircle);
  fields.State("color", model_.color);
  fields.State("fullMap", model_.fullMap);
  fields.State("unlimitedBattery", model_.unlimitedBattery);
  fields.State("inst", inst);
  fields.State("instCircle", instCircle);
}

void NAV::SwitchOn(const Model& model) {
  model_ = model;
  Owner().SetActive(true);
  // A flat battery disables the component, not just the display, so activating the object alone
  // wouldn't bring it back.
  SetEnabled(true);
  Invoke(&NAV::Boot, kBootSeconds);
}

void NAV::OnDisable() {
  CancelInvoke();
  DestroyAll(inst);
  DestroyAll(instCircle);
  // At the end of a level, the screen may have gone first.
  if (display_) display_->SetActive(false);
}

void NAV::Boot() {
  // A flat battery doesn't start the map at all; otherwise the first tick is drawn at once.
  if (!model_.unlimitedBattery && ItemsStatus::instance->cs2->battery <= 0) return SetEnabled(false);
  if (!model_.unlimitedBattery) updateBattery();
  // The first drain may take the last unit and disable the map, whose timers OnDisable has then
  // cancelled. Going on would light the display and start them again.
  if (!IsEnabled()) return;
  display_->SetActive(true);
  batIMG->Owner().SetActive(!model_.unlimitedBattery);
  TintAll(*colIMG, model_.color);
  ZRNText->text.clear();
  // Looked up once, inactive or not; Update then measures the distance to it every frame.
  coffin = ObjectWith<room895coffin>(Inactive::kInclude);
  unblink();
  updatePos();
  updateRooms();

  const auto every = [this](float seconds, void (NAV::*step)()) { InvokeRepeating(step, seconds, seconds); };
  every(kPositionSeconds, &NAV::updatePos);
  every(kArrowBlinkSeconds, &NAV::blink);
  // A full map draws its rooms just once, since finding more of them changes nothing on it.
  if (!model_.fullMap) every(kRoomsSeconds, &NAV::updateRooms);
  // Battery models leave here, so whatever follows runs for the unlimited model alone.
  if (!model_.unlimitedBattery) return every(kDrainSeconds, &NAV::updateBattery);
  updateZRN();
  every(kCreaturesSeconds, &NAV::updateZRN);
  every(kWarningBlinkSeconds, &NAV::ZRNblink);
}

void NAV::updateBattery() {
  if (!batIMG->Drain(*ItemsStatus::instance->cs2)) SetEnabled(false);
}

void NAV::updatePos() {
  if (!Health::instance) return;
  plyInst->rotation = TurnOnPlan(PlayerObject());
  // Moves the plan against the player. At x = 20.45 the spot is -14 on the plan, so the plan
  // shifts by 14 times its scale and the spot comes to the centre.
  plan_->position = -OnPlan(PlayerObject().Position()) * plan_->scale;
}

void NAV::updateRooms() {
  DestroyAll(inst);
  for (const Ref<Rooms>& room : FindComponents<Rooms>(Inactive::kInclude)) {
    const Ref<LevelObject> identity = room->GetComponent<LevelObject>();
    // The identity is tested before it is read. The shape limits also guard the index into sprites
    // below.
    if (!identity || !(identity->found || model_.fullMap) || room->Shape < ROOM1 || room->Shape > ROOM4) continue;
    const Ref<GameObject> icon =
        inst.emplace_back(Instantiate(sprites[static_cast<size_t>(room->Shape - ROOM1)], plan_->Owner()));
    // Not the room's own name, which would lead look-ups here.
    icon->SetName(identity->ObjectID + " icon");
    icon->GetComponent<Widget>()->position = OnPlan(room->Position());
    icon->GetComponent<Widget>()->rotation = TurnOnPlan(room->Owner());
  }
}

void NAV::updateZRN() {
  const std::pair<std::string_view, Ref<GameObject>> creatures[] = {
      {"ZRN-173\n", FindWithTag(tags::kStatue)},
      {"ZRN-106\n", FindWithTag(tags::k106)},
      {"ZRN-049\n", ObjectWith<ZRN049AI>()},
      {"ZRN-096\n", ObjectWith<ZRN096AI>()},
  };
  DestroyAll(instCircle);
  ZRNText->text.clear();
  for (const auto& [line, creature] : creatures) {
    const float remoteness = Remoteness(creature);
    // At exactly 75 units a creature still shows. The ring shrinks as it nears: 0.4 at 30 units,
    // and no less than 0.15 close up.
    if (remoteness > 1) continue;
    ZRNText->text += line;
    const Ref<GameObject> ring = instCircle.emplace_back(Instantiate(spriteCircle, warnings_));
    ring->GetComponent<Widget>()->scale = Vec2(std::max(remoteness, kSmallestRing));
  }
}

void NAV::Update() {
  const float remoteness = Remoteness(coffin);
  for (const Ref<GameObject>& icon : inst) {
    // The nearer the coffin, the deeper the flicker: at 15 units the opacity jumps between 0.2 and
    // 1. Out of range, the icons are solid.
    icon->GetComponent<Widget>()->opacity = remoteness < 1 ? Random::Cosmetic().Range(remoteness, 1.0f) : 1;
  }
}

void NAV::blink() {
  ShowBlinkingParts(false);
  Invoke(&NAV::unblink, kHiddenSeconds);
}

void NAV::ShowBlinkingParts(bool shown) const {
  plyInst->Owner().SetActive(shown);
  // A full map never shows this part, not even between blinks.
  mapDatabase->SetActive(shown && !model_.fullMap);
}

void NAV::ZRNblink() {
  // Hides the parent, so the rings and the text blink together, and rings made meanwhile stay
  // hidden with it.
  warnings_->SetActive(false);
  Invoke(&NAV::ZRNunblink, kHiddenSeconds);
}

}  // namespace kessfall
