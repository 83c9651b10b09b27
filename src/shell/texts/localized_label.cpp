/*
 * Copies a looked-up text into the label, after `Validate` has checked what `GetLang` takes for
 * granted: that there is a label and that the key exists.
 */
#include "shell/texts/localized_label.h"

#include "platform/ui/label.h"
#include "shell/texts/game_language.h"

namespace kessfall {

KESSFALL_COMPONENT(UITextLang);

void UITextLang::GetLang() { GetComponent<Label>()->text = Localized(textName); }

void UITextLang::Describe(Fields& fields) { fields.Required("textName", textName); }

void UITextLang::Validate() const {
  if (!GetComponent<Label>()) throw std::runtime_error("it needs a Label on its object");
  RequireTextKey(textName);
}

}  // namespace kessfall
