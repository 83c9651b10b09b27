#include "creatures/zrn966.h"

namespace kessfall {

KESSFALL_COMPONENT(ZRN966AI);

}  // namespace kessfall
