#pragma once

#include "platform/scene/behaviour.h"

namespace kessfall {

/// Creature 049.
class ZRN049AI : public Behaviour {};

}  // namespace kessfall
