#pragma once

#include <string>
#include <vector>

#include "platform/scene/behaviour.h"
#include "platform/ui/controls/slider.h"

namespace kessfall {

/// Keeps the `Label` on its object showing a slider's value: as a word, or else as a percentage.
class SliderReadout : public Behaviour {
 public:
  Ref<Slider> slider;
  std::vector<std::string> words;  ///< Text keys, spread evenly from one end of the slider to the other.
  float whole = 1;                 ///< The value that reads as 100 %.

  void Describe(Fields& fields) override;
  void Validate() const override;

 private:
  void Update() override;
};

}  // namespace kessfall
