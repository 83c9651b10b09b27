#pragma once

#include "platform/scene/component.h"

namespace kessfall {

/// Lights the meshes that have no light map, and shows in glossy surfaces. It casts no shadows. See light_falloff.h.
class Light : public Component {
 public:
  Color color = kWhite;
  float intensity = 1;
  float range = 10;
  float spotAngle = 0;       ///< The full angle of a cone along +z; 0 shines all round.
  bool directional = false;  ///< Shines along +z, everywhere alike.
  bool dynamic = false;      ///< It is in no light map, so it lights light-mapped meshes too.

  void Describe(Fields& fields) override;
  void Validate() const override;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace kessfall
