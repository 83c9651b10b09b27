/*
 * Plays generated tones and checks either the source's own account of its playback or the recorded
 * mix. A test that listens starts the recording first, then changes a source or the listener and
 * calls `Listen`, which skips the moment of transition. The expected levels follow from the tone's
 * amplitude of 0.25, and the times from its length.
 */
#include "platform/audio/audio.h"

#include <sndfile.h>

#include <cmath>
#include <fstream>

#include "platform/core/random.h"
#include "platform/time/time.h"
#include "support/engine_test.h"

namespace kessfall {
namespace {

class AudioTest : public EngineTest {
 protected:
  /// A 441 Hz tone in a WAV file.
  Asset<AudioClip> Tone(double seconds, float amplitude = 0.25f) {
    Recording tone;
    for (int i = 0; i < std::lround(seconds * Recording::kRate); ++i) {
      // A period is 100 samples, and every sample is inserted twice, once for each channel.
      tone.samples.insert(tone.samples.end(), 2, amplitude * std::sin(2 * kPi * (i % 100) / 100));
    }
    // Length and amplitude are in the name, so different tones of one test don't overwrite each
    // other's files.
    const auto file = dataFolder.Path() / fmt::format("tone {} {}.wav", seconds, amplitude);
    tone.WriteWav(file);
    return AudioClip::Open(file);
  }

  /// The mix once changes have settled.
  Recording Listen() {
    Wait(0.1);
    // Throws away what was recorded while the change was settling.
    Audio::TakeRecording();
    Wait(0.2);
    return Audio::TakeRecording();
  }

  Ref<GameObject> ears = CreateObject("ears")->AddComponent<AudioListener>()->Owner();
  Ref<AudioSource> source = CreateObject("source")->AddComponent<AudioSource>();
};

// With the time scale at 0, game time stands still and the sound must run on regardless. At pitch
// 2, 0.25 seconds play half of the one-second clip.
TEST_F(AudioTest, AClipLastsItsLengthOverItsPitchInRealTimeWithPausesLeftOut) {
  Time::SetScale(0);
  source->pitch = 2;
  source->Play(Tone(1));
  Wait(0.25);
  EXPECT_NEAR(source->PlaybackTime(), 0.5, 1e-4);

  source->Pause();
  Wait(1);
  EXPECT_FALSE(source->IsPlaying());
  source->Play();
  // The remaining half takes 0.25 seconds, which is 15 frames at 60 a second: still playing after
  // 14, ended after one more.
  Frames(14);
  EXPECT_TRUE(source->IsPlaying());
  Frames(1);
  EXPECT_FALSE(source->IsPlaying());

  source->UnPause();
  EXPECT_FALSE(source->IsPlaying()) << "what has ended is not resumed";
}

TEST_F(AudioTest, OneShotsOutliveAChangeOfClipButNeverLoopNorOutliveTheObject) {
  source->loop = true;
  source->Play(Tone(0.1));
  source->PlayOneShot(Tone(0.5));
  // Ends the looping clip but not the one-shot, which lasts its 0.5 seconds and then stops
  // although `loop` is set.
  source->SetClip(nullptr);
  Wait(0.4);
  EXPECT_TRUE(source->IsPlaying());
  Wait(0.1);
  EXPECT_FALSE(source->IsPlaying());

  source->playOnEnable = true;
  source->Play(Tone(0.1));
  source->Owner().SetActive(false);
  // An inactive object must start nothing. Once it is active again, `playOnEnable` brings back the
  // looping clip; a second later no one-shot of 0.5 could still account for the sound.
  source->PlayOneShot(Tone(0.5));
  EXPECT_FALSE(source->IsPlaying());
  source->Owner().SetActive(true);
  Wait(1);
  EXPECT_TRUE(source->IsPlaying());
  Destroy(source->Owner());
  // The mixer has to run on after the source it was playing is gone.
  Frames(2);
}

TEST_F(AudioTest, APositionalSoundComesFromItsSideAndFadesWithDistance) {
  Audio::StartRecording();
  source->loop = true;
  source->Play(Tone(0.5));
  source->Owner().SetPosition({3, 0, 0});
  const Recording right = Listen();
  EXPECT_GT(right.Level(1), 2 * right.Level(0));

  // The source stays where it is; turning the listener around moves it from the right channel to
  // the left.
  ears->SetRotation(Yaw(180));
  const Recording left = Listen();
  EXPECT_GT(left.Level(0), 2 * left.Level(1));

  source->Owner().SetPosition({15, 0, 0});
  // The distance grows from 3 to 15. A level that falls with distance as 1/d would give 0.2,
  // inside the allowed range.
  EXPECT_THAT(Listen().Level(0) / left.Level(0), testing::AllOf(testing::Gt(0.1), testing::Lt(0.4)));
  source->Owner().SetPosition({30, 0, 0});
  EXPECT_LT(Listen().Peak(), 1e-4);

  source->positional = false;
  Audio::SetMasterVolume(0.5f);
  // Without a position, distance no longer counts: 0.25 at half the master volume is 0.125.
  EXPECT_NEAR(Listen().Peak(), 0.125, 0.005);
}

TEST_F(AudioTest, ALoopHasNoGapAndOnlyPositionalSoundsRing) {
  Audio::StartRecording();
  Audio::SetReverb(Reverb::kHall);
  source->positional = false;
  source->loop = true;
  // The length is 3000 samples, 30 whole periods, so the end joins the start smoothly if the loop
  // adds or loses nothing.
  source->Play(Tone(300.0 / Recording::kRate * 10));
  const std::vector<float> samples = Listen().samples;
  // 200 values are one period of 100 samples in two channels. The recording spans at least two
  // joins, and a gap at one would break the match.
  for (size_t i = 200; i < samples.size(); ++i) ASSERT_NEAR(samples[i], samples[i - 200], 1e-3) << i;
  source->Stop();
  EXPECT_LT(Listen().Peak(), 1e-4);

  source->positional = true;
  source->PlayOneShot(Tone(0.1));
  // The tone ends within this wait, so what is heard next can only be its reverberation.
  Wait(0.2);
  EXPECT_GT(Listen().Peak(), 1e-3);
}

// The silent sounds come first and at half volume, the tone last and at full volume. It must win a
// voice by its volume, and as the others add nothing to the mix, the peak is its own.
TEST_F(AudioTest, TheLoudestVoicesAreHeardWhenThereAreTooMany) {
  Audio::StartRecording();
  source->positional = false;
  const Asset<AudioClip> silence = Tone(1, 0);
  for (int i = 0; i < 300; ++i) source->PlayOneShot(silence, 0.5f);
  source->PlayOneShot(Tone(1));
  EXPECT_NEAR(Listen().Peak(), 0.25, 0.01);
}

TEST_F(AudioTest, CompressedFilesPlayAndEndEvenWhenCutShort) {
  Audio::StartRecording();
  source->positional = false;
  std::vector<float> samples(Recording::kRate * 2);
  for (float& sample : samples) sample = Random::Range(-0.2f, 0.2f);
  for (const int format : {SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, SF_FORMAT_OGG | SF_FORMAT_VORBIS}) {
    const auto file = dataFolder.Path() / std::to_string(format);
    SF_INFO info{.samplerate = Recording::kRate, .channels = 1, .format = format};
    SNDFILE* encoder = sf_open(file.c_str(), SFM_WRITE, &info);
    sf_write_float(encoder, samples.data(), std::ssize(samples));
    sf_close(encoder);

    source->Play(AudioClip::Open(file));
    // Lossy encoders may pad the sound, hence the tolerance.
    EXPECT_NEAR(LengthOf(source->Clip()), 2, 0.1);
    EXPECT_GT(Listen().Level(0), 0.02);

    std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
    source->Play(AudioClip::Open(file));
    Wait(2.2);
    // The shortened file must come to an end by itself, at the latest when the whole one would
    // have.
    EXPECT_FALSE(source->IsPlaying());
  }
}

// The endings promise three formats, while the text merely begins like an Ogg file. Opening must
// yield nothing rather than a clip that fails later.
TEST_F(AudioTest, ADamagedOrVanishedFilePlaysNothing) {
  for (const char* name : {"a.mp3", "a.ogg", "a.wav"}) {
    std::ofstream(dataFolder.Path() / name) << "OggS RIFF and then nothing of the kind";
    EXPECT_FALSE(AudioClip::Open(dataFolder.Path() / name)) << name;
  }
  EXPECT_FALSE(AudioClip::Open(dataFolder.Path() / "missing.ogg"));

  Audio::StartRecording();
  source->Play(Tone(1));
  // The clip was opened properly and loses its file only while in use, which must give silence.
  std::filesystem::remove(source->Clip()->file);
  EXPECT_LT(Listen().Peak(), 1e-4);
}

}  // namespace
}  // namespace kessfall
