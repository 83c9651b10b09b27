#pragma once

#include <string>
#include <vector>

#include "events/kit/triggers.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/image.h"

namespace kessfall {

/// A deadly volume of the pocket dimension.
class room2pdkill : public PlayerTrigger {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;
  void OnPlayerEnter() override;

  bool Trigger = true;  ///< It crushes; otherwise it is a fall into the dark.
  std::string audio;    ///< "Impact" or "Horror8"; with anything else it kills in silence.
  Ref<AudioSource> Rumble;
};

/// The pocket dimension's image room, which bleeds the player, speaks to them and flashes pictures.
class room2pd2 : public Behaviour {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void Speak();
  void Flash();
  void DisImg();
  void NextSpeak() { canSpeak = true; }

  std::vector<Asset<Texture>> sprites;
  Ref<Image> render;  ///< Covers the screen.
  bool canSpeak = true;
};

}  // namespace kessfall
