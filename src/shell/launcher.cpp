/*
 * Runs the launcher's panels and passes on to the boot scene or the map editor. The first frame
 * shows only a notice; after it the set is made, the settings are applied and the choices appear.
 */
#include "shell/launcher.h"

#include "platform/os/application.h"
#include "platform/scene/scene.h"
#include "shell/launch.h"
#include "shell/settings/settings.h"

namespace kessfall {
namespace {

constexpr float kNoticeSeconds = 1;

}  // namespace

KESSFALL_COMPONENT(FirstGameStart);
KESSFALL_COMPONENT(PreGameLoading);

void FirstGameStart::Describe(Fields& fields) {
  fields.Required("container", container);
  fields.Required("ModsWindow", ModsWindow);
  fields.Required("BackButton", BackButton);
  fields.Required("Loading", Loading);
  fields.Required("Starting", Starting);
  fields.Required("set", set);
  fields.Action("Mods", this, &FirstGameStart::Mods);
  fields.Action("Back", this, &FirstGameStart::Back);
  fields.Action("Original", this, &FirstGameStart::Original);
  fields.Action("OpenMapEditor", this, &FirstGameStart::OpenMapEditor);
  fields.Action("Exit", this, &FirstGameStart::Exit);
}

Routine FirstGameStart::ShowChoices() {
  co_await NextFrame();
  Instantiate(set);
  Settings::instance->UpdateSettings();
  // The notice goes last, so that it covers the slow work above.
  Starting->SetActive(false);
  container->SetActive(true);
}

// The main panel and the mods window with its back button are never shown together.
void FirstGameStart::ShowMods(bool shown) {
  container->SetActive(!shown);
  ModsWindow->SetActive(shown);
  BackButton->SetActive(shown);
}

void FirstGameStart::Original() {
  // Hiding the panel takes the choices away during the wait, and the delay gives the notice time
  // to be seen before the load.
  container->SetActive(false);
  Loading->SetActive(true);
  Invoke(&FirstGameStart::LoadScene, kNoticeSeconds);
}

void FirstGameStart::OpenMapEditor() { EnterMenus(scenes::kMapEditor); }

void FirstGameStart::Exit() { Application::Quit(); }

// Without the qualifier the name would find this member, which takes no argument.
void FirstGameStart::LoadScene() { kessfall::LoadScene(scenes::kBoot); }

void PreGameLoading::Start() { EnterMenus(scenes::kBoot); }

}  // namespace kessfall
