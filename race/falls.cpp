// The fall sequences: one picture step per tick of Tim_Crush1, and on the
// eleventh tick the heroine stands again with strokes accepted.

#include "app/form1.h"

namespace plomvik {

namespace {

constexpr float NormalTop = 3600.0f;
constexpr float UpsideDownTop = 3840.0f;  // 240 twips lower, after a log
constexpr int16_t TicksOfAFall = 10;      // the tick that takes the count past this recovers

// The picture of steps 1 to 3 for the side she fell to; none for another Stance.
Holder FramePicture(int16_t stance, int frame)
{
    static constexpr Holder right[3] = {Holder::Pic_Left_d1, Holder::Pic_Right_d2, Holder::Pic_Right_d3};
    static constexpr Holder left[3] = {Holder::Pic_Right_d1, Holder::Pic_Left_d2, Holder::Pic_Left_d3};
    if (stance == 1) return right[frame - 1];
    if (stance == 2) return left[frame - 1];
    return Holder::None;
}

}  // namespace

void Form1::BeginFall(int16_t entryStep)
{
    state.InputMode = 2;
    state.FallStep = entryStep;
    Tim_Crush1.Enabled = true;
    Tim_Idol.Enabled = true;
    Tim_Move.Enabled = false;
    Tim_Wait.Enabled = false;
}

void Form1::Tim_Crush1_Timer()
{
    // 1. The step that FallStep names; each sets the next one.
    switch (state.FallStep) {
    case 1:  // tilting
        if (Holder p = FramePicture(state.Stance, 1); p != Holder::None) Pic_own.SetPicture(p);
        state.FallStep = 2;
        break;
    case 2:  // Ouch, lying flat
        Pic_Cerif.Left = Pic_own.Left - 120.0f;
        Pic_Cerif.SetPicture(Holder::Pic_C_Ouch);
        Pic_Cerif.Visible = true;
        if (Holder p = FramePicture(state.Stance, 2); p != Holder::None) Pic_own.SetPicture(p);
        state.FallStep = 4;
        break;
    case 3:  // tipping over after stopping
        if (Holder p = FramePicture(state.Stance, 3); p != Holder::None) Pic_own.SetPicture(p);
        state.FallStep = 2;
        break;
    case 4:  // seated, crying quietly
        Pic_Cerif.Visible = false;
        Pic_own.Top = NormalTop;
        Pic_own.SetPicture(Holder::Pic_Crush2);
        state.FallStep = 5;
        break;
    case 5:  // seated, crying aloud
        Pic_own.Top = NormalTop;
        Pic_own.SetPicture(Holder::Pic_Crush1);
        state.FallStep = 4;
        break;
    case 6:  // the splash ends; she is in the hole, still hidden
        Ima_Hazard.Picture = Holder::Ima_Haz_Hall1;
        Pic_own.Left = Ima_Hazard.Left + 120.0f;
        Pic_own.SetPicture(Holder::Pic_Idol_d1);
        state.FallStep = 7;
        break;
    case 7:
        Pic_own.Visible = true;
        state.FallStep = 5;
        break;
    case 8:  // upside down after a log
        Pic_Cerif.Visible = false;
        Pic_own.Top = UpsideDownTop;
        Pic_own.SetPicture(Holder::Pic_Idol_d2);
        state.FallStep = 4;
        break;
    default:
        break;
    }

    // 2. The count, and 3. the recovery on the eleventh tick.
    state.FallTicks = int16_t(state.FallTicks + 1);
    if (state.FallTicks > TicksOfAFall) {
        state.InputMode = 1;
        state.ButtonState = 1;
        state.Stance = 0;
        state.Charge = 0;
        state.Speed = 0;
        state.FallTicks = 0;
        state.FallStep = 1;
        Pic_own.SetPicture(Holder::Pic_Idol);
        Tim_Crush1.Enabled = false;
    }
}

}  // namespace plomvik
