#include "records/record_window.h"

#include "ui/em_pitch_label.h"
#include "ui/fonts_view.h"
#include "records/record_text.h"
#include "ui_record_window.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QIcon>
#include <QKeyEvent>
#include <QPainter>
#include <QPalette>

namespace plomvik {

RecordWindow::RecordWindow(const RecordBook& book, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::RecordWindow>())
{
    ui_->setupUi(this);
    // A close box but no minimise, maximise or help button.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // On a top-level widget this places and sizes the client area.
    setGeometry(239, 201, 386, 248);

    QIcon icon;
    icon.addFile(QStringLiteral(":/pictures/icon_32.png"));
    icon.addFile(QStringLiteral(":/pictures/icon_16.png"));
    setWindowIcon(icon);

    QLabel* label = ui_->Lab_Record;
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, Qt::white);
    label->setPalette(palette);
    label->setAutoFillBackground(true);
    // The fixed-pitch Gothic; the application maps the Japanese name to IPAGothic.
    QFont font(QString::fromUtf8(kGothicFamily));
    font.setPixelSize(13);
    font.setBold(true);
    font.setItalic(true);
    label->setFont(font);
    label->setText(BuildRecordText(book).replace(QLatin1String("\r\n"), QLatin1String("\n")));

    ui_->Com_Ok->setAutoDefault(false);
    ui_->Com_Ok->setDefault(false);
    connect(ui_->Com_Ok, &QPushButton::clicked, this, &QDialog::accept);
}

RecordWindow::~RecordWindow() = default;

void RecordWindow::keyPressEvent(QKeyEvent* e)
{
    // OK is not the default button, yet Enter presses it while it has the focus,
    // as it does any focused button on the desktop.
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (enter && ui_->Com_Ok->hasFocus()) {
        ui_->Com_Ok->click();
        return;
    }
    QDialog::keyPressEvent(e);
}

}  // namespace plomvik
