/*
 * Turns taps on a drawn keyboard into a typed line, looks that line up as a drink and spawns the
 * filled cup. Enabling opens the panel and disabling closes it, so death, Backspace, walking away
 * and a finished serving all end in SetEnabled(false). `input` doubles as the text on the screen
 * and as the sign of which answer is showing, and `canuse` shuts out keys while an answer stands.
 */
#include "devices/dispenser.h"

#include <array>

#include "facility/level_hub.h"
#include "facility/level_pause.h"
#include "facility/tags.h"
#include "interface/achievements.h"
#include "platform/core/strings.h"
#include "platform/input/input.h"
#include "platform/scene/scene.h"
#include "platform/ui/label.h"
#include "player/first_person_controller.h"
#include "player/health.h"
#include "player/inventory/cup.h"
#include "player/inventory/world_item.h"
#include "player/player.h"
#include "player/screen_marker.h"
#include "shell/sound/sound_container.h"

namespace kessfall {
namespace {

// The keys are cells counted from the middle of the screen, and stretch with it. content/ui/keyboards.yaml draws them.
const Vec2 kCellShare{28 / 800.0f, 29 / 480.0f};
constexpr int kFirstColumn = -8;
constexpr int kTopRow = -1;
constexpr char kDispenseKey = '\n';
constexpr char kDeleteKey = '\b';
constexpr std::array<std::string_view, 5> kKeys{"1234567890", "QWERTYUIOP", "ASDFGHJKL\n", "ZXCVBNM- \b", "          "};

constexpr std::string_view kDispensing = "DISPENSING...";
constexpr std::string_view kUnknown = "OUT OF RANGE";
constexpr float kUnknownSeconds = 4;

// A name with "Horror" keeps its case and has a folder of its own. Others are lowercased, so
// "Dispense2" gives dispense2.ogg, and a name without "dispense" falls back to dispense1.
std::string DispensingSound(const std::string& name) {
  if (Contains(name, "Horror")) return fmt::format("SFX/Horror/{}.ogg", name);
  const std::string lower = Lowercase(name);
  return fmt::format("SFX/ZRN/294/{}.ogg", Contains(lower, "dispense") ? lower : "dispense1");
}

void ShowPanel(bool shown) {
  // The level may be on its way out.
  if (!RoomTemplates::instance || !RoomTemplates::instance->panel294) return;
  RoomTemplates::instance->panel294->SetActive(shown);
  ShowLevelControls(!shown);
  if (const auto player = FindComponent<FirstPersonController>()) player->m_MouseLook.canLock = !shown;
}

}  // namespace

KESSFALL_COMPONENT(ZRN294);

void ZRN294::Describe(Fields& fields) {
  fields.Required("cup", cup);
  fields.Required("spawnCupPosition", spawnCupPosition);
  fields.State("input", input);
  fields.State("canuse", canuse);
  fields.Action("Open", this, &ZRN294::Open);
}

void ZRN294::OnEnable() {
  // The tap that opened the panel is no key.
  touchPressed = canuse = true;
  Display("");
  ShowPanel(true);
}

void ZRN294::OnDisable() {
  // Drops a pending wait, which could otherwise clear the line of a panel opened again.
  CancelInvoke();
  ShowPanel(false);
}

void ZRN294::OnTriggerExit(Collider& other) {
  if (other.HasTag(tags::kPlayer)) SetEnabled(false);
}

void ZRN294::Update() {
  if (Health::instance->HasDied() || (canuse && Input::KeyDown(Key::kBackspace))) {
    SetEnabled(false);
    return;
  }
  const bool pressed = Input::PointerDown() || Input::PointerHeld();
  // The exchange stores this frame's press before `canuse` is tested, so a held finger types once,
  // and one put down during an answer types nothing when keys return.
  if (!std::exchange(touchPressed, pressed) && pressed && canuse) PressAt(Input::PointerPosition());
}

void ZRN294::PressAt(const Vec2& pixel) {
  const Vec2 screen = Input::ScreenSize();
  // Offsets from the middle become cells, and y grows upwards. On an 800 by 480 screen a cell is
  // 28 by 29: a tap at (180, 211) is (-220, -29) from the middle, which rounds to cell (-8, -1),
  // so column 0 of row 0, the 1.
  const glm::ivec2 cell = glm::roundEven(glm::floor(pixel - glm::floor(screen / 2.0f)) / (kCellShare * screen));
  const int row = kTopRow - cell.y;
  const int column = cell.x - kFirstColumn;
  if (row < 0 || row >= std::ssize(kKeys)) return;
  if (column < 0 || column >= std::ssize(kKeys[row])) {
    // The space bar has no ends.
    if (row == std::ssize(kKeys) - 1) Display(input + ' ');
    return;
  }

  PlayAtPlayer("SFX/Interact/Button.ogg");
  const char key = kKeys[row][column];
  if (key == kDispenseKey) {
    Dispense();
  } else if (key != kDeleteKey) {
    Display(input + key);
  } else if (!input.empty()) {
    Display(input.substr(0, input.size() - 1));
  }
}

void ZRN294::Display(std::string_view line) { RoomTemplates::instance->text294->text = input = line; }

void ZRN294::Dispense() {
  const ZRN294CupsType* drink = RoomTemplates::instance->getCup(input);
  if (!drink) {
    PlayAtPlayer("SFX/ZRN/294/outofrange.ogg");
    Answer(kUnknown, kUnknownSeconds);
    return;
  }
  GrantAchievement("294");
  // Comes before Answer, which overwrites the typed `input` that Serve still hands to the cup.
  Serve(*drink);
  const Asset<AudioClip> sound = SoundContainer::GetClip(DispensingSound(drink->dispenseSound));
  PlayAtPlayer(sound);
  Answer(kDispensing, LengthOf(sound));
}

void ZRN294::Serve(const ZRN294CupsType& drink) {
  const Ref<GameObject> served = Instantiate(cup, spawnCupPosition->Position());
  served->GetComponent<Cup>()->SetCup(drink, input, false);
  served->GetComponent<ItemScript>()->canuse = true;
  ItemScript& machine = *GetComponent<ItemScript>();
  machine.cantTouch = served;
  machine.canuse = false;
  ttt::PickUpMarker()->ShowPickUpObject(nullptr, "");
}

void ZRN294::Answer(std::string_view line, float seconds) {
  Display(line);
  canuse = false;
  Invoke(&ZRN294::wait, seconds);
}

void ZRN294::wait() {
  // No key is taken while an answer stands, so `input` still holds it: a served drink closes the
  // panel, an unknown one clears the line for another try.
  if (input == kDispensing) {
    SetEnabled(false);
    return;
  }
  Display("");
  canuse = true;
}

}  // namespace kessfall
