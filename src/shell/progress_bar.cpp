/*
 * Keeps a percentage and redraws the segments from it in child order, at Awake and after each
 * SetProgress.
 */
#include "shell/progress_bar.h"

#include <algorithm>

#include "platform/scene/scene.h"

namespace kessfall {

KESSFALL_COMPONENT(ProgressBar);

void ProgressBar::Describe(Fields& fields) { fields.State("progress", progress); }

void ProgressBar::SetProgress(int percent) {
  progress = std::clamp(percent, 0, 100);
  UpdateBars();
}

void ProgressBar::UpdateBars() const {
  const std::vector<GameObject*>& segments = Owner().Find("Bar")->Children();
  // Rounds down: 10 segments at 99 percent light 9.
  const size_t lit = segments.size() * progress / 100;
  for (size_t i = 0; i < segments.size(); ++i) segments[i]->SetActive(i < lit);
}

}  // namespace kessfall
