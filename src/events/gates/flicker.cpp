/*
 * Flickers a white overlay by giving it a random opacity every 0.05 to 0.1 seconds, and can also
 * hold it at solid white.
 */
#include "events/gates/flicker.h"

#include "platform/core/random.h"
#include "platform/time/time.h"
#include "platform/ui/image.h"

namespace kessfall {
namespace {

constexpr float kShortestFlicker = 0.05f;
constexpr float kLongestFlicker = 0.1f;

}  // namespace

KESSFALL_COMPONENT(ImageColor);

void ImageColor::Update() {
  if (TimeDown > 0) {
    TimeDown -= Time::Delta();
    return;
  }
  GetComponent<Image>()->color = kWhite.WithAlpha(Random::Cosmetic().Range(0.0f, 1.0f));
  TimeDown = Random::Cosmetic().Range(kShortestFlicker, kLongestFlicker);
}

void WhiteOut(GameObject& overlay) {
  overlay.SetActive(true);
  // Left enabled, ImageColor would soon replace the solid white with a random opacity.
  overlay.GetComponentInChildren<ImageColor>()->SetEnabled(false);
  overlay.GetComponentInChildren<Image>()->color = kWhite;
}

}  // namespace kessfall
