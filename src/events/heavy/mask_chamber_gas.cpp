// The gas lever: the gas itself, and how 035 answers it while it is awake.
#include "devices/lever.h"
#include "events/heavy/mask_chamber.h"
#include "platform/time/time.h"
#include "player/player.h"

namespace kessfall {
namespace {

constexpr float kGasLifetime = 3;
/// Of choking in the gas, beyond its line, before it collapses.
constexpr float kSecondsOfChoking = 1;
/// A gassing from which it no longer answers the gas.
constexpr int kDeafToGas = 3;

}  // namespace

void room035::WorkGas() {
  if (gasLever->IsDown() && !waitHiss) SwitchGas(true, true);
  if (gasLever->IsUp() && waitHiss) SwitchGas(false, true);
}

void room035::AnswerGas() {
  if (gasLever->IsDown() && !waitHiss) {
    time = 0;
    if (gasTimes < static_cast<int>(ZRN035Gased.size())) Say(ZRN035Gased.at(static_cast<size_t>(gasTimes++)));
    // While it is awake the gas only shows, so that it can be heard through the glass.
    SwitchGas(true, false);
  }

  if (gasLever->IsUp() && waitHiss) {
    if (GasedLine()) {
      const auto line = static_cast<size_t>(gasTimes - 1);
      if (time < SecondsToCollapse()) {
        Say(ZRN035GasedStop.at(line));
      } else {
        if (killed) {
          PlayAtPlayer(ZRN035KilledGetUp);
        } else if (gased) {
          PlayAtPlayer(ZRN035GetUp);
        }
        Say(ZRN035GasedKilled.at(line));
        Animate(kRecovering);
      }
      if (gasTimes == kDeafToGas - 1) gasTimes = kDeafToGas;
    }
    // Gas let in before the player came keeps flowing in the chamber unless it is shut off here.
    SwitchGas(false, true);
  }

  if (gasLever->IsDown() && GasedLine()) {
    if (time < SecondsToCollapse()) {
      time += Time::Delta();
    } else if (zrn035->CurrentState() != zrn035Animations.at(kCollapsing)) {
      (gasTimes == 1 ? gased : killed) = true;
      Animate(kCollapsing);
    }
  }
}

const Asset<AudioClip>* room035::GasedLine() const {
  const int line = gasTimes - 1;
  return line >= 0 && line < static_cast<int>(ZRN035Gased.size()) ? &ZRN035Gased[static_cast<size_t>(line)] : nullptr;
}

float room035::SecondsToCollapse() const { return LengthOf(*GasedLine()) + kSecondsOfChoking; }

void room035::SwitchGas(bool on, bool withVolume) {
  if (withVolume) gasTrigger->SetActive(on);
  for (const Ref<ParticleSystem>& jet : particles) jet->SetStartLifetime(on ? kGasLifetime : 0);
  if (on) {
    hiss->Play();
  } else {
    hiss->Stop();
  }
  waitHiss = on;
}

}  // namespace kessfall
