// A repaint of a busy race frame, offscreen: every slot, label and hazard shown.

#include "app/race_view.h"
#include "fake_platform.h"
#include "mid_race.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

using plomvik::test::FakePlatform;

// The form and view are built outside the timed loop, so loading the pictures is not measured.
// StartRace must come before the slots are filled, because it hides labels and clears pictures.
void BM_PaintBusyFrame(benchmark::State& st)
{
    using namespace plomvik;
    FakePlatform platform;
    RecordBook book;
    Form1 form(book, platform);
    form.StartUp();
    form.StartRace();
    // PaintFrame skips a slot that is hidden or has no picture, so both are set. Pic_Signal
    // already has its picture from StartRace.
    form.Pic_own.Visible = true;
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
    FakePlatform platform;
    RecordBook book;
    Form1 form(book, platform);
    bench::SetUpMidRace(form);
    RaceView view(form);
    QImage frame(610, 399, QImage::Format_RGB32);
    // Each iteration starts again from this tick.
    const bench::MidRaceSnapshot start = bench::MidRaceSnapshot::Of(form);
    for (auto _ : st) {
        // Without this the race would move on and later iterations would time another scene. The
        // copy back is timed too.
        start.Restore(form);
        // Called directly, with no scheduler, so exactly one tick runs in each iteration.
        form.Tim_Move_Timer();
        QPainter p(&frame);
        view.PaintFrame(p);
        benchmark::DoNotOptimize(frame.bits());
    }
}
BENCHMARK(BM_RaceTickAndRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    // Must be set before QApplication is constructed, which is when Qt picks its platform plugin.
    // It lets the benchmarks run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Widgets and pixmaps need a live application object, so it exists before the first benchmark
    // builds a RaceView.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
