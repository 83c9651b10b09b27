#pragma once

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
  Background oldBackground_ = Background::kColor;
};

}  // namespace kessfall
