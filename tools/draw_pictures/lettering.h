// Hand lettering: text set in a Japanese Gothic face without smoothing and
// thickened here and there, so it looks painted.
#pragma once

#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QString>

#include <vector>

namespace drawing {

// Lettering as a mask of ink pixels, before it is placed in a picture.
struct Lettering {
    int w = 0, h = 0;
    std::vector<char> ink;
    bool At(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h && ink[size_t(y * w + x)]; }
};

Lettering Letters(const QString& text, int pixelSize, bool bold, quint32 seed, int thickenPercent);
QPoint LetteringCorner(const Lettering& l, QPointF centre);
void PaintLettering(QImage& img, const Lettering& l, QPointF centre, QRgb colour, QPoint shadowOffset = {},
                    QRgb shadowColour = 0);
void HandLetter(QImage& img, const QString& text, int pixelSize, bool bold, QPointF centre, QRgb colour,
                quint32 seed, int thickenPercent = 30);
void HandLetterDown(QImage& img, const QString& text, int pixelSize, QPointF top, double step, QRgb colour,
                    quint32 seed);

}  // namespace drawing
