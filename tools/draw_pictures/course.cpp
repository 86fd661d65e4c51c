#include "tools/draw_pictures/course.h"

#include "tools/draw_pictures/heroine.h"
#include "tools/draw_pictures/lettering.h"
#include "tools/draw_pictures/raster.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace drawing {

// ------------------------------------------------------------ start lights

QImage Signal(int lit)
{
    QImage img = Blank(75, 30, qRgb(168, 168, 176));
    // raised panel: light upper-left edge, dark lower-right edge
    for (int i = 0; i < 2; ++i) {
        FillRect(img, i, i, 74 - i, i, qRgb(232, 232, 236));
        FillRect(img, i, i, i, 29 - i, qRgb(232, 232, 236));
        FillRect(img, i, 29 - i, 74 - i, 29 - i, qRgb(88, 88, 96));
        FillRect(img, 74 - i, i, 74 - i, 29 - i, qRgb(88, 88, 96));
    }
    const double xs[3] = {14.5, 37.5, 60.5};
    for (int i = 0; i < 3; ++i) {
        const bool red = i == 2;
        const bool on = i == lit;
        QRgb fill = red ? (on ? qRgb(255, 40, 40) : qRgb(100, 0, 0)) : (on ? qRgb(150, 150, 255) : qRgb(0, 0, 96));
        QRgb shade = red ? (on ? qRgb(220, 0, 0) : qRgb(72, 0, 0)) : (on ? qRgb(112, 112, 240) : qRgb(0, 0, 72));
        Parts lamp;
        lamp.push_back(Oval(0, 0, 11, 11, qRgb(96, 96, 104)));   // sunk rim
        lamp.push_back(Shaded(Oval(0, 0, 9.5, 9.5, fill, 1), shade));
        if (on) {
            lamp.push_back(Oval(-3.5, -3.5, 2.4, 1.8, White, 0, -40));
        } else {
            lamp.push_back(Oval(-3.5, -3.5, 1.2, 0.9, Mix(fill, White, 0.35), 0, -40));
        }
        Draw(img, lamp, {xs[i], 15});
    }
    return img;
}

// ------------------------------------------------------------ course objects

// A board on two brown posts standing in the snow; the board fills the picture above them.
QImage Board(QRgb face, bool frame, int bottom = 60)
{
    QImage img = Blank(100, 80, White);
    for (int px : {22, 72}) {
        FillRect(img, px, bottom, px + 5, 77, Post);
        FillRect(img, px + 4, bottom, px + 5, 77, PostShade);
        FillRect(img, px - 1, bottom, px - 1, 77, Black);
        FillRect(img, px + 6, bottom, px + 6, 77, Black);
        FillRect(img, px - 2, 78, px + 8, 79, qRgb(200, 220, 224));
    }
    FillRect(img, 0, 0, 99, bottom, Black);
    FillRect(img, frame ? 2 : 1, frame ? 2 : 1, frame ? 97 : 98, bottom - (frame ? 2 : 1), face);
    return img;
}

// A rounded tree of leafy lumps, each lump capped by its own drift of snow
// that follows the lump's top and hangs down in uneven lobes.
QImage Tree()
{
    const QRgb leaf = qRgb(0, 160, 64), leafShade = qRgb(0, 112, 48);
    const QRgb bark = qRgb(128, 72, 24), barkShade = qRgb(90, 48, 16);
    QImage img = Blank(100, 80, White);
    ShadowOval(img, 50, 73.5, 26, 4);
    struct Lump {
        double x, y, rx, ry;
    };
    const Lump lumps[] = {{50, 19, 17, 12}, {34, 33, 16, 11}, {66, 33, 16, 11},
                          {23, 46, 13, 9},  {50, 44, 17, 11}, {77, 46, 13, 9}};
    Parts t;
    t.push_back(Shaded(Rect(50, 62, 5.5, 11.5, bark, 1), barkShade));
    t.push_back(Line({48, 55}, {48, 70}, 1, barkShade, 0));
    for (const Lump& l : lumps) t.push_back(Shaded(Oval(l.x, l.y, l.rx, l.ry, leaf, 2), leafShade));
    Draw(img, t, {0, 0});
    // snow on every lump whose top shows: from its outline down an uneven depth
    const QRgb snowShade = qRgb(176, 204, 224);
    Dice dice(3);
    for (size_t i = 0; i < std::size(lumps); ++i) {
        const Lump& l = lumps[i];
        const double phase = dice.Below(60) / 10.0;
        const double thickness = i == 0 ? 0.85 : i < 3 ? 0.6 : 0.45;  // the deepest snow on top
        for (int x = int(l.x - l.rx) + 1; x < int(l.x + l.rx); ++x) {
            const double u = (x + 0.5 - l.x) / l.rx;
            if (std::abs(u) >= 0.92) continue;
            const double top = l.y - l.ry * std::sqrt(1 - u * u);
            const double depth = l.ry * thickness + 1.6 * std::sin(x / 2.3 + phase) + 1.2 * std::sin(x / 1.3 + 2 * phase);
            const int bottom = int(std::lround(top + std::max(2.0, depth * (1 - 0.6 * u * u))));
            for (int y = int(top); y <= bottom && y < 80; ++y) {
                const QRgb c = img.pixel(x, y);
                if (c != leaf && c != leafShade) continue;
                bool hidden = false;  // under a lump drawn later
                for (size_t j = i + 1; j < std::size(lumps); ++j)
                    hidden = hidden || InEllipse(QPointF(x + 0.5 - lumps[j].x, y + 0.5 - lumps[j].y), lumps[j].rx, lumps[j].ry);
                if (hidden) continue;
                const QRgb below = y + 1 < 80 ? img.pixel(x, y + 1) : Black;
                img.setPixel(x, y, (y == bottom && (below == leaf || below == leafShade)) ? snowShade : White);
            }
        }
    }
    return img;
}

Parts Crown(double y, double size = 1)
{
    const QRgb gold = qRgb(255, 220, 0);
    auto at = [&](double x, double dy) { return QPointF(x * size, y - dy * size); };
    Parts c;
    c.push_back(Polygon({at(-6, 0), at(-7, 7), at(-3.5, 3), at(0, 8.5), at(3.5, 3), at(7, 7), at(6, 0)}, gold, GHat));
    c.push_back(Oval(0, y - 3 * size, size, size, qRgb(255, 0, 0)));
    return c;
}

// The welcome board: the red lettering on a pale panel, so it stands out from
// the green, above the queen in her crown.
QImage KingdomBoard()
{
    QImage img = Board(qRgb(0, 136, 56), true, 62);
    FillRect(img, 4, 3, 95, 31, Black);
    FillRect(img, 5, 4, 94, 30, qRgb(255, 250, 224));
    HandLetter(img, QStringLiteral("みんべる王国へ"), 12, false, {50, 10.5}, qRgb(220, 0, 0), 11, 12);
    HandLetter(img, QStringLiteral("ようこそ！"), 12, false, {50, 24}, qRgb(220, 0, 0), 12, 25);
    FrontPose f;
    f.eyes = Eyes::Happy;
    Parts h = HamsterFront(f);
    Append(h, Crown(-34, 1.9));
    Draw(img, h, {50, 60.5}, 0, 0.56);
    return img;
}

Parts KnitHat(double y, double r, QRgb a, QRgb b, bool pompom = true)
{
    Parts hat;
    Part dome = Arc(0, y, r, r * 0.85, r, -1, a, GHat);
    dome.shaded = true;
    dome.shade = b;
    dome.stripes = 2;
    hat.push_back(dome);
    hat.push_back(Rect(0, y + 1, r + 0.5, 1.6, b == White ? a : White, GHat));
    if (pompom) hat.push_back(Oval(0, y - r * 0.85 - 1.5, 3, 3, White, GPom));
    return hat;
}

QImage SnowCountryBoard()
{
    QImage img = Board(qRgb(0, 24, 112), true, 62);
    HandLetterDown(img, QStringLiteral("ゆきまつり"), 11, {78, 4}, 11, qRgb(255, 230, 0), 21);
    // a figure bundled in a red coat, only her face out
    Parts p;
    p.push_back(Shaded(Oval(0, -16, 17, 16, qRgb(210, 0, 0), GBody), qRgb(150, 0, 0)));
    p.push_back(Rect(0, -14, 1.0, 13, White));               // the coat's front edge
    p.push_back(Shaded(Oval(0, -34, 11, 10, Fur, GTail), FurShade));
    p.push_back(Oval(-4, -34.5, 1.3, 1.8, Black));
    p.push_back(Oval(4, -34.5, 1.3, 1.8, Black));
    p.push_back(Oval(0, -31.5, 1.2, 0.9, Pink));
    p.push_back(Oval(-7, -31.5, 2, 1.2, Blush));
    p.push_back(Oval(7, -31.5, 2, 1.2, Blush));
    p.push_back(Rect(0, -25, 10, 2, qRgb(255, 255, 255), GArm));  // white scarf
    Append(p, Parts{});
    Parts hat = KnitHat(-39, 11, qRgb(220, 0, 0), White);
    Append(p, hat);
    Draw(img, p, {36, 60});
    return img;
}

QImage SnowmanAndFriend()
{
    QImage img = Blank(100, 80, White);
    ShadowOval(img, 34, 74, 22, 4);
    ShadowOval(img, 77, 75, 14, 3);
    const QRgb snow = White, snowShade = qRgb(210, 228, 240);
    Parts s;
    s.push_back(Shaded(Oval(-10, -46, 4, 4, snow, 1), snowShade));
    s.push_back(Shaded(Oval(10, -46, 4, 4, snow, 1), snowShade));
    s.push_back(Shaded(Oval(0, -17, 19, 17, snow, 1), snowShade));
    s.push_back(Shaded(Oval(0, -38, 13, 11, snow, 1), snowShade));
    s.push_back(Oval(-5, -39, 1.5, 1.8, Black));
    s.push_back(Oval(5, -39, 1.5, 1.8, Black));
    s.push_back(Oval(0, -35.5, 1.4, 1.1, Pink));
    for (int side : {-1, 1}) {
        s.push_back(Line({side * 3.0, -34.5}, {side * 12.0, -36.5}, 0.9, Black));
        s.push_back(Line({side * 3.0, -33.5}, {side * 12.0, -32.5}, 0.9, Black));
    }
    s.push_back(Shaded(Polygon({{-8, -46}, {-6, -56}, {6, -56}, {8, -46}}, qRgb(220, 0, 0), 2), qRgb(160, 0, 0)));
    s.push_back(Rect(0, -46.5, 9, 1.2, qRgb(160, 0, 0), 2));
    s.push_back(Oval(-2, -14, 1.3, 1.3, qRgb(60, 60, 60)));
    s.push_back(Oval(-2, -8, 1.3, 1.3, qRgb(60, 60, 60)));
    Draw(img, s, {34, 74.5});

    FrontPose f;
    f.eyes = Eyes::Happy;
    Parts h = HamsterFront(f);
    Append(h, KnitHat(-33, 13, qRgb(0, 150, 60), qRgb(0, 110, 40)));
    Draw(img, h, {77, 76}, 0, 0.72);
    return img;
}

QImage Cheering()
{
    QImage img = Blank(100, 80, White);
    ShadowOval(img, 72, 62, 10, 2.5);
    ShadowOval(img, 36, 75.5, 17, 3.5);
    // behind: waving a small red flag
    FrontPose back;
    back.armsOpen = true;
    Parts b = HamsterFront(back);
    b.push_back(Line({20.5, -29}, {23, -60}, 1.6, qRgb(120, 64, 16), GArm));
    b.push_back(Polygon({{23, -60}, {40, -55}, {23.5, -49}}, qRgb(230, 0, 0), GHat));
    Draw(img, b, {72, 62}, 0, 0.65);
    // in front: facing the viewer, smiling, arms thrown up
    FrontPose front;
    front.eyes = Eyes::Happy;
    front.armsOpen = true;
    Draw(img, HamsterFront(front), {36, 76}, 0, 0.95);
    return img;
}

// A stroke along part of an ellipse, from one angle to another (degrees, y down).
void ArcStroke(Parts& p, QPointF c, double rx, double ry, double from, double to, double width, QRgb fill, int group)
{
    const int steps = 12;
    auto at = [&](double deg) {
        const double a = deg * M_PI / 180.0;
        return c + QPointF(rx * std::cos(a), ry * std::sin(a));
    };
    for (int k = 0; k < steps; ++k)
        p.push_back(Line(at(from + (to - from) * k / steps), at(from + (to - from) * (k + 1) / steps), width, fill, group));
}

// GOAL!! in thick painted block letters, each with its own black edge, so the
// word survives being shrunk to a third of its size on the course.
Parts GoalLetters(QRgb ink, double width)
{
    Parts p;
    int group = 20;
    double x = 0;
    const double gap = 2.6, half = width / 2;
    auto next = [&](double letterWidth) {
        const double centre = x + letterWidth / 2;
        x += letterWidth + gap;
        ++group;
        return centre;
    };
    double c = next(13 + width);  // G
    ArcStroke(p, {c, 0}, 6.5, 9.5, 35, 322, width, ink, group);
    p.push_back(Line({c + 1.5, 1}, {c + 6.5, 1}, width, ink, group));
    p.push_back(Line({c + 6.5, 1}, {c + 6.5, 5}, width, ink, group));
    c = next(13 + width);  // O
    Part o = Arc(c, 0, 6.5 + half, 9.5 + half, width, 0, ink, group);
    p.push_back(o);
    c = next(14 + width);  // A
    p.push_back(Line({c - 7, 9.5}, {c, -9.5}, width, ink, group));
    p.push_back(Line({c, -9.5}, {c + 7, 9.5}, width, ink, group));
    p.push_back(Line({c - 3.5, 3.5}, {c + 3.5, 3.5}, width * 0.8, ink, group));
    c = next(8 + width);  // L
    p.push_back(Line({c - 4, -9.5}, {c - 4, 9.5}, width, ink, group));
    p.push_back(Line({c - 4, 9.5}, {c + 4, 9.5}, width, ink, group));
    for (int bang = 0; bang < 2; ++bang) {
        c = next(width);
        p.push_back(Line({c, -9.5}, {c, 3}, width, ink, group));
        p.push_back(Oval(c, 9.5, half, half, ink, ++group));
    }
    for (Part& part : p) {  // centre the word on the origin
        part.c.rx() -= (x - gap) / 2;
        if (part.shape == Shape::Stroke) part.r.rx() -= (x - gap) / 2;
    }
    return p;
}

QImage GoalBoard()
{
    QImage img = Board(Black, false, 62);
    std::vector<QPointF> star;
    const int points = 14;
    for (int i = 0; i < points * 2; ++i) {
        const double a = M_PI * i / points;
        const double r = (i & 1) ? 0.72 : 1.0;
        star.push_back({49.5 + 48 * r * std::cos(a), 31 + 31 * r * std::sin(a)});
    }
    Draw(img, {Polygon(star, qRgb(255, 230, 0)), Oval(49.5, 31, 44, 19, qRgb(255, 245, 120))}, {0, 0});
    Draw(img, GoalLetters(qRgb(230, 0, 0), 5.8), {49.5, 31}, 0, 0.86);
    return img;
}

Parts HoleParts()
{
    Parts h;
    h.push_back(Oval(50, 42, 46, 24, White, 1));
    h.push_back(Oval(50, 43, 37, 16.5, qRgb(0, 150, 200), 2));   // the ice wall inside the rim
    h.push_back(Oval(50, 45, 36, 14.5, qRgb(64, 224, 255)));
    return h;
}

QImage Hole(bool splash)
{
    QImage img = Blank(100, 80, HazardBg);
    Draw(img, HoleParts(), {0, 0});
    // glints on the water
    const QRgb glint = qRgb(200, 250, 255);
    Draw(img, {Arc(40, 46, 12, 4, 1, 1, glint), Arc(62, 52, 9, 3, 1, 1, glint)}, {0, 0});
    if (splash) {
        // rings spreading over the water round a crown of water thrown up
        // from the middle, drops flying off the tips of the crown
        Draw(img, {Arc(50, 47, 21, 7, 1, 1, White), Arc(50, 48, 30, 10.5, 1, 1, glint)}, {0, 0});
        const QRgb splashWater = qRgb(160, 240, 255);
        Parts d;
        for (int back = 1; back >= 0; --back)
            for (int k = -2; k <= 2; ++k) {
                const double x = k * (back ? 7 : 8) + (back ? 3.5 : 0);
                if (back && k == 2) continue;
                const double baseY = back ? 42 : 47;
                const double height = (back ? 17 : 21) - std::abs(k) * 3;
                const QPointF tip(50 + x * 1.45, baseY - height);
                d.push_back(Polygon({{50 + x - 4, baseY}, tip, {50 + x + 4, baseY}}, splashWater, GDrop));
                if (back || k == 0) continue;
                const QPointF fly = tip + QPointF(x * 0.35, -14);
                d.push_back(Oval(fly.x(), fly.y(), 2, 2.4, splashWater, GDrop + 1 + (k & 1)));
            }
        d.push_back(Oval(50, 46, 21, 5, splashWater, GDrop));
        d.push_back(Oval(50, 45, 16, 2.6, qRgb(64, 224, 255)));
        d.push_back(Oval(50, 15, 2.8, 3.4, splashWater, GDrop + 3));  // the drop rising from the middle
        const QPointF drops[] = {{24, 13}, {77, 12}, {11, 23}, {89, 23}};
        for (QPointF q : drops) d.push_back(Oval(q.x(), q.y(), 2, 2.4, splashWater, GDrop + 3));
        Draw(img, d, {0, 0});
    }
    return img;
}

QImage Log()
{
    QImage img = Blank(200, 80, HazardBg);
    Draw(img, {Oval(102, 66, 92, 9, Shadow)}, {0, 0});
    const QRgb bark = qRgb(136, 72, 24), grain = qRgb(240, 144, 48), under = qRgb(120, 16, 16);
    Parts p;
    p.push_back(Oval(183, 44, 10, 19, bark, 1));
    p.push_back(Rect(101, 44, 82, 19, bark, 1));
    p.push_back(Rect(128, 23.5, 3, 4, bark, 1, 15));   // a broken-off branch
    Draw(img, p, {0, 0});
    // the underside in dark red, the grain in orange
    for (int x = 10; x < 195; ++x)
        for (int y = 48; y < 64; ++y) {
            const QRgb c = img.pixel(x, y);
            if (c == bark && y > 52 + 2 * std::sin(x / 7.0)) img.setPixel(x, y, under);
        }
    Dice dice(5);
    for (int line = 0; line < 7; ++line) {
        const double base = 28 + line * 3.6, phase = dice.Below(100) / 10.0;
        for (int x = 22; x < 190; ++x) {
            const int y = int(std::lround(base + 1.3 * std::sin(x / 9.0 + phase)));
            if (dice.Chance(82) && img.pixel(x, y) == bark) img.setPixel(x, y, grain);
        }
    }
    // the cut face at the left end with its year rings
    const QRgb wood = qRgb(240, 200, 130), ring = qRgb(176, 110, 40);
    Draw(img, {Oval(19, 44, 10, 19.5, wood, 1), Arc(19, 44, 7, 14, 1, 0, ring), Arc(19, 44, 4, 8.5, 1, 0, ring),
               Oval(19, 44, 1.2, 2, ring)},
         {0, 0});
    return img;
}

// ------------------------------------------------------------ playfield and map

QImage Playfield()
{
    const int w = 593, h = 313;
    QImage img = Blank(w, h, White);
    const QRgb top = qRgb(15, 16, 255), pale = qRgb(128, 255, 255);
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < w; ++x) img.setPixel(x, y, y <= 73 ? Mix(top, pale, y / 73.0) : pale);
    // horizon: three grey rows, 77-79 at the sides, rising smoothly to two rows
    // higher in the middle; a row the line only partly covers takes its share
    // of the grey, so the rise shows no steps
    const QRgb grey = qRgb(160, 160, 168);
    for (int x = 0; x < w; ++x) {
        const double d = (x + 0.5 - 304.0) / 304.0;
        const double rise = 2.0 * std::max(0.0, 1.0 - d * d);
        const double top = 77 - rise, bottom = 80 - rise;
        for (int y = 74; y < 80; ++y) {
            const double cover = std::clamp(std::min(bottom, y + 1.0) - std::max(top, double(y)), 0.0, 1.0);
            img.setPixel(x, y, Mix(y + 0.5 < top ? pale : White, grey, cover));
        }
    }
    // the track, from the apex at the horizon to the bottom row
    struct Band { int from; QRgb colour; };
    const Band bands[] = {{78, qRgb(192, 255, 255)}, {96, qRgb(207, 255, 255)},  {119, qRgb(208, 255, 255)},
                          {143, qRgb(223, 255, 255)}, {192, qRgb(239, 255, 255)}, {241, qRgb(240, 255, 255)},
                          {294, White}};
    const QRgb edge = qRgb(223, 223, 223);
    for (int y = 78; y < h; ++y) {
        const double t = (y - 78) / double(h - 1 - 78);
        const int left = int(std::lround(299 + (114 - 299) * t));
        const int right = int(std::lround(310 + (494 - 310) * t));
        const int edgeWidth = y < 195 ? 2 : 3;
        QRgb fill = White;
        for (const Band& b : bands)
            if (y >= b.from) fill = b.colour;
        for (int x = left; x <= right; ++x)
            img.setPixel(x, y, (x < left + edgeWidth || x > right - edgeWidth) ? edge : fill);
    }
    return img;
}

QRgb MapRow(int y)
{
    if (y <= 11) return Mix(qRgb(80, 192, 255), qRgb(80, 255, 255), y / 11.0);
    if (y <= 14) return White;
    return Mix(qRgb(240, 255, 255), qRgb(208, 255, 255), (y - 15) / 9.0);
}

QImage MapStrip(int w)
{
    QImage img = Blank(w, 25, White);
    for (int y = 0; y < 25; ++y)
        for (int x = 0; x < w; ++x) img.setPixel(x, y, MapRow(y));
    return img;
}

// The map marker: bent forward, seen from the side, skating to the right on
// a red boot over a long grey blade.
QImage MapMarker()
{
    QImage img = MapStrip(25);
    Parts p;
    p.push_back(Rect(1, -1.2, 6.2, 0.9, Blade, GSkate + 10));
    p.push_back(Rect(7.4, -2.1, 0.9, 0.9, Blade, GSkate + 10));  // the blade's toe curls up
    p.push_back(Polygon({{-3.6, -2}, {5.4, -2}, {5.4, -4.4}, {1.6, -5}, {1.6, -8}, {-3.6, -8}}, Skate, GSkate));
    p.push_back(Shaded(Oval(-1.5, -13, 6.5, 4.6, Fur, GBody, -22), FurShade));
    p.push_back(Oval(-8, -15.5, 1.5, 1.3, Tail, GTail));
    p.push_back(Shaded(Oval(5.8, -12.5, 3.8, 3.4, Fur, GBody), FurShade));
    p.push_back(Shaded(Oval(3.8, -17, 1.8, 1.8, Fur, GBody), FurShade));
    p.push_back(Rect(6.5, -13.5, 0.5, 0.5, Black));
    p.push_back(Rect(9.5, -12, 0.5, 0.5, Pink));
    p.push_back(Shaded(Oval(2.5, -9, 2.8, 1.3, Fur, GArm, 40), FurShade));
    Draw(img, p, {11.5, 24});
    return img;
}

}  // namespace drawing
