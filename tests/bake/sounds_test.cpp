/*
 * Runs YAML recipes through parsing, gathering and mastering, then measures the samples that come
 * out. A sound is a set of channels, and the tests look at the first one or at the loudness of the
 * whole. Levels are mostly compared with each other inside one clip, so a change of overall
 * loudness does not upset them. The last tests cover the encoded file and the faults that a wrong
 * recipe raises.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bake/core/yaml.h"
#include "bake/sounds/filter.h"
#include "bake/sounds/mastering.h"
#include "bake/sounds/ogg.h"
#include "bake/sounds/render.h"
#include "platform/audio/audio_clip.h"

namespace kessfall::bake::sound {
namespace {

/// The clip `name` of a file of recipes.
Sound Make(const std::string& yaml, const std::string& name = "a") {
  Library recipes("sound");
  // The file name given here is the one that the last test expects to find in the message of a
  // fault.
  recipes.AddAll(ParseYaml(yaml, "test.yaml"));
  return Master(name, Gather(recipes, name));
}

/// The amplitude at one frequency, between two moments.
float Amplitude(const Samples& samples, float hz, float from, float to) {
  // Correlates the samples with a cosine and a sine, so the phase of the tone does not matter. A
  // steady tone of amplitude A over N samples sums to a length near A * N / 2, which the factor 2
  // / N turns back into A. The window must not be empty, as its length is the divisor.
  Vec2 sum(0);
  for (size_t i = Frames(from); i < Frames(to); ++i) {
    const float angle = 2 * kPi * hz * Seconds(i);
    sum += samples.at(i) * Vec2(std::cos(angle), std::sin(angle));
  }
  return 2 * glm::length(sum) / static_cast<float>(Frames(to - from));
}

TEST(Sounds, NotesSoundAtTheirPitchesAndTimes) {
  const Samples tune = Make(R"(
    flute: {tone: sine}
    a: {kind: music, notes: "A4 . | C#5+A3:2", beat: 0.25, instrument: flute, trim: 1.5})")[0];
  // With a beat of 0.25 s, A4 fills 0 to 0.25, the dot rests until 0.5, and the chord of two beats
  // lasts until 1. The trim sets the full length to 1.5 s.
  EXPECT_EQ(tune.size(), Frames(1.5));
  const float note = Amplitude(tune, 440, 0, 0.25f);
  EXPECT_GT(note, 0.02);
  EXPECT_LT(Amplitude(tune, 440, 0.26f, 1), note / 30);
  EXPECT_NEAR(Amplitude(tune, 554.37f, 0.5f, 1), note, note / 5);
  EXPECT_NEAR(Amplitude(tune, 220, 0.5f, 1), note, note / 5);
}

TEST(Sounds, LevelsAloneBalanceLayersAndTheKindSetsTheLoudness) {
  const Sound sound = Make(R"(
    a: {kind: effect, length: 0.5, layers: [{tone: sine, pitch: 400, envelope: 0.01}, {tone: sine, pitch: 440, level: -6}]})");
  // A level of -6 decibels is a factor of 10^(-6/20), about 0.5. The tones lie 40 Hz apart, which
  // makes 20 whole cycles in the half second, so neither leaks into the measure of the other.
  EXPECT_NEAR(Amplitude(sound[0], 440, 0, 0.5f) / Amplitude(sound[0], 400, 0, 0.5f), 0.5, 0.02);
  EXPECT_NEAR(Loudness(Make("a: {kind: effect, noise: pink, length: 1}"), 0.4f) / Loudness(sound, 0.4f), 1, 0.01);
  EXPECT_LT(Peak(Make("a: {kind: blast, level: 12, crackle: 20, length: 1}")[0]), 0.8);
}

TEST(Sounds, AGapIsCountedFromWhereTheLayerBeforeIsLastHeard) {
  const Samples samples = Make(R"(
    a: {kind: effect, length: 0.2, layers: [{tone: sine, pitch: 400, trim: 3}, {tone: sine, pitch: 900, gap: 0.3}]})")
      [0];
  // The first layer is heard until 0.2 s, the gap ends at 0.5 and the second layer ends at 0.7.
  // Counted from the trim of 3 s, the clip would last about 3.5 s.
  EXPECT_NEAR(Seconds(samples.size()), 0.7, 0.03);
}

TEST(Sounds, ALoopJoinsWithoutAClickOrADip) {
  for (const char* source :
       {"tone: sine, pitch: 200", "noise: pink, bandpass: 300", "tone: sine, pitch: 200, reverb: [2, 0.5]"}) {
    const Samples loop = Make(fmt::format("a: {{kind: bed, loop: 1, {}, lowpass: 400}}", source))[0];
    ASSERT_EQ(loop.size(), Frames(1));
    // The largest step between neighbouring samples inside the loop serves as the measure for the
    // step from the last sample back to the first.
    float steepest = 0;
    for (size_t i = 1; i < loop.size(); ++i) steepest = std::max(steepest, std::abs(loop[i] - loop[i - 1]));
    EXPECT_LT(steepest, Peak(loop) / 8) << source;
    EXPECT_LE(std::abs(loop.front() - loop.back()), steepest * 1.01f) << source;
    // An even loop holds a tenth of its energy in its first tenth of a second. Less than half of
    // that share would be heard as a dip at the join.
    EXPECT_GT(Energy(Samples(loop.begin(), loop.begin() + kRate / 10)), Energy(loop) / 20) << source;
  }
}

TEST(Sounds, AClipThatOpensWithABlowStartsAndEndsInSilenceAndKeepsItsEdge) {
  const Samples blow = Make("a: {kind: effect, strike: plate, pitch: 300, ring: 0.3}")[0];
  EXPECT_EQ(blow.front(), 0);
  EXPECT_EQ(blow.back(), 0);
  // The fade that brings the first sample to 0 has to be over within 3 ms, or the blow would lose
  // its attack.
  EXPECT_GT(Peak(Samples(blow.begin(), blow.begin() + Frames(0.003f))), Peak(blow) / 2);
}

TEST(Sounds, EveryVoiceSpeaksAtThePitchItIsGiven) {
  for (const char* voice : {"awb", "rms", "slt", "kal16"}) {
    const Samples word = Make(fmt::format("a: {{kind: voice, say: Moon, voice: {}, pitch: 140, melody: 0}}", voice))[0];
    // The window of 0.05 s holds 7 cycles of 140 Hz. At 100 and 180 Hz, 40 Hz away, a steady 140
    // Hz makes two whole cycles against the probe and nearly cancels out.
    const auto near = [&](float hz) { return Amplitude(word, hz, 0.15f, 0.2f); };
    EXPECT_GT(near(140), 3 * std::max(near(100), near(180))) << voice;
  }
}

TEST(Sounds, ARecipeAlwaysGivesTheSameFileAndItsVariantsDiffer) {
  const std::string recipes = R"(
    a$i: {repeat: 2, kind: voice, layers: [{say: "Run.", voice: slt, pitch: 170}, {strike: plate, pitch: 100~200, ring: 0.2}]})";
  // The repeat of 2 makes a0 and a1 out of one definition, with $i as the number.
  const Sound sound = Make(recipes, "a0");
  const std::string file = EncodeOgg(sound);
  EXPECT_NE(EncodeOgg(Make(recipes, "a1")), file);
  // The bytes must agree, so the random pitch, the spoken word and the serial number of the Ogg
  // stream all have to come out the same on each run.
  EXPECT_EQ(EncodeOgg(Make(recipes, "a0")), file);
  EXPECT_NEAR(AudioClip::Load(file).length, Seconds(sound[0].size()), 1e-6);
}

TEST(Sounds, AFaultyRecipeIsRefusedWithItsLine) {
  const std::pair<const char*, const char*> kFaults[] = {
      {"noise: pink, length: 1, lopass: 300", "unknown key \"lopass\""},
      {"noise: pink, length: 1, ring: 1", "unknown key \"ring\""},
      {"noise: pink", "length"},
      {"layers: [thud]", "unknown sound \"thud\""},
      {"layers: [a]", "made of itself"},
      {"tone: sine, length: 1, pitch: [100, 0]", "above 0"},
      {"noise: pink, length: 1, envelope: {0.5: 1, 0.2: 0}", "must rise"},
      {"noise: pink, length: 1, envelope: 0", "silent"},
      {"noise: pink, length: 1, reverb: 2", "a list of 2"},
      {"notes: H2, beat: 1, instrument: {tone: sine}", "not a note"},
  };
  for (const auto& [recipe, fault] : kFaults) {
    const std::string yaml = fmt::format("\na: {{kind: effect, {}}}", recipe);
    EXPECT_THAT([&] { Make(yaml); }, testing::ThrowsMessage<ContentError>(
                                         testing::AllOf(testing::HasSubstr("test.yaml:2"), testing::HasSubstr(fault))))
        << recipe;
  }
}

}  // namespace
}  // namespace kessfall::bake::sound
