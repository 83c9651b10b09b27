/*
 * Turns the player's blood loss into the volume and pitch of a heart sound, twice a second.
 * miniUpdate gathers the inputs, lets FollowBloodloss work out the beat, and then chooses between
 * that beat and sickness.
 */
#include "player/heartbeat.h"

#include "events/heavy/infection_chamber.h"
#include "platform/scene/scene.h"
#include "player/health.h"

namespace kessfall {
namespace {

constexpr float kStepSeconds = 0.5f;
constexpr float kAudibleBloodloss = 35;
constexpr float kRacingBloodloss = 80;

}  // namespace

KESSFALL_COMPONENT(Heartbeat);

void Heartbeat::Describe(Fields& fields) {
  fields.Required("heart", heart);
  fields.Required("health", health);
  fields.State("volume", volume);
  fields.State("rate", rate);
  fields.State("infection", infection);
  fields.State("bloodloss", bloodloss);
  fields.State("noChange", noChange);
}

void Heartbeat::Start() {
  heart->volume = 0;
  heart->Play();
  InvokeRepeating(&Heartbeat::miniUpdate, kStepSeconds, kStepSeconds);
}

void Heartbeat::miniUpdate() {
  if (!heart->IsPlaying()) heart->Play();
  const Ref<ZRN008> chamber = FindComponent<ZRN008>(Inactive::kInclude);
  // Without a positive reading, the last infection stays in force.
  if (chamber && chamber->infection > 0) infection = chamber->infection / 100;
  if (!noChange) bloodloss = health->Bloodloss;
  FollowBloodloss();

  // At a rate of 90, an infection of 0.95 exceeds 0.9 and sets the pitch to 1.45.
  const bool sick = infection > rate / 100;
  heart->volume = sick ? infection : volume;
  heart->pitch = sick ? infection + 0.5f : rate / 100;
}

void Heartbeat::FollowBloodloss() {
  if (bloodloss >= Health::kFatalBloodloss) {
    volume = 0;
  } else if (bloodloss > kRacingBloodloss) {
    volume = 0.75f + (bloodloss - kRacingBloodloss) * 0.0125f;
    // The maximum keeps a racing pulse from slowing as the loss grows: it reaches 145 at 81 and
    // stays there at 90, where the formula alone gives 100.
    rate = std::max(rate, 150 - (bloodloss - kRacingBloodloss) * 5);
  } else if (bloodloss > kAudibleBloodloss) {
    // Reaches 0.75 at a loss of 80, where the next range takes over without a jump.
    volume = (bloodloss - kAudibleBloodloss) / 60;
    rate = 70 + bloodloss / 2;
  } else {
    volume = rate = 0;
  }
}

}  // namespace kessfall
