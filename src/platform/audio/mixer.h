#pragma once

#include <deque>
#include <map>
#include <memory>

#include "platform/audio/channel.h"

namespace kessfall {

/// Makes an OpenAL device sound like the latest `Mix`. Only one may exist at a time.
class Mixer {
 public:
  /// Takes over `device`. Throws if that is null or can't be used.
  Mixer(ALCdevice* device, const ALCint* attributes);

  ALCdevice* Device() const { return device_.get(); }
  void Apply(const Mix& mix);
  /// Keeps the voices supplied. It must be called many times a second; `seconds` have passed since the last call.
  void Feed(double seconds);

 private:
  /// A voice that has left the mix. It runs on muted for a moment, since cutting it off would click.
  struct Leaver {
    std::unique_ptr<Channel> channel;
    double until;
  };
  using Context = std::unique_ptr<ALCcontext, void (*)(ALCcontext*)>;

  static Context MakeCurrentContext(ALCdevice* device, const ALCint* attributes);
  std::unique_ptr<Channel> OpenChannel(const Voice& voice) const;
  void LoadReverb();

  std::unique_ptr<ALCdevice, ALCboolean (*)(ALCdevice*)> device_;
  Context context_;
  AlEffectSlot reverbSlot_;
  Reverb reverb_ = Reverb::kNone;
  std::map<uint64_t, std::unique_ptr<Channel>> channels_;  ///< By voice id; null where the clip can't be read.
  std::deque<Leaver> leavers_;
  double now_ = 0;
};

}  // namespace kessfall
