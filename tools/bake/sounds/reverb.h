#pragma once

#include "bake/sounds/signal.h"

namespace kessfall::bake::sound {

/// The reflections alone of a space that rings for `seconds` and swallows what is above `brightHz`. Each `channel`
/// hears different ones.
Samples Reflections(const Samples& dry, float seconds, float brightHz, size_t channel);

}  // namespace kessfall::bake::sound
