#include "tools/draw_pictures/heroine.h"

namespace drawing {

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
