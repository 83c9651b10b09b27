#pragma once

#include <set>
#include <string>

namespace kessfall {
class DoorScript;
}

namespace kessfall::drive {

/// What the player has and has done, as far as doors care.
struct Means {
  int card = 0;                 ///< The highest level carried.
  std::set<std::string> items;  ///< Hands and the forest's key.
  bool lockDownLifted = false;
  bool chamberSealed = false;
  bool doorControlOff = false;
  bool computerMet = false;
  bool gatesFreed = false;
  bool wardGenerator = false;  ///< The generator below 049's chamber runs, which brings its doors back.
  bool wardElevators = false;  ///< And its elevators have power, which with the generator brings theirs back.

  /// As things stand in the running level.
  static Means Now();

  void Take(const std::string& item);
  /// Whether this item would open anything more.
  bool Lacks(const std::string& item) const;
  /// Keypads are taken as shut: nothing that is needed lies behind one.
  bool Passes(const DoorScript& door) const;
};

/// The id of the item to hold out to a door, given these means; empty if it wants none.
std::string ItemFor(const DoorScript& door, const Means& means);

}  // namespace kessfall::drive
