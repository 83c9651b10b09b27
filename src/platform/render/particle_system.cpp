/*
 * Works out each particle afresh for every picture, from a seed, an age and the emitter's state at
 * its birth; no particle is stored. Play, Stop, moves and changes of lifetime go through Record,
 * which appends a state to `history_` with the time it began. Submit walks that history, finds the
 * births that fall within each state's span, and has AppendParticle make quads of those still
 * alive. Rate, speed, drag and the other public fields are not in the history, so changing them
 * also alters particles that are already out.
 */
#include "platform/render/particle_system.h"

#include "platform/core/random.h"
#include "platform/render/draw_queue.h"
#include "platform/render/quads.h"
#include "platform/time/time.h"

namespace kessfall {
namespace {

/// No two particles need die together: each lives for at least this share of the lifetime.
constexpr float kShortestLife = 0.6f;

/// Draws that follow from a seed alone, and cost nothing to set up.
class Draws {
 public:
  explicit Draws(uint32_t seed) : state_(seed) {}

  // The top 24 bits fit a float exactly, which keeps the fraction below 1. Each call steps the
  // state, so the order of the calls in AppendParticle is part of how a particle looks.
  float Range(float min, float max) {
    uint32_t bits = state_ += 0x9e3779b9;
    bits = (bits ^ (bits >> 16)) * 0x7feb352d;
    bits = (bits ^ (bits >> 15)) * 0x846ca68b;
    return min + (max - min) * static_cast<float>(bits >> 8) / (1 << 24);
  }

  /// Evenly over a cone around +z.
  Vec3 InCone(float degrees) {
    // Equal steps in height cover equal areas of a sphere, so an even draw of the cosine does not
    // crowd headings around the axis.
    const float along = Range(std::cos(glm::radians(degrees / 2)), 1);
    const float around = Range(0, 2 * kPi);
    return {Vec2(std::cos(around), std::sin(around)) * std::sqrt(1 - along * along), along};
  }

 private:
  uint32_t state_;
};

// Starts at 1 because 0 marks a state without a burst.
uint32_t NewSeed() { return Random::Cosmetic().Range(1, std::numeric_limits<int>::max()); }

}  // namespace

KESSFALL_COMPONENT(ParticleSystem);

void ParticleSystem::SetStartLifetime(float seconds) {
  if (std::exchange(startLifetime_, seconds) != seconds) Record();
}

void ParticleSystem::Play() {
  playing_ = true;
  Record(NewSeed());
}

void ParticleSystem::Stop() {
  // `playing_` falls before Record runs, so the new state gets a lifetime of 0 and bears nothing,
  // while the older states are still drawn.
  if (std::exchange(playing_, false)) Record();
}

Bounds ParticleSystem::WorldBounds() const {
  Bounds bounds;
  for (const Emitter& emitter : history_) {
    const float life = emitter.lifetime;
    if (life <= 0) continue;
    // Under drag the way covered tends to speed / drag: with a life of 3 and a drag of 2, it stays
    // below half a second's worth of launch speed.
    const float coasting = (drag > 0 ? std::min(life, 1 / drag) : life) + streak;
    const float reach = speed.y * coasting + glm::length(area) / 2 + std::max(size.x, size.y);
    // Acceleration shifts particles along a straight line, so boxes around its two ends hold
    // everything between them.
    for (const Vec3& drift : {Vec3(0), acceleration * life * life / 2.0f}) {
      bounds.Include(Bounds::Around(emitter.position + drift, Vec3(2 * reach)));
    }
  }
  return bounds;
}

void ParticleSystem::Submit(DrawQueue& queue) const {
  if (!material || !queue.Sees(WorldBounds())) return;
  const double now = Time::Now();
  std::vector<Vertex> corners;
  for (size_t i = 0; i < history_.size(); ++i) {
    const Emitter& emitter = history_[i];
    const auto append = [&](uint32_t seed, double birth) {
      AppendParticle(corners, queue.CurrentView(), emitter, seed, static_cast<float>(now - birth));
    };
    for (int n = 0; emitter.burstSeed != 0 && n < burst; ++n) append(emitter.burstSeed + n, emitter.since);

    // Particle number n of the steady stream is born at the time n / rate.
    const double from = std::max(emitter.since, now - emitter.lifetime);
    // A state bears particles only until the next one begins. After Stop the lifetime is 0, so
    // `from` is `now` and the loop finds none.
    const double until = i + 1 < history_.size() ? history_[i + 1].since : now;
    // Numbers count from time 0, not from the state's start, so a particle keeps its seed from
    // picture to picture and none is born twice where two states meet. At rate 10, a span from
    // 2.05 to 2.35 holds numbers 21, 22 and 23.
    for (auto n = static_cast<int64_t>(std::ceil(from * rate)); n < until * rate; ++n) {
      append(seed_ + static_cast<uint32_t>(n), n / double{rate});
    }
  }
  Surface surface(*material);
  surface.twoSided = true;
  queue.AddQuads(*this, surface, corners);
}

void ParticleSystem::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields.Required("material", material);
  fields.Optional("playOnEnable", playOnEnable);
  fields.Optional("prewarm", prewarm);
  fields.Optional("startLifetime", startLifetime_);
  fields.Optional("rate", rate);
  fields.Optional("burst", burst);
  fields.Optional("area", area);
  fields.Optional("spread", spread);
  fields.Optional("speed", speed);
  fields.Optional("acceleration", acceleration);
  fields.Optional("drag", drag);
  fields.Optional("size", size);
  fields.Optional("spin", spin);
  fields.Optional("streak", streak);
  fields.Optional("fadeIn", fadeIn);
  fields.State("playing", playing_);
  fields.Action("Play", this, &ParticleSystem::Play);
  fields.Action("Stop", this, &ParticleSystem::Stop);
  fields.Action("SetStartLifetime", this, &ParticleSystem::SetStartLifetime);
}

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  seed_ = NewSeed();
  if (playOnEnable || playing_) Play();
  // Dating the state back by a whole lifetime fills the stream at once; a burst dated so is
  // already past its life.
  if (prewarm && playing_) history_.front().since -= startLifetime_;
}

void ParticleSystem::OnDisable() {
  Renderer::OnDisable();
  playing_ = false;
  history_.clear();
}

void ParticleSystem::OnMoved() {
  if (playing_) Record();
}

void ParticleSystem::Record(uint32_t burstSeed) {
  if (!IsRunning()) return;
  const double now = Time::Now();
  while (history_.size() > 1 && history_[1].since + history_[0].lifetime < now) history_.pop_front();
  // What changes within one moment changes it for the burst of that moment, too.
  if (!history_.empty() && history_.back().since == now && (playing_ || history_.back().burstSeed == 0)) {
    // Carries the burst over from the state being replaced, so that a move right after Play does
    // not lose it. After Stop such a state is kept instead, since a lifetime of 0 would end its
    // burst.
    if (burstSeed == 0) burstSeed = history_.back().burstSeed;
    history_.pop_back();
  }
  history_.push_back({now, playing_ ? startLifetime_ : 0, Position(), Owner().Rotation(), burstSeed});
}

void ParticleSystem::AppendParticle(std::vector<Vertex>& corners, const View& view, const Emitter& emitter,
                                    uint32_t seed, float age) const {
  Draws draws(seed);
  const float life = emitter.lifetime * draws.Range(kShortestLife, 1);
  // Also catches a life of 0, before the division by it.
  if (age >= life) return;
  const float progress = age / life;

  const Vec3 origin = area * Vec3{draws.Range(-0.5f, 0.5f), draws.Range(-0.5f, 0.5f), draws.Range(-0.5f, 0.5f)};
  const Vec3 heading = emitter.rotation * draws.InCone(spread);
  const Vec3 launch = heading * draws.Range(speed.x, speed.y);
  const float speedLeft = std::exp(-drag * age);
  // The integral of the falling speed: at drag 2 and age 1, (1 - 0.135) / 2 gives 0.43 seconds'
  // worth of launch speed. Without drag the division would be by 0.
  const float coasted = drag > 0 ? (1 - speedLeft) / drag : age;
  const Vec3 center = emitter.position + emitter.rotation * origin + launch * coasted + acceleration * age * age / 2.0f;

  // The root makes size change fastest at first: a quarter through its life, a particle is halfway
  // to its last size.
  const float radius = Lerp(size.x, size.y, std::sqrt(progress)) / 2;
  const float startAngle = draws.Range(0, 360);
  const float angle = glm::radians(startAngle + draws.Range(-spin, spin) * age);
  Vec3 up = (view.Up() * std::cos(angle) + view.Right() * std::sin(angle)) * radius;
  const Vec3 trail = ProjectOnPlane(launch * speedLeft + acceleration * age, view.Forward()) * streak / 2.0f;
  // The trail takes over only where it is longer than the radius, so slow particles stay square
  // and keep their spin.
  if (glm::length(trail) > radius) up = trail;
  const Vec3 right = Normalized(glm::cross(up, view.Forward())) * radius;

  const float alpha = progress < fadeIn ? progress / fadeIn : 1 - glm::smoothstep(fadeIn, 1.0f, progress);
  // A cloud thins out as the camera enters it; close up, each of its particles would cost a whole screen of pixels.
  const float depth = glm::dot(center - view.Position(), view.Forward());
  // Up to 2 radii from the camera, or behind it, there is no quad; at 2.5 it has half its alpha,
  // and from 3 on all of it.
  const float apart = Clamp01(depth / radius - 2);
  if (apart > 0) AppendQuad(corners, center, right, up, kWhite.WithAlpha(alpha * apart));
}

}  // namespace kessfall
