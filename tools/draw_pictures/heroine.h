// The heroine: her figure from the front as shapes (heroine_strokes.cpp),
// the hand-placed grids of her strokes and front views (heroine_stroke_grids.cpp)
// and the pictures of her falls, placed by hand (heroine_fall_grids.cpp).
#pragma once

#include "raster.h"

#include <vector>

namespace drawing {

// Groups that get their own outline.
enum { GBody = 1, GTail = 2, GSkate = 3, GArm = 4, GMouth = 5, GDrop = 6, GHat = 7, GPom = 8 };

// The heroine from the front, smiling, for the help window's greeting.
// Origin: on the ice, under her middle.
Parts HamsterFront();

// pixel grids (heroine_stroke_grids.cpp): standing, winding up, gliding, and
// the front views of the start and the finish
QImage Idol(QRgb bg = IceBg);
QImage Left1(QRgb bg = IceBg);
QImage Left2(QRgb bg = IceBg);
QImage FrontSmiling();
QImage FrontJumping();
QImage FrontCrying();

// falls: toppling, flat, on her side, crushed, sunk, upside down
QImage FlatView(QRgb bg, QRgb soleColour);
QImage LeftD1();
QImage LeftD3();
QImage Crush(bool wailing);
QImage SunkInHole();
QImage UpsideDown();

}  // namespace drawing
