#include "tools/draw_pictures/raster.h"

#include <algorithm>
#include <cmath>

namespace drawing {

QRgb Mix(QRgb a, QRgb b, double t)
{
    auto ch = [t](int x, int y) { return int(std::lround(x + (y - x) * t)); };
    return qRgb(ch(qRed(a), qRed(b)), ch(qGreen(a), qGreen(b)), ch(qBlue(a), qBlue(b)));
}

QImage Blank(int w, int h, QRgb bg)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(bg);
    return img;
}

void Put(QImage& img, int x, int y, QRgb c)
{
    if (x >= 0 && y >= 0 && x < img.width() && y < img.height()) img.setPixel(x, y, c);
}

void FillRect(QImage& img, int x0, int y0, int x1, int y1, QRgb c)  // inclusive
{
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) Put(img, x, y, c);
}

QPointF Rotate(QPointF p, double deg)
{
    const double a = deg * M_PI / 180.0;
    return {p.x() * std::cos(a) - p.y() * std::sin(a), p.x() * std::sin(a) + p.y() * std::cos(a)};
}

Part Oval(double x, double y, double rx, double ry, QRgb fill, int group, double rot)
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

Part Rect(double x, double y, double hw, double hh, QRgb fill, int group, double rot)
{
    Part p = Oval(x, y, hw, hh, fill, group, rot);
    p.shape = Shape::Box;
    return p;
}

Part Arc(double x, double y, double rx, double ry, double width, int half, QRgb fill, int group)
{
    Part p = Oval(x, y, rx, ry, fill, group);
    p.shape = Shape::Ring;
    p.width = width;
    p.half = half;
    return p;
}

Part Line(QPointF a, QPointF b, double width, QRgb fill, int group)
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

Part Polygon(std::vector<QPointF> pts, QRgb fill, int group)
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
    if (rx <= 0 || ry <= 0) return false;
    const double u = q.x() / rx, v = q.y() / ry;
    return u * u + v * v <= 1.0;
}

bool InPolygon(const std::vector<QPointF>& pts, QPointF p)
{
    bool in = false;
    for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
        const QPointF a = pts[i], b = pts[j];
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
    if (part.stripes > 0)
        return (int(std::floor(q.y() / part.stripes)) & 1) ? part.shade : part.fill;
    // Light from the upper left: what the shifted ellipse misses lies in shade.
    const QPointF lit(q.x() + 0.3 * part.r.x(), q.y() + 0.3 * part.r.y());
    return InEllipse(lit, part.r.x() * 1.12, part.r.y() * 1.12) ? part.fill : part.shade;
}


// Turns parts about a pivot, e.g. the body of a leaning skater over her skates.
void Turn(Parts& parts, QPointF pivot, double deg)
{
    for (Part& p : parts) {
        p.c = pivot + Rotate(p.c - pivot, deg);
        if (p.shape == Shape::Stroke) p.r = pivot + Rotate(p.r - pivot, deg);
        else p.rot += deg;
        for (QPointF& q : p.pts) q = pivot + Rotate(q - pivot, deg);
    }
}

void Append(Parts& to, const Parts& more) { to.insert(to.end(), more.begin(), more.end()); }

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

void Draw(QImage& img, const Parts& parts, QPointF origin, double turn, double scale)
{
    Render(img, parts, Place{origin, turn, scale});
}

void ShadowOval(QImage& img, double cx, double cy, double rx, double ry)
{
    Draw(img, {Oval(0, 0, rx, ry, Shadow)}, {cx, cy});
}

QImage Mirror(const QImage& img) { return img.mirrored(true, false).convertToFormat(QImage::Format_RGB32); }

}  // namespace drawing
