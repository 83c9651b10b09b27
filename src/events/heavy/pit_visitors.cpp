#include "events/kit/triggers.h"
#include "facility/level_object.h"
#include "facility/registry.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/random.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene.h"
#include "player/blink.h"
#include "player/equipment/equipment.h"
#include "player/inventory/world_item.h"
#include "shell/sound/sound_container.h"

namespace kessfall {
namespace {

constexpr std::string_view kSaxophone = "SFX/ZRN/Joke/Saxophone.ogg";
constexpr std::string_view kWave = "penpaper_wave";
constexpr float kWaveFadeSeconds = 1;
constexpr std::string_view kDrawingPrefix = "1048_";
constexpr float kWatchPeriod = 0.2f;
constexpr float kBlackoutSeconds = 0.2f;

/// The visitors come by a stream of their own: a pit's joke should not change what a shared seed has in store for the
/// rest of the game, and the pits start while the level is generated.
RandomStream& Chance() { return Random::Cosmetic(); }

/// A page's id: its picture's name after "documents/".
std::string_view PageId(const Asset<Texture>& page) {
  const std::string_view name = page.Name();
  return name.substr(name.rfind('/') + 1);
}

/// Of a hundred lots: 1048 comes below the first, and the duck below the second.
constexpr int kLots = 100, kFigureLots = 10, kDuckLots = 25;
constexpr int kShortestDuckStay = 15, kLongestDuckStay = 19;
constexpr int kShortestDuckWait = 2, kLongestDuckWait = 5;
/// Of ten lots, the one on which a duck that is already there plays again.
constexpr int kEncoreLots = 10, kEncoreLot = 2;

}  // namespace

/// The alcove of a pit room, where now and then 1048 waits with a drawing for the player, or a duck plays the
/// saxophone. Only one pit at a time has either. Nothing of it is saved.
class room3pit : public PlayerTrigger {
 public:
  void Describe(Fields& fields) override {
    fields.Required("zrn1048paper", zrn1048paper);
    fields.Required("zrn1048", zrn1048);
    fields.Required("duck", duck);
    fields.Required("paper", paper);
    fields.State("itemObject", itemObject);
  }

  void WaitUntilPaperPickup() {
    if (itemObject) return;
    FindComponent<Blink>()->EnableBlackScreenForTime(kBlackoutSeconds);
    zrn1048->SetActive(false);
    CancelInvoke();
  }

  void PlayDuckSound() { duck->GetComponent<AudioSource>()->Play(); }
  void RemoveDuck() { duck->SetActive(false); }

 private:
  void Start() override {
    duck->GetComponent<AudioSource>()->SetClip(SoundContainer::GetClip(kSaxophone));
    if (Chance().Range(0, kLots) < kFigureLots) ShowFigure();
  }

  void OnPlayerEnter() override {
    if (zrn1048->IsActive()) {
      zrn1048->GetComponent<Animator>()->CrossFade(kWave, kWaveFadeSeconds);
      OfferDrawing();
    } else if (!duck->IsActive()) {
      const int lot = Chance().Range(0, kLots);
      if (lot < kFigureLots) {
        if (ShowFigure()) OfferDrawing();
      } else if (lot < kDuckLots) {
        ShowDuck();
      }
    } else if (Chance().Range(0, kEncoreLots) == kEncoreLot) {
      PlayDuckSound();
    }
  }

  void OnPlayerExit() override {
    if (zrn1048->IsActive()) CancelInvoke();
  }

  /// Unless another pit has it already.
  bool ShowFigure() {
    if (AnotherPitShows(&room3pit::zrn1048)) return false;
    std::vector<Asset<Texture>> drawings;
    for (const Asset<Texture>& page : ItemsStatus::instance->documents) {
      if (PageId(page).starts_with(kDrawingPrefix)) drawings.push_back(page);
    }
    const Asset<Texture> drawing =
        drawings.at(static_cast<size_t>(Chance().Range(0, static_cast<int>(drawings.size()))));
    zrn1048paper->texture = drawing;
    zrn1048->SetActive(true);
    offered_ = false;
    return true;
  }

  /// Makes the drawing that the figure holds up something to take, and watches for that. The item is made only when
  /// the player is there, so that a level has as many objects however its pits have drawn.
  void OfferDrawing() {
    if (!std::exchange(offered_, true)) {
      const Ref<GameObject> item =
          Instantiate(ResourcesManager::instance->GetObject(PageId(zrn1048paper->texture)), paper);
      // The figure shows it already.
      item->Find("Model")->SetActive(false);
      // A pit's visitors are drawn afresh after a restore, so nothing of them is saved.
      Destroy(item->GetComponent<LevelObject>());
      itemObject = item->GetComponent<ItemScript>();
    }
    CancelInvoke(&room3pit::WaitUntilPaperPickup);
    InvokeRepeating(&room3pit::WaitUntilPaperPickup, kWatchPeriod, kWatchPeriod);
  }

  void ShowDuck() {
    if (AnotherPitShows(&room3pit::duck)) return;
    duck->SetActive(true);
    Invoke(&room3pit::RemoveDuck, static_cast<float>(Chance().Range(kShortestDuckStay, kLongestDuckStay + 1)));
    Invoke(&room3pit::PlayDuckSound, static_cast<float>(Chance().Range(kShortestDuckWait, kLongestDuckWait + 1)));
  }

  /// Among the pits that are switched on.
  bool AnotherPitShows(Ref<GameObject> room3pit::*visitor) const {
    for (const Ref<room3pit>& pit : FindComponents<room3pit>()) {
      if (pit.Get() != this && ((*pit).*visitor)->IsActive()) return true;
    }
    return false;
  }

  Ref<MeshRenderer> zrn1048paper;  ///< The sheet that 1048 holds up.
  Ref<GameObject> zrn1048, duck;
  Ref<GameObject> paper;       ///< Where the drawing can be taken.
  Ref<ItemScript> itemObject;  ///< The drawing on offer.
  bool offered_ = false;       ///< Since the figure came; once it has, a drawing that is gone has been taken.
};

KESSFALL_COMPONENT(room3pit);

}  // namespace kessfall
