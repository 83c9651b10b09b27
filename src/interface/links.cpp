/*
 * Shows a button for each publisher page that has an address and opens that page when its action
 * runs.
 */
#include "interface/links.h"

#include "interface/publisher.h"
#include "platform/os/application.h"
#include "platform/scene/scene.h"

namespace kessfall {

KESSFALL_COMPONENT(OpenURL);

void OpenURL::Describe(Fields& fields) {
  fields.Required("storeButton", storeButton);
  fields.Required("chatButton", chatButton);
  fields.Required("donationButton", donationButton);
  fields.Action("OpenGPLAY", this, &OpenURL::OpenGPLAY);
  fields.Action("OpenChat", this, &OpenURL::OpenChat);
  fields.Action("OpenDonations", this, &OpenURL::OpenDonations);
}

void OpenURL::Start() {
  const Publisher& publisher = Publisher::Current();
  // Decided once, at the start: an address that is filled in later would not bring its button
  // back.
  storeButton->SetActive(!publisher.storePage.empty());
  chatButton->SetActive(!publisher.communityChat.empty());
  donationButton->SetActive(!publisher.donationPage.empty());
}

// The address is read at the moment of the press, not kept from Start.
void OpenURL::OpenGPLAY() { Application::OpenLink(Publisher::Current().storePage); }

void OpenURL::OpenChat() { Application::OpenLink(Publisher::Current().communityChat); }

void OpenURL::OpenDonations() { Application::OpenLink(Publisher::Current().donationPage); }

}  // namespace kessfall
