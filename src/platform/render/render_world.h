#pragma once

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "platform/core/ref.h"
#include "platform/core/service.h"
#include "platform/render/atmosphere.h"

namespace kessfall {

class Camera;
class Light;
class LightDimmer;
class Renderer;

/// The running components of one kind, in scene order.
template <class T>
class RunningList {
 public:
  void Add(T& component) { list_.insert(PlaceOf(component), &component); }
  void Remove(T& component) { list_.erase(PlaceOf(component)); }

  auto begin() const { return list_.begin(); }
  auto end() const { return list_.end(); }

 private:
  auto PlaceOf(const T& component) {
    return std::ranges::lower_bound(list_, component.Serial(), {}, [](const T* other) { return other->Serial(); });
  }

  std::vector<T*> list_;
};

/// Everything in the scene that bears on the picture. Its components keep it up to date; game code has no need of it.
class RenderWorld : public Service<RenderWorld> {
 public:
  RunningList<Camera> cameras;
  RunningList<Renderer> renderers;
  RunningList<Light> lights;
  RunningList<LightDimmer> dimmers;
  RunningList<Atmosphere> atmospheres;
  /// Stands in while the scene has none.
  Atmosphere defaultAtmosphere;

  /// Null unless a camera draws the texture.
  Ref<Camera> CameraOf(const Texture& picture) const {
    const auto found = pictureCameras_.find(&picture);
    return found == pictureCameras_.end() ? Ref<Camera>() : found->second;
  }

 private:
  friend class Camera;

  std::unordered_map<const Texture*, Ref<Camera>> pictureCameras_;
};

}  // namespace kessfall
