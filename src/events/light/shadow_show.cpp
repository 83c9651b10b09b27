#include <algorithm>

#include "devices/door.h"
#include "events/kit/triggers.h"
#include "facility/level_object.h"
#include "interface/achievements.h"
#include "platform/animation/animator.h"
#include "platform/core/random.h"
#include "platform/scene/scene.h"
#include "platform/time/time.h"
#include "player/health.h"
#include "player/player.h"
#include "shell/texts/game_language.h"

namespace kessfall {
namespace {

constexpr float kTickSeconds = 0.5f;
constexpr float kFlickerSeconds = 1;
/// While the shapes are on the screen, the stage door stirs once in this many ticks.
constexpr int kDoorStirOdds = 10;
/// The lamps are lit in this many of the flicker's frames out of one more.
constexpr int kFlickerLitOdds = 3;
constexpr int kWoundOdds = 3;
constexpr float kLeastWound = 0.4f, kWorstWound = 0.8f;
/// The injuries that the last wound takes the player beyond.
constexpr float kFatalInjuries = 5;
constexpr float kWalkOutSpeed = 0.4f;
constexpr float kClosingSpeed = 0.2f;
/// Seconds of show from the shapes' walk to the door until the lamps die.
constexpr float kWalkOutSeconds = 7;

constexpr const char* kHorror = "SFX/ZRN/205/Horror.ogg";

/// What `Objects` holds.
enum Actor : size_t {
  kStageDoor,
  kLamplight,  ///< What stutters between the scenes, and goes dark at the end.
  kScreen,
  kFirstShape,
  kSecondShape,
  kThirdShape,
  kDancer,
};
constexpr Actor kShapes[] = {kFirstShape, kSecondShape, kThirdShape};
constexpr Actor kFigures[] = {kFirstShape, kSecondShape, kThirdShape, kDancer};

/// The room's `EventState`: the show's steps, the odd ones scenes and the even ones the pauses after them.
enum Progress : int {
  kCurtain = 1,
  kOneShape = 7,
  kTwoShapes = 9,
  kThreeShapes = 11,
  kClosingIn = 13,
  kLastOfTheShow = 64,
  kWalkingOut = 66,
  kAttack,
};

struct Cue {
  Actor figure;
  std::string_view clip;
};

/// What an odd step puts on the screen. Figures not named keep what they are doing.
struct ShowScene {
  int step;
  std::vector<Actor> shown, hidden;
  std::vector<Cue> cues;
  float speed = 1;
};

/// How long an even step holds, in seconds of show.
struct Pause {
  int step;
  float until;
  bool dread;  ///< The change that follows is heralded.
};

inline const ShowScene kScenes[] = {
    {1, {kDancer}, {kFirstShape, kSecondShape, kThirdShape}, {{kDancer, "woman_provocative_pose3"}}},
    {3, {}, {}, {{kDancer, "woman_provocative_pose2"}}},
    {5, {}, {}, {{kDancer, "woman_provocative_pose1"}}},
    {kOneShape, {kThirdShape}, {}, {{kThirdShape, "dem_hips_tho"}}},
    {kTwoShapes, {kSecondShape}, {}, {{kSecondShape, "demon2_idle01"}, {kThirdShape, "demon3_idle01"}}},
    {kThreeShapes,
     {kFirstShape},
     {},
     {{kFirstShape, "demon1_idle_01"}, {kSecondShape, "demon2_idle01"}, {kThirdShape, "demon3_idle01"}}},
    {kClosingIn,
     {},
     {},
     {{kDancer, "woman_abuse_pose"},
      {kFirstShape, "demon1_abuseloop"},
      {kSecondShape, "demon2_abuse_loop"},
      {kThirdShape, "demon3_abuse_loop"}},
     kClosingSpeed},
};

constexpr Pause kPauses[] = {{2, 20, false}, {4, 30, false}, {6, 40, true},
                             {8, 60, true},  {10, 80, true}, {12, 85, false}};

/// Where a restore finds the show: the seconds it had run, and what the figures were doing.
struct Resumption {
  int step;
  float showTime;
  std::vector<Cue> cues;
};

inline const Resumption kResumptions[] = {
    {2, 0, {{kDancer, "woman_provocative_pose3"}}},
    {4, 20, {{kDancer, "woman_provocative_pose2"}}},
    {6, 30, {{kDancer, "woman_provocative_pose1"}}},
    {8, 40, {{kDancer, "woman_provocative_pose1"}, {kThirdShape, "dem_hips_tho"}}},
    {10, 60, {{kDancer, "woman_provocative_pose1"}, {kSecondShape, "demon2_idle01"}, {kThirdShape, "demon3_idle01"}}},
    {12,
     80,
     {{kDancer, "woman_provocative_pose1"},
      {kFirstShape, "demon1_idle_01"},
      {kSecondShape, "demon2_idle01"},
      {kThirdShape, "demon3_idle01"}}},
};

}  // namespace

/// The 205 room: two lamps throw shadows of a dancer on a screen, and later of three shapes that close in on her. The
/// show goes on by itself while the room is switched on. Whoever steps onto the stage brings the shapes out through
/// the door, and the dark that follows wounds him until he dies or goes far enough away.
class room205 : public PlayerTrigger {
 public:
  void Describe(Fields& fields) override {
    fields.Required("Objects", Objects);
    fields.Required("lo", lo);
    fields.State("EventState2", EventState2);
    fields.State("EventState3", EventState3);
    fields.State("nextState", nextState);
  }

  /// One beat of the show.
  void miniUpdate() {
    if (!Owner().IsActive()) return;
    EventState2 += kTickSeconds;
    Invoke(&room205::miniUpdate, kTickSeconds);
    int& state = lo->EventState;
    if (state > kOneShape && state <= kLastOfTheShow && Random::Range(0, kDoorStirOdds) == 1) {
      DoorScript& door = *Door();
      door.opened = !door.opened;
    }

    if (const Pause* pause = RowFor(kPauses, state)) {
      if (EventState2 > pause->until && nextState == 0) {
        nextState = state + 1;
        if (pause->dread) PlayAtPlayer(kHorror);
      }
    } else if (const ShowScene* scene = RowFor(kScenes, state)) {
      Stage(*scene);
      if (state != kClosingIn) ++state;
    } else if (state == kWalkingOut && EventState2 > kWalkOutSeconds) {
      Objects.at(kLamplight)->SetActive(false);
      for (const Actor figure : kFigures) Objects.at(figure)->SetActive(false);
      state = kAttack;
    } else if (state == kAttack) {
      Wound();
    }
  }

 private:
  template <class Row, size_t N>
  static const Row* RowFor(const Row (&rows)[N], int step) {
    const auto row = std::ranges::find(rows, step, &Row::step);
    return row == std::end(rows) ? nullptr : &*row;
  }

  void OnEnable() override {
    CancelInvoke(&room205::miniUpdate);
    miniUpdate();
  }

  void OnDisable() override { CancelInvoke(&room205::miniUpdate); }

  void Start() override {
    int& state = lo->EventState;
    if (state == 0) {
      GrantAchievement("205");
      state = kCurtain;
    }
    const bool showing = state <= kLastOfTheShow;
    Objects.at(kDancer)->SetActive(showing);
    Objects.at(kThirdShape)->SetActive(showing && state >= kOneShape);
    Objects.at(kSecondShape)->SetActive(showing && state >= kTwoShapes);
    Objects.at(kFirstShape)->SetActive(showing && state >= kThreeShapes);
    if (const Resumption* resumption = RowFor(kResumptions, state)) {
      EventState2 = resumption->showTime;
      for (const Cue& cue : resumption->cues) Play(cue, 1);
    }
    if (state == kWalkingOut) WalkOut();
    if (state == kAttack) Objects.at(kLamplight)->SetActive(false);
  }

  void Update() override {
    if (nextState == 0) return;
    if (EventState3 < kFlickerSeconds) {
      EventState3 += Time::Delta();
      Objects.at(kLamplight)->SetActive(Random::Cosmetic().Range(0, kFlickerLitOdds + 1) != 1);
      return;
    }
    Objects.at(kLamplight)->SetActive(true);
    lo->EventState = std::exchange(nextState, 0);
    EventState3 = 0;
    CancelInvoke(&room205::miniUpdate);
    miniUpdate();
  }

  void OnPlayerEnter() override {
    if (lo->EventState > kLastOfTheShow) return;
    Door()->opened = false;
    // A scene change that was under way would otherwise take the show back from the shapes.
    nextState = 0;
    EventState3 = 0;
    Objects.at(kLamplight)->SetActive(true);
    WalkOut();
    PlayAtPlayer("SFX/ZRN/205/Enter.ogg");
    EventState2 = 0;
    lo->EventState = kWalkingOut;
  }

  void WalkOut() {
    for (const Actor shape : kShapes) Objects.at(shape)->SetActive(true);
    Objects.at(kDancer)->SetActive(false);
    Play({kFirstShape, "demon1_door"}, kWalkOutSpeed);
    Play({kSecondShape, "demon2_door"}, kWalkOutSpeed);
    Play({kThirdShape, "demon3_door"}, kWalkOutSpeed);
  }

  void Stage(const ShowScene& scene) {
    for (const Actor figure : scene.hidden) Objects.at(figure)->SetActive(false);
    for (const Actor figure : scene.shown) Objects.at(figure)->SetActive(true);
    for (const Cue& cue : scene.cues) Play(cue, scene.speed);
  }

  /// A clip that the figure lacks plays nothing.
  void Play(const Cue& cue, float speed) const {
    Animator& figure = *Objects.at(cue.figure)->GetComponentInChildren<Animator>(Inactive::kInclude);
    if (!figure.Has(cue.clip)) return;
    figure.State(cue.clip).speed = speed;
    figure.clip = std::string(cue.clip);
    figure.Play(cue.clip);
  }

  void Wound() const {
    Health& health = *Health::instance;
    if (health.IsDead() || Random::Range(0, kWoundOdds) != 1) return;
    health.deathMSG = Localized("game.zrn205.death");
    health.Injuries += Random::Range(kLeastWound, kWorstWound);
    PlayAnyAtPlayer("SFX/Character/D9341/Damage{0}.ogg", 3, 4);
    if (health.Injuries > kFatalInjuries) health.ChangeHealth(Health::kLethal, health.deathMSG);
  }

  Ref<DoorScript> Door() const { return Objects.at(kStageDoor)->GetComponent<DoorScript>(); }

  std::vector<Ref<GameObject>> Objects;  ///< By `Actor`.
  Ref<LevelObject> lo;
  float EventState2 = 0;  ///< Seconds of show.
  float EventState3 = 0;  ///< Seconds of the flicker under way.
  int nextState = 0;      ///< The step that the flicker leads to, or 0.
};

KESSFALL_COMPONENT(room205);

}  // namespace kessfall
