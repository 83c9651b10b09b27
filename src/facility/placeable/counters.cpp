/*
 * Publishes the shared limit, the three counts and the actions that raise them under the names
 * that scene data uses.
 */
#include "facility/placeable/counters.h"

namespace kessfall {

KESSFALL_COMPONENT(Numerator);

void Numerator::Describe(Fields& fields) {
  fields.Optional("k", k);
  fields.Optional("i", i);
  fields.Optional("i1", i1);
  fields.Optional("i2", i2);
  fields.Action("Num", this, &Numerator::Num);
  fields.Action("Num1", this, &Numerator::Num1);
  fields.Action("Num2", this, &Numerator::Num2);
}

}  // namespace kessfall
