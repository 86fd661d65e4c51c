// Start-up, Start and Retry: the spine of the race screen's flow.

#include "app/form1.h"

namespace plomvik {

// raceTime counts tenths of a second: 7 gives "0.7" and 1234 gives "123.4".
QString FormatClock(float raceTime)
{
    // The clock only holds whole ticks; dividing in double keeps 0.7 from reading 0.69...
    return QString::number(double(raceTime) / 10.0, 'f', 1);
}

void Form1::StartUp()
{
    platform_.Randomize();
    platform_.DiscardSecondaryWindows();
    // A relative name, so the file belongs to the process's current directory.
    book_.RecordFilePath = QStringLiteral("pv1mem");
    state.InputMode = 2;
    state.RecordsChanged = FlagClear;
    state.ExcellentBeginner = FlagClear;
    state.ExcellentIntermediate = FlagClear;
    state.ExcellentAdvanced = FlagClear;
    mnuRetry.Enabled = false;
    mnuRetryover.Enabled = false;

    // The same fields that SetShoes and SetLevel fill, set here for the first race. They must
    // agree with the two check marks set below, or the menus would show another choice than the
    // one in force.
    state.MaxSpeed = FigureShoes.MaxSpeed;
    state.ChargeStep = FigureShoes.ChargeStep;
    state.GlideFactor = FigureShoes.GlideFactor;
    state.CourseLength = BeginnerLevel.CourseLength;
    state.SegmentLength = BeginnerLevel.SegmentLength;
    state.Level = BeginnerLevel.Level;
    state.TimeLimit = BeginnerLevel.TimeLimit;
    state.HazardKinds = BeginnerLevel.HazardKinds;
    mnuFigure.Checked = true;
    mnuPrimry.Checked = true;

    Lab_Select1.Visible = true;
    ReadRecordFile();
}

// Resets what a race changes but keeps the shoe and level values, so a retry runs with the same
// choice.
void Form1::StartRace()
{
    state.InputMode = 2;
    state.ButtonState = 1;
    state.Stance = 0;
    state.Charge = 0;
    state.Speed = 0;
    state.SpeedBonus = 0;
    state.GreatStep = 0;
    state.FallStep = 1;
    state.FallTicks = 0;

    Ima_View_Right.Left = 4800;
    Ima_View_Right.Top = 1080;
    Ima_View_Right.Height = 135;  // not 144: the race loop's own reset size differs
    Ima_View_Right.Width = 180;
    Ima_View_Right.Picture = Holder::None;

    Ima_View_Left.Left = 1500;
    Ima_View_Left.Top = 2888;
    Ima_View_Left.Height = 672;
    Ima_View_Left.Width = 840;
    Ima_View_Left.Picture = Holder::None;

    Ima_Hazard.Visible = false;
    Pic_Cerif.Visible = false;

    Pic_own.Left = 3960;
    Pic_Demo.Left = 3960;
    // 120 left of the figure, the same offset FaceTheViewer uses: 3960 - 120 = 3840.
    Pic_Cerif.Left = 3840;

    Pic_own.SetPicture(Holder::Pic_Idol);
    Pic_Demo.SetPicture(Holder::Pic_Fight);
    Pic_Cerif.SetPicture(Holder::None);
    Pic_Signal.SetPicture(Holder::Pic_Sig1);

    state.Distance = 0;
    state.RaceTime = 0;
    state.GoalPlaced = 0;
    state.OpeningStep = 1;
    state.EndingStep = 1;

    // Locks the choice for the whole race. EndOfRaceOffer gives the items back, mnuSuper only on
    // its own condition.
    for (MenuItem* item : {&mnuFigure, &mnuHockey, &mnuHispeed, &mnuSuper, &mnuPrimry, &mnuMiddle, &mnuPro})
        item->Enabled = false;

    Lab_Time.Caption = FormatClock(state.RaceTime);

    // Cell 35 is left alone: no course reaches it.
    for (int i = 0; i <= 34; ++i) state.HazardTable[i] = 0;

    for (Label* l : {&Lab_Congra, &Lab_Excellent, &Lab_Verygood, &Lab_Good, &Lab_Select1, &Lab_Select2,
                     &Lab_Hold, &Lab_Thank, &Lab_Timeup})
        l->Visible = false;

    state.NextRightView = 1;
    state.NextLeftView = 2;

    // StopRaceTimers does not cover this timer, so it is stopped here.
    Tim_Ending.Enabled = false;
    Com_Start.Enabled = false;
    mnuStart.Enabled = false;
    // The first ticks are timed from the moment the scheduler next takes stock, not from this
    // line.
    Tim_Openning.Enabled = true;
    Tim_Map.Enabled = true;
}

void Form1::RetryRace()
{
    state.InputMode = 2;
    StopRaceTimers();
    mnuRetry.Enabled = false;
    mnuRetryover.Enabled = false;
    // StartRace sets the pictures of these slots but not whether they show, so a retry from
    // mid-race must put that right itself.
    Pic_Signal.Visible = false;
    Pic_own.Visible = false;
    Pic_Demo.SetPicture(Holder::Pic_Fight);
    Pic_Demo.Visible = true;
    StartRace();
}

// Swaps Pic_own for Pic_Demo on the same spot. Pic_own.Left stays valid while hidden, so both
// slots take their place from it.
void Form1::FaceTheViewer(Holder pose, Holder bubble)
{
    Pic_own.Visible = false;
    Pic_Demo.Left = Pic_own.Left;
    Pic_Demo.SetPicture(pose);
    Pic_Demo.Visible = true;
    Pic_Cerif.Left = Pic_own.Left - 120.0f;
    Pic_Cerif.SetPicture(bubble);
}

// Leaves Tim_Openning and Tim_Ending alone; a caller that needs those stopped must do it itself.
void Form1::StopRaceTimers()
{
    for (Timer* t : {&Tim_Move, &Tim_Crush1, &Tim_Idol, &Tim_Wait, &Tim_Map}) t->Enabled = false;
}

void Form1::EndOfRaceOffer()
{
    if (SuperUnlocked()) {
        Lab_Select2.Visible = true;
        mnuSuper.Enabled = true;
    }
    Com_Start.Enabled = true;
    mnuStart.Enabled = true;
    mnuRetry.Enabled = false;
    mnuRetryover.Enabled = false;
    // mnuSuper is left out on purpose of the condition above: StartRace disabled it, and it stays
    // so unless SuperUnlocked() holds.
    for (MenuItem* item : {&mnuFigure, &mnuHockey, &mnuHispeed, &mnuPrimry, &mnuMiddle, &mnuPro})
        item->Enabled = true;
}

}  // namespace plomvik
