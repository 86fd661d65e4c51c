// A repaint of a busy race frame, offscreen: every slot, label and hazard shown.

#include "app/race_view.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

class NullPlatform : public plomvik::Platform {
public:
    void Randomize() override {}
    float Rnd() override { return 0.5f; }
    QDate Today() override { return QDate(2026, 12, 21); }
    plomvik::MsgBoxResult MsgBox(const QString&, plomvik::MsgBoxStyle, const QString&) override
    {
        return plomvik::MsgBoxResult::Ok;
    }
    void ShowModal(plomvik::SecondaryWindow) override {}
    void DiscardSecondaryWindows() override {}
    void End() override {}
};

void BM_PaintBusyFrame(benchmark::State& st)
{
    using namespace plomvik;
    NullPlatform platform;
    RecordBook book;
    Form1 form(book, platform);
    form.StartUp();
    form.StartRace();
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
    NullPlatform platform;
    RecordBook book;
    Form1 form(book, platform);
    form.StartUp();
    form.StartRace();
    GameState& s = form.state;
    s.InputMode = 1;
    s.Stance = 1;
    s.Speed = 150;
    s.ButtonState = 3;
    s.Distance = 45000;
    s.HazardTable[4] = 1;
    s.HazardDrift = -0.2f;
    form.mnuHockey_Click();
    form.Pic_own.Visible = true;
    form.Pic_own.SetPicture(Holder::Pic_Right2);
    form.Tim_Move.Enabled = true;
    form.Ima_Hazard = {4300, 2500, 700, 600, true, Holder::Ima_Haz_Hall1};
    form.Ima_View_Right = {5400, 2000, 600, 480, true, Holder::Ima_Kan_Kin};
    form.Ima_View_Left = {2600, 3000, 900, 720, true, Holder::Ima_Ohen};
    RaceView view(form);
    QImage frame(610, 399, QImage::Format_RGB32);
    // Each iteration starts again from this tick.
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
        QPainter p(&frame);
        view.PaintFrame(p);
        benchmark::DoNotOptimize(frame.bits());
    }
}
BENCHMARK(BM_RaceTickAndRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
