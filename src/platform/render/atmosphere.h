#pragma once

#include "platform/content/content.h"
#include "platform/render/texture.h"
#include "platform/scene/component.h"

namespace kessfall {

/// What a camera with `background: sky` shows behind everything.
struct Sky {
  Color zenith = Color::Bytes(168, 176, 186);
  Color horizon = kWhite;
  float horizonHeight = 0.5f;  ///< How far up the horizon's colour reaches; 1 is the zenith.
  Color cloudColor = Color::Bytes(134, 141, 152);
  float clouds = 0.6f;  ///< From 0, clear, to 1, overcast.

  void Describe(Fields& fields);
};

/// The fog, ambient light and sky of a scene, or of a place in it while that is switched on.
class Atmosphere : public Component {
 public:
  bool fog = true;
  Color fogColor = kBlack;
  float fogStart = 0;
  float fogEnd = 15;  ///< The distance from the camera at which only fog is left.
  Color ambient = Color::Bytes(55, 55, 55);
  Sky sky;

  /// The one in force: the newest that is running. Game code changes the fog and the ambient light here.
  static Atmosphere& Current();

  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace kessfall
