#pragma once

#include <deque>

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"
#include "platform/render/view.h"

namespace kessfall {

/// Sends particles out along its object's +z: sparks, smoke, gas, blood. They stay where they are if it moves on.
///
/// Nothing is simulated. A particle's whole flight follows from its number and from the state of the emitter when it
/// was born, so a system that nobody sees costs nothing.
class ParticleSystem : public Renderer {
 public:
  Asset<Material> material;
  bool playOnEnable = true;
  bool prewarm = false;  ///< It starts as if it had long been playing.
  float rate = 10;       ///< Particles in a second.
  int burst = 0;         ///< Particles at once, when it starts to play.
  Vec3 area{0};          ///< The box that they are born in.
  float spread = 30;     ///< The full angle of the cone that they leave in.
  Vec2 speed{1};         ///< The least and the most.
  Vec3 acceleration{0};  ///< In the world: gravity, or the lift of smoke.
  float drag = 0;        ///< How fast they lose their speed, in a second.
  Vec2 size{0.5f};       ///< At birth and at death.
  float spin = 0;        ///< The most degrees in a second, either way.
  float streak = 0;      ///< They are drawn out along the way that they cover in this many seconds.
  float fadeIn = 0.1f;   ///< The part of its life in which a particle appears; it fades over the rest.

  float StartLifetime() const { return startLifetime_; }
  /// For the particles born from now on; at 0 there are none.
  void SetStartLifetime(float seconds);
  /// Starts again, with a new burst.
  void Play();
  /// The particles that are out live on.
  void Stop();
  bool IsPlaying() const { return playing_; }

  Bounds WorldBounds() const override;
  void Submit(DrawQueue& queue) const override;
  void Describe(Fields& fields) override;

 private:
  /// How the emitter stood from a moment on, until the next.
  struct Emitter {
    double since;
    float lifetime;
    Vec3 position;
    Quat rotation;
    uint32_t burstSeed;  ///< 0 unless a burst left at `since`.
  };

  void OnEnable() override;
  void OnDisable() override;
  void OnMoved() override;

  void Record(uint32_t burstSeed = 0);
  void AppendParticle(std::vector<Vertex>& corners, const View& view, const Emitter& emitter, uint32_t seed,
                      float age) const;

  float startLifetime_ = 1;
  bool playing_ = false;
  uint32_t seed_ = 0;
  std::deque<Emitter> history_;
};

}  // namespace kessfall
