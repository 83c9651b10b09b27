#include "player/screen_marker.h"

#include <algorithm>

#include "facility/tags.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/scene.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "player/health.h"

namespace kessfall {
namespace {

const Vec2 kOffScreen{-999};

/// The corner that the blink and sprint meters take, in screen heights, with room for the marker's disc and name.
constexpr Vec2 kMetersCorner{0.58f, 0.09f};

/// An item on the floor is below the picture by the time that it is in reach. Kept to the edge, the marker stays
/// clear of the meters.
Vec2 KeptInSight(Vec2 pixels) {
  const Vec2 screen = Screen::Size();
  Vec2 kept = glm::clamp(pixels, screen * Vec2(0.12f, -0.03f), screen * Vec2(0.88f, 0.8f));
  if (kept.x < kMetersCorner.x * screen.y) kept.y = std::max(kept.y, kMetersCorner.y * screen.y);
  return kept;
}

Ref<ttt> MarkerTagged(std::string_view tag) {
  const Ref<GameObject> object = FindWithTag(tag, Inactive::kInclude);
  return object ? object->GetComponent<ttt>() : nullptr;
}

}  // namespace

KESSFALL_COMPONENT(ttt);

Ref<ttt> ttt::HandMarker() { return MarkerTagged(tags::kHandMarker); }

Ref<ttt> ttt::PickUpMarker() { return MarkerTagged(tags::kPickUpMarker); }

void ttt::Describe(Fields& fields) {
  fields.Required("Hand", Hand);
  fields.Optional("pickUpIcon", pickUpIcon);
  fields.Optional("text", text);
  fields.State("objectToFollow", objectToFollow);
}

void ttt::ShowPickUpObject(Ref<GameObject> toFollow, const std::string& caption) {
  objectToFollow = toFollow;
  if (const Ref<Label> label = GetComponentInChildren<Label>()) label->text = caption;
}

void ttt::ShowOrHide() const {
  // The dead reach for nothing; the death screen would otherwise sit over a prompt to take the item by the body.
  const bool isDead = Health::instance && Health::instance->IsDead();
  const bool shown = objectToFollow && !isDead;
  for (const Ref<Image>& image : GetComponentsInChildren<Image>()) image->SetEnabled(shown);
  if (pickUpIcon && !shown) GetComponentInChildren<Label>()->text.clear();
}

void ttt::OnEnable() { StartRoutine(Follow()); }

// At the end of each frame, when the view has turned; any earlier and the marker would trail behind it.
Routine ttt::Follow() {
  while (true) {
    co_await EndOfFrame();
    Place();
  }
}

void ttt::Place() const {
  if (!text) ShowOrHide();
  const Ref<Camera> camera = objectToFollow ? Camera::Main() : nullptr;
  if (!camera) return;
  const Vec3 onScreen = camera->WorldToScreen(objectToFollow->Position());
  if (onScreen.z <= 0) return Hand->SetScreenPosition(kOffScreen);
  Hand->SetScreenPosition(pickUpIcon ? KeptInSight(onScreen) : Vec2(onScreen));
}

}  // namespace kessfall
