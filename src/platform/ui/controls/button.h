/*
 * Turns the click that Control reports into a signal, so listeners can react without deriving from
 * the class.
 */
#pragma once

#include "platform/ui/controls/control.h"
#include "platform/ui/controls/signal.h"

namespace kessfall {

class Button : public Control {
 public:
  Signal<> onClick;

  void Describe(Fields& fields) override;

 private:
  void OnClick(const Pointer&) override { onClick(); }
};

}  // namespace kessfall
