#include <cmath>

#include "events/heavy/infection_chamber.h"
#include "platform/scene/scene.h"
#include "platform/time/time.h"
#include "platform/ui/image.h"

namespace kessfall {
namespace {

constexpr float kThrobSeconds = 4;

}  // namespace

/// On the HUD: the veins that throb over the view as the infection grows.
class InfectionOverlay : public Behaviour {
  void Update() override {
    const Ref<ZRN008> chamber = FindComponent<ZRN008>(Inactive::kInclude);
    const float infection = chamber ? chamber->infection : 0;
    Image& veins = *GetComponent<Image>();
    veins.SetEnabled(infection > 0);
    const float throb = std::abs(std::cos(kPi * static_cast<float>(Time::Now()) / kThrobSeconds));
    veins.color = kWhite.WithAlpha(std::fmod(infection * (0.5f + throb), 256.0f) / 255);
  }
};

KESSFALL_COMPONENT(InfectionOverlay);

}  // namespace kessfall
