// The heroine standing, her stroke poses and her front views as hand-placed
// pixel grids (pixel_grid.h): each picture set pixel by pixel, its mirror made
// by Mirror().

#include "tools/draw_pictures/heroine.h"
#include "tools/draw_pictures/pixel_grid.h"

namespace drawing {

namespace {

// The colours of the grids below.
const Legend HerInk = {
    {'k', Black},     {'f', Fur},   {'s', FurShade}, {'d', FurStripe}, {'t', Tail},  {'r', Skate},
    {'R', SkateShade}, {'g', Blade}, {'w', White},    {'p', Pink},      {'b', Blush}, {'c', Tear},
    {'o', Shadow},
};

// Her shadow on the ice under the back views: an oval of even stair steps
// whose ends run two rows deep, so no lone pixel sticks out at its tips, and
// whose last row stays clear of the picture's edge.
const Grid WideShadow = {
    "......oooooooooooooooooo......",
    "..oooooooooooooooooooooooooo..",
    "oooooooooooooooooooooooooooooo",
    "oooooooooooooooooooooooooooooo",
    "..oooooooooooooooooooooooooo..",
    "......oooooooooooooooooo......",
};
const Grid NarrowShadow = {
    ".....oooooooooooooooo.....",
    "..oooooooooooooooooooooo..",
    "oooooooooooooooooooooooooo",
    "oooooooooooooooooooooooooo",
    "..oooooooooooooooooooooo..",
    ".....oooooooooooooooo.....",
};

// ------------------------------------------------------------ from behind

// Standing upright, 60 x 45: both skates side by side under her on short
// legs of fur (two pixels wide, two rows tall under the closed lower edge of
// her body, as in every pose), the arms hanging at her sides from round
// shoulders, the cream tail between her feet. The other back views keep
// these ears and colours.
const Grid Standing = {
    "............................................................",
    "............................................................",
    "............................................................",
    "............................................................",
    "..................kkkk................kkkk..................",
    ".................kffffk...kkkkkkkk...kffffk.................",
    "................kffffffkkkffffffffkkkffffffk................",
    "................kffffffffffffffffffffffffffk................",
    "................kffffffffffffffffffffffffffk................",
    ".................kffffffffffffffffffffffffk.................",
    "..................kffffffffffffffffffffffk..................",
    "..................kffffffffffffffffffffffk..................",
    ".................kffffffffffffffffffffffffk.................",
    ".................kffffffffffffffffffffffffk.................",
    "................kfffffffffffffffffffffffffsk................",
    "................kfffffffffffffffffffffffffsk................",
    "...............kffffffffffffffffffffffffffssk...............",
    "...............kffffffffffffffffffffffffffssk...............",
    "...............kffffffffffffffffffffffffffssk...............",
    "...............kffffffffffffffffffffffffffssk...............",
    "...............kffffffffffffffffffffffffffssk...............",
    "..............kffffffffffffffffffffffffffssssk..............",
    "..............kffffffffffffffffffffffffffssssk..............",
    ".............kffkfffffffffffffffffffffffssskssk.............",
    ".............kffkfffffffffffffffffffffffssskssk.............",
    ".............kffkffffffffffffffffffffffsssskssk.............",
    "..............kffkffffffffffffffffffffsssskssk..............",
    "...............kkkfffffffffffffffffffssssskkk...............",
    "..................kfffffffffffffffffsssssk..................",
    "...................kffffffffffffffssssssk...................",
    "....................kfffffffkkkksssssssk....................",
    ".....................kfffffkttttksssssk.....................",
    "......................kkffkkkttkkkfskk......................",
    ".......................kffk..kk..kfsk.......................",
    ".......................kffk......kfsk.......................",
    ".....................kkkkkk......kkkkkk.....................",
    ".....................krrrrk......krrrrk.....................",
    ".....................krrrrk......krrrrk.....................",
    ".....................krrrRk......krrrRk.....................",
    ".....................kRRRRk......kRRRRk.....................",
    "....................kggggggk....kggggggk....................",
    ".....................kkkkkk......kkkkkk.....................",
    "............................................................",
    "............................................................",
    "............................................................",
};

// Winding up for a stroke to the left, 60 x 45: tipped some 15 degrees to the
// left, her weight over the left skate. The lean runs through her whole body:
// her left side steps in from the ear to the hip while her right side slants
// out, and the lower outline rises on the right, over the lifted hip, so her
// lowest point sits over the one boot; only one row of fur leg shows above
// it, slanting with the lean. The right foot is lifted out of sight behind
// her; the standing pose's tail hangs beside the leg's top. The standing
// pose's ears sit on the tipped head; its top is a dome climbing from the
// left ear in runs of 1, 1, 2, 2, 3 to a notch before the right ear, so each
// ear stands as a round bump. The right arm is swung up for balance, a stub
// three pixels thick, rounded at its tip and grown out of her side: lit fur on
// top, shade along its underside and tip, and only a pixel of crease under it,
// so it reads as an arm and not a lump beside her; the band follows her right
// side in even steps. The left arm hangs low against her side, as when
// standing.
// Her blade stands on the standing pose's row, so she does not hop as the
// pose changes. She keeps within 32 columns so the help window shows this
// very drawing, cut to the figure.
const Grid WindUp = {
    "............................................................",
    "............................................................",
    "............................................................",
    "............................................................",
    "............................................................",
    "............................................................",
    "............................................................",
    "............................................................",
    "..................................kkkk......................",
    ".................................kffffk.....................",
    "............................kkk.kffffffk....................",
    "..........................kkfffkfffffffk....................",
    "........................kkfffffffffffffk....................",
    "...............kkkk....kfffffffffffffffk....................",
    "..............kffffk..kfffffffffffffffsk....................",
    ".............kffffffkkffffffffffffffffsk..kk................",
    ".............kffffffffffffffffffffffffskkkffk...............",
    ".............kffffffffffffffffffffffffssfffsk...............",
    "..............kfffffffffffffffffffffffssffssk...............",
    "..............kfffffffffffffffffffffffssskssk...............",
    "..............kfffffffffffffffffffffffsssskk................",
    "...............kffffffffffffffffffffffssssk.................",
    "...............kfffffffffffffffffffffffssssk................",
    "...............kfffffffffffffffffffffffssssk................",
    "..............kffkffffffffffffffffffffffssssk...............",
    "..............kffkffffffffffffffffffffffssssk...............",
    "..............kffkffffffffffffffffffffffssssk...............",
    "...............kffkffffffffffffffffffffsssssk...............",
    "................kkkfffffffffffffffffffsssssk................",
    "...................kffffffffffffffffssssssk.................",
    "....................kfffffffffkkkksssssskk..................",
    ".....................kkffffffkttttksskkk....................",
    ".......................kkfffffkttkkkk.......................",
    ".........................kkffkkkk...........................",
    "...........................kffk.............................",
    "..........................kkkkkk............................",
    "..........................krrrrk............................",
    "..........................krrrrk............................",
    "..........................krrrRk............................",
    "..........................kRRRRk............................",
    ".........................kggggggk...........................",
    "..........................kkkkkk............................",
    "............................................................",
    "............................................................",
    "............................................................",
};

// Gliding to the left, 60 x 45: her whole body tipped over some 15 degrees,
// the head well left of her feet, both sides of her slanting after it (the
// left one steps in from the cheek to the hip, the right one out from the
// ear to the hip), the left skate under her and the right one trailing from
// the push on a leg that slants out after it; both blades on the ice, her
// shadow reaching as far past each. The standing pose's ears, the same round
// cap each (a flat top of four, its left side rising straight, its right
// side in steps), stand three rows above the top line beside their base; the
// line climbs between them in even runs, dipping into a notch at each. The
// right arm is held up and out for balance, grown out of her side, lit fur on
// top and shade below, its tip two rows tall; the left one hangs low, clear of
// the hip; the right side of her seat curves in before the trailing leg leaves
// it. The trailing leg is fur of one colour: two colours on a diagonal this
// thin meet only at corners and flicker. She is kept narrow (35 columns with
// her shadow) so the help window's cut of her leaves room for the speed lines.
const Grid Glide = {
    "............................................................",
    "............................................................",
    "............................................................",
    "...........................kkkk.............................",
    "..........................kffffk............................",
    "..........................kfffffk...........................",
    ".......................kkkfffffffk..........................",
    ".........kkkk........kkffffffffffk..........................",
    "........kffffk.....kkffffffffffffk..........................",
    "........kfffffk..kkfffffffffffffk...........................",
    ".......kfffffffkkfffffffffffffffk...........................",
    "......kfffffffffffffffffffffffffsk..........................",
    "......kfffffffffffffffffffffffffsk..........................",
    "......kfffffffffffffffffffffffffssk.........................",
    "......kffffffffffffffffffffffffffssk........................",
    ".......kffffffffffffffffffffffffffsskkkk....................",
    ".......kffffffffffffffffffffffffffssffffk...................",
    ".......kffffffffffffffffffffffffffssffssk...................",
    ".......kffffffffffffffffffffffffffsskssk....................",
    ".......kffffffffffffffffffffffffffssskk.....................",
    ".......kffffffffffffffffffffffffffsssk......................",
    ".......kffffffffffffffffffffffffffsssk......................",
    ".......kffffffffffffffffffffffffffsssk......................",
    ".......kfffffffffffffffffffffffffssssk......................",
    "......kffkfffffffffffffffffffffffssssk......................",
    "......kffkffffffffffffffffffffffssssk.......................",
    "......kffkffffffffffffffffffffffssssk.......................",
    ".......kffkfffffffffffffffffffsssssk........................",
    "........kkkffffffffffffffffffsssssk.........................",
    "..........kfffffffffffffffffsssssk..........................",
    "...........kfffffffffffkkkksssssk...........................",
    "............kkffffffffkttttksssk............................",
    "..............kkkffkkkkkttkkkkffk...........................",
    "................kffk....kk....kffk..........................",
    "................kffk...........kffk.........................",
    "..............kkkkkk...........kkkkkk.......................",
    "..............krrrrk...........krrrrk.......................",
    "..............krrrrk...........krrrrk.......................",
    "..............krrrRk...........krrrRk.......................",
    "..............kRRRRk...........kRRRRk.......................",
    ".............kggggggk.........kggggggk......................",
    "..............kkkkkk...........kkkkkk.......................",
    "............................................................",
    "............................................................",
    "............................................................",
};

// ------------------------------------------------------------ from the front

// 60 x 50, standing on her skates: eyes shut in happy arcs, a small smile,
// paws folded on her white belly, which a black line closes above the two
// short legs she has in every pose (two pixels of fur, two rows tall).
const Grid Smiling = {
    "............................................................",
    "............................................................",
    "............................................................",
    "............................................................",
    "................kkkkk..................kkkkk................",
    "...............kfpppfk................kfpppfk...............",
    "...............kfpppfk................kfpppfk...............",
    "..............kffpppffk.kkkkkkkkkkkk.kffpppffk..............",
    "..............kffpppfffkffffffffffffkfffpppffk..............",
    "...............kffffffffffffffffffffffffffffk...............",
    "...............kfffffffffffffffffffffffffffsk...............",
    "................ksffffffffffffffffffffffffsk................",
    ".................kffffffffffffffffffffffffk.................",
    ".................kffffffffffffffffffffffffk.................",
    "................kffffffffffffffffffffffffffk................",
    "...............kfffffffffffffffffffffffffffsk...............",
    "...............kfffffffkkkffffffffkkkffffffsk...............",
    "...............kffffffkfffkffffffkfffkffffffk...............",
    "..............kfffffffffffffffffffffffffffffsk..............",
    "..............kffffffffffffffffffffffffffffssk..............",
    "..............kffffffffffffffppffffffffffffssk..............",
    "..............kfffbbbffffffffppffffffffbbbfssk..............",
    "..............kffbbbbbffffkwwkkwwkffffbbbbbssk..............",
    "..............kfffbbbfffwwwkkwwkkwwwfffbbbfssk..............",
    "..............kffffffffwwwwwwwwwwwwwwffffffssk..............",
    "..............kffffffwwwwwwwwwwwwwwwwwwfffsssk..............",
    "..............kffffffwwkkkkwwwwwwkkkkwwfffsssk..............",
    "..............kfffffwwkffffkwwwwkffffkwwfssssk..............",
    "..............kfffffwwkfffffkwwkfffffkwwfssssk..............",
    "...............kfffwwwwkfffffkkfffffkwwwwsssk...............",
    "...............kfffwwwwwkffffkkffffkwwwwwsssk...............",
    "...............kfffwwwwwwkkkkwwkkkkwwwwwwsssk...............",
    "................kffwwwwwwwwwwwwwwwwwwwwwwssk................",
    "................kffwwwwwwwwwwwwwwwwwwwwwwssk................",
    ".................kffwwwwwwwwwwwwwwwwwwwwssk.................",
    "..................kffwwwwwwwwwwwwwwwwwwssk..................",
    "...................kkwwwwwwwwwwwwwwwwwwkk...................",
    ".....................kwwwwwwwwwwwwwwwwk.....................",
    ".....................kffkkkkkkkkkkkkfsk.....................",
    ".....................kffk..........kfsk.....................",
    ".....................kffk..........kfsk.....................",
    "...................kkkkkkkkk....kkkkkkkkk...................",
    "..................krrrrrrrrk....krrrrrrrrk..................",
    "..................krrrrrrrrkooookrrrrrrrrk..................",
    "................ookRRRRRRRRkooookRRRRRRRRkoo................",
    "...............oookggggggggkooookggggggggkooo...............",
    "................oookkkkkkkkooooookkkkkkkkooo................",
    "...................oooooooooooooooooooooo...................",
    "............................................................",
    "............................................................",
};

// 60 x 50, jumping for joy: up in the air over a smaller shadow on the same
// short legs, arms thrown open wide and low enough to stand clear of the ears,
// eyes shut in happy arcs.
const Grid Jumping = {
    "............................................................",
    "................kkkkk..................kkkkk................",
    "...............kfpppfk................kfpppfk...............",
    "...............kfpppfk................kfpppfk...............",
    "..............kffpppffk.kkkkkkkkkkkk.kffpppffk..............",
    "..............kffpppfffkffffffffffffkfffpppffk..............",
    "...............kffffffffffffffffffffffffffffk...............",
    "...............kfffffffffffffffffffffffffffsk...............",
    "................ksffffffffffffffffffffffffsk................",
    ".................kffffffffffffffffffffffffk.................",
    "......kkk........kffffffffffffffffffffffffk........kkk......",
    ".....kfffkk.....kffffffffffffffffffffffffffk.....kkfffk.....",
    ".....kfffffkk..kfffffffffffffffffffffffffffsk..kkfffffk.....",
    ".....kfffffffkkkfffffffkkkffffffffkkkffffffskkkffffffsk.....",
    "......kffffffffkffffffkfffkffffffkfffkffffffkffffffssk......",
    ".......kkfffffkfffffffffffffffffffffffffffffskfffsskk.......",
    ".........kkfffkffffffffffffffffffffffffffffsskssskk.........",
    "...........kkkkffffffffffffffppffffffffffffsskkkk...........",
    "..............kfffbbbffffffffppffffffffbbbfssk..............",
    "..............kffbbbbbffffkwwkkwwkffffbbbbbssk..............",
    "..............kfffbbbfffwwwkkwwkkwwwfffbbbfssk..............",
    "..............kffffffffwwwwwwwwwwwwwwffffffssk..............",
    "..............kffffffwwwwwwwwwwwwwwwwwwfffsssk..............",
    "..............kffffffwwwwwwwwwwwwwwwwwwfffsssk..............",
    "..............kfffffwwwwwwwwwwwwwwwwwwwwfssssk..............",
    "..............kfffffwwwwwwwwwwwwwwwwwwwwfssssk..............",
    "...............kfffwwwwwwwwwwwwwwwwwwwwwwsssk...............",
    "...............kfffwwwwwwwwwwwwwwwwwwwwwwsssk...............",
    "................kffwwwwwwwwwwwwwwwwwwwwwwssk................",
    "................kffwwwwwwwwwwwwwwwwwwwwwwssk................",
    ".................kffwwwwwwwwwwwwwwwwwwwwssk.................",
    "..................kffwwwwwwwwwwwwwwwwwwssk..................",
    "...................kkwwwwwwwwwwwwwwwwwwkk...................",
    ".....................kwwwwwwwwwwwwwwwwk.....................",
    ".....................kffkkkkkkkkkkkkfsk.....................",
    ".....................kffk..........kfsk.....................",
    ".....................kffk..........kfsk.....................",
    "...................kkkkkkkkk....kkkkkkkkk...................",
    "..................krrrrrrrrk....krrrrrrrrk..................",
    "..................krrrrrrrrk....krrrrrrrrk..................",
    "..................kRRRRRRRRk....kRRRRRRRRk..................",
    "..................kggggggggk....kggggggggk..................",
    "...................kkkkkkkk......kkkkkkkk...................",
    "............................................................",
    "............................................................",
    "........................oooooooooooo........................",
    ".....................oooooooooooooooooo.....................",
    ".....................oooooooooooooooooo.....................",
    "........................oooooooooooo........................",
    "............................................................",
};

// Crying: the smiling figure with another face, painted over it at (16, 12):
// brows raised in distress, open eyes, a thin tear running down from under
// each and swelling into a drop, the mouth shut. The tears stay small and
// well clear of the blush, so that they read neither as a second pair of eyes
// nor as part of the cheeks.
const Grid CryingFace = {
    ".........kkk....kkk.........",
    "......kkkk........kkkk......",
    "............................",
    ".......kk..........kk.......",
    "......kw...........w.k......",
    ".......kkkf......fkkk.......",
    "......kkkk........kkkk......",
    ".......kk..........kk.......",
    "......c..............c......",
    ".b.ff.c..............c.ff.b.",
    "b..ffcc...w..ww..w...ccff..b",
    ".b.ffcc......kk......ccff.b.",
};

}  // namespace

QImage Idol(QRgb bg)
{
    QImage img = Blank(60, 45, bg);
    PaintGrid(img, {15, 38}, WideShadow, HerInk);
    PaintGrid(img, {0, 0}, Standing, HerInk);
    return img;
}

QImage Left1(QRgb bg)
{
    QImage img = Blank(60, 45, bg);
    PaintGrid(img, {16, 38}, NarrowShadow, HerInk);
    PaintGrid(img, {0, 0}, WindUp, HerInk);
    return img;
}

QImage Left2(QRgb bg)
{
    QImage img = Blank(60, 45, bg);
    PaintGrid(img, {11, 38}, WideShadow, HerInk);
    PaintGrid(img, {0, 0}, Glide, HerInk);
    return img;
}

QImage FrontSmiling() { return GridPicture(Smiling, HerInk, IceBg); }
QImage FrontJumping() { return GridPicture(Jumping, HerInk, IceBg); }
QImage FrontCrying()
{
    QImage img = GridPicture(Smiling, HerInk, IceBg);
    PaintGrid(img, {16, 12}, CryingFace, HerInk);
    return img;
}

}  // namespace drawing
