/*
 * Registers the chamber's component and declares its two values as state, with no logic of its
 * own.
 */
#include "events/infection_chamber.h"

namespace kessfall {

KESSFALL_COMPONENT(ZRN008);

void ZRN008::Describe(Fields& fields) {
  fields.State("infection", infection);
  fields.State("closed", closed);
}

}  // namespace kessfall
