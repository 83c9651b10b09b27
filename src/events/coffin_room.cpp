/*
 * Stages the coffin room: a guard who talks, screams and falls, and a coffin that seizes the gaze
 * of a player in night vision. A slow tick, miniUpdate, measures distances and decides when each
 * begins, while Update carries the fall and the stare forward frame by frame. The guard's progress
 * is kept in the level object's EventState. The stare has no flag of its own: it lasts as long as
 * look->toLook is this room's object.
 */
#include "events/coffin_room.h"

#include <algorithm>

#include "events/kit/staging.h"
#include "facility/level_object.h"
#include "facility/tags.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/random.h"
#include "platform/scene/scene.h"
#include "platform/time/time.h"
#include "player/equipment/equipment.h"
#include "player/equipment/night_vision.h"
#include "player/health.h"
#include "player/player.h"
#include "player/posture.h"
#include "player/view/forced_look.h"
#include "player/view/screen_brightness.h"
#include "shell/settings/settings.h"
#include "shell/sound/sound_container.h"

namespace kessfall {
namespace {

constexpr float kTickSeconds = 0.2f;

constexpr float kTalkingDistance = 10;
constexpr float kScreamingDistance = 12.5f;
constexpr int kVoiceVariants = 3;
constexpr std::string_view kTalk = "talk", kIdle = "idle", kFall = "fall";
constexpr float kGestureFadeSeconds = 0.4f;
constexpr float kFallPlayback = 0.4f;
constexpr float kFallSpeed = 12.5f;
constexpr float kLandingDistance = 0.15f;
constexpr float kRadioReach = 10;

constexpr float kStaringDistance = 15;
constexpr float kDimmingRate = 0.025f;
constexpr float kDarkest = 0.3f;
constexpr float kFirstPictures = 5;
constexpr float kFirstHorror = 5, kSecondHorror = 8;
constexpr float kSickSeconds = 10;
constexpr float kRestSeconds = 8;
/// Of so many lots each frame, one changes the picture.
constexpr int kPictureLots = 8, kPictureLot = 1;

int Variant() { return Random::Range(1, kVoiceVariants + 1); }

}  // namespace

KESSFALL_COMPONENT(room895coffin);

void room895coffin::Describe(Fields& fields) {
  fields.Required("mesh", mesh);
  fields.Required("sprites", sprites);
  fields.Required("coffinObject", coffinObject);
  fields.Required("guard", guard);
  fields.Required("guardMoveTransform", guardMoveTransform);
  fields.Required("lo", lo);
  fields.State("maxBrightness", maxBrightness);
  fields.State("time", time.seconds);
  fields.State("canLook", canLook);
  fields.State("mustDrop", mustDrop);
  fields.State("dropped", dropped);
}

void room895coffin::Start() {
  const Ref<Animator> body = guard->GetComponentInChildren<Animator>(Inactive::kInclude);
  body->State(kFall).speed = kFallPlayback;
  // Restored after the scream, he drops again from his post, already limp.
  if (lo->EventState == kGuardFallen) body->PlayState(kFall, 1);
  items = ItemsStatus::instance;
  render = FindObject("ZRN895Images", Inactive::kInclude)->GetComponent<Image>();
  render->color = kBlack.WithAlpha(0);
  InvokeRepeating(&room895coffin::miniUpdate, kTickSeconds, kTickSeconds);
}

void room895coffin::miniUpdate() {
  // Rooms start while the level is generated, before there is a player.
  if (!Health::instance) return;
  if (!player) {
    player = &PlayerObject();
    brightness = player->GetComponentInChildren<ScreenBrightness>();
    look = player->GetComponentInChildren<LookAtSomePoint>();
    anim = AnimTest::instance;
  }
  Overhear(Distance(player->Position(), coffinObject->Position()));
  if (mesh->IsVisible() && canLook) TakeOrGiveBackTheView();
}

// The guard talks within 10 and screams between 10 and 12.5, but only once he has talked. A
// visitor who comes to 9 and goes back to 11 sets off both; one who never gets nearer than 11 sets
// off neither.
void room895coffin::Overhear(float distance) {
  const Ref<AudioSource> voice = guard->GetComponent<AudioSource>();
  if (distance < kTalkingDistance) {
    // While mustDrop is set he has already talked, and would otherwise begin anew at every tick.
    if (mustDrop || lo->EventState != kGuardStanding) return;
    const Asset<AudioClip> words = SoundContainer::GetClip("SFX/Room/895Chamber/GuardIdle{0}.ogg", Variant());
    voice->Play(words);
    guard->GetComponentInChildren<Animator>()->CrossFade(kTalk, kGestureFadeSeconds);
    Invoke(&room895coffin::StopTalking, LengthOf(words));
    mustDrop = true;
  } else if (distance < kScreamingDistance && mustDrop) {
    // Inactive children are included, since the body may be switched off; it is turned on before
    // the animation plays.
    const Ref<Animator> body = guard->GetComponentInChildren<Animator>(Inactive::kInclude);
    body->Owner().SetActive(true);
    body->Play(kFall);
    // It goes on after he has hit the floor.
    voice->PlayOneShot(SoundContainer::GetClip("SFX/Room/895Chamber/GuardScream{0}.ogg", Variant()));
    mustDrop = false;
    lo->EventState = kGuardFallen;
  }
}

void room895coffin::StopTalking() {
  const Ref<Animator> body = guard->GetComponentInChildren<Animator>();
  // The scream may have come before the words ran out, and a fade to idle would then break off the
  // fall.
  if (body && body->IsPlaying(kTalk)) body->CrossFade(kIdle, kGestureFadeSeconds);
}

void room895coffin::TakeOrGiveBackTheView() {
  const bool stares = items->WearsNightVision() && Distance(player->Position(), Position()) < kStaringDistance;
  if (stares) {
    // The look is already held, so there is nothing to set up again.
    if (LooksAtTheCoffin()) return;
    // Taken from the settings and not from the view, which may already carry the goggles' gain.
    maxBrightness = Settings::instance->brightnessValue;
    look->toLook = &Owner();
  } else if (LooksAtTheCoffin()) {
    // A picture left up would cover the view for good, and the next look would start half way.
    EndTheStare();
  }
}

void room895coffin::Update() {
  if (lo->EventState == kGuardFallen && !dropped) FallGuard();
  // Until miniUpdate has found the player, look is null.
  if (look && LooksAtTheCoffin()) StareAtTheCoffin();
}

void room895coffin::OnDisable() {
  // Nothing would end the look once the room is switched off, as when 106 takes the player away.
  if (look && LooksAtTheCoffin()) EndTheStare();
}

void room895coffin::FallGuard() {
  // Moves him on by one frame; what follows runs once, when he is within 0.15 of the landing
  // point, because dropped then stops further calls.
  if (Approach(*guard, *guardMoveTransform, kFallSpeed) >= kLandingDistance) return;
  const Ref<AudioSource> voice = guard->GetComponent<AudioSource>();
  voice->PlayOneShot(SoundContainer::GetClip("SFX/General/BodyFall.ogg"));
  voice->SetClip(SoundContainer::GetClip("SFX/Room/895Chamber/GuardRadio.ogg"));
  voice->loop = true;
  // The radio loop starts again by itself when the room is switched off and on.
  voice->playOnEnable = true;
  voice->maxDistance = kRadioReach;
  voice->Play();
  dropped = true;
}

void room895coffin::StareAtTheCoffin() {
  time.Advance();
  // The step grows with the look: a frame takes off 0.025 after one second and 0.05 after two,
  // down to a floor of 0.3.
  brightness->brightness = std::max(kDarkest, brightness->brightness - time.seconds * kDimmingRate);
  // From the fifth second on, each frame has one chance in eight, so at 60 frames a second the
  // picture changes seven or eight times in each.
  if (time.seconds >= kFirstPictures && Random::Range(0, kPictureLots) == kPictureLot) {
    render->texture = Random::Pick(sprites);
    render->color = kWhite;
  }
  if (time.Reaches(kFirstHorror)) PlayAtPlayer("SFX/Horror/Horror0.ogg");
  if (time.Reaches(kSecondHorror)) PlayAtPlayer("SFX/Horror/Horror1.ogg");
  if (time.seconds < kSickSeconds) return;

  anim->vomit();
  EndTheStare();
  // The goggles may still be on and the coffin in sight, so without this pause the next tick would
  // take the view again at once. The pause lasts 8 seconds, until cl.
  canLook = false;
  Invoke(&room895coffin::cl, kRestSeconds);
}

// Shared by the ways out of a stare: turning away or taking the goggles off, being sick, and the
// room being switched off. It undoes all that the stare has changed.
void room895coffin::EndTheStare() {
  RestoreBrightness();
  render->color = kBlack.WithAlpha(0);
  time.seconds = 0;
  look->toLook = nullptr;
}

void room895coffin::RestoreBrightness() const {
  // It is 0 until the first stare has stored a value, and applying that would black out the view.
  if (maxBrightness <= 0) return;
  brightness->brightness = maxBrightness * (items->WearsNightVision() ? NightVision::kBrightnessGain : 1);
}

// Compared with this object and not just with null, so that a look forced by something else is
// neither advanced nor ended here.
bool room895coffin::LooksAtTheCoffin() const { return look->toLook == &Owner(); }

}  // namespace kessfall
