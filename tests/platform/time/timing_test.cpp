/*
 * Checks how fixed steps, delayed calls and routines keep time, and what ends them. Ticker counts
 * its calls, with Tick adding 1 and Tock 100, so one number tells how often each has run: 102 is
 * two ticks and a tock. The tests set the frame rate, the time scale or the state of an object and
 * then let a stretch of time pass.
 */
#include "platform/time/time.h"
#include "support/engine_test.h"

namespace kessfall {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Ticker : public Behaviour {
 public:
  int ticks = 0;
  int fixedSteps = 0;
  int updates = 0;

  void Tick() { ++ticks; }
  void Tock() { ticks += 100; }

  // The wait is passed in so that the same routine can run on game time or on real time. The first
  // Tick comes before it.
  Routine TickAfter(kessfall::Wait (*wait)(float), float seconds) {
    Tick();
    co_await wait(seconds);
    Tick();
  }

  Routine TickEvery(float seconds) {
    while (true) {
      co_await Seconds(seconds);
      Tick();
    }
  }

  Routine SwitchOff() {
    co_await NextFrame();
    Owner().SetActive(false);
    Tick();
    co_await NextFrame();
    Tick();
  }

  Routine Fail() {
    co_await NextFrame();
    throw std::runtime_error("snapped");
  }

  Routine Around(Routine inner) {
    co_await inner;
    Tock();
  }

 private:
  void Update() override { ++updates; }
  void FixedUpdate() override { ++fixedSteps; }
};

class Timing : public EngineTest {
 protected:
  static Ref<Ticker> NewTicker() { return CreateObject("ticker")->AddComponent<Ticker>(); }

  Ref<Ticker> ticker = NewTicker();
};

TEST_F(Timing, FixedStepsAndRepeatsDoNotDependOnTheFrameRate) {
  for (const int rate : {30, 60, 90}) {
    fps = rate;
    const auto counter = NewTicker();
    counter->InvokeRepeating(&Ticker::Tick, 0.4f, 0.4f);
    Wait(10);
    EXPECT_EQ(counter->fixedSteps, 500) << rate;
    EXPECT_EQ(counter->ticks, 25) << rate;
  }
}

TEST_F(Timing, ARoutineThatWaitsInALoopKeepsItsPaceAtAnyFrameRate) {
  for (const int rate : {30, 60, 90}) {
    fps = rate;
    const auto counter = NewTicker();
    // Neither wait is a whole number of frames at every rate.
    counter->StartRoutine(counter->TickEvery(0.25f));
    counter->StartRoutine(counter->TickEvery(0.65f));
    Wait(13.1);
    // 13.1 / 0.25 gives 52 and 13.1 / 0.65 gives 20. Were each wait rounded up to whole frames,
    // 0.25 at 30 a second would last 8 frames and just 49 would fit.
    EXPECT_EQ(counter->ticks, 52 + 20) << rate;
  }
}

TEST_F(Timing, ALongFrameIsCapped) {
  engine.Step(5);
  EXPECT_DOUBLE_EQ(Time::Now(), 1.0 / 3);
  EXPECT_DOUBLE_EQ(Time::RealNow(), 5);
}

TEST_F(Timing, APauseStopsGameTimeOnly) {
  ticker->Invoke(&Ticker::Tock, 0.1f);
  ticker->StartRoutine(ticker->TickAfter(RealSeconds, 0.5f));
  Time::SetScale(0);
  Wait(1);
  // Both come from the routine, which waits in real time; Tock waits in game time and does not
  // arrive.
  EXPECT_EQ(ticker->ticks, 2);
  EXPECT_EQ(ticker->updates, 60);
  EXPECT_EQ(ticker->fixedSteps, 0);
}

TEST_F(Timing, CallsOutlastDeactivationAndRoutinesOutlastDisabling) {
  ticker->StartRoutine(ticker->TickAfter(Seconds, 1));
  ticker->SetEnabled(false);
  Wait(1);
  EXPECT_EQ(ticker->ticks, 2);

  ticker->StartRoutine(ticker->TickAfter(Seconds, 1));
  ticker->Invoke(&Ticker::Tock, 1);
  ticker->InvokeRepeating(&Ticker::Tick, 0.5f, 0.1f);
  ticker->CancelInvoke(&Ticker::Tick);
  ticker->Owner().SetActive(false);
  Wait(2);
  // The 2 from before, 1 from the start of the new routine, which ends with the deactivation, and
  // 100 from the Tock that still arrives.
  EXPECT_EQ(ticker->ticks, 103);
  EXPECT_FALSE(ticker->IsInvoking(&Ticker::Tock));
}

TEST_F(Timing, ARoutineThatSwitchesItsObjectOffRunsToItsNextWait) {
  ticker->StartRoutine(ticker->SwitchOff());
  Frames(5);
  EXPECT_EQ(ticker->ticks, 1);
}

TEST_F(Timing, AnAwaitedRoutineHandsBackItsEndAndItsFailure) {
  ticker->StartRoutine(ticker->Around(ticker->TickAfter(Seconds, 1)));
  Wait(1);
  EXPECT_EQ(ticker->ticks, 102);

  ticker->StartRoutine(ticker->Around(ticker->Fail()));
  Frames(2);
  // The failure passes through the await, so Around stops before its Tock.
  EXPECT_EQ(ticker->ticks, 102);
  EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("snapped")));
}

TEST_F(Timing, ARoutineEndsWithTheComponentWhoseMethodItIs) {
  const auto other = NewTicker();
  ticker->StartRoutine(ticker->Around(other->TickAfter(Seconds, 1)));
  Destroy(other);
  Frames(1);
  // Very likely in the dead one's memory.
  const auto successor = NewTicker();
  Wait(2);
  // The await returns once the inner routine's component is gone, so Around goes on to its Tock.
  EXPECT_EQ(ticker->ticks, 100);
  EXPECT_EQ(successor->ticks, 0);
}

}  // namespace
}  // namespace kessfall
