/*
 * Blends the clips of a set into one pose and moves both bones and plain objects by it. Requests
 * such as `CrossFade` and `PlayState` go through `Lead`, which picks the leading state and sets up
 * the fade; `Queue` only notes a clip for `Step` to lead with later. Each `Step` then advances
 * times, shifts weights, moves objects and finally sends events. `leader_` and the queue point
 * into `states_`, so that vector must not be rebuilt while they are in use. Bone poses are cached
 * and worked out when asked for; `PoseChanged` marks them stale.
 */
#include "platform/animation/animator.h"

#include <algorithm>

#include "platform/animation/animations.h"
#include "platform/animation/object_tracks.h"
#include "platform/time/time.h"

namespace kessfall {

KESSFALL_COMPONENT(Animator);

void Animator::Describe(Fields& fields) {
  fields.Optional("clips", clips_);
  fields.Optional("clip", clip);
  fields.Optional("playAutomatically", playAutomatically);
  fields.Optional("speed", speed);
  fields.Optional("realTime", realTime);
  fields.State("state", std::string(CurrentState()));
  fields.State("playing", IsPlaying());
  fields.State("time", leader_ ? leader_->time : 0.0f);
}

// Rejects a default clip that the set lacks and a track whose target is missing below this object.
// An empty `clip` is allowed.
void Animator::Validate() const {
  if (!clip.empty() && !Has(clip)) throw std::runtime_error(fmt::format("there is no clip \"{}\"", clip));
  if (!clips_) return;
  for (const AnimationClip& each : clips_->clips) {
    for (const ObjectTrack& track : each.tracks) {
      if (TargetOf(track, Owner())) continue;
      throw std::runtime_error(fmt::format("the clip \"{}\" moves \"{}\", which is missing", each.name, track.path));
    }
  }
}

void Animator::OnEnable() {
  Animations::Live().Add(*this);
  // Disabling doesn't stop the states, so an animator switched off in the middle of a clip goes on
  // from there instead of starting again.
  if (playAutomatically && !IsPlaying()) Play();
}

void Animator::OnDisable() { Animations::Live().Remove(*this); }

void Animator::SetClips(Asset<ClipSet> clips) {
  // The leader and the queue point into `states_`, so they are dropped together with it.
  leader_ = nullptr;
  queue_.clear();
  states_.clear();
  clips_ = std::move(clips);
  PoseChanged();
}

ClipState* Animator::FindState(std::string_view name) {
  const AnimationClip* found = clips_ ? clips_->Find(name) : nullptr;
  if (!found) return nullptr;
  // The states are made all at once and in the set's order. Pointers to them thus stay valid until
  // `SetClips`, and a clip's index is also its state's.
  if (states_.empty()) states_ = std::vector<ClipState>(clips_->clips.begin(), clips_->clips.end());
  return &states_[found - clips_->clips.data()];
}

ClipState& Animator::State(std::string_view name) {
  ClipState* state = FindState(name);
  if (!state) throw std::runtime_error(fmt::format("{} has no clip \"{}\"", Name(), name));
  // The caller may change the time through the reference, so the pose is marked stale beforehand.
  // Ask for the state again before a later change, or a pose cached in between may stay in use.
  PoseChanged();
  return *state;
}

std::string_view Animator::CurrentState() const { return leader_ ? leader_->Clip().name : std::string_view(); }

void Animator::CrossFade(std::string_view name, float seconds) {
  ClipState* state = FindState(name);
  if (!state) return;
  queue_.clear();
  Lead(*state, seconds);
}

void Animator::Queue(std::string_view name, float fadeSeconds) {
  if (ClipState* state = FindState(name)) queue_.push_back({state, fadeSeconds});
}

void Animator::PlayState(std::string_view name, float normalizedTime) {
  if (!Has(name)) return;
  // Stopping first makes `Lead` see a clip that isn't playing, so it starts afresh even if it was
  // the leader. `leader_` is set by `Play`, as `Has` has confirmed the clip.
  Stop();
  Play(name);
  leader_->time = Clamp01(normalizedTime) * leader_->Length();
}

void Animator::Stop() {
  queue_.clear();
  for (ClipState& state : states_) state.playing_ = false;
}

void Animator::Lead(ClipState& state, float fadeSeconds) {
  // A loop that is still fading out keeps its stride; anything else that comes back starts afresh.
  const bool goesOn = state.playing_ && (&state == leader_ || state.wrap == Wrap::kLoop);
  if (!goesOn) {
    // A clip that runs backwards starts from its end: a state speed of -1 with an animator speed
    // of 1 gives a negative product.
    state.time = state.speed * speed < 0 ? state.Length() : 0;
    state.atEnd_ = false;
    state.playing_ = true;
  }
  // With no earlier leader there is nothing to fade from, so the first clip takes full weight at
  // once.
  fadeSeconds_ = leader_ ? fadeSeconds : 0;
  leader_ = &state;
  // Without a fade this gives the new leader weight 1 and silences the rest immediately. With one,
  // no time has passed yet and the weights stay as they are.
  Fade(0);
  PoseChanged();
}

void Animator::Fade(float seconds) {
  const float before = leader_->weight_;
  const float after = fadeSeconds_ > 0 ? std::min(1.0f, before + seconds / fadeSeconds_) : 1;
  for (ClipState& state : states_) {
    if (&state == leader_) continue;
    // The others shrink in proportion, so that the sum stays 1. With a fade of 0.5 s, a step of
    // 0.1 s takes the leader from 0.2 to 0.4, and the others are scaled by 0.6 / 0.8, from 0.8 in
    // total to 0.6. There is no division by zero, since `before` is below 1 whenever `after` is.
    state.weight_ = after < 1 ? state.weight_ * (1 - after) / (1 - before) : 0;
    if (state.weight_ == 0) state.playing_ = false;
  }
  leader_->weight_ = after;
}

void Animator::Step() {
  if (!queue_.empty() && (!IsPlaying() || leader_->atEnd_)) {
    const Queued next = queue_.front();
    queue_.erase(queue_.begin());
    // Otherwise `Lead` would take a repeat of the leading clip as one that goes on, and it would
    // not start over.
    if (next.state == leader_) leader_->playing_ = false;
    Lead(*next.state, next.fadeSeconds);
  }
  if (!leader_) return;

  std::vector<std::string> actions;
  // A leader that has stopped is still stepped until its fade is complete, or the clips before it
  // would stay mixed in.
  if (leader_->playing_ || leader_->weight_ < 1) {
    const float seconds = realTime ? Time::RealDelta() : Time::Delta();
    for (ClipState& state : states_) {
      // The actions that these clips return are dropped, as only the leader sends events.
      if (&state != leader_ && state.playing_) state.Advance(seconds * speed);
    }
    actions = leader_->Advance(seconds * speed);
    // The fade gets the time without `speed`, so it lasts as long as was asked for however fast
    // the clips run.
    Fade(seconds);
    PoseChanged();
  }
  if (!std::exchange(objectsAreCurrent_, true)) MoveObjects();

  // Actions are sent last, from a list of their own. One may play another clip or replace the set,
  // which would change `states_` and `leader_` in the middle of the work above.
  for (const std::string& action : actions) {
    Ref<GameObject> receiver = Owner();
    while (receiver && !receiver->Send(action)) receiver = receiver->Parent();
  }
}

void Animator::MoveObjects() {
  TrackMixer mixer;
  for (const ClipState& state : states_) {
    if (state.weight_ > 0) mixer.Add(state.Clip(), state.time, state.weight_);
  }
  mixer.Apply(Owner());
}

void Animator::PoseChanged() {
  objectsAreCurrent_ = false;
  pose_.clear();
  skin_.clear();
}

const Pose& Animator::CurrentPose() const {
  if (!pose_.empty() || !clips_) return pose_;
  Pose local = clips_->skeleton.RestPose();
  float total = 0;
  for (const ClipState& state : states_) {
    if (state.weight_ == 0) continue;
    total += state.weight_;
    for (size_t bone = 0; bone < local.size(); ++bone) {
      // A running average: each state is mixed in by its share of the weight so far. Weights of
      // 0.5, 0.3 and 0.2 give shares of 1, 0.375 and 0.2. The first share is 1, so the rest pose
      // shows only while no state has weight.
      local[bone] = Mix(local[bone], state.Clip().Sample(bone, state.time), state.weight_ / total);
    }
  }
  return pose_ = clips_->skeleton.ToFigureSpace(std::move(local));
}

std::span<const Mat4> Animator::SkinMatrices() const {
  if (skin_.empty() && clips_) skin_ = clips_->skeleton.SkinMatrices(CurrentPose());
  return skin_;
}

}  // namespace kessfall
