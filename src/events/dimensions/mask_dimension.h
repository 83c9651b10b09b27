#pragma once

#include <optional>

#include "events/dimensions/far_place.h"
#include "platform/audio/audio_source.h"
#include "platform/render/camera.h"

namespace kessfall {

/// Where the player is while they wear the 1499 mask.
class ZRN1499Dimension : public FarPlace {
 public:
  void Teleport();
  /// Returns the player to the spot and the facing that they left.
  void Back();

  void Describe(Fields& fields) override;

 private:
  void OnArrival() override;
  void OnDeparture() override;
  void Cross(const Vec3& destination, std::string_view sound);

  Ref<GameObject> point;  ///< Where the player arrives.
  Ref<GameObject> NPCs;
  Ref<AudioSource> audio;
  Vec3 old_pos{0};
  Quat old_rot;
  Ref<Camera> camera_;  ///< The one that came here; a restore replaces it.
  /// How far the player saw, if they came from under the open sky.
  std::optional<float> surfaceSight_;
};

}  // namespace kessfall
