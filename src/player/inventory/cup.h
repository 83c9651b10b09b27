#pragma once

#include <string>

#include "devices/drink.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/behaviour.h"

namespace kessfall {

/// A cup that stands in the world, and the drink in it.
class Cup : public Behaviour {
 public:
  std::string cupName;  ///< What the drink was asked for as.
  ZRN294CupsType cup;
  bool cupused = false;  ///< Empty.

  void SetCup(const ZRN294CupsType& cupS, const std::string& n, bool used);

  void Describe(Fields& fields) override;

 private:
  void Start() override;

  Ref<MeshRenderer> cylinder;  ///< The liquid.
};

}  // namespace kessfall
