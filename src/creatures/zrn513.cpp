#include "creatures/zrn513.h"

namespace kessfall {

KESSFALL_COMPONENT(ZRN5131);

}  // namespace kessfall
