#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/service.h"
#include "platform/input/events.h"
#include "platform/render/draw_list.h"
#include "platform/ui/glyph_atlas.h"
#include "platform/ui/pointer_router.h"

namespace kessfall {

class InputField;

/// Hands input to the controls, and turns the canvases into a picture. In a frame with neither, it does nothing.
class Ui final : public Service<Ui>, private InputFilter {
 public:
  /// A control or a label that the player can see.
  struct Sight {
    Ref<GameObject> object;
    std::string text;  ///< For a control, that of its first label.
    Vec2 position;     ///< The middle of what shows of it, in pixels.
    bool isControl = false;
  };

  Ui();
  ~Ui();

  /// The control under a free mouse cursor, if any.
  static Ref<Control> Hovered();
  /// From the back to the front, without those behind a widget that blocks.
  static std::vector<Sight> Sights();
  static Ref<InputField> Focus();
  static void SetFocus(Ref<InputField> field);

  /// It holds until the next call.
  const UiPicture& Draw();

 private:
  bool OnPointer(const PointerEvent& event) override;
  void OnWheel(Vec2 position, float notches) override;
  bool IsTyping() const override;
  void OnText(const std::string& text) override;
  void OnKey(Key key) override;
  void OnFocusLost() override { router_.Cancel(); }

  Control* HoveredAmong(const std::vector<ShownWidget>& shown) const;
  void PaintAll();
  void Paint(const std::vector<ShownWidget>& shown, const Control* hovered, DrawList& list);

  PointerRouter router_;
  Ref<InputField> focus_;
  std::optional<Vec2> mouse_;        ///< None while fingers are used.
  std::optional<GlyphAtlas> atlas_;  ///< Made for the first picture.
  UiPicture picture_;
};

}  // namespace kessfall
