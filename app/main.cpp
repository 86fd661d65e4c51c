#include "app/main_window.h"
#if __has_include("info/fonts_view.h")
#include "info/fonts_view.h"
#define PLOMVIK_HAS_FONTS 1
#endif

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Plomvik"));
#ifdef PLOMVIK_HAS_FONTS
    plomvik::InstallFontSubstitutes();
#endif
    plomvik::MainWindow window;
    if (window.form().Ended) return 0;
    window.show();
    return app.exec();
}
