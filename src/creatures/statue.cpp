#include "creatures/statue.h"

namespace kessfall {

KESSFALL_COMPONENT(ZRN173AI);

void ZRN173AI::Describe(Fields& fields) { fields.State("captured", captured); }

}  // namespace kessfall
