#include "tools/draw_pictures/lettering.h"

#include "tools/draw_pictures/raster.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace drawing {

// Renders text in a Japanese Gothic font without smoothing, one letter at a
// time so no kerning pushes two letters together, then thickens random pixels
// so the strokes look painted rather than typeset (bold text: every pixel
// widened to the right). A pixel is only added where it cannot close the gap
// between two strokes, and never next to another stroke of the letters, so an
// i-dot or !-dot keeps its gap to the stem and even small kana stay readable.
// Bold text uses the proportional face, plain text the fixed one, whose small
// sizes are drawn for the screen.
Lettering Letters(const QString& text, int pixelSize, bool bold, quint32 seed, int thickenPercent)
{
    QFont font(bold ? QStringLiteral("IPAPGothic") : QStringLiteral("IPAGothic"));
    font.setPixelSize(pixelSize);
    font.setStyleStrategy(QFont::NoAntialias);
    const QFontMetrics fm(font);
    const int spacing = bold ? 1 : 0;  // room for the thickening; the fixed face has its own
    const QRect box = fm.boundingRect(text).adjusted(-4, -4, 4 + spacing * int(text.size()), 4);
    QImage mask = Blank(box.width(), box.height(), White);
    {
        QPainter pt(&mask);
        pt.setRenderHint(QPainter::Antialiasing, false);
        pt.setRenderHint(QPainter::TextAntialiasing, false);
        pt.setFont(font);
        pt.setPen(Qt::black);
        int x = -box.left();
        for (const QChar ch : text) {
            pt.drawText(x, -box.top(), QString(ch));
            x += fm.horizontalAdvance(ch) + spacing;
        }
    }
    const int mw = mask.width(), mh = mask.height();
    // every stroke (8-connected run of ink) gets its own number
    std::vector<int> stroke(size_t(mw * mh), 0);
    for (int y = 0; y < mh; ++y)
        for (int x = 0; x < mw; ++x)
            if (qRed(mask.pixel(x, y)) < 128) stroke[size_t(y * mw + x)] = -1;
    int strokes = 0;
    for (int start = 0; start < mw * mh; ++start) {
        if (stroke[size_t(start)] != -1) continue;
        stroke[size_t(start)] = ++strokes;
        std::vector<int> todo = {start};
        while (!todo.empty()) {
            const int i = todo.back();
            todo.pop_back();
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int x = i % mw + dx, y = i / mw + dy;
                    if (x < 0 || y < 0 || x >= mw || y >= mh || stroke[size_t(y * mw + x)] != -1) continue;
                    stroke[size_t(y * mw + x)] = strokes;
                    todo.push_back(y * mw + x);
                }
        }
    }
    const std::vector<int> original = stroke;
    auto on = [&](int x, int y) { return x >= 0 && y >= 0 && x < mw && y < mh && original[size_t(y * mw + x)] > 0; };
    auto grow = [&](int x, int y, int s) {
        if (x < 0 || y < 0 || x >= mw || y >= mh || stroke[size_t(y * mw + x)]) return;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int nx = x + dx, ny = y + dy;
                if (nx >= 0 && ny >= 0 && nx < mw && ny < mh && stroke[size_t(ny * mw + nx)] > 0 &&
                    stroke[size_t(ny * mw + nx)] != s)
                    return;
            }
        stroke[size_t(y * mw + x)] = s;
    };
    Dice dice(seed);
    for (int y = 0; y < mh; ++y)
        for (int x = 0; x < mw; ++x) {
            const int s = original[size_t(y * mw + x)];
            if (s <= 0) continue;
            const bool right = bold || dice.Chance(thickenPercent / 2);
            const bool down = dice.Chance(thickenPercent / 2);
            if (right && !on(x + 2, y - 1) && !on(x + 2, y) && !on(x + 2, y + 1)) grow(x + 1, y, s);
            if (down && !on(x - 1, y + 2) && !on(x, y + 2) && !on(x + 1, y + 2)) grow(x, y + 1, s);
        }
    // cut to the ink
    int x0 = mw, y0 = mh, x1 = -1, y1 = -1;
    for (int y = 0; y < mh; ++y)
        for (int x = 0; x < mw; ++x)
            if (stroke[size_t(y * mw + x)] > 0)
                x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    Lettering out;
    if (x1 < 0) return out;
    out.w = x1 - x0 + 1;
    out.h = y1 - y0 + 1;
    out.ink.assign(size_t(out.w * out.h), 0);
    for (int y = 0; y < out.h; ++y)
        for (int x = 0; x < out.w; ++x) out.ink[size_t(y * out.w + x)] = stroke[size_t((y + y0) * mw + x + x0)] > 0;
    return out;
}


// Where lettering centred on `centre` has its top-left pixel.
QPoint LetteringCorner(const Lettering& l, QPointF centre)
{
    return {int(std::lround(centre.x() - l.w / 2.0)), int(std::lround(centre.y() - l.h / 2.0))};
}

void PaintLettering(QImage& img, const Lettering& l, QPointF centre, QRgb colour, QPoint shadowOffset,
                    QRgb shadowColour)
{
    const QPoint at = LetteringCorner(l, centre);
    for (int pass = shadowColour ? 0 : 1; pass < 2; ++pass)
        for (int y = 0; y < l.h; ++y)
            for (int x = 0; x < l.w; ++x)
                if (l.At(x, y)) {
                    if (pass == 0) Put(img, at.x() + x + shadowOffset.x(), at.y() + y + shadowOffset.y(), shadowColour);
                    else Put(img, at.x() + x, at.y() + y, colour);
                }
}

void HandLetter(QImage& img, const QString& text, int pixelSize, bool bold, QPointF centre, QRgb colour,
                quint32 seed, int thickenPercent)
{
    PaintLettering(img, Letters(text, pixelSize, bold, seed, thickenPercent), centre, colour);
}

// A column of letters, read top to bottom.
void HandLetterDown(QImage& img, const QString& text, int pixelSize, QPointF top, double step, QRgb colour,
                    quint32 seed)
{
    for (int i = 0; i < text.size(); ++i)
        HandLetter(img, text.mid(i, 1), pixelSize, false, {top.x(), top.y() + step * (i + 0.5)}, colour,
                   seed + quint32(i), 45);
}

}  // namespace drawing
