/*
 * Passes each line on to the registered listeners, in the order they were created and before
 * `Write` returns. Listeners are registered by address from constructor to destructor.
 */
#include "platform/core/log.h"

#include <cstdio>
#include <vector>

namespace kessfall {
namespace {

std::vector<const Log::Listener*>& Listeners() {
  static std::vector<const Log::Listener*> listeners;
  return listeners;
}

}  // namespace

Log::Listener::Listener(Receiver receiver) : receiver_(std::move(receiver)) { Listeners().push_back(this); }

Log::Listener::~Listener() { std::erase(Listeners(), this); }

void Log::Write(Level level, const std::string& line) {
  if (Listeners().empty()) PrintToStandardError(level, line);
  // A receiver must not create or destroy listeners, which would change the vector under this
  // loop.
  for (const Listener* listener : Listeners()) listener->receiver_(level, line);
}

void Log::PrintToStandardError(Level level, const std::string& line) {
  std::fprintf(stderr, "%s%s\n", level == Level::kError ? "error: " : "", line.c_str());
}

}  // namespace kessfall
