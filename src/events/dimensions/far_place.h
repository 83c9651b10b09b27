#pragma once

#include "platform/audio/reverb.h"
#include "platform/scene/behaviour.h"

namespace kessfall {

/// A place far from the facility, with air of its own. It goes by where the player is, so that it notices every way
/// out: a restore and the console too.
class FarPlace : public Behaviour {
 public:
  void Describe(Fields& fields) override;

 protected:
  /// Catches up with the player's position now, and not only in the next frame.
  void NoticePlayer();
  virtual void OnArrival() {}
  virtual void OnDeparture() {}

 private:
  void Update() override { NoticePlayer(); }

  Ref<GameObject> air_;  ///< Holds the `Atmosphere`, and is on while the player is here.
  Reverb reverb_ = Reverb::kNone;
};

}  // namespace kessfall
