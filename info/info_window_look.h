#pragma once
// What the two Help windows share: their frame and icon, and how a label or a
// picture box of theirs looks.

#include <QColor>
#include <QRect>

class QDialog;
class QLabel;

namespace plomvik {

struct LabelLook {
    const char* family;  // one of the family names in ui/fonts_view.h
    int pixelSize;       // layout points x 4 / 3
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QColor colour = {};  // invalid: the default text colour
};

// Sizable frame with a close box only, the program's icon, and the client area at `client`.
void FrameInfoWindow(QDialog& dialog, const QRect& client);

void ApplyLook(QLabel& label, const LabelLook& look);

// A picture box without a border takes its picture's size; with no picture it keeps its own.
void FitToPicture(QLabel& picture);

}  // namespace plomvik
