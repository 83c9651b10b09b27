/*
 * Ties the members of a drink to fields of the same names. Only the list of names is required; the
 * others can be left out of a drink that has no use for them.
 */
#include "devices/drink.h"

namespace kessfall {

void ZRN294CupsType::Describe(Fields& fields) {
  fields.Required("names", names);
  fields.Optional("liquidColor", liquidColor);
  fields.Optional("message", message);
  fields.Optional("refuseMessage", refuseMessage);
  fields.Optional("dispenseSound", dispenseSound);
  fields.Optional("sound", sound);
  fields.Optional("damage", damage);
  fields.Optional("deathMessage", deathMessage);
  fields.Optional("explosion", explosion);
  fields.Optional("bloodloss", bloodloss);
  fields.Optional("blinkEffect", blinkEffect);
  fields.Optional("blinkEffectTimer", blinkEffectTimer);
}

}  // namespace kessfall
