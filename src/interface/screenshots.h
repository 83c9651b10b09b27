#pragma once

#include <string>

#include "platform/scene/behaviour.h"

namespace kessfall {

/// Writes a numbered picture of the screen into the publisher's screenshot folder when L is pressed.
class ScreenCapture : public Behaviour {
 public:
  std::string fileName = "ScreenShot_";
  std::string fileType = ".png";

  void Describe(Fields& fields) override;

 private:
  void Update() override;
  void Capture() const;
};

}  // namespace kessfall
