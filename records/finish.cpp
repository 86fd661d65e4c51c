// The finish: the first tick of Tim_Ending closes the race, rates it and enters
// it into the record book; every later tick is one step of the celebration.

#include "app/form1.h"

#include <cmath>

namespace plomvik {

namespace {

// Rows shift down from the row the new time takes; what row 3 held is lost.
void EnterRow(RecordEntry (&table)[3], int row, const RecordEntry& entry)
{
    for (int r = 2; r > row; --r) table[r] = table[r - 1];
    table[row] = entry;
}

}  // namespace

void Form1::Tim_Ending_Timer()
{
    switch (state.EndingStep) {
    case 1: {
        StopRaceTimers();
        FaceTheViewer(Holder::Pic_Fight, Holder::Pic_C_Happy);  // the bubble shows from the first jump on

        // The count stops at its largest value rather than turning negative.
        if (state.PlayCount < INT16_MAX) ++state.PlayCount;
        state.RecordsChanged = FlagSet;  // the new count reaches the file even without a new row
        Lab_Select1.Visible = true;

        const float time = state.RaceTime;
        if (const LevelProfile* level = ProfileOfLevel(state.Level)) {
            int16_t* const flags[3] = {&state.ExcellentBeginner, &state.ExcellentIntermediate,
                                       &state.ExcellentAdvanced};
            // Strictly below: a time on a threshold takes the lower rating.
            if (time < level->Excellent) {
                Lab_Excellent.Visible = true;
                *flags[level->Level - 1] = FlagSet;
            } else if (time < level->VeryGood) {
                Lab_Verygood.Visible = true;
            } else if (time < level->Good) {
                Lab_Good.Visible = true;
            }

            RecordEntry (&table)[3] = book_.Table[level->Level - 1];
            RecordEntry entry;
            entry.Time = int16_t(std::lrint(time));
            entry.Date = platform_.Today();
            entry.Shoes = ShoeCode();
            // An equal time goes below the older entry.
            if (time < table[0].Time) {
                Lab_Congra.Visible = true;
                EnterRow(table, 0, entry);
            } else if (time < table[1].Time) {
                Lab_Hold.Visible = true;
                EnterRow(table, 1, entry);
            } else if (time < table[2].Time) {
                Lab_Hold.Visible = true;
                EnterRow(table, 2, entry);
            } else {
                Lab_Thank.Visible = true;
            }
        }

        EndOfRaceOffer();
        state.EndingStep = 3;
        break;
    }
    case 3:  // the jump, with the Happy!! bubble
        Pic_Demo.SetPicture(Holder::Pic_Oh);
        Pic_Cerif.Visible = true;
        Tim_Ending.Interval = 500;
        state.EndingStep = 2;
        break;
    case 2:  // the smile
        Pic_Demo.SetPicture(Holder::Pic_Fight);
        Pic_Cerif.Visible = false;
        Tim_Ending.Interval = 750;
        state.EndingStep = 3;
        break;
    default:
        break;
    }
}

QString Form1::ShoeCode() const
{
    if (mnuFigure.Checked) return QStringLiteral("f");
    if (mnuHockey.Checked) return QStringLiteral("h");
    if (mnuHispeed.Checked) return QStringLiteral("p");
    if (mnuSuper.Checked) return QStringLiteral("s");
    return QString();
}

}  // namespace plomvik
