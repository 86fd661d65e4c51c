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

// Standing upright, 60 x 45: both skates side by side under her on short
// legs of fur, the arms hanging at her sides from round shoulders, the cream
// tail between her feet. The other back views keep these ears and colours.
const Grid Standing = {
    "............................................................",
    "............................................................",
    "............................................................",
    "............................................................",
    "............................................................",
    "..................kkkk................kkkk..................",
    ".................kffffk..............kffffk.................",
    "................kffffffkkkkkkkkkkkkkkffffffk................",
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
    "..............kfffffffffffffffdffffffffffssssk..............",
    "..............kfffffffffffffffdffffffffffssssk..............",
    ".............kffkfffffffffffffdfffffffffssskffk.............",
    ".............kffkfffffffffffffdfffffffffssskffk.............",
    ".............kffkfffffffffffffdffffffffsssskffk.............",
    "..............kffkffffffffffffdfffffffsssskffk..............",
    "...............kkkffffffffffffdffffffssssskkk...............",
    "..................kfffffffffffffffffsssssk..................",
    "...................kffffffffffffffssssssk...................",
    "....................kfffffffkkkksssssssk....................",
    ".....................kfffffkttttksssssk.....................",
    "......................kffskkkttkkksssk......................",
    "......................kffsk..kk..ksssk......................",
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
    "............................kkkfffffk.......................",
    "........................kkkkffffffffk.......................",
    "...........kkkk.....kkkkfffffffffffffkk.....................",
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
    "kffff",
    "kssss",
    ".kkkk",
};
const Grid WindUpRightArm = {
    "kkkk.",
    "ffffk",
    "ffffk",
    "ssssk",
    "kkkk.",
};

// The wind-up once more for the help window, whose picture is only 34 pixels
// wide: the same pose four columns narrower (a column less through each ear,
// through the tail and through the back), the balance arms kept as short
// nubs, the low one on the left and the high one on the right.
const Grid NarrowWindUp = {
    "..............................................",
    "..............................................",
    "..............................................",
    "..............................................",
    "..............................................",
    ".............................kkk..............",
    "............................kfffk.............",
    "...........................kfffffk............",
    "..........................kkffffk.............",
    ".......................kkkffffffk.............",
    "...........kkk.....kkkkffffffffffkk...........",
    "..........kfffk.kkkffdfffffffffffsk...........",
    ".........kfffffkfffffdfffffffffffsk...........",
    ".........kfffffffffffdfffffffffffsk...........",
    ".........kfffffffffffdffffffffffffsk..........",
    "..........kfffffffffffdffffffffffssk..........",
    "...........kffffffffffdfffffffffffsskk........",
    "...........kffffffffffdfffffffffffsskfk.......",
    "..........kfffffffffffdfffffffffffsskfk.......",
    "..........kffffffffffffdffffffffffssksk.......",
    "..........kffffffffffffdfffffffffssskk........",
    "........kkfffffffffffffdfffffffffsssk.........",
    ".......kfkfffffffffffffdfffffffffsssk.........",
    ".......kfkffffffffffffffdffffffssssk..........",
    ".......kskffffffffffffffdffffffssssk..........",
    "........kkffffffffffffffdfffffssssk...........",
    "..........kfffffffffffffdffffssssk............",
    "...........kffffffffffffffffssssk.............",
    "............kffffffffffffffssskk..............",
    ".............kffffffffffkkkssk................",
    "..............kkkffffffktttkk.................",
    ".................kkkkkkkktk...................",
    ".................kfffsk..k....................",
    ".................kfffsk.......................",
    ".................kfffsk.......................",
    ".................kkkkkk.......................",
    ".................krrrrk.......................",
    ".................krrrrk.......................",
    ".................krrrRk.......................",
    ".................kRRRRk.......................",
    "................kggggggk......................",
    ".................kkkkkk.......................",
    "..............................................",
    "..............................................",
    "..............................................",
};

// Gliding to the left, 60 x 45: leaning well over (some 22 degrees), the left
// skate under her, the right one trailing from the push, each on a leg of
// its own, both blades on the ice.
const Grid Glide = {
    "............................................................",
    "............................................................",
    "............................................................",
    "............................................................",
    "...........................kkkk.............................",
    "..........................kffffk............................",
    ".........................kffffffk...........................",
    "......................kkkffffffk............................",
    "...................kkkffffffffk.............................",
    ".................kkffffffffffffk............................",
    "........kkk....kkfffffffffffffffkk..........................",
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
    ".........kffffffffffffffdfffffffffsssskkk...................",
    ".........kffffffffffffffdfffffffffssskfffk..................",
    ".........kfffffffffffffffdffffffffssskffsk..................",
    ".........kfffffffffffffffdfffffffssssksssk..................",
    ".......kkkkffffffffffffffdfffffffsssskkkk...................",
    "......kfffkfffffffffffffffdfffffssssk.......................",
    "......kfffkfffffffffffffffdffffssssk........................",
    ".......kssskffffffffffffffffffsssssk........................",
    "........kkk.kffffffffffffffffsssssk.........................",
    "............kkffffffffffffkkkksssk..........................",
    "..............kffffffffffkttttksssk.........................",
    "...............kkfffffffffkttksssssk........................",
    "................kfffskkkkkkkkkksssssk.......................",
    "................kfffsk.........kkksssk......................",
    "................kkkkkk............kkkkkk....................",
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
// open wide and low enough to stand clear of the ears, eyes shut in happy
// arcs.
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

QImage Left1(QRgb bg)
{
    QImage img = Blank(60, 45, bg);
    ShadowOval(img, 23, 41.5, 16, 3.2);
    PaintGrid(img, {0, 0}, WindUp, HerInk);
    PaintGrid(img, {4, 21}, WindUpLeftArm, HerInk);
    PaintGrid(img, {41, 16}, WindUpRightArm, HerInk);
    return img;
}

QImage Left1Narrow(QRgb bg)
{
    QImage img = Blank(46, 45, bg);
    ShadowOval(img, 22, 41.5, 14, 3.2);
    PaintGrid(img, {0, 0}, NarrowWindUp, HerInk);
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
