/*
 * Ties picture holders to their names and pixel sizes through one constant table that answers the
 * lookups below. Find scans the table, and HolderName and PixelSize turn the row it returns, or
 * its absence, into a value or an empty result. SetPicture builds on PixelSize to give a control
 * its picture's size in twips.
 */
#include "controls.h"

namespace plomvik {

namespace {

struct CatalogueRow {
    Holder holder;
    const char* name;
    int width, height;
};

// Row order is what AllHolders hands out, so it has to follow the enum. Holder::None has no row on
// purpose. A holder added to the enum needs a row too, or its name comes back empty and its size
// invalid.
constexpr CatalogueRow Catalogue[] = {
    {Holder::Pic_Idol, "Pic_Idol", 60, 45},
    {Holder::Pic_Left1, "Pic_Left1", 60, 45},
    {Holder::Pic_Right1, "Pic_Right1", 60, 45},
    {Holder::Pic_Left2, "Pic_Left2", 60, 45},
    {Holder::Pic_Right2, "Pic_Right2", 60, 45},
    {Holder::Pic_Left_d1, "Pic_Left_d1", 60, 45},
    {Holder::Pic_Right_d1, "Pic_Right_d1", 60, 45},
    {Holder::Pic_Left_d2, "Pic_Left_d2", 60, 45},
    {Holder::Pic_Right_d2, "Pic_Right_d2", 60, 45},
    {Holder::Pic_Left_d3, "Pic_Left_d3", 60, 45},
    {Holder::Pic_Right_d3, "Pic_Right_d3", 60, 45},
    {Holder::Pic_Crush1, "Pic_Crush1", 60, 45},
    {Holder::Pic_Crush2, "Pic_Crush2", 60, 45},
    {Holder::Pic_Idol_d1, "Pic_Idol_d1", 60, 45},
    {Holder::Pic_Idol_d2, "Pic_Idol_d2", 60, 45},
    {Holder::Pic_Fight, "Pic_Fight", 60, 50},
    {Holder::Pic_Oh, "Pic_Oh", 60, 50},
    {Holder::Pic_Why, "Pic_Why", 60, 50},
    {Holder::Pic_C_Fight, "Pic_C_Fight", 73, 49},
    {Holder::Pic_C_Oh, "Pic_C_Oh", 73, 49},
    {Holder::Pic_C_Happy, "Pic_C_Happy", 73, 49},
    {Holder::Pic_C_Great, "Pic_C_Great", 73, 49},
    {Holder::Pic_C_Ouch, "Pic_C_Ouch", 73, 49},
    {Holder::Pic_C_why, "Pic_C_why", 73, 49},
    {Holder::Pic_Sig1, "Pic_Sig1", 75, 30},
    {Holder::Pic_Sig2, "Pic_Sig2", 75, 30},
    {Holder::Pic_Sig3, "Pic_Sig3", 75, 30},
    {Holder::Ima_Tree, "Ima_Tree", 100, 80},
    {Holder::Ima_Kan_Kin, "Ima_Kan_Kin", 100, 80},
    {Holder::Ima_Kan_Mij, "Ima_Kan_Mij", 100, 80},
    {Holder::Ima_Daruma, "Ima_Daruma", 100, 80},
    {Holder::Ima_Ohen, "Ima_Ohen", 100, 80},
    {Holder::Ima_Goal, "Ima_Goal", 100, 80},
    {Holder::Ima_Haz_Hall1, "Ima_Haz_Hall1", 100, 80},
    {Holder::Ima_Haz_Hall2, "Ima_Haz_Hall2", 100, 80},
    {Holder::Ima_Haz_Tree, "Ima_Haz_Tree", 200, 80},
    {Holder::Pic_Back, "Pic_Back", 593, 313},
    {Holder::Pic_Map, "Pic_Map", 593, 25},
    {Holder::Pic_Map_own, "Pic_Map_own", 25, 25},
    {Holder::Pic_own_Layout, "Pic_own_Layout", 60, 45},
};

// The pointer leads into static storage, so it stays valid for the whole run; null means the
// holder has no row.
const CatalogueRow* Find(Holder h)
{
    for (const auto& row : Catalogue)
        if (row.holder == h) return &row;
    return nullptr;
}

}  // namespace

const std::vector<Holder>& AllHolders()
{
    // Built once, on the first call, so the returned reference stays valid and later calls cost
    // nothing.
    static const std::vector<Holder> all = [] {
        std::vector<Holder> v;
        for (const auto& row : Catalogue) v.push_back(row.holder);
        return v;
    }();
    return all;
}

QString HolderName(Holder h)
{
    const CatalogueRow* row = Find(h);
    return row ? QString::fromLatin1(row->name) : QString();
}

QSize PixelSize(Holder h)
{
    const CatalogueRow* row = Find(h);
    // A default QSize is -1 x -1, not 0 x 0, so test it with isValid or isEmpty.
    return row ? QSize(row->width, row->height) : QSize();
}

void PictureBox::SetPicture(Holder h)
{
    Picture = h;
    if (h == Holder::None) return;
    const QSize px = PixelSize(h);
    // A 73 x 49 bubble becomes 1095 x 735 twips.
    Width = float(px.width() * TwipsPerPixel);
    Height = float(px.height() * TwipsPerPixel);
}

}  // namespace plomvik
