#pragma once

#include <string>

#include "platform/scene/behaviour.h"
#include "platform/ui/widget.h"

namespace kessfall {

/// Where the player has put an on-screen button, from its anchor, and how large they have made it.
struct ButtonLayout {
  /// The range of the size slider in the layout editor.
  static constexpr float kSmallest = 0.8f;
  static constexpr float kLargest = 2;

  Vec2 position{0};
  Vec2 scale{1};

  static ButtonLayout Of(const Widget& widget) { return {widget.position, widget.scale}; }
  void ApplyTo(Widget& widget) const;

  /// The stored layout. If there is none, `designed` becomes it; a value that is missing or out of range is the
  /// designed one.
  static ButtonLayout Load(const std::string& buttonName, const ButtonLayout& designed);
  void Store(const std::string& buttonName) const;

  /// A place for the blink button that was stored while there was no crouch button may cover that, and is forgotten.
  static void Migrate();
};

/// Gives an on-screen button its stored layout.
class GameInputButton : public Behaviour {
 public:
  std::string buttonName;

  void UpdateSet();

  void Describe(Fields& fields) override;

 private:
  void Start() override { UpdateSet(); }
};

}  // namespace kessfall
