// The hazards: one per course segment, drawn at random, coming down the track
// in perspective, tested once for a collision; and the Great bonus.

#include "app/form1.h"

#include <algorithm>
#include <cmath>

namespace plomvik {

namespace {

constexpr float SceneDepth = 3615.0f;
constexpr float SizeOrigin = 1079.0f;
constexpr float BottomEdge = 4695.0f;
constexpr int TableCells = 36;

// Cell values of HazardTable.
constexpr int16_t NotDrawn = 0;
constexpr int16_t HoleOnTrack = 1;
constexpr int16_t LogOnTrack = 2;
constexpr int16_t Passed = 3;

struct HazardKind {
    Holder picture;
    float width;
    float left;
    float drift;  // single precision: the Great test compares it exactly
    int16_t cell;
};

constexpr HazardKind Kinds[6] = {
    {Holder::Ima_Haz_Hall1, 90.0f, 4475.0f, -0.6f, HoleOnTrack},
    {Holder::Ima_Haz_Hall1, 90.0f, 4500.0f, -0.2f, HoleOnTrack},
    {Holder::Ima_Haz_Hall1, 90.0f, 4525.0f, 0.2f, HoleOnTrack},
    {Holder::Ima_Haz_Tree, 180.0f, 4475.0f, 0.0f, LogOnTrack},
    {Holder::Ima_Haz_Tree, 180.0f, 4425.0f, -0.8f, LogOnTrack},
    {Holder::Ima_Haz_Tree, 180.0f, 4450.0f, -0.4f, LogOnTrack},
};

// floor(Distance / SegmentLength), or -1 when that falls outside the table
// (which then acts like a passed cell).
int SegmentIndex(int32_t distance, int16_t segmentLength)
{
    if (segmentLength <= 0) return -1;
    const double index = std::floor(double(distance) / double(segmentLength));
    if (!(index >= 0.0 && index < double(TableCells))) return -1;
    return int(int16_t(index));
}

}  // namespace

// The race loop's step 6.
void Form1::HazardStep()
{
    // 1. The segment's cell; the same index serves every write below.
    const int index = SegmentIndex(state.Distance, state.SegmentLength);
    if (index < 0) return;
    int16_t& cell = state.HazardTable[index];

    // 2. A new segment: draw its hazard, which does not move in this tick.
    if (cell == NotDrawn) {
        const float r = platform_.Rnd();
        int k = int(r * float(state.HazardKinds));
        // r * 6 can round up to 6.0f for r just below 1; no level has more than six kinds.
        k = std::clamp(k, 0, std::clamp(int(state.HazardKinds), 1, 6) - 1);
        const HazardKind& kind = Kinds[k];
        Ima_Hazard.Picture = kind.picture;
        Ima_Hazard.Height = 72.0f;
        Ima_Hazard.Width = kind.width;
        Ima_Hazard.Left = kind.left;
        Ima_Hazard.Top = 1200.0f;
        cell = kind.cell;
        state.HazardDrift = kind.drift;
        state.HazardTested = FlagClear;
        Ima_Hazard.Visible = true;
        return;
    }
    if (cell != HoleOnTrack && cell != LogOnTrack) return;  // 7. passed, or anything else
    const bool hole = cell == HoleOnTrack;

    // 3. Motion along its straight line, in step with the heroine's speed.
    state.HazardScale = Ima_Hazard.Top / SceneDepth;
    const float h = float(state.Speed) * state.HazardScale * StepFactor();
    Ima_Hazard.Left = Ima_Hazard.Left + h * state.HazardDrift;
    Ima_Hazard.Top = Ima_Hazard.Top + h;

    // 4. Perspective size from the new top.
    const float depth = (Ima_Hazard.Top - SizeOrigin) / SceneDepth;
    Ima_Hazard.Height = depth * 1128.0f + 72.0f;
    Ima_Hazard.Width = hole ? depth * 1410.0f + 90.0f : depth * 2820.0f + 180.0f;

    // 5. The one collision test of this hazard.
    if (state.HazardTested == 0 && Ima_Hazard.Top >= (hole ? 3650.0f : 3350.0f)) {
        state.HazardTested = FlagSet;
        const float own = Pic_own.Left;
        const float haz = Ima_Hazard.Left;
        const float w = Ima_Hazard.Width;
        if (hole) {
            if (haz - 400.0f < own && haz + w - 400.0f > own) {
                Pic_own.Visible = false;
                Ima_Hazard.Picture = Holder::Ima_Haz_Hall2;
                BeginFall(6);
            } else {
                // The Great: passing a drifting hole on the side it drifts to, at speed.
                bool great = false;
                if (state.HazardDrift == -0.6f) {
                    great = own < haz;
                } else if (state.HazardDrift == 0.2f) {
                    great = own > haz;
                }
                if (great && state.Speed > 150) {
                    Tim_Great.Enabled = true;
                    state.GreatStep = 0;
                }
            }
        } else if (haz - 550.0f < own && haz + w - 250.0f > own) {
            Pic_Cerif.Left = Pic_own.Left - 120.0f;
            Pic_Cerif.SetPicture(Holder::Pic_C_Ouch);
            Pic_Cerif.Visible = true;
            BeginFall(8);
        }
    }

    // 6. Past the bottom edge: this segment is done.
    if (Ima_Hazard.Top > BottomEdge) {
        Ima_Hazard.Visible = false;
        cell = Passed;
    }
}

// The bonus and the bubble one interval after the Great; the bubble goes one
// interval later.
void Form1::Tim_Great_Timer()
{
    switch (state.GreatStep) {
    case 0:
        state.SpeedBonus = int16_t(state.SpeedBonus + 10);
        Pic_Cerif.Left = Pic_own.Left - 120.0f;
        Pic_Cerif.SetPicture(Holder::Pic_C_Great);
        Pic_Cerif.Visible = true;
        state.GreatStep = 1;
        break;
    case 1:
        Pic_Cerif.Visible = false;
        Tim_Great.Enabled = false;
        break;
    default:
        break;
    }
}

}  // namespace plomvik
