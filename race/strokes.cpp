// Stroke input: a press winds up, a release pushes off, the charge timer
// fills Charge; a press on the side already glided to, or a wind-up held too
// long, fells the heroine.

#include "app/form1.h"

namespace plomvik {

namespace {

constexpr int16_t LeftButton = 1;   // skates rightwards
constexpr int16_t RightButton = 2;  // skates leftwards
constexpr int16_t OverCharge = 40;

}  // namespace

void Form1::StrokePress(int16_t Button, int16_t, float, float)
{
    state.ButtonState = 3;
    if (state.InputMode != 1) return;

    if (Button == RightButton) {
        if (state.Stance != 2) {
            Pic_own.SetPicture(Holder::Pic_Left1);
            Tim_Wait.Enabled = true;
            return;
        }
    } else if (Button == LeftButton) {
        if (state.Stance != 1) {
            Pic_own.SetPicture(Holder::Pic_Right1);
            Tim_Wait.Enabled = true;
            return;
        }
    } else {
        return;
    }

    // Out of order: the side she already glides to. Charge and Stance stay.
    state.Speed = 0;
    BeginFall(2);
}

void Form1::StrokeRelease(int16_t Button, int16_t, float, float)
{
    state.ButtonState = 2;
    if (state.InputMode != 1) return;

    state.Speed = int16_t(state.Speed + state.Charge);
    state.Charge = 0;
    // The test includes the bonus; the speed set does not.
    if (state.Speed > int(state.MaxSpeed) + int(state.SpeedBonus)) state.Speed = state.MaxSpeed;

    if (Button == RightButton) {
        Tim_Idol.Enabled = false;
        Tim_Wait.Enabled = false;
        state.Stance = 2;
        Pic_own.SetPicture(Holder::Pic_Left2);
    } else if (Button == LeftButton) {
        Tim_Idol.Enabled = false;
        Tim_Wait.Enabled = false;
        state.Stance = 1;
        Pic_own.SetPicture(Holder::Pic_Right2);
    } else {
        return;  // another button: the charge has gone into Speed, nothing more
    }
    Tim_Move.Enabled = true;
}

void Form1::Tim_Wait_Timer()
{
    state.Charge = int16_t(state.Charge + state.ChargeStep);
    if (state.Charge < OverCharge) return;

    // Over-charge: a wind-up from standing falls to the right. Charge stays.
    state.Speed = 0;
    if (state.Stance == 0) state.Stance = 1;
    BeginFall(1);
}

void Form1::Form_MouseDown(int16_t Button, int16_t Shift, float X, float Y) { StrokePress(Button, Shift, X, Y); }
void Form1::Form_MouseUp(int16_t Button, int16_t Shift, float X, float Y) { StrokeRelease(Button, Shift, X, Y); }
void Form1::Lab_Time_MouseDown(int16_t Button, int16_t Shift, float X, float Y) { StrokePress(Button, Shift, X, Y); }
void Form1::Lab_Time_MouseUp(int16_t Button, int16_t Shift, float X, float Y) { StrokeRelease(Button, Shift, X, Y); }
void Form1::Lab_Time_Titl_MouseDown(int16_t Button, int16_t Shift, float X, float Y) { StrokePress(Button, Shift, X, Y); }
void Form1::Lab_Time_Titl_MouseUp(int16_t Button, int16_t Shift, float X, float Y) { StrokeRelease(Button, Shift, X, Y); }

}  // namespace plomvik
