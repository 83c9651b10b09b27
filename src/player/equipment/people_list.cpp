/*
 * Counts down once a second and, at zero, replaces the old labels with a fresh set for the people
 * within range of the player. Each label follows an empty object left where its person stood at
 * the scan, so it doesn't move with them until the next scan. The label then refreshes its own
 * distance each second, and takes that object with it when it is destroyed.
 */
#include "player/equipment/people_list.h"

#include "creatures/person.h"
#include "platform/scene/scene.h"
#include "platform/ui/label.h"
#include "player/health.h"
#include "player/player.h"
#include "player/screen_marker.h"

namespace kessfall {
namespace {

constexpr int kScanSeconds = 6;
constexpr float kRange = 47;

}  // namespace

KESSFALL_COMPONENT(supernv);
KESSFALL_COMPONENT(PersonLabel);

void supernv::Describe(Fields& fields) {
  fields.Required("textSpawn", textSpawn);
  fields.Required("parent", parent);
  fields.State("textSpawned", textSpawned);
  fields.State("time", time);
}

// The first tick already lowers the count, so the text runs 5, 4, 3, 2, 1, 0 and the scan comes
// with the 0. Labels from before are left alone until the next scan or a call to Clear.
void supernv::OnEnable() {
  time = kScanSeconds;
  InvokeRepeating(&supernv::updateTimer, 0, 1);
}

void supernv::updateTimer() {
  GetComponentInChildren<Label>()->text = fmt::format("REFRESHING DATA IN\n{}\nSECONDS", --time);
  if (time > 0) return;
  time = kScanSeconds;
  Scan();
}

void supernv::Clear() {
  for (const Ref<GameObject>& label : std::exchange(textSpawned, {})) Destroy(label);
}

void supernv::Scan() {
  Clear();
  for (const Ref<NPC>& person : FindComponents<NPC>()) {
    // Someone at exactly 47 is left out.
    if (Distance(person->Position(), PlayerObject().Position()) >= kRange) continue;
    const Ref<GameObject> spot = CreateObject(person->NPCName + " was here");
    spot->SetPosition(person->Position());
    const Ref<GameObject> label = textSpawned.emplace_back(Instantiate(textSpawn, parent));
    label->GetComponent<PersonLabel>()->npcName = person->NPCName;
    label->GetComponent<PersonLabel>()->attached = spot;
    label->GetComponent<ttt>()->objectToFollow = spot;
  }
}

void PersonLabel::Describe(Fields& fields) {
  fields.State("npcName", npcName);
  fields.State("attached", attached);
}

void PersonLabel::Start() { InvokeRepeating(&PersonLabel::updateDistance, 0, 1); }

void PersonLabel::OnDestroy() { Destroy(attached); }

void PersonLabel::updateDistance() {
  if (!Health::instance) return;
  const int distance = RoundToInt(Distance(attached->Position(), PlayerObject().Position()));
  GetComponentInChildren<Label>()->text = fmt::format("{}\n{} m", npcName, distance);
}

}  // namespace kessfall
