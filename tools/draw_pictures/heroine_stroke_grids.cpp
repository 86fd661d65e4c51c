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

// ------------------------------------------------------------ from behind

// Standing upright, 60 x 45: both skates side by side under her, the arms
// hanging at her sides, the cream tail between her feet. The other back
// views keep this head, these ears and colours.
const Grid Standing = {
    "............................................................",
    "............................................................",
    "............................................................",
    "............................................................",
    "............................................................",
    "..................kkkk................kkkk..................",
    ".................kffffk.....kkkk.....kffffk.................",
    "................kffffffkkkkkffffkkkkkffffffk................",
    "................kffffffffffffffffffffffffffk................",
    "................kffffffffffffffffffffffffffk................",
    ".................kffffffffffffdfffffffffffk.................",
    "..................kfffffffffffdffffffffffk..................",
    "..................kfffffffffffdffffffffffk..................",
    ".................kffffffffffffdfffffffffffk.................",
    ".................kffffffffffffdfffffffffffk.................",
    "................kfffffffffffffdfffffffffffsk................",
    "................kfffffffffffffdfffffffffffsk................",
    "...............kffffffffffffffdfffffffffffssk...............",
    "...............kffffffffffffffdfffffffffffssk...............",
    "...............kffffffffffffffdfffffffffffssk...............",
    "...............kffffffffffffffdfffffffffffssk...............",
    "...............kffffffffffffffdfffffffffffssk...............",
    "..............kkffffffffffffffdffffffffffssskk..............",
    "..............kkffffffffffffffdffffffffffssskk..............",
    "..............kkffffffffffffffdfffffffffsssskk..............",
    ".............kffkfffffffffffffdfffffffffssskffk.............",
    ".............kffkfffffffffffffdffffffffsssskffk.............",
    "..............kffkffffffffffffdfffffffsssskffk..............",
    "...............kkkffffffffffffdffffffssssskkk...............",
    "..................kfffffffffffffffffsssssk..................",
    "...................kffffffffffffffssssssk...................",
    "....................kfffffffkkkksssssssk....................",
    ".....................kfffffkttttksssssk.....................",
    "......................kksssskttksssskk......................",
    ".....................krrkkkkskkskkkkrrk.....................",
    ".....................krrrrk.kkkk.krrrrk.....................",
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

// Winding up for a stroke to the left, 60 x 45: crouched low and wide, the
// body tipped some 13 degrees and moved over the left skate, which carries her
// on a short leg of fur; the right foot is lifted out of sight behind her.
const Grid WindUp = {
    "............................................................",
    "............................................................",
    "............................................................",
    "............................................................",
    "............................................................",
    "................................kkkk........................",
    "...............................kffffk.......................",
    "..............................kffffffk......................",
    "............................kkkffffffk......................",
    "........................kkkkffffffffffk.....................",
    "...........kkkk.....kkkkffffffffffffffk.....................",
    "..........kffffk.kkkffdffffffffffffffsk.....................",
    ".........kffffffkfffffdffffffffffffffsk.....................",
    ".........kffffffffffffdffffffffffffffsk.....................",
    ".........kffffffffffffdfffffffffffffffsk....................",
    "..........kffffffffffffdfffffffffffffssk....................",
    "...........kfffffffffffdffffffffffffffssk...................",
    "...........kfffffffffffdffffffffffffffssk...................",
    "..........kffffffffffffdffffffffffffffssk...................",
    "..........kfffffffffffffdfffffffffffffssk...................",
    "..........kfffffffffffffdffffffffffffsssk...................",
    ".........kffffffffffffffdffffffffffffsssk...................",
    ".........kffffffffffffffdffffffffffffsssk...................",
    ".........kfffffffffffffffdfffffffffssssk....................",
    ".........kfffffffffffffffdfffffffffssssk....................",
    ".........kfffffffffffffffdffffffffssssk.....................",
    "..........kffffffffffffffdffffffsssssk......................",
    "...........kfffffffffffffffffffsssssk.......................",
    "............kffffffffffffffffssssskk........................",
    ".............kkffffffffffkkkkssskk..........................",
    "...............kkkffffffkttttkkk............................",
    "..................kkkkkkkkttk...............................",
    "..................kfffsk..kk................................",
    "..................kfffsk....................................",
    "..................kfffsk....................................",
    "..................kkkkkk....................................",
    "..................krrrrk....................................",
    "..................krrrrk....................................",
    "..................krrrRk....................................",
    "..................kRRRRk....................................",
    ".................kggggggk...................................",
    "..................kkkkkk....................................",
    "............................................................",
    "............................................................",
    "............................................................",
};

// Her arms held out for balance while she winds up, the left one low and the
// right one high as the tipped body carries them. They lie outside the body's
// outline, so the body stays closed without them.
const Grid WindUpLeftArm = {
    ".kkkk",
    "kffff",
    "kssss",
    ".kkkk",
};
const Grid WindUpRightArm = {
    "kkkk.",
    "ffffk",
    "ssssk",
    "kkkk.",
};

// Gliding to the left, 60 x 45: leaning well over (some 22 degrees), the left
// skate under her, the right one trailing from the push on a leg of its own,
// both blades on the ice.
const Grid Glide = {
    "............................................................",
    "............................................................",
    "............................................................",
    "............................................................",
    "...........................kkkk.............................",
    "..........................kffffk............................",
    ".........................kffffffk...........................",
    "......................kkkfffffffk...........................",
    "...................kkkfffffffffk............................",
    ".................kkfffffffffffffk...........................",
    "........kkk....kkfffffffffffffffsk..........................",
    ".......kfffk..kfffffdffffffffffffsk.........................",
    "......kffffkkkffffffdfffffffffffffsk........................",
    "......kffffffffffffffdffffffffffffssk.......................",
    "......kffffffffffffffdffffffffffffssk.......................",
    "......kffffffffffffffdfffffffffffffssk......................",
    ".......kffffffffffffffdffffffffffffssk......................",
    ".......kkkkfffffffffffdffffffffffffssk......................",
    "..........kffffffffffffdfffffffffffsssk.....................",
    ".........kfffffffffffffdfffffffffffsssk.....................",
    ".........kfffffffffffffdfffffffffffsssk.....................",
    ".........kffffffffffffffdfffffffffsssskk....................",
    ".........kffffffffffffffdfffffffffssskffk...................",
    ".........kfffffffffffffffdffffffffssskfsk...................",
    ".........kfffffffffffffffdfffffffsssskssk...................",
    "........kkkffffffffffffffdfffffffsssskkk....................",
    ".......kffkfffffffffffffffdfffffssssk.......................",
    ".......kffkfffffffffffffffdffffssssk........................",
    "........ksskffffffffffffffffffsssssk........................",
    ".........kk.kffffffffffffffffsssssk.........................",
    "............kkffffffffffffkkkksssk..........................",
    "..............kffffffffffkttttksssk.........................",
    "...............kkfffffffffkttksssssk........................",
    ".................kkkfffffsskkkksssssk.......................",
    "................kkkkkkkkkkk....kkksssk......................",
    "................krrrrk............kkkkkk....................",
    "................krrrrk............krrrrk....................",
    "................krrrrk............krrrrk....................",
    "................krrrRk............krrrRk....................",
    "................kRRRRk............kRRRRk....................",
    "...............kggggggk..........kggggggk...................",
    "................kkkkkk............kkkkkk....................",
    "............................................................",
    "............................................................",
    "............................................................",
};

// ------------------------------------------------------------ from the front

// 60 x 50, standing on her skates: eyes shut in happy arcs, a small smile,
// paws folded on her white belly, whose lower edge closes her outline.
const Grid Smiling = {
    "............................................................",
    "............................................................",
    "............................................................",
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
    "...................kkkkkkkkwwwwwwkkkkkkkk...................",
    "..................krrrrrrrrkwwwwkrrrrrrrrk..................",
    "..................krrrrrrrrkkkkkkrrrrrrrrk..................",
    "................ookRRRRRRRRkooookRRRRRRRRkoo................",
    "...............oookggggggggkooookggggggggkooo...............",
    "................oookkkkkkkkooooookkkkkkkkooo................",
    "...................oooooooooooooooooooooo...................",
    "............................................................",
    "............................................................",
};

// 60 x 50, jumping for joy: six pixels up over a smaller shadow, arms thrown
// open, eyes shut in happy arcs.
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
    "..........kkk....kffffffffffffffffffffffffk....kkk..........",
    ".........kfffkkk.kffffffffffffffffffffffffk.kkkfffk.........",
    ".........kffffffkffffffffffffffffffffffffffkffffffk.........",
    ".........kfffffkfffffffffffffffffffffffffffskffffsk.........",
    "..........kffffkfffffffkkkffffffffkkkffffffskffffk..........",
    "...........kfffkffffffkfffkffffffkfffkffffffkfffk...........",
    "............kkffffffffffffffffffffffffffffffsskk............",
    "..............kffffffffffffffffffffffffffffssk..............",
    "..............kffffffffffffffppffffffffffffssk..............",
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
    "...............kfffwwwwwwwwwwwwwwwwwwwwwwsssk...............",
    "................kffwwwwwwwwwwwwwwwwwwwwwwssk................",
    "................kffwwwwwwwwwwwwwwwwwwwwwwssk................",
    ".................kffwwwwwwwwwwwwwwwwwwwwssk.................",
    "..................kffwwwwwwwwwwwwwwwwwwssk..................",
    "...................kkwwwwwwwwwwwwwwwwwwkk...................",
    ".....................kwwwwwwwwwwwwwwwwk.....................",
    "...................kkkkkkkkwwwwwwkkkkkkkk...................",
    "..................krrrrrrrrkwwwwkrrrrrrrrk..................",
    "..................krrrrrrrrkkkkkkrrrrrrrrk..................",
    "..................kRRRRRRRRk....kRRRRRRRRk..................",
    "..................kggggggggk....kggggggggk..................",
    "...................kkkkkkkk......kkkkkkkk...................",
    "............................................................",
    "............................................................",
    "...........................oooooo...........................",
    ".....................oooooooooooooooooo.....................",
    "...................oooooooooooooooooooooo...................",
    ".....................oooooooooooooooooo.....................",
    "...........................oooooo...........................",
    "............................................................",
    "............................................................",
};

// 60 x 50, crying: brows raised in distress, open eyes with cyan tears, the
// mouth shut, paws folded.
const Grid Crying = {
    "............................................................",
    "............................................................",
    "............................................................",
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
    ".................kfffffffkkkffffkkkfffffffk.................",
    ".................kffffkkkkffffffffkkkkffffk.................",
    "................kffffffffffffffffffffffffffk................",
    "...............kffffffffkffffffffffkfffffffsk...............",
    "...............kfffffffwwkffffffffwwkffffffsk...............",
    "...............kfffffffkkkffffffffkkkfffffffk...............",
    "..............kffffffffkkkffffffffkkkfffffffsk..............",
    "..............kfffffffcfkffffffffffkfcfffffssk..............",
    "..............kffffffcccfffffppfffffcccffffssk..............",
    "..............kfffbbbcccfffffppfffffcccbbbfssk..............",
    "..............kffbbbbbccffwwwwwwwwffccbbbbbssk..............",
    "..............kfffbbbfcfwwwkkkkkkwwwfcfbbbfssk..............",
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
    "...................kkkkkkkkwwwwwwkkkkkkkk...................",
    "..................krrrrrrrrkwwwwkrrrrrrrrk..................",
    "..................krrrrrrrrkkkkkkrrrrrrrrk..................",
    "................ookRRRRRRRRkooookRRRRRRRRkoo................",
    "...............oookggggggggkooookggggggggkooo...............",
    "................oookkkkkkkkooooookkkkkkkkooo................",
    "...................oooooooooooooooooooooo...................",
    "............................................................",
    "............................................................",
};

}  // namespace

QImage Idol(QRgb bg)
{
    QImage img = Blank(60, 45, bg);
    ShadowOval(img, 30, 41.5, 16, 3.2);
    PaintGrid(img, {0, 0}, Standing, HerInk);
    return img;
}

QImage Left1(QRgb bg, bool armsOut)
{
    QImage img = Blank(60, 45, bg);
    ShadowOval(img, 23, 41.5, 16, 3.2);
    PaintGrid(img, {0, 0}, WindUp, HerInk);
    if (armsOut) {
        PaintGrid(img, {4, 22}, WindUpLeftArm, HerInk);
        PaintGrid(img, {41, 15}, WindUpRightArm, HerInk);
    }
    return img;
}

QImage Left2(QRgb bg)
{
    QImage img = Blank(60, 45, bg);
    ShadowOval(img, 25, 41.5, 15, 3.2);
    PaintGrid(img, {0, 0}, Glide, HerInk);
    return img;
}

QImage FrontSmiling() { return GridPicture(Smiling, HerInk, IceBg); }
QImage FrontJumping() { return GridPicture(Jumping, HerInk, IceBg); }
QImage FrontCrying() { return GridPicture(Crying, HerInk, IceBg); }

}  // namespace drawing
