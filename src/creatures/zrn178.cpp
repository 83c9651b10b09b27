#include "creatures/zrn178.h"

namespace kessfall {

KESSFALL_COMPONENT(ZRN178);

}  // namespace kessfall
