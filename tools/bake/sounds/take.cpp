/*
 * Turns the values of a recipe into numbers and into curves with one value per frame, with dice
 * that give the same throws for the same seed. Number reads a single value, Trace joins such
 * values into a curve, and Pitch multiplies several curves together. Every draw moves `state_` on,
 * so adding, dropping or reordering calls changes all later draws from the same Take. Part splits
 * off a Take with a state of its own.
 */
#include "bake/sounds/take.h"

#include <utility>

#include "bake/core/hash.h"
#include "platform/core/math.h"

namespace kessfall::bake::sound {
namespace {

constexpr float kDriftRate = 3;

std::optional<float> ParseNumber(std::string_view text) {
  const Data number = Data::Scalar(std::string(text));
  return number.IsNumber() ? number.AsFloat() : NotePitch(text);
}

}  // namespace

Take Take::Part() {
  Take part = *this;
  // The part costs its parent two draws, however many it makes itself. The state must not be 0,
  // for shifts and exclusive ors would keep it there for good; hence the lowest bit.
  part.state_ = HashOf(Noise(), Noise()).Seed() | 1;
  return part;
}

Samples Take::Wander(size_t frames, float rate) {
  Samples values(frames);
  float from = Noise();
  for (size_t start = 0; start < frames;) {
    // At a rate of 3 a stretch lasts 0.17 to 0.5 s. The added frame keeps it from being 0 long,
    // which would stall the loop.
    const size_t span = Frames(Between(0.5f, 1.5f) / rate) + 1;
    const float to = Noise();
    for (size_t i = 0; i < span && start + i < frames; ++i) {
      // The curve is flat at both ends of a stretch, so one runs into the next without a kink.
      values[start + i] = from + (to - from) * glm::smoothstep<float>(0, span, i);
    }
    from = to;
    start += span;
  }
  return values;
}

float Take::Number(const Data& data) {
  if (data.IsNumber()) return data.AsFloat();
  const std::string_view text = data.AsText();
  const size_t tilde = text.find('~');
  const auto low = ParseNumber(text.substr(0, tilde));
  // For "2~5" the two ends are 2 and 5. Without a tilde the first `substr` takes the whole text,
  // and both ends are the same. A note such as "A4" therefore uses up a draw, which a plain number
  // doesn't.
  const auto high = tilde == std::string_view::npos ? low : ParseNumber(text.substr(tilde + 1));
  if (!low || !high) data.Fail("expected a number, a range or a note, found \"{}\"", text);
  return Between(*low, *high);
}

float Take::Positive(const Data& data) {
  const float value = Number(data);
  // The test is on the value drawn, so a range that reaches below 0 fails on some draws and passes
  // on others.
  if (value <= 0) data.Fail("expected a number above 0, found {}", data.AsText());
  return value;
}

Samples Take::Curve(const Data& data, size_t frames, float fallback) {
  return data.IsNull() ? Samples(frames, fallback) : Curve(data, frames);
}

Samples Take::Trace(const Data& data, size_t frames, bool inOctaves) {
  const auto value = [&](const Data& point) { return inOctaves ? Positive(point) : Number(point); };
  // A range is drawn once here and holds for all the frames.
  if (!data.IsList() && !data.IsMap()) return Samples(frames, value(data));
  const std::vector<Data>& points = data.IsList() ? data.Items() : data.Entries();
  if (points.size() < 2) data.Fail("a curve needs two points or more");

  Samples values;
  values.reserve(frames);
  double from = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    Data time = Data::Scalar(points[i].Key());
    time.SetOrigin(points[i].Where());
    // Three points in a list over 100 frames fall at frames 0, 50 and 100. The keys of a map are
    // seconds, so 0.5 means frame 16000.
    const size_t end = data.IsList() ? frames * i / (points.size() - 1) : Frames(time.AsNumber());
    if (end < values.size()) time.Fail("the times of a curve must rise");
    const double to = value(points[i]);
    // Before the first point of a map the curve is level at that point's value.
    if (i == 0) from = to;
    // Two points on the same frame make a jump; the minimum of 1 avoids dividing by zero.
    const auto steps = static_cast<double>(std::max<size_t>(end - values.size(), 1));
    // From 100 to 400 in two steps the factor is 2, so the curve passes 200, an octave from either
    // end. A straight line would pass 250. Positive has already refused the values for which this
    // ratio makes no sense.
    const double factor = inOctaves ? std::pow(to / from, 1 / steps) : 1;
    const double addend = inOctaves ? 0 : (to - from) / steps;
    for (; values.size() < end; from = from * factor + addend) values.push_back(static_cast<float>(from));
    // Starting again from the exact value drops the rounding errors gathered on the way.
    from = to;
  }
  // Holds the last value up to the end, or cuts off what a map gives beyond it.
  values.resize(frames, static_cast<float>(from));
  return values;
}

float Take::Length(const Data& recipe) {
  return length ? Positive(recipe["length"], *length) : Positive(recipe.At("length"));
}

Samples Take::Pitch(const Data& recipe, size_t frames) {
  // A bend of a few semitones is near enough to linear.
  constexpr float kSemitone = 0.0578f;

  // An inherited note is used only if the recipe has no `pitch`; with neither, At is left to deal
  // with the lack of one.
  Samples pitch = note && !recipe.Has("pitch") ? Samples(frames, *note) : Sweep(recipe.At("pitch"), frames);
  if (const Data* ratio = recipe.Find("ratio")) {
    const Samples ratios = Sweep(*ratio, frames);
    for (size_t i = 0; i < frames; ++i) pitch[i] *= ratios[i];
  }
  if (const Data* vibrato = recipe.Find("vibrato")) {
    const float step = 2 * kPi * Positive(Setting(*vibrato, 0)) / kRate;
    const Samples depth = Curve(Setting(*vibrato, 1, 2), frames);
    // A depth of 1 swings the pitch by 5.78% either way, so 440 Hz rises to about 465 Hz; a true
    // semitone up is 466 Hz.
    for (size_t i = 0; i < frames; ++i) pitch[i] *= 1 + kSemitone * depth[i] * std::sin(step * static_cast<float>(i));
  }
  if (const Data* drift = recipe.Find("drift")) {
    const float depth = kSemitone * Number(Setting(*drift, 0));
    const Samples wander = Wander(frames, Positive(Setting(*drift, 1), kDriftRate));
    for (size_t i = 0; i < frames; ++i) pitch[i] *= 1 + depth * wander[i];
  }
  return pitch;
}

std::optional<float> NotePitch(std::string_view name) {
  constexpr std::string_view kScale = "C D EF G A B";
  constexpr float kPitchOfC0 = 16.3516f;

  if (name.size() < 2 || name.size() > 3 || name.back() < '0' || name.back() > '9') return std::nullopt;
  // The place of a letter in `kScale` is its number of semitones above C, with blanks for the
  // black keys. "A4" gives 12 * 4 + 9 = 57 semitones above C0, which is 440 Hz.
  const size_t step = kScale.find(name[0]);
  const int accidental = name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
  // The middle one of three characters has to be a sharp or a flat.
  if (step == std::string_view::npos || (name.size() == 3 && accidental == 0)) return std::nullopt;
  return kPitchOfC0 * FromSemitones(static_cast<float>(12 * (name.back() - '0') + static_cast<int>(step) + accidental));
}

const Data& Setting(const Data& list, size_t index, size_t least) {
  // Results are references, so the null one must outlive the call.
  static const Data kLeftOut;
  if ((list.IsList() ? list.Items().size() : 1) < least) list.Fail("expected a list of {} or more", least);
  if (!list.IsList()) return index == 0 ? list : kLeftOut;
  return index < list.Items().size() ? list.Items()[index] : kLeftOut;
}

}  // namespace kessfall::bake::sound
