#pragma once

#include "platform/scene/behaviour.h"

namespace kessfall {

/// The sounds of a facility falling apart: noises from afar, and now and then the loudspeakers.
class StartBreachSounds : public Behaviour {
 public:
  bool first = true;  ///< The announcement is still due.

  /// Has the announcement follow the alarm, and a scream the announcement.
  void PlayScripted();

  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void miniUpdate();
  void play();
  void playDiriz();
};

}  // namespace kessfall
