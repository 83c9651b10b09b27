#pragma once

#include <string>
#include <vector>

#include "devices/drink.h"
#include "platform/ui/controls/control.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "player/inventory/world_item.h"

namespace kessfall {

struct SaveableCellData;

/// An item as the player carries it; by default, none.
struct CarriedItem {
  bool used = false;  ///< There is an item.
  std::string name;   ///< Its id.
  Asset<Texture> img;
  int s = kNoSlot;
  int itInt = 0;  ///< Its code in that slot.
  int pickSound = 0;
  int battery = 0;  ///< A device's charge. A badge notes here that it has been looked at.
  ZRN294CupsType cup;
  bool cupUsed = false;  ///< The cup is empty.
  std::vector<std::string> clipboardItems;

  static CarriedItem Like(const ItemScript& item);
};

/// One cell of the inventory or of a clipboard. A tap uses its item, and a drag moves, combines or drops it.
class CellScript : public Control, public CarriedItem {
 public:
  int cell = 0;               ///< Its index in its grid.
  Ref<CellScript> clipBoard;  ///< For a cell of a clipboard's view, the cell that holds the clipboard.

  void Hold(CarriedItem item);
  void SetCup(const ZRN294CupsType& c, bool drunk);
  /// Redraws it from its fields.
  void UpdateState() const;

  void UseItem();  // item_uses.cpp
  void UseCup();
  /// Uses the item up, taking it off first if it is worn or held.
  void DeleteItem();
  /// Drops the item at the player's feet.
  void RemoveItem();
  /// For a cell that holds a clipboard. Says how it went in a hint.
  bool AddToClipboard(const std::string& itemName);

  SaveableCellData GetSaveObject() const;

  void Describe(Fields& fields) override;

 private:
  void Awake() override;
  void Update() override;

  // cell_drag.cpp
  bool TakesDrag(const Pointer& pointer) const override { return used && pointer.HasTravelled(); }
  void OnClick(const Pointer&) override { UseItem(); }
  void OnDragBegin(const Pointer&) override;
  void OnDrag(const Pointer& pointer) override;
  void OnDragEnd(const Pointer& pointer) override;
  void OnRelease() override { SetDefPos(); }
  void SetDefPos() const;
  Ref<CellScript> CellAt(Vec2 pixels) const;
  void DropOn(CellScript& target);

  Ref<Image> picture_;
  Ref<Label> caption_;
  Ref<GameObject> inUseMark_;
  Vec2 originalPos{0};  ///< Where it rests.
};

}  // namespace kessfall
