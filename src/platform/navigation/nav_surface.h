#pragma once

#include "platform/content/content.h"
#include "platform/render/mesh.h"
#include "platform/scene/component.h"

namespace kessfall {

/// Floors to walk on and things to walk around, for the next `Navigation::Build`.
class NavSurface : public Component {
 public:
  Asset<Mesh> mesh;

  void Describe(Fields& fields) override;
};

}  // namespace kessfall
