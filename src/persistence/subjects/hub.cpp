// The game as a whole: its seed, difficulty, progress and achievements.
#include <algorithm>

#include "facility/generation/forest_generator.h"
#include "facility/level_hub.h"
#include "interface/achievements.h"
#include "persistence/subjects/subjects.h"
#include "shell/difficulty.h"

namespace kessfall {
namespace {

// The save holds these values as numbers, so reordering them would change what existing saves
// mean.
enum Difficulty { kUnset, kSafe, kEuclid, kKeter };

void KeepDifficulty(LevelSaveable& save, Transfer keep) {
  GM& rules = *FindComponent<GM>();
  if (keep.IsRestoring()) {
    rules.hard = save.difficulty == kKeter;
    rules.normal = save.difficulty == kEuclid;
    // Anything but the two harder values counts as easy, `kUnset` included. A save with 0
    // therefore restores as easy, and the next save writes `kSafe`, which is 1.
    rules.easy = !rules.hard && !rules.normal;
  } else {
    save.difficulty = rules.easy ? kSafe : rules.normal ? kEuclid : rules.hard ? kKeter : kUnset;
  }
}

void KeepDiseases(LevelSaveable& save, Transfer keep) {
  auto& diseases = RoomTemplates::instance->ZRN1025state;
  // A missing list is made at the game's own size, so restoring it resets every entry to its
  // initial value. A list that is present must have at least as many entries as `diseases`,
  // because `at` throws past its end.
  if (!save.ZRN1025states) save.ZRN1025states.emplace(diseases.size());
  for (size_t i = 0; i < diseases.size(); ++i) keep(save.ZRN1025states->at(i), diseases[i]);
}

/// The forest outlives a load, but a save of the same name may be another game's.
void GrowForest(int seed) {
  ForestGenerator& generator = *FindComponent<ForestGenerator>();
  // Growing is skipped only if a forest stands and it came from the same seed.
  if (!generator.forest.Forest_Pivot || seed != RoomTemplates::instance->GeneratorSeed) generator.Generate(seed);
}

}  // namespace

void KeepHub(LevelSaveable& save, Transfer keep) {
  // This has to precede the copying of the seed. `GrowForest` compares the saved seed with the
  // hub's old one, and after the copy the two would always match, leaving another game's forest in
  // place.
  if (keep.IsRestoring()) GrowForest(save.mapSeed);
  RoomTemplates& hub = *RoomTemplates::instance;
  keep(save.mapSeed, hub.GeneratorSeed);
  keep(save.originalSeed, hub.originalSeed);
  keep(save.AccessCode, hub.AccessCode);
  keep(save.MTCode, hub.MTCode);
  keep(save.lczlockdown, hub.lczlockdown);
  keep(save.zrn895video, hub.zrn895video);
  keep(save.RDCUsed, hub.RDCUsed);
  keep(save.ntf_spawned, hub.ntf_spawned);
  keep(save.ntfZone, hub.ntfZone);
  keep(save.firstEnterToHCZ, hub.toZone2);
  keep(save.refinedItems, hub.itemsRefined);
  keep(save.roomsCount, hub.roomsCount);
  keep(save.roomsFounded, hub.roomsFounded);
  keep(save.Ach_console_used, hub.console_used);
  keep(save.achievements, Achievements::instance->achievementsAcquired);
  KeepDifficulty(save, keep);
  KeepDiseases(save, keep);
  // The codes are set up once `AccessCode` and `MTCode` have been copied back.
  if (keep.IsRestoring()) hub.SetCodes();
}

}  // namespace kessfall
