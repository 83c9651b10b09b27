// The two guards who take the player from the cell to the statue's hall, one in front and one behind.
#pragma once

#include <vector>

#include "events/opening/armed_guard.h"
#include "platform/navigation/nav_agent.h"

namespace kessfall {

class IntroDoor;
class IntroGuard2;
class TriggerDoor;

/// The one in front. He gasses a player who stays in the cell, waits for one who lags, and shoots one who runs ahead.
class IntroGuard : public Behaviour {
 public:
  bool needtoexit = true;      ///< The player is still in the cell.
  bool gotowaypoints = false;  ///< The escort is under way.
  Ref<GameObject> doc173;      ///< The briefing, which he holds out when it is over.

  void ExitFromCell() const;
  /// Has the two talk to each other.
  void Comm() const;
  /// Whether he is on the last stretch of the way, or beyond it.
  bool IsArriving() const { return i + 1 >= static_cast<int>(Waypoints.size()); }

  void Describe(Fields& fields) override;

 private:
  void Start() override;
  Routine Escort();
  Routine WaitForPlayer();
  void GasCell();
  Routine Lead();
  Routine HandOver();
  bool PlayerHasRunAhead() const;

  Ref<IntroGuard2> guard2;
  Ref<IntroDoor> intDoor;
  Ref<GameObject> smoke;
  std::vector<Ref<GameObject>> Waypoints;  ///< At the last he turns the way that it faces.
  Ref<TriggerDoor> ddd;                    ///< The way on, into the hall.
  float timer = 20;                        ///< Seconds until he next loses patience.
  float tim = 9;                           ///< From the player's leaving the cell to setting off.
  int i = 0;                               ///< The way point that he is heading for.
  bool timepl = false;                     ///< The cell has been gassed.
  Ref<ArmedGuard> body_;
  Ref<NavAgent> agent;
};

/// The one behind. At the end of the way he takes up a post, and shoots a player who turns back.
class IntroGuard2 : public Behaviour {
 public:
  /// His half of a conversation.
  void Comm(int conv) const;
  void SetOff() { StartRoutine(Follow()); }

  void Describe(Fields& fields) override;

 private:
  void Start() override;
  Routine Follow();
  void KeepBehindPlayer() const;
  bool PlayerHasTurnedBack() const;

  Ref<IntroGuard> guard;
  Ref<GameObject> post;
  Ref<ArmedGuard> body_;
  Ref<NavAgent> agent;
};

}  // namespace kessfall
