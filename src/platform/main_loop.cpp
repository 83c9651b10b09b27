/*
 * Runs the game in real time: each pass collects the window's events, steps the engine by the time
 * since the last pass, draws, and sleeps until the next frame is due.
 */
#include "platform/main_loop.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "platform/engine.h"
#include "platform/input/sdl_input.h"
#include "platform/os/application.h"
#include "platform/render/display.h"
#include "platform/render/screen.h"

namespace kessfall {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

void PumpEvents() {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    event.type == SDL_QUIT ? Application::Quit() : PostSdlEvent(event);
  }
}

// A limit of 60 gives about 16.7 ms; 0 or less gives no wait at all.
Clock::duration ShortestFrame() {
  const int limit = Screen::Settings().frameLimit;
  return std::chrono::duration_cast<Clock::duration>(Seconds(limit > 0 ? 1.0 / limit : 0));
}

}  // namespace

void RunMainLoop(Engine& engine, Display& display) {
  Clock::time_point frameStart = Clock::now();
  Clock::time_point due = frameStart;
  while (!Application::IsQuitting()) {
    PumpEvents();
    display.FollowWindow();
    // Measured from start to start, so drawing and sleeping count in the next step; the first step
    // is close to 0.
    const Clock::time_point previous = std::exchange(frameStart, Clock::now());
    engine.Step(Seconds(frameStart - previous).count());
    ApplyInputModes();

    display.Prepare();
    display.Draw();
    display.Present();

    // Counted from when the last frame was due, so that oversleeping doesn't add up; a late frame is not made up for.
    due = std::max(due + ShortestFrame(), Clock::now());
    // With 10 ms frames, one due at 100 and done at 104 sleeps until 110; one done at 125 doesn't
    // sleep, and the next is due at 135.
    std::this_thread::sleep_until(due);
  }
}

}  // namespace kessfall
