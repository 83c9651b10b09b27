/*
 * Runs a small prompt that stops time while it is open. Update handles the key and the panel,
 * while RunCommand, offered as an action, reads the field and answers through WriteLine.
 */
#include "interface/console/minimal_console.h"

#include "facility/tags.h"
#include "platform/core/strings.h"
#include "platform/input/input.h"
#include "platform/scene/scene.h"
#include "platform/time/time.h"
#include "platform/ui/controls/input_field.h"

namespace kessfall {
namespace {

constexpr float kStandingHeight = 1.5f;

}  // namespace

KESSFALL_COMPONENT(Console);

void Console::Describe(Fields& fields) {
  fields.Required("console", console);
  fields.Required("field", field);
  fields.Required("WriteLineTEXT", WriteLineTEXT);
  fields.State("opened", opened);
  fields.Action("RunCommand", this, &Console::RunCommand);
}

void Console::Update() {
  if (Input::KeyDown(Key::kF3)) opened = !opened;
  // Written in every frame, so a time scale set by other code does not last.
  Time::SetScale(opened ? 0 : 1);
  console->SetActive(opened);
}

void Console::RunCommand() {
  const std::vector<std::string_view> words = Split(field->Text(), ' ');
  const std::string_view word = words.front();
  // Help needs no argument, so it is answered before the check for a second word.
  if (word == "help" || word == "Help" || word == "HELP") WriteLine("//HELP PAGE GOES HERE");
  if (words.size() < 2) return;
  if (word == "spawnitem") WriteLine(fmt::format("Spawning: {}", words[1]));
  if (word != "teleport") return;
  const Ref<GameObject> player = FindWithTag(tags::kPlayer);
  // The second word is taken as a tag, not as an object's name.
  const Ref<GameObject> target = FindWithTag(words[1]);
  // Lifts the player by 1.5, so a target at height 2 puts it at 3.5.
  if (player && target) player->SetPosition(target->Position() + kUp * kStandingHeight);
}

void Console::WriteLine(std::string_view text) const { WriteLineTEXT->text += fmt::format("\n{}", text); }

}  // namespace kessfall
