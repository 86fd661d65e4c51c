// The falls placed by hand, pixel by pixel: toppling, flat on her belly, on
// her side, sunk in a hole and upside down. One legend serves them all.
#include "tools/draw_pictures/heroine.h"
#include "tools/draw_pictures/pixel_grid.h"

namespace drawing {

namespace {

const QRgb Water = qRgb(128, 255, 255);    // the water of the hole
const QRgb DeepWater = qRgb(0, 150, 200);  // the dark under a ripple
const QRgb Star = qRgb(255, 200, 0);       // the stars of a bump

const Legend FallInk = {
    {'k', Black},     {'f', Fur},       {'s', FurShade}, {'d', FurStripe}, {'r', Skate},
    {'R', SkateShade}, {'b', Blade},    {'o', Shadow},   {'w', White},     {'p', Pink},
    {'c', Blush},     {'t', Tail},      {'~', Water},    {'D', DeepWater}, {'e', Tear},
    {'y', Star},
};

// Toppling over to the right, seen from behind: the body tips over the right
// skate, the left leg kicks up with its blade under the boot, and both arms
// fly up on the side she falls to.
const Grid Toppling = {
    "............................................................",
    "............................................................",
    ".............................................kk.............",
    "...............................kkkk.........kttk............",
    "..............................kffffk.......kftttk...........",
    ".............................kffffffk.....kfffttk...........",
    ".............................kffffffkk...kfffffk............",
    ".............................kfffffffkkkkfffffk.............",
    "............................kffffffffffffkfffk..............",
    "..........................kkffffffffffffffffk...............",
    ".........................kffffffffffffffffffk...............",
    "........................kffffffffffffffffffffk..............",
    "........................kfffffffffffffffdfffffk.kkk.........",
    ".......................kffffffffffffffffdffffffksssk........",
    "......................kffffffffffffffffdfffffffsssssk.......",
    "......................kffffffffffffffffdffffffffsssssk......",
    "......................kfffffffffffffffdfffffffffsssssk......",
    ".....................kffffffffffffffffdfffffffffssssk.kk....",
    ".....................kfffffffffffffffdffffffffffssssskttk...",
    ".....................kfffffffffffffffdffffffffffsssskftttk..",
    ".....................kffffffffffffffdfffffffffffssskfffttk..",
    ".....................kffffffffffffffdfffffffffffsskfffffk...",
    "......................kffffffffffffdffffffffffffskfffffk....",
    "......................kffffffffffffdffffffffffffkfffffk.....",
    "......................kfffffffffffdffffffffffffskffffk......",
    ".....................kssffffffffffdffffffffffffsskffk.......",
    "....................ksssffffffffffffffffffffffssskkk........",
    "...................ksssksffffffffffffffffffffsssk...........",
    "..................kkssssksffffffffffffffffffsssk............",
    ".................krrksssskkffffffffffffffffssssk............",
    "................krrrrkssk..kfttffffffffffsssssk.............",
    "..............kkrrrrrRkk...ktttfffffffsssssskk..............",
    ".............kbRRrrrRRk.....kttkfssssssssssk................",
    ".............kbbRRrRRk.......kkkkksssssskkk.................",
    "..............kbbRRRk............kffsskk....................",
    "...............kbbRk.............kffssk.....................",
    "................kbbk.............kffssk.....................",
    ".................kk..............kkkkkk.....................",
    ".................................krrrrk.....................",
    "...........................ooooookrrrrk.....................",
    "................oooooooooooooooookrrrRkooooooooooo..........",
    "............oooooooooooooooooooookRRRRkooooooooooooooo......",
    "............ooooooooooooooooooookbbbbbbkoooooooooooooo......",
    "................oooooooooooooooookkkkkkooooooooooo..........",
    "...........................oooooooooooo.....................",
};

// Flat on her belly, seen from behind: head and ears to the left with the
// face turned aside, a paw on the ice, the lower legs raised at the right so
// that the soles of both boots face up. 'n' is the sole, given by the caller.
const Grid LyingFlat = {
    "............................................................",
    "............................................................",
    "............................................................",
    "............................................................",
    "............................................................",
    "............................................................",
    "............................................................",
    "............................................................",
    "............................................................",
    "............................................................",
    "............................................................",
    "............................................................",
    "............................................................",
    "............................................................",
    "..................................kkkkkk....................",
    ".................................knnnnnnk...................",
    "................................knnnnnnnnkkkkk..............",
    ".................................krrrrrRknnnnnk.............",
    "..................kk.............krrrrrRknnnnnnk............",
    "...........kkk...kffk............krrrrrRkrrrrRk.............",
    "..........kfffk.kfsffk...........kRRRRRRkrrrrRk.............",
    ".........kffsffkffsfffk...........kkkkkkrrrrrRk.............",
    ".........kffsffkffffffk...........kfffskRRRRRRk.............",
    "........kffffffffffffffk..........kfffskkkkksk..............",
    "........kfffffffffffffffk.........kfffskkfffsk..............",
    ".......kffffffffffffffffk.........kfffskkfffsk..............",
    ".......kfffffffffffffffffkkkkkkkkkkfffskkfffsk..............",
    ".......kffffffffffffffffffffffffffkfffskkfffsk..............",
    ".......kffkffkfffffffffffffffffffffffffkkfffsk..............",
    ".......kpffkkfffffdddddddddddddddfffffffffffsk..............",
    ".......kpffffffffffffffffffffffffffffffffffssk..............",
    ".......kffccccffffffffffffffffffffffffffffsssk..............",
    ".......kffccccfffffffffffffffffffffffffffsssttk.............",
    ".......kffffffffffffffffffffffffffffffssssssttk.............",
    ".......kfffffffffffffffffffffffffssssssssssskk..............",
    "........kffffffffffffffffffssssssssssssssssk................",
    ".......ktfffffffffffssssssssssssssssssssskk.................",
    "......kttfffkssssssssssssssssssssssssskkk...................",
    ".......kfffkkkkssssssssssssssssssskkkk......................",
    "........kkkooookkkkkkkkkkkkkkkkkkkoooooooooo................",
    "........oooooooooooooooooooooooooooooooooooooo..............",
    "..........oooooooooooooooooooooooooooooooooo................",
    "................oooooooooooooooooooooo......................",
    "............................................................",
    "............................................................",
};

// Fallen on her side, seen from behind: head and ear to the left, the face
// turned down with the eye shut, both legs out to the right, the near boot
// over the far one so that each keeps its blade.
const Grid OnHerSide = {
    "............................................................",
    "............................................................",
    "............................................................",
    "............................................................",
    "............................................................",
    "............................................................",
    "............................................................",
    "............................................................",
    "............................................................",
    "............................................................",
    "............................................................",
    "............................................................",
    "............................................................",
    ".......kkk..................................................",
    "......kfffk.................................................",
    ".....kffsffk.kkkk...........................................",
    ".....kfssfffkffffkkkk.......................................",
    ".....kfffffffffffffffkkkk...................................",
    "....kffffffffffffffffffffkkkk...............................",
    "....kffffffffffffffffffffffffkkk............................",
    "....kfffffffffffffffffffffffffffkk..........................",
    "...kffffffffffffffffffffffffffffffk.........................",
    "...kfffffffffffffffffffffffffffffffk........................",
    "..kfffffffffffffffffffffffffffffffffk............k..........",
    "..kffffkfffkfffffffffffffffffffffffffkkkkkkkkkkkkbk.........",
    "..kpffffkkkffffffffffffffffffffffffffffffffkrrrrRbk.........",
    "..kpfffffffffffffffffffffffffffffffffffffffkrrrrRbk.........",
    "..kfffccccfffffddddddddddddddddddffffsssssskrrrkRbk.........",
    "..kfffccccffffffffffffffffffffffffffffkkkkkkkkkbkbk.........",
    "..kffffffffffffffffffffffffffffffffffffffkrrrrRbkbk.........",
    "..kfffffffffffffffffffffffffffffffffssfffkrrrrRbkk..........",
    "..kffffffffffffffffffffffffffffffffsssfffkrrrrRbk...........",
    "...kfffffffffffffffffffffffffffffsssssssskRRRRRbk...........",
    "...kffffffffffffffffffffffffffssssssskkkkkkkkkkbk...........",
    "....kfffffffffffffffffffffssssssssssk..........k............",
    ".....kfffffffffffffffssssssssssssssk........................",
    "......kfffffffffssssssssssssssssssk.........................",
    ".......kkfffsssssssssssssssssssskko.........................",
    "........okkkssssssssssssssssskkkoooooooooooooo..............",
    "....ooooooookkkkkkkkkkkkkkkkkooooooooooooooooooooo..........",
    "...oooooooooooooooooooooooooooooooooooooooooooooooo.........",
    "....oooooooooooooooooooooooooooooooooooooooooooooo..........",
    "........oooooooooooooooooooooooooooooooooooooo..............",
    "...................oooooooooooooooo.........................",
    "............................................................",
};

// Sunk to the shoulders in a hole: the water fills the lower part, its edge
// rippling, with a ring where she meets it and the splash flung up.
const Grid Sunk = {
    "............................................................",
    "............................................................",
    "............................................................",
    "............................................................",
    "............................................................",
    "............................................................",
    "............................................................",
    "............................................................",
    "............................................................",
    "............................................................",
    "............................................................",
    "............................................................",
    "............................................................",
    "............................................................",
    "..................kkkk................kkkk..................",
    ".................kffffk.....kkkk.....kffffk.................",
    "............kk..kffffffkkkkkffffkkkkkffffffk..kk............",
    "...........keek.kffffffffffffffffffffffffffk.keek...........",
    "...........keek.kffffffffffffffffffffffffffk.keek...........",
    "............kk...kffffffffffffdfffffffffffk...kk............",
    "..................kfffffffffffdffffffffffk..................",
    ".......kk.........kfffffffffffdffffffffffk.........kk.......",
    "......keek.......kffffffffffffdfffffffffffk.......keek......",
    "......keek.......kffffffffffffdfffffffffffk.......keek......",
    ".......kk.......kfffffffffffffdfffffffffffsk.......kk.......",
    "................kfffffffffffffdfffffffffffsk................",
    "...............kffffffffffffffdfffffffffffssk...............",
    ".....DDDDDD....kffffffffffffffdffffffffffsssk....DDDDDD.....",
    "DDDDD~~~~~~DDDDkffffffffffffffdfffffffffsssskDDDD~~~~~~DDDDD",
    "~~~~~~~~~~~~~~~kffffffffffffffffffffffffssssk~~~~~~~~~~~~~~~",
    "~~~~~~~~~~~wwwwkfffffffffffffffffffffffssssskwwww~~~~~~~~~~~",
    "~~~~~~~~~ww~~~~kffffffffffffffffffffffssssssk~~~~ww~~~~~~~~~",
    "~~~~~~~~~DDwwwwwwfffffffffffffffffffffssssswwwwwwDD~~~~~~~~~",
    "~~~~~~~~~~~DDDDDDwwwwwwwwwwwwwwwwwwwwwwwwwwDDDDDD~~~~~~~~~~~",
    "~~~~~~~~~~~~~~~~~DDDDDDDDDDDDDDDDDDDDDDDDDD~~~~~~~~~~~~~~~~~",
    "~~~~~www~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~www~~~~~",
    "~~~~~~~~~~wwwwww~~~~~~~~~~~~~~~~~~~~~~~~~~~~wwwwww~~~~~~~~~~",
    "~~~~~~~~~~~~~~~~~~~wwwwwww~~~~~~~~wwwwwww~~~~~~~~~~~~~~~~~~~",
    "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~",
    "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~",
    "~~~~~~~wwww~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~",
    "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~wwww~~~~~~~~~",
    "~~~~~~~~~~~~~~~~~~~~~~~~~~~wwww~~~~~~~~~~~~~~~~~~~~~~~~~~~~~",
    "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~",
    "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~",
};

// Upside down after the log, seen from the front: the head squashed on the
// ice with the ears pressed flat, the white belly up, the legs up and the
// boots turned out with their blades to the sky; eyes squeezed shut.
const Grid Upended = {
    "............................................................",
    "..................kkk..................kkk..................",
    "...............kkkbbbk................kbbbkkk...............",
    "............kkkbbbrrk..................krrbbbkkk............",
    ".........kkkbbbrrrrrk..................krrrrrbbbkkk.........",
    "........kbbbrrrrrrrrk..................krrrrrrrrbbbk........",
    ".........krrrrrrrrRRk..................kRRrrrrrrrrk.........",
    ".........krrrrrRRRkk....................kkRRRrrrrrk.........",
    ".........krrRRRkkkffk..................kffkkkRRRrrk.........",
    ".........kRRkkkfffffk..................kffffskkkRRk.........",
    "..........kk..kfffffk..kkkkkkkkkkkkkk..kffffsk..kk..........",
    "..............kfffffkkkffffffffffffffkkkffffsk..............",
    "..............kfffffffffffffffffffffffffffffsk..............",
    "..............kfffffffffffffffffffffffffffffsk..............",
    "...............kkfffffwwwwwwwwwwwwwwwwfffsskk...............",
    "...............kfffffwwwwwwwwwwwwwwwwwwfffssk...............",
    "...............kffffwwwwwwwwwwwwwwwwwwwwffssk...............",
    "..............kfffffwwwwwwwwwwwwwwwwwwwwfffssk..............",
    "..........kkkkkfffffwwwwwwwwwwwwwwwwwwwwfffsskkkkk..........",
    ".........kffffkfffffwwwwwwwwwwwwwwwwwwwwfffsskffffk.........",
    "........kttfffkfffffwwwwwwwwwwwwwwwwwwwwfffsskfffttk........",
    ".......kttffffkffffffwwwwwwwwwwwwwwwwwwffffsskffffttk.......",
    ".......kttffffkfffffffwwwwwwwwwwwwwwwwfffffsskffffttk.......",
    "........ksssskkfffffffffwwwwwwwwwwwwfffffffsskkssssk........",
    ".........kkkkkffffffffffffffkkkkfffffffffffssskkkkk.........",
    ".............kfffccccffffffffffffffffffccccsssk.......k.....",
    ".............kfffccccffffffffppffffffffccccsssk......kyk....",
    ".....k.......kfffffffffffffffppffffffffffffsssk.....kyyyk...",
    "....kyk......kffffffffkkffffffffffffkkfffffsssk......kyk....",
    "...kyyyk.....kffffffffffkkffffffffkkfffffffsssk.......k.....",
    "....kyk......kffffffffkkffffffffffffkkfffffsssk.............",
    ".....k.......kfffffffffffffffffffffffffffffsssk....k........",
    "..............kfffffffffffffffffffffffffffsssk....kyk.......",
    ".......k...kkkkffffffffffffffffffffffffffffsskkkk..k........",
    "......kyk.kfffkffffffffffffffffffffffffffffffkffsk..........",
    ".......k.kffppffffffffffffffffffffffffffffffffppssk.........",
    ".........kffpppffffffffffffffffffffffffffffffpppssk.........",
    "..........kffffffffffffffffffffffffffffffffffffssk..........",
    "...........kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk...........",
    "..........ooooooooooooooooooooooooooooooooooooooo...........",
    "........ooooooooooooooooooooooooooooooooooooooooooo.........",
    "..........ooooooooooooooooooooooooooooooooooooooo...........",
    "................ooooooooooooooooooooooooooo.................",
    "............................................................",
    "............................................................",
};

}  // namespace

QImage LeftD1() { return GridPicture(Toppling, FallInk, IceBg); }
QImage FlatView(QRgb bg, QRgb soleColour)
{
    Legend ink = FallInk;
    ink.push_back({'n', soleColour});
    return GridPicture(LyingFlat, ink, bg);
}

QImage LeftD3() { return GridPicture(OnHerSide, FallInk, IceBg); }
QImage SunkInHole() { return GridPicture(Sunk, FallInk, IceBg); }
QImage UpsideDown() { return GridPicture(Upended, FallInk, IceBg); }

}  // namespace drawing
