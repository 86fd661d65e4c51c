#include "tools/draw_pictures/screens.h"

#include "tools/draw_pictures/heroine.h"
#include "tools/draw_pictures/lettering.h"
#include "tools/draw_pictures/pixel_grid.h"
#include "tools/draw_pictures/raster.h"

#include <algorithm>
#include <cstdio>

namespace drawing {

// ------------------------------------------------------------ speech bubbles

// The word is set as large as it goes while keeping at least two pixels of
// white between its ink (and shadow) and the bubble's outline.
QImage Bubble(const QString& word, QRgb colour, quint32 seed, QRgb shadow)
{
    QImage img = Blank(73, 49, BubbleBg);
    Parts b;
    b.push_back(Polygon({{52, 30}, {70, 46}, {60, 27}}, White, 1));
    b.push_back(Oval(35.5, 21.5, 34, 19.5, White, 1));
    Draw(img, b, {0, 0});
    const QPointF centre(35.5, 21);
    const QPoint shadowOffset = shadow ? QPoint(1, 1) : QPoint();
    auto roomy = [&](const Lettering& l) {
        const QPoint at = LetteringCorner(l, centre);
        const int margin = 2;
        for (int y = 0; y < l.h; ++y)
            for (int x = 0; x < l.w; ++x) {
                if (!l.At(x, y)) continue;
                for (int dy = -margin; dy <= margin + shadowOffset.y(); ++dy)
                    for (int dx = -margin; dx <= margin + shadowOffset.x(); ++dx) {
                        const int px = at.x() + x + dx, py = at.y() + y + dy;
                        if (px < 0 || py < 0 || px >= img.width() || py >= img.height() || img.pixel(px, py) != White)
                            return false;
                    }
            }
        return true;
    };
    Lettering l;
    for (int size = 17; size >= 10; --size) {
        l = Letters(word, size, true, seed, 35);
        if (roomy(l)) break;
    }
    PaintLettering(img, l, centre, colour, shadowOffset, shadow);
    return img;
}

// ------------------------------------------------------------ help window pictures

// The figure of a heroine picture, cut out to the given size around her.
QImage CutToFigure(const QImage& pose, QRgb bg, int w, int h)
{
    int x0 = pose.width(), y0 = pose.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < pose.height(); ++y)
        for (int x = 0; x < pose.width(); ++x)
            if (pose.pixel(x, y) != bg) {
                x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
            }
    if (x1 - x0 + 1 > w || y1 - y0 + 1 > h)
        std::fprintf(stderr, "warning: a %dx%d figure is cut to %dx%d\n", x1 - x0 + 1, y1 - y0 + 1, w, h);
    QImage out = Blank(w, h, bg);
    const int ox = (x0 + x1 + 1) / 2 - w / 2, oy = (y0 + y1 + 1) / 2 - h / 2;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int sx = x + ox, sy = y + oy;
            if (sx >= 0 && sy >= 0 && sx < pose.width() && sy < pose.height()) out.setPixel(x, y, pose.pixel(sx, sy));
        }
    return out;
}

// The figure pushed to the right edge of a wider picture, with speed lines
// streaming out behind her to the left and cutting into her trailing side, as
// if she shot past.
QImage Smeared(const QImage& figure, QRgb bg, int w)
{
    QImage out = Blank(w, figure.height(), bg);
    const int x0 = w - figure.width();
    for (int y = 0; y < figure.height(); ++y)
        for (int x = 0; x < figure.width(); ++x)
            if (figure.pixel(x, y) != bg) Put(out, x0 + x, y, figure.pixel(x, y));
    const struct {
        int row, from, into;  // into: how far the line runs over her
    } lines[] = {{7, 2, 3}, {12, 0, 6}, {17, 3, 4}, {22, 0, 7}, {27, 2, 5}, {32, 0, 4}, {38, 1, 6}};
    for (const auto& l : lines) {
        int edge = l.from;
        while (edge < w && out.pixel(edge, l.row) == bg) ++edge;
        for (int x = l.from; x < std::min(w, edge + l.into); ++x)
            Put(out, x, l.row, x < l.from + 2 ? Mix(White, bg, 0.5) : White);
    }
    return out;
}

QImage Greeting()
{
    QImage img = Blank(118, 126, InfoGrey);
    Parts b;
    b.push_back(Polygon({{50, 72}, {58, 92}, {66, 72}}, White, 1));
    b.push_back(Oval(59, 40, 56.5, 37.5, White, 1));
    Draw(img, b, {0, 0});
    HandLetter(img, QStringLiteral("ほおぶくろは"), 13, false, {59, 21}, Black, 31, 20);
    HandLetter(img, QStringLiteral("わたしの"), 13, false, {59, 38}, Black, 32, 20);
    HandLetter(img, QStringLiteral("ひみつの金庫！"), 13, false, {59, 55}, Black, 33, 20);
    FrontPose f;
    f.eyes = Eyes::Happy;
    ShadowOval(img, 59, 121, 14, 3);
    Draw(img, HamsterFront(f), {59, 122}, 0, 0.85);
    return img;
}

// ------------------------------------------------------------ icons

// The sixteen colours of an old-style icon.
const QRgb IconPalette[16] = {
    qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
    qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};

QRgb NearestIconColour(QRgb c)
{
    QRgb best = IconPalette[0];
    int bestD = 1 << 30;
    for (QRgb p : IconPalette) {
        const int dr = qRed(c) - qRed(p), dg = qGreen(c) - qGreen(p), db = qBlue(c) - qBlue(p);
        const int d = dr * dr + dg * dg + db * db;
        if (d < bestD) bestD = d, best = p;
    }
    return best;
}

// The heroine lying on her belly, drawn on the 32 x 32 icon's own grid (a
// scaled drawing would break the edge): a big head with ears and eye to the
// left, the two red skates apart at the right, soles up.
Parts IconHamster()
{
    Parts p;
    for (int k = 0; k < 2; ++k) {
        const double x = 19 + 7 * k;
        // the leg as wide as the boot: a narrower one leaves the boot's lower
        // corner cut off from the edge, open to the ground
        p.push_back(Line({x - 0.5, 12}, {x, 7}, 5.8, Fur, GBody));
        p.push_back(Rect(x, 3.5, 3.2, 1, Blade, GSkate + 2 * k));
        p.push_back(Shaded(Rect(x, 6.5, 2.7, 2.3, Skate, GSkate + 2 * k), SkateShade));
    }
    p.push_back(Shaded(Oval(4, 8.8, 2.6, 2.6, Fur, GBody), FurShade));
    p.push_back(Shaded(Oval(10, 8.3, 2.6, 2.6, Fur, GBody), FurShade));
    p.push_back(Shaded(Oval(19, 16, 11, 5.3, Fur, GBody), FurShade));
    p.push_back(Shaded(Oval(8, 14.5, 6.8, 6.2, Fur, GBody), FurShade));
    p.push_back(Hairline({13.5, 12.5}, {25, 12.5}, FurStripe));
    p.push_back(Rect(5.5, 13, 0.45, 1, White));  // the eye, a glint beside the pupil
    p.push_back(Rect(6.5, 13, 0.45, 1, Black));
    p.push_back(Oval(29.5, 16, 1.3, 1.3, Tail, GTail));
    p.push_back(Shaded(Oval(5.5, 20, 3.2, 1.3, Fur, GArm), FurShade));
    return p;
}

// The 16 x 16 icon, placed by hand since no shape survives at this size
// (. stays white). A round head with ear and eye, a notch and a crease where
// it meets the back, two booted legs up; the name is left to the 32 x 32 icon,
// as no two kana stay legible in the few rows below her.
const Grid SmallIcon = {
    ".......kkkk.kkkk",
    ".......kssk.kssk",
    ".......krrk.krrk",
    "..kk...krrk.krrk",
    ".kbnk..kkfk.kkfk",
    ".kbbkkk.kfk..kfk",
    "kbfffbk.kfk..kfk",
    "kfk.fffkkfkkkkfk",
    "kfkkffnfffffffbk",
    "kffffffnffffffbk",
    "kbffffnfffffffbk",
    ".kbbbbnffffffbk.",
    "..kkkkbbbbbbbk..",
    "......kkkkkkk...",
    "..ttttttttttttt.",
    "................",
};
const Legend SmallIconInk = {
    {'k', Black},                // edge
    {'f', Fur},                  // fur
    {'b', FurShade},             // shaded fur
    {'n', FurStripe},            // crease
    {'r', qRgb(255, 0, 0)},      // boot
    {'s', qRgb(192, 192, 192)},  // blade
    {'t', qRgb(0, 128, 128)},    // shadow
};

QImage Icon(int size)
{
    QImage img = Blank(size, size, White);
    if (size < 32) {
        PaintGrid(img, {0, 0}, SmallIcon, SmallIconInk);
    } else {
        Draw(img, {Oval(17, 22, 14, 1.4, qRgb(0, 128, 128))}, {0, 0});
        Draw(img, IconHamster(), {0, 0});
    }
    // the fur as a blue-and-white dither inside a solid blue rim along the
    // edge, so the edge stays whole; everything else in the sixteen colours
    auto edgeNear = [&](int x, int y) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int nx = x + dx, ny = y + dy;
                if (nx >= 0 && ny >= 0 && nx < size && ny < size && img.pixel(nx, ny) == Black) return true;
            }
        return false;
    };
    QImage out = img;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const QRgb c = img.pixel(x, y);
            if (c == Fur) out.setPixel(x, y, (((x + y) & 1) && !edgeNear(x, y)) ? White : qRgb(0, 0, 255));
            else if (c == FurShade) out.setPixel(x, y, qRgb(0, 0, 255));
            else if (c == FurStripe) out.setPixel(x, y, qRgb(0, 0, 128));
            else out.setPixel(x, y, NearestIconColour(c));
        }
    if (size >= 32) HandLetter(out, QStringLiteral("みん"), 11, true, {16, 27}, qRgb(255, 0, 0), 51, 0);
    return out;
}

}  // namespace drawing
