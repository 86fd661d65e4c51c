#pragma once
// The race screen's controls as plain data, and the catalogue of its pictures.
// Positions and sizes are twips (15 to a pixel), single precision.

#include <QSize>
#include <QString>
#include <cstdint>
#include <vector>

namespace plomvik {

constexpr int TwipsPerPixel = 15;

struct Timer {
    bool Enabled = false;
    int Interval = 0;  // milliseconds
};

struct MenuItem {
    QString Caption;  // "-" for a separator
    bool Enabled = true;
    bool Checked = false;
};

struct CommandButton {
    float Left = 0, Top = 0, Width = 0, Height = 0;
    QString Caption;
    bool Enabled = true;
};

struct Label {
    float Left = 0, Top = 0, Width = 0, Height = 0;
    bool Visible = true;
    QString Caption;
};

// Every picture the game shows: the hidden holders of the catalogue, and the
// pictures that Pic_Back, Pic_Map, Pic_Map_own and Pic_own show of their own.
enum class Holder {
    None,
    // the heroine from behind, 60 x 45
    Pic_Idol, Pic_Left1, Pic_Right1, Pic_Left2, Pic_Right2,
    Pic_Left_d1, Pic_Right_d1, Pic_Left_d2, Pic_Right_d2, Pic_Left_d3, Pic_Right_d3,
    Pic_Crush1, Pic_Crush2, Pic_Idol_d1, Pic_Idol_d2,
    // the heroine from the front, 60 x 50
    Pic_Fight, Pic_Oh, Pic_Why,
    // speech bubbles, 73 x 49
    Pic_C_Fight, Pic_C_Oh, Pic_C_Happy, Pic_C_Great, Pic_C_Ouch, Pic_C_why,
    // start lights, 75 x 30
    Pic_Sig1, Pic_Sig2, Pic_Sig3,
    // course objects, 100 x 80 (the log 200 x 80)
    Ima_Tree, Ima_Kan_Kin, Ima_Kan_Mij, Ima_Daruma, Ima_Ohen, Ima_Goal,
    Ima_Haz_Hall1, Ima_Haz_Hall2, Ima_Haz_Tree,
    // pictures shown by their own controls
    Pic_Back, Pic_Map, Pic_Map_own, Pic_own_Layout,
};

// All holders but None, in declared order.
const std::vector<Holder>& AllHolders();
// The picture's file stem, e.g. "Pic_Idol"; empty for None.
QString HolderName(Holder h);
// Pixel size of the picture; empty for None.
QSize PixelSize(Holder h);

struct PictureBox {
    float Left = 0, Top = 0, Width = 0, Height = 0;
    bool Visible = true;
    Holder Picture = Holder::None;
    // Shows the holder's picture and takes its size; the empty picture keeps the size.
    void SetPicture(Holder h);
};

// Stretches its picture, so assigning Picture keeps its size.
struct Image {
    float Left = 0, Top = 0, Width = 0, Height = 0;
    bool Visible = true;
    Holder Picture = Holder::None;
};

}  // namespace plomvik
