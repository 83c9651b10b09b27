#include <algorithm>

#include "creatures/senses.h"
#include "events/kit/capture.h"
#include "events/kit/timeline.h"
#include "facility/level_hub.h"
#include "facility/tags.h"
#include "interface/achievements.h"
#include "persistence/save_load.h"
#include "platform/audio/audio_source.h"
#include "platform/core/random.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene.h"
#include "player/equipment/equipment.h"
#include "player/health.h"
#include "player/player.h"
#include "player/posture.h"
#include "player/view/forced_look.h"
#include "shell/sound/sound_container.h"

namespace kessfall {
namespace {

constexpr float kSecondsToWalk = 2;
constexpr float kPullSpeed = 1.25f;
constexpr float kCaughtReach = 0.65f;
constexpr int kRareDraw = 2;  // or less, of 100

/// A line of the likeness's description, from `at` to a second later. The timeline then skips to `resume`.
struct Line {
  float at;
  std::string_view hint;
  float resume;
};

/// How a caught player is described away: lines, then a stretch in which the injuries grow, then the end.
struct Course {
  std::vector<Line> lines;
  float woundsFrom, death;
  std::string_view deathKey;
};

const Course kUsual{
    {{3, "game.events.room2test1074.a1", 4},
     {12, "game.events.room2test1074.a2", 13},
     {20, "game.events.room2test1074.a3", 21},
     {28, "game.events.room2test1074.a4", 29},
     {35, "game.events.room2test1074.a5", 36},
     {42, "game.events.room2test1074.a6", 43},
     {50, "game.events.room2test1074.a7", 51},
     {58, "game.events.room2test1074.a8", 59},
     {70, "game.events.room2test1074.a9", 72}},
    72,
    77,
    "game.events.room2test1074.death",
};
const Course kRare{
    {{3, "game.events.room2test1074.ee.a1", 4},
     {12, "game.events.room2test1074.ee.a2", 13},
     {20, "game.events.room2test1074.ee.a3", 21},
     {28, "game.events.room2test1074.ee.a4", 29},
     {35, "game.events.room2test1074.ee.a5", 36},
     {45, "game.events.room2test1074.a9", 46}},
    46,
    52,
    "game.events.room2test1074.ee.death",
};

bool Protected() { return ItemsStatus::instance->wearing714 || ItemsStatus::instance->WearsNightVision(); }

}  // namespace

/// The canvas at the end of the gallery, which shows whoever looks at it a likeness of themselves, draws them up to it,
/// and goes on describing them until there is nothing left. Night vision and the ring show it bare.
class room2test1074 : public Behaviour {
 public:
  void Describe(Fields& fields) override {
    fields.Required("RayObject", RayObject);
    fields.Required("toMove", toMove);
    fields.Required("music", music);
    fields.Required("meshes", meshes);
    fields.State("player", player);
    fields.State("see", see);
    fields.State("moveToObject", moveToObject);
    fields.State("moving", moving);
    fields.State("cantmove", cantmove);
    fields.State("timer", timer.seconds);
    fields.State("secretEgg", secretEgg);
  }

  void StartWalking() { moveToObject = true; }

 private:
  enum Look : size_t { kLikeness, kBare };

  void Start() override {
    player = FindWithTag(tags::kPlayer);
    music->SetClip(SoundContainer::GetClip("SFX/Music/Intro.ogg"));
    music->loop = true;
    GrantAchievement("1074");
  }

  void Update() override {
    if (!player) return;
    WatchSightLine();
    if (!moveToObject) return;
    if (cantmove) {
      Recount();
    } else if (HasMoveInput()) {
      moving = true;
    } else {
      moving = false;
      AnimTest::instance->fakeWalk = true;
      if (PullPlayer(*toMove, kPullSpeed) <= kCaughtReach) Catch();
    }
  }

  void WatchSightLine() {
    const auto hit = FirstHit(*player, player->Position(), RayObject->Position());
    if (!hit) return;
    if (!hit->Object().IsWithin(*RayObject) || Protected()) {
      if (!cantmove && Protected() && meshes.at(kLikeness)->IsActive()) Show(kBare);
      if (see) EndHold();
    } else if (!see && InView()) {
      Show(kLikeness);
      PlayerGaze().toLook = RayObject;
      music->Play();
      Invoke(&room2test1074::StartWalking, kSecondsToWalk);
      see = true;
    }
  }

  /// Whichever look it has is in some camera's view.
  bool InView() const {
    return std::ranges::any_of(meshes, [](const Ref<GameObject>& look) {
      return look->IsActive() && look->GetComponent<MeshRenderer>()->IsVisible();
    });
  }

  void Show(Look look) const {
    meshes.at(kLikeness)->SetActive(look == kLikeness);
    meshes.at(kBare)->SetActive(look == kBare);
  }

  void Catch() {
    AnimTest::instance->SetEnabled(false);
    AnimTest::instance->fakeWalk = false;
    HoldPlayer();
    cantmove = true;
  }

  void Recount() {
    timer.Advance();
    if (timer.Reaches(0)) secretEgg = Random::Range(0, 100) <= kRareDraw;
    const Course& course = secretEgg ? kRare : kUsual;
    for (const Line& line : course.lines) {
      if (!timer.Reaches(line.at)) continue;
      ShowHint(line.hint);
      timer.seconds = line.resume;
    }
    if (timer.seconds >= course.woundsFrom && timer.seconds < course.death) Health::instance->Injuries += Time::Delta();
    if (timer.seconds < course.death || Health::instance->Bloodloss >= Health::kFatalBloodloss) return;
    // The body may fall.
    AnimTest::instance->SetEnabled(true);
    KillPlayer(course.deathKey);
    AllowSaving(true);
    // Only a player who can't die gets here, and must not be held for ever.
    if (!Health::instance->HasDied()) EndHold();
  }

  /// Gives the player back their view and, if they were caught, their body.
  void EndHold() {
    AnimTest::instance->fakeWalk = false;
    PlayerGaze().LetGoOf(RayObject);
    music->Stop();
    CancelInvoke();
    see = moveToObject = false;
    if (!cantmove) return;
    AnimTest::instance->SetEnabled(true);
    ReleasePlayer();
    cantmove = secretEgg = false;
    timer = {};
  }

  void OnDisable() override {
    if (see && Health::instance && AnimTest::instance) EndHold();
  }

  Ref<GameObject> RayObject;  ///< What the sight line must meet.
  Ref<GameObject> player;
  bool see = false;           ///< It holds the player's view.
  bool moveToObject = false;  ///< It pulls, or holds.
  bool moving = false;
  bool cantmove = false;  ///< Caught.
  Ref<GameObject> toMove;
  Timeline timer;
  bool secretEgg = false;  ///< The rarer course.
  Ref<AudioSource> music;
  std::vector<Ref<GameObject>> meshes;  ///< By `Look`.
};

KESSFALL_COMPONENT(room2test1074);

}  // namespace kessfall
