#pragma once

#include <string>

#include "platform/input/key.h"
#include "platform/ui/controls/control.h"
#include "platform/ui/controls/signal.h"
#include "platform/ui/label.h"
#include "platform/ui/widget.h"

namespace kessfall {

/// One line of text to edit. Taking the focus selects all of it, so that typing replaces it.
class InputField : public Control {
 public:
  int maxLength = 200;      ///< The characters that can be typed.
  bool keepsFocus = false;  ///< After Return and after a press elsewhere, as a command line does.
  Signal<std::string> onChange;
  Signal<std::string> onSubmit;  ///< At Return.

  const std::string& Text() const { return text_; }
  /// Announces a change.
  void SetText(std::string text);
  void TakeFocus();

  bool IsSelected() const override;
  void Describe(Fields& fields) override;

 private:
  friend class Ui;

  void Awake() override { Show(); }
  void Update() override;
  void OnDisable() override;
  void OnClick(const Pointer& pointer) override;

  void FocusChanged();
  void Type(const std::string& text);
  void Edit(Key key);
  /// Puts `with` in place of the selection, or with none, of the characters from `first` up to `last`.
  void Replace(size_t first, size_t last, std::u32string_view with);
  void MoveCaret(size_t index);
  size_t Length() const;
  float WidthOfFirst(size_t count) const;
  void Show();

  Ref<Label> label_;   ///< It slides within its parent, which should clip, to keep the caret in view.
  Ref<Widget> caret_;  ///< Below the label, like the selection.
  Ref<Widget> selection_;
  Ref<GameObject> placeholder_;  ///< Active while there is no text.
  std::string text_;
  size_t caretIndex_ = 0;
  bool allSelected_ = false;
  double lastEdit_ = 0;
};

}  // namespace kessfall
