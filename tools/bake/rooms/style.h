#pragma once

#include <optional>
#include <vector>

#include "bake/geometry/mesh_builder.h"

namespace kessfall::bake::rooms {

/// A stripe of another finish across the walls, between two heights above the floor.
struct Band {
  Vec2 between;
  Finish finish;

  void Describe(Fields& fields);
};

/// Trim that runs level along the walls and round their corners: skirting, a rail, a cornice.
struct Moulding {
  float above = 0;             ///< From the floor to its lower edge,
  std::optional<float> below;  ///< or from the top of the wall to its upper edge.
  float height = 0;
  float depth = 0;
  Finish finish;

  void Describe(Fields& fields);
};

/// Pilasters, and the beams that join them across the ceiling.
struct Ribs {
  float every = 0;
  float width = 0;
  float depth = 0;      ///< Of the pilasters; 0 for none.
  float beam = 0;       ///< How far the beams hang down; 0 for none.
  bool atEnds = false;  ///< Half a rib at each open end too, to hide where one tile's light meets the next one's.
  Finish finish;

  void Describe(Fields& fields);
};

/// How a part of the facility is built.
struct Style {
  Finish floor;
  Finish wall;
  Finish ceiling;
  std::optional<Finish> cove;  ///< Chamfers and vaults, if they differ from the ceiling.
  float chamfer = 0;           ///< The size of the slope between walls and ceiling.
  std::vector<Band> bands;
  std::vector<Moulding> mouldings;
  std::optional<Ribs> ribs;
  Finish frame;      ///< Round doorways and windows.
  Finish threshold;  ///< The floor of a doorway.
  Finish glass;
  Finish steps;
  Finish deck;       ///< What one walks on, on catwalks and open stairs.
  Finish steelwork;  ///< What carries them.
  Finish railing;
  Color fill = kBlack;  ///< Light that comes from nowhere. Only the room's own style counts.

  void Describe(Fields& fields);
  /// The same with one finish on every face and no trim.
  Style Plain(const Finish& finish) const;
};

}  // namespace kessfall::bake::rooms
