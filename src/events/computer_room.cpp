#include "events/computer_room.h"

namespace kessfall {

KESSFALL_COMPONENT(room079);

}  // namespace kessfall
