#pragma once

#include "platform/scene/behaviour.h"

namespace kessfall {

/// Creature 096.
class ZRN096AI : public Behaviour {};

}  // namespace kessfall
