/*
 * Switches the player's view between plain and amplified, and runs the battery of goggles that
 * need one. SwitchOn first undoes any earlier pair through SwitchOff, then sets the view and, for
 * charged models, starts a repeating drain on the worn cell. When the charge runs out,
 * updateBattery puts up the black picture but leaves the view as it is, for SwitchOff to restore.
 */
#include "player/equipment/night_vision.h"

#include "creatures/zrn966.h"
#include "platform/render/camera.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/scene/scene.h"
#include "player/equipment/equipment.h"
#include "player/inventory/cell.h"
#include "player/player.h"
#include "player/view/player_fog.h"
#include "player/view/screen_brightness.h"
#include "shell/settings/settings.h"

namespace kessfall {
namespace {

constexpr float kDrainSeconds = 2;
constexpr float kSightWithGoggles = 40;
constexpr float kSightWithout = 20;
constexpr char kFogReason[] = "nvgoggles";

/// A pure primary would be too dark to see by.
Color Phosphor(Color primary) { return Lerp(primary, kWhite, 0.55f); }

void SetView(bool amplified, Color tint) {
  const GameObject& player = PlayerObject();
  const Ref<Camera> camera = player.GetComponentInChildren<Camera>();
  camera->effects.saturation = amplified ? 0 : 1;
  camera->effects.tint = tint;
  // Under the sky the view is longer than goggles could make it.
  if (camera->farClip <= kSightWithGoggles) camera->farClip = amplified ? kSightWithGoggles : kSightWithout;
  // Starts from the player's setting, or 1 without settings, so repeated switching can't pile up
  // the gain.
  const float brightness = Settings::instance ? Settings::instance->brightnessValue : 1;
  player.GetComponentInChildren<ScreenBrightness>()->brightness =
      amplified ? brightness * NightVision::kBrightnessGain : brightness;
  amplified ? PlayerFog::Add(kFogReason) : PlayerFog::Remove(kFogReason);

  // These creatures are drawn only while the view is amplified. Inactive ones are included, so
  // they are right when they appear.
  for (const Ref<ZRN966AI>& creature : FindComponents<ZRN966AI>(Inactive::kInclude)) {
    creature->GetComponentInChildren<SkinnedMeshRenderer>(Inactive::kInclude)->SetEnabled(amplified);
  }
}

}  // namespace

KESSFALL_COMPONENT(NightVision);

void NightVision::Describe(Fields& fields) {
  fields.Required("nvgbatObject", nvgbatObject);
  fields.Required("nvsuper", nvsuper);
  fields.Required("blackNVG", blackNVG);
}

void NightVision::SwitchOn(const Model& model) {
  // Without this, changing pairs would leave the old drain running beside the new one.
  SwitchOff();
  SetView(true, Phosphor(model.color));
  // Goggles without a battery need just the view; their gauge stays hidden.
  if (!model.needsCharge) return;
  TintAll(nvgbatObject->Owner(), Phosphor(model.color));
  nvgbatObject->Owner().SetActive(true);
  nvsuper->SetActive(model.listsPeople);
  // Comes after the parts are shown, so that a flat battery can hide them again. It takes a unit
  // at once: a charge of 30 drops to 29 here and reaches 0 after 58 seconds.
  updateBattery();
  InvokeRepeating(&NightVision::updateBattery, kDrainSeconds, kDrainSeconds);
}

void NightVision::SwitchOff() {
  CancelInvoke();
  for (const Ref<GameObject>& part : {Ref(nvgbatObject->Owner()), nvsuper, blackNVG}) part->SetActive(false);
  SetView(false, kWhite);
}

void NightVision::updateBattery() {
  if (nvgbatObject->Drain(*ItemsStatus::instance->cs1)) return;
  nvgbatObject->Owner().SetActive(false);
  nvsuper->SetActive(false);
  blackNVG->SetActive(true);
}

}  // namespace kessfall
