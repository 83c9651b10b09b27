#pragma once

#include <string>

#include "platform/scene/behaviour.h"

namespace kessfall {

/// Gives the `Label` on its object a text in the player's language, once, when it starts.
class UITextLang : public Behaviour {
 public:
  std::string textName;  ///< The text's key.

  void GetLang();

  void Describe(Fields& fields) override;
  void Validate() const override;

 private:
  void Start() override { GetLang(); }
};

}  // namespace kessfall
