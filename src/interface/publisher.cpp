/*
 * Describes the publisher's details as optional fields, and hands out the instance that sits on
 * the content's template.
 */
#include "interface/publisher.h"

#include "platform/scene/scene.h"

namespace kessfall {

KESSFALL_COMPONENT(Publisher);

// The template must exist and carry this component, since both results are dereferenced.
const Publisher& Publisher::Current() { return *Content::Get<Template>("publisher")->Peek<Publisher>(); }

void Publisher::Describe(Fields& fields) {
  fields.Optional("gameId", gameId);
  fields.Optional("storePage", storePage);
  fields.Optional("communityChat", communityChat);
  fields.Optional("donationPage", donationPage);
  fields.Optional("screenshotFolder", screenshotFolder);
}

}  // namespace kessfall
