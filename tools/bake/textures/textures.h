#pragma once

#include "bake/core/bakery.h"
#include "platform/render/texture.h"

namespace kessfall::bake {

/// The definition of that name, with each `part` among its layers replaced by that part's own layers.
Data TextureRecipe(const Library& library, const std::string& name);

/// Paints a recipe. Each name gets noise of its own.
Texture PaintTexture(const std::string& name, const Data& recipe);

/// Makes a material of each definition in content/materials, and a texture of each that has layers.
void BakeTextures(Bakery& bakery);

}  // namespace kessfall::bake
