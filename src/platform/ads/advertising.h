#pragma once

#include <string>

#include "platform/core/service.h"
#include "platform/scene/component.h"

namespace kessfall {

/// The corner of the screen that a banner keeps to.
enum class BannerPosition { kTopLeft, kTopRight, kBottomLeft, kBottomRight };
enum class AdResult { kFinished, kFailed };

/// A component that hears how placements fare.
class AdListener {
 public:
  virtual void OnAdReady(const std::string& placement) = 0;
  virtual void OnAdError(const std::string& message) = 0;
  virtual void OnAdStart(const std::string& placement) = 0;
  virtual void OnAdFinish(const std::string& placement, AdResult result) = 0;

 protected:
  ~AdListener() = default;
};

/// The advertising service. It contacts no network: a placement is the template "ads/" + its name, a canvas with an
/// `AdPlacement`.
class Advertising : public Service<Advertising> {
 public:
  /// Until the listener takes itself off, with null.
  static void SetListener(AdListener* listener) { Live().listener_ = listener; }
  /// With an empty id the service stays off, and nothing is ever shown.
  static void Initialize(const std::string& gameId);
  static bool IsInitialized() { return Live().initialized_; }

  static void SetBannerPosition(BannerPosition position) { Live().bannerPosition_ = position; }
  static void ShowBanner(const std::string& placement);
  static void HideBanner();
  /// Shows a banner that was hidden again; one that the player dismissed stays away.
  static void RevealBanner();

  static bool IsReady(const std::string& placement);
  /// Over the whole screen, until the player dismisses it.
  static void Show(const std::string& placement);

 private:
  friend class AdPlacement;

  /// Null, after telling the listener, if it isn't ready.
  Ref<GameObject> Create(const std::string& placement) const;

  AdListener* listener_ = nullptr;
  bool initialized_ = false;
  BannerPosition bannerPosition_ = BannerPosition::kTopLeft;
  Ref<GameObject> banner_;
};

class Widget;

/// The root of a placement.
class AdPlacement : public Component {
 public:
  Ref<Widget> banner;  ///< What goes into the corner; none for a placement that fills the screen.

  void Dismiss();

  void Describe(Fields& fields) override;
};

}  // namespace kessfall
