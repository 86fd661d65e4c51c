// The race engine's cost: one race-loop tick in the middle of a race, and a
// whole beginner race played through the model in virtual time.

#include "fake_platform.h"
#include "scripted_player.h"

#include <benchmark/benchmark.h>

namespace {

using namespace plomvik;
using plomvik::test::FakePlatform;
using plomvik::test::ScriptedPlayer;

// Start-up's profiles without its record file: Figure or Hockey shoes, beginner level.
void ReadyForARace(Form1& form)
{
    form.mnuPrimry_Click();
    form.StartRace();
}

void BM_RaceLoopTick(benchmark::State& st)
{
    FakePlatform platform;
    RecordBook book;
    Form1 form(book, platform);
    form.mnuHockey_Click();  // a held button takes the GlideFactor and the rounding path
    ReadyForARace(form);
    GameState& s = form.state;
    s.InputMode = 1;
    s.Stance = 1;
    s.Speed = 150;
    s.ButtonState = 3;
    s.Distance = 45000;
    s.RaceTime = 300;
    form.Pic_own.Left = 4000;
    form.Pic_own.Visible = true;
    form.Tim_Move.Enabled = true;
    // A hole of segment 4 coming down, not yet tested; both roadside slots on their way.
    s.HazardTable[4] = 1;
    s.HazardDrift = -0.2f;
    s.HazardTested = 0;
    form.Ima_Hazard = {4300, 2500, 700, 600, true, Holder::Ima_Haz_Hall1};
    form.Ima_View_Right = {5400, 2000, 600, 480, true, Holder::Ima_Kan_Kin};
    form.Ima_View_Left = {2600, 3000, 900, 720, true, Holder::Ima_Ohen};

    // Each iteration starts again from this tick; the copy back is part of the cost.
    const GameState state = s;
    const PictureBox own = form.Pic_own;
    const Image hazard = form.Ima_Hazard, right = form.Ima_View_Right, left = form.Ima_View_Left;
    for (auto _ : st) {
        s = state;
        form.Pic_own = own;
        form.Ima_Hazard = hazard;
        form.Ima_View_Right = right;
        form.Ima_View_Left = left;
        form.Tim_Move_Timer();
        benchmark::DoNotOptimize(s.Distance);
        benchmark::DoNotOptimize(form.Ima_Hazard.Top);
    }
    if (s.Distance == state.Distance || form.Ima_Hazard.Top == hazard.Top) st.SkipWithError("the tick moved nothing");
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
        ReadyForARace(form);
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
