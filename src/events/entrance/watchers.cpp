/*
 * Acts on the frame in which the blink key goes down, if there is a player: one object swaps which
 * duck is shown, the other turns itself.
 */
#include "events/entrance/watchers.h"

#include "creatures/senses.h"
#include "platform/core/random.h"
#include "platform/input/input.h"
#include "player/player.h"

namespace kessfall {
namespace {

bool PlayerBlinks() { return Input::KeyDown(Key::kSpace) && FindPlayer(); }

}  // namespace

KESSFALL_COMPONENT(room2offices2);
KESSFALL_COMPONENT(room3servers);

void room2offices2::Update() {
  if (PlayerBlinks()) SpawnRandomDuck();
}

void room2offices2::SpawnRandomDuck() const {
  // The draw may give the same duck again, which then only turns.
  const Ref<GameObject> shown = Random::Pick(ducks);
  for (const Ref<GameObject>& duck : ducks) duck->SetActive(duck == shown);
  shown->FaceHorizontally(PlayerObject().Position());
}

void room3servers::Update() {
  if (PlayerBlinks()) Owner().FaceHorizontally(PlayerObject().Position());
}

}  // namespace kessfall
