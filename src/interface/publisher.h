#pragma once

#include <string>

#include "platform/scene/component.h"

namespace kessfall {

/// What whoever publishes the game fills in, on the template "publisher".
class Publisher : public Component {
 public:
  std::string gameId;  ///< Of the advertising account.
  std::string storePage;
  std::string communityChat;
  std::string donationPage;
  std::string screenshotFolder;

  static const Publisher& Current();

  void Describe(Fields& fields) override;
};

}  // namespace kessfall
