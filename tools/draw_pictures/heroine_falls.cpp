#include "tools/draw_pictures/heroine.h"

namespace drawing {

// Lying flat on her belly, head to the left, the soles of both feet up at the right.
Parts HamsterFlat(QRgb soleColour)
{
    Parts p;
    auto leg = [&](double x, double rot) {
        p.push_back(Shaded(Oval(x, -6, 2.6, 5.5, Fur, GArm, rot), FurShade));
        const QPointF boot = QPointF(x, -6) + Rotate({0, -6}, rot);
        p.push_back(Shaded(Rect(boot.x(), boot.y(), 3.4, 2.2, Skate, GSkate, rot), SkateShade));
        const QPointF sole = QPointF(x, -6) + Rotate({0, -9.4}, rot);
        p.push_back(Rect(sole.x(), sole.y(), 3.8, 1.6, soleColour, GSkate + 10, rot));
    };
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

}  // namespace drawing
