/*
 * Sets up Qt and the fonts, builds the race window and runs the event loop.
 */
#include "app/main_window.h"
#include "ui/fonts_view.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Plomvik"));
    plomvik::InstallFontSubstitutes();
    plomvik::MainWindow window;
    // The window's constructor already runs Form_Load, and a quit asked for before exec would not
    // stop the loop.
    if (window.form().Ended) return 0;
    window.show();
    return app.exec();
}
