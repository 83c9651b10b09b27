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

    void Serialize(auto& archive) { archive(label, position, target, planWidth); }
  };

  std::vector<View> views;

  void Serialize(auto& archive) { archive(views); }
};

}  // namespace kessfall::bake
