#pragma once

#include <string>

#include "platform/scene/component.h"

namespace kessfall {

/// Carries its object on a bone of the nearest `Animator` above it.
class BoneAttachment : public Component {
 public:
  std::string bone;
  Vec3 offset{0};  ///< From the bone's joint, along the figure's axes as modelled.
  Quat turn;

  void Describe(Fields& fields) override;
  void Validate() const override;

 private:
  friend class Animations;

  void OnEnable() override;
  void OnDisable() override;
  void Step();
};

}  // namespace kessfall
