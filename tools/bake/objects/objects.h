#pragma once

#include <string>

#include "bake/core/bakery.h"
#include "platform/scene/template.h"

namespace kessfall::bake {

/// Bakes the object templates and the scenes, and builds each once to check its components, fields and links.
void BakeObjects(Bakery& bakery);

/// Reads an object whose inheritance a `Library` has worked out. Its keys are name, tag, layer, active, position,
/// rotation, scale and children; any other is a component.
ObjectData ReadObject(const std::string& name, const Data& object, Layer parentLayer = Layer::kDefault);

}  // namespace kessfall::bake
