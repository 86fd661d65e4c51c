#pragma once
// A player who skates with good timing, through the model in virtual time:
// she alternates the buttons, never holds a wind-up into the over-charge, and
// turns before she leaves a band of the track of her own choosing (to keep
// clear of the holes the test has scripted). Shared by tests and benchmarks.

#include "app/form1.h"
#include "app/scheduler.h"

namespace plomvik::test {

class ScriptedPlayer {
public:
    ScriptedPlayer(Form1& form, Scheduler& scheduler) : form_(form), scheduler_(scheduler) {}

    // The band for the skater's left; she turns once she is past it.
    float BandLeft = 2400.0f;
    float BandRight = 5700.0f;
    // Milliseconds of virtual time between two looks at the screen.
    int PollMs = 10;

    int Presses = 0;
    int Falls = 0;

    // One look at the screen and at most one press or release.
    void Poll()
    {
        GameState& s = form_.state;
        if (s.InputMode != 1) {
            if (held_ != 0) Release();  // only sets ButtonState while strokes are locked
            return;
        }
        const float left = form_.Pic_own.Left;
        if (held_ == 0) {
            // Wind up for the other side at once: left button skates rightwards.
            if (s.Stance == 1) Press(2);
            else if (s.Stance == 2) Press(1);
            else Press(left < (BandLeft + BandRight) / 2 ? 1 : 2);
            return;
        }
        const bool nextTickFells = s.Charge + s.ChargeStep >= 40;
        const bool pastBand = (s.Stance == 1 && left > BandRight) || (s.Stance == 2 && left < BandLeft);
        // A Figure stop during a wind-up stops the charge: push off with what there is.
        const bool chargeStopped = s.Stance == 0 && !form_.Tim_Wait.Enabled;
        if (nextTickFells || pastBand || chargeStopped) Release();
    }

    // Plays from the third start light until the race loop hands over to
    // Tim_Ending (true), or the race ends otherwise or maxMs pass (false).
    bool PlayToGoal(int maxMs)
    {
        bool falling = form_.Tim_Crush1.Enabled;
        for (int t = 0; t < maxMs; t += PollMs) {
            Poll();
            scheduler_.Advance(PollMs);
            if (form_.Tim_Crush1.Enabled && !falling) ++Falls;
            falling = form_.Tim_Crush1.Enabled;
            if (form_.Tim_Ending.Enabled) return true;
            if (form_.Com_Start.Enabled) return false;  // given up or timed out
        }
        return false;
    }

private:
    void Press(int16_t button)
    {
        held_ = button;
        ++Presses;
        form_.Form_MouseDown(button, 0, 4000.0f, 3000.0f);
    }
    void Release()
    {
        form_.Form_MouseUp(held_, 0, 4000.0f, 3000.0f);
        held_ = 0;
    }

    Form1& form_;
    Scheduler& scheduler_;
    int16_t held_ = 0;
};

}  // namespace plomvik::test
