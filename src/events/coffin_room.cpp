#include "events/coffin_room.h"

namespace kessfall {

KESSFALL_COMPONENT(room895coffin);

}  // namespace kessfall
