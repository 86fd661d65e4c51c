#include "app/main_window.h"
#include "app/process.h"
#include "app/session_end.h"
#include "ui/fonts_view.h"

#include <QApplication>

int main(int argc, char** argv)
{
    plomvik::IgnoreFileSizeSignal();
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Plomvik"));
    plomvik::InstallFontSubstitutes();
    // Before the window, so that a signal during start-up waits for it.
    plomvik::SessionEnd sessionEnd;
    plomvik::MainWindow window;
    if (window.form().Ended) return 0;
    sessionEnd.Watch([&window] { window.EndSession(); }, [&window] { window.form().SaveWithoutAsking(); });
    window.show();
    return app.exec();
}
