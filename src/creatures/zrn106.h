#pragma once

#include <string>
#include <vector>

#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/navigation/nav_agent.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/template.h"

namespace kessfall {

/// Creature 106. It waits outside the world, rises from the floor under the player, follows them through anything,
/// and drags them into the pocket dimension.
class ZRN106AI : public Behaviour {
 public:
  static constexpr float kStandingSeconds = 7;

  // It is waiting while none of these three is set.
  bool timing = false;      ///< The countdown to its rise is running.
  bool gotoplayer = false;  ///< It is out.
  bool captured = false;    ///< It is back in its chamber.

  int waitTime = 0;                 ///< Seconds until the countdown. Drawn on waking, so that a restore can replace it.
  float timer = 0;                  ///< Seconds left of the countdown.
  float towalk = kStandingSeconds;  ///< Seconds between its rise and the chase.
  float speed = 2;                  ///< Through walls; on open floor its agent sets the pace.
  float Dis = 0;                    ///< To the player, while it is out.

  Ref<GameObject> Player;
  Ref<Animator> ani;
  std::string walk = "walk", rise = "rise";
  Ref<AudioSource> aud;   ///< The chase music.
  Ref<AudioSource> aud2;  ///< The seething of the floor around it, which room events switch.

  /// Sends it back into hiding, with a new waiting time.
  void stop();
  /// Lets it rise under the player within a second.
  void Summon();

  void OnTriggerEnter(Collider& other) override;
  void Describe(Fields& fields) override;

 private:
  void Awake() override;
  void Start() override;
  void Update() override;

  void miniUpdate();
  void Rise();
  void Pursue();
  /// Moves in a straight line, through whatever is there, to below `point`.
  void WadeTowards(const Vec3& point);
  void Seize();

  Ref<NavAgent> agent;
  Ref<AudioSource> aud3;  ///< The player's cry.
  Asset<Template> decal;  ///< The stain that it rises from.
  std::vector<Asset<AudioClip>> decay;
  bool played = false;    ///< This chase's music has begun.
  bool movedOut = false;  ///< It has left the navigation mesh.
  NavPath path_;
  float pathAge_ = kInfinity;
};

}  // namespace kessfall
