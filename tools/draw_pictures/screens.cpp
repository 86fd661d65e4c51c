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

// Every stroke of the lettering one pixel wider to the right, where that
// still leaves a pixel of white to the next stroke, so no counter closes.
Lettering Heavier(const Lettering& l)
{
    Lettering out;
    out.w = l.w + 1;
    out.h = l.h;
    out.ink.assign(size_t(out.w * out.h), 0);
    for (int y = 0; y < l.h; ++y)
        for (int x = 0; x < l.w; ++x) {
            if (!l.At(x, y)) continue;
            out.ink[size_t(y * out.w + x)] = 1;
            // a pixel beside the new one at a corner counts only if the stroke
            // does not already reach it
            const bool gap = l.At(x + 2, y) || (l.At(x + 2, y - 1) && !l.At(x + 1, y - 1)) ||
                             (l.At(x + 2, y + 1) && !l.At(x + 1, y + 1));
            if (!gap) out.ink[size_t(y * out.w + x + 1)] = 1;
        }
    return out;
}

// The word is set as large as it goes while keeping at least two pixels of
// white between its ink (and shadow) and the bubble's outline. A long word
// that has to come down from the full size is set heavier, so that it does
// not look lighter than the short words of the other bubbles.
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
    const int fullSize = 17;
    for (int size = fullSize; size >= 10; --size) {
        l = Letters(word, size, true, seed, 35);
        if (size < fullSize) l = Heavier(l);
        if (roomy(l)) break;
    }
    PaintLettering(img, l, centre, colour, shadowOffset, shadow);
    return img;
}

// ------------------------------------------------------------ help window pictures

namespace {

// The smallest rectangle holding every pixel that is not the background.
QRect FigureBounds(const QImage& img, QRgb bg)
{
    int x0 = img.width(), y0 = img.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != bg) {
                x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
            }
    return QRect(QPoint(x0, y0), QPoint(x1, y1));
}

}  // namespace

// The figure of a heroine picture, cut out to the given size around her.
QImage CutToFigure(const QImage& pose, QRgb bg, int w, int h)
{
    const QRect f = FigureBounds(pose, bg);
    const int x0 = f.left(), y0 = f.top(), x1 = f.right(), y1 = f.bottom();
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

// The figure pushed to the right of a wider picture, a pixel clear of its
// edge, with speed lines streaming out behind her to the left, as if she shot
// past: thin streaks one row deep beside her head, under her raised arm,
// beside her hip and her skates, spaced three or four rows apart, each ending
// one pixel short of her outline so the outline stays whole, and fading out
// into a pale tip at their far end, a longer tip on the longer lines. The top
// and bottom lines start further in, so the bundle tapers at its ends.
QImage Smeared(const QImage& figure, QRgb bg, int w)
{
    QImage out = Blank(w, figure.height(), bg);
    const int x0 = w - 2 - std::max(0, FigureBounds(figure, bg).right());
    for (int y = 0; y < figure.height(); ++y)
        for (int x = 0; x < figure.width(); ++x)
            if (figure.pixel(x, y) != bg) Put(out, x0 + x, y, figure.pixel(x, y));
    const struct {
        int row, from;
    } lines[] = {{3, 5}, {7, 3}, {11, 0}, {18, 0}, {21, 0}, {24, 0}, {28, 0}, {31, 1}, {34, 1}};
    const QRgb pale = Mix(White, bg, 0.5);
    for (const auto& l : lines) {
        // a pixel of line needs the ground beside, above and below it
        auto clear = [&](int x, int y) { return x >= w || y < 0 || y >= out.height() || out.pixel(x, y) == bg; };
        int end = l.from;  // one past the line's last pixel
        while (end < w && clear(end, l.row) && clear(end + 1, l.row) && clear(end, l.row - 1) && clear(end, l.row + 1))
            ++end;
        const int tip = end - l.from >= 8 ? 2 : 1;
        for (int x = l.from; x < end; ++x) Put(out, x, l.row, x < l.from + tip ? pale : White);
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
// is): the heroine flat on her belly seen from the side, a round ball of a
// body whose belly steps up at both ends, her round head to the left with its
// two ears, an eye with its glint and a blush under it, and from her rump her
// two legs kicked up behind her in a V, the near one leaning forward, the far
// one back, each a limb as thick as the other and each ending in a red sole
// wider than its ankle, turned up, with a gap of ground between the feet.
// Under her, a clear row above it, her pet name in red kana. Her fur, legs
// alike, is blue and white in one even checker (f), which at 1x mixes to the
// light blue the sixteen colours lack. The checker runs out to her edge, so
// on a dark desktop where the black outline disappears its white dots still
// trace her shape; only where a white dot would touch the outline does the
// pixel stay solid blue (b). The face round the eye is solid, so the eye
// stands clear, and the face meets the fur along one smooth curve.
const Grid LargeIcon = {
    ".............kkkkkk......kkkkkk.",
    "............krrrrrrk....krrrrrrk",
    "............krrrrrrk....krrrrrrk",
    "............krrrrrrk....krrrrrrk",
    "..kkk...kkk..kfffbk......kfffbk.",
    ".kbpbkkkbpbkkkbfffk......kbfffk.",
    ".kbpbkkkbpbk..kbfffk....kbfffk..",
    ".kbbbkkkbbbk..kfffbk....kfffbk..",
    ".kfffbfbfffbk..kfffbk..kfffbk...",
    ".kbbffffffffbkkkbfffk..kbfffk...",
    "kbbbbbfffffffbfbfffffkkbfffffk..",
    "kbbbbbbfffffffffffffffbfffffffk.",
    "kbbbkwbbfffffffffffffffffffffbk.",
    "kbbbkkbbffffffffffffffffffffffk.",
    "kbbbbbbbfffffffffffffffffffffbk.",
    "kbppbbbfffffffffffffffffffffbk..",
    "kbbbbbfffffffffffffffffffffbk...",
    ".kbbbfffffffffffffffffffffbk....",
    "..kbfffffffffffffffffffbfkk.....",
    "...kkfbfbfbfbfbfbfbfbfkkk.......",
    ".....kkkkkkkkkkkkkkkkk..........",
    "................................",
    ".rrrrrrrr...............rr......",
    ".rrrrrrr...............rr.......",
    ".....rr.....rr........rr........",
    "....rr......rr........rr........",
    "...rr.......rr.......rr.rrr.....",
    ".rrrrrrrrrrrrrr......rrrr.rr....",
    ".rr..rr.....rr......rrr...rr....",
    ".rr.rr.....rr.......rr....rr.rr.",
    "..rrr.....rr.......rr......rrrr.",
    "................................",
};

// At 16 pixels the heroine takes the eight top rows and the kana the seven
// under the clear row: the letters are what must read at 1x, so they get the
// height, their strokes joined side by side (not corner to corner) so that
// they hold together, and two clear columns between the two letters. She is
// the large icon's design brought down: two ears, the eye with its glint, the
// blush, the checker across her back, and her two-pixel legs raised at the
// right, the near foot higher, each red sole a pixel wider than its leg.
const Grid SmallIcon = {
    "........kkk.....",
    ".kk.kk.krrrk....",
    "kbbkbbkkkbfkkkk.",
    "kbbbbbbkbffkrrrk",
    "kbkwbbbbffffkffk",
    "kbkkbffffffffbbk",
    ".kbppbbbbbbbbbk.",
    "..kkkkkkkkkkkk..",
    "................",
    "rrrr.......rr...",
    "...r.......r....",
    "..rr.r....rr....",
    ".rr..r....r.rr..",
    "rrrrrrr..rrr..r.",
    "r.r.r....r....rr",
    ".rr.r....r....r.",
};

const Legend IconInk = {
    {'k', IconPalette[0]},   // edge, eye
    {'f', Fur},              // fur, dithered blue and white (a stand-in while painting)
    {'b', IconPalette[12]},  // fur, solid: the face, the ears, where a white would touch her edge
    {'w', IconPalette[15]},  // the eye's glint
    {'p', IconPalette[13]},  // blush, inner ear
    {'r', IconPalette[9]},   // soles, caption
};

QImage Icon(int size)
{
    QImage img(size, size, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    PaintGrid(img, {0, 0}, size < 32 ? SmallIcon : LargeIcon, IconInk);
    // One checker over the whole picture, so head and body share its phase
    // and no two white pixels ever sit side by side.
    const QRgb blue = IconPalette[12], white = IconPalette[15];
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (img.pixel(x, y) == Fur) img.setPixel(x, y, ((x + y) & 1) ? white : blue);
    return img;
}

}  // namespace drawing
