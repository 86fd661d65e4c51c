#pragma once
// A race-loop tick in the middle of a race, to be run again and again: a held
// button (the GlideFactor and rounding path), a hole coming down, both roadside
// slots on their way.

#include "app/form1.h"
#include "app/race_layers.h"

namespace plomvik::bench {

inline void SetUpMidRace(Form1& form)
{
    form.mnuHockey_Click();
    form.mnuPrimry_Click();
    form.StartRace();
    GameState& s = form.state;
    s.InputMode = 1;
    s.Stance = 1;
    s.Speed = 150;
    s.ButtonState = 3;
    s.Distance = 45000;
    s.RaceTime = 300;
    form.Pic_own.Left = 4000;
    form.Pic_own.Visible = true;
    form.Pic_own.SetPicture(Holder::Pic_Right2);
    form.Tim_Move.Enabled = true;
    // A hole of segment 4, not yet tested.
    s.HazardTable[4] = 1;
    s.HazardDrift = -0.2f;
    s.HazardTested = 0;
    form.Ima_Hazard = {4300, 2500, 700, 600, true, Holder::Ima_Haz_Hall1};
    form.Ima_View_Right = {5400, 2000, 600, 480, true, Holder::Ima_Kan_Kin};
    form.Ima_View_Left = {2600, 3000, 900, 720, true, Holder::Ima_Ohen};
}

// The state and what the race screen shows, kept so that each iteration
// starts from the same tick.
struct MidRaceSnapshot {
    GameState state;
    ShownControls shown;

    static MidRaceSnapshot Of(const Form1& f) { return {f.state, ShownControls::Of(f, RaceLayers)}; }
    void Restore(Form1& f) const
    {
        f.state = state;
        shown.Restore(f);
    }
};

}  // namespace plomvik::bench
