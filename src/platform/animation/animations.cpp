#include "platform/animation/animations.h"

#include "platform/animation/animator.h"
#include "platform/animation/bone_attachment.h"

namespace kessfall {

void Animations::Add(Animator& animator) { animators_[animator.Serial()] = &animator; }

void Animations::Remove(Animator& animator) { animators_.erase(animator.Serial()); }

void Animations::Add(BoneAttachment& attachment) { attachments_[attachment.Serial()] = &attachment; }

void Animations::Remove(BoneAttachment& attachment) { attachments_.erase(attachment.Serial()); }

template <class T>
void Animations::StepAll(const std::map<uint64_t, T*>& running) {
  // An event may switch any of them on or off, so the next is looked up afresh.
  for (auto next = running.begin(); next != running.end();) {
    T& component = *next->second;
    component.Guard([&] { component.Step(); });
    next = running.upper_bound(component.Serial());
  }
}

void Animations::Step() {
  StepAll(animators_);
  StepAll(attachments_);
}

}  // namespace kessfall
