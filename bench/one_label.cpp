// The standing clock's baseline: the game's window with one label where the
// race clock stands, in its face and size, counting tenths every 100 ms, the
// clock's pace. QLabel::setText repaints only the label.
// bench/measure_process.sh measures it beside the game's clock.

#include "app/controls.h"
#include "app/form1.h"
#include "baseline_window.h"
#include "ui/fonts_view.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QTimer>
#include <algorithm>
#include <cmath>

int main(int argc, char** argv)
{
    using namespace plomvik;
    QApplication app(argc, argv);
    InstallFontSubstitutes();
    bench::BaselineWindow window;
    auto* client = new QWidget;
    window.setCentralWidget(client);

    // Placed, coloured and sized as the race screen's clock: cyan on silver,
    // right-aligned, as wide as its text but never narrower than its place.
    test::FakePlatform platform;
    RecordBook book;
    const Label place = Form1(book, platform).Lab_Time;
    constexpr float Px = TwipsPerPixel;
    QFont font(QString::fromUtf8(kPGothicFamily));
    font.setPixelSize(21);
    const QFontMetricsF metrics(font);
    auto* label = new QLabel(client);
    label->setFont(font);
    label->setAutoFillBackground(true);
    QPalette colours = label->palette();
    colours.setColor(QPalette::Window, QColor(192, 192, 192));
    colours.setColor(QPalette::WindowText, QColor(0, 255, 255));
    label->setPalette(colours);
    label->setAlignment(Qt::AlignRight | Qt::AlignTop);
    const int height = int(std::ceil(std::max<qreal>(metrics.height(), place.Height / Px)));
    auto setClock = [&](int tenths) {
        const QString text = FormatClock(float(tenths));
        const int width = int(std::ceil(std::max<qreal>(metrics.horizontalAdvance(text) + 4, place.Width / Px)));
        // It only widens, as the clock's does while it counts up.
        if (width != label->width()) label->resize(width, height);
        label->setText(text);
    };
    label->move(int(place.Left / Px), int(place.Top / Px));
    setClock(0);

    int tenths = 0;
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, [&] { setClock(++tenths); });
    timer.start(100);
    window.show();
    return app.exec();
}
