#include "creatures/zrn096.h"

namespace kessfall {

KESSFALL_COMPONENT(ZRN096AI);

}  // namespace kessfall
