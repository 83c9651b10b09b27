#include "bake/textures/textures.h"

#include "bake/textures/layers.h"
#include "platform/render/material.h"
#include "platform/text/font.h"

namespace kessfall::bake {
namespace {

constexpr int kDeepestParts = 16;
constexpr int kLargestSide = 2048;
/// All other keys of a definition are the material's.
constexpr std::string_view kTextureKeys[] = {"size", "repeats", "layers", "textureName"};

Data WithParts(const Library& library, const Data& layers, int depth) {
  Data result = Data::List();
  for (Data layer : layers.Items()) {
    if (layer.Has("part")) {
      if (depth > kDeepestParts) layer.Fail("the part \"{}\" is a part of itself", layer["part"].AsText());
      layer.Set("layers", library.Get(layer["part"], layer["with"]).At("layers"));
      layer.Remove("part");
      layer.Remove("with");
    }
    if (layer.Has("layers")) layer.Set("layers", WithParts(library, layer["layers"], depth + 1));
    result.Append(std::move(layer));
  }
  return result;
}

}  // namespace

Data TextureRecipe(const Library& library, const std::string& name) {
  Data recipe = library.Get(name);
  if (recipe.Has("layers")) recipe.Set("layers", WithParts(library, recipe["layers"], 0));
  return recipe;
}

Texture PaintTexture(const std::string& name, const Data& recipe) {
  const glm::ivec2 size = Decode<Vec2>(recipe.At("size"));
  if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > kLargestSide) {
    recipe["size"].Fail("a texture has from 1 to {} pixels each way", kLargestSide);
  }
  Painting painting(size, DecodeOr(recipe, "repeats", true));
  PaintLayers(painting, recipe["layers"], {size, HashOf(name).Seed()});
  return painting.Finish();
}

void BakeTextures(Bakery& bakery) {
  Library library("material");
  library.AddFolder(bakery.source / "materials");

  Hash fonts;
  for (const std::string& font : Content::Names<Font>()) fonts.Add(font, bakery.oven.Version<Font>(font));

  std::map<std::string, Data> materials;
  for (const std::string& name : library.Names()) {
    const Data recipe = TextureRecipe(library, name);
    Data& material = materials[name] = recipe;
    if (!recipe.Has("layers")) continue;
    for (const std::string_view key : kTextureKeys) material.Remove(key);
    const std::string texture = DecodeOr(recipe, "textureName", name);
    material.Set("texture", Data::Text(texture));
    bakery.oven.Add(Texture::kKind.PathOf(texture), HashOf(name, recipe, fonts),
                    [=](Outputs& out) { out.Write(texture, PaintTexture(name, recipe)); });
  }
  bakery.oven.Run();

  // Only now can a material that borrows another's texture be checked.
  for (const auto& [name, material] : materials) {
    Decode<Material>(material);
    bakery.oven.Add(Material::kKind.PathOf(name), HashOf(material),
                    [name, material](Outputs& out) { out.WriteBytes(Material::kKind, name, ToBytes(material)); });
  }
}

}  // namespace kessfall::bake
