/*
 * Writes the slider's value to the label on the same object every frame, as a percentage of whole
 * or, if there are words, as the nearest word.
 */
#include "shell/settings/slider_readout.h"

#include <cmath>

#include "platform/scene/scene.h"
#include "platform/ui/label.h"
#include "shell/texts/game_language.h"

namespace kessfall {

KESSFALL_COMPONENT(SliderReadout);

void SliderReadout::Describe(Fields& fields) {
  fields.Required("slider", slider);
  fields.Optional("words", words);
  fields.Optional("whole", whole);
}

void SliderReadout::Validate() const {
  for (const std::string& word : words) RequireTextKey(word);
}

void SliderReadout::Update() {
  std::string& text = GetComponent<Label>()->text;
  if (words.empty()) {
    text = fmt::format("{:.0f} %", 100 * slider->Value() / whole);
  } else {
    const float share = (slider->Value() - slider->min) / (slider->max - slider->min);
    // With three words, a share of 0.3 gives 0.6, which rounds to index 1, the second word.
    text = Localized(words.at(std::lround(share * static_cast<float>(words.size() - 1))));
  }
}

}  // namespace kessfall
