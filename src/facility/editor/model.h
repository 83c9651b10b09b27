#pragma once

#include "platform/scene/template.h"

namespace kessfall {

/// The template with only what shows: it does nothing, casts no light, and needs no level around it.
Asset<Template> ModelOf(const Asset<Template>& source);

}  // namespace kessfall
