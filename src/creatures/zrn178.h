#pragma once

#include "platform/scene/behaviour.h"

namespace kessfall {

/// One of the things that only the 178 glasses show.
class ZRN178 : public Behaviour {};

}  // namespace kessfall
