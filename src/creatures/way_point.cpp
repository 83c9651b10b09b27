/*
 * Bars a way point for soldiers or for 049 when asked, and has a timer lift the bar again; the two
 * flags and their timers are independent.
 */
#include "creatures/way_point.h"

namespace kessfall {
namespace {

constexpr float kSoldierBarSeconds = 90;
constexpr float k049BarSeconds = 120;

}  // namespace

KESSFALL_COMPONENT(NTFWayPoint);

void NTFWayPoint::Describe(Fields& fields) {
  fields.Optional("elevator", elevator);
  fields.State("stop", stop);
  fields.State("stop049", stop049);
}

void NTFWayPoint::Stop() {
  stop = true;
  Invoke(&NTFWayPoint::wait, kSoldierBarSeconds);
}

void NTFWayPoint::Stop049() {
  stop049 = true;
  Invoke(&NTFWayPoint::wait049, k049BarSeconds);
}

}  // namespace kessfall
