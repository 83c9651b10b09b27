// Sounds made of other sounds, placed in time.
#include <algorithm>
#include <map>

#include "bake/sounds/render.h"
#include "bake/sounds/sources.h"
#include "platform/core/strings.h"

namespace kessfall::bake::sound {
namespace {

// How many different grains Scatter renders when the recipe doesn't say.
constexpr int kUsualTakes = 6;

// Always the centre for a mono take, whatever the recipe asks.
float Pan(float pan, const Take& take) { return take.stereo ? std::clamp(pan, -1.0f, 1.0f) : 0; }

/// Adds one of many like sounds, as unevenly as the recipe's `vary`, `detune` and `spread` allow.
void AddUnevenly(Sound& target, Sound sound, double seconds, const Data& recipe, Take& take) {
  // One speed serves all channels, which keeps them aligned. Resampling changes the length along
  // with the pitch.
  if (const Data* detune = recipe.Find("detune")) {
    const float range = take.Number(*detune);
    const float speed = FromSemitones(range * take.Noise());
    for (Samples& channel : sound) channel = Resampled(channel, speed);
  }
  // Drawn from minus `vary` up to 0 decibels, so variation only makes a sound quieter: at 6 the
  // gain lies between about 0.5 and 1.
  const float gain = FromDecibels(take.Between(-take.Number(recipe["vary"], 0), 0));
  const float spread = take.Number(recipe["spread"], 0);
  Add(target, sound, Frames(seconds), gain, Pan(spread * take.Noise(), take));
}

/// For a grain or a note, which has a length of its own.
Take Detached(Take& take, std::optional<float> length) {
  Take part = take.Part();
  part.length = length;
  part.fillsLoop = false;
  return part;
}

}  // namespace

Sound Layers(const Data& recipe, Take& take) {
  // This replaces the caller's own take, so the new length holds there too once Layers has
  // returned.
  if (recipe.Has("length")) take = Detached(take, take.Length(recipe));
  if (recipe.Has("pitch")) take.note = take.Positive(recipe["pitch"]);

  Sound sum(1);
  float previousEnd = 0;
  for (const Data& layer : recipe["layers"].Items()) {
    Take part = take.Part();
    // `gap` counts from the end of the layer before and wins over `at`, which counts from the
    // start of the whole. If the last layer began at 1 s and ended 0.5 s later, a gap of -0.1
    // starts this one at 1.4 s.
    const float start = layer.Has("gap") ? previousEnd + part.Number(layer["gap"]) : part.Number(layer["at"], 0);
    const float pan = Pan(part.Number(layer["pan"], 0), part);
    const Sound sound = Render(layer, part.Part());
    Add(sum, sound, Frames(start), 1, pan);
    previousEnd = start + Seconds(Ending(sound));
  }
  return sum;
}

Sound Scatter(const Data& recipe, Take& take) {
  const size_t frames = Frames(take.Length(recipe));
  const Samples every = take.Sweep(recipe.At("every"), frames);
  const float jitter = std::clamp(take.Number(recipe["jitter"], 0), 0.0f, 1.0f);
  const Samples strength = take.Curve(recipe["strength"], frames, 1);
  // Rounded up, so that a fraction still gives one take and the modulo below never divides by
  // zero.
  const auto takes = static_cast<size_t>(std::ceil(take.Positive(recipe["takes"], kUsualTakes)));

  Sound sum(1);
  std::vector<Sound> grains;
  // Half a frame short, so that a period that divides the length doesn't put one more grain at the very end.
  for (double time = 0; time * kRate + 0.5 < static_cast<double>(frames);) {
    const bool isNew = grains.size() < takes;
    if (isNew) grains.push_back(Render(recipe["scatter"], Detached(take, std::nullopt)));
    // Only the first grains are rendered; later ones pick among them at random. Each is a copy,
    // because the scaling below must not touch the stored take. The modulo keeps a draw that lands
    // on the upper bound inside the list.
    Sound grain = isNew ? grains.back() : grains[static_cast<size_t>(take.Between(0, takes)) % takes];
    for (Samples& channel : grain) Scale(channel, strength[Frames(time)]);
    AddUnevenly(sum, std::move(grain), time, recipe, take);
    time += every[Frames(time)] * (1 + jitter * take.Noise());
  }
  return sum;
}

Sound Notes(const Data& recipe, Take& take) {
  const Data& score = recipe["notes"];
  const float beat = take.Positive(recipe.At("beat"));
  const float transposition = FromSemitones(take.Number(recipe["transpose"], 0));
  const float looseness = take.Number(recipe["loose"], 0);
  const int rounds = recipe.Has("times") ? recipe["times"].AsInt() : 1;

  Sound sum(1);
  // Rendering is the slow part, so a note that returns, in a later round too, is rendered once and
  // varied afresh each time by AddUnevenly.
  std::map<std::pair<float, float>, Sound> played;  // By pitch and length.
  double time = 0;
  for (int round = 0; round < rounds; ++round) {
    for (const std::string_view word : Split(score.AsText(), ' ')) {
      if (word.empty() || word == "|") continue;
      const size_t colon = word.find(':');
      // A word is notes joined by "+", then optionally a colon and a number of beats, otherwise
      // one beat. With a beat of 0.5 s, "x+y:3" plays x and y together and moves on by 1.5 s.
      const Data beats = Data::Scalar(std::string(colon == std::string_view::npos ? "1" : word.substr(colon + 1)));
      if (!beats.IsNumber() || beats.AsNumber() <= 0) score.Fail("\"{}\" has no number of beats", word);
      const float length = beat * beats.AsFloat();

      for (const std::string_view name : Split(word.substr(0, colon), '+')) {
        if (name == ".") continue;
        const std::optional<float> pitch = NotePitch(name);
        if (!pitch) score.Fail("\"{}\" is not a note", name);
        Sound& sound = played[{*pitch, length}];
        // Looking up a new key has just put an empty sound in the map, which marks it as not yet
        // rendered.
        if (sound.empty()) {
          // `hold` lengthens the note but not the step to the next word, so held notes overlap.
          Take player = Detached(take, length + take.Number(recipe["hold"], 0));
          player.note = *pitch * transposition;
          sound = Render(recipe.At("instrument"), player);
        }
        // The delay is drawn for each note and never added to `time`, so the notes of a chord
        // separate slightly but the beat doesn't drift.
        AddUnevenly(sum, sound, time + take.Between(0, looseness), recipe, take);
      }
      time += length;
    }
  }
  return sum;
}

}  // namespace kessfall::bake::sound
