/*
 * Builds the heroine out of ovals, rectangles and lines, in coordinates where y is about 0 at the
 * ice and negative above it. A pose goes into HamsterBack or HamsterFront, which returns a list of
 * parts; BackView and FrontView then lay down the shadow and draw that list over it. The order of
 * the list matters, since later parts cover earlier ones. No state is kept between calls, so a
 * picture depends only on its arguments.
 */
#include "tools/draw_pictures/heroine.h"

namespace drawing {

Parts SkateBoot(double x, double y, double rot)
{
    Parts s;
    s.push_back(Shaded(Rect(x, y, 3.2, 3.2, Skate, GSkate, rot), SkateShade));
    // The offset to the blade is turned by the same angle as the boot, so the blade stays under
    // the sole when the skate tilts.
    s.push_back(Rect(x + Rotate({0, 4}, rot).x(), y + Rotate({0, 4}, rot).y(), 3.6, 0.9, Blade, GSkate, rot));
    return s;
}

Parts HamsterBack(const BackPose& pose)
{
    const double c = pose.crouch;
    // Crouching widens the body as it flattens and sinks it at the same time. With c = 3, rx is
    // 16.8, ry 12.8 and cy -17: the top drops from -34.6 to -29.8, but the lower edge only from
    // -5.4 to -4.2, so she squats without sinking through the ice.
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
        // A stroke holds a position in r as well as in c, so both must move or the stripe would be
        // skewed.
        if (part.shape == Shape::Stroke) part.r.rx() += pose.shift;
    }

    // Each leg runs from its hip to the top of its boot.
    Parts behind, before;
    for (const Foot& f : pose.feet) {
        Parts& leg = f.front ? before : behind;
        const double side = f.x < 0 ? -1 : 1;
        const QPointF pivot(0, -6);
        // The hip goes through the same turn and shift as the body, about the same pivot, so the
        // leg stays attached however she leans. The foot's x gets no shift: moving the body leaves
        // the skates where the pose puts them.
        const QPointF hip = pivot + Rotate(QPointF(side * 5, cy + ry - 4) - pivot, pose.lean) + QPointF(pose.shift, 0);
        const QPointF boot(f.x, -4.2 - f.lift);
        const QPointF ankle = boot + Rotate({0, -2.5}, f.rot);
        leg.push_back(Line(hip, ankle, 5, Fur, GBody));
        Append(leg, SkateBoot(boot.x(), boot.y(), f.rot));
    }
    // Legs not marked front go in before the body, which hides their upper ends.
    Parts all = behind;
    Append(all, body);
    Append(all, before);
    return all;
}

QImage BackView(const BackPose& pose, QRgb bg, double turn, QPointF origin)
{
    QImage img = Blank(60, 45, bg);
    // The shadow follows the pose's shift but not origin or turn, so it stays on the ice when the
    // figure is moved or spun.
    ShadowOval(img, 30 + pose.shift, 41.5, 16, 3.2);
    Draw(img, HamsterBack(pose), origin, turn);
    return img;
}

// Works through the figure from back to front, using s = -1 and 1 to mirror the paired parts. Open
// arms go in before the body, folded paws after the belly and face.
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
            // The two lines meet at the outer side of the eye, giving < on the left and > on the
            // right.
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
    // Kicked legs win over seated when both are set.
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

QImage FrontView(const FrontPose& f, int w, int h, double lift)
{
    QImage img = Blank(w, h, IceBg);
    // The shadow stays at groundY while lift raises only the figure. With h = 50 and lift = 6, the
    // shadow lies at 45.5 with radii 10.5 and 2.1, and her origin is at y = 40. Both are fixed at
    // x = 30, so only a picture 60 wide has her centred.
    const double groundY = h - 4.5;
    const double shrink = lift > 0 ? 0.7 : 1.0;
    ShadowOval(img, 30, groundY, 15 * shrink, 3 * shrink);
    Draw(img, HamsterFront(f), {30, groundY + 0.5 - lift});
    return img;
}

QImage Idol(QRgb bg) { return BackView({}, bg); }

// Winding up for a stroke to the left: crouched low over the left skate, the
// right foot lifted out of sight behind her, leaning into the coming stroke.
QImage Left1(QRgb bg)
{
    BackPose p;
    p.crouch = 3;
    p.shift = -3;
    p.lean = -8;
    // Listing a single foot is what leaves the right leg out.
    p.feet = {Foot{-3.5}};
    return BackView(p, bg);
}

// Gliding to the left: leaning well over, the skates apart, the right one
// still trailing from the push.
QImage Left2(QRgb bg, double lean)
{
    BackPose p;
    p.lean = lean;
    p.shift = -2;
    p.feet = {Foot{-9, 0, -6}, Foot{10, 0, 14}};
    return BackView(p, bg);
}

}  // namespace drawing
