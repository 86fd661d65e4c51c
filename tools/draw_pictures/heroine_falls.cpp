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

}  // namespace drawing
