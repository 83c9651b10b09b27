/*
 * Sees that an ad handler exists and asks it for a banner, then either keeps this service across
 * scenes or, if another is already there, loads an ad and removes itself.
 */
#include "interface/game_services.h"

#include "interface/ad_handler.h"
#include "platform/core/log.h"
#include "platform/scene/scene.h"

namespace kessfall {

KESSFALL_COMPONENT(GPlayService);

void GPlayService::Start() {
  Log::Info("Starting the game services");
  Ref<ADGPlay> ads = FindComponent<ADGPlay>();
  if (!ads) ads = CreateObject("AdHandler")->AddComponent<ADGPlay>();
  ads->RequestBanner();

  // The count includes this component.
  if (FindComponents<GPlayService>().size() > 1) {
    ads->found = true;
    ads->LoadAd();
    Destroy(Owner());
  } else {
    Log::Info("The game services stay for the rest of the run");
    KeepAcrossScenes(Owner());
  }
}

}  // namespace kessfall
