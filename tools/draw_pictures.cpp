// Draws every picture of Plomvik as pixel art and writes them as PNG files.
//
//   draw_pictures <dir>          writes <dir>/<name>.png for every picture
//   draw_pictures --sheet <png>  writes one contact sheet (4x zoom, with names)
//
// Figures are built from simple parts (ellipses, boxes, rings, strokes,
// polygons) in their own coordinates and rasterised without antialiasing;
// outlines are found afterwards from the raster, so every pose gets a clean
// one-pixel black edge whatever its rotation.

#include "app/controls.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QString>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <set>
#include <string_view>
#include <vector>

using plomvik::Holder;

namespace {

// ---------------------------------------------------------------- colours

const QRgb Black = qRgb(0, 0, 0);
const QRgb White = qRgb(255, 255, 255);
const QRgb IceBg = qRgb(240, 255, 255);     // where the heroine skates
const QRgb BubbleBg = qRgb(239, 255, 255);
const QRgb HazardBg = qRgb(238, 255, 255);
const QRgb InfoGrey = qRgb(185, 185, 185);  // the help windows' pictures
// Icon() recognises the fur by comparing pixels with Fur, FurShade and FurStripe exactly. The
// three have to stay different from each other and from the colours of other parts, or the icon's
// dither lands in the wrong place.
const QRgb Fur = qRgb(128, 128, 255);
const QRgb FurShade = qRgb(108, 108, 255);
const QRgb FurStripe = qRgb(80, 80, 210);
const QRgb Tail = qRgb(255, 255, 176);
const QRgb Skate = qRgb(230, 0, 0);
const QRgb SkateShade = qRgb(176, 0, 0);
const QRgb Blade = qRgb(150, 150, 160);
const QRgb Sole = qRgb(136, 72, 16);
const QRgb Shadow = qRgb(0, 64, 64);
const QRgb Pink = qRgb(255, 168, 196);
const QRgb Blush = qRgb(255, 190, 220);
const QRgb Tear = qRgb(0, 190, 255);
const QRgb Post = qRgb(120, 64, 16);
const QRgb PostShade = qRgb(84, 40, 8);

// Blends each channel on its own and rounds it: t = 0 gives a, t = 1 gives b. From (15, 16, 255)
// to (128, 255, 255), t = 0.5 gives (72, 136, 255). Keep t within 0 to 1, as the channels are not
// clamped.
QRgb Mix(QRgb a, QRgb b, double t)
{
    auto ch = [t](int x, int y) { return int(std::lround(x + (y - x) * t)); };
    return qRgb(ch(qRed(a), qRed(b)), ch(qGreen(a), qGreen(b)), ch(qBlue(a), qBlue(b)));
}

QImage Blank(int w, int h, QRgb bg)
{
    // QImage leaves new pixels uninitialised, so the fill is needed. pixel() reports alpha 255 for
    // RGB32, the same as qRgb() sets, and the exact colour comparisons further down rely on that.
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(bg);
    return img;
}

void Put(QImage& img, int x, int y, QRgb c)
{
    // Points outside the picture are dropped, so callers may let letters, shadows and smears hang
    // over the border.
    if (x >= 0 && y >= 0 && x < img.width() && y < img.height()) img.setPixel(x, y, c);
}

void FillRect(QImage& img, int x0, int y0, int x1, int y1, QRgb c)  // inclusive
{
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) Put(img, x, y, c);
}

// Small deterministic generator: the pictures must come out the same on every run.
struct Dice {
    quint32 s;
    // Xorshift would return 0 forever from a state of 0; the added 1 gives seed 0 the state 1.
    // Unsigned arithmetic wraps the same way on each platform.
    explicit Dice(quint32 seed) : s(seed * 2654435761u + 1u) {}
    quint32 Next()
    {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return s;
    }
    // Next() % 100 lies in 0 to 99, so 0 never succeeds and 100 always does. A number is used up
    // in either case, which keeps later draws in step.
    bool Chance(int percent) { return int(Next() % 100) < percent; }
    int Below(int n) { return int(Next() % quint32(n)); }
};

// ------------------------------------------------------------ figure parts

enum class Shape { Ellipse, Box, Ring, Stroke, Poly };

// One record serves five shapes, and the shape decides how c, r, rot and width are read. A stroke
// keeps its two ends in c and r, a polygon takes its outline from pts alone, and neither looks at
// rot. Code that moves parts has to respect this, as Turn() does.
struct Part {
    Shape shape = Shape::Ellipse;
    QPointF c;         // centre; start of a stroke
    QPointF r;         // radii or half sizes; end of a stroke
    double rot = 0;    // degrees, clockwise
    QRgb fill = Black;
    int group = 0;     // touching parts of one group share an outline; 0: never outlined
    bool shaded = false;
    QRgb shade = 0;    // lower-right crescent, or every other stripe
    int stripes = 0;   // stripe height in figure units (0: crescent shading)
    double width = 1;  // ring thickness, stroke width
    int half = 0;      // ring: -1 upper half only, +1 lower half only
    std::vector<QPointF> pts;  // polygon corners
};

using Parts = std::vector<Part>;

// With y growing downwards a positive angle turns clockwise on the picture: (1, 0) turned by 90
// degrees becomes (0, 1), which points down.
QPointF Rotate(QPointF p, double deg)
{
    const double a = deg * M_PI / 180.0;
    return {p.x() * std::cos(a) - p.y() * std::sin(a), p.x() * std::sin(a) + p.y() * std::cos(a)};
}

Part Oval(double x, double y, double rx, double ry, QRgb fill, int group = 0, double rot = 0)
{
    Part p;
    p.c = {x, y};
    p.r = {rx, ry};
    p.fill = fill;
    p.group = group;
    p.rot = rot;
    return p;
}

Part Shaded(Part p, QRgb shade)
{
    p.shaded = true;
    p.shade = shade;
    return p;
}

Part Rect(double x, double y, double hw, double hh, QRgb fill, int group = 0, double rot = 0)
{
    Part p = Oval(x, y, hw, hh, fill, group, rot);
    p.shape = Shape::Box;
    return p;
}

// The ring's thickness is measured inwards from the outer radii. When width reaches a radius the
// hole vanishes and the shape is solid; KnitHat() builds its dome this way.
Part Arc(double x, double y, double rx, double ry, double width, int half, QRgb fill, int group = 0)
{
    Part p = Oval(x, y, rx, ry, fill, group);
    p.shape = Shape::Ring;
    p.width = width;
    p.half = half;
    return p;
}

Part Line(QPointF a, QPointF b, double width, QRgb fill, int group = 0)
{
    Part p;
    p.shape = Shape::Stroke;
    p.c = a;
    p.r = b;
    p.width = width;
    p.fill = fill;
    p.group = group;
    return p;
}

Part Polygon(std::vector<QPointF> pts, QRgb fill, int group = 0)
{
    Part p;
    p.shape = Shape::Poly;
    p.pts = std::move(pts);
    p.fill = fill;
    p.group = group;
    return p;
}

// A line one pixel thin whatever its slope and the figure's turn, such as the
// stripe down the heroine's back: drawn pixel by pixel after the shapes.
Part Hairline(QPointF a, QPointF b, QRgb fill)
{
    return Line(a, b, 0, fill);
}

bool InEllipse(QPointF q, double rx, double ry)
{
    // A radius of zero or less covers nothing. This avoids a division by zero and lets a ring
    // whose width uses up its radius close completely.
    if (rx <= 0 || ry <= 0) return false;
    const double u = q.x() / rx, v = q.y() / ry;
    return u * u + v * v <= 1.0;
}

bool InPolygon(const std::vector<QPointF>& pts, QPointF p)
{
    // Casts a ray to the right and flips the answer at each side it crosses; an odd number means
    // inside. In a square from (0, 0) to (4, 4), the point (1, 2) has the side x = 4 to its right
    // and x = 0 to its left, so it flips once.
    bool in = false;
    for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
        const QPointF a = pts[i], b = pts[j];
        // The two comparisons differ only if the side spans the point's height. A level side is
        // therefore skipped, and the division below never meets equal y values.
        if ((a.y() > p.y()) != (b.y() > p.y()) &&
            p.x() < (b.x() - a.x()) * (p.y() - a.y()) / (b.y() - a.y()) + a.x())
            in = !in;
    }
    return in;
}

bool Covers(const Part& part, QPointF p)
{
    if (part.shape == Shape::Poly) return InPolygon(part.pts, p);
    if (part.shape == Shape::Stroke) {
        if (part.width <= 0) return false;
        const QPointF a = part.c, b = part.r, ab = b - a;
        const double len2 = QPointF::dotProduct(ab, ab);
        const double t = len2 > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / len2, 0.0, 1.0) : 0.0;
        const QPointF d = p - (a + t * ab);
        return std::sqrt(QPointF::dotProduct(d, d)) <= part.width / 2;
    }
    const QPointF q = Rotate(p - part.c, -part.rot);
    switch (part.shape) {
    case Shape::Ellipse: return InEllipse(q, part.r.x(), part.r.y());
    case Shape::Box: return std::abs(q.x()) <= part.r.x() && std::abs(q.y()) <= part.r.y();
    case Shape::Ring:
        if (part.half < 0 && q.y() > 0) return false;
        if (part.half > 0 && q.y() < 0) return false;
        return InEllipse(q, part.r.x(), part.r.y()) &&
               !InEllipse(q, part.r.x() - part.width, part.r.y() - part.width);
    default: return false;
    }
}

QRgb ColourAt(const Part& part, QPointF p)
{
    if (!part.shaded) return part.fill;
    const QPointF q = Rotate(p - part.c, -part.rot);
    // floor() rounds down on both sides of the centre, so stripes keep their height across it; a
    // plain cast would merge the two next to 0. With stripes = 2, y = -3 gives -2 (fill) and y =
    // -1 gives -1 (shade).
    if (part.stripes > 0)
        return (int(std::floor(q.y() / part.stripes)) & 1) ? part.shade : part.fill;
    // Light from the upper left: what the shifted ellipse misses lies in shade.
    const QPointF lit(q.x() + 0.3 * part.r.x(), q.y() + 0.3 * part.r.y());
    // Adding 0.3 radii moves the lit ellipse towards the upper left. Straight to the right of the
    // centre the shade begins at about 0.78 of the radius, while the left edge stays lit.
    return InEllipse(lit, part.r.x() * 1.12, part.r.y() * 1.12) ? part.fill : part.shade;
}

// Turns parts about a pivot, e.g. the body of a leaning skater over her skates.
void Turn(Parts& parts, QPointF pivot, double deg)
{
    for (Part& p : parts) {
        p.c = pivot + Rotate(p.c - pivot, deg);
        // For a stroke r is a point and has to travel with c. For the other shapes it holds sizes,
        // which must not change, so the turn goes into rot instead.
        if (p.shape == Shape::Stroke) p.r = pivot + Rotate(p.r - pivot, deg);
        else p.rot += deg;
        for (QPointF& q : p.pts) q = pivot + Rotate(q - pivot, deg);
    }
}

void Append(Parts& to, const Parts& more) { to.insert(to.end(), more.begin(), more.end()); }

// Where a figure goes: its origin in the picture, its turn and its scale.
struct Place {
    // Draw() fills these fields by position, so their order matters. The origin is in picture
    // pixels and is not affected by scale; the figure's (0, 0) lands there.
    QPointF origin;
    double turn = 0;
    double scale = 1;
};

// Rasterises the parts over what the picture already holds. Later parts lie on
// top. A part with a group gets a black edge where it meets the background or
// a part of another group lying beneath it. Where a turned shape leaves the
// edge with a stair-step corner (three edge pixels in an L), the corner pixel
// is given back to the side it stands out into, so the edge stays one pixel
// thin and still closed.
void Render(QImage& img, const Parts& parts, const Place& at)
{
    const int w = img.width(), h = img.height();
    std::vector<int> id(size_t(w * h), -1);
    std::vector<QPointF> where(size_t(w * h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const QPointF p = Rotate(QPointF(x + 0.5, y + 0.5) - at.origin, -at.turn) / at.scale;
            where[size_t(y * w + x)] = p;
            for (int i = int(parts.size()) - 1; i >= 0; --i)
                if (Covers(parts[size_t(i)], p)) {
                    id[size_t(y * w + x)] = i;
                    break;
                }
        }
    auto idAt = [&](int x, int y) { return (x < 0 || y < 0 || x >= w || y >= h) ? -2 : id[size_t(y * w + x)]; };
    std::vector<char> edge(size_t(w * h), 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int i = id[size_t(y * w + x)];
            if (i < 0 || parts[size_t(i)].group <= 0) continue;
            const int dx[4] = {1, -1, 0, 0}, dy[4] = {0, 0, 1, -1};
            for (int k = 0; k < 4; ++k) {
                const int n = idAt(x + dx[k], y + dy[k]);
                if (n == -2) continue;
                if (n < 0 || (n < i && parts[size_t(n)].group != parts[size_t(i)].group)) edge[size_t(y * w + x)] = 1;
            }
        }
    auto isEdge = [&](int x, int y) { return x >= 0 && y >= 0 && x < w && y < h && edge[size_t(y * w + x)]; };
    // The part that shows at a pixel once the group of `above` is taken away.
    auto beneath = [&](int x, int y, int above) {
        for (int j = above - 1; j >= 0; --j)
            if (parts[size_t(j)].group != parts[size_t(above)].group && Covers(parts[size_t(j)], where[size_t(y * w + x)]))
                return j;
        return -1;
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!edge[size_t(y * w + x)]) continue;
            const int hx = isEdge(x + 1, y) - isEdge(x - 1, y), vy = isEdge(x, y + 1) - isEdge(x, y - 1);
            if (hx == 0 || vy == 0 || isEdge(x - hx, y) || isEdge(x, y - vy) || isEdge(x + hx, y + vy)) continue;
            const int i = id[size_t(y * w + x)], d = idAt(x + hx, y + vy);
            edge[size_t(y * w + x)] = 0;
            if (d >= 0 && parts[size_t(d)].group == parts[size_t(i)].group) id[size_t(y * w + x)] = beneath(x, y, i);
        }
    std::vector<QRgb> colour(size_t(w * h), 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int i = id[size_t(y * w + x)];
            if (i >= 0) colour[size_t(y * w + x)] = edge[size_t(y * w + x)] ? Black : ColourAt(parts[size_t(i)], where[size_t(y * w + x)]);
        }
    // hairlines: one pixel per step along the longer axis, only on the figure
    // and under whatever lies on top of them
    for (size_t i = 0; i < parts.size(); ++i) {
        const Part& line = parts[i];
        if (line.shape != Shape::Stroke || line.width > 0) continue;
        const QPointF a = at.origin + Rotate(line.c * at.scale, at.turn);
        const QPointF b = at.origin + Rotate(line.r * at.scale, at.turn);
        const int steps = std::max(1, int(std::lround(std::max(std::abs(b.x() - a.x()), std::abs(b.y() - a.y())))));
        for (int k = 0; k <= steps; ++k) {
            const QPointF q = a + (b - a) * (double(k) / steps);
            const int x = int(std::floor(q.x())), y = int(std::floor(q.y()));
            if (x < 0 || y < 0 || x >= w || y >= h) continue;
            const int under = id[size_t(y * w + x)];
            if (under >= 0 && under < int(i) && !edge[size_t(y * w + x)]) colour[size_t(y * w + x)] = line.fill;
        }
    }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (id[size_t(y * w + x)] >= 0) img.setPixel(x, y, colour[size_t(y * w + x)]);
}

void Draw(QImage& img, const Parts& parts, QPointF origin, double turn = 0, double scale = 1)
{
    Render(img, parts, Place{origin, turn, scale});
}

// ------------------------------------------------------------ the heroine

// Groups that get their own outline.
enum { GBody = 1, GTail = 2, GSkate = 3, GArm = 4, GMouth = 5, GDrop = 6, GHat = 7, GPom = 8 };

// One foot of the heroine from behind: where its boot stands, in figure units.
struct Foot {
    double x = 0;
    double lift = 0;     // boot raised off the ice
    double rot = 0;      // boot turned (degrees, clockwise)
    bool front = false;  // drawn over the body, as a kicked-up leg is
};

// The heroine from behind. Origin: on the ice, between her skates; y grows down.
struct BackPose {
    double lean = 0;    // degrees the body leans over the skates (clockwise)
    double crouch = 0;  // body lowered and widened, in figure units
    double shift = 0;   // body moved sideways over the skate that carries it
    std::vector<Foot> feet = {Foot{-6}, Foot{6}};
};

Parts SkateBoot(double x, double y, double rot)
{
    Parts s;
    // The blade's offset of 4 units is turned by the same angle as the boot, so it stays beneath
    // it. Both belong to GSkate, which leaves no line between them.
    s.push_back(Shaded(Rect(x, y, 3.2, 3.2, Skate, GSkate, rot), SkateShade));
    s.push_back(Rect(x + Rotate({0, 4}, rot).x(), y + Rotate({0, 4}, rot).y(), 3.6, 0.9, Blade, GSkate, rot));
    return s;
}

Parts HamsterBack(const BackPose& pose)
{
    const double c = pose.crouch;
    const double rx = 15 + 0.6 * c, ry = 14.6 - 0.6 * c, cy = -20 + c;
    const double top = cy - ry;
    Parts body;
    body.push_back(Shaded(Oval(-10 - 0.5 * c, top + 2.1, 3.8, 3.8, Fur, GBody), FurShade));
    body.push_back(Shaded(Oval(10 + 0.5 * c, top + 2.1, 3.8, 3.8, Fur, GBody), FurShade));
    // crouching, she tucks her arms in to her sides
    body.push_back(Shaded(Oval(-rx + 1.5 + 0.6 * c, cy + 4, 3, 4.5, Fur, GArm, 18), FurShade));
    body.push_back(Shaded(Oval(rx - 1.5 - 0.6 * c, cy + 4, 3, 4.5, Fur, GArm, -18), FurShade));
    body.push_back(Shaded(Oval(0, cy, rx, ry, Fur, GBody), FurShade));
    body.push_back(Hairline({0, cy - 0.7 * ry}, {0, cy + 0.5 * ry}, FurStripe));
    body.push_back(Oval(0, cy + ry - 3, 2.6, 2.1, Tail, GTail));
    Turn(body, {0, -6}, pose.lean);
    for (Part& part : body) {
        part.c.rx() += pose.shift;
        if (part.shape == Shape::Stroke) part.r.rx() += pose.shift;
    }

    // Each leg runs from its hip to the top of its boot.
    Parts behind, before;
    for (const Foot& f : pose.feet) {
        Parts& leg = f.front ? before : behind;
        const double side = f.x < 0 ? -1 : 1;
        const QPointF pivot(0, -6);
        const QPointF hip = pivot + Rotate(QPointF(side * 5, cy + ry - 4) - pivot, pose.lean) + QPointF(pose.shift, 0);
        const QPointF boot(f.x, -4.2 - f.lift);
        const QPointF ankle = boot + Rotate({0, -2.5}, f.rot);
        leg.push_back(Line(hip, ankle, 5, Fur, GBody));
        Append(leg, SkateBoot(boot.x(), boot.y(), f.rot));
    }
    Parts all = behind;
    Append(all, body);
    Append(all, before);
    return all;
}

void ShadowOval(QImage& img, double cx, double cy, double rx, double ry)
{
    Draw(img, {Oval(0, 0, rx, ry, Shadow)}, {cx, cy});
}

QImage BackView(const BackPose& pose, QRgb bg = IceBg, double turn = 0, QPointF origin = {30, 41})
{
    QImage img = Blank(60, 45, bg);
    ShadowOval(img, 30 + pose.shift, 41.5, 16, 3.2);
    Draw(img, HamsterBack(pose), origin, turn);
    return img;
}

// Lying flat on her belly, head to the left, the soles of both feet up at the right.
Parts HamsterFlat(QRgb soleColour)
{
    Parts p;
    // Boot and sole are placed by turning their distance along the leg by the leg's angle, so the
    // three stay in line. For rot = 22 the boot, 6 units along, moves about 2.2 to the right and
    // 5.6 up.
    auto leg = [&](double x, double rot) {
        p.push_back(Shaded(Oval(x, -6, 2.6, 5.5, Fur, GArm, rot), FurShade));
        const QPointF boot = QPointF(x, -6) + Rotate({0, -6}, rot);
        p.push_back(Shaded(Rect(boot.x(), boot.y(), 3.4, 2.2, Skate, GSkate, rot), SkateShade));
        const QPointF sole = QPointF(x, -6) + Rotate({0, -9.4}, rot);
        // GSkate + 10 is 13, a number that no named group uses, so the sole gets its own line
        // against the boot.
        p.push_back(Rect(sole.x(), sole.y(), 3.8, 1.6, soleColour, GSkate + 10, rot));
    };
    // One leg is added before the trunk and the other after it, at the end, which puts one behind
    // her and one in front.
    leg(7.5, 22);
    p.push_back(Shaded(Oval(-14, -8, 3.2, 3.2, Fur, GBody), FurShade));
    p.push_back(Shaded(Oval(-8, -9, 3.2, 3.2, Fur, GBody), FurShade));
    p.push_back(Shaded(Oval(1.5, 0, 15.5, 8.5, Fur, GBody), FurShade));
    p.push_back(Shaded(Oval(-10, -0.5, 9.5, 8.5, Fur, GBody), FurShade));
    p.push_back(Oval(3, -5.5, 9, 1.2, FurStripe));
    p.push_back(Line({-15.5, -1.5}, {-12.5, -1}, 1.1, Black));   // eye shut
    p.push_back(Oval(-19.2, 1.5, 1.2, 1.0, Pink));
    p.push_back(Oval(-12.5, 4.5, 3, 2, Blush));
    p.push_back(Oval(16.5, 1, 2.2, 2, Tail, GTail));
    p.push_back(Shaded(Oval(-15.5, 7, 4, 2, Fur, GArm, -10), FurShade));  // paw flat on the ice
    leg(12, 34);
    return p;
}

QImage FlatView(QRgb bg, QRgb soleColour)
{
    QImage img = Blank(60, 45, bg);
    ShadowOval(img, 30, 37, 19.5, 3.5);
    Draw(img, HamsterFlat(soleColour), {30, 29});
    return img;
}

// The heroine from the front. Origin: on the ice, under her middle.
enum class Eyes { Open, Happy, Shut, Squeezed, Teary };
enum class Mouth { Smile, Shut, Wail };

struct FrontPose {
    Eyes eyes = Eyes::Open;
    Mouth mouth = Mouth::Smile;
    bool armsOpen = false;
    bool seated = false;     // legs stretched forward, soles to the viewer
    bool worried = false;    // brows raised in distress
    bool tears = false;      // tears at the eyes
    bool tearsFly = false;   // tears flying to both sides
    bool legsKicked = false; // legs out in a V, skates apart: upside down, they point to the sky
    bool belly = true;
};

Parts HamsterFront(const FrontPose& f)
{
    Parts p;
    if (!f.armsOpen) {
        // nothing behind the body
    } else {
        p.push_back(Shaded(Oval(-16.5, -27, 6, 2.8, Fur, GArm, 40), FurShade));
        p.push_back(Shaded(Oval(16.5, -27, 6, 2.8, Fur, GArm, -40), FurShade));
    }
    p.push_back(Shaded(Oval(-11.5, -35, 4.2, 4.2, Fur, GBody), FurShade));
    p.push_back(Shaded(Oval(11.5, -35, 4.2, 4.2, Fur, GBody), FurShade));
    p.push_back(Shaded(Oval(0, -19.5, 16.5, 17, Fur, GBody), FurShade));
    p.push_back(Oval(-11.5, -36, 2, 2, Pink));
    p.push_back(Oval(11.5, -36, 2, 2, Pink));
    if (f.belly) p.push_back(Oval(0, -11.5, 11, 9.5, White));

    // face
    for (int s : {-1, 1}) {
        const double ex = s * 5.5;
        switch (f.eyes) {
        case Eyes::Open:
        case Eyes::Teary:
            p.push_back(Oval(ex, -25.5, 1.6, 2.2, Black));
            p.push_back(Rect(ex - 0.5, -26.5, 0.5, 0.5, White));
            break;
        case Eyes::Happy: p.push_back(Arc(ex, -24.6, 2.6, 2.4, 1.1, -1, Black)); break;
        case Eyes::Shut: p.push_back(Line({ex - 2, -25.5}, {ex + 2, -25.5}, 1.1, Black)); break;
        case Eyes::Squeezed:
            p.push_back(Line({ex - s * 2.2, -27.5}, {ex + s * 1.5, -25.5}, 1.1, Black));
            p.push_back(Line({ex + s * 1.5, -25.5}, {ex - s * 2.2, -23.5}, 1.1, Black));
            break;
        }
        if (f.worried) p.push_back(Line({s * 3.0, -30.5}, {s * 8.0, -29}, 1.1, Black));
        if (f.tears) p.push_back(Oval(s * 7.5, -21.5, 1.2, 2.2, Tear));
        p.push_back(Oval(s * 10.5, -20.5, 2.6, 1.5, Blush));
    }
    p.push_back(Oval(0, -22, 1.3, 1.0, Pink));
    switch (f.mouth) {
    case Mouth::Smile:
        p.push_back(Arc(-1.5, -20.6, 1.7, 1.5, 1.0, 1, Black));
        p.push_back(Arc(1.5, -20.6, 1.7, 1.5, 1.0, 1, Black));
        break;
    case Mouth::Shut: p.push_back(Line({-2, -19.5}, {2, -19.5}, 1.0, Black)); break;
    case Mouth::Wail:
        p.push_back(Oval(0, -17.5, 4, 3.6, qRgb(220, 0, 0), GMouth));
        p.push_back(Oval(0, -16, 2.2, 1.4, Pink));
        break;
    }
    if (f.tearsFly) {
        for (int s : {-1, 1}) {
            p.push_back(Oval(s * 19.5, -30, 1.4, 2.2, Tear, GDrop, s * 30));
            p.push_back(Oval(s * 23.5, -25, 1.4, 2.2, Tear, GDrop, s * 50));
            p.push_back(Oval(s * 21.5, -19.5, 1.2, 1.8, Tear, GDrop, s * 70));
        }
    }
    if (!f.armsOpen) {
        p.push_back(Shaded(Oval(-4, -14, 4.2, 2.5, Fur, GArm, 28), FurShade));
        p.push_back(Shaded(Oval(4, -14, 4.2, 2.5, Fur, GArm, -28), FurShade));
    }
    if (f.legsKicked) {
        for (int s : {-1, 1}) {
            p.push_back(Line({s * 5.5, -8}, {s * 9.5, 0}, 7, Fur, GBody));
            const QPointF boot(s * 10.5, 1.5);
            p.push_back(Shaded(Rect(boot.x(), boot.y(), 4.6, 3.2, Skate, GSkate, s * -20), SkateShade));
            const QPointF blade = boot + Rotate({0, 4.2}, s * -20);
            p.push_back(Rect(blade.x(), blade.y(), 5.2, 1.0, Blade, GSkate, s * -20));
        }
    } else if (f.seated) {
        for (int s : {-1, 1}) {
            p.push_back(Shaded(Oval(s * 8.5, -3.5, 5, 4.2, Skate, GSkate), SkateShade));
            p.push_back(Rect(s * 8.5, -3.5, 0.6, 4.6, Blade, GSkate));
        }
    } else {
        for (int s : {-1, 1}) {
            p.push_back(Shaded(Oval(s * 7, -2.6, 5, 2.8, Skate, GSkate), SkateShade));
            p.push_back(Rect(s * 7, 0, 5, 0.6, Blade, GSkate));
        }
    }
    return p;
}

QImage FrontView(const FrontPose& f, int w, int h, double lift = 0)
{
    QImage img = Blank(w, h, IceBg);
    // The ground lies 4.5 rows above the bottom edge. With h = 50 and lift = 6 the shadow stays at
    // row 45.5 but shrinks to radii of 10.5 and 2.1, while her feet rise to row 40, so she seems
    // to jump. The fixed x of 30 is the middle of a picture 60 pixels wide.
    const double groundY = h - 4.5;
    const double shrink = lift > 0 ? 0.7 : 1.0;
    ShadowOval(img, 30, groundY, 15 * shrink, 3 * shrink);
    Draw(img, HamsterFront(f), {30, groundY + 0.5 - lift});
    return img;
}

// ------------------------------------------------------------ hand lettering

// Lettering as a mask of ink pixels, before it is placed in a picture.
struct Lettering {
    int w = 0, h = 0;
    std::vector<char> ink;
    bool At(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h && ink[size_t(y * w + x)]; }
};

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

void PaintLettering(QImage& img, const Lettering& l, QPointF centre, QRgb colour, QPoint shadowOffset = {},
                    QRgb shadowColour = 0)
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
                quint32 seed, int thickenPercent = 30)
{
    PaintLettering(img, Letters(text, pixelSize, bold, seed, thickenPercent), centre, colour);
}

// A column of letters, read top to bottom.
void HandLetterDown(QImage& img, const QString& text, int pixelSize, QPointF top, double step, QRgb colour,
                    quint32 seed)
{
    // Letter i is centred in its own slot: from top 4 with step 11, five letters sit at 9.5, 20.5
    // and so on to 53.5. Adding i to the seed lets equal letters come out with different strokes.
    for (int i = 0; i < text.size(); ++i)
        HandLetter(img, text.mid(i, 1), pixelSize, false, {top.x(), top.y() + step * (i + 0.5)}, colour,
                   seed + quint32(i), 45);
}

// ------------------------------------------------------------ heroine pictures

QImage Mirror(const QImage& img) { return img.mirrored(true, false).convertToFormat(QImage::Format_RGB32); }

QImage Idol(QRgb bg = IceBg) { return BackView({}, bg); }

// Winding up for a stroke to the left: crouched low over the left skate, the
// right foot lifted out of sight behind her, leaning into the coming stroke.
QImage Left1(QRgb bg = IceBg)
{
    BackPose p;
    p.crouch = 3;
    p.shift = -3;
    p.lean = -8;
    p.feet = {Foot{-3.5}};
    return BackView(p, bg);
}

// Gliding to the left: leaning well over, the skates apart, the right one
// still trailing from the push.
QImage Left2(QRgb bg = IceBg, double lean = -22)
{
    BackPose p;
    p.lean = lean;
    p.shift = -2;
    p.feet = {Foot{-9, 0, -6}, Foot{10, 0, 14}};
    return BackView(p, bg);
}

// Toppling over: the body falling away to the right, the left skate kicked up.
QImage LeftD1()
{
    QImage img = Blank(60, 45, IceBg);
    ShadowOval(img, 33, 40.5, 21, 3.2);
    BackPose p;
    p.feet = {Foot{-11, 5, -40, true}, Foot{5}};
    Draw(img, HamsterBack(p), {15, 37}, 58, 0.92);
    return img;
}

// Fallen on her side, seen from behind: the body flat along the ice, head to
// the left, both legs sticking out to the right with the skates on them.
QImage LeftD3()
{
    QImage img = Blank(60, 45, IceBg);
    ShadowOval(img, 29, 40, 27, 3.2);
    Parts p;
    for (double y : {-14.0, -4.0}) {
        p.push_back(Line({10, y * 0.6 - 4}, {20, y}, 4.6, Fur, GBody));
        Append(p, SkateBoot(22.5, y, -90));
    }
    p.push_back(Shaded(Oval(-17.5, -18.5, 3.6, 3.6, Fur, GBody), FurShade));
    p.push_back(Shaded(Oval(-20.5, -5, 3.2, 3.2, Fur, GBody), FurShade));
    p.push_back(Shaded(Oval(-3, -16, 4.5, 3, Fur, GArm, -20), FurShade));
    p.push_back(Shaded(Oval(-2, -9, 19, 9, Fur, GBody), FurShade));
    p.push_back(Hairline({-15, -11}, {8, -11}, FurStripe));
    p.push_back(Oval(15, -8, 2.1, 2.6, Tail, GTail));
    p.push_back(Shaded(Oval(-4, -0.5, 4.5, 2.2, Fur, GArm, 8), FurShade));
    Draw(img, p, {28, 40});
    return img;
}

QImage Crush(bool wailing)
{
    FrontPose f;
    f.seated = true;
    if (wailing) {
        f.eyes = Eyes::Squeezed;
        f.mouth = Mouth::Wail;
        f.tearsFly = true;
        f.armsOpen = false;
    } else {
        f.eyes = Eyes::Teary;
        f.mouth = Mouth::Shut;
        f.tears = true;
        f.worried = true;
    }
    QImage img = Blank(60, 45, IceBg);
    ShadowOval(img, 30, 41, 19, 3);
    Draw(img, HamsterFront(f), {30, 42});
    return img;
}

QImage SunkInHole()
{
    const QRgb water = qRgb(128, 255, 255);
    QImage img = Blank(60, 45, IceBg);
    // She is drawn whole, standing at row 52 below the picture's edge, and the water then
    // overwrites rows 31 to 44. Swapping the two steps would leave her body visible on the water.
    Draw(img, HamsterBack({}), {30, 52});
    const int line = 31;
    Dice dice(7);
    for (int y = line; y < 45; ++y)
        for (int x = 0; x < 60; ++x) img.setPixel(x, y, water);
    // ripples round her shoulders and a white rim of broken ice at the top
    for (int x = 0; x < 60; ++x) Put(img, x, line, (x > 12 && x < 47) ? Black : White);
    Draw(img, {Arc(30, 31, 22, 4, 1, 1, White), Arc(30, 33, 27, 6.5, 1, 1, White)}, {0, 0});
    for (int i = 0; i < 6; ++i) Put(img, 4 + dice.Below(52), 38 + dice.Below(6), White);
    Draw(img, {Oval(0, 0, 1.4, 2, Tear, GDrop, -30), Oval(8, -3, 1.2, 1.8, Tear, GDrop, 30)}, {10, 25});
    Draw(img, {Oval(0, 0, 1.4, 2, Tear, GDrop, 30), Oval(-7, -4, 1.2, 1.8, Tear, GDrop, -30)}, {50, 24});
    return img;
}

QImage UpsideDown()
{
    // arms flung wide and eyes squeezed shut, so the face at the bottom is the only face
    FrontPose f;
    f.eyes = Eyes::Squeezed;
    f.mouth = Mouth::Shut;
    f.armsOpen = true;
    f.legsKicked = true;
    f.belly = false;
    QImage img = Blank(60, 45, IceBg);
    ShadowOval(img, 30, 41.5, 15, 3);
    Draw(img, HamsterFront(f), {30, 8.2}, 180, 0.85);
    // stars of the bump
    Draw(img, {Line({-2, 0}, {2, 0}, 1, qRgb(255, 200, 0)), Line({0, -2}, {0, 2}, 1, qRgb(255, 200, 0))}, {9.5, 30.5});
    Draw(img, {Line({-2, 0}, {2, 0}, 1, qRgb(255, 200, 0)), Line({0, -2}, {0, 2}, 1, qRgb(255, 200, 0))}, {50.5, 33.5});
    return img;
}

// ------------------------------------------------------------ speech bubbles

// The word is set as large as it goes while keeping at least two pixels of
// white between its ink (and shadow) and the bubble's outline.
QImage Bubble(const QString& word, QRgb colour, quint32 seed, QRgb shadow = 0)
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

// ------------------------------------------------------------ start lights

QImage Signal(int lit)
{
    // lit is the index of the burning lamp, 0 to 2; other values leave the three dark. The 74 and
    // 29 below are the panel's last column and row.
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
    // The posts start at row bottom, and the board painted after them covers that row. Each post
    // is six columns wide, 22 to 27 for the first, with the last two darker.
    for (int px : {22, 72}) {
        FillRect(img, px, bottom, px + 5, 77, Post);
        FillRect(img, px + 4, bottom, px + 5, 77, PostShade);
        FillRect(img, px - 1, bottom, px - 1, 77, Black);
        FillRect(img, px + 6, bottom, px + 6, 77, Black);
        FillRect(img, px - 2, 78, px + 8, 79, qRgb(200, 220, 224));
    }
    FillRect(img, 0, 0, 99, bottom, Black);
    // Without a frame one black pixel still remains round the face, with a frame two. For bottom =
    // 62 and a frame the face fills rows 2 to 60.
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
    // The width equals r, so the ring has no hole, and half = -1 leaves a solid dome. Its stripes
    // are two units high, counted from the dome's base line.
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
    // GTail serves here as a number different from the coat's GBody and the hat's GHat, which
    // gives the head a black line against both.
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
    // The wall's top is at row 26.5 and that of the water drawn over it at 30.5, while both end at
    // 59.5. The wall therefore shows as a strip along the far side.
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
            // Pixels still in the plain bark colour are changed, which spares the outline, the
            // shadow and the background. The border between the two colours waves between rows 50
            // and 54.
            if (c == bark && y > 52 + 2 * std::sin(x / 7.0)) img.setPixel(x, y, under);
        }
    Dice dice(5);
    for (int line = 0; line < 7; ++line) {
        const double base = 28 + line * 3.6, phase = dice.Below(100) / 10.0;
        for (int x = 22; x < 190; ++x) {
            const int y = int(std::lround(base + 1.3 * std::sin(x / 9.0 + phase)));
            // The roll comes first and happens for each x, whatever the pixel holds, so the
            // pattern does not depend on the bark's shape. About 18 pixels in 100 are left out,
            // which breaks up the line.
            if (dice.Chance(82) && img.pixel(x, y) == bark) img.setPixel(x, y, grain);
        }
    }
    // the cut face at the left end with its year rings
    const QRgb wood = qRgb(240, 200, 130), ring = qRgb(176, 110, 40);
    // Drawn last and in its own call, the cut face covers the bark's left end and gets a full
    // black outline, as earlier pixels count as background.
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
    // Both blends reach their end colours exactly: row 11 makes t = 1, and so does row 24 with 9 /
    // 9. Rows 12 to 14 between them are white.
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

// ------------------------------------------------------------ help window pictures

// The figure of a heroine picture, cut out to the given size around her.
QImage CutToFigure(const QImage& pose, QRgb bg, int w, int h)
{
    // Finds the smallest box around everything that is not bg, the shadow included. The pose must
    // therefore have been drawn on exactly this bg.
    int x0 = pose.width(), y0 = pose.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < pose.height(); ++y)
        for (int x = 0; x < pose.width(); ++x)
            if (pose.pixel(x, y) != bg) {
                x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
            }
    if (x1 - x0 + 1 > w || y1 - y0 + 1 > h)
        std::fprintf(stderr, "warning: a %dx%d figure is cut to %dx%d\n", x1 - x0 + 1, y1 - y0 + 1, w, h);
    QImage out = Blank(w, h, bg);
    // Lines up the middle of the box with the middle of the result. For a figure in columns 10 to
    // 49 and w = 36, ox = 30 - 18 = 12, so two columns are lost on each side.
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
    // Larger than the greatest possible distance, 3 * 255 * 255 = 195075, so the first entry
    // always replaces it. On a tie the earlier colour stays.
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

// The 16 x 16 icon, one row a string, drawn pixel by pixel since no shape
// survives at this size: k edge, f fur, b shaded fur, n crease, r red, s blade,
// t shadow, . white. A round head with ear and eye, a notch and a crease where
// it meets the back, two booted legs up; the name is left to the 32 x 32 icon,
// as no two kana stay legible in the few rows below her.
const char* const SmallIcon[16] = {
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

QImage Icon(int size)
{
    QImage img = Blank(size, size, White);
    if (size < 32) {
        const QRgb ink[] = {Black, Fur, FurShade, FurStripe, qRgb(255, 0, 0), qRgb(192, 192, 192), qRgb(0, 128, 128)};
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                const int i = int(std::string_view("kfbnrst").find(SmallIcon[y][x]));
                if (i >= 0) img.setPixel(x, y, ink[i]);
            }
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

// ------------------------------------------------------------ catalogue

QImage DrawHolder(Holder h)
{
    // The right poses are mirrored from the left drawings, which keeps each pair exact mirror
    // images as the picture test demands. A holder without a drawing returns a null image, which
    // main() cannot save and reports as an error.
    switch (h) {
    case Holder::Pic_Idol: return Idol();
    case Holder::Pic_Left1: return Left1();
    case Holder::Pic_Right1: return Mirror(Left1());
    case Holder::Pic_Left2: return Left2();
    case Holder::Pic_Right2: return Mirror(Left2());
    case Holder::Pic_Left_d1: return LeftD1();
    case Holder::Pic_Right_d1: return Mirror(LeftD1());
    case Holder::Pic_Left_d2: return FlatView(IceBg, Sole);
    case Holder::Pic_Right_d2: return Mirror(FlatView(IceBg, Sole));
    case Holder::Pic_Left_d3: return LeftD3();
    case Holder::Pic_Right_d3: return Mirror(LeftD3());
    case Holder::Pic_Crush1: return Crush(true);
    case Holder::Pic_Crush2: return Crush(false);
    case Holder::Pic_Idol_d1: return SunkInHole();
    case Holder::Pic_Idol_d2: return UpsideDown();
    case Holder::Pic_Fight: {
        FrontPose f;
        f.eyes = Eyes::Happy;
        return FrontView(f, 60, 50);
    }
    case Holder::Pic_Oh: {
        FrontPose f;
        f.eyes = Eyes::Happy;
        f.armsOpen = true;
        return FrontView(f, 60, 50, 6);
    }
    case Holder::Pic_Why: {
        FrontPose f;
        f.worried = true;
        f.tears = true;
        f.mouth = Mouth::Shut;
        return FrontView(f, 60, 50);
    }
    case Holder::Pic_C_Fight: return Bubble(QStringLiteral("Fight!"), Black, 61);
    case Holder::Pic_C_Oh: return Bubble(QStringLiteral("Oh!!"), qRgb(230, 0, 0), 62);
    case Holder::Pic_C_Happy: return Bubble(QStringLiteral("Happy!!"), qRgb(0, 0, 230), 63);
    case Holder::Pic_C_Great: return Bubble(QStringLiteral("Great!"), qRgb(0, 0, 230), 64);
    case Holder::Pic_C_Ouch: return Bubble(QStringLiteral("Ouch!"), qRgb(240, 0, 0), 65, qRgb(128, 64, 0));
    case Holder::Pic_C_why: return Bubble(QStringLiteral("Why?"), qRgb(0, 160, 0), 66);
    case Holder::Pic_Sig1: return Signal(0);
    case Holder::Pic_Sig2: return Signal(1);
    case Holder::Pic_Sig3: return Signal(2);
    case Holder::Ima_Tree: return Tree();
    case Holder::Ima_Kan_Kin: return KingdomBoard();
    case Holder::Ima_Kan_Mij: return SnowCountryBoard();
    case Holder::Ima_Daruma: return SnowmanAndFriend();
    case Holder::Ima_Ohen: return Cheering();
    case Holder::Ima_Goal: return GoalBoard();
    case Holder::Ima_Haz_Hall1: return Hole(false);
    case Holder::Ima_Haz_Hall2: return Hole(true);
    case Holder::Ima_Haz_Tree: return Log();
    case Holder::Pic_Back: return Playfield();
    case Holder::Pic_Map: return MapStrip(593);
    case Holder::Pic_Map_own: return MapMarker();
    case Holder::Pic_own_Layout: return Idol(White);
    case Holder::None: break;
    }
    return {};
}

struct Picture {
    QString name;
    QImage image;
};

std::vector<Picture> AllPictures()
{
    std::vector<Picture> all;
    for (Holder h : plomvik::AllHolders()) all.push_back({plomvik::HolderName(h), DrawHolder(h)});
    all.push_back({QStringLiteral("Form4_Picture1"), Greeting()});
    all.push_back({QStringLiteral("Form4_Picture2"), CutToFigure(Idol(InfoGrey), InfoGrey, 36, 43)});
    all.push_back({QStringLiteral("Form4_Picture3"), CutToFigure(Mirror(Left1(InfoGrey)), InfoGrey, 34, 42)});
    all.push_back({QStringLiteral("Form4_Picture4"),
                   Smeared(CutToFigure(Mirror(Left2(InfoGrey, -10)), InfoGrey, 35, 42), InfoGrey, 39)});
    all.push_back({QStringLiteral("Form3_Pic_view"), CutToFigure(FlatView(InfoGrey, Sole), InfoGrey, 42, 31)});
    all.push_back({QStringLiteral("icon_32"), Icon(32)});
    all.push_back({QStringLiteral("icon_16"), Icon(16)});
    return all;
}

QImage ContactSheet(const std::vector<Picture>& pictures)
{
    const int zoom = 4, gap = 12, label = 18, maxWidth = 2400;
    // lay out in rows, left to right
    std::vector<QPoint> at;
    // Positions are worked out first because the sheet's size has to be known before painting.
    // width takes x after the gap is added, so the right margin is included.
    int x = gap, y = gap, rowHeight = 0, width = 0;
    for (const Picture& p : pictures) {
        const QSize s = p.image.size() * zoom;
        // The test x > gap lets a picture wider than maxWidth stay at the start of a row instead
        // of leaving an empty one. The playfield ends at 12 + 593 * 4 = 2384 and just fits.
        if (x > gap && x + s.width() > maxWidth) {
            x = gap;
            y += rowHeight + label + gap;
            rowHeight = 0;
        }
        at.push_back({x, y});
        x += s.width() + gap;
        width = std::max(width, x);
        rowHeight = std::max(rowHeight, s.height());
    }
    QImage sheet = Blank(width, y + rowHeight + label + gap, qRgb(90, 90, 110));
    QPainter pt(&sheet);
    QFont font(QStringLiteral("IPAPGothic"));
    font.setPixelSize(14);
    pt.setFont(font);
    pt.setPen(Qt::white);
    for (size_t i = 0; i < pictures.size(); ++i) {
        pt.drawText(at[i].x(), at[i].y() + 14, pictures[i].name);
        pt.drawImage(at[i] + QPoint(0, label), pictures[i].image.scaled(pictures[i].image.size() * zoom));
    }
    return sheet;
}

}  // namespace

int main(int argc, char** argv)
{
    // The platform is chosen while QGuiApplication is constructed, so this has to come first. A
    // value already set in the environment is kept. The application object in turn must exist
    // before fonts are used.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args[1] == QLatin1String("--sheet")) {
        if (!ContactSheet(AllPictures()).save(args[2])) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(args[2]));
            return 1;
        }
        return 0;
    }
    // A lone argument starting with two dashes is refused, so --sheet without a file name prints
    // the usage instead of being taken for a directory. Exit code 2 means wrong usage, 1 a file
    // that could not be written.
    if (args.size() != 2 || args[1].startsWith(QLatin1String("--"))) {
        std::fprintf(stderr, "usage: draw_pictures <dir> | draw_pictures --sheet <file.png>\n");
        return 2;
    }
    for (const Picture& p : AllPictures()) {
        const QString path = args[1] + QLatin1Char('/') + p.name + QStringLiteral(".png");
        // RGB32 gives a PNG without an alpha channel, which the picture test asks for. The
        // directory is not created here; the first failed file ends the run, and files written
        // before it stay.
        if (!p.image.convertToFormat(QImage::Format_RGB32).save(path)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
