#include "tools/draw_pictures/heroine.h"

namespace drawing {

Parts HamsterFront()
{
    Parts p;
    p.push_back(Shaded(Oval(-11.5, -35, 4.2, 4.2, Fur, GBody), FurShade));
    p.push_back(Shaded(Oval(11.5, -35, 4.2, 4.2, Fur, GBody), FurShade));
    p.push_back(Shaded(Oval(0, -19.5, 16.5, 17, Fur, GBody), FurShade));
    p.push_back(Oval(-11.5, -36, 2, 2, Pink));
    p.push_back(Oval(11.5, -36, 2, 2, Pink));
    // in the body's group, so the outline closes under the belly too
    p.push_back(Oval(0, -11.5, 11, 9.5, White, GBody));

    // face: eyes shut in a smile, cheeks, nose, mouth
    for (int s : {-1, 1}) {
        p.push_back(Arc(s * 5.5, -24.6, 2.6, 2.4, 1.1, -1, Black));
        p.push_back(Oval(s * 10.5, -20.5, 2.6, 1.5, Blush));
    }
    p.push_back(Oval(0, -22, 1.3, 1.0, Pink));
    p.push_back(Arc(-1.5, -20.6, 1.7, 1.5, 1.0, 1, Black));
    p.push_back(Arc(1.5, -20.6, 1.7, 1.5, 1.0, 1, Black));

    // paws folded over the belly, and the skates
    p.push_back(Shaded(Oval(-4, -14, 4.2, 2.5, Fur, GArm, 28), FurShade));
    p.push_back(Shaded(Oval(4, -14, 4.2, 2.5, Fur, GArm, -28), FurShade));
    for (int s : {-1, 1}) {
        p.push_back(Shaded(Oval(s * 7, -2.6, 5, 2.8, Skate, GSkate), SkateShade));
        p.push_back(Rect(s * 7, 0, 5, 0.6, Blade, GSkate));
    }
    return p;
}

}  // namespace drawing
