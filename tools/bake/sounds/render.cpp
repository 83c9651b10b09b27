/*
 * Makes one finished sound out of a recipe. Gather first replaces the names in a recipe by the
 * recipes they stand for, level by level, so that Render needs no library. Render picks the
 * source, lets it make the raw sound, has Process run the remaining keys over it as effects, and
 * sets the loudness last. Process calls Render again for `before` and `after`, and itself for the
 * chains of `through`. The Take handed along carries the dice and the inherited length and note,
 * so the order of draws is part of the result.
 */
#include "bake/sounds/render.h"

#include <algorithm>

#include "bake/sounds/effects.h"
#include "bake/sounds/sources.h"
#include "platform/core/math.h"
#include "platform/core/strings.h"

namespace kessfall::bake::sound {
namespace {

constexpr int kDeepestNesting = 24;
constexpr float kClicklessSeconds = 0.001f;
constexpr float kLongestOverlap = 2;

enum class Crossfade { kCoherent, kNoisy };

/// A source that fills a loop runs on past the end and fades out there, over its own beginning.
template <Samples (*kGenerate)(const Data&, size_t, Take&), Crossfade kCrossfade = Crossfade::kNoisy>
Sound Sustained(const Data& recipe, Take& take) {
  const float length = take.Length(recipe);
  const bool overlaps = take.fillsLoop && !recipe.Has("length");
  // A loop of 4 s overlaps by 1 s, one of 12 s by the full 2 s. A recipe with a `length` of its
  // own isn't tied to the loop and gets no overlap.
  const size_t overlap = overlaps ? Frames(std::min(length / 4, kLongestOverlap)) : 0;
  Samples samples = kGenerate(recipe, Frames(length) + overlap, take);
  for (size_t i = 0; i < overlap; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(overlap);
    // Where two stretches are alike, their amplitudes add, and t + (1 - t) stays 1. Where they are
    // unrelated, their powers add, and the squares of the sine and of its mirror image, a cosine,
    // sum to 1. The wrong choice would make the seam swell or sag.
    const auto gain = [](float x) { return kCrossfade == Crossfade::kCoherent ? x : std::sin(x * kPi / 2); };
    samples[i] *= gain(t);
    samples[Frames(length) + i] *= gain(1 - t);
  }
  // That is 16 frames in and 128 out, at the very ends of the samples, with the overlap included.
  FadeEnds(samples, Frames(kClicklessSeconds / 2), Frames(4 * kClicklessSeconds));
  return {std::move(samples)};
}

// `settings` lists the keys that `make` reads by itself. Process skips them; a key left out here
// would be passed to ApplyEffect as if it were an effect.
struct Source {
  std::string_view key;
  Sound (*make)(const Data&, Take&);
  std::string_view settings;
};

// Render takes the first row whose key the recipe has, so the order of the rows decides for a
// recipe with two such keys; the other one is then treated as an effect.
constexpr Source kSources[] = {
    {"noise", Sustained<Noise>, "length"},
    {"tone", Sustained<Tone, Crossfade::kCoherent>, "length pitch ratio vibrato drift unison fm"},
    {"friction", Sustained<Friction>, "length jitter"},
    {"crackle", Sustained<Crackle>, "length grain"},
    {"vowels", Sustained<Vowels>, "length pitch ratio vibrato drift breath rough size"},
    {"strike", Strike, "pitch ratio ring bright"},
    {"say", Say, "voice pitch melody pace size"},
    {"layers", Layers, "length pitch"},
    {"scatter", Scatter, "length every jitter strength takes vary detune spread"},
    {"notes", Notes, "instrument beat times transpose hold loose vary detune spread"},
};
constexpr std::string_view kSharedSettings = "at gap pan level q";
/// The keys whose value is a recipe, or a list of them.
constexpr std::string_view kNestingKeys = "layers scatter instrument through bed vocode before after";

bool IsAmong(std::string_view key, std::string_view words) { return std::ranges::count(Split(words, ' '), key) > 0; }

Data GatherParts(const Library& recipes, Data recipe, int depth);

/// `use` is a name, a map that may have `from`, or a list of those.
Data GatherUse(const Library& recipes, const Data& use, int depth) {
  // Each list and each nested recipe adds to the depth, so a recipe that leads back to itself
  // stops here instead of recursing without end.
  if (depth > kDeepestNesting) use.Fail("this sound is made of itself");
  if (use.IsList()) {
    Data list = Data::List();
    for (const Data& item : use.Items()) list.Append(GatherUse(recipes, item, depth + 1));
    return list;
  }
  Data recipe = use.IsMap() ? recipes.Resolve(use) : recipes.Get(use, {});
  // A whole clip can serve as a part.
  if (recipe.Has("loop") && !recipe.Has("length")) recipe.Set("length", recipe["loop"]);
  // By now a clip with a `loop` of 8 has a `length` of 8. Process would hand both of these keys to
  // ApplyEffect, so they must go.
  recipe.Remove("loop");
  recipe.Remove("kind");
  return GatherParts(recipes, std::move(recipe), depth);
}

Data GatherParts(const Library& recipes, Data recipe, int depth) {
  for (const std::string_view key : Split(kNestingKeys, ' ')) {
    if (recipe.Has(key)) recipe.Set(std::string(key), GatherUse(recipes, recipe[key], depth + 1));
  }
  return recipe;
}

void Normalise(Sound& sound, float decibels) {
  const float loudness = Loudness(sound, kLayerSeconds);
  // Silence has no gain that would bring it to a loudness, and the division below would be by
  // zero.
  if (loudness == 0) return;
  for (Samples& channel : sound) Scale(channel, FromDecibels(decibels) / loudness);
}

Sound Joined(Sound first, const Sound& second) {
  // The second sound starts where the first seems over, not where its samples end, so a ringing
  // tail carries on beneath it.
  Add(first, second, Ending(first), 1);
  return first;
}

void Process(Sound& sound, const Data& recipe, const Source& source, Take& take) {
  for (const Data& entry : recipe.Entries()) {
    const std::string& key = entry.Key();
    if (key == source.key || IsAmong(key, source.settings) || IsAmong(key, kSharedSettings)) continue;
    if (key == "through") {
      // Chains run one after another, each on the result of the last. They have no source, so a
      // key such as `pitch` isn't skipped inside them.
      for (const Data& chain : entry.IsList() ? entry.Items() : std::vector{entry}) Process(sound, chain, {}, take);
    } else if (key == "before" || key == "after") {
      // Render gives the other sound a loudness of 1 times its `level`. Bringing this one to 1
      // first makes that `level` relative to it.
      Normalise(sound, 0);
      const Sound other = Render(entry, take.Part());
      sound = key == "before" ? Joined(other, sound) : Joined(sound, other);
    } else if (!ApplyEffect(sound, entry, recipe, take)) {
      entry.Fail("unknown key \"{}\"", key);
    }
  }
}

}  // namespace

Data Gather(const Library& recipes, const std::string& name) { return GatherParts(recipes, recipes.Get(name), 0); }

Sound Render(const Data& recipe, Take take) {
  const auto source = std::ranges::find_if(kSources, [&](const Source& each) { return recipe.Has(each.key); });
  if (source == std::end(kSources)) recipe.Fail("a sound needs a source, like \"noise\", \"strike\" or \"layers\"");
  // The source draws from dice of its own, so however many draws it makes, the effects below get
  // the same ones.
  Take player = take.Part();
  Sound sound = source->make(recipe, player);
  Process(sound, recipe, *source, take);
  Normalise(sound, take.Number(recipe["level"], 0));
  return sound;
}

}  // namespace kessfall::bake::sound
