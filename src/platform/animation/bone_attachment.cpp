/*
 * Places its owner at a named bone of an animator above it, shifted by a fixed offset and turn.
 * Enabling enters it with `Animations`, the friend class that can reach `Step`.
 */
#include "platform/animation/bone_attachment.h"

#include "platform/animation/animations.h"
#include "platform/animation/animator.h"

namespace kessfall {
namespace {

int BoneIndex(const Animator& animator, const std::string& bone) {
  const std::optional<int> index = animator.Clips()->skeleton.Find(bone);
  if (!index) throw std::runtime_error(fmt::format("{} has no bone \"{}\"", animator.Name(), bone));
  return *index;
}

}  // namespace

KESSFALL_COMPONENT(BoneAttachment);

void BoneAttachment::Describe(Fields& fields) {
  fields.Required("bone", bone);
  fields.Optional("offset", offset);
  fields.Optional("turn", turn);
}

// Runs the lookup only for its exception, so a wrong bone name already fails here.
void BoneAttachment::Validate() const { BoneIndex(*Owner().Parent()->GetComponentInParent<Animator>(), bone); }

void BoneAttachment::OnEnable() { Animations::Live().Add(*this); }

void BoneAttachment::OnDisable() { Animations::Live().Remove(*this); }

void BoneAttachment::Step() {
  const Animator& animator = *Owner().Parent()->GetComponentInParent<Animator>();
  // The offset is applied in the bone's space, so it turns and scales with the bone.
  const BonePose pose = animator.CurrentPose()[BoneIndex(animator, bone)] * BonePose{offset, turn};
  Owner().SetPose(animator.Owner().TransformPoint(pose.position), animator.Owner().Rotation() * pose.rotation);
}

}  // namespace kessfall
