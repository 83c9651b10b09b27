#pragma once

#include "platform/scene/behaviour.h"

namespace kessfall {

/// The buttons that open the publisher's pages. One whose page has no address is hidden.
class OpenURL : public Behaviour {
 public:
  Ref<GameObject> storeButton;
  Ref<GameObject> chatButton;
  Ref<GameObject> donationButton;

  void OpenGPLAY();
  void OpenChat();
  void OpenDonations();

  void Describe(Fields& fields) override;

 private:
  void Start() override;
};

}  // namespace kessfall
