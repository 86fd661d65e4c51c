// The heroine: her figure from behind and from the front, and the pictures of
// her strokes (heroine_strokes.cpp) and of her falls (heroine_falls.cpp).
#pragma once

#include "raster.h"

#include <vector>

namespace drawing {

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

Parts SkateBoot(double x, double y, double rot);
Parts HamsterBack(const BackPose& pose);
QImage BackView(const BackPose& pose, QRgb bg = IceBg, double turn = 0, QPointF origin = {30, 41});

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

Parts HamsterFront(const FrontPose& f);
QImage FrontView(const FrontPose& f, int w, int h, double lift = 0);

// strokes: standing, winding up, gliding
QImage Idol(QRgb bg = IceBg);
QImage Left1(QRgb bg = IceBg);
QImage Left2(QRgb bg = IceBg, double lean = -22);

// falls: toppling, flat, on her side, crushed, sunk, upside down
Parts HamsterFlat(QRgb soleColour);
QImage FlatView(QRgb bg, QRgb soleColour);
QImage LeftD1();
QImage LeftD3();
QImage Crush(bool wailing);
QImage SunkInHole();
QImage UpsideDown();

}  // namespace drawing
