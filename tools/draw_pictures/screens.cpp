#include "tools/draw_pictures/screens.h"

#include "tools/draw_pictures/heroine.h"
#include "tools/draw_pictures/lettering.h"
#include "tools/draw_pictures/pixel_grid.h"
#include "tools/draw_pictures/raster.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace drawing {

// ------------------------------------------------------------ speech bubbles

// The bubble's oval, placed by hand as the half width of each row from the
// top down to the middle one (the lower half mirrors it): the steps shrink
// evenly from the flat top to the upright sides, so the outline has no nub.
const int BubbleTop = 2, BubbleMiddle = 21, BubbleCentreX = 35;
const int BubbleHalfWidth[] = {8, 13, 17, 20, 22, 24, 25, 26, 27, 28, 29, 30, 31, 32, 32, 33, 33, 34, 34, 34};

// The tail at the oval's lower right, pointing down at the speaker's head (the
// bubble stands 8 pixels left of her picture): its top-left pixel lies at
// (44, 37); w opens the oval's outline into it, and its tip is the one pixel
// of row 47.
const Grid BubbleTail = {
    ".........wwwwwk",
    ".....wwwwwwwwwk",
    ".kwwwwwwwwwwwk.",
    ".kwwwwwwwwwwk..",
    "..kwwwwwwwwk...",
    "..kwwwwwwwk....",
    "...kwwwwwk.....",
    "...kwwwwk......",
    "....kwwk.......",
    "....kwk........",
    ".....k.........",
};

// The word is set as large as it goes while keeping at least two pixels of
// white between its ink (and shadow) and the bubble's outline.
QImage Bubble(const QString& word, QRgb colour, quint32 seed, QRgb shadow)
{
    QImage img = Blank(73, 49, BubbleBg);
    const int rows = int(std::size(BubbleHalfWidth));
    for (int i = 0; i < rows; ++i) {
        const int hw = BubbleHalfWidth[i];
        for (int y : {BubbleTop + i, 2 * BubbleMiddle - BubbleTop - i})
            FillRect(img, BubbleCentreX - hw, y, BubbleCentreX + hw, y, White);
    }
    // the outline: every white pixel beside the background
    const QImage filled = img;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            if (filled.pixel(x, y) != White) continue;
            for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
                if (filled.pixel(x + d.x(), y + d.y()) != White) img.setPixel(x, y, Black);
        }
    PaintGrid(img, {44, 37}, BubbleTail, {{'k', Black}, {'w', White}});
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

// The figure pushed to the right of a wider picture, with speed lines
// streaming out behind her to the left, as if she shot past. Each line stops
// one pixel short of her outline, so the outline stays whole.
QImage Smeared(const QImage& figure, QRgb bg, int w)
{
    QImage out = Blank(w, figure.height(), bg);
    const int x0 = w - figure.width();
    for (int y = 0; y < figure.height(); ++y)
        for (int x = 0; x < figure.width(); ++x)
            if (figure.pixel(x, y) != bg) Put(out, x0 + x, y, figure.pixel(x, y));
    const struct {
        int row, from;
    } lines[] = {{5, 3}, {9, 0}, {13, 1}, {16, 0}, {24, 2}, {27, 0}, {30, 1}};
    for (const auto& l : lines) {
        int edge = l.from;
        while (edge < w && out.pixel(edge, l.row) == bg) ++edge;
        for (int x = l.from; x < edge - 1; ++x) Put(out, x, l.row, x < l.from + 2 ? Mix(White, bg, 0.5) : White);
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
    ShadowOval(img, 59, 121, 14, 3);
    Draw(img, HamsterFront(), {59, 122}, 0, 0.85);
    return img;
}

// ------------------------------------------------------------ icons

// The sixteen colours of an old-style icon.
const QRgb IconPalette[16] = {
    qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
    qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};

// The icons, placed by hand (. stays transparent, as a desktop icon's ground
// is): the heroine flat on her belly, head to the left with both ears, an eye
// and the nose, a crease where the head meets the back, her two feet up at the
// right with their red soles on top, and her pet name in red kana under her.
// f is fur, drawn afterwards as the blue-and-white dither.
const Grid LargeIcon = {
    ".....................kkk........",
    "....................krrrk..kkk..",
    "....kk.............krrrrrkkrrrk.",
    "...knfk...kk......krrrrrkkrrrrrk",
    "..kfnffk.knfk......kmmmkkrrrrrk.",
    "..kffffkkfnffk.....kfffk.kmmmk..",
    "..kffffffffffk....kfffk..kfffk..",
    "..kffffffffffk....kfffk.kfffk...",
    ".kffffffffffffk..kfffk..kfffk...",
    ".kffffffffffffkk.kfffkkkfffk....",
    "kfffkkffffffffnkkffffffffffk....",
    "kfffwkffffffffnfffffffffffffk...",
    "kpffkkffffffffnffffffffffffffk..",
    "kfffffffffffffnfffffffffffffffk.",
    "kffnnffffffffnffffffffffffffffk.",
    ".kfffffffffffnffffffffffffffffk.",
    ".kffffffffffnfffffffffffffffffk.",
    "kbbkfffffffnfffffffffffffffffk..",
    "kbbbkkfffffnfffbbbbbbbbbbbbbk...",
    ".kkkk.kkkkkkkkkkkkkkkkkkkkkkk...",
    "...tttttttttttttttttttttttttt...",
    ".rrrrrrrrr......................",
    ".rrrrrrrrr..............rrr.....",
    ".......rrr.............rr.......",
    "......rrr....rr........rr.......",
    ".....rrr.....rr.......rr........",
    "....rrr......rr.......rr........",
    "..rrrrrrrrrrrrrr.....rr.rrr.....",
    ".rrrrrrrrrrrrrrr.....rrrrrrr....",
    "rr...rr......rr......rrr..rr....",
    "rr..rr......rr......rr....rr...r",
    ".rrrr......rr.......rr.....rrrr.",
};

// At 16 pixels the kana take the six bottom rows with one-pixel strokes and
// the heroine the ten above them; her eye is a single column, with no room
// for a glint.
const Grid SmallIcon = {
    "........kkkk....",
    ".kk.kk..krrkkkk.",
    "knkknk..krrkrrk.",
    "kfffffk.kffkrrk.",
    "kfkffffkkffkffk.",
    "kfkffffnffffffbk",
    "kpfffffnfffffffk",
    "kfnffffnffffffbk",
    ".kbbbbbnbbbbbbk.",
    "..kkkkkkkkkkkkk.",
    "rrrr.......r....",
    "...r.r.....r....",
    "..r..r....r.....",
    ".rrrrrr...rr....",
    "r.r..r...r..r.r.",
    ".r..r....r...r..",
};

const Legend IconInk = {
    {'k', IconPalette[0]},   // edge, eye
    {'f', Fur},              // dithered fur
    {'b', IconPalette[12]},  // fur in shade
    {'n', IconPalette[4]},   // crease, inner ear, mouth
    {'w', IconPalette[15]},  // the eye's glint
    {'p', IconPalette[13]},  // nose
    {'r', IconPalette[9]},   // soles, caption
    {'m', IconPalette[1]},   // the feet's shaded side
    {'t', IconPalette[6]},   // shadow
};

QImage Icon(int size)
{
    QImage img(size, size, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    PaintGrid(img, {0, 0}, size < 32 ? SmallIcon : LargeIcon, IconInk);
    // the fur as a blue-and-white dither inside a solid blue rim along the
    // edge, so the edge stays whole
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
        for (int x = 0; x < size; ++x)
            if (img.pixel(x, y) == Fur) out.setPixel(x, y, (((x + y) & 1) && !edgeNear(x, y)) ? White : IconPalette[12]);
    return out;
}

}  // namespace drawing
