#pragma once

#include <string>
#include <vector>

#include "platform/content/asset.h"
#include "platform/core/math.h"

namespace kessfall::bake {

/// The places from which the driver shows a room to its author.
struct RoomViews {
  static constexpr AssetKind kKind{"room", "rooms", ".views"};

  struct View {
    std::string label;
    Vec3 position;
    Vec3 target;
    float planWidth = 0;  ///< If not 0, a floor plan this wide, cut through `position` and seen from above.
    /// Objects of the room, off as it starts, that are on for this view: what the player finds there once its event
    /// is under way. Their behaviours are switched on too, but no frame runs while they are.
    std::vector<std::string> wake;

    void Serialize(auto& archive) { archive(label, position, target, planWidth, wake); }
  };

  std::vector<View> views;

  void Serialize(auto& archive) { archive(views); }
};

}  // namespace kessfall::bake
