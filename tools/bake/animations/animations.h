#pragma once

#include "bake/core/bakery.h"
#include "platform/animation/clip.h"

namespace kessfall::bake {

/// Bakes the clip sets of content/animations, which move objects: doors, levers, panels.
void BakeAnimations(Bakery& bakery);

ClipSet ReadObjectClips(const Data& definition);

/// A clip's `events`, each written [time, action], in order of time.
std::vector<AnimationEvent> ReadEvents(const Data& events, float length);

}  // namespace kessfall::bake
