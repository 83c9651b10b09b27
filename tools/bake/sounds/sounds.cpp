#include "bake/sounds/sounds.h"

#include "bake/sounds/mastering.h"
#include "bake/sounds/ogg.h"
#include "bake/sounds/render.h"
#include "platform/audio/audio_clip.h"

namespace kessfall::bake {

void BakeSounds(Bakery& bakery) {
  Library recipes("sound");
  recipes.AddFolder(bakery.source / "sounds");
  for (const std::string& name : recipes.Names()) {
    // Only a path names a clip; the other recipes are their parts.
    if (name.find('/') == std::string::npos) continue;
    const Data recipe = sound::Gather(recipes, name);
    bakery.oven.Add(AudioClip::kKind.PathOf(name), HashOf(recipe), [=](Outputs& out) {
      out.WriteBytes(AudioClip::kKind, name, sound::EncodeOgg(sound::Master(name, recipe)));
    });
  }
}

}  // namespace kessfall::bake
