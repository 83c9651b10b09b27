/*
 * Holds the platform's services in one struct and calls them in a fixed order each frame. Step
 * first opens the frame for content, time, tasks, input and audio, then runs the fixed steps with
 * physics, then updates, due tasks, animation and navigation, and last the end-of-frame work.
 */
#include "platform/engine.h"

#include "platform/ads/advertising.h"
#include "platform/animation/animations.h"
#include "platform/audio/audio.h"
#include "platform/content/content.h"
#include "platform/core/random.h"
#include "platform/input/input.h"
#include "platform/navigation/navigation.h"
#include "platform/os/application.h"
#include "platform/physics/physics.h"
#include "platform/render/render_world.h"
#include "platform/render/screen.h"
#include "platform/scene/stepper.h"
#include "platform/scene/world.h"
#include "platform/storage/preferences.h"
#include "platform/storage/storage.h"
#include "platform/time/scheduler.h"
#include "platform/time/time.h"
#include "platform/ui/ui.h"

namespace kessfall {

// Members are built from top to bottom and destroyed in reverse. options comes first because
// services below read it while they are built.
struct Engine::Services {
  const EngineOptions options;
  Content content{options.contentFolder};
  Random random{options.randomSeed};
  Time time;
  Audio audio;
  Application application{options.isRealDevice};
  Storage storage{options.dataFolder};
  Preferences preferences;
  Scheduler scheduler;
  Stepper stepper;
  Screen screen;
  RenderWorld renderWorld;
  Input input;
  Ui ui;
  Advertising advertising;
  Physics physics;
  Navigation navigation;
  Animations animations;
  // Last, so that its objects go first, while every service can still hear of it.
  World world;
};

Engine::Engine(const EngineOptions& options) : services_(new Services{options}) { services_->content.Scan(); }

Engine::~Engine() = default;

void Engine::Step(double realSeconds) {
  Services& s = *services_;
  s.content.BeginFrame();
  s.time.BeginFrame(realSeconds);
  s.scheduler.BeginFrame();
  s.input.BeginFrame();
  s.audio.BeginFrame(realSeconds);

  s.stepper.RunStarts();
  // A frame may hold no fixed step or several, as NextFixedStep decides from the time that
  // BeginFrame was given.
  while (s.time.NextFixedStep()) {
    s.stepper.RunFixedUpdates();
    s.physics.Step();
  }

  // Again, for starts that became due during the fixed steps, so that they come before the
  // updates.
  s.stepper.RunStarts();
  s.stepper.RunUpdates();
  s.scheduler.RunDueTasks();
  s.animations.Step();
  s.navigation.Step();

  s.scheduler.RunEndOfFrameTasks();
  s.world.EndFrame();
  s.audio.EndFrame();
  s.preferences.EndFrame();
}

}  // namespace kessfall
