// Spoken words, through Flite.
#include <flite/flite.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <mutex>

#include "bake/sounds/sources.h"
#include "platform/content/codecs.h"

extern "C" {
#include <flite/cst_cg.h>

cst_voice* register_cmu_us_awb(const char* folder);
cst_voice* register_cmu_us_rms(const char* folder);
cst_voice* register_cmu_us_slt(const char* folder);
cst_voice* register_cmu_us_kal16(const char* folder);
}

namespace kessfall::bake::sound {
namespace {

constexpr std::array kVoiceNames{"awb", "rms", "slt", "kal16"};
constexpr std::array kVoices{register_cmu_us_awb, register_cmu_us_rms, register_cmu_us_slt, register_cmu_us_kal16};
constexpr float kSilence = 0.01f;
constexpr float kMarginSeconds = 0.03f;

struct Speaker {
  size_t voice;
  float pitch;
  float melody;  ///< How far the pitch strays, as a share of it.
  float pace;
  float size;
};

/// One of the voices has a fixed tune, which takes no notice of the pitch that is asked for. This switches it off.
void FreePitch(cst_voice& voice) {
  static cst_cg_db freed;
  if (!feat_present(voice.features, "cg_db")) return;
  const cst_cg_db& model = *val_cg_db(feat_val(voice.features, "cg_db"));
  if (!model.spamf0) return;
  freed = model;
  freed.spamf0 = 0;
  feat_set(voice.features, "cg_db", cg_db_val(&freed));
}

Samples Synthesise(const std::string& text, const Speaker& speaker) {
  // Flite's voices are globals, and its noise comes from `rand`.
  static std::mutex mutex;
  const std::scoped_lock lock(mutex);
  std::srand(1);

  // A larger speaker is a slowed-down one, so Flite is asked to speak that much higher and faster.
  cst_voice* voice = kVoices[speaker.voice](nullptr);
  FreePitch(*voice);
  flite_feat_set_float(voice->features, "int_f0_target_mean", speaker.pitch * speaker.size);
  flite_feat_set_float(voice->features, "int_f0_target_stddev", speaker.pitch * speaker.size * speaker.melody);
  flite_feat_set_float(voice->features, "duration_stretch", 1 / (speaker.pace * speaker.size));
  const std::unique_ptr<cst_wave, void (*)(cst_wave*)> wave(flite_text_to_wave(text.c_str(), voice), delete_wave);
  if (!wave) return {};
  const double speed = static_cast<double>(wave->sample_rate) / kRate / speaker.size;
  return Resampled(Samples(wave->samples, wave->samples + wave->num_samples), speed);
}

void TrimSilence(Samples& samples) {
  for (int end = 0; end < 2; ++end) {
    samples.resize(AudibleLength(samples, kSilence) + Frames(kMarginSeconds));
    FadeEnds(samples, 0, Frames(kMarginSeconds));
    std::ranges::reverse(samples);
  }
}

}  // namespace

Sound Say(const Data& recipe, Take& take) {
  const Speaker speaker{
      .voice = DecodeChoice(recipe.At("voice"), kVoiceNames),
      .pitch = take.Positive(recipe.At("pitch")),
      .melody = take.Number(recipe["melody"], 0.13f),
      .pace = take.Positive(recipe["pace"], 1),
      .size = take.Positive(recipe["size"], 1),
  };
  const Data& script = recipe["say"];
  Samples speech;
  for (const Data& item : script.IsList() ? script.Items() : std::vector{script}) {
    if (item.IsNumber()) {
      speech.resize(speech.size() + Frames(item.AsNumber()));
      continue;
    }
    Samples phrase = Synthesise(item.AsText(), speaker);
    TrimSilence(phrase);
    Add(speech, phrase, speech.size(), 1);
  }
  return {speech};
}

}  // namespace kessfall::bake::sound
