#pragma once

#include "platform/scene/behaviour.h"

namespace kessfall {

/// What follows whoever has rung the bell.
class ZRN5131 : public Behaviour {};

}  // namespace kessfall
