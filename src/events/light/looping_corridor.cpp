#include <algorithm>

#include "devices/door.h"
#include "devices/door_button.h"
#include "events/kit/triggers.h"
#include "facility/level_hub.h"
#include "facility/level_object.h"
#include "facility/registry.h"
#include "interface/achievements.h"
#include "platform/audio/audio_source.h"
#include "platform/core/random.h"
#include "platform/core/strings.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene.h"
#include "player/health.h"
#include "player/inventory/inventory.h"
#include "player/player.h"
#include "shell/sound/sound_container.h"

namespace kessfall {
namespace {

constexpr std::string_view kCorpseSound = "SFX/ZRN/970/Corpse.ogg";
constexpr std::string_view kVoiceOnTheRadio = "SFX/Radio/vevurido4.ogg";
constexpr float kLapInjuries = 0.3f;
/// Two fixed steps, after which the player has entered whatever volumes he came out in.
constexpr float kTriggerSeconds = 0.04f;
/// Of so many lots, the one on which a document turns into another.
constexpr int kDocumentLots = 6, kDocumentLot = 1;

/// The laps, by the count before each, that change something.
enum Lap : int {
  kLostItem = 1,
  kHurt = 4,
  kBloodOnTheFloor = 9,
  kDocumentsChange = 13,
  kStrangeNote = 17,
  kCorpse = 24,
  kCorpseSmells = 26,
  kLostItemAndNotes = 29,
  kBloodOnTheWalls = 34,
  kRadioVoice = 39,
  kCorpseRots = 49,
  kGuardComes = 50,
  kGuardGoes = 52,
};

/// Picks up a new copy of the template, or leaves it at the player's feet if there is no room.
void Hand(const Asset<Template>& source) { Inventory::instance->AddItem(*LayItem(source, PlayerObject().Position())); }

std::vector<Asset<Template>> TemplatesNamed(std::string_view part) {
  std::vector<Asset<Template>> found = ResourcesManager::instance->Objects;
  std::erase_if(found, [&](const Asset<Template>& source) { return !Contains(source.Name(), part); });
  return found;
}

}  // namespace

/// One of the two places that the 970 corridor's swap volumes take turns at. Whatever item lies in one goes where it
/// goes, so that what the player left behind is in front of him again.
class room2storageSwap : public Behaviour {
 public:
  Ref<room2storageSwap> second;  ///< The other one.

  void Swap() {
    const Vec3 here = Position();
    SecondSwap(second->Position());
    second->SecondSwap(here);
  }

  void SecondSwap(const Vec3& pos) { Owner().SetPosition(pos); }

  void Describe(Fields& fields) override { fields.Required("second", second); }

  void OnTriggerEnter(Collider& other) override {
    if (other.Owner().GetComponent<ItemScript>()) other.Owner().SetParent(&Owner());
  }
};

/// One end of the 970 corridor, which sends whoever reaches it back to the other end, doors and all, so that the
/// corridor never ends. Every lap (the room's `EventState`) leaves it a little worse.
class room2storage : public PlayerTrigger {
 public:
  void Describe(Fields& fields) override {
    fields.Required("toTeleport", toTeleport);
    fields.Required("door", door);
    fields.Required("lo", lo);
    fields.Required("second", second);
    fields.Required("swap", swap);
    fields.Required("floorDecal", floorDecal);
    fields.Required("corpse", corpse);
    fields.Required("corpseRot", corpseRot);
    fields.Required("decals", decals);
    fields.Required("docStrange", docStrange);
    fields.Required("guard", guard);
    fields.Required("corpse970", corpse970);
  }

  /// Rebuilds what the laps so far have left, the strange note aside.
  void LoadEvent() {
    const int laps = lo->EventState;
    if (laps > kBloodOnTheFloor) floorDecal->SetActive(true);
    if (laps > kCorpse) corpse->SetActive(true);
    if (laps > kBloodOnTheWalls) decals->SetActive(true);
    if (laps > kCorpseRots) RotCorpse();
    if (laps >= kCorpseSmells) Smell();
    guard->SetActive(laps >= kGuardComes && laps < kGuardGoes);
  }

  /// One lap: the change comes from the count before it.
  void Event() {
    const int lap = lo->EventState++;
    switch (lap) {
      case kLostItem:
        LoseAnItem();
        break;
      case kHurt:
        Health::instance->Injuries += kLapInjuries;
        break;
      case kBloodOnTheFloor:
        floorDecal->SetActive(true);
        break;
      case kDocumentsChange:
        ChangeDocuments();
        break;
      case kStrangeNote:
        docStrange->SetActive(true);
        break;
      case kCorpse:
        corpse->SetActive(true);
        break;
      case kLostItemAndNotes:
        LoseAnItem();
        for (const Asset<Template>& note : TemplatesNamed("docStrange")) Hand(note);
        break;
      case kBloodOnTheWalls:
        decals->SetActive(true);
        break;
      case kRadioVoice:
        PlayAtPlayer(kVoiceOnTheRadio);
        break;
      default:
        break;
    }
    if (lap >= kCorpseRots) RotCorpse();
    if (lap + 1 == kCorpseSmells) Smell();
    if (lap + 1 == kGuardComes) guard->SetActive(true);
    if (lap + 1 == kGuardGoes) guard->SetActive(false);
  }

 private:
  void Start() override { LoadEvent(); }

  void OnPlayerEnter() override {
    const Ref<testhand> marked = MarkedButtonAtTheOtherEnd();
    for (size_t i = 0; i < door.size(); ++i) {
      DoorScript& mine = *door[i];
      DoorScript& theirs = *second->door.at(i);
      theirs.opened = mine.opened;
      mine.opened = false;
      // Switched off and on, a door takes its flag at once.
      for (DoorScript* each : {&mine, &theirs}) {
        each->SetEnabled(false);
        each->SetEnabled(true);
      }
    }

    // He keeps his place across the corridor and along it.
    GameObject& player = PlayerObject();
    const GameObject& room = *Owner().Parent();
    const Vec3 offset = room.InverseTransformPoint(player.Position()) - Owner().LocalPosition();
    player.SetPosition(room.TransformPoint(toTeleport->LocalPosition() + offset));

    swap->Swap();
    Event();
    Achievements::instance->GetAchievement("970");

    // He comes out in reach of both doors' buttons at once, and the marker would go to either; it goes to the one
    // that had it here, once the new volumes have been entered.
    markedAfterLap_ = marked;
    if (marked) Invoke(&room2storage::HandMarkerOver, kTriggerSeconds);
  }

  void HandMarkerOver() {
    if (markedAfterLap_) markedAfterLap_->CheckObstacle();
  }

  /// The button of the other end's door that lies where the marked one of this end does.
  Ref<testhand> MarkedButtonAtTheOtherEnd() const {
    const Ref<GameObject> marked = RoomTemplates::instance->usehand;
    for (size_t i = 0; marked && i < door.size(); ++i) {
      for (const char* button : {"Body/FrontButton", "Body/BackButton"}) {
        if (door[i]->Owner().Find(button) == marked)
          return second->door.at(i)->Owner().Find(button)->GetComponent<testhand>();
      }
    }
    return nullptr;
  }

  void LoseAnItem() const {
    const std::vector<Ref<CellScript>>& cells = Inventory::instance->ics;
    CellScript& cell = *cells.at(static_cast<size_t>(Random::Range(0, static_cast<int>(cells.size()))));
    if (cell.used) cell.DeleteItem();
  }

  /// Every document carried becomes, perhaps, others; they may turn in their turn.
  void ChangeDocuments() const {
    for (const Ref<CellScript>& cell : Inventory::instance->ics) {
      if (!cell->used || !Contains(cell->name, "doc")) continue;
      cell->DeleteItem();
      for (const Asset<Template>& document : TemplatesNamed("doc")) {
        if (Random::Range(0, kDocumentLots) == kDocumentLot) Hand(document);
      }
    }
  }

  void RotCorpse() const {
    corpseRot->SetActive(true);
    corpse->SetActive(false);
  }

  void Smell() const {
    corpse970->SetClip(SoundContainer::GetClip(kCorpseSound));
    corpse970->loop = true;
    // They are still there when the player comes back.
    corpse970->playOnEnable = true;
    corpse970->Play();
  }

  Ref<GameObject> toTeleport;         ///< Where the player comes out, at the other end.
  std::vector<Ref<DoorScript>> door;  ///< This end's two, in the same order as the other end's.
  Ref<LevelObject> lo;                ///< Its `EventState` is the laps walked.
  Ref<room2storage> second;           ///< The other end.
  Ref<room2storageSwap> swap;         ///< This end's.
  Ref<GameObject> floorDecal, corpse, corpseRot, decals, docStrange, guard;
  Ref<AudioSource> corpse970;  ///< The flies.
  Ref<testhand> markedAfterLap_;
};

KESSFALL_COMPONENT(room2storageSwap);
KESSFALL_COMPONENT(room2storage);

}  // namespace kessfall
