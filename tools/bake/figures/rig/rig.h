#pragma once

#include "platform/animation/clip.h"
#include "platform/content/data.h"

namespace kessfall::bake {

/// A rig's skeleton, and its clips sampled from their key poses, waves and gaits.
ClipSet BuildRig(const Data& rig);

}  // namespace kessfall::bake
