#include "creatures/zrn106.h"

namespace kessfall {

KESSFALL_COMPONENT(ZRN106AI);

void ZRN106AI::Describe(Fields& fields) { fields.State("captured", captured); }

}  // namespace kessfall
