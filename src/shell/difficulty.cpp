/*
 * Registers the component and lists its three difficulty flags as state.
 */
#include "shell/difficulty.h"

namespace kessfall {

KESSFALL_COMPONENT(GM);

void GM::Describe(Fields& fields) {
  fields.State("easy", easy);
  fields.State("normal", normal);
  fields.State("hard", hard);
}

}  // namespace kessfall
