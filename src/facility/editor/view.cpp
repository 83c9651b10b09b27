/*
 * Pans a camera at a fixed height of 600 over the map and zooms by narrowing or widening its
 * angle, so that the perspective stays slight.
 */
#include "facility/editor/view.h"

#include <algorithm>

#include "facility/editor/map_editor.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/time/time.h"

namespace kessfall {
namespace {

constexpr float kHeight = 600;
constexpr float kCutHeight = 3.4f;
constexpr float kDepthShown = 8;
constexpr float kNarrowestSpan = kCellSize;
constexpr float kWidestSpan = 16 * kCellSize;
constexpr float kScreensASecond = 0.9f;

}  // namespace

KESSFALL_COMPONENT(EditorView);

void EditorView::Describe(Fields& fields) {
  fields.State("span", span_);
  fields.Action("Widen", this, &EditorView::Widen);
}

void EditorView::Start() {
  Camera& camera = *GetComponent<Camera>();
  // Starting 596.6 away hides whatever is higher than 3.4 above the ground.
  camera.nearClip = kHeight - kCutHeight;
  camera.farClip = kHeight + kDepthShown;
  Widen(1);
}

void EditorView::Widen(float factor) {
  span_ = std::clamp(span_ * factor, kNarrowestSpan, kWidestSpan);
  // The angle that takes in the span at ground level: 82 gives 2 * atan(41 / 600), about 7.8
  // degrees.
  GetComponent<Camera>()->fieldOfView = 2 * glm::degrees(std::atan(span_ / 2 / kHeight));
}

void EditorView::Update() {
  const Vec3 heading(Input::GetAxis(Axis::kHorizontal), 0, Input::GetAxis(Axis::kVertical));
  // Real time, since the editor stops the game's clock. The speed grows with the span: 82 gives
  // 73.8 a second.
  const Vec3 ground = Position() + heading * (span_ * kScreensASecond * Time::RealDelta());
  Owner().SetPosition(Flattened(glm::clamp(ground, 0.0f, ME_Grid::kFarthest)) + kUp * kHeight);
}

}  // namespace kessfall
