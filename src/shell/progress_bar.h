#pragma once

#include "platform/scene/component.h"

namespace kessfall {

/// Shows a percentage by switching on that share of the segments below its child "Bar".
class ProgressBar : public Component {
 public:
  void SetProgress(int percent);

  void Describe(Fields& fields) override;

 private:
  void Awake() override { UpdateBars(); }
  void UpdateBars() const;

  int progress = 0;
};

}  // namespace kessfall
