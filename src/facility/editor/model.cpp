/*
 * Copies a template's tree under the same name and keeps only the mesh, skinned mesh and animator
 * data of each object, so no behaviour comes along; the source stays whole.
 */
#include "facility/editor/model.h"

namespace kessfall {
namespace {

void Strip(ObjectData& object) {
  Data looks = Data::Map();
  for (const char* type : {"MeshRenderer", "SkinnedMeshRenderer", "Animator"}) {
    if (const Data* fields = object.components.IsMap() ? object.components.Find(type) : nullptr)
      looks.Set(type, *fields);
  }
  object.components = std::move(looks);
  for (ObjectData& child : object.children) Strip(child);
}

}  // namespace

Asset<Template> ModelOf(const Asset<Template>& source) {
  Template model;
  model.root = source->root;
  Strip(model.root);
  return Asset<Template>::Make(std::string(source.Name()), std::move(model));
}

}  // namespace kessfall
