#pragma once

#include "platform/scene/behaviour.h"

namespace kessfall {

/// A place that soldiers and roaming creatures walk to. Once reached it is barred for a while, so that they move on.
class NTFWayPoint : public Behaviour {
 public:
  bool stop = false;      ///< Barred for soldiers.
  bool stop049 = false;   ///< Barred for 049.
  bool elevator = false;  ///< Only an elevator leads here, so it is never a patrol's goal.

  void Stop();
  void Stop049();

  void Describe(Fields& fields) override;

 private:
  void wait() { stop = false; }
  void wait049() { stop049 = false; }
};

}  // namespace kessfall
