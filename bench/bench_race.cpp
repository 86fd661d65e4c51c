// The race engine's cost: one race-loop tick in the middle of a race, and a
// whole beginner race played through the model in virtual time.

#include "fake_platform.h"
#include "mid_race.h"
#include "scripted_player.h"

#include <benchmark/benchmark.h>

namespace {

using namespace plomvik;
using plomvik::test::FakePlatform;
using plomvik::test::ScriptedPlayer;

void BM_RaceLoopTick(benchmark::State& st)
{
    FakePlatform platform;
    RecordBook book;
    Form1 form(book, platform);
    bench::SetUpMidRace(form);
    // Each iteration starts again from this tick; the copy back is part of the cost.
    const bench::MidRaceSnapshot start = bench::MidRaceSnapshot::Of(form);
    const float hazardTop = form.Ima_Hazard.Top;
    for (auto _ : st) {
        start.Restore(form);
        form.Tim_Move_Timer();
        benchmark::DoNotOptimize(form.state.Distance);
        benchmark::DoNotOptimize(form.Ima_Hazard.Top);
    }
    if (form.state.Distance == start.state.Distance || form.Ima_Hazard.Top == hazardTop)
        st.SkipWithError("the tick moved nothing");
}
BENCHMARK(BM_RaceLoopTick);

void BM_FullBeginnerRace(benchmark::State& st)
{
    int64_t ticks = 0;
    for (auto _ : st) {
        FakePlatform platform;
        for (int i = 0; i < 20; ++i) platform.randoms.push_back(0.1f);  // holes she steers around
        RecordBook book;
        Form1 form(book, platform);
        Scheduler scheduler(form);
        form.mnuFigure_Click();
        form.mnuPrimry_Click();
        form.StartRace();
        scheduler.Advance(5000);  // the countdown to the third light
        ScriptedPlayer player(form, scheduler);
        player.BandLeft = 4000;
        player.BandRight = 5900;
        if (!player.PlayToGoal(120000)) {
            st.SkipWithError("the player did not reach the goal");
            break;
        }
        ticks += int64_t(form.state.RaceTime);
    }
    st.counters["clock_ticks"] = benchmark::Counter(double(ticks), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FullBeginnerRace)->Unit(benchmark::kMillisecond);

}  // namespace
