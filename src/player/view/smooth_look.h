#pragma once

#include <deque>

#include "platform/scene/behaviour.h"

namespace kessfall {

/// Turns any object with the look axes, averaged over the last frames.
class SmoothMouseLook : public Behaviour {
 public:
  enum class Axes { kBoth, kHorizontal, kVertical };

  void Describe(Fields& fields) override;

 private:
  /// The angle about one axis.
  struct Swing {
    float sensitivity;
    float minimum;
    float maximum;
    float rotation = 0;
    std::deque<float> recent;

    /// Returns the average.
    float Add(float input, int frames);
  };

  void Start() override { startRotation_ = Owner().LocalRotation(); }
  void Update() override;

  Axes axes = Axes::kBoth;
  int frameCounter = 20;
  Swing horizontal_{15, -360, 360};
  Swing vertical_{15, -60, 60};
  Quat startRotation_;
};

constexpr auto EnumNames(SmoothMouseLook::Axes) { return std::array{"both", "horizontal", "vertical"}; }

}  // namespace kessfall
