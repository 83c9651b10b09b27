#pragma once

#include "platform/scene/behaviour.h"

namespace kessfall {

/// The room of the computer, 079. Where the level has one, it is what frees the gates' inner doors.
class room079 : public Behaviour {};

}  // namespace kessfall
