#include "tools/draw_pictures/course.h"

#include "tools/draw_pictures/heroine.h"
#include "tools/draw_pictures/pixel_grid.h"
#include "tools/draw_pictures/raster.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <iterator>
#include <string_view>

namespace drawing {

// ------------------------------------------------------------ start lights

// One lamp, placed by hand so both rings stay clean circles: the sunk grey rim
// (lit at its lower right, where the hole's edge faces the light), the black
// ring round the glass, the glass shaded at its lower right and a glint at its
// upper left, large when lit and a faint speck when not.
const Grid Lamp = {
    ".......aaaaaaa........",
    ".....aaaaaaaaaaa......",
    "....aaaakkkkkaaaa.....",
    "...aaakkfffffkkaaa....",
    "..aakkfffffffffkkaa...",
    ".aaakfffGGfffffskaaah.",
    ".aakfffggfffffffskaah.",
    "aaakffGGffffffffskaaah",
    "aakffffffffffffffskaah",
    "aakffffffffffffffskaah",
    "aakfffffffffffffsskaah",
    "aakfffffffffffffsskaah",
    "aakffffffffffffssskaah",
    "aaakffffffffffssskaaah",
    ".aakfffffffffsssskaah.",
    ".aaakffffffssssskaaah.",
    "..aakkffssssssskkaah..",
    "...aaakkssssskkaaahh..",
    "....aaaakkkkkaaaahh...",
    ".....aaaaaaaaaaahh....",
    ".....hhaaaaaaahh......",
    ".......hhhhhhh........",
};

QImage Signal(int lit)
{
    QImage img = Blank(75, 30, qRgb(168, 168, 176));
    // raised panel: light upper-left edge, dark lower-right edge
    for (int i = 0; i < 2; ++i) {
        FillRect(img, i, i, 74 - i, i, qRgb(232, 232, 236));
        FillRect(img, i, i, i, 29 - i, qRgb(232, 232, 236));
        FillRect(img, i, 29 - i, 74 - i, 29 - i, qRgb(88, 88, 96));
        FillRect(img, 74 - i, i, 74 - i, 29 - i, qRgb(88, 88, 96));
    }
    const int centres[3] = {14, 37, 60};
    for (int i = 0; i < 3; ++i) {
        const bool red = i == 2;
        const bool on = i == lit;
        QRgb fill = red ? (on ? qRgb(255, 40, 40) : qRgb(100, 0, 0)) : (on ? qRgb(150, 150, 255) : qRgb(0, 0, 96));
        QRgb shade = red ? (on ? qRgb(220, 0, 0) : qRgb(72, 0, 0)) : (on ? qRgb(112, 112, 240) : qRgb(0, 0, 72));
        const Legend ink = {
            {'a', qRgb(96, 96, 104)}, {'h', qRgb(232, 232, 236)}, {'k', Black}, {'f', fill}, {'s', shade},
            {'G', on ? White : fill},                    // the glint's outer part, lit only
            {'g', on ? White : Mix(fill, White, 0.35)},  // its core
        };
        PaintGrid(img, {centres[i] - 10, 4}, Lamp, ink);
    }
    return img;
}

// ------------------------------------------------------------ course objects

namespace {

// The race shrinks the roadside objects and hazards to half their size and
// less, without smoothing, so a line one pixel wide drops out in places. Their
// outlines and strokes are two pixels wide: each black pixel also darkens its
// right, lower and lower-right neighbours inside `area`.
void Bolden(QImage& img, QRect area)
{
    const QImage before = img.copy();
    area &= img.rect();
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            if ((before.pixel(x, y) & 0xffffffu) != (Black & 0xffffffu)) continue;
            for (QPoint d : {QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)})
                if (area.contains(QPoint(x, y) + d)) img.setPixel(x + d.x(), y + d.y(), Black);
        }
}

void Bolden(QImage& img) { Bolden(img, img.rect()); }

// Small figures placed by hand, whose inner lines would run together if
// widened: they are painted on a layer of their own and only their outer
// outline grows, by one pixel out into what lies around them.
struct Placed {
    QPoint at;
    const Grid* grid;
};

void PaintOutlined(QImage& img, const Legend& legend, std::initializer_list<Placed> grids)
{
    const QRgb clear = qRgb(1, 2, 3);
    QImage layer = Blank(img.width(), img.height(), clear);
    for (const Placed& g : grids) PaintGrid(layer, g.at, *g.grid, legend);
    auto black = [&](QPoint p) { return layer.rect().contains(p) && (layer.pixel(p) & 0xffffffu) == 0; };
    for (int y = 0; y < layer.height(); ++y)
        for (int x = 0; x < layer.width(); ++x) {
            const QPoint p(x, y);
            if (layer.pixel(p) != clear) img.setPixel(p, layer.pixel(p));
            else if (black(p + QPoint(1, 0)) || black(p - QPoint(1, 0)) || black(p + QPoint(0, 1)) || black(p - QPoint(0, 1)))
                img.setPixel(p, Black);
        }
}

// The boards' lettering, placed by hand. The race shrinks a board to half its
// size and less without smoothing, keeping one row and one column in two: so
// every stroke and every gap between strokes is at least two pixels wide, and
// the letters stay whole and apart down to half size. The snow board's few
// large letters, with strokes and gaps of three, still read at a third.
struct BoardLetter {
    char16_t letter;
    Grid rows;
};

const BoardLetter SmallBoardLetters[] = {
    {u'み',
     {".#######.....",
      ".#######.....",
      ".....###.....",
      "....###...##.",
      "....##....##.",
      "...##.....##.",
      "...##########",
      "..###########",
      "..##..##..##.",
      ".##..##...##.",
      ".##.###...##.",
      ".#####....##.",
      "..###....##..",
      "........##..."}},
    {u'ん',
     {".....##......",
      ".....##......",
      "....##.......",
      "....##.......",
      "...##........",
      "...##........",
      "..######.....",
      "..#######....",
      ".##....##....",
      ".##....##....",
      "##.....##..##",
      "##.....##..##",
      "##......####.",
      "##.......##.."}},
    {u'べ',
     {".......##..##",
      ".......##..##",
      "........#...#",
      ".............",
      "...##........",
      "..####.......",
      ".##..##......",
      "##....##.....",
      "#......##....",
      "........##...",
      ".........##..",
      "..........##.",
      "...........##",
      "............#"}},
    {u'る',
     {".#########...",
      ".#########...",
      "......###....",
      "....####.....",
      "..########...",
      ".##########..",
      "##.......###.",
      "##........##.",
      "....####..##.",
      "...######.##.",
      "..##...#####.",
      "..##...####..",
      "...#######...",
      "....#####...."}},
    {u'王',
     {"#############",
      "#############",
      "......##.....",
      "......##.....",
      "......##.....",
      "..#########..",
      "..#########..",
      "......##.....",
      "......##.....",
      "......##.....",
      "......##.....",
      "#############",
      "#############",
      "............."}},
    {u'国',
     {"##############",
      "##############",
      "##..........##",
      "##..........##",
      "##..######..##",
      "##..######..##",
      "##....##....##",
      "##....##....##",
      "##..######..##",
      "##..######..##",
      "##..........##",
      "##..........##",
      "##############",
      "##############"}},
    {u'よ',
     {"......##.....",
      "......##.....",
      "......#######",
      "......#######",
      "......##.....",
      "......##.....",
      "......##.....",
      "..########...",
      ".#########...",
      "##....##.###.",
      "##....##..###",
      "##...###...##",
      ".#######.....",
      "..#####......"}},
    {u'う',
     {"....######...",
      "....######...",
      ".............",
      ".............",
      ".#########...",
      "###########..",
      ".........###.",
      "..........##.",
      "..........##.",
      ".........###.",
      "........####.",
      "......#####..",
      "...######....",
      "..####......."}},
    {u'こ',
     {"..#########..",
      "..#########..",
      ".............",
      ".............",
      ".............",
      ".............",
      ".............",
      ".............",
      "##...........",
      "##...........",
      "##...........",
      ".############",
      "..###########",
      "............."}},
    {u'そ',
     {".#########...",
      ".#########...",
      "......####...",
      "....####.....",
      "...###.......",
      "#############",
      "#############",
      "....##.......",
      "....##.......",
      "....##.......",
      "....##.......",
      "....###......",
      ".....#######.",
      "......######."}},
    {u'！',
     {"....##.......",
      "....##.......",
      "....##.......",
      "....##.......",
      "....##.......",
      "....##.......",
      "....##.......",
      "....##.......",
      ".............",
      ".............",
      "....##.......",
      "....##.......",
      ".............",
      "............."}},
};

const BoardLetter LargeBoardLetters[] = {
    {u'ゆ',
     {"............###......",
      "###.........###......",
      "###.........###......",
      "###.......#######....",
      "###.....###########..",
      "###....###..###..####",
      "###...###...###...###",
      "###...###...###...###",
      "###...###...###...###",
      "###...###...###...###",
      "###...###...###..####",
      "####.####...###.####.",
      ".#######....#######..",
      "..#####.....######...",
      "............###......",
      "...........###.......",
      "..........###........",
      "........####.........",
      "......####..........."}},
    {u'き',
     {".....###...........",
      ".....###...........",
      "################...",
      "################...",
      "################...",
      ".......###.........",
      ".......###.........",
      "###################",
      "###################",
      "###################",
      ".........###.......",
      "..........###......",
      "..........###......",
      "....########.......",
      "..#########........",
      ".######............",
      ".###...............",
      ".###...............",
      ".#################.",
      "..################.",
      "...##############.."}},
    {u'！',
     {"###",
      "###",
      "###",
      "###",
      "###",
      "###",
      "###",
      "...",
      "...",
      "...",
      "###",
      "###",
      "###"}},
};

template <size_t N>
const Grid& BoardLetterGrid(const BoardLetter (&letters)[N], char16_t letter)
{
    for (const BoardLetter& l : letters)
        if (l.letter == letter) return l.rows;
    std::fprintf(stderr, "no board letter U+%04X\n", unsigned(letter));
    std::exit(1);
}

// A line of letters from left to right, `gap` pixels apart, their tops at `topLeft`.
template <size_t N>
void PaintBoardLine(QImage& img, const BoardLetter (&letters)[N], QPoint topLeft, std::u16string_view text, int gap, QRgb ink)
{
    for (char16_t letter : text) {
        const Grid& g = BoardLetterGrid(letters, letter);
        PaintGrid(img, topLeft, g, {{'#', ink}});
        topLeft.rx() += int(g.front().size()) + gap;
    }
}

// A column of letters from the top down, `gap` pixels apart, each centred on `centreX`.
template <size_t N>
void PaintBoardColumn(QImage& img, const BoardLetter (&letters)[N], int centreX, int top, std::u16string_view text, int gap, QRgb ink)
{
    for (char16_t letter : text) {
        const Grid& g = BoardLetterGrid(letters, letter);
        PaintGrid(img, {centreX - int(g.front().size()) / 2, top}, g, {{'#', ink}});
        top += int(g.size()) + gap;
    }
}

// A cheering blue hamster seen from the front: a round body with a white
// belly set off from the snow by its shading, happy eyes, arms thrown up, red
// skates. Origin on the ice under her middle; about 57 units high.
Parts Spectator()
{
    const QRgb bellyShade = qRgb(200, 214, 240);
    Parts p;
    for (int s : {-1, 1}) {
        p.push_back(Shaded(Oval(s * 20.5, -42, 4.5, 9.5, Fur, GArm, s * 28), FurShade));
        p.push_back(Oval(s * 24.5, -50, 3.6, 3.2, Tail, GArm));  // the paw
    }
    for (int s : {-1, 1}) p.push_back(Shaded(Oval(s * 14, -49, 6, 6, Fur, GBody), FurShade));
    p.push_back(Shaded(Oval(0, -28, 21, 23.5, Fur, GBody), FurShade));
    for (int s : {-1, 1}) p.push_back(Oval(s * 14, -50, 3, 3, Pink));
    p.push_back(Shaded(Oval(0, -15.5, 13.5, 10.5, White), bellyShade));
    for (int s : {-1, 1}) {
        p.push_back(Arc(s * 7.5, -32.5, 3.4, 3, 1.2, -1, Black));
        p.push_back(Oval(s * 13, -27, 3, 1.8, Blush));
    }
    p.push_back(Oval(0, -29.5, 1.8, 1.3, Pink));
    p.push_back(Line({-2.5, -26.5}, {2.5, -26.5}, 1.0, Black));
    for (int s : {-1, 1}) {
        p.push_back(Shaded(Oval(s * 8, -3.8, 6.5, 3.6, Skate, GSkate), SkateShade));
        p.push_back(Rect(s * 8, -0.2, 6.5, 0.8, Blade, GSkate));
    }
    return p;
}

// The same hamster small, placed by hand: at this size a rasterised face
// loses its eyes. 22 by 23 pixels; a crown or a knitted hat goes on top.
const Grid SmallSpectator = {
    "...kkk..........kkk...",
    "..kfffk........kfffk..",
    ".kfppfkkkkkkkkkkfppfk.",
    ".kfppkffffffffffkppfk.",
    "..kkffffffffffffffkk..",
    "..kffffffffffffffffk..",
    ".kffffffffffffffffffk.",
    ".kfffkkffffffffkkfffk.",
    ".kffkffkffffffkffkffk.",
    "kfcccfffffppfffffcccfk",
    "kffccfffffkkfffffccffk",
    "kfffffwwwwwwwwwwfffffk",
    "kffffwwwwwwwwwwwwffffk",
    "kfffwwwwwwwwwwwwwwfffk",
    "kfffwwwwwwwwwwwwwwfffk",
    "kfffwwwwwwwwwwwwwwfffk",
    ".kfffwwwwwwwwwwwwfffk.",
    ".kfffbwwwwwwwwwwbfffk.",
    "..kfffbbbbbbbbbbfffk..",
    "...kkkkkkkkkkkkkkkk...",
    "...krrrrrrkkrrrrrrk...",
    "...kddddddkkddddddk...",
    "...kgggggk..kgggggk...",
};

const Grid SmallCrown = {  // over columns 6 to 15, its band on the head's outline
    "y...yy...y",
    "yy.yyyy.yy",
    "yyyyyyyyyy",
    "yyyyrryyyy",
    "oooooooooo",
};

const Grid SmallKnitHat = {  // over columns 2 to 19, its brim over the ears
    ".......kkkk.......",
    "......kwwwwk......",
    "......kwwwwk......",
    "....kkkkkkkkkk....",
    "...kGGGGGGGGGGk...",
    "..kDDDDDDDDDDDDk..",
    "..kGGGGGGGGGGGGk..",
    ".kDDDDDDDDDDDDDDk.",
    "kwwwwwwwwwwwwwwwwk",
    "kwwwwwwwwwwwwwwwwk",
    "kkkkkkkkkkkkkkkkkk",
};

const Legend SmallInk = {{'k', Black},           {'f', Fur},
                         {'p', Pink},            {'c', Blush},
                         {'w', White},           {'b', qRgb(200, 214, 240)},
                         {'r', Skate},           {'d', SkateShade},
                         {'g', Blade},           {'y', qRgb(255, 220, 0)},
                         {'o', qRgb(216, 160, 0)}, {'G', qRgb(0, 150, 60)},
                         {'D', qRgb(0, 110, 40)}};

}  // namespace

// A board on two brown posts standing in the snow; the board fills the picture above them.
QImage Board(QRgb face, bool frame, int bottom = 60)
{
    QImage img = Blank(100, 80, White);
    for (int px : {22, 72}) {
        FillRect(img, px, bottom, px + 5, 77, Post);
        FillRect(img, px + 4, bottom, px + 5, 77, PostShade);
        FillRect(img, px - 1, bottom, px - 1, 77, Black);
        FillRect(img, px + 6, bottom, px + 6, 77, Black);
        FillRect(img, px - 2, 78, px + 8, 79, qRgb(200, 220, 224));
    }
    FillRect(img, 0, 0, 99, bottom, Black);
    FillRect(img, frame ? 2 : 1, frame ? 2 : 1, frame ? 97 : 98, bottom - (frame ? 2 : 1), face);
    return img;
}

// A rounded tree of leafy lumps, each lump capped by its own drift of snow
// that follows the lump's top and hangs down in uneven lobes.
QImage Tree()
{
    const QRgb leaf = qRgb(0, 160, 64), leafShade = qRgb(0, 112, 48);
    const QRgb bark = qRgb(128, 72, 24), barkShade = qRgb(90, 48, 16);
    QImage img = Blank(100, 80, White);
    ShadowOval(img, 50, 73.5, 26, 4);
    struct Lump {
        double x, y, rx, ry;
    };
    const Lump lumps[] = {{50, 19, 17, 12}, {34, 33, 16, 11}, {66, 33, 16, 11},
                          {23, 46, 13, 9},  {50, 44, 17, 11}, {77, 46, 13, 9}};
    Parts t;
    t.push_back(Shaded(Rect(50, 62, 5.5, 11.5, bark, 1), barkShade));
    t.push_back(Line({48, 55}, {48, 70}, 1, barkShade, 0));
    for (const Lump& l : lumps) t.push_back(Shaded(Oval(l.x, l.y, l.rx, l.ry, leaf, 2), leafShade));
    Draw(img, t, {0, 0});
    Bolden(img);
    // snow on every lump whose top shows: from its outline down an uneven depth
    const QRgb snowShade = qRgb(176, 204, 224);
    Dice dice(3);
    for (size_t i = 0; i < std::size(lumps); ++i) {
        const Lump& l = lumps[i];
        const double phase = dice.Below(60) / 10.0;
        const double thickness = i == 0 ? 0.85 : i < 3 ? 0.6 : 0.45;  // the deepest snow on top
        for (int x = int(l.x - l.rx) + 1; x < int(l.x + l.rx); ++x) {
            const double u = (x + 0.5 - l.x) / l.rx;
            if (std::abs(u) >= 0.92) continue;
            const double top = l.y - l.ry * std::sqrt(1 - u * u);
            const double depth = l.ry * thickness + 1.6 * std::sin(x / 2.3 + phase) + 1.2 * std::sin(x / 1.3 + 2 * phase);
            const int bottom = int(std::lround(top + std::max(2.0, depth * (1 - 0.6 * u * u))));
            for (int y = int(top); y <= bottom && y < 80; ++y) {
                const QRgb c = img.pixel(x, y);
                if (c != leaf && c != leafShade) continue;
                bool hidden = false;  // under a lump drawn later
                for (size_t j = i + 1; j < std::size(lumps); ++j)
                    hidden = hidden || InEllipse(QPointF(x + 0.5 - lumps[j].x, y + 0.5 - lumps[j].y), lumps[j].rx, lumps[j].ry);
                if (hidden) continue;
                const QRgb below = y + 1 < 80 ? img.pixel(x, y + 1) : Black;
                img.setPixel(x, y, (y == bottom && (below == leaf || below == leafShade)) ? snowShade : White);
            }
        }
    }
    return img;
}

// The welcome board: the red lettering on a pale panel, so it stands out from
// the green, above the queen in her crown. Set as a sign, the kingdom's name
// over the welcome, so that six letters to the line can be wide enough.
QImage KingdomBoard()
{
    const QRgb green = qRgb(0, 136, 56);
    QImage img = Board(green, true, 67);
    Bolden(img);
    FillRect(img, 2, 3, 97, 38, Black);
    FillRect(img, 5, 5, 94, 36, qRgb(255, 250, 224));
    const QRgb red = qRgb(220, 0, 0);
    PaintBoardLine(img, SmallBoardLetters, {5, 6}, u"みんべる王国", 2, red);
    PaintBoardLine(img, SmallBoardLetters, {17, 22}, u"ようこそ！", 2, red);
    // she stands on the board's lower edge, which her outline joins
    PaintOutlined(img, SmallInk, {{{39, 43}, &SmallSpectator}, {{45, 41}, &SmallCrown}});
    return img;
}

Parts KnitHat(double y, double r, QRgb a, QRgb b, bool pompom = true)
{
    Parts hat;
    Part dome = Arc(0, y, r, r * 0.85, r, -1, a, GHat);
    dome.shaded = true;
    dome.shade = b;
    dome.stripes = 2;
    hat.push_back(dome);
    hat.push_back(Rect(0, y + 1, r + 0.5, 1.6, b == White ? a : White, GHat));
    if (pompom) hat.push_back(Oval(0, y - r * 0.85 - 1.5, 3, 3, White, GPom));
    return hat;
}

QImage SnowCountryBoard()
{
    QImage img = Board(qRgb(0, 24, 112), true, 64);
    // a figure bundled in a red coat, only her face out
    Parts p;
    p.push_back(Shaded(Oval(0, -16, 17, 16, qRgb(210, 0, 0), GBody), qRgb(150, 0, 0)));
    p.push_back(Rect(0, -14, 1.0, 13, White));               // the coat's front edge
    p.push_back(Shaded(Oval(0, -34, 11, 10, Fur, GTail), FurShade));
    p.push_back(Oval(0, -30.5, 1.2, 0.9, Pink));
    p.push_back(Oval(-7, -30.5, 2, 1.2, Blush));
    p.push_back(Oval(7, -30.5, 2, 1.2, Blush));
    p.push_back(Rect(0, -25, 10, 2, qRgb(255, 255, 255), GArm));  // white scarf
    Append(p, KnitHat(-39, 11, qRgb(220, 0, 0), White));
    Draw(img, p, {36, 61});
    Bolden(img);
    // her eyes after the widening, which would run them into the hat's brim
    for (int x : {31, 39}) FillRect(img, x, 27, x + 1, 28, Black);
    // snow! in a column beside her, few letters so they can be large
    PaintBoardColumn(img, LargeBoardLetters, 78, 3, u"ゆき！", 3, qRgb(255, 230, 0));
    return img;
}

QImage SnowmanAndFriend()
{
    QImage img = Blank(100, 80, White);
    ShadowOval(img, 34, 74, 22, 4);
    ShadowOval(img, 77, 75, 14, 3);
    const QRgb snow = White, snowShade = qRgb(210, 228, 240);
    Parts s;
    s.push_back(Shaded(Oval(-10, -46, 4, 4, snow, 1), snowShade));
    s.push_back(Shaded(Oval(10, -46, 4, 4, snow, 1), snowShade));
    s.push_back(Shaded(Oval(0, -17, 19, 17, snow, 1), snowShade));
    s.push_back(Shaded(Oval(0, -38, 13, 11, snow, 1), snowShade));
    s.push_back(Oval(-5, -39, 1.5, 1.8, Black));
    s.push_back(Oval(5, -39, 1.5, 1.8, Black));
    s.push_back(Oval(0, -35.5, 1.4, 1.1, Pink));
    s.push_back(Shaded(Polygon({{-8, -46}, {-6, -56}, {6, -56}, {8, -46}}, qRgb(220, 0, 0), 2), qRgb(160, 0, 0)));
    s.push_back(Rect(0, -46.5, 9, 1.2, qRgb(160, 0, 0), 2));
    s.push_back(Oval(-2, -14, 1.3, 1.3, qRgb(60, 60, 60)));
    s.push_back(Oval(-2, -8, 1.3, 1.3, qRgb(60, 60, 60)));
    Draw(img, s, {34, 74.5});

    // the snowman's lines all widen; his small friend, placed by hand, only
    // grows her outline
    Bolden(img);
    // whiskers one pixel thin, two a side so that one of them stays when shrunk
    for (int side : {-1, 1})
        for (int k = 0; k <= 9; ++k) {
            const int x = side > 0 ? 37 + k : 30 - k;  // mirrored about the middle, 33.5
            Put(img, x, 40 - k / 4, Black);
            Put(img, x, 42 + k / 5, Black);
        }
    PaintOutlined(img, SmallInk, {{{66, 53}, &SmallSpectator}, {{68, 47}, &SmallKnitHat}});
    return img;
}

// The two spectators fill three quarters of the picture's height, so that
// they still read when the race shows them small.
QImage Cheering()
{
    QImage img = Blank(100, 80, White);
    ShadowOval(img, 70, 64, 12, 2.5);
    ShadowOval(img, 36, 76, 20, 3.5);
    // behind: waving a small red flag
    Parts b = Spectator();
    b.push_back(Line({24.5, -47}, {25.5, -78}, 2.6, qRgb(120, 64, 16)));  // no edge: it would hide the wood
    b.push_back(Polygon({{24.5, -78}, {6, -71}, {24.5, -63}}, qRgb(230, 0, 0), GHat));
    Draw(img, b, {70, 64}, 0, 0.8);
    // in front: facing the viewer, smiling, arms thrown up
    Draw(img, Spectator(), {36, 76.5}, 0, 1.04);
    Bolden(img);
    return img;
}

// A stroke along part of an ellipse, from one angle to another (degrees, y down).
void ArcStroke(Parts& p, QPointF c, double rx, double ry, double from, double to, double width, QRgb fill, int group)
{
    const int steps = 12;
    auto at = [&](double deg) {
        const double a = deg * M_PI / 180.0;
        return c + QPointF(rx * std::cos(a), ry * std::sin(a));
    };
    for (int k = 0; k < steps; ++k)
        p.push_back(Line(at(from + (to - from) * k / steps), at(from + (to - from) * (k + 1) / steps), width, fill, group));
}

// GOAL!! in thick painted block letters, each with its own black edge, so the
// word survives being shrunk to a third of its size on the course.
Parts GoalLetters(QRgb ink, double width)
{
    Parts p;
    int group = 20;
    double x = 0;
    const double gap = 2.6, half = width / 2;
    auto next = [&](double letterWidth) {
        const double centre = x + letterWidth / 2;
        x += letterWidth + gap;
        ++group;
        return centre;
    };
    double c = next(13 + width);  // G
    ArcStroke(p, {c, 0}, 6.5, 9.5, 35, 322, width, ink, group);
    p.push_back(Line({c + 1.5, 1}, {c + 6.5, 1}, width, ink, group));
    p.push_back(Line({c + 6.5, 1}, {c + 6.5, 5}, width, ink, group));
    c = next(13 + width);  // O
    Part o = Arc(c, 0, 6.5 + half, 9.5 + half, width, 0, ink, group);
    p.push_back(o);
    c = next(14 + width);  // A
    p.push_back(Line({c - 7, 9.5}, {c, -9.5}, width, ink, group));
    p.push_back(Line({c, -9.5}, {c + 7, 9.5}, width, ink, group));
    p.push_back(Line({c - 3.5, 3.5}, {c + 3.5, 3.5}, width * 0.8, ink, group));
    c = next(8 + width);  // L
    p.push_back(Line({c - 4, -9.5}, {c - 4, 9.5}, width, ink, group));
    p.push_back(Line({c - 4, 9.5}, {c + 4, 9.5}, width, ink, group));
    for (int bang = 0; bang < 2; ++bang) {
        c = next(width);
        p.push_back(Line({c, -9.5}, {c, 3}, width, ink, group));
        p.push_back(Oval(c, 9.5, half, half, ink, ++group));
    }
    for (Part& part : p) {  // centre the word on the origin
        part.c.rx() -= (x - gap) / 2;
        if (part.shape == Shape::Stroke) part.r.rx() -= (x - gap) / 2;
    }
    return p;
}

QImage GoalBoard()
{
    QImage img = Board(Black, false, 62);
    std::vector<QPointF> star;
    const int points = 14;
    for (int i = 0; i < points * 2; ++i) {
        const double a = M_PI * i / points;
        const double r = (i & 1) ? 0.72 : 1.0;
        star.push_back({49.5 + 48 * r * std::cos(a), 31 + 31 * r * std::sin(a)});
    }
    Draw(img, {Polygon(star, qRgb(255, 230, 0)), Oval(49.5, 31, 44, 19, qRgb(255, 245, 120))}, {0, 0});
    Draw(img, GoalLetters(qRgb(230, 0, 0), 5.8), {49.5, 31}, 0, 0.86);
    return img;
}

// The hole's water is the colour of the water the heroine sinks into, so her
// picture sits in the hole without a seam.
const QRgb HoleWater = qRgb(128, 255, 255);

// A drop of water flying up, in a two-pixel black edge.
const Grid FlyingDrop = {
    "...kk...",
    "..kkkk..",
    ".kkwwkk.",
    "kkwwwwkk",
    "kkwWwwkk",
    "kkwwwwkk",
    ".kkwwkk.",
    "..kkkk..",
};

// The crown of water thrown up from the middle of the hole, placed by hand.
const Grid SplashCrown = {
    "..................kkkk..................",
    ".................kkwwkk.................",
    ".......kk........kkwwkk........kk.......",
    ".......kkk......kkwwwwkk......kkk.......",
    ".......kkwk.....kkwwwwkk.....kwkk.......",
    ".......kkwkk....kkwwwwkk....kkwkk.......",
    ".......kkwwkk..kkwwwwwwkk..kkwwkk.......",
    ".k.....kkwwwkk.kkwwwwwwkk.kkwwwkk.....k.",
    ".kk....kkwwwwkkkwwwwwwwwkkkwwwwkk....kk.",
    ".kkk...kkwwwwwkkwwwwwwwwkkwwwwwkk...kkk.",
    ".kkwk..kkwwwwwwwwwwwwwwwwwwwwwwkk..kwkk.",
    ".kkwkk.kkwwwwwwwwwwwwwwwwwwwwwwkk.kkwkk.",
    ".kkwwkkkwwwwwwwwwwwwwwwwwwwwwwwwkkkwwkk.",
    ".kkwwwkwwwwwwwwwwwwwwwwwwwwwwwwwwkwwwkk.",
    "kkwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwkk",
    "kkwwwwwwwccccccccccccccccccccccwwwwwwwkk",
    "kkwwwwccccccccccccccccccccccccccccwwwwkk",
    "kkwwwccccccccccccccccccccccccccccccwwwkk",
    "kkwwwwccccccccccccccccccccccccccccwwwwkk",
    "kkwwwwwwwccccccccccccccccccccccwwwwwwwkk",
    "kkwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwkk",
    ".kkwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwkk.",
    ".kkwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwkk.",
    "..kkwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwkk..",
    "...kkkwwwwwwwwwwwwwwwwwwwwwwwwwwwwkkk...",
    "....kkkkkwwwwwwwwwwwwwwwwwwwwwwkkkkk....",
    ".......kkkkkkwwwwwwwwwwwwwwkkkkkk.......",
    "..........kkkkkkkkkkkkkkkkkkkk..........",
    "..............kkkkkkkkkkkk..............",
};

QImage Hole(bool splash)
{
    QImage img = Blank(100, 80, HazardBg);
    const QRgb wall = qRgb(0, 150, 200), glint = White;
    Draw(img, {Oval(50, 42, 46, 24, White, 1), Oval(50, 43, 37, 16.5, wall, 2), Oval(50, 45, 36, 14.5, HoleWater)}, {0, 0});
    Bolden(img);
    // glints on the water
    Draw(img, {Arc(40, 47, 12, 4, 2, 1, glint), Arc(62, 53, 9, 3, 2, 1, glint)}, {0, 0});
    if (splash) {
        // rings spreading over the water round a crown of water thrown up
        // from the middle, drops flying off the tips of the crown
        Draw(img, {Arc(50, 48, 22, 7.5, 2, 1, White), Arc(50, 49, 31, 10.5, 2, 1, glint)}, {0, 0});
        const Legend water = {{'k', Black}, {'w', qRgb(176, 244, 255)}, {'c', HoleWater}, {'W', White}};
        PaintGrid(img, {30, 21}, SplashCrown, water);
        PaintGrid(img, {46, 6}, FlyingDrop, water);  // the drop rising from the middle
        for (QPoint at : {QPoint(26, 5), QPoint(66, 5), QPoint(10, 11), QPoint(82, 11)}) PaintGrid(img, at, FlyingDrop, water);
    }
    return img;
}

QImage Log()
{
    QImage img = Blank(200, 80, HazardBg);
    Draw(img, {Oval(102, 66, 92, 9, Shadow)}, {0, 0});
    const QRgb bark = qRgb(136, 72, 24), grain = qRgb(240, 144, 48), under = qRgb(120, 16, 16);
    Parts p;
    p.push_back(Oval(183, 44, 10, 19, bark, 1));
    p.push_back(Rect(101, 44, 82, 19, bark, 1));
    p.push_back(Rect(128, 23.5, 3, 4, bark, 1, 15));   // a broken-off branch
    Draw(img, p, {0, 0});
    // the underside in dark red, the grain in orange
    for (int x = 10; x < 195; ++x)
        for (int y = 48; y < 64; ++y) {
            const QRgb c = img.pixel(x, y);
            if (c == bark && y > 52 + 2 * std::sin(x / 7.0)) img.setPixel(x, y, under);
        }
    Dice dice(5);
    for (int line = 0; line < 7; ++line) {
        const double base = 28 + line * 3.6, phase = dice.Below(100) / 10.0;
        for (int x = 22; x < 190; ++x) {
            const int y = int(std::lround(base + 1.3 * std::sin(x / 9.0 + phase)));
            if (dice.Chance(82) && img.pixel(x, y) == bark) img.setPixel(x, y, grain);
        }
    }
    // the cut face at the left end with its year rings
    const QRgb wood = qRgb(240, 200, 130), ring = qRgb(176, 110, 40);
    Draw(img, {Oval(19, 44, 10, 19.5, wood, 1), Arc(19, 44, 7, 14, 2, 0, ring), Arc(19, 44, 4, 8.5, 2, 0, ring),
               Oval(19, 44, 1.2, 2, ring)},
         {0, 0});
    Bolden(img);
    return img;
}

// ------------------------------------------------------------ playfield and map

QImage Playfield()
{
    const int w = 593, h = 313;
    QImage img = Blank(w, h, White);
    const QRgb top = qRgb(15, 16, 255), pale = qRgb(128, 255, 255);
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < w; ++x) img.setPixel(x, y, y <= 73 ? Mix(top, pale, y / 73.0) : pale);
    // horizon: three grey rows, 77-79 at the sides, rising smoothly to two rows
    // higher in the middle; a row the line only partly covers takes its share
    // of the grey, so the rise shows no steps
    const QRgb grey = qRgb(160, 160, 168);
    for (int x = 0; x < w; ++x) {
        const double d = (x + 0.5 - 304.0) / 304.0;
        const double rise = 2.0 * std::max(0.0, 1.0 - d * d);
        const double top = 77 - rise, bottom = 80 - rise;
        for (int y = 74; y < 80; ++y) {
            const double cover = std::clamp(std::min(bottom, y + 1.0) - std::max(top, double(y)), 0.0, 1.0);
            img.setPixel(x, y, Mix(y + 0.5 < top ? pale : White, grey, cover));
        }
    }
    // the track, from the apex at the horizon to the bottom row
    struct Band { int from; QRgb colour; };
    const Band bands[] = {{78, qRgb(192, 255, 255)}, {96, qRgb(207, 255, 255)},  {119, qRgb(208, 255, 255)},
                          {143, qRgb(223, 255, 255)}, {192, qRgb(239, 255, 255)}, {241, qRgb(240, 255, 255)},
                          {294, White}};
    const QRgb edge = qRgb(223, 223, 223);
    for (int y = 78; y < h; ++y) {
        const double t = (y - 78) / double(h - 1 - 78);
        const int left = int(std::lround(299 + (114 - 299) * t));
        const int right = int(std::lround(310 + (494 - 310) * t));
        const int edgeWidth = y < 195 ? 2 : 3;
        QRgb fill = White;
        for (const Band& b : bands)
            if (y >= b.from) fill = b.colour;
        for (int x = left; x <= right; ++x)
            img.setPixel(x, y, (x < left + edgeWidth || x > right - edgeWidth) ? edge : fill);
    }
    return img;
}

QRgb MapRow(int y)
{
    if (y <= 11) return Mix(qRgb(80, 192, 255), qRgb(80, 255, 255), y / 11.0);
    if (y <= 14) return White;
    return Mix(qRgb(240, 255, 255), qRgb(208, 255, 255), (y - 15) / 9.0);
}

QImage MapStrip(int w)
{
    QImage img = Blank(w, 25, White);
    for (int y = 0; y < 25; ++y)
        for (int x = 0; x < w; ++x) img.setPixel(x, y, MapRow(y));
    return img;
}

// The map marker, placed by hand: bent forward, seen from the side, skating
// to the right. A round head with a small ear, an eye, a cheek and the nose at
// the front, the body leaning into the stroke behind it, and one red boot on a
// grey blade whose toe curls up. '.' leaves the strip's own colours.
const Grid MarkerSkater = {
    ".........................",
    ".........................",
    "...............kk........",
    "..............kpfk.......",
    "..............kffkkk.....",
    "..........kk..kfffffk....",
    "........kkffkkffffkffk...",
    "......kkfffffdffffkffk...",
    ".....kfffffffdfffffffk...",
    "....kffffffffdfffffffpk..",
    "...kfffffffffdfffffcfk...",
    "..kfffffffffffdfffffk....",
    "..kffffffffffffdkkkk.....",
    ".kffffffffffffffk........",
    ".kfffffffffffffsk........",
    ".kfffffffffffssk.........",
    "..kssfffffsssssk.........",
    "..kssssssssskk...........",
    "...kkkfffkk..............",
    ".....krrrrk..............",
    ".....krrrrkkk............",
    ".....krrrrrrrk...........",
    ".....kRRRRRRRRk.g........",
    "....gggggggggggg.........",
    ".........................",
};
const Legend MarkerInk = {
    {'k', Black},  {'f', Fur},   {'s', FurShade},   {'d', FurStripe},  // the head's line against the body
    {'p', Pink},   {'c', Blush}, {'r', Skate},      {'R', SkateShade}, {'g', Blade},
};

QImage MapMarker()
{
    QImage img = MapStrip(25);
    PaintGrid(img, {0, 0}, MarkerSkater, MarkerInk);
    return img;
}

}  // namespace drawing
