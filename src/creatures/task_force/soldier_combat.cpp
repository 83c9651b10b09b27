/*
 * Finds zombies and the player for a soldier and fires at them. PlayerDetect looks twice a second
 * and, on a sighting, starts the shoot routine, for a zombie after a five-second warning. That
 * routine picks its target anew at each shot, a zombie before the player, and goes on until
 * ShootZombie or ShootPlayer returns false. `playerDetected` and `shooting` tie the two sides
 * together: clearing either ends the fire at the player.
 */
#include "creatures/senses.h"
#include "creatures/task_force/soldier.h"
#include "creatures/zombie.h"
#include "platform/core/random.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "player/health.h"
#include "shell/sound/sound_container.h"
#include "shell/texts/game_language.h"

namespace kessfall {
namespace {

constexpr float kPlayerRange = 15;
constexpr float kZombieRange = 10;
constexpr float kZombieWarningSeconds = 5;
constexpr int kShotsForZombie = 11;
constexpr float kShotPeriod = 0.1f;
/// From this near, every shot hits.
constexpr float kPointBlank = 5;
constexpr float kChestHeight = 1.5f;

}  // namespace

void NTFAI_improved::PlayerDetect() {
  if (!Owner().IsActive()) return;
  WatchForStatue();
  WatchForZombies();
  WatchForPlayer();
}

void NTFAI_improved::WatchForZombies() {
  for (const Ref<Zombie049AI>& zombie : zombiesDetected) {
    if (currentZombie || !zombie || Distance(zombie->Position(), Position()) > kZombieRange) continue;
    const auto hit = FirstHit(Owner(), Eye(), zombie->Position() + kUp * kChestHeight);
    if (!hit || !hit->Object().IsWithin(zombie->Owner())) continue;

    agent->isStopped = true;
    currentZombie = zombie;
    Invoke(&NTFAI_improved::ZRN0492StartShoot, kZombieWarningSeconds);
    voiceSource->PlayOneShot(SoundContainer::GetClip("SFX/Character/MTF/049/Player0492_1.ogg"));
  }
}

void NTFAI_improved::WatchForPlayer() {
  if (Health::notarget || !player || Distance(player->Position(), Position()) > kPlayerRange) return;

  const Sight sight = LookForPlayer(Owner(), Eye());
  if (sight == Sight::kNothing) return;
  cam->SetEnabled(sight == Sight::kClear);
  if (sight == Sight::kBlocked) {
    agent->isStopped = playerDetected = shooting = false;
  } else if (!playerDetected && cam->Sees(player->GetComponentInChildren<MeshRenderer>()->WorldBounds())) {
    agent->isStopped = playerDetected = true;
    // PlayerFix clears playerDetected but not `shooting`, so a player who stays in view and is
    // noticed again starts no second routine. Losing sight of them, above, clears both.
    if (!std::exchange(shooting, true)) StartRoutine(shoot());
  }
}

void NTFAI_improved::PlayerFix() {
  playerDetected = false;
  flash->SetActive(false);
}

void NTFAI_improved::ZRN0492StartShoot() {
  // If he is already firing at the player, the running routine turns to currentZombie by itself.
  if (!shooting) StartRoutine(shoot());
}

Routine NTFAI_improved::shoot() {
  while (true) {
    co_await Seconds(kShotPeriod);
    shootSource->PlayOneShot(shootClip);
    flash->SetActive(true);
    RandomStream& chance = Random::Cosmetic();
    flash->SetLocalRotation(Euler(Vec3{chance.Range(0, 360), chance.Range(0, 360), chance.Range(0, 360)}));
    if (!(currentZombie ? ShootZombie() : ShootPlayer())) break;
    // Set again after each shot, as LookAround or a blocked view of the statue may have let him
    // walk meanwhile.
    agent->isStopped = true;
  }
}

bool NTFAI_improved::ShootZombie() {
  // The first ten shots return here and the eleventh kills, which at 0.1 s a shot takes about 1.1
  // s.
  if (++zombTimes < kShotsForZombie) return true;
  std::exchange(currentZombie, nullptr)->Kill();
  zombTimes = 0;
  CeaseFire();
  voiceSource->PlayOneShot(SoundContainer::GetClip("SFX/Character/MTF/049/Player0492_2.ogg"));
  return false;
}

bool NTFAI_improved::ShootPlayer() {
  const bool engaged = player && playerDetected && shooting && !Health::notarget;
  if (engaged && HasLineToPlayer(Owner(), Eye())) {
    Health& health = *Health::instance;
    // The first value is 5 over the distance: 1 at five units, 0.5 at ten, about 0.33 at fifteen.
    health.Shoot(kPointBlank / Distance(player->Position(), Position()), true, false, Localized("game.ntf.death2"));
    if (health.IsDead() && !voiceSource->IsPlaying()) {
      health.deathMSG = Localized("game.ntf.death1");
      voiceSource->Play(Random::Cosmetic().Pick(targetTerminated));
    }
  }
  // A blocked line doesn't end the burst here: he fires on without calling Shoot until
  // WatchForPlayer clears the flags.
  if (engaged && !Health::instance->IsDead()) return true;

  CeaseFire();
  if (!Health::notarget) {
    waypoint = player;
    Move();
  }
  return false;
}

void NTFAI_improved::CeaseFire() {
  flash->SetActive(false);
  agent->isStopped = false;
}

}  // namespace kessfall
