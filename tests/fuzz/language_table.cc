// A language table, read as the game reads it and then put to the texts' uses that read their insides: the lines of
// the loading screen, with their dates and their glitches.
#include <cstdlib>

#include "platform/core/random.h"
#include "platform/engine.h"
#include "platform/os/os.h"
#include "platform/os/temporary_folder.h"
#include "platform/scene/scene.h"
#include "shell/texts/cwm_text.h"
#include "shell/texts/game_language.h"

namespace {

// Enough draws to come to every kind of line.
constexpr int kLines = 64;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace kessfall;
  static TemporaryFolder folder;
  static Engine engine({.contentFolder = os::ProgramFolder() / "content", .dataFolder = folder.Path()});
  static const Ref<GameLanguage> store = [] {
    Ref<GameLanguage> created = CreateObject("Language")->AddComponent<GameLanguage>();
    GameLanguage::l = created;
    return created;
  }();
  store->LoadLanguage(LanguageTable::Load({reinterpret_cast<const char*>(data), size}));
  Random::Cosmetic() = RandomStream(1);
  for (int line = 0; line < kLines; ++line) Glitched(DrawCwmLine());
  return 0;
}
