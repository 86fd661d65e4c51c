// The falls placed by hand, pixel by pixel: toppling, flat on her belly, on
// her side, seated in tears, sunk in a hole and upside down. One legend serves
// them all, with the letters of the stroke grids.
#include "tools/draw_pictures/heroine.h"
#include "tools/draw_pictures/pixel_grid.h"

#include <algorithm>

namespace drawing {

namespace {

const QRgb Water = qRgb(128, 255, 255);       // the water of the hole
const QRgb DeepWater = qRgb(0, 150, 200);     // the dark under a ripple
const QRgb Star = qRgb(255, 200, 0);          // the stars of a bump
const QRgb WailRed = qRgb(220, 0, 0);         // her mouth open in a wail
const QRgb BellyShade = qRgb(196, 200, 236);  // the rim of a belly turned up to the light

const Legend FallInk = {
    {'k', Black},     {'f', Fur},   {'s', FurShade}, {'d', FurStripe}, {'t', Tail},      {'r', Skate},
    {'R', SkateShade}, {'g', Blade}, {'w', White},    {'p', Pink},      {'b', Blush},     {'c', Tear},
    {'o', Shadow},    {'~', Water}, {'D', DeepWater}, {'y', Star},     {'m', WailRed}, {'e', BellyShade},
};

// Toppling over to the right, seen from behind: the body tipped some thirty
// degrees and carried well past the right skate, whose leg slants in under
// her, so that she is falling, not balancing; the body keeps the standing
// pose's width; the standing leg is the standing pose's two pixels of fur,
// straight down into its boot. The left leg is kicked out sideways from the
// lower left of the body, two pixels of fur bent down at the knee, so its boot
// hangs upright with the blade under it, clear of the ice. One arm is flung
// up from the left shoulder, the other hangs bracing at the right flank, each
// a short rounded stub closed by its own outline. The head keeps the standing
// pose's ears, each standing clear of the head line with a notch at its base
// (the upper one rises on straight sides, so it stays round and not a peak);
// the tail hangs from the bottom beside the standing leg.
const Grid Toppling = {
    "............................................................",
    ".......................................kkkk.................",
    "......................................kffffk................",
    ".....................................kffffffk...............",
    ".....................................kffffffk...............",
    ".................................kkkkkffffffkkkk............",
    "................................kfffffffffffffffk...........",
    "...............................kffffffffffffffffk...kkkk....",
    "..............................kffffffffffffffffffk.kffffk...",
    "......................kk.....kffffffffffffffffffffkffffffk..",
    ".....................kffkkkkkfffffffffffffffffffffffffffsk..",
    ".....................kfffffkffffffffffffffffffffffffffffsk..",
    "......................kffffkffffffffffffffffffffffffffssk...",
    ".......................kfffkfffffffffffffffffffffffffssk....",
    "........................kkkfffffffffffffffffffffffffssk.....",
    "..........................kfffffffffffffffffffffffffssk.....",
    "..........................kffffffffffffffffffffffffffssk....",
    "..........................kffffffffffffffffffffffffffssk....",
    "..........................kffffffffffffffffffffffffffssk....",
    "..........................kffffffffffffffffffffffffffssk....",
    "..........................kfffffffffffffffffffffffffsssk....",
    "..........................kffffffffffffffffffffffffsssk.....",
    "...........................kfffffffffffffffffffffffsssk.....",
    "...........................kfffffffffffffffffffffffskssk....",
    "...........................kfffffffffffffffffffffffskssk....",
    ".....................kkkkkkkkfffffffffffffffffffffsskssk....",
    "....................kffffffffffffffffffffffffffffssskssk....",
    "....................kfffffffffffffffffffffffffffsssskkk.....",
    "....................kffkkkkkkfffffffffffffffffsssssk........",
    "....................kffk.....kfffffffffffffffsssssk.........",
    "....................kffk......kkkkffffffffffsssssk..........",
    "...................kkkkkk.....ktttkfffffffssssskk...........",
    "...................krrrrk......kttkfffffsssskkk.............",
    "...................krrrrk.......kkkfskkkkkkk................",
    "...................krrrRk.........kfsk......................",
    "...................kRRRRk.........kfsk......................",
    "..................kggggggk......kkkkkk......................",
    "...................kkkkkk.......krrrrk......................",
    ".........................oooooookrrrrkooooo.................",
    ".....................oooooooooookrrrRkooooooooo.............",
    "...................oooooooooooookRRRRkooooooooooo...........",
    "...................ooooooooooookggggggkoooooooooo...........",
    ".....................oooooooooookkkkkkooooooooo.............",
    ".........................oooooooooooooooooo.................",
    "............................................................",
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
    ".................................knnnnnnkkkkkk..............",
    ".................................krrrrrRknnnnnk.............",
    "..................kk.............krrrrrRknnnnnk.............",
    "...........kkk...kffk............krrrrrRkrrrrRk.............",
    "..........kfffk.kfsffk...........kRRRRRRkrrrrRk.............",
    ".........kffsffkffsfffk...........kkkkkkrrrrrRk.............",
    ".........kffsffkffffffk...........kfffskRRRRRRk.............",
    "........kffffffffffffffk..........kfffskkkkkkk..............",
    "........kfffffffffffffffk.........kfffskkfffsk..............",
    ".......kffffffffffffffffk.........kfffskkfffsk..............",
    ".......kfffffffffffffffffkkkkkkkkkkfffskkfffsk..............",
    ".......kffffffffffffffffffffffffffkfffskkfffsk..............",
    ".......kffkffkfffffffffffffffffffffffffkkfffsk..............",
    ".......kfpfkkffffffdddddffffffffffffffffffffssk.............",
    ".......kfpffffffffffffffdddffffffffffffffffsssk.............",
    ".......kffbbbbffffffffffffffffffffffffffffsskk..............",
    ".......kffbbbbffffffffffffffffffffffffffssskttk.............",
    ".......kfffffffffffffffffffffffffffffsssssskttk.............",
    ".......kfffffffffffffffffffffffffsssssssssskkk..............",
    "........kkkkfffffffffffffffsssssssssssssssskk...............",
    ".......kttffkfffffffssssssssssssssssssssskk.................",
    ".......kttffkssssssssssssssssssssssssskkk...................",
    "........kkkksssssssssssssssssssssskkkk......................",
    "........kkkkkkkkkkkkkkkkkkkkkkkkkkooooooooooooo.............",
    "........ooooooooooooooooooooooooooooooooooooooo.............",
    "........oooooooooooooooooooooooooooooooooooooo..............",
    "..............ooooooooooooooooooooooooooooo.................",
    "............................................................",
    "............................................................",
};

// Fallen on her side, seen from behind: head and ears to the left, the face
// turned down with the eye shut, both legs out to the right from a nick in
// the outline at each hip, the near boot over the far one and further out, a
// black line between them, so that they can't run into one red block.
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
    ".......kkk....kkk...........................................",
    "......kfffk..kfffk..........................................",
    ".....kffsffkkfsffk..........................................",
    ".....kfssfffkfssfkkkk.......................................",
    ".....kfffffffffffffffkkkk...................................",
    "....kffffffffffffffffffffkkkk...............................",
    "....kffffffffffffffffffffffffkkk............................",
    "....kfffffffffffffffffffffffffffkk..........................",
    "...kffffffffffffffffffffffffffffffk.........................",
    "...kfffffffffffffffffffffffffffffffk........................",
    "..kfffffffffffffffffffffffffffffffffk.......................",
    "..kffffkfffkfffffffffffffffffffffffffk.kkkkkkkkkkkkkk.......",
    "..kfpfffkkkfffffffffffffffffffffffffffkffffffkrrrrRgk.......",
    "..kfpfffffffffffddddfffffffffffffffffffffffffkrrrrRgk.......",
    "..kfffbbbbffffffffffdddffffffffffffffsssssssskRRRRRgk.......",
    "..kfffbbbbffffffffffffffffffffffffffffkkkkkkkkkkkkkkk.......",
    "..kffffffffffffffffffffffffffffffffffffffkrrrrRgk...........",
    "..kfffffffffffffffffffffffffffffffffssfffkrrrrRgk...........",
    "..kffffffffffffffffffffffffffffffffsssfffkrrrrRgk...........",
    "...kfffffffffffffffffffffffffffffsssssksskRRRRRgk...........",
    "...kffffffffffffffffffffffffffsssssssk.kkkkkkkkkk...........",
    "....kfffffffffffffffffffffssssssssssk.......................",
    ".....kfffffffffffffffssssssssssssssk........................",
    "......kfffffffffssssssssssssssssssk.........................",
    ".......kkfffsssssssssssssssssssskk..........................",
    ".........kkkssssssssssssssssskkkoooooooooooooo..............",
    "....ooooooookkkkkkkkkkkkkkkkkooooooooooooooooooooo..........",
    "...oooooooooooooooooooooooooooooooooooooooooooooooo.........",
    "...oooooooooooooooooooooooooooooooooooooooooooooooo.........",
    "........oooooooooooooooooooooooooooooooooooooo..............",
    "...................oooooooooooooooo.........................",
    "............................................................",
};

// Seated on the ice from the front, legs forward with the soles of both
// boots to the viewer, crying aloud: eyes squeezed shut, red mouth wide open.
// The tears spurt from the outer corner of each eye, up across the cheek, and
// fly off in an arc to both sides, each drop smaller and lower than the one
// before, so that they read as tears thrown off, not as sparkles. The arms hug
// her belly below the mouth with a row of white between, so that mouth and
// paws stay apart at 1x.
const Grid Wailing = {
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
    ".......kkkk.....kffffffffffffffffffffffffffk.....kkkk.......",
    "......kcwcckk..kffffffkffffffffffffffkfffffsk..kkccwck......",
    "......kcccccck.kcccffffkkffffffffffkkffffccck.kcccccck......",
    "......kcccckk..kfffcccfffkkffffffkkfffcccfffk..kkcccck......",
    ".......kkkk...kffffffffkkffffffffffkkfffffffsk...kkkk.......",
    "..............kfffffffkffffffffffffffkfffffssk..............",
    "..............kffffffffffffffppffffffffffffssk..............",
    "....kkk.......kfffbbbffffffffppffffffffbbbfssk.......kkk....",
    "...kccck......kffbbbbbffffwwkkkkwwffffbbbbbssk......kccck...",
    "...kccck......kfffbbbfffwwwkmmmmkwwwfffbbbfssk......kccck...",
    "...kccck......kffffffffwwwkmmmmmmkwwwffffffssk......kccck...",
    "....kkk.......kffffffwwwwwkmmmmmmkwwwwwfffsssk.......kkk....",
    "..............kffffffwwwwwkmppppmkwwwwwfffsssk..............",
    "..............kfffffwwwwwwwkppppkwwwwwwwfssssk..............",
    "..kk..........kfffffwwwwwwwwkkkkwwwwwwwwfssssk..........kk..",
    ".kcck..........kffffkkkkkkwwwwwwwwkkkkkkssssk..........kcck.",
    ".kcck..........kffffffffttkwwwwwwkttffffssssk..........kcck.",
    "..kk...........kfffffffftttkwwwwktttffffssssk...........kk..",
    "................kfffffffttkwwwwwwkttfffffssk................",
    ".................kfkkkkkkkwwwwwwwwkkkkkkksk.................",
    ".................kffwwwwwwwwwwwwwwwwwwwwssk.................",
    "..................kkkkkkwwwwwwwwwwwwkkkkkk..................",
    "..................krrgrrkwwwwwwwwwwkrrgrrk..................",
    ".................krrrgrrrkwwwwwwwwkrrrgrrrk.................",
    ".................krrrgrrrkwwwwwwwwkrrrgrrrk.................",
    ".................krrrgrrRkwwwwwwwwkrrrgrrRk.................",
    "..............oookrrrgrRRkwwwwwwwwkrrrgrRRkooo..............",
    "...........oooooookrrgRRkkkkkkkkkkkkrrgRRkooooooo...........",
    "...........ooooooookkkkkooooooooooookkkkkoooooooo...........",
    "..............oooooooooooooooooooooooooooooooooo............",
    "...................oooooooooooooooooooooo...................",
    "............................................................",
};

// Seated the same way, crying quietly: the wail with these rows in place of
// its rows 11 to 32, the head top and the legs being the same: brows raised,
// tears running from her eyes, mouth shut, the arms hugging her belly as in
// the wail. The blush sits a pixel further out and lower than in the wail,
// with fur between it and the tears, which would otherwise run into it.
const int WeepingFrom = 11;
const Grid WeepingRows = {
    ".................kfffffffkkkffffkkkfffffffk.................",
    ".................kffffkkkffffffffffkkkffffk.................",
    "................kffffffffffffffffffffffffffk................",
    "...............kffffffffkffffffffffkfffffffsk...............",
    "...............kfffffffkwkffffffffkwkffffffsk...............",
    "...............kfffffffkkkffffffffkkkfffffffk...............",
    "..............kffffffffkkkffffffffkkkfffffffsk..............",
    "..............kfffffffcckffffffffffkccfffffssk..............",
    "..............kffffffcccfffffppfffffcccffffssk..............",
    "..............kffffffcccfffffppfffffcccffffssk..............",
    "..............kffbbbffccffwwwwwwwwffccffbbbssk..............",
    "..............kfbbbbbfccwwwkkkkkkwwwccfbbbbbsk..............",
    "..............kffbbbfffwwwwwwwwwwwwwwfffbbbssk..............",
    "..............kffffffwwwwwwwwwwwwwwwwwwfffsssk..............",
    "..............kffffffkkkkkwwwwwwwwkkkkkfffsssk..............",
    "..............kfffffffffttkwwwwwwkttfffffssssk..............",
    "..............kffffffffftttkwwwwktttfffffssssk..............",
    "...............kffffffffttkwwwwwwkttfffffsssk...............",
    "...............kfffkkkkkkkwwwwwwwwkkkkkkksssk...............",
    "...............kfffwwwwwwwwwwwwwwwwwwwwwwsssk...............",
    "................kffwwwwwwwwwwwwwwwwwwwwwwssk................",
    ".................kfwwwwwwwwwwwwwwwwwwwwwwsk.................",
};

// Sunk to the shoulders in a hole: the water fills the lower part, its edge
// rippling, with a ring where she meets it and the splash flung up. Her sides
// end at the waterline, so that she is in the water, not in front of it.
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
    ".................kffffk...kkkkkkkk...kffffk.................",
    "............k...kffffffkkkffffffffkkkffffffk...k............",
    "...........kck..kffffffffffffffffffffffffffk..kck...........",
    "...........kck..kffffffffffffffffffffffffffk..kck...........",
    "............k....kffffffffffffffffffffffffk....k............",
    "..................kffffffffffffffffffffffk..................",
    ".......k..........kffffffffffffffffffffffk..........k.......",
    "......kck........kffffffffffffffffffffffffk........kck......",
    "......kck........kffffffffffffffffffffffffk........kck......",
    ".......k........kfffffffffffffffffffffffffsk........k.......",
    "................kfffffffffffffffffffffffffsk................",
    "...............kffffffffffffffffffffffffffssk...............",
    ".....DDDDDD....kfffffffffffffffffffffffffsssk....DDDDDD.....",
    "DDDDD~~~~~~DDwwkffffffffffffffffffffffffsssskwwDD~~~~~~DDDDD",
    "~~~~~~~~~ww~~~~kffffffffffffffffffffffffssssk~~~~ww~~~~~~~~~",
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
    "~~~~~~~~~~~~~~~~wwww~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~",
    "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~",
    "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~",
};

// Upside down after the log, seen from the front: the head squashed on the
// ice with the ears pressed flat and the face upside down, eyes squeezed shut;
// a waist nicked into both sides parts the head from the body. The white belly
// is an oval, so that it can't read as a visor; the legs go up as outlined fur
// to the boots, which turn their toes out and their grey blades to the sky,
// so that they can't read as horns.
const Grid Upended = {
    "............................................................",
    "........kkkkkkkkkk........................kkkkkkkkkk........",
    ".......kggggggggggk......................kggggggggggk.......",
    ".....kkkkkkkkkkkkkkk....................kkkkkkkkkkkkkkk.....",
    "....krrrrrrrrrrrrrrrk..................krrrrrrrrrrrrrrrk....",
    "....kRrrrrrrrrrrrrrRk..................kRrrrrrrrrrrrrrRk....",
    ".....kRRRRRRRrrrrrRRk..................kRRrrrrrRRRRRRRk.....",
    "......kkkkkkkkRRRRRRk..................kRRRRRRkkkkkkkk......",
    ".............kkkkkkkk..................kkkkkkkk.............",
    ".............kffffffkkkkkkkkkkkkkkkkkkkkffffssk.............",
    ".............kffffffkffffffffffffffffffkffffssk.............",
    ".............kffffffkffffwwwwwwwwweffffkffffssk.............",
    ".............kffffffkfffwwwwwwwwwwwefffkffffssk.............",
    "............kffffffffffwwwwwwwwwwwwweffffffffssk............",
    "...........kfffffffffwwwwwwwwwwwwwwwwwefffffffssk...........",
    "...........kffffffffwwwwwwwwwwwwwwwwwwweffffffssk...........",
    "......kkkkkkffffffffwwwwwwwwwwwwwwwwwwweffffffffkkkkkk......",
    ".....kffffffffffffffwwwwwwwwwwwwwwwwwwweffffffffffffssk.....",
    "....kttfffffffffffffwwwwwwwwwwwwwwwwwwwefffffffffffffttk....",
    "....kttfffffffffffffwwwwwwwwwwwwwwwwwwwefffffffffffffttk....",
    ".....ksssskfffffffffwwwwwwwwwwwwwwwwwwwefffffffffkssssk.....",
    "......kkkkkffffffffffwwwwwwwwwwwwwwwwweffffffffffkkkkk......",
    "...........kffffffffffwwwwwwwwwwwwweeeffffffffssk...........",
    "............kffffffffffffeeeeeeeeeeffffffffffssk............",
    ".............kkffffffffffffffffffffffffffffsskk.............",
    "...............kffffffffffffffffffffffffffssk...............",
    "..............kffffffffffffffffffffffffffffssk..............",
    ".............kffffffffffffffkkkkffffffffffffssk........k....",
    "............kffbbbbffffffffffffffffffffffbbbbssk......kyk...",
    "....k.......kfffbbbbffffffffffffffffffffbbbbfssk.....kyyyk..",
    "...kyk......kffffffffffffffffppffffffffffffffssk......kyk...",
    "..kyyyk.....kffffffffkkffffffppffffffkkffffffssk.......k....",
    "...kyk......kffffffffffkkffffffffffkkffffffffssk............",
    "....k.......kffffffffkkffffffffffffffkkffffffssk............",
    ".......k...kkkkffffffffffffffffffffffffffffffkkkk...k.......",
    "......kyk.kfffkffffffffffffffffffffffffffffffkfssk.kyk......",
    ".......k.kffppffffffffffffffffffffffffffffffffppssk.k.......",
    ".........kffpppffffffffffffffffffffffffffffffpppssk.........",
    "..........kffffffffffffffffffffffffffffffffffffssk..........",
    "...........kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk...........",
    "..........oooooooooooooooooooooooooooooooooooooooo..........",
    "........oooooooooooooooooooooooooooooooooooooooooooo........",
    "........oooooooooooooooooooooooooooooooooooooooooooo........",
    "............oooooooooooooooooooooooooooooooooooo............",
    "............................................................",
};

}  // namespace

QImage LeftD1() { return GridPicture(Toppling, FallInk, IceBg); }
QImage LeftD3() { return GridPicture(OnHerSide, FallInk, IceBg); }
QImage Crush(bool wailing)
{
    if (wailing) return GridPicture(Wailing, FallInk, IceBg);
    Grid weeping = Wailing;
    std::copy(WeepingRows.begin(), WeepingRows.end(), weeping.begin() + WeepingFrom);
    return GridPicture(weeping, FallInk, IceBg);
}
QImage SunkInHole() { return GridPicture(Sunk, FallInk, IceBg); }
QImage UpsideDown() { return GridPicture(Upended, FallInk, IceBg); }

QImage FlatView(QRgb bg, QRgb soleColour)
{
    Legend ink = FallInk;
    ink.push_back({'n', soleColour});
    return GridPicture(LyingFlat, ink, bg);
}

}  // namespace drawing
