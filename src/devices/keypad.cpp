/*
 * Takes a code digit by digit and opens the door if it matches. Enabling the object clears the
 * entry and freezes game time; Exit undoes the freeze and switches the object off. Enter leads
 * there either way: at once after a right code, or at the end of the blinking after a wrong one,
 * so another try means opening the overlay again.
 */
#include "devices/keypad.h"

#include "devices/door.h"
#include "facility/level_hub.h"
#include "facility/level_pause.h"
#include "platform/input/input.h"
#include "platform/time/time.h"
#include "player/player.h"

namespace kessfall {
namespace {

constexpr size_t kCodeLength = 4;
constexpr int kDeniedBlinks = 5;  ///< On and off count one each.
constexpr float kBlinkSeconds = 0.75f;
constexpr float kLastBlinkSeconds = 0.5f;

void Click() { PlayAtPlayer("SFX/Interact/Button.ogg"); }

}  // namespace

KESSFALL_COMPONENT(KeyPadHUD);

void KeyPadHUD::Describe(Fields& fields) {
  fields.Required("text", text);
  fields.Required("textObject", textObject);
  fields.Required("codeObject", codeObject);
  fields.Required("deniedObject", deniedObject);
  fields.State("door", door);
  fields.State("keyCode", keyCode);
  fields.Action("Button", this, &KeyPadHUD::Button);
  fields.Action("Clear", this, &KeyPadHUD::Clear);
  fields.Action("Enter", this, &KeyPadHUD::Enter);
  fields.Action("Exit", this, &KeyPadHUD::Exit);
}

void KeyPadHUD::OnEnable() {
  // The overlay may have been closed in the middle of a refusal, so the entry is emptied and shown
  // again and the notice hidden.
  SetTyped("");
  ShowEntry(true);
  deniedObject->SetActive(false);
  ShowLevelControls(false);
  Time::SetScale(0);
}

void KeyPadHUD::Update() {
  if (Input::KeyDown(Key::kBackspace)) Exit();
}

void KeyPadHUD::Button(const std::string& key) {
  Click();
  // With "123" typed, one more digit is taken; after that a key only clicks, until Clear.
  if (keyCode.size() < kCodeLength) SetTyped(keyCode + key);
}

void KeyPadHUD::Clear() {
  Click();
  SetTyped("");
}

void KeyPadHUD::Enter() {
  Click();
  if (!IsAccepted()) {
    PlayAtPlayer("SFX/Interact/ScannerUse2.ogg");
    StartRoutine(AccessDeniend());
    return;
  }
  PlayAtPlayer("SFX/Interact/ScannerUse1.ogg");
  door->UseDoor(false, false);
  Exit();
}

void KeyPadHUD::Exit() {
  ShowLevelControls(true);
  Time::SetScale(1);
  Owner().SetActive(false);
}

// The label and the code change only together, so what is compared is what the player sees.
void KeyPadHUD::SetTyped(std::string typed) { text->text = keyCode = std::move(typed); }

void KeyPadHUD::ShowEntry(bool shown) const {
  textObject->SetActive(shown);
  codeObject->SetActive(shown);
}

// The door's code is either the name of one of the hub's two codes, or the digits themselves. The
// mark for no valid code is ruled out first, so that nothing typed can match it.
bool KeyPadHUD::IsAccepted() const {
  const RoomTemplates& hub = *RoomTemplates::instance;
  const std::string& source = door->keyCode;
  if (source == DoorScript::kNoValidCode) return false;
  return keyCode == (source == "AccessCode" ? hub.AccessCode : source == "MTCode" ? hub.MTCode : source);
}

Routine KeyPadHUD::AccessDeniend() {
  ShowEntry(false);
  SetTyped("");
  for (int blink = 0; blink < kDeniedBlinks; ++blink) {
    // Game time stands still here, so the waits have to run on real time. The notice is on at
    // counts 0, 2 and 4 and off at 1 and 3, and so ends lit; the whole takes 5 * 0.75 + 0.5 = 4.25
    // seconds.
    co_await RealSeconds(kBlinkSeconds);
    deniedObject->SetActive(blink % 2 == 0);
  }
  co_await RealSeconds(kLastBlinkSeconds);
  Exit();
}

}  // namespace kessfall
