/*
 * Each picture's look, subject and lens are read at once, and only the rendering is left to an
 * oven job. Faults in a definition therefore show before its job is queued.
 */
#include "bake/pictures/pictures.h"

#include "bake/geometry/appearance.h"
#include "bake/pictures/exposure.h"

namespace kessfall::bake {
namespace {

using namespace pictures;

// Works on its own copy, from which the keys read elsewhere are taken out before the rest is
// decoded.
Look ReadLook(Data picture) {
  for (const std::string_view key : {"room", "parts", "figures", "camera"}) picture.Remove(key);
  Look look = Decode<Look>(picture);
  // These limits guard later divisions: by the size, the samples, the creases and the length of
  // the fog.
  if (std::min(look.size.x, look.size.y) < 1 || look.samples < 1) picture.Fail("size and samples must be at least 1");
  if (look.creases <= 0) picture.Fail("creases must be greater than 0");
  if (look.fog && look.fog->end <= look.fog->start) picture.Fail("the fog must end beyond its start");
  return look;
}

// Submeshes refer to their materials, so how those look is hashed separately, as is the light
// map's version.
Hash InputsOf(const Data& picture, const Subject& subject, const Oven& oven) {
  Hash inputs = HashOf(picture, subject.mesh, subject.lights, oven.Version<Texture>(subject.mesh.lightMap));
  for (const SubMesh& part : subject.mesh.subMeshes) inputs.Add(AppearanceOf(part.material, oven));
  return inputs;
}

}  // namespace

void BakePictures(Bakery& bakery) {
  Library library("picture");
  library.AddFolder(bakery.source / "pictures");
  const Props props(bakery.source);
  for (const std::string& name : library.Names()) {
    const Data picture = library.Get(name);
    const Look look = ReadLook(picture);
    const Subject subject = ReadSubject(picture, props);
    const Lens lens = ReadLens(picture["camera"], look.size.x / look.size.y, subject.mesh);
    // The job captures copies, since these locals end with each turn of the loop.
    bakery.oven.Add("picture " + name, InputsOf(picture, subject, bakery.oven),
                    [=](Outputs& out) { out.Write(name, Expose(subject, lens, look)); });
  }
}

}  // namespace kessfall::bake
