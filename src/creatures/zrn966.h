#pragma once

#include "platform/scene/behaviour.h"

namespace kessfall {

/// Creature 966, whose body only night vision shows.
class ZRN966AI : public Behaviour {};

}  // namespace kessfall
