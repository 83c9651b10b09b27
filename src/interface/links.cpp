#include "interface/links.h"

#include "interface/publisher.h"
#include "platform/os/application.h"
#include "platform/scene/scene.h"
#include "platform/ui/controls/button.h"

namespace kessfall {

KESSFALL_COMPONENT(OpenURL);

void OpenURL::Describe(Fields& fields) {
  fields.Required("storeButton", storeButton);
  fields.Required("chatButton", chatButton);
  fields.Required("donationButton", donationButton);
}

void OpenURL::Start() {
  const Publisher& publisher = Publisher::Current();
  Bind(*storeButton, publisher.storePage);
  Bind(*chatButton, publisher.communityChat);
  Bind(*donationButton, publisher.donationPage);
}

void OpenURL::Bind(GameObject& button, const std::string& address) {
  button.SetActive(!address.empty());
  button.GetComponent<Button>()->onClick.Listen(*this, [address] { Application::OpenLink(address); });
}

}  // namespace kessfall
