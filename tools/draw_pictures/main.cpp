// Draws every picture of Plomvik as pixel art and writes them as PNG files.
//
//   draw_pictures <dir>          writes <dir>/<name>.png for every picture
//   draw_pictures --sheet <png>  writes one contact sheet (4x zoom, with names)
//
// The committed pictures are redrawn with `draw_pictures assets/pictures`; a
// test checks that the program still gives them byte for byte. The pictures
// are drawn by the rasteriser (raster.h), the lettering (lettering.h) and the
// hand-placed pixel grids (pixel_grid.h); this file holds the catalogue, which
// picture each name gets, and the command line.

#include "app/controls.h"
#include "tools/draw_pictures/course.h"
#include "tools/draw_pictures/heroine.h"
#include "tools/draw_pictures/raster.h"
#include "tools/draw_pictures/screens.h"

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <vector>

using plomvik::Holder;
using namespace drawing;

namespace {

// ------------------------------------------------------------ catalogue

QImage DrawHolder(Holder h)
{
    // Most right-facing poses are the left one passed through Mirror, so a change to Left1, Left2,
    // LeftD1 or LeftD3 reaches both sides. There is no default: None, or a holder without a case,
    // falls out to the empty image below, whose save fails in main and ends the run with 1.
    switch (h) {
    case Holder::Pic_Idol: return Idol();
    case Holder::Pic_Left1: return Left1();
    case Holder::Pic_Right1: return Mirror(Left1());
    case Holder::Pic_Left2: return Left2();
    case Holder::Pic_Right2: return Mirror(Left2());
    case Holder::Pic_Left_d1: return LeftD1();
    case Holder::Pic_Right_d1: return Mirror(LeftD1());
    case Holder::Pic_Left_d2: return FlatView(IceBg, Sole);
    case Holder::Pic_Right_d2: return Mirror(FlatView(IceBg, Sole));
    case Holder::Pic_Left_d3: return LeftD3();
    case Holder::Pic_Right_d3: return Mirror(LeftD3());
    case Holder::Pic_Crush1: return Crush(true);
    case Holder::Pic_Crush2: return Crush(false);
    case Holder::Pic_Idol_d1: return SunkInHole();
    case Holder::Pic_Idol_d2: return UpsideDown();
    case Holder::Pic_Fight: return FrontSmiling();
    case Holder::Pic_Oh: return FrontJumping();
    case Holder::Pic_Why: return FrontCrying();
    case Holder::Pic_C_Fight: return Bubble(QStringLiteral("Fight!"), Black, 61);
    case Holder::Pic_C_Oh: return Bubble(QStringLiteral("Oh!!"), qRgb(230, 0, 0), 62);
    case Holder::Pic_C_Happy: return Bubble(QStringLiteral("Happy!!"), qRgb(0, 0, 230), 63);
    case Holder::Pic_C_Great: return Bubble(QStringLiteral("Great!"), qRgb(0, 0, 230), 64);
    // The fourth argument is a shadow colour. A nonzero one gives the word a shadow one pixel
    // right and down, and Bubble then also looks for one more white pixel on those two sides when
    // it picks the letter size.
    case Holder::Pic_C_Ouch: return Bubble(QStringLiteral("Ouch!"), qRgb(240, 0, 0), 65, qRgb(128, 64, 0));
    case Holder::Pic_C_why: return Bubble(QStringLiteral("Why?"), qRgb(0, 160, 0), 66);
    case Holder::Pic_Sig1: return Signal(0);
    case Holder::Pic_Sig2: return Signal(1);
    case Holder::Pic_Sig3: return Signal(2);
    case Holder::Ima_Tree: return Tree();
    case Holder::Ima_Kan_Kin: return KingdomBoard();
    case Holder::Ima_Kan_Mij: return SnowCountryBoard();
    case Holder::Ima_Daruma: return SnowmanAndFriend();
    case Holder::Ima_Ohen: return Cheering();
    case Holder::Ima_Goal: return GoalBoard();
    case Holder::Ima_Haz_Hall1: return Hole(false);
    case Holder::Ima_Haz_Hall2: return Hole(true);
    case Holder::Ima_Haz_Tree: return Log();
    case Holder::Pic_Back: return Playfield();
    case Holder::Pic_Map: return MapStrip(593);
    case Holder::Pic_Map_own: return MapMarker();
    case Holder::Pic_own_Layout: return Idol(White);
    case Holder::None: break;
    }
    return {};
}

// The name serves as the file name without its ending and as the caption on the contact sheet, so
// it has to be unique: a second picture of the same name would overwrite the first.
struct Picture {
    QString name;
    QImage image;
};

std::vector<Picture> AllPictures()
{
    std::vector<Picture> all;
    for (Holder h : plomvik::AllHolders()) all.push_back({plomvik::HolderName(h), DrawHolder(h)});
    all.push_back({QStringLiteral("Form4_Picture1"), Greeting()});
    // The grey given to the pose and to CutToFigure must be the same, since the figure is found as
    // whatever differs from that colour.
    all.push_back({QStringLiteral("Form4_Picture2"), CutToFigure(Idol(InfoGrey), InfoGrey, 36, 43)});
    all.push_back({QStringLiteral("Form4_Picture3"), CutToFigure(Mirror(Left1(InfoGrey)), InfoGrey, 34, 42)});
    // Smeared widens the 36-pixel cut to 39 and uses the room at the left for speed lines. A
    // figure reaching column 35 is moved by 39 - 2 - 35 = 2, so it ends at column 37 and column 38
    // stays clear.
    all.push_back({QStringLiteral("Form4_Picture4"),
                   Smeared(CutToFigure(Mirror(Left2(InfoGrey)), InfoGrey, 36, 42), InfoGrey, 39)});
    all.push_back({QStringLiteral("Form3_Pic_view"), CutToFigure(FlatView(InfoGrey, Sole), InfoGrey, 42, 31)});
    all.push_back({QStringLiteral("icon_32"), Icon(32)});
    all.push_back({QStringLiteral("icon_16"), Icon(16)});
    return all;
}

// Works in two passes, because the canvas can only be made once the places of the pictures have
// given its size.
QImage ContactSheet(const std::vector<Picture>& pictures)
{
    const int zoom = 4, gap = 12, label = 18, maxWidth = 2400;
    // lay out in rows, left to right
    std::vector<QPoint> at;
    int x = gap, y = gap, rowHeight = 0, width = 0;
    for (const Picture& p : pictures) {
        const QSize s = p.image.size() * zoom;
        // The first picture of a row is never wrapped, so one wider than the limit still gets a
        // place and the sheet grows with it. A 73-pixel bubble takes 292 + 12 = 304, so seven fit:
        // an eighth would start at 2140 and end at 2432.
        if (x > gap && x + s.width() > maxWidth) {
            x = gap;
            y += rowHeight + label + gap;
            rowHeight = 0;
        }
        at.push_back({x, y});
        x += s.width() + gap;
        // x already includes the gap after the picture, which becomes the right margin of the
        // widest row.
        width = std::max(width, x);
        rowHeight = std::max(rowHeight, s.height());
    }
    QImage sheet = Blank(width, y + rowHeight + label + gap, qRgb(90, 90, 110));
    QPainter pt(&sheet);
    QFont font(QStringLiteral("IPAPGothic"));
    font.setPixelSize(14);
    pt.setFont(font);
    pt.setPen(Qt::white);
    for (size_t i = 0; i < pictures.size(); ++i) {
        // drawText takes the baseline, so the name sits 14 pixels down in the 18-pixel strip above
        // its picture.
        pt.drawText(at[i].x(), at[i].y() + 14, pictures[i].name);
        // scaled() does not smooth by default, so each pixel becomes a sharp 4x4 block.
        pt.drawImage(at[i] + QPoint(0, label), pictures[i].image.scaled(pictures[i].image.size() * zoom));
    }
    return sheet;
}

}  // namespace

int main(int argc, char** argv)
{
    // Must come before the application object, which loads the platform plugin as it is built.
    // Offscreen lets the program run without a display; a value set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args[1] == QLatin1String("--sheet")) {
        if (!ContactSheet(AllPictures()).save(args[2])) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(args[2]));
            return 1;
        }
        return 0;
    }
    // A lone argument starting with two dashes is refused, so a forgotten sheet file does not turn
    // "--sheet" into a directory name.
    if (args.size() != 2 || args[1].startsWith(QLatin1String("--"))) {
        std::fprintf(stderr, "usage: draw_pictures <dir> | draw_pictures --sheet <file.png>\n");
        return 2;
    }
    for (const Picture& p : AllPictures()) {
        const QString path = args[1] + QLatin1Char('/') + p.name + QStringLiteral(".png");
        // every picture is opaque RGB but the icons, whose ground is transparent
        const QImage::Format format = p.image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32;
        // Saving does not create the directory, so it must exist. The first failure ends the run
        // and leaves the files written before it in place.
        if (!p.image.convertToFormat(format).save(path)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
