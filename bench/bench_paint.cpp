// Repaints offscreen: a busy race frame painted whole; a race tick and a clock
// tick with the repaint of what they changed; and a recorded race's frames
// painted as the window paints them, only what changed, against the same
// frames painted whole.

#include "app/race_view.h"
#include "app/scheduler.h"
#include "fake_platform.h"
#include "ui/fonts_view.h"
#include "mid_race.h"
#include "scripted_player.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

using plomvik::test::FakePlatform;

// A race screen's model on a scripted platform.
struct Game {
    FakePlatform platform;
    plomvik::RecordBook book;
    plomvik::Form1 form{book, platform};

    // Start clicked and the skater shown, as the countdown leaves her.
    plomvik::Form1& Started()
    {
        form.StartUp();
        form.StartRace();
        form.Pic_own.Visible = true;
        return form;
    }
};

// The view's whole frame, as the window first shows it.
QImage FirstFrame(const plomvik::RaceView& view)
{
    QImage frame(610, 399, QImage::Format_RGB32);
    QPainter p(&frame);
    view.PaintFrame(p);
    return frame;
}

// Paints what changed since the last frame, clipped to it as Qt clips a paint event.
void PaintChanges(plomvik::RaceView& view, QImage& screen)
{
    const QRegion changed = view.TakeChanges();
    QPainter p(&screen);
    p.setClipRegion(changed);
    view.PaintFrame(p, changed);
}

void BM_PaintBusyFrame(benchmark::State& st)
{
    using namespace plomvik;
    Game game;
    Form1& form = game.Started();
    form.Pic_own.SetPicture(Holder::Pic_Right2);
    form.Pic_Cerif.Visible = true;
    form.Pic_Cerif.SetPicture(Holder::Pic_C_Great);
    form.Pic_Signal.Visible = true;
    form.Ima_View_Right = {6000, 3000, 990, 800, true, Holder::Ima_Goal};
    form.Ima_View_Left = {800, 2600, 700, 560, true, Holder::Ima_Ohen};
    form.Ima_Hazard = {4200, 3300, 1100, 900, true, Holder::Ima_Haz_Tree};
    form.Lab_Excellent.Visible = true;
    form.Lab_Congra.Visible = true;
    form.Lab_Time.Caption = QStringLiteral("123.4");
    RaceView view(form);
    QImage frame(610, 399, QImage::Format_RGB32);
    for (auto _ : st) {
        QPainter p(&frame);
        view.PaintFrame(p);
        benchmark::DoNotOptimize(frame.bits());
    }
}
BENCHMARK(BM_PaintBusyFrame)->Unit(benchmark::kMicrosecond);

// What every 30 ms costs during a glide: one race-loop tick and the repaint it causes.
void BM_RaceTickAndRepaint(benchmark::State& st)
{
    using namespace plomvik;
    Game game;
    Form1& form = game.form;
    bench::SetUpMidRace(form);
    RaceView view(form);
    QImage frame = FirstFrame(view);
    // Each iteration starts again from this tick; taking stock of the frame it
    // starts from is part of the cost.
    const bench::MidRaceSnapshot start = bench::MidRaceSnapshot::Of(form);
    for (auto _ : st) {
        start.Restore(form);
        view.TakeChanges();
        form.Tim_Move_Timer();
        PaintChanges(view, frame);
        benchmark::DoNotOptimize(frame.bits());
    }
}
BENCHMARK(BM_RaceTickAndRepaint)->Unit(benchmark::kMicrosecond);

// What every 100 ms costs while she stands and only the clock runs.
void BM_ClockTickAndRepaint(benchmark::State& st)
{
    using namespace plomvik;
    Game game;
    Form1& form = game.Started();
    RaceView view(form);
    QImage frame = FirstFrame(view);
    for (auto _ : st) {
        // Each caption once, as the clock shows it; never the time limit.
        if (form.state.RaceTime >= 1000) form.state.RaceTime = 0;
        form.Tim_Idol_Timer();
        PaintChanges(view, frame);
        benchmark::DoNotOptimize(frame.bits());
    }
}
BENCHMARK(BM_ClockTickAndRepaint)->Unit(benchmark::kMicrosecond);

// A beginner race in virtual time, one frame every 30 ms: the start screen,
// the countdown, the race with a player of good timing, the celebration.
std::vector<plomvik::ShownControls> RecordRace()
{
    using namespace plomvik;
    Game game;
    for (int i = 0; i < 40; ++i) game.platform.randoms.push_back(float(i % 10) / 10.0f);
    Form1& form = game.form;
    Scheduler scheduler(form);
    std::vector<ShownControls> frames;
    form.StartUp();
    frames.push_back(ShownControls::Of(form, RaceLayers));
    form.StartRace();
    for (int t = 0; t < 5000; t += 30) {
        scheduler.Advance(30);
        frames.push_back(ShownControls::Of(form, RaceLayers));
    }
    test::ScriptedPlayer player(form, scheduler);
    for (int t = 0; t < 120000 && !form.Tim_Ending.Enabled && !form.Com_Start.Enabled; t += 30) {
        for (int poll = 0; poll < 3; ++poll) {
            player.Poll();
            scheduler.Advance(10);
        }
        frames.push_back(ShownControls::Of(form, RaceLayers));
    }
    for (int t = 0; t < 3000; t += 30) {
        scheduler.Advance(30);
        frames.push_back(ShownControls::Of(form, RaceLayers));
    }
    return frames;
}

// One iteration is one frame of the recorded race, in order, again and again.
void RecordedRace(benchmark::State& st, bool onlyWhatChanged)
{
    using namespace plomvik;
    static const std::vector<ShownControls> frames = RecordRace();
    Game game;
    Form1& form = game.form;
    RaceView view(form);
    QImage screen = FirstFrame(view);
    size_t next = 0;
    for (auto _ : st) {
        frames[next].Restore(form);
        next = (next + 1) % frames.size();
        if (onlyWhatChanged) {
            PaintChanges(view, screen);
        } else {
            QPainter p(&screen);
            view.PaintFrame(p);
        }
        benchmark::DoNotOptimize(screen.bits());
    }
    st.counters["frames"] = double(frames.size());
}
void BM_RecordedRaceOnlyWhatChanged(benchmark::State& st) { RecordedRace(st, true); }
void BM_RecordedRaceWhole(benchmark::State& st) { RecordedRace(st, false); }
BENCHMARK(BM_RecordedRaceOnlyWhatChanged)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RecordedRaceWhole)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The faces the game draws in, so that shaping and glyphs cost what they cost there.
    plomvik::InstallFontSubstitutes();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
