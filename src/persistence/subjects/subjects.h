// What a save keeps besides the level's objects, subject by subject. Each names its members once, for both directions.
#pragma once

#include <optional>

#include "persistence/records.h"
#include "platform/scene/scene.h"

namespace kessfall {

/// Copies between a member of the save and the game's field for it: one way to save, and the other to restore.
class Transfer {
 public:
  static Transfer Saving() { return Transfer(false); }
  static Transfer Restoring() { return Transfer(true); }

  bool IsRestoring() const { return isRestoring_; }

  template <class Member, class Field>
  void operator()(Member& member, Field& field) const {
    if (isRestoring_) {
      field = member;
    } else {
      member = field;
    }
  }

  /// A null member restores as an empty value.
  template <class Member, class Field>
  void operator()(std::optional<Member>& member, Field& field) const {
    if (!member) member.emplace();
    (*this)(*member, field);
  }

 private:
  explicit Transfer(bool isRestoring) : isRestoring_(isRestoring) {}

  bool isRestoring_;
};

/// When it restores, every object is back and has woken, and none has started. When it saves, most rooms are switched
/// off. What it would read may be missing from the level; its members then keep their defaults.
using Subject = void (*)(LevelSaveable& save, Transfer keep);

void KeepHub(LevelSaveable& save, Transfer keep);
void KeepRooms(LevelSaveable& save, Transfer keep);
void KeepPlayer(LevelSaveable& save, Transfer keep);
void KeepBelongings(LevelSaveable& save, Transfer keep);
void KeepCreatures(LevelSaveable& save, Transfer keep);

/// The hub comes first, since the others may read it.
inline constexpr Subject kSubjects[] = {KeepHub, KeepRooms, KeepPlayer, KeepBelongings, KeepCreatures};

}  // namespace kessfall
