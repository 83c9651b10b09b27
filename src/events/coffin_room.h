#pragma once

#include "platform/scene/behaviour.h"

namespace kessfall {

/// The coffin of the 895 room, which upsets electronics near it.
class room895coffin : public Behaviour {};

}  // namespace kessfall
