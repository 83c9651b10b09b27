// Documents and monitors, seen close up.
#include "facility/level_hub.h"
#include "facility/level_pause.h"
#include "platform/input/input.h"
#include "platform/scene/scene.h"
#include "platform/time/time.h"
#include "platform/ui/label.h"
#include "platform/ui/widget.h"
#include "player/equipment/equipment.h"
#include "player/first_person_controller.h"
#include "player/health.h"
#include "player/inventory/item_kinds.h"
#include "player/player.h"
#include "player/view/forced_look.h"
#include "shell/difficulty.h"

namespace kessfall {
namespace {

constexpr std::string_view kDocumentFolder = "documents/";
constexpr std::string_view kMonitorFolder = "monitors/";
// A picture of 900 by 1200 pixels is shown 600 by 800 units large.
constexpr float kPixelsPerUnit = 1.5f;
constexpr float kMonitorReach = 3;

// Shows the code that belongs to the open document and hides the other. A name that matches
// neither hides both, which is how closing the viewer clears them. Either label may be absent.
void ShowCodeOf(std::string_view document) {
  const RoomTemplates& hub = *RoomTemplates::instance;
  if (hub.burntnotecode) hub.burntnotecode->Owner().SetActive(document == "docAC");
  if (hub.doc372code) hub.doc372code->Owner().SetActive(document == "doc372");
}

}  // namespace

void ItemsStatus::Awake() {
  for (const std::string& name : Content::Names<Texture>()) {
    if (name.starts_with(kDocumentFolder)) documents.push_back(Content::Get<Texture>(name));
  }
}

void ItemsStatus::Update() {
  if (Input::KeyDown(Key::kBackspace) && Time::Scale() > 0) CloseViewer();
  // Once the player is more than 3 away from the monitor they stood at, their view is released and
  // the save button withdrawn. Clearing `monitor` makes this happen once per visit.
  if (!monitor || !Health::instance || Distance(monitor->Position(), PlayerObject().Position()) <= kMonitorReach)
    return;
  monitor = nullptr;
  PlayerObject().GetComponentInChildren<LookAtSomePoint>()->toLook = nullptr;
  OfferSave(false);
}

// Closing first takes down whatever was open, along with its prompt, controls and codes, so that a
// document can follow a monitor directly.
void ItemsStatus::OpenDocument(const std::string& docName) {
  CloseViewer();
  ShowPicture(std::string(kDocumentFolder) + docName);
  // The picture may not have been found, in which case the viewer is still hidden and so is its
  // prompt.
  documentPrompt_->SetActive(documentObject->IsActiveSelf());
  ShowCodeOf(docName);
  if (!Recollection(docName).empty()) RoomTemplates::instance->ShowText(std::string(Recollection(docName)));
}

// An empty name means a monitor without a picture, which can still offer a save. A name whose
// picture isn't found offers none, and leaves the level's controls in place.
void ItemsStatus::ShowScreen(const std::string& scrName) {
  CloseViewer();
  if (!scrName.empty()) ShowPicture(std::string(kMonitorFolder) + scrName);
  SwapInMonitorControls(documentObject->IsActiveSelf());
  const Ref<GM> difficulty = FindComponent<GM>();
  // With no picture to close and no monitor to walk away from, the button would stay for good.
  OfferSave(difficulty && difficulty->normal && (scrName.empty() || documentObject->IsActiveSelf()));
}

void ItemsStatus::StandAt(GameObject& saveMonitor) {
  monitor = saveMonitor;
  PlayerObject().GetComponentInChildren<LookAtSomePoint>()->toLook = saveMonitor;
}

// Does nothing when no picture is up. A save offered without a picture therefore survives this
// call, and ends when the player walks away.
void ItemsStatus::CloseViewer() {
  if (!documentObject->IsActiveSelf()) return;
  documentObject->SetActive(false);
  documentPrompt_->SetActive(false);
  SwapInMonitorControls(false);
  ShowCodeOf("");
  OfferSave(false);
}

// An unknown name leaves the viewer as it was, so callers check whether it is active to learn if
// the picture came up.
void ItemsStatus::ShowPicture(const std::string& name) const {
  const Asset<Texture> picture = Content::Find<Texture>(name);
  if (!picture) return;
  documentObject->GetComponent<Image>()->texture = picture;
  documentObject->GetComponent<Widget>()->size = Vec2(picture->width, picture->height) / kPixelsPerUnit;
  documentObject->SetActive(true);
}

void ItemsStatus::SwapInMonitorControls(bool swapped) const {
  // The prompt's own state records whether the controls are swapped, so a repeated call doesn't
  // touch the level controls again.
  if (swapped == monitorPrompt_->IsActiveSelf()) return;
  monitorPrompt_->SetActive(swapped);
  if (input) input->SetActive(swapped);
  ShowLevelControls(!swapped);
}

void ItemsStatus::OfferSave(bool offered) const {
  // Withdrawing an offer that isn't there must not change the cursor lock. Offering again does go
  // on, and resets the caption and its color.
  if (!offered && !saveButton->IsActiveSelf()) return;
  saveButton->SetActive(offered);
  const Ref<Label> caption = saveButton->GetComponentInChildren<Label>();
  caption->text = "Save";
  caption->color = kWhite;
  // The button needs a cursor.
  if (Health::instance) PlayerObject().GetComponent<FirstPersonController>()->m_MouseLook.canLock = !offered;
}

}  // namespace kessfall
