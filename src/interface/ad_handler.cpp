/*
 * Drives the banner and the after-game placement from a few flags. RequestBanner starts a wait for
 * the advertising service, Update hides or reveals the banner in each frame, and HideBanner only
 * clears a flag for Update to act on.
 */
#include "interface/ad_handler.h"

#include "interface/publisher.h"
#include "platform/core/log.h"
#include "platform/scene/scene.h"

namespace kessfall {
namespace {

constexpr const char* kBanner = "MainMenu";
constexpr const char* kAfterGame = "AfterExit";
constexpr float kRetrySeconds = 0.5f;

}  // namespace

KESSFALL_COMPONENT(ADGPlay);

void ADGPlay::Describe(Fields& fields) {
  fields.State("showBanner", showBanner);
  fields.State("found", found);
}

void ADGPlay::Awake() {
  KeepAcrossScenes(Owner());
  // The listener is set first, so that it is in place for whatever the initialization reports.
  Advertising::SetListener(this);
  Advertising::Initialize(Publisher::Current().gameId);
}

void ADGPlay::RequestBanner() {
  Log::Info("Show AD Banner");
  showBanner = true;
  covered_ = false;
  StartRoutine(ShowBannerWhenInitialized());
}

Routine ADGPlay::ShowBannerWhenInitialized() {
  while (showBanner && !Advertising::IsInitialized()) co_await Seconds(kRetrySeconds);
  // HideBanner may have ended the wait, and then no banner is wanted any more.
  if (!showBanner) co_return;
  Advertising::SetBannerPosition(banPos);
  Advertising::ShowBanner(kBanner);
}

void ADGPlay::Update() {
  if (!showBanner || covered_) {
    Advertising::HideBanner();
  } else {
    Advertising::RevealBanner();
  }
}

void ADGPlay::LoadAd() {
  // Readiness is tested first, so found is spent only when the placement can be shown; otherwise
  // it stays due and OnAdReady tries again.
  if (Advertising::IsReady(kAfterGame) && std::exchange(found, false)) Advertising::Show(kAfterGame);
}

void ADGPlay::OnAdReady(const std::string& placement) {
  if (placement == kAfterGame) LoadAd();
}

void ADGPlay::OnAdError(const std::string& message) { Log::Error("{}", message); }

void ADGPlay::OnAdFinish(const std::string&, AdResult result) {
  if (result == AdResult::kFailed) Log::Info("The ad did not finish due to an error.");
}

}  // namespace kessfall
