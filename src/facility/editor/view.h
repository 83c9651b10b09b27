#pragma once

#include "platform/scene/behaviour.h"

namespace kessfall {

/// The map editor's camera. It looks straight down from so far that there is hardly any perspective, with the rooms cut
/// open at the height of their doorways. The movement axes pan it.
class EditorView : public Behaviour {
 public:
  /// Multiplies how much of the map it shows.
  void Widen(float factor);

  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void Update() override;

  float span_ = 82;  ///< From the bottom of the screen to the top, on the ground.
};

}  // namespace kessfall
