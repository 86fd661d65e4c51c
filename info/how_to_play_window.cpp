/*
 * Builds the how-to-play dialog from its generated layout, then sets in code its frame, label
 * fonts and colours, fitted sizes and the OK button.
 */
#include "info/how_to_play_window.h"

#include "ui/fonts_view.h"
#include "info/info_window_look.h"
#include "ui_how_to_play_window.h"

namespace plomvik {

HowToPlayWindow::HowToPlayWindow(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::HowToPlayWindow>())
{
    // Must come first: it creates the widgets that the lines below reach through ui_.
    ui_->setupUi(this);
    FrameInfoWindow(*this, QRect(219, 87, 449, 442));

    // Pixel sizes: the layout's points x 4 / 3 (12 -> 16, 9.75 -> 13, 14.25 -> 19, 9 -> 12).
    ApplyLook(*ui_->Label1, {kPGothicFamily, 16, true, true, false, QColor(0, 0, 255)});
    ApplyLook(*ui_->Label2, {kGothicFamily, 13, false, false, false, QColor(255, 0, 255)});
    ApplyLook(*ui_->Label3, {kPGothicFamily, 19, true, false, true, QColor(0, 0, 255)});
    ApplyLook(*ui_->Label4, {kGothicFamily, 12, false, false, false, QColor(0, 0, 128)});
    ApplyLook(*ui_->Label5, {kGothicFamily, 12, false, false, false, QColor(128, 128, 0)});
    ApplyLook(*ui_->Label6, {kGothicFamily, 12, false, false, false, QColor(192, 0, 0)});

    // The title and the address take their text's size.
    ui_->Label1->adjustSize();
    // Follows the ApplyLook calls because adjustSize measures the text in the font the label has
    // at that moment.
    ui_->Label3->adjustSize();
    for (QLabel* picture : {ui_->Picture1, ui_->Picture2, ui_->Picture3, ui_->Picture4})
        FitToPicture(*picture);

    connect(ui_->Com_OK, &QPushButton::clicked, this, &QDialog::accept);
}

// Defaulted here, not in the header, because unique_ptr needs the complete Ui class to delete it.
HowToPlayWindow::~HowToPlayWindow() = default;

}  // namespace plomvik
