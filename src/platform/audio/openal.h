// OpenAL with its extensions, for this folder alone.
#pragma once

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

namespace kessfall {

/// Owns one OpenAL object of the current context.
template <void (*Generate)(ALsizei, ALuint*), void (*Delete)(ALsizei, const ALuint*)>
class AlObject {
 public:
  AlObject() { Generate(1, &name_); }
  ~AlObject() { Delete(1, &name_); }
  AlObject(const AlObject&) = delete;
  AlObject& operator=(const AlObject&) = delete;

  operator ALuint() const { return name_; }

 private:
  ALuint name_ = 0;
};

using AlBuffer = AlObject<alGenBuffers, alDeleteBuffers>;
using AlSource = AlObject<alGenSources, alDeleteSources>;
using AlFilter = AlObject<alGenFilters, alDeleteFilters>;
using AlEffect = AlObject<alGenEffects, alDeleteEffects>;
using AlEffectSlot = AlObject<alGenAuxiliaryEffectSlots, alDeleteAuxiliaryEffectSlots>;

}  // namespace kessfall
