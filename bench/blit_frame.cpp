// The racing baseline: the game's window, whose client area blits one
// pre-composited race frame every 30 ms, the race loop's pace, whatever
// changed. bench/measure_process.sh drives it as it drives the game.

#include "app/race_view.h"
#include "baseline_window.h"
#include "ui/fonts_view.h"

#include <QApplication>
#include <QPainter>
#include <QTimer>

namespace {

class FrameBlitter : public QWidget {
public:
    explicit FrameBlitter(QPixmap frame) : frame_(std::move(frame))
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        connect(&timer_, &QTimer::timeout, this, [this] { update(); });
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.start(30);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.drawPixmap(0, 0, frame_);
    }

private:
    QPixmap frame_;
    QTimer timer_;
};

}  // namespace

int main(int argc, char** argv)
{
    using namespace plomvik;
    QApplication app(argc, argv);
    InstallFontSubstitutes();
    bench::BaselineWindow window;

    // The game's first screen, painted once at the screen's pixel ratio.
    test::FakePlatform platform;
    RecordBook book;
    Form1 form(book, platform);
    form.StartUp();
    RaceView view(form);
    const qreal dpr = window.devicePixelRatio();
    QPixmap frame(QSize(610, 399) * dpr);
    frame.setDevicePixelRatio(dpr);
    {
        QPainter p(&frame);
        view.PaintFrame(p);
    }
    window.setCentralWidget(new FrameBlitter(frame));
    window.show();
    return app.exec();
}
