/*
 * Runs the bake as a fixed series of stages that share one oven and one library of templates. Each
 * stage queues its jobs, and the oven runs them before the next stage starts, so later stages can
 * read earlier output. The handwritten templates are loaded before the first stage, because stages
 * may add to them.
 */
#include "bake/bake.h"

#include <chrono>

#include "bake/animations/animations.h"
#include "bake/core/bakery.h"
#include "bake/figures/figures.h"
#include "bake/fonts/fonts.h"
#include "bake/languages/languages.h"
#include "bake/models/models.h"
#include "bake/objects/objects.h"
#include "bake/pictures/pictures.h"
#include "bake/rooms/rooms.h"
#include "bake/sounds/sounds.h"
#include "bake/textures/textures.h"
#include "platform/core/log.h"

namespace kessfall::bake {
namespace {

// The folder also names the stage in the log and selects its code fingerprint.
struct Stage {
  std::string_view folder;  ///< Where its code is, below tools/bake.
  void (*run)(Bakery&);
};

// A stage can read whatever the stages before it have baked.
constexpr Stage kStages[] = {
    {"fonts", BakeFonts},           {"textures", BakeTextures}, {"sounds", BakeSounds},
    {"languages", BakeLanguages},   {"models", BakeModels},     {"figures", BakeFigures},
    {"animations", BakeAnimations}, {"rooms", BakeRooms},       {"pictures", BakePictures},
    {"objects", BakeObjects},
};

constexpr std::string_view kTemplateFolders[] = {"templates", "items", "ui"};

}  // namespace

void BakeContent(const std::filesystem::path& source, const OvenOptions& options) {
  Oven oven(options);
  Bakery bakery{source, oven};
  for (const std::string_view folder : kTemplateFolders) bakery.templates.AddFolder(source / folder);

  for (const Stage& stage : kStages) {
    const auto start = std::chrono::steady_clock::now();
    // JobsDone counts across stages, so the difference is this stage's share. A stage that had
    // nothing to do logs nothing.
    const int doneBefore = oven.JobsDone();
    // Set before the stage runs, so that it is in place when the jobs are added.
    oven.SetCode(CodeFingerprint(stage.folder));
    stage.run(bakery);
    oven.Run();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    const int done = oven.JobsDone() - doneBefore;
    if (done > 0) Log::Info("{}: baked {} in {:.1f} s", stage.folder, done, elapsed.count());
  }
  oven.Finish();
}

}  // namespace kessfall::bake
