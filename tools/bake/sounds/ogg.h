#pragma once

#include <string>

#include "bake/sounds/signal.h"

namespace kessfall::bake::sound {

/// The bytes of an Ogg Vorbis file; always the same ones, which libsndfile, with its random stream numbers, can't give.
std::string EncodeOgg(const Sound& sound);

}  // namespace kessfall::bake::sound
