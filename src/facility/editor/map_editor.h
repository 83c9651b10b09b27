#pragma once

#include <string>
#include <vector>

#include "facility/grid.h"
#include "persistence/records.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/template.h"

namespace kessfall {

class Camera;
class Label;

/// The map editor. A press places the chosen object below this one, which stands at the origin, or removes what is
/// there; a secondary press turns it.
class ME_Grid : public Behaviour {
 public:
  /// The middle of the last cell, along both axes; the first one's is at 0.
  static constexpr float kFarthest = 18 * kCellSize;

  std::string templateName;  ///< As typed.
  std::string RoomName;      ///< The id of what to place: a room, an item or a creature.
  std::vector<ME_RoomData> UsedPositions;
  bool turnsOnPress = false;  ///< For a finger, which has no secondary press.

  /// Makes the preview show `RoomName`.
  void ChangeRoom();
  /// Adds the model of a registry template, which stands for it until the map is played.
  void Place(const Asset<Template>& source, const Vec3& position, const Quat& rotation);
  /// Leaves `UsedPositions` to the caller.
  void Clear() const;
  std::vector<Ref<GameObject>> Placed() const;

  // These say how it went, in the status line.
  bool Save();
  void LoadTemplate();
  void SaveAndPlay();

  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void Update() override;

  Ref<GameObject> Show(const Asset<Template>& source);
  void FollowPointer();
  void PlaceOrRemove();
  std::vector<ME_RoomData>::iterator EntryAtPointer();
  Ref<GameObject> NearestToPointer() const;
  void StartGame() const;
  void Leave();
  void SetName(const std::string& typed) { templateName = typed; }
  void SetTurning(bool turning) { turnsOnPress = turning; }
  void Report(std::string_view key) const;

  Asset<Template> Room;    ///< The template of `RoomName`.
  Ref<GameObject> Prev;    ///< Its preview.
  Ref<GameObject> Target;  ///< Frames the place under the pointer.
  Vec3 newPos{0};          ///< That place.
  float size = kCellSize;  ///< The grid's step, which is finer for what goes into a room.
  Ref<Camera> cam;
  Ref<Label> status_;
  Asset<Template> exitMark_, objectMark_;  ///< For what would be hard to make out from above.
};

}  // namespace kessfall
