#include "creatures/zrn049.h"

namespace kessfall {

KESSFALL_COMPONENT(ZRN049AI);

}  // namespace kessfall
