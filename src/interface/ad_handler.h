#pragma once

#include "platform/ads/advertising.h"
#include "platform/scene/behaviour.h"

namespace kessfall {

/// The advertising handler: a banner while the main menu is up, and a full-screen placement after each game.
class ADGPlay : public Behaviour, private AdListener {
 public:
  BannerPosition banPos = BannerPosition::kTopRight;
  bool showBanner = false;
  bool found = false;  ///< The full-screen placement is due.

  void RequestBanner();
  void HideBanner() { showBanner = false; }
  /// While a window of the menu is open, the banner keeps out of its way.
  void SetCovered(bool covered) { covered_ = covered; }
  /// Shows the full-screen placement, if it is due and ready.
  void LoadAd();

  void Describe(Fields& fields) override;

 private:
  void Awake() override;
  void OnDestroy() override { Advertising::SetListener(nullptr); }
  void Update() override;
  Routine ShowBannerWhenInitialized();

  bool covered_ = false;

  void OnAdReady(const std::string& placement) override;
  void OnAdError(const std::string& message) override;
  void OnAdStart(const std::string&) override {}
  void OnAdFinish(const std::string& placement, AdResult result) override;
};

}  // namespace kessfall
