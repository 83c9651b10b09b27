// What the creatures and the task force keep besides their places.
#include <algorithm>

#include "creatures/statue/statue.h"
#include "creatures/task_force/announcer.h"
#include "creatures/task_force/soldier.h"
#include "creatures/zrn096.h"
#include "creatures/zrn106.h"
#include "facility/level_object.h"
#include "persistence/save_load.h"
#include "persistence/subjects/subjects.h"

namespace kessfall {
namespace {

/// Those that a save holds, in its order.
std::vector<Ref<NTFAI_improved>> Squad() {
  auto soldiers = FindComponents<NTFAI_improved>();
  // A soldier is known in the save only by his index in this list. Saving and restoring must
  // therefore filter and order it alike, or records and the statue's carrier would go to the wrong
  // man.
  std::erase_if(soldiers, [](const Ref<NTFAI_improved>& soldier) { return !soldier->GetComponent<LevelObject>(); });
  return soldiers;
}

void KeepSoldier(NTF_save& record, NTFAI_improved& soldier, Transfer keep) {
  keep(record.zrn173Detected, soldier.zrn173Detected);
  keep(record.zrn173OnMe, soldier.zrn173OnMe);
  keep(record.zrn173Captured, soldier.zrn173Captured);
  // Whether he runs is not a plain field: it is read through `IsRunning` and put back through
  // `SetEnabled`, so `keep` can't copy it.
  if (keep.IsRestoring()) {
    soldier.SetEnabled(record.activated);
  } else {
    record.activated = soldier.IsRunning();
  }
}

void KeepTaskForce(LevelSaveable& save, Transfer keep) {
  const auto squad = Squad();
  // With no squad the list stays null, and the loop below then has no records to touch.
  if (!keep.IsRestoring() && !squad.empty()) save.ntf.emplace(squad.size());
  for (size_t i = 0; i < squad.size(); ++i) {
    if (keep.IsRestoring()) squad[i]->number = static_cast<int>(i);
    // The squad and the records may differ in length. With three soldiers and two records, the
    // third is still numbered 2 but keeps the state he woke with.
    if (save.ntf && i < save.ntf->size()) KeepSoldier((*save.ntf)[i], *squad[i], keep);
  }

  NTFAnnouncment& announcer = *FindComponent<NTFAnnouncment>();
  keep(save.ntf_announc, announcer.runned);
  if (!keep.IsRestoring()) return;
  // The saved list may be missing or shorter, so it is brought to `kFlags` entries before the
  // announcer takes it up.
  announcer.runned.resize(NTFAnnouncment::kFlags);
  announcer.LoadSave();
}

void KeepStatue(LevelSaveable& save, Transfer keep) {
  const Ref<ZRN173AI> statue = FindComponent<ZRN173AI>();
  if (!statue) return;
  const auto squad = Squad();
  if (keep.IsRestoring()) {
    // The saved permission to move goes to `SaveLoad`, while the statue itself is held still on
    // the next line, whatever the save says.
    FindComponent<SaveLoad>()->canMove173 = save.ZRN173_canmove;
    statue->canMove = false;
    if (!save.ZRN173_captured || squad.empty()) return;
    // The same soldier carries it again, since each looks like himself after a load.
    const bool named = save.zrn173ntf >= 0 && save.zrn173ntf < std::ssize(squad);
    // An index outside the squad falls back to the last soldier: with three of them, a saved 5
    // gives the one at index 2. The squad can't be empty here, since that case has returned above.
    statue->ContBox(named ? squad[save.zrn173ntf] : squad.back());
  } else {
    save.ZRN173_canmove = statue->canMove;
    save.ZRN173_captured = statue->captured;
    const auto carrier = std::ranges::find(squad, statue->ntf);
    // The index is 0 both when the statue is free and when its carrier isn't in the squad. A
    // restore reads it only if `ZRN173_captured` is set.
    save.zrn173ntf = statue->captured && carrier != squad.end() ? static_cast<int>(carrier - squad.begin()) : 0;
  }
}

void Keep106(LevelSaveable& save, Transfer keep) {
  // The creature is looked up even while it is switched off, so its timers are kept then too.
  const Ref<ZRN106AI> creature = FindComponent<ZRN106AI>(Inactive::kInclude);
  if (!creature) return;
  keep(save.ZRN106_timing, creature->timing);
  keep(save.ZRN106_gotoplayer, creature->gotoplayer);
  keep(save.ZRN106_captured, creature->captured);
  keep(save.ZRN_106_timer, creature->waitTime);
  keep(save.ZRN106_towalk, creature->towalk);
}

void Keep096(LevelSaveable& save, Transfer keep) {
  const Ref<ZRN096AI> creature = FindComponent<ZRN096AI>();
  if (!creature) return;
  // Both flags go through `ChangeState` together instead of being copied into the fields one by
  // one.
  if (keep.IsRestoring()) return creature->ChangeState(save.zrn096_angered, save.zrn096_run);
  save.zrn096_angered = creature->angeredBool;
  save.zrn096_run = creature->runBool;
}

}  // namespace

void KeepCreatures(LevelSaveable& save, Transfer keep) {
  // The soldiers come before the statue, so that `ContBox` hands it to a squad whose numbers,
  // flags and enabled state are already restored.
  KeepTaskForce(save, keep);
  KeepStatue(save, keep);
  Keep106(save, keep);
  Keep096(save, keep);
}

}  // namespace kessfall
