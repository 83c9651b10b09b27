#include "platform/core/ref.h"

#include <deque>
#include <vector>

namespace kessfall {
namespace {

struct Slots {
  std::deque<uint64_t> serials;
  std::vector<uint64_t*> unused;
  uint64_t lastSerial = 0;
};

// Never freed: a static `Ref` may look at its slot at any time, also after its engine has gone.
Slots& AllSlots() {
  static Slots& slots = *new Slots;
  return slots;
}

}  // namespace

Referable::Referable() {
  Slots& slots = AllSlots();
  if (slots.unused.empty()) slots.unused.push_back(&slots.serials.emplace_back());
  slot_ = slots.unused.back();
  slots.unused.pop_back();
  *slot_ = ++slots.lastSerial;
}

Referable::~Referable() {
  *slot_ = 0;
  AllSlots().unused.push_back(slot_);
}

}  // namespace kessfall
