/*
 * Runs two dangers of the pocket dimension. One kills on touch, with its sound, blackout and death
 * text chosen by its settings. The other works while enabled: it drains blood steadily and leaves
 * its voice and pictures to one random draw a frame.
 */
#include "events/dimensions/pocket_hazards.h"

#include "platform/core/random.h"
#include "platform/scene/scene.h"
#include "platform/time/time.h"
#include "player/blink.h"
#include "player/health.h"
#include "player/player.h"
#include "shell/sound/sound_container.h"
#include "shell/texts/game_language.h"

namespace kessfall {
namespace {

constexpr float kDamage = 99999;
constexpr float kFallingSeconds = 5;

constexpr float kBleedRate = 0.4f;
/// Each frame draws one of so many lots, of which one flashes a picture and one speaks.
constexpr int kLots = 200, kFlashLot = 1, kSpeechLot = 2;
constexpr float kFlashSeconds = 0.05f;
constexpr float kShortestSilence = 15, kLongestSilence = 30;
constexpr float kImageRoomReach = 100;

}  // namespace

KESSFALL_COMPONENT(room2pdkill);
KESSFALL_COMPONENT(room2pd2);

void room2pdkill::Describe(Fields& fields) {
  fields.Optional("Trigger", Trigger);
  fields.Optional("audio", audio);
  fields.Optional("Rumble", Rumble);
}

void room2pdkill::OnEnable() {
  if (Rumble) Rumble->Play(SoundContainer::GetClip("SFX/Room/PocketDimension/Rumble.ogg"));
}

void room2pdkill::OnPlayerEnter() {
  if (audio == "Impact" || audio == "Horror8") PlayAtPlayer("SFX/Horror/" + audio + ".ogg");
  if (!Trigger) FindComponent<Blink>()->EnableBlackScreenForTime(kFallingSeconds);
  Health::instance->ChangeHealth(kDamage, Localized(Trigger ? "game.room2pd.death1" : "game.room2pd.death2"));
}

void room2pd2::Describe(Fields& fields) {
  fields.Required("sprites", sprites);
  fields.State("canSpeak", canSpeak);
}

void room2pd2::OnEnable() {
  render = FindObject("ZRN895Images", Inactive::kInclude)->GetComponent<Image>();
  DisImg();
}

// CancelInvoke also drops a pending DisImg or NextSpeak, so both are done here by hand. Otherwise
// a picture could stay on the screen and canSpeak stay false.
void room2pd2::OnDisable() {
  CancelInvoke();
  DisImg();
  NextSpeak();
}

void room2pd2::Update() {
  if (!Health::instance || Time::Delta() == 0) return;
  Health::instance->Bloodloss += kBleedRate * Time::Delta();
  // At 60 frames a second, either lot comes up about once in 3.3 seconds.
  const int lot = Random::Range(0, kLots);
  if (lot == kSpeechLot) Speak();
  if (lot == kFlashLot) Flash();
}

void room2pd2::Speak() {
  const auto voice = GetComponent<AudioSource>();
  // The silence counts from the start of the clip, so a long one may still be playing when
  // canSpeak returns.
  if (!canSpeak || voice->IsPlaying()) return;
  voice->Play();
  canSpeak = false;
  Invoke(&room2pd2::NextSpeak, Random::Range(kShortestSilence, kLongestSilence));
}

void room2pd2::Flash() {
  // Distance is tested only on this lot, so the room can stay on for a while after the player has
  // left its reach.
  if (Distance(Health::instance->Position(), Position()) > kImageRoomReach) return Owner().SetActive(false);
  render->texture = Random::Pick(sprites);
  render->color = kWhite;
  Invoke(&room2pd2::DisImg, kFlashSeconds);
}

void room2pd2::DisImg() {
  if (render) render->color = kBlack.WithAlpha(0);
}

}  // namespace kessfall
