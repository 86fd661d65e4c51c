// The opening countdown, the standing clock with the time limit, and Give-up.

#include "app/form1.h"

namespace plomvik {

// One step of the countdown per tick: two speech bubbles over the front view,
// then the three start lights; the third one starts the race proper.
void Form1::Tim_Openning_Timer()
{
    switch (state.OpeningStep) {
    case 1:
        Pic_Cerif.SetPicture(Holder::Pic_C_Fight);
        Pic_Cerif.Visible = true;
        state.OpeningStep = 2;
        break;
    case 2:
        Pic_Demo.SetPicture(Holder::Pic_Oh);
        Pic_Cerif.SetPicture(Holder::Pic_C_Oh);
        state.OpeningStep = 3;
        break;
    case 3:
        Pic_own.Visible = true;
        Pic_Demo.Visible = false;
        Pic_Cerif.Visible = false;
        Pic_Signal.SetPicture(Holder::Pic_Sig1);
        Pic_Signal.Visible = true;
        Tim_Openning.Interval = 1000;  // nothing sets it back: later countdowns run at 1000 ms
        state.OpeningStep = 4;
        break;
    case 4:
        Pic_Signal.SetPicture(Holder::Pic_Sig2);
        state.OpeningStep = 5;
        break;
    case 5:  // the race proper begins
        Pic_Signal.SetPicture(Holder::Pic_Sig3);
        state.InputMode = 1;
        Tim_Idol.Enabled = true;
        mnuRetry.Enabled = true;
        mnuRetryover.Enabled = true;
        state.OpeningStep = 6;
        break;
    case 6:  // the last step: OpeningStep stays 6
        Pic_Signal.Visible = false;
        Tim_Openning.Enabled = false;
        break;
    default:
        break;
    }
}

void Form1::Tim_Idol_Timer() { ClockStep(); }

void Form1::ClockStep()
{
    state.RaceTime = state.RaceTime + 1.0f;
    Lab_Time.Caption = FormatClock(state.RaceTime);
    if (state.RaceTime >= float(state.TimeLimit)) {
        Lab_Timeup.Visible = true;
        GiveUp();
    }
}

// Leaves alone: Tim_Openning, Tim_Great, Tim_Ending, Pic_Signal, the hazard and
// roadside slots, Lab_Timeup, the clock and the race's fields.
void Form1::GiveUp()
{
    state.InputMode = 2;
    StopRaceTimers();
    // The crying heroine stands where the skater was, her bubble shown at once.
    FaceTheViewer(Holder::Pic_Why, Holder::Pic_C_why);
    Pic_Cerif.Visible = true;

    Lab_Select1.Visible = true;
    EndOfRaceOffer();  // steps 7 to 10: super-shoes offer, Start, Retry locked, settings
}

}  // namespace plomvik
