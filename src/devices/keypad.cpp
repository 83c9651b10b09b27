#include "devices/keypad.h"

#include "devices/door.h"

namespace kessfall {

KESSFALL_COMPONENT(KeyPadHUD);

void KeyPadHUD::Describe(Fields& fields) { fields.State("door", door); }

}  // namespace kessfall
