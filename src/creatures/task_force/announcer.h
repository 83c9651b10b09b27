#pragma once

#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/scene/behaviour.h"

namespace kessfall {

/// The task force's controller on the loudspeakers: two follow-ups, the threats in any order, and a last word.
class NTFAnnouncment : public Behaviour {
 public:
  static constexpr size_t kFlags = 6;

  /// What has been said: the two follow-ups, the three numbered threats, the last word.
  std::vector<bool> runned = std::vector<bool>(kFlags);

  /// Goes on from where `runned` says.
  void StartNTF();
  /// Call once `runned` and the hub's `ntf_spawned` are restored.
  void LoadSave();
  /// Cuts off what is playing. In the places that have no loudspeakers, it does nothing.
  void Play(const Asset<AudioClip>& clip);
  void ZRN173Captured();

  void Describe(Fields& fields) override;

 private:
  struct Announcement;

  Routine Run();
  void Give(const Announcement& announcement);

  Ref<AudioSource> audio;
  RoutineId running_;
};

}  // namespace kessfall
