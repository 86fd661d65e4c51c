/*
 * Builds the dialog in its constructor: generated widgets first, then the shared frame, fonts and
 * picture size, which override the layout's own.
 */
#include "info/version_window.h"

#include "ui/fonts_view.h"
#include "info/info_window_look.h"
#include "ui_version_window.h"

namespace plomvik {

VersionWindow::VersionWindow(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::VersionWindow>())
{
    ui_->setupUi(this);
    FrameInfoWindow(*this, QRect(299, 210, 273, 177));

    // Pixel sizes: the layout's points x 4 / 3 (12 -> 16, 9 -> 12, 8.25 -> 11).
    ApplyLook(*ui_->Label1, {kPGothicFamily, 16, true, true, false, QColor(0, 0, 255)});
    ApplyLook(*ui_->Label2, {kPGothicFamily, 12, false, true});
    ApplyLook(*ui_->Label3, {kPGothicFamily, 12, false, true});
    ApplyLook(*ui_->Label4, {kPGothicFamily, 11});
    FitToPicture(*ui_->Pic_view);

    connect(ui_->Com_Ok, &QPushButton::clicked, this, &QDialog::accept);
}

// Defaulted here, where Ui::VersionWindow is complete: the header only forward-declares it, and
// unique_ptr cannot delete an incomplete type.
VersionWindow::~VersionWindow() = default;

}  // namespace plomvik
