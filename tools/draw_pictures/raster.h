// The rasteriser every picture is drawn with: the shared colours, the canvas,
// figures built from simple parts (ellipses, boxes, rings, strokes, polygons)
// in their own coordinates, and their rendering without antialiasing. Outlines
// are found afterwards from the raster, so every pose gets a clean one-pixel
// black edge whatever its rotation.
#pragma once

#include <QImage>
#include <QPointF>
#include <QtGlobal>

#include <vector>

namespace drawing {

// ---------------------------------------------------------------- colours

const QRgb Black = qRgb(0, 0, 0);
const QRgb White = qRgb(255, 255, 255);
const QRgb IceBg = qRgb(240, 255, 255);     // where the heroine skates
const QRgb BubbleBg = qRgb(239, 255, 255);
const QRgb HazardBg = qRgb(238, 255, 255);
const QRgb InfoGrey = qRgb(185, 185, 185);  // the help windows' pictures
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

QRgb Mix(QRgb a, QRgb b, double t);

// ---------------------------------------------------------------- canvas

QImage Blank(int w, int h, QRgb bg);
void Put(QImage& img, int x, int y, QRgb c);                       // clipped to the picture
void FillRect(QImage& img, int x0, int y0, int x1, int y1, QRgb c);  // inclusive
QImage Mirror(const QImage& img);                                  // left to right

// Small deterministic generator: the pictures must come out the same on every run.
struct Dice {
    quint32 s;
    explicit Dice(quint32 seed) : s(seed * 2654435761u + 1u) {}
    quint32 Next()
    {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return s;
    }
    bool Chance(int percent) { return int(Next() % 100) < percent; }
    int Below(int n) { return int(Next() % quint32(n)); }
};

// ------------------------------------------------------------ figure parts

enum class Shape { Ellipse, Box, Ring, Stroke, Poly };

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

QPointF Rotate(QPointF p, double deg);
bool InEllipse(QPointF q, double rx, double ry);

Part Oval(double x, double y, double rx, double ry, QRgb fill, int group = 0, double rot = 0);
Part Shaded(Part p, QRgb shade);
Part Rect(double x, double y, double hw, double hh, QRgb fill, int group = 0, double rot = 0);
Part Arc(double x, double y, double rx, double ry, double width, int half, QRgb fill, int group = 0);
Part Line(QPointF a, QPointF b, double width, QRgb fill, int group = 0);
Part Polygon(std::vector<QPointF> pts, QRgb fill, int group = 0);
Part Hairline(QPointF a, QPointF b, QRgb fill);

void Turn(Parts& parts, QPointF pivot, double deg);
void Append(Parts& to, const Parts& more);

// Where a figure goes: its origin in the picture, its turn and its scale.
struct Place {
    QPointF origin;
    double turn = 0;
    double scale = 1;
};

void Render(QImage& img, const Parts& parts, const Place& at);
void Draw(QImage& img, const Parts& parts, QPointF origin, double turn = 0, double scale = 1);
void ShadowOval(QImage& img, double cx, double cy, double rx, double ry);

}  // namespace drawing
