/*
 * Edits a line stored as UTF-8 but indexed by code point, so `caretIndex_` and `Length` count
 * characters, not bytes. Typed text and the deleting keys go through `Replace`, which rebuilds
 * `text_`, places the caret and then announces. `MoveCaret` ends the selection and calls `Show`,
 * which copies the state into the label, caret and selection widgets; a change to `text_` or the
 * caret shows only after that.
 */
#include "platform/ui/controls/input_field.h"

#include "platform/text/utf8.h"
#include "platform/time/time.h"
#include "platform/ui/ui.h"

namespace kessfall {
namespace {

constexpr double kBlinkSeconds = 1.1;

bool IsControlCharacter(char32_t code) { return code < U' ' || code == 0x7f; }

}  // namespace

KESSFALL_COMPONENT(InputField);

void InputField::SetText(std::string text) {
  // `exchange` returns the old text, and the comparison then reads the new one in `text_`.
  const bool changed = std::exchange(text_, std::move(text)) != text_;
  MoveCaret(Length());
  if (changed) onChange(text_);
}

void InputField::TakeFocus() { Ui::SetFocus(this); }

bool InputField::IsSelected() const { return Ui::Focus().Get() == this; }

void InputField::Update() {
  if (!IsSelected()) return;
  // Visible for the first 0.55 of each 1.1 seconds, counted from `lastEdit_`, which `Show` resets
  // so that the caret is solid right after an edit.
  caret_->opacity = std::fmod(Time::RealNow() - lastEdit_, kBlinkSeconds) < kBlinkSeconds / 2 ? 1 : 0;
}

void InputField::OnDisable() {
  Control::OnDisable();
  if (IsSelected()) Ui::SetFocus(nullptr);
}

void InputField::OnClick(const Pointer& pointer) {
  if (!IsSelected()) return TakeFocus();
  const float x = PlacementOf(label_->Owner()).FromScreen(pointer.position).x;
  // Steps past each character whose middle lies left of the pointer: with characters 10 wide and x
  // at 13, 5 is passed and 15 is not, so the caret goes to index 1.
  size_t index = 0;
  while (index < Length() && (WidthOfFirst(index) + WidthOfFirst(index + 1)) / 2 < x) ++index;
  MoveCaret(index);
}

void InputField::FocusChanged() {
  caretIndex_ = Length();
  allSelected_ = IsSelected();
  Show();
}

void InputField::Type(const std::string& text) {
  std::u32string typed = FromUtf8(text);
  std::erase_if(typed, IsControlCharacter);
  // Selected text takes no room, as it will be replaced. The cap keeps the subtraction below from
  // going negative when `SetText` has stored more than `maxLength`.
  const size_t kept = allSelected_ ? 0 : std::min<size_t>(Length(), maxLength);
  Replace(caretIndex_, caretIndex_, typed.substr(0, maxLength - kept));
}

void InputField::Edit(Key key) {
  const size_t before = caretIndex_ > 0 && !allSelected_ ? caretIndex_ - 1 : 0;
  const size_t after = std::min(caretIndex_ + 1, Length());
  switch (key) {
    case Key::kBackspace:
      return Replace(before, caretIndex_, {});
    case Key::kDelete:
      return Replace(caretIndex_, after, {});
    case Key::kLeft:
      return MoveCaret(before);
    case Key::kRight:
      return MoveCaret(after);
    case Key::kHome:
      return MoveCaret(0);
    case Key::kEnd:
      return MoveCaret(Length());
    case Key::kEscape:
      return Ui::SetFocus(nullptr);
    case Key::kReturn:
      if (!keepsFocus) Ui::SetFocus(nullptr);
      return onSubmit(text_);
    default:
      return;
  }
}

void InputField::Replace(size_t first, size_t last, std::u32string_view with) {
  if (allSelected_) first = 0, last = Length();
  // Backspace at the start gives an empty range and no new text, so nothing is announced.
  const bool changed = first < last || !with.empty();
  text_ = ToUtf8(FromUtf8(text_).replace(first, last - first, with));
  MoveCaret(first + with.size());
  if (changed) onChange(text_);
}

void InputField::MoveCaret(size_t index) {
  caretIndex_ = index;
  allSelected_ = false;
  Show();
}

size_t InputField::Length() const { return FromUtf8(text_).size(); }

float InputField::WidthOfFirst(size_t count) const {
  return LayOutText(*label_->font, ToUtf8(FromUtf8(text_).substr(0, count)), label_->style).size.x;
}

void InputField::Show() {
  const bool focused = IsSelected();
  lastEdit_ = Time::RealNow();
  label_->text = text_;
  if (placeholder_) placeholder_->SetActive(text_.empty());

  caret_->position.x = WidthOfFirst(caretIndex_);
  caret_->opacity = focused ? 1 : 0;
  selection_->size.x = allSelected_ ? caret_->position.x : 0;
  Widget& line = *label_->GetComponent<Widget>();
  line.position.x = focused ? std::min(line.Size().x - caret_->position.x - caret_->size.x, 0.0f) : 0;
}

void InputField::Describe(Fields& fields) {
  Control::Describe(fields);
  fields.Optional("text", text_);
  fields.Optional("maxLength", maxLength);
  fields.Optional("keepsFocus", keepsFocus);
  fields.Required("label", label_);
  fields.Required("caret", caret_);
  fields.Required("selection", selection_);
  fields.Optional("placeholder", placeholder_);
  fields.Optional("onChange", onChange);
  fields.Optional("onSubmit", onSubmit);
}

}  // namespace kessfall
