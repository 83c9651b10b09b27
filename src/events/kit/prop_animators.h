#pragma once

#include "platform/scene/behaviour.h"

namespace kessfall {

/// Grows its object by a share of `maxSize` each frame, and removes itself when that is reached.
class ScaleAnim : public Behaviour {
 public:
  Vec3 maxSize{1};
  float speed = 0;

  void Describe(Fields& fields) override;

 private:
  void Update() override;
};

/// Spins its object about its own axes.
class RotateObject : public Behaviour {
 public:
  float x = 0, y = 0, z = 0;  ///< Degrees a second, at a `speed` of 1.
  float speed = 1;

  void Describe(Fields& fields) override;

 private:
  void Update() override;
};

/// Makes the lens flare on its object flicker.
class LightFlares : public Behaviour {
 public:
  void Describe(Fields& fields) override { fields.State("TimeDown", TimeDown); }

 private:
  void Update() override;

  float TimeDown = 0;  ///< Seconds until the next flicker.
};

}  // namespace kessfall
