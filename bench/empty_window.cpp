// The start-up baseline: the game's window with its menu bar but an empty
// client area. bench/measure_process.sh starts it beside the game.

#include "baseline_window.h"
#include "ui/fonts_view.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    plomvik::InstallFontSubstitutes();
    plomvik::bench::BaselineWindow window;
    window.setCentralWidget(new QWidget);
    window.show();
    return app.exec();
}
