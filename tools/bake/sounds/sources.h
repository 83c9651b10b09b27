// What a recipe can start from. Each takes the whole recipe; docs/content/sounds.md describes the keys.
#pragma once

#include "bake/sounds/take.h"

namespace kessfall::bake::sound {

// These go on for as long as they are asked to.
Samples Noise(const Data& recipe, size_t frames, Take& take);
Samples Tone(const Data& recipe, size_t frames, Take& take);
Samples Friction(const Data& recipe, size_t frames, Take& take);
Samples Crackle(const Data& recipe, size_t frames, Take& take);
Samples Vowels(const Data& recipe, size_t frames, Take& take);

// These end by themselves.
Sound Strike(const Data& recipe, Take& take);
Sound Say(const Data& recipe, Take& take);
Sound Layers(const Data& recipe, Take& take);
Sound Scatter(const Data& recipe, Take& take);
Sound Notes(const Data& recipe, Take& take);

}  // namespace kessfall::bake::sound
