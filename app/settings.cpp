// The shoe and level menus: each loads its profile and moves the check mark.

#include "app/form1.h"

namespace plomvik {

// The profile is chosen by the item's address, so clicked must be the form's own menu item, not a
// copy. An item that matches none of the three gets FigureShoes.
void Form1::SetShoes(MenuItem& clicked)
{
    const ShoeProfile& p = &clicked == &mnuHockey    ? HockeyShoes
                           : &clicked == &mnuHispeed ? HispeedShoes
                           : &clicked == &mnuSuper   ? SuperShoes
                                                     : FigureShoes;
    state.MaxSpeed = p.MaxSpeed;
    state.ChargeStep = p.ChargeStep;
    state.GlideFactor = p.GlideFactor;

    for (MenuItem* item : {&mnuFigure, &mnuHockey, &mnuHispeed, &mnuSuper})
        if (item != &clicked) item->Checked = false;
    clicked.Checked = true;
}

void Form1::SetLevel(MenuItem& clicked)
{
    const LevelProfile& p = &clicked == &mnuMiddle ? IntermediateLevel
                            : &clicked == &mnuPro  ? AdvancedLevel
                                                   : BeginnerLevel;
    // These values count from the next race on: StartRace leaves them as they are and disables
    // both menus, so course length and time limit cannot change halfway through a race.
    state.CourseLength = p.CourseLength;
    state.SegmentLength = p.SegmentLength;
    state.Level = p.Level;
    state.TimeLimit = p.TimeLimit;
    state.HazardKinds = p.HazardKinds;

    for (MenuItem* item : {&mnuPrimry, &mnuMiddle, &mnuPro})
        if (item != &clicked) item->Checked = false;
    clicked.Checked = true;
}

}  // namespace plomvik
