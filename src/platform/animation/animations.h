#pragma once

#include <cstdint>
#include <map>

#include "platform/core/service.h"

namespace kessfall {

class Animator;
class BoneAttachment;

/// Steps the running animators in scene order, and then moves what is attached to their bones.
class Animations : public Service<Animations> {
 public:
  void Add(Animator& animator);
  void Remove(Animator& animator);
  void Add(BoneAttachment& attachment);
  void Remove(BoneAttachment& attachment);

  void Step();

 private:
  template <class T>
  static void StepAll(const std::map<uint64_t, T*>& running);

  std::map<uint64_t, Animator*> animators_;
  std::map<uint64_t, BoneAttachment*> attachments_;
};

}  // namespace kessfall
