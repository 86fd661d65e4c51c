// The embedded pictures: one per holder, of the holder's size, fully opaque,
// the Right poses exact mirrors of the Left ones, and the playfield and map
// strip to the pixel where the race depends on them.
#include "app/controls.h"

#include <QImage>
#include <QPainter>
#include <QSet>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

// The pictures live in a static library; its resources must be registered by hand.
static void RegisterPictures()
{
    // A function-local static runs its initialiser on the first call and not again, so each load
    // can ask for registration. The function stands outside any namespace because Q_INIT_RESOURCE
    // refers to a global symbol and fails to link from inside one.
    static const bool once = [] {
        Q_INIT_RESOURCE(pictures);
        return true;
    }();
    (void)once;
}

namespace {

using plomvik::Holder;

QImage Load(const QString& name)
{
    RegisterPictures();
    // A name with no resource behind it gives a null image rather than an error, so callers check
    // isNull() or the size before they read pixels.
    return QImage(QStringLiteral(":/pictures/%1.png").arg(name));
}

// The picture as opaque 32-bit pixels, the form most checks compare.
QImage LoadRgb(const QString& name) { return Load(name).convertToFormat(QImage::Format_RGB32); }

// Every pose of the heroine but the sunk one, where the water cuts her off on
// purpose; the Right poses are mirrors of these.
const Holder HeroinePoses[] = {Holder::Pic_Idol,    Holder::Pic_Left1,   Holder::Pic_Left2,  Holder::Pic_Left_d1,
                               Holder::Pic_Left_d2, Holder::Pic_Left_d3, Holder::Pic_Crush1, Holder::Pic_Crush2,
                               Holder::Pic_Idol_d2, Holder::Pic_Fight,   Holder::Pic_Oh,     Holder::Pic_Why};

// Empty when every pixel is opaque, otherwise where the first one is not.
QString TranslucentPixel(const QImage& img)
{
    // A format without an alpha channel is opaque by definition and skips the scan. The empty
    // result compares equal to QString(), which the tests expect.
    if (!img.hasAlphaChannel()) return {};
    const QImage argb = img.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(argb.pixel(x, y)) != 255) return QStringLiteral("%1,%2").arg(x).arg(y);
    return {};
}

TEST(Pictures, EveryHolderHasAnOpaquePictureOfItsSize)
{
    for (Holder h : plomvik::AllHolders()) {
        const QString name = plomvik::HolderName(h);
        SCOPED_TRACE(name.toStdString());
        const QImage img = Load(name);
        ASSERT_FALSE(img.isNull());
        EXPECT_EQ(img.size(), plomvik::PixelSize(h));
        EXPECT_FALSE(img.hasAlphaChannel());
        // When the check above fails, this one adds the column and row of the first pixel that is
        // not opaque, if there is one.
        EXPECT_EQ(TranslucentPixel(img), QString());
    }
}

TEST(Pictures, EachRightPoseIsTheLeftOneMirrored)
{
    const std::vector<std::pair<Holder, Holder>> pairs = {
        {Holder::Pic_Left1, Holder::Pic_Right1},     {Holder::Pic_Left2, Holder::Pic_Right2},
        {Holder::Pic_Left_d1, Holder::Pic_Right_d1}, {Holder::Pic_Left_d2, Holder::Pic_Right_d2},
        {Holder::Pic_Left_d3, Holder::Pic_Right_d3},
    };
    for (const auto& [left, right] : pairs) {
        SCOPED_TRACE(plomvik::HolderName(right).toStdString());
        const QImage l = LoadRgb(plomvik::HolderName(left));
        const QImage r = LoadRgb(plomvik::HolderName(right));
        ASSERT_FALSE(l.isNull());
        EXPECT_EQ(r, l.mirrored(true, false));
        EXPECT_NE(r, l) << "a symmetric pose cannot tell left from right";
    }
}

TEST(Pictures, HelpWindowPicturesAndIcons)
{
    struct Case {
        const char* name;
        QSize size;
        bool icon;  // sixteen colours on a transparent ground
    };
    const Case cases[] = {
        {"Form4_Picture1", {118, 126}, false}, {"Form4_Picture2", {36, 43}, false}, {"Form4_Picture3", {34, 42}, false},
        {"Form4_Picture4", {39, 42}, false},   {"Form3_Pic_view", {42, 31}, false}, {"icon_32", {32, 32}, true},
        {"icon_16", {16, 16}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage img = Load(QString::fromLatin1(c.name));
        ASSERT_FALSE(img.isNull());
        EXPECT_EQ(img.size(), c.size);
        if (!c.icon) {
            EXPECT_EQ(TranslucentPixel(img), QString());
            continue;
        }
        // an icon's pixel is either ground or drawn: a half-transparent one
        // would show a fringe on a dark desktop
        const QImage argb = img.convertToFormat(QImage::Format_ARGB32);
        QSet<QRgb> colours;
        for (int y = 0; y < argb.height(); ++y)
            for (int x = 0; x < argb.width(); ++x) {
                const int alpha = qAlpha(argb.pixel(x, y));
                ASSERT_TRUE(alpha == 0 || alpha == 255) << "at " << x << "," << y;
                if (alpha == 255) colours.insert(argb.pixel(x, y));
            }
        EXPECT_LE(colours.size(), 16);
    }
}

// The help window's pictures of her standing and her strokes show her whole:
// along their border lies only the window's grey and her shadow (and, in the
// gliding one, the speed lines coming in from the left), never her outline
// cut off by the edge. Those speed lines stop short of her: a line pixel
// beside her would be drawn over her edge or run into it.
TEST(Pictures, HelpWindowStrokesShowHerWholeWithSpeedLinesClearOfHer)
{
    const QRgb grey = qRgb(185, 185, 185), shadow = qRgb(0, 64, 64);
    auto isLine = [](QRgb c) { return c == qRgb(255, 255, 255) || c == qRgb(220, 220, 220); };
    for (const char* name : {"Form4_Picture2", "Form4_Picture3", "Form4_Picture4"}) {
        SCOPED_TRACE(name);
        const QImage img = LoadRgb(QString::fromLatin1(name));
        ASSERT_FALSE(img.isNull());
        const int w = img.width(), h = img.height();
        auto at = [&](int x, int y) { return img.pixel(x, y) | 0xff000000u; };
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const QRgb c = at(x, y);
                if ((x == 0 || y == 0 || x == w - 1 || y == h - 1) && c != grey && c != shadow) {
                    ASSERT_TRUE(x == 0 && isLine(c)) << "at " << x << "," << y;
                }
                if (!isLine(c)) continue;
                for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint q = QPoint(x, y) + d;
                    if (!img.rect().contains(q)) continue;
                    EXPECT_TRUE(at(q.x(), q.y()) == grey || isLine(at(q.x(), q.y())))
                        << "a speed line touches her at " << q.x() << "," << q.y();
                }
            }
    }
}

// The help window shows the race's own drawings of her standing and winding
// up, cut to the figure: the same pixels with the window's grey for the ice,
// and nothing of her left outside the cut. A separate drawing for the help
// window drifts away from the race's as soon as one of them is redrawn.
TEST(Pictures, HelpWindowPosesAreTheRacePosesCutToTheFigure)
{
    const QRgb grey = qRgb(185, 185, 185), ice = qRgb(240, 255, 255);
    const struct {
        const char* help;
        Holder pose;
    } cases[] = {{"Form4_Picture2", Holder::Pic_Idol}, {"Form4_Picture3", Holder::Pic_Right1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.help);
        const QImage help = LoadRgb(QString::fromLatin1(c.help));
        const QImage pose = LoadRgb(plomvik::HolderName(c.pose));
        ASSERT_FALSE(help.isNull());
        ASSERT_FALSE(pose.isNull());
        auto at = [](const QImage& img, int x, int y) { return img.pixel(x, y) | 0xff000000u; };
        int figure = 0;
        for (int y = 0; y < pose.height(); ++y)
            for (int x = 0; x < pose.width(); ++x) figure += at(pose, x, y) != ice;
        int shown = 0;
        for (int y = 0; y < help.height(); ++y)
            for (int x = 0; x < help.width(); ++x) shown += at(help, x, y) != grey;
        EXPECT_EQ(shown, figure) << "pixels of her cut off or added";
        // the cut is the pose's picture at some offset, and may reach past
        // its edge, where there is only ice
        bool found = false;
        for (int dy = -help.height(); dy < pose.height() && !found; ++dy)
            for (int dx = -help.width(); dx < pose.width() && !found; ++dx) {
                bool same = true;
                for (int y = 0; y < help.height() && same; ++y)
                    for (int x = 0; x < help.width() && same; ++x) {
                        const QPoint q(x + dx, y + dy);
                        const QRgb p = pose.rect().contains(q) ? at(pose, q.x(), q.y()) : ice;
                        same = at(help, x, y) == (p == ice ? grey : p);
                    }
                found = same;
            }
        EXPECT_TRUE(found) << "not a cut of " << plomvik::HolderName(c.pose).toStdString();
    }
}

// The speed lines behind her in the gliding help picture read as streaks only
// when each is a real stroke: a piece of line a few pixels long and one row
// deep. A line whose row runs into her a pixel or two from its start leaves a
// speck that looks like dirt on the picture; two rows of line together make a
// chunky bar rather than a streak.
TEST(Pictures, GlideSpeedLinesAreStreaksNotSpecks)
{
    const QImage img = LoadRgb(QStringLiteral("Form4_Picture4"));
    ASSERT_FALSE(img.isNull());
    auto isLine = [&](QPoint p) {
        const QRgb c = img.pixel(p) | 0xff000000u;
        return c == qRgb(255, 255, 255) || c == qRgb(220, 220, 220);
    };
    const int w = img.width(), h = img.height();
    std::vector<bool> seen(size_t(w * h), false);
    int streaks = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!isLine({x, y}) || seen[size_t(y * w + x)]) continue;
            // one piece of line, four-connected
            int x0 = x, x1 = x, y0 = y, y1 = y;
            std::vector<QPoint> todo = {{x, y}};
            seen[size_t(y * w + x)] = true;
            while (!todo.empty()) {
                const QPoint p = todo.back();
                todo.pop_back();
                x0 = std::min(x0, p.x()), x1 = std::max(x1, p.x()), y0 = std::min(y0, p.y()), y1 = std::max(y1, p.y());
                for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint q = p + d;
                    if (!img.rect().contains(q) || seen[size_t(q.y() * w + q.x())] || !isLine(q)) continue;
                    seen[size_t(q.y() * w + q.x())] = true;
                    todo.push_back(q);
                }
            }
            ++streaks;
            EXPECT_GE(x1 - x0 + 1, 5) << "a speck of speed line at " << x0 << "," << y0;
            EXPECT_EQ(y1 - y0 + 1, 1) << "a speed line piled up at " << x0 << "," << y0;
        }
    EXPECT_GE(streaks, 3);
}

// A desktop icon stands on the desktop's own colour, not on a square of its own.
TEST(Pictures, IconsAreTransparentAtTheirCorners)
{
    for (const char* name : {"icon_16", "icon_32"}) {
        SCOPED_TRACE(name);
        const QImage img = Load(QString::fromLatin1(name)).convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(img.isNull());
        const int r = img.width() - 1, b = img.height() - 1;
        for (const QPoint corner : {QPoint(0, 0), QPoint(r, 0), QPoint(0, b), QPoint(r, b)})
            EXPECT_EQ(qAlpha(img.pixel(corner)), 0) << "at " << corner.x() << "," << corner.y();
    }
}

// Where each icon's red caption begins; the rows above it hold her figure.
// The large icon has the room to keep its letters a pixel off every edge.
const struct IconLayout {
    const char* name;
    int captionTop;
    int captionMargin;
} IconLayouts[] = {{"icon_16", 9, 0}, {"icon_32", 22, 1}};

// An icon's figure is closed by its outline: the transparent ground, flooded
// in from outside the picture, meets only the black edge, never fur or a foot
// left open. (Rows from captionTop on hold the red caption.)
TEST(Pictures, IconOutlineIsClosed)
{
    const QRgb edge = qRgb(0, 0, 0);
    for (const auto& icon : IconLayouts) {
        SCOPED_TRACE(icon.name);
        const QImage img = Load(QString::fromLatin1(icon.name)).convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(img.isNull());
        const int w = img.width(), h = img.height();
        // flood over a one-pixel frame around the picture, so ground beyond the edge counts
        std::vector<char> seen(size_t((w + 2) * (h + 2)), 0);
        std::vector<QPoint> todo = {{-1, -1}};
        seen[0] = 1;
        while (!todo.empty()) {
            const QPoint p = todo.back();
            todo.pop_back();
            for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                const QPoint q = p + d;
                if (q.x() < -1 || q.y() < -1 || q.x() > w || q.y() > h) continue;
                char& s = seen[size_t((q.y() + 1) * (w + 2) + q.x() + 1)];
                if (s) continue;
                s = 1;
                const bool inside = q.x() >= 0 && q.y() >= 0 && q.x() < w && q.y() < h;
                if (!inside || qAlpha(img.pixel(q)) == 0) {
                    todo.push_back(q);
                } else if (q.y() < icon.captionTop) {
                    const QRgb c = img.pixel(q);
                    EXPECT_EQ(c, edge)
                        << "ground meets " << std::hex << c << std::dec << " at " << q.x() << "," << q.y();
                }
            }
        }
    }
}

// On a dark desktop her black edge disappears and the pixels just inside it
// become her outline: they are solid colour, and a white dither pixel there
// shows as a notch in her edge. Inside, the dither's white pixels stand alone,
// never two side by side, or it clumps into white patches.
TEST(Pictures, IconDitherKeepsOffHerEdgeAndNeverClumps)
{
    const QRgb edge = qRgb(0, 0, 0), white = qRgb(255, 255, 255);
    for (const auto& icon : IconLayouts) {
        SCOPED_TRACE(icon.name);
        const QImage img = Load(QString::fromLatin1(icon.name)).convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(img.isNull());
        const auto ground = [&](QPoint p) { return !img.rect().contains(p) || qAlpha(img.pixel(p)) == 0; };
        const auto is = [&](QPoint p, QRgb c) { return img.rect().contains(p) && qAlpha(img.pixel(p)) && img.pixel(p) == c; };
        const auto outerEdge = [&](QPoint p) {
            if (!is(p, edge)) return false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (ground(p + QPoint(dx, dy))) return true;
            return false;
        };
        for (int y = 0; y < icon.captionTop; ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QPoint p(x, y);
                if (!is(p, white)) continue;
                for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    EXPECT_FALSE(outerEdge(p + d)) << "white against her outer edge at " << x << "," << y;
                    EXPECT_FALSE(is(p + d, white)) << "white pixels side by side at " << x << "," << y;
                }
            }
    }
}

// The caption's strokes hold together side by side: a letter pixel touching
// the rest only at a corner shows as a loose dot at 1x, and a stroke drawn
// corner to corner as a row of them.
TEST(Pictures, IconCaptionStrokesJoinAlongTheirEdges)
{
    for (const auto& icon : IconLayouts) {
        SCOPED_TRACE(icon.name);
        const QImage img = Load(QString::fromLatin1(icon.name)).convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(img.isNull());
        const QRect caption(0, icon.captionTop, img.width(), img.height() - icon.captionTop);
        for (int y = caption.top(); y <= caption.bottom(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QRgb c = img.pixel(x, y);
                if (qAlpha(c) == 0) continue;
                bool joined = false;
                for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint q = QPoint(x, y) + d;
                    joined = joined || (caption.contains(q) && img.pixel(q) == c);
                }
                EXPECT_TRUE(joined) << "a letter pixel hangs by a corner at " << x << "," << y;
            }
    }
}

// The caption stands clear of her: a row of ground parts it from her, or a
// letter resting on her reads as part of the figure.
TEST(Pictures, IconCaptionStandsClearOfHer)
{
    for (const auto& icon : IconLayouts) {
        SCOPED_TRACE(icon.name);
        const QImage img = Load(QString::fromLatin1(icon.name)).convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(img.isNull());
        for (int x = 0; x < img.width(); ++x)
            EXPECT_EQ(qAlpha(img.pixel(x, icon.captionTop - 1)), 0) << "the row above the caption is drawn at " << x;
    }
}

// The caption's two letters stand apart: at least two clear columns part them,
// or at 1x their strokes run together into one red band. On the large icon,
// which has the room, the letters also keep a pixel off every edge, where the
// desktop's own frame or the next icon would seem to touch them.
TEST(Pictures, IconCaptionLettersStandApartAndOffTheEdge)
{
    for (const auto& icon : IconLayouts) {
        SCOPED_TRACE(icon.name);
        const QImage img = Load(QString::fromLatin1(icon.name)).convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(img.isNull());
        const int w = img.width(), h = img.height();
        std::vector<bool> drawn(size_t(w), false);
        for (int y = icon.captionTop; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (qAlpha(img.pixel(x, y))) {
                    drawn[size_t(x)] = true;
                    EXPECT_TRUE(x >= icon.captionMargin && x < w - icon.captionMargin && y < h - icon.captionMargin)
                        << "a letter at the edge at " << x << "," << y;
                }
        // the widest run of clear columns between the first and the last drawn one
        const int first = int(std::find(drawn.begin(), drawn.end(), true) - drawn.begin());
        const int last = w - 1 - int(std::find(drawn.rbegin(), drawn.rend(), true) - drawn.rbegin());
        int widest = 0, run = 0;
        for (int x = first; x <= last; ++x) {
            run = drawn[size_t(x)] ? 0 : run + 1;
            widest = std::max(widest, run);
        }
        EXPECT_GE(widest, 2) << "the letters are too close";
    }
}

// A heroine picture shows her whole: along its border there is only the ice
// and her shadow, never a boot, fur or an outline cut off by the edge. (The
// hole picture is left out: there the water cuts her off on purpose.)
TEST(Pictures, HeroineFitsInsideHerPicture)
{
    const QRgb ice = qRgb(240, 255, 255), shadow = qRgb(0, 64, 64);
    for (Holder h : HeroinePoses) {
        SCOPED_TRACE(plomvik::HolderName(h).toStdString());
        const QImage img = LoadRgb(plomvik::HolderName(h));
        ASSERT_FALSE(img.isNull());
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                if (x > 0 && y > 0 && x + 1 < img.width() && y + 1 < img.height()) continue;
                const QRgb c = img.pixel(x, y) | 0xff000000u;
                ASSERT_TRUE(c == ice || c == shadow) << "at " << x << "," << y;
            }
    }
}

// Where a coloured pixel of her figure touches the ice or her shadow without
// black between them, the outline has a gap; empty when it is closed.
QString GapInOutline(const QImage& img)
{
    const QRgb ice = qRgb(240, 255, 255), shadow = qRgb(0, 64, 64), black = qRgb(0, 0, 0);
    auto ground = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= img.width() || y >= img.height()) return false;
        const QRgb c = img.pixel(x, y) | 0xff000000u;
        return c == ice || c == shadow;
    };
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = img.pixel(x, y) | 0xff000000u;
            if (c == black || ground(x, y)) continue;
            if (ground(x + 1, y) || ground(x - 1, y) || ground(x, y + 1) || ground(x, y - 1))
                return QStringLiteral("%1,%2").arg(x).arg(y);
        }
    return {};
}

// The poses placed by hand keep a closed black outline: fur, belly, tail,
// boots and blades meet the ice only through it.
TEST(Pictures, HeroineOutlineIsClosed)
{
    for (Holder h : HeroinePoses) {
        SCOPED_TRACE(plomvik::HolderName(h).toStdString());
        const QImage img = LoadRgb(plomvik::HolderName(h));
        ASSERT_FALSE(img.isNull());
        EXPECT_EQ(GapInOutline(img).toStdString(), "");
    }
}

// Where two parts of her outline pass a pixel apart, a single pixel of ice
// walled in by black on all four sides is left between them: at 1x it shows
// as a light speck in her edge, not as a gap between limbs.
TEST(Pictures, HeroineOutlineLeavesNoPinholes)
{
    const QRgb ice = qRgb(240, 255, 255), black = qRgb(0, 0, 0);
    for (Holder h : HeroinePoses) {
        SCOPED_TRACE(plomvik::HolderName(h).toStdString());
        const QImage img = LoadRgb(plomvik::HolderName(h));
        ASSERT_FALSE(img.isNull());
        auto is = [&](int x, int y, QRgb c) { return (img.pixel(x, y) | 0xff000000u) == c; };
        for (int y = 1; y + 1 < img.height(); ++y)
            for (int x = 1; x + 1 < img.width(); ++x)
                if (is(x, y, ice)) {
                    EXPECT_FALSE(is(x + 1, y, black) && is(x - 1, y, black) && is(x, y + 1, black) &&
                                 is(x, y - 1, black))
                        << "at " << x << "," << y;
                }
    }
}

// Lying with her face turned aside, her nose and blush sit inside the face: a
// pink pixel against the black edge where the ice lies beyond shows at 1x as
// a pink sliver of the outline, not as a nose.
TEST(Pictures, LyingFaceKeepsItsPinkOffTheOutline)
{
    const QRgb ice = qRgb(240, 255, 255), shadow = qRgb(0, 64, 64), black = qRgb(0, 0, 0);
    const QRgb pink = qRgb(255, 168, 196), blush = qRgb(255, 190, 220);
    for (Holder h : {Holder::Pic_Left_d2, Holder::Pic_Left_d3}) {
        SCOPED_TRACE(plomvik::HolderName(h).toStdString());
        const QImage img = LoadRgb(plomvik::HolderName(h));
        ASSERT_FALSE(img.isNull());
        auto colour = [&](int x, int y) -> QRgb {
            if (x < 0 || y < 0 || x >= img.width() || y >= img.height()) return ice;
            return img.pixel(x, y) | 0xff000000u;
        };
        auto edge = [&](int x, int y) {
            if (colour(x, y) != black) return false;
            for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const QRgb c = colour(x + dx, y + dy);
                if (c == ice || c == shadow) return true;
            }
            return false;
        };
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                if (colour(x, y) != pink && colour(x, y) != blush) continue;
                EXPECT_FALSE(edge(x + 1, y) || edge(x - 1, y) || edge(x, y + 1) || edge(x, y - 1))
                    << "at " << x << "," << y;
            }
    }
}

// Where a pixel of colour a has colour b beside it (along an edge, or also
// at a corner when `corners`), its place; empty when the two never meet.
QString WhereColoursMeet(const QImage& img, QRgb a, QRgb b, bool corners)
{
    auto is = [&](int x, int y, QRgb c) {
        return x >= 0 && y >= 0 && x < img.width() && y < img.height() && (img.pixel(x, y) | 0xff000000u) == c;
    };
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            if (!is(x, y, a)) continue;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if ((corners || dx == 0 || dy == 0) && is(x + dx, y + dy, b))
                        return QStringLiteral("%1,%2").arg(x).arg(y);
        }
    return {};
}

// The cream of a paw and the white of the belly are too near to tell apart at
// 1x: where they touch without black between, paw and belly run together.
// The cyan of a tear and the pink of the blush run together into one smudge
// on the cheek: a tear keeps fur between it and the blush, at corners too.
TEST(Pictures, NeighbouringColoursThatRunTogetherStayApart)
{
    const struct {
        const char* what;
        QRgb a, b;
        bool corners;
    } pairs[] = {{"paw on belly", qRgb(255, 255, 176), qRgb(255, 255, 255), false},
                 {"tear on blush", qRgb(0, 190, 255), qRgb(255, 190, 220), true}};
    for (Holder h : HeroinePoses) {
        SCOPED_TRACE(plomvik::HolderName(h).toStdString());
        const QImage img = LoadRgb(plomvik::HolderName(h));
        ASSERT_FALSE(img.isNull());
        for (const auto& p : pairs)
            EXPECT_EQ(WhereColoursMeet(img, p.a, p.b, p.corners).toStdString(), "") << p.what;
    }
}

// Seen from behind, her legs are fur running down from the body into the
// boots: a black row across the top of a leg cuts it off, and the boot then
// hangs under her like a separate peg. Every fur pixel just above a boot's
// top edge must be reachable through fur from the largest piece of fur.
TEST(Pictures, BackViewLegsRunIntoHerBody)
{
    const QRgb boot = qRgb(230, 0, 0);
    auto isFur = [](QRgb c) {
        c |= 0xff000000u;
        return c == qRgb(128, 128, 255) || c == qRgb(108, 108, 255) || c == qRgb(80, 80, 210);
    };
    for (const char* name : {"Pic_Idol", "Pic_Left1", "Pic_Right1", "Pic_Left2", "Pic_Right2", "Form4_Picture2",
                             "Form4_Picture3", "Form4_Picture4"}) {
        SCOPED_TRACE(name);
        const QImage img = LoadRgb(QString::fromLatin1(name));
        ASSERT_FALSE(img.isNull());
        const int w = img.width(), h = img.height();
        // label the fur's four-connected pieces
        std::vector<int> piece(size_t(w * h), -1);
        std::vector<int> sizes;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                if (!isFur(img.pixel(x, y)) || piece[size_t(y * w + x)] >= 0) continue;
                const int id = int(sizes.size());
                sizes.push_back(0);
                std::vector<QPoint> todo = {{x, y}};
                piece[size_t(y * w + x)] = id;
                while (!todo.empty()) {
                    const QPoint p = todo.back();
                    todo.pop_back();
                    ++sizes[size_t(id)];
                    for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                        const QPoint q = p + d;
                        if (!img.rect().contains(q) || !isFur(img.pixel(q)) || piece[size_t(q.y() * w + q.x())] >= 0)
                            continue;
                        piece[size_t(q.y() * w + q.x())] = id;
                        todo.push_back(q);
                    }
                }
            }
        ASSERT_FALSE(sizes.empty());
        const int body = int(std::max_element(sizes.begin(), sizes.end()) - sizes.begin());
        int legPixels = 0;
        for (int x = 0; x < w; ++x) {
            int top = 0;
            while (top < h && (img.pixel(x, top) | 0xff000000u) != boot) ++top;
            // the boot's top edge is the row above its first red; the leg is over that
            if (top >= h || top < 2 || !isFur(img.pixel(x, top - 2))) continue;
            ++legPixels;
            EXPECT_EQ(piece[size_t((top - 2) * w + x)], body) << "leg cut off from the body at " << x << "," << top - 2;
        }
        EXPECT_GT(legPixels, 0);
    }
}

// Her back views and their cuts in the help window.
const char* const BackViews[] = {"Pic_Idol",       "Pic_Left1",      "Pic_Right1",    "Pic_Left2",
                                 "Pic_Right2",     "Form4_Picture2", "Form4_Picture3", "Form4_Picture4"};

bool IsFurTone(QRgb c)
{
    c |= 0xff000000u;
    return c == qRgb(128, 128, 255) || c == qRgb(108, 108, 255) || c == qRgb(80, 80, 210);
}

// From behind, ears, arms and legs grow out of her body: all her fur is one
// four-connected piece. A limb walled off by outline (or by a pixel of ice at
// its root) reads at 1x as a separate lump stuck beside her.
TEST(Pictures, BackViewFurIsOnePiece)
{
    for (const char* name : BackViews) {
        SCOPED_TRACE(name);
        const QImage img = LoadRgb(QString::fromLatin1(name));
        ASSERT_FALSE(img.isNull());
        std::vector<char> seen(size_t(img.width() * img.height()), 0);
        int pieces = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                if (!IsFurTone(img.pixel(x, y)) || seen[size_t(y * img.width() + x)]) continue;
                if (++pieces > 1) ADD_FAILURE() << "fur cut off from her at " << x << "," << y;
                std::vector<QPoint> todo = {{x, y}};
                seen[size_t(y * img.width() + x)] = 1;
                while (!todo.empty()) {
                    const QPoint p = todo.back();
                    todo.pop_back();
                    for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                        const QPoint q = p + d;
                        if (!img.rect().contains(q) || !IsFurTone(img.pixel(q)) ||
                            seen[size_t(q.y() * img.width() + q.x())])
                            continue;
                        seen[size_t(q.y() * img.width() + q.x())] = 1;
                        todo.push_back(q);
                    }
                }
            }
        EXPECT_GT(pieces, 0);
    }
}

// Her fur colours lie in patches: every fur or shade pixel shares an edge
// with another of its own colour. A pixel that touches its colour only at
// corners is a speck, and a two-colour limb drawn corner to corner becomes a
// checker that flickers at 1x.
TEST(Pictures, BackViewFurColoursHaveNoSpecks)
{
    for (const char* name : BackViews) {
        SCOPED_TRACE(name);
        const QImage img = LoadRgb(QString::fromLatin1(name));
        ASSERT_FALSE(img.isNull());
        auto at = [&](QPoint p) { return img.rect().contains(p) ? img.pixel(p) | 0xff000000u : 0u; };
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QPoint p(x, y);
                if (!IsFurTone(at(p))) continue;
                bool joined = false;
                for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
                    joined = joined || at(p + d) == at(p);
                EXPECT_TRUE(joined) << "lone fur colour at " << x << "," << y;
            }
    }
}

// On her feet she stands on two short legs, the same in every pose and in the
// help window: over each boot a strip of fur two pixels wide, walled by one
// black pixel on each side with the ground beyond, for two rows before it
// joins her body. Winding up she crouches on her one skate, and a single row
// of it shows. A boot sitting straight on the body, a leg a pixel fatter or a
// row longer than in the other poses shows up here. Toppling, the kicked-out
// skate hangs on the same leg as the one she still stands on.
TEST(Pictures, EveryBootStandsOnALegOfTheSameSize)
{
    const QRgb boot = qRgb(230, 0, 0), black = qRgb(0, 0, 0);
    auto isFur = [](QRgb c) {
        c |= 0xff000000u;
        return c == qRgb(128, 128, 255) || c == qRgb(108, 108, 255) || c == qRgb(80, 80, 210);
    };
    for (const char* name : {"Pic_Idol", "Pic_Left1", "Pic_Right1", "Pic_Left2", "Pic_Right2", "Pic_Fight", "Pic_Oh",
                             "Pic_Why", "Form4_Picture2", "Form4_Picture3", "Form4_Picture4", "Pic_Left_d1",
                             "Pic_Right_d1"}) {
        SCOPED_TRACE(name);
        const QImage img = LoadRgb(QString::fromLatin1(name));
        ASSERT_FALSE(img.isNull());
        const bool windUp = std::string(name) == "Pic_Left1" || std::string(name) == "Pic_Right1" ||
                            std::string(name) == "Form4_Picture3";
        const int w = img.width(), h = img.height();
        auto at = [&](int x, int y) { return img.rect().contains(x, y) ? img.pixel(x, y) | 0xff000000u : 0u; };
        auto ground = [&](int x, int y) { return img.rect().contains(x, y) && at(x, y) != black && !isFur(at(x, y)); };
        // each boot is a run of columns with red in them; its top is its highest red
        std::vector<int> firstRed(size_t(w), h);
        for (int x = 0; x < w; ++x)
            for (int y = 0; y < h; ++y)
                if (at(x, y) == boot) {
                    firstRed[size_t(x)] = y;
                    break;
                }
        int boots = 0;
        for (int a = 0; a < w; ++a) {
            if (firstRed[size_t(a)] == h || (a > 0 && firstRed[size_t(a - 1)] < h)) continue;
            int b = a, top = h;
            while (b < w && firstRed[size_t(b)] < h) top = std::min(top, firstRed[size_t(b++)]);
            --b;
            ++boots;
            // over the boot's black top edge, row by row upwards while the fur is a walled strip
            int rows = 0;
            for (int y = top - 2; y >= 0; --y) {
                int x0 = a;
                while (x0 <= b && !isFur(at(x0, y))) ++x0;
                if (x0 > b) break;
                while (isFur(at(x0 - 1, y))) --x0;
                int x1 = x0;
                while (isFur(at(x1 + 1, y))) ++x1;
                const bool walled = at(x0 - 1, y) == black && ground(x0 - 2, y) && at(x1 + 1, y) == black &&
                                    ground(x1 + 2, y);
                if (!walled) break;
                EXPECT_EQ(x1 - x0 + 1, 2) << "leg width over the boot at " << a << ".." << b << ", row " << y;
                ++rows;
            }
            EXPECT_EQ(rows, windUp ? 1 : 2) << "leg over the boot at " << a << ".." << b;
        }
        EXPECT_EQ(boots, windUp ? 1 : 2);
    }
}

// A fall's shadow is a smooth oval under her: a shadow pixel with fewer than
// two shadow pixels beside it is a lone speck or a 1-px tip at the oval's end,
// both of which read as dirt at 1x.
TEST(Pictures, FallShadowsHaveNoSpecksOrTips)
{
    const Holder poses[] = {Holder::Pic_Left_d1, Holder::Pic_Left_d2, Holder::Pic_Left_d3,
                            Holder::Pic_Idol_d2, Holder::Pic_Crush1,  Holder::Pic_Crush2};
    const QRgb shadow = qRgb(0, 64, 64);
    for (Holder h : poses) {
        SCOPED_TRACE(plomvik::HolderName(h).toStdString());
        const QImage img = LoadRgb(plomvik::HolderName(h));
        ASSERT_FALSE(img.isNull());
        auto is = [&](int x, int y) {
            return x >= 0 && y >= 0 && x < img.width() && y < img.height() && (img.pixel(x, y) | 0xff000000u) == shadow;
        };
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (is(x, y)) {
                    const int beside = int(is(x + 1, y)) + int(is(x - 1, y)) + int(is(x, y + 1)) + int(is(x, y - 1));
                    EXPECT_GE(beside, 2) << "at " << x << "," << y;
                }
    }
}

// The pieces of one colour, eight-connected, each as the list of its pixels.
std::vector<std::vector<QPoint>> Pieces(const QImage& img, QRgb colour)
{
    const int w = img.width(), h = img.height();
    std::vector<char> seen(size_t(w * h), 0);
    auto is = [&](int x, int y) { return x >= 0 && y >= 0 && x < w && y < h && (img.pixel(x, y) | 0xff000000u) == (colour | 0xff000000u); };
    std::vector<std::vector<QPoint>> pieces;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!is(x, y) || seen[size_t(y * w + x)]) continue;
            std::vector<QPoint> piece, todo = {{x, y}};
            seen[size_t(y * w + x)] = 1;
            while (!todo.empty()) {
                const QPoint p = todo.back();
                todo.pop_back();
                piece.push_back(p);
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = p.x() + dx, ny = p.y() + dy;
                        if (is(nx, ny) && !seen[size_t(ny * w + nx)]) {
                            seen[size_t(ny * w + nx)] = 1;
                            todo.push_back({nx, ny});
                        }
                    }
            }
            pieces.push_back(piece);
        }
    return pieces;
}

// Toppling, she is the standing figure tipped over, and her ears are what
// tells her from behind: the top of each standing ear (its black cap, the row
// of fur under it and the wider one below, with the ice above) is found on
// the tipped head twice, pixel for pixel.
TEST(Pictures, TopplingHeadKeepsBothStandingEars)
{
    const QImage idol = LoadRgb(QStringLiteral("Pic_Idol"));
    const QImage fall = LoadRgb(QStringLiteral("Pic_Left_d1"));
    ASSERT_FALSE(idol.isNull());
    ASSERT_FALSE(fall.isNull());
    const QRgb black = qRgb(0, 0, 0);
    // the first black pixel from the top is the left end of an ear's cap
    QPoint cap(-1, -1);
    for (int y = 0; y < idol.height() && cap.y() < 0; ++y)
        for (int x = 0; x < idol.width() && cap.y() < 0; ++x)
            if ((idol.pixel(x, y) | 0xff000000u) == black) cap = {x, y};
    ASSERT_GE(cap.y(), 1);
    const QImage ear = idol.copy(cap.x() - 1, cap.y() - 1, 6, 4);
    int found = 0;
    for (int y = 0; y + ear.height() <= fall.height(); ++y)
        for (int x = 0; x + ear.width() <= fall.width(); ++x)
            if (fall.copy(x, y, ear.width(), ear.height()) == ear) ++found;
    EXPECT_EQ(found, 2);
}

// Lettering must not fuse: every letter, every i-dot and every !-dot is a piece
// of its own (a dot grown onto its stem reads as an l), a bubble's word keeps
// two clear pixels from the bubble's outline, and GOAL!! keeps its dark edge.
TEST(Pictures, LetteringKeepsItsDotsAndMargins)
{
    const struct {
        Holder holder;
        QRgb ink;
        int pieces;  // letters and dots
    } cases[] = {
        {Holder::Pic_C_Fight, qRgb(0, 0, 0), 8},   {Holder::Pic_C_Oh, qRgb(230, 0, 0), 6},
        {Holder::Pic_C_Happy, qRgb(0, 0, 230), 9}, {Holder::Pic_C_Great, qRgb(0, 0, 230), 7},
        {Holder::Pic_C_Ouch, qRgb(240, 0, 0), 6},  {Holder::Pic_C_why, qRgb(0, 160, 0), 5},
        {Holder::Ima_Goal, qRgb(230, 0, 0), 8},
    };
    const QRgb outside = qRgb(239, 255, 255);
    for (const auto& c : cases) {
        SCOPED_TRACE(plomvik::HolderName(c.holder).toStdString());
        const QImage img = LoadRgb(plomvik::HolderName(c.holder));
        ASSERT_FALSE(img.isNull());
        auto touchesOutside = [&](const std::vector<QPoint>& piece) {
            for (QPoint p : piece)
                for (QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
                    if (img.rect().contains(p + d) && (img.pixel(p + d) | 0xff000000u) == (outside | 0xff000000u))
                        return true;
            return false;
        };
        // the bubble's black outline reaches the outside; the word's pieces do not
        std::vector<QPoint> word, outline;
        int letters = 0;
        for (const auto& piece : Pieces(img, c.ink))
            if (!touchesOutside(piece)) {
                ++letters;
                word.insert(word.end(), piece.begin(), piece.end());
            }
        EXPECT_EQ(letters, c.pieces);
        if (c.holder == Holder::Ima_Goal) {
            // the red letters stand in a black edge, never straight on the yellow
            int bare = 0;
            for (QPoint p : word)
                for (QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QRgb n = img.pixel(p + d) | 0xff000000u;
                    if (n != (c.ink | 0xff000000u) && n != 0xff000000u) ++bare;
                }
            EXPECT_EQ(bare, 0);
            continue;
        }
        for (const auto& piece : Pieces(img, qRgb(0, 0, 0)))
            if (touchesOutside(piece)) outline.insert(outline.end(), piece.begin(), piece.end());
        ASSERT_FALSE(outline.empty());
        int closest = 1 << 20;
        for (QPoint a : word)
            for (QPoint b : outline) closest = std::min(closest, std::max(std::abs(a.x() - b.x()), std::abs(a.y() - b.y())));
        EXPECT_GE(closest - 1, 2) << "clear pixels between the word and the outline";
    }
}

// A bubble stands 8 pixels left of the speaker's 60-pixel picture, above her:
// its tail must end over her head, not beside her.
TEST(Pictures, BubbleTailPointsDownAtTheSpeaker)
{
    const Holder bubbles[] = {Holder::Pic_C_Fight, Holder::Pic_C_Oh,   Holder::Pic_C_Happy,
                              Holder::Pic_C_Great, Holder::Pic_C_Ouch, Holder::Pic_C_why};
    const QRgb outside = qRgb(239, 255, 255);
    for (Holder h : bubbles) {
        SCOPED_TRACE(plomvik::HolderName(h).toStdString());
        const QImage img = LoadRgb(plomvik::HolderName(h));
        ASSERT_FALSE(img.isNull());
        // the lowest row with anything on it holds the tip, and nothing else
        std::vector<int> tip;
        for (int y = img.height() - 1; y >= 0 && tip.empty(); --y)
            for (int x = 0; x < img.width(); ++x)
                if ((img.pixel(x, y) | 0xff000000u) != (outside | 0xff000000u)) tip.push_back(x);
        ASSERT_FALSE(tip.empty());
        for (int x : tip) {
            EXPECT_GE(x, 44);
            EXPECT_LE(x, 56);
        }
    }
}

// The race stretches a board without smoothing to any size down to half and
// at any fraction of a pixel: no letter may break into pieces or run into its
// neighbour there, and no letter's loop may fill in.
TEST(Pictures, BoardLetteringHoldsWhenTheRaceShrinksTheBoard)
{
    const struct {
        Holder holder;
        QRgb ink;
        QRgb ground;
        int pieces;  // strokes that stand apart
        int holes;   // loops and enclosed counters
    } cases[] = {
        {Holder::Ima_Kan_Kin, qRgb(220, 0, 0), qRgb(255, 250, 224), 17, 4},
        {Holder::Ima_Kan_Mij, qRgb(255, 230, 0), qRgb(0, 24, 112), 4, 1},
    };
    // the areas of ground closed in by ink: holes in the letters, but also the
    // board's ground itself when the letters stand on a panel of their own
    auto groundPieces = [](const QImage& img, QRgb ground) {
        const int w = img.width(), h = img.height();
        std::vector<char> seen(size_t(w * h), 0);
        auto is = [&](QPoint p) { return img.rect().contains(p) && (img.pixel(p) | 0xff000000u) == (ground | 0xff000000u); };
        int n = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                if (!is({x, y}) || seen[size_t(y * w + x)]) continue;
                ++n;
                std::vector<QPoint> todo = {{x, y}};
                seen[size_t(y * w + x)] = 1;
                while (!todo.empty()) {
                    const QPoint p = todo.back();
                    todo.pop_back();
                    for (QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
                        if (is(p + d) && !seen[size_t((p + d).y() * w + (p + d).x())]) {
                            seen[size_t((p + d).y() * w + (p + d).x())] = 1;
                            todo.push_back(p + d);
                        }
                }
            }
        return n;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(plomvik::HolderName(c.holder).toStdString());
        const QImage full = LoadRgb(plomvik::HolderName(c.holder));
        ASSERT_EQ(full.size(), QSize(100, 80));
        const int pieces = int(Pieces(full, c.ink).size());
        EXPECT_EQ(pieces, c.pieces);
        const int grounds = groundPieces(full, c.ground);
        EXPECT_EQ(grounds, 1 + c.holes);
        for (QSizeF size : {QSizeF(75, 60), QSizeF(55, 44), QSizeF(50, 40)})
            for (qreal at : {0.0, 0.25, 0.5, 0.75}) {
                SCOPED_TRACE(QStringLiteral("%1 wide at +%2").arg(size.width()).arg(at).toStdString());
                QImage img(size.toSize() + QSize(2, 2), QImage::Format_RGB32);
                img.fill(Qt::white);
                QPainter p(&img);
                p.setRenderHint(QPainter::SmoothPixmapTransform, false);
                p.drawImage(QRectF(QPointF(at, at), size), full);
                p.end();
                EXPECT_EQ(int(Pieces(img, c.ink).size()), pieces);
                EXPECT_GE(groundPieces(img, c.ground), grounds) << "a loop filled in";
            }
    }
}

// The race shows a hole shrunk without smoothing: its rim must still hold the
// water in down to half its size (a thin rim falls apart into dashes), and the
// water is the water the heroine sinks into, so her picture fits the hole.
TEST(Pictures, HoleRimHoldsAtHalfSizeAndItsWaterIsTheSinkingWater)
{
    const QRgb water = qRgb(128, 255, 255);
    for (Holder h : {Holder::Ima_Haz_Hall1, Holder::Ima_Haz_Hall2}) {
        SCOPED_TRACE(plomvik::HolderName(h).toStdString());
        const QImage full = LoadRgb(plomvik::HolderName(h));
        ASSERT_EQ(full.size(), QSize(100, 80));
        EXPECT_EQ(full.pixel(20, 45) | 0xff000000u, water | 0xff000000u);
        for (QSize size : {QSize(75, 60), QSize(55, 44), QSize(50, 40)}) {
            SCOPED_TRACE(size.width());
            const QImage img = full.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
            const int w = img.width(), hgt = img.height();
            // flood the ground from the corner across everything but black
            std::vector<char> wet(size_t(w * hgt), 0);
            std::vector<QPoint> todo = {{0, 0}};
            wet[0] = 1;
            while (!todo.empty()) {
                const QPoint p = todo.back();
                todo.pop_back();
                for (QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint n = p + d;
                    if (!img.rect().contains(n) || wet[size_t(n.y() * w + n.x())]) continue;
                    if ((img.pixel(n) & 0xffffffu) == 0) continue;
                    wet[size_t(n.y() * w + n.x())] = 1;
                    todo.push_back(n);
                }
            }
            const QPoint inside(w / 5, hgt * 45 / 80);
            EXPECT_EQ(img.pixel(inside) | 0xff000000u, water | 0xff000000u);
            EXPECT_FALSE(wet[size_t(inside.y() * w + inside.x())]) << "the ground runs into the water";
        }
    }
}

// The middle column of the playfield runs through sky, horizon and every band of the track.
TEST(Pictures, PlayfieldMiddleColumnShowsSkyAndTrackBands)
{
    const QImage back = Load(QStringLiteral("Pic_Back"));
    // The checks below read fixed positions up to column 495 and row 312, so a wrong size has to
    // stop the test here.
    ASSERT_EQ(back.size(), QSize(593, 313));
    const struct {
        int row;
        QRgb colour;
    } rows[] = {
        {0, qRgb(15, 16, 255)},     {73, qRgb(128, 255, 255)},  {74, qRgb(128, 255, 255)},
        {78, qRgb(192, 255, 255)},  {95, qRgb(192, 255, 255)},  {96, qRgb(207, 255, 255)},
        {119, qRgb(208, 255, 255)}, {143, qRgb(223, 255, 255)}, {191, qRgb(223, 255, 255)},
        {192, qRgb(239, 255, 255)}, {241, qRgb(240, 255, 255)}, {293, qRgb(240, 255, 255)},
        {294, qRgb(255, 255, 255)}, {312, qRgb(255, 255, 255)},
    };
    // Rows 95 and 96, 191 and 192, 293 and 294 are neighbours on both sides of a colour change, so
    // a band shifted by one row fails. Row 95 must still be (192, 255, 255) and row 96 already
    // (207, 255, 255).
    for (const auto& r : rows) {
        SCOPED_TRACE(r.row);
        EXPECT_EQ(back.pixel(304, r.row) | 0xff000000u, r.colour | 0xff000000u);
    }
    // the track's bottom row spans columns 114 to 494, with pure white snow outside
    EXPECT_EQ(back.pixel(113, 312) | 0xff000000u, qRgb(255, 255, 255));
    // Together with columns 113 and 495, the nearest ones outside, this fixes the width of the row
    // at 381 pixels.
    EXPECT_EQ(back.pixel(114, 312) | 0xff000000u, qRgb(223, 223, 223));
    EXPECT_EQ(back.pixel(494, 312) | 0xff000000u, qRgb(223, 223, 223));
    EXPECT_EQ(back.pixel(495, 312) | 0xff000000u, qRgb(255, 255, 255));
}

TEST(Pictures, MapStripIsTheSameInEveryColumn)
{
    const QImage map = Load(QStringLiteral("Pic_Map"));
    ASSERT_EQ(map.size(), QSize(593, 25));
    // Equality with column 0 makes the columns equal to each other, and ASSERT stops at the first
    // mismatch instead of reporting up to 592 x 25 of them.
    for (int y = 0; y < map.height(); ++y)
        for (int x = 1; x < map.width(); ++x)
            ASSERT_EQ(map.pixel(x, y), map.pixel(0, y)) << "column " << x << " row " << y;
    EXPECT_EQ(map.pixel(0, 0) | 0xff000000u, qRgb(80, 192, 255));
    EXPECT_EQ(map.pixel(0, 11) | 0xff000000u, qRgb(80, 255, 255));
    EXPECT_EQ(map.pixel(0, 13) | 0xff000000u, qRgb(255, 255, 255));
    EXPECT_EQ(map.pixel(0, 15) | 0xff000000u, qRgb(240, 255, 255));
    EXPECT_EQ(map.pixel(0, 24) | 0xff000000u, qRgb(208, 255, 255));
}

// Sunk in a hole, she sits in its very water: the lower part of the picture,
// edge to edge, is the water colour, so in play it does not show as a patch of
// another cyan over the hole; above the water lies the ice.
TEST(Pictures, SunkPictureEndsInTheHolesWater)
{
    const QImage img = LoadRgb(QStringLiteral("Pic_Idol_d1"));
    ASSERT_EQ(img.size(), QSize(60, 45));
    const QRgb water = qRgb(128, 255, 255), ice = qRgb(240, 255, 255);
    for (int y = img.height() - 2; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) ASSERT_EQ(img.pixel(x, y) | 0xff000000u, water) << "at " << x << "," << y;
    for (int x : {0, img.width() - 1}) {
        EXPECT_EQ(img.pixel(x, 0) | 0xff000000u, ice);
        EXPECT_EQ(img.pixel(x, img.height() / 2 + 10) | 0xff000000u, water);
    }
}

// Sunk in a hole, her sides stop where the water's edge meets the picture's
// borders (a row lower at most, for the ring around her): an outline that runs
// on below it shows her standing in front of the water, not in it.
TEST(Pictures, SunkFigureEndsAtTheWaterline)
{
    const QImage img = LoadRgb(QStringLiteral("Pic_Idol_d1"));
    ASSERT_EQ(img.size(), QSize(60, 45));
    const QRgb ice = qRgb(240, 255, 255), black = qRgb(0, 0, 0);
    int waterline = 0;
    while (waterline < img.height() && (img.pixel(0, waterline) | 0xff000000u) == ice) ++waterline;
    ASSERT_LT(waterline, img.height());
    EXPECT_EQ(img.pixel(img.width() - 1, waterline - 1) | 0xff000000u, ice);
    EXPECT_NE(img.pixel(img.width() - 1, waterline) | 0xff000000u, ice);
    for (int y = waterline + 2; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            ASSERT_NE(img.pixel(x, y) | 0xff000000u, black) << "at " << x << "," << y;
}

}  // namespace
