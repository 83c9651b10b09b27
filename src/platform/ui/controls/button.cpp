/*
 * Adds the click signal to the fields that Control describes.
 */
#include "platform/ui/controls/button.h"

namespace kessfall {

KESSFALL_COMPONENT(Button);

void Button::Describe(Fields& fields) {
  Control::Describe(fields);
  fields.Optional("onClick", onClick);
}

}  // namespace kessfall
