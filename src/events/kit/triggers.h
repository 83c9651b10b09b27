// Trigger volumes that rooms are assembled from. Each answers to the player alone.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/behaviour.h"

namespace kessfall {

/// Base of whatever reacts to the player's coming and going, and to nobody else's.
class PlayerTrigger : public Behaviour {
 public:
  void OnTriggerEnter(Collider& other) final;
  void OnTriggerExit(Collider& other) final;

 protected:
  virtual void OnPlayerEnter() {}
  virtual void OnPlayerExit() {}
};

/// Decides, when the player first comes, whether the room's event takes place.
class Events : public PlayerTrigger {
 public:
  static constexpr float kAlways = 1;

  float type = kAlways;  ///< Anything else gives it 6 chances in 11.
  Ref<GameObject> Event;

  void Activate() { Event->SetActive(true); }
  void ActivateEventTrigger();

  void Describe(Fields& fields) override;

 private:
  void OnPlayerEnter() override { ActivateEventTrigger(); }

  bool hasDecided_ = false;
};

/// Keeps components switched on while the player is inside.
class TriggerComponents : public PlayerTrigger {
 public:
  struct Target {
    Ref<GameObject> on;
    std::string component;  ///< The class.

    Ref<Component> Find() const;
    void Describe(Fields& fields);
  };

  std::vector<Target> components;

  void Describe(Fields& fields) override;
  void Validate() const override;

 private:
  void OnPlayerEnter() override { Switch(true); }
  void OnPlayerExit() override { Switch(false); }
  void Switch(bool on) const;
};

/// Shows an object while the player is inside.
class TriggerGameObjects : public PlayerTrigger {
 public:
  Ref<GameObject> gObject;

  void Describe(Fields& fields) override { fields.Required("gObject", gObject); }

 private:
  void OnPlayerEnter() override { gObject->SetActive(true); }
  void OnPlayerExit() override { gObject->SetActive(false); }
};

class KillTrigger : public PlayerTrigger {
 public:
  std::string message;     ///< For the death screen, as it stands.
  std::string messageKey;  ///< Or its key in the language tables.

  void Describe(Fields& fields) override;
  void Validate() const override;

 private:
  void OnPlayerEnter() override;
};

/// Gas, which makes a player without a mask blink all the time.
class GasTrigger : public PlayerTrigger {
 public:
  bool stay = false;  ///< The player is in it.

  void Describe(Fields& fields) override { fields.State("stay", stay); }

 private:
  void OnPlayerEnter() override;
  void OnPlayerExit() override { stay = false; }
  // No exit is reported for a volume that is switched off.
  void OnDisable() override { stay = false; }
  void Trig();
};

}  // namespace kessfall
