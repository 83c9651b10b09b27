#include "interface/end_screen.h"

namespace kessfall {

KESSFALL_COMPONENT(EndScreen);

void EndScreen::Describe(Fields& fields) {
  fields.Required("input", input);
  fields.State("ending", ending_);
}

void EndScreen::Show(int ending) {
  if (ending < 0 || ending >= kEndings) throw std::out_of_range(fmt::format("there is no ending {}", ending));
  if (ending_) return;
  ending_ = ending;
  input->SetActive(false);
}

}  // namespace kessfall
