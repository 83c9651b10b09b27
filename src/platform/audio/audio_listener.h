#pragma once

#include "platform/scene/component.h"

namespace kessfall {

/// The ears. Of several that are running, the one that started last hears; with none, only flat sounds are heard.
class AudioListener : public Component {
 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace kessfall
