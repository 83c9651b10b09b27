#pragma once

#include "platform/scene/behaviour.h"

namespace kessfall {

/// Makes the white image on its object flicker, from a second after it appears.
class ImageColor : public Behaviour {
 public:
  void Describe(Fields& fields) override { fields.State("TimeDown", TimeDown); }

 private:
  void Update() override;

  float TimeDown = 1;  ///< Seconds until the next flicker.
};

/// Shows an overlay that has an `ImageColor`, in solid white.
void WhiteOut(GameObject& overlay);

}  // namespace kessfall
