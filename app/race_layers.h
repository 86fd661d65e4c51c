#pragma once
// What the race screen draws, back to front: one table that the paint, the
// change tracker, the benchmarks and the tests walk. Each layer says how it
// is drawn and which controls it shows; what it shows of them is what makes
// it change. Plain data, so that a program without the view can walk it too.

#include "app/form1.h"

#include <array>
#include <cstdint>
#include <utility>
#include <variant>
#include <vector>

namespace plomvik {

// How a layer is drawn.
enum class Draws {
    Still,    // fill, map strip, playfield and its outline, "TIME :": drawn once, kept
    Marker,   // a picture box on the map strip, which clips it
    Image,    // an image slot on the playfield, stretching its picture
    Message,  // a message label on the playfield
    Box,      // a picture-box slot on the playfield
    Clock,    // the race clock below the playfield
};

// A control of the race screen, by its member of Form1.
using Control = std::variant<std::monostate, PictureBox Form1::*, Image Form1::*, Label Form1::*>;

struct DrawnLayer {
    Draws draws;
    // The controls it shows: the first is the one it draws; a marker's second
    // is the strip that holds it; the still layer draws all of them.
    std::array<Control, 3> shows;
    uint32_t colour = 0;  // a message's letters, 0xRRGGBB
};

// In the game's drawing order: the playfield's own picture; the images and
// the message labels; the picture-box slots, which never overlap one another.
inline const DrawnLayer RaceLayers[] = {
    {Draws::Still, {&Form1::Pic_Map, &Form1::Pic_Back, &Form1::Lab_Time_Titl}},
    {Draws::Marker, {&Form1::Pic_Map_own, &Form1::Pic_Map}},
    {Draws::Image, {&Form1::Ima_View_Right}},
    {Draws::Image, {&Form1::Ima_View_Left}},
    {Draws::Image, {&Form1::Ima_Hazard}},
    {Draws::Message, {&Form1::Lab_Congra}, 0xff0000},
    {Draws::Message, {&Form1::Lab_Hold}, 0x00ff00},
    {Draws::Message, {&Form1::Lab_Thank}, 0xff0000},
    {Draws::Message, {&Form1::Lab_Timeup}, 0xff0000},
    {Draws::Message, {&Form1::Lab_Excellent}, 0xff0000},
    {Draws::Message, {&Form1::Lab_Verygood}, 0xff8000},
    {Draws::Message, {&Form1::Lab_Good}, 0x0000ff},
    {Draws::Message, {&Form1::Lab_Select1}, 0xff00ff},
    {Draws::Message, {&Form1::Lab_Select2}, 0x0000ff},
    {Draws::Box, {&Form1::Pic_own}},
    {Draws::Box, {&Form1::Pic_Demo}},
    {Draws::Box, {&Form1::Pic_Cerif}},
    {Draws::Box, {&Form1::Pic_Signal}},
    {Draws::Clock, {&Form1::Lab_Time}},
};

// What a table's controls hold, to be put back later: benchmarks replay a
// recorded race through it.
class ShownControls {
public:
    template <typename Table>
    static ShownControls Of(const Form1& f, const Table& table)
    {
        ShownControls s;
        for (const DrawnLayer& layer : table)
            for (const Control& c : layer.shows) {
                if (auto m = std::get_if<PictureBox Form1::*>(&c)) s.boxes_.push_back({*m, f.**m});
                if (auto m = std::get_if<Image Form1::*>(&c)) s.images_.push_back({*m, f.**m});
                if (auto m = std::get_if<Label Form1::*>(&c)) s.labels_.push_back({*m, f.**m});
            }
        return s;
    }
    void Restore(Form1& f) const
    {
        for (const auto& [m, v] : boxes_) f.*m = v;
        for (const auto& [m, v] : images_) f.*m = v;
        // A caption only when it differs: copying a string costs more than
        // comparing it, and most stay as they are from one frame to the next.
        for (const auto& [m, v] : labels_) {
            Label& l = f.*m;
            if (l.Caption != v.Caption) l.Caption = v.Caption;
            l.Left = v.Left;
            l.Top = v.Top;
            l.Width = v.Width;
            l.Height = v.Height;
            l.Visible = v.Visible;
        }
    }

private:
    std::vector<std::pair<PictureBox Form1::*, PictureBox>> boxes_;
    std::vector<std::pair<Image Form1::*, Image>> images_;
    std::vector<std::pair<Label Form1::*, Label>> labels_;
};

}  // namespace plomvik
