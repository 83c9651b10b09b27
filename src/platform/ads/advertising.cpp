/*
 * Shows placements from local templates and tells one listener how they fare. `Initialize`
 * switches the service on and announces the placements it finds. `ShowBanner` and `Show` both
 * build theirs through `Create`, which checks readiness and reports a failure. The service holds
 * on to the banner alone; a full-screen placement lives until its own `Dismiss`, which reports the
 * end.
 */
#include "platform/ads/advertising.h"

#include <array>

#include "platform/scene/scene.h"
#include "platform/ui/widget.h"

namespace kessfall {
namespace {

constexpr std::string_view kFolder = "ads/";
// Indexed by `BannerPosition`, so the order must match that enum: `kBottomRight` is 3 and gives
// {1, 0}.
const std::array<Vec2, 4> kCorners = {{{0, 1}, {1, 1}, {0, 0}, {1, 0}}};

Asset<Template> TemplateOf(const std::string& placement) {
  return Content::Find<Template>(std::string(kFolder) + placement);
}

}  // namespace

void Advertising::Initialize(const std::string& gameId) {
  Advertising& self = Live();
  self.initialized_ = !gameId.empty();
  // Readiness is announced only during this call, so a listener set later doesn't hear of it.
  if (!self.initialized_ || !self.listener_) return;
  for (const std::string& name : Content::Names<Template>()) {
    // The listener gets the name without its folder: "ads/menu" is reported as "menu".
    if (name.starts_with(kFolder)) self.listener_->OnAdReady(name.substr(kFolder.size()));
  }
}

bool Advertising::IsReady(const std::string& placement) { return IsInitialized() && TemplateOf(placement); }

Ref<GameObject> Advertising::Create(const std::string& placement) const {
  if (!IsReady(placement)) {
    if (listener_) listener_->OnAdError(fmt::format("The placement \"{}\" is not ready", placement));
    return nullptr;
  }
  const Ref<GameObject> shown = Instantiate(TemplateOf(placement));
  // `Dismiss` later reports the object's name to the listener, so it has to be the placement's.
  shown->SetName(placement);
  KeepAcrossScenes(*shown);
  return shown;
}

void Advertising::ShowBanner(const std::string& placement) {
  Advertising& self = Live();
  // It is made afresh, since the language may have changed.
  Destroy(std::exchange(self.banner_, self.Create(placement)));
  // The previous banner is destroyed even if the new one couldn't be made. `banner_` is then null,
  // and hiding or revealing does nothing.
  if (!self.banner_) return;
  Anchor& anchor = self.banner_->GetComponent<AdPlacement>()->banner->anchor;
  // Equal minimum and maximum anchors pin the banner to a single point, the chosen corner.
  anchor.min = anchor.max = kCorners[static_cast<size_t>(self.bannerPosition_)];
}

void Advertising::HideBanner() {
  if (Live().banner_) Live().banner_->SetActive(false);
}

void Advertising::RevealBanner() {
  if (Live().banner_) Live().banner_->SetActive(true);
}

void Advertising::Show(const std::string& placement) {
  const Advertising& self = Live();
  const bool isShown = static_cast<bool>(self.Create(placement));
  if (!self.listener_) return;
  // A placement that isn't ready is reported twice: `Create` has sent `OnAdError`, and
  // `OnAdFinish` with `kFailed` follows, so whoever waits for an end still gets one.
  isShown ? self.listener_->OnAdStart(placement) : self.listener_->OnAdFinish(placement, AdResult::kFailed);
}

KESSFALL_COMPONENT(AdPlacement);

void AdPlacement::Describe(Fields& fields) {
  fields.Optional("banner", banner);
  fields.Action("Dismiss", this, &AdPlacement::Dismiss);
}

void AdPlacement::Dismiss() {
  Destroy(Owner());
  AdListener* listener = Advertising::Live().listener_;
  // The name can still be read, since a destroyed object goes at the end of the frame. A dismissed
  // banner reports nothing.
  if (listener && !banner) listener->OnAdFinish(Name(), AdResult::kFinished);
}

}  // namespace kessfall
