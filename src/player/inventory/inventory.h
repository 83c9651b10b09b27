#pragma once

#include <vector>

#include "player/inventory/cell.h"
#include "player/inventory/timed_use.h"

namespace kessfall {

/// What the player carries. It is closed, or open with the game stopped, or in use mode: an item is in the hand.
class Inventory : public Behaviour {
 public:
  static inline Ref<Inventory> instance;

  std::vector<Ref<CellScript>> ics;  ///< The cells, in order.
  Ref<GameObject> Player;
  Ref<ItemStateUi> stateUI;
  bool show = false;     ///< Open.
  bool useitem = false;  ///< In use mode.

  /// Picks the item up if there is room, or sets it off if it is one of those that answer to a touch.
  void AddItem(ItemScript& itm);

  /// Opens or closes the grid, as `show` says.
  void ChangeState();
  void SetOpen(bool open);
  /// Enters use mode, with this picture in the hand.
  void UseItem(const Asset<Texture>& picture);

  /// These show a clipboard's entries in place of the grid.
  void openClipBoard(CellScript& clipboard) const { ShowEntries(clipboard, *clipboardICS); }
  void openFineClipBoard(CellScript& clipboard) const { ShowEntries(clipboard, *fineClipBoardICS); }

  void Describe(Fields& fields) override;

 private:
  void Awake() override;
  void OnEnable() override { instance = this; }
  void Update() override;

  bool MayOpen() const;
  void LeaveUseMode();
  void ShowWindow(const GameObject& window) const;
  void ShowEntries(CellScript& clipboard, const GameObject& window) const;

  // pick_up.cpp
  void Take(ItemScript& itm);
  void ZRN1162(ItemScript& machine);

  Ref<GameObject> screen_;  ///< Holds the three windows.
  Ref<GameObject> grid_, clipboardICS, fineClipBoardICS;
  Ref<GameObject> useit;                      ///< Shows the item in the hand.
  std::vector<Asset<Template>> zrn1162spawn;  ///< What the exchange gives.
};

}  // namespace kessfall
