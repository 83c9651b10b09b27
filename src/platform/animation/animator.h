#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/clip_state.h"
#include "platform/content/content.h"
#include "platform/scene/component.h"

namespace kessfall {

/// Plays the clips of a `ClipSet`, by name. One clip leads: the one last played or faded to. Only that one sends
/// events, to this object or else to the nearest above it that has the action. Asking for a clip that the set lacks
/// plays nothing. When a clip stops, its pose stays.
class Animator : public Component {
 public:
  /// What `Play()` plays. Playing another clip leaves this alone, so a behaviour can keep its choice here.
  std::string clip;
  bool playAutomatically = true;  ///< Plays `clip` whenever this starts running with nothing playing.
  float speed = 1;                ///< Multiplies every clip's own.
  bool realTime = false;          ///< Goes on while the game is paused.

  const Asset<ClipSet>& Clips() const { return clips_; }
  /// Stops, and forgets every clip's speed, time and added events.
  void SetClips(Asset<ClipSet> clips);
  bool Has(std::string_view name) const { return clips_ && clips_->Find(name); }
  /// The clip's speed, time, length, wrap and events. Throws if the set lacks it.
  ClipState& State(std::string_view name);

  /// A clip that is playing already goes on; any other starts from its beginning. Both empty the queue.
  void Play(std::string_view name) { CrossFade(name, 0); }
  void CrossFade(std::string_view name, float seconds);
  void Play() { Play(clip); }
  /// Fades to the clip once those before it have reached their ends, which a loop never does.
  void Queue(std::string_view name, float fadeSeconds = 0);
  /// Jumps to a share of the clip's length and plays from there, even if it is playing already.
  void PlayState(std::string_view name, float normalizedTime = 0);
  void Stop();

  bool IsPlaying() const { return leader_ && leader_->playing_; }
  bool IsPlaying(std::string_view name) const { return IsPlaying() && CurrentState() == name; }
  /// The leading clip's name, also after it has ended; empty before any has played.
  std::string_view CurrentState() const;

  /// Every bone relative to this object. Worked out on demand, so a figure that nobody sees costs almost nothing.
  const Pose& CurrentPose() const;
  /// Empty without a skeleton.
  std::span<const Mat4> SkinMatrices() const;

  void Describe(Fields& fields) override;
  void Validate() const override;

 private:
  friend class Animations;

  struct Queued {
    ClipState* state;
    float fadeSeconds;
  };

  void OnEnable() override;
  void OnDisable() override;

  ClipState* FindState(std::string_view name);
  void Lead(ClipState& state, float fadeSeconds);
  void Step();
  void Fade(float seconds);
  void MoveObjects();
  void PoseChanged();

  Asset<ClipSet> clips_;
  std::vector<ClipState> states_;  ///< One for each clip of the set, made on first use. Their weights add up to 1.
  ClipState* leader_ = nullptr;
  float fadeSeconds_ = 0;
  std::vector<Queued> queue_;
  bool objectsAreCurrent_ = true;
  mutable Pose pose_;               ///< Empty when out of date.
  mutable std::vector<Mat4> skin_;  ///< Likewise.
};

}  // namespace kessfall
