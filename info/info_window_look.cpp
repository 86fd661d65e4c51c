#include "info/info_window_look.h"

#include <QDialog>
#include <QFont>
#include <QIcon>
#include <QLabel>
#include <QPalette>
#include <QPixmap>

namespace plomvik {

void FrameInfoWindow(QDialog& dialog, const QRect& client)
{
    // A close box but no minimise, maximise or context-help button; the border stays sizable.
    dialog.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint);
    // On a top-level widget this places and sizes the client area.
    dialog.setGeometry(client);

    QIcon icon;
    icon.addFile(QStringLiteral(":/pictures/icon_32.png"));
    icon.addFile(QStringLiteral(":/pictures/icon_16.png"));
    dialog.setWindowIcon(icon);
}

void ApplyLook(QLabel& label, const LabelLook& look)
{
    QFont font(QString::fromUtf8(look.family));
    font.setPixelSize(look.pixelSize);
    font.setBold(look.bold);
    font.setItalic(look.italic);
    font.setUnderline(look.underline);
    label.setFont(font);
    if (look.colour.isValid()) {
        QPalette palette = label.palette();
        palette.setColor(QPalette::WindowText, look.colour);
        label.setPalette(palette);
    }
}

void FitToPicture(QLabel& picture)
{
    const QPixmap pixmap = picture.pixmap();
    if (!pixmap.isNull()) picture.resize(pixmap.size());
}

}  // namespace plomvik
