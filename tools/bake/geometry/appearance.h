#pragma once

#include <string>

#include "bake/core/oven.h"
#include "platform/render/material.h"

namespace kessfall::bake {

/// Covers a baked material and its texture, for the inputs of a job that reads their colours.
inline Hash AppearanceOf(const std::string& material, const Oven& oven) {
  const Asset<Texture>& texture = Content::Get<Material>(material)->texture;
  return HashOf(oven.Version<Material>(material), texture ? oven.Version<Texture>(texture.Name()) : 0);
}

}  // namespace kessfall::bake
