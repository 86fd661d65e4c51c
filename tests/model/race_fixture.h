#pragma once
// A race under way, for the race engine's tests: the countdown has run to its
// end in virtual time, and helpers set the heroine gliding.

#include "game_fixture.h"

namespace plomvik::test {

class RaceTest : public GameTest {
protected:
    // Start-up (once), Start (Retry when a race is on) and the whole countdown:
    // strokes accepted, Tim_Idol running.
    void RaceUnderWay()
    {
        if (!loaded_) Load();
        loaded_ = true;
        if (form.Com_Start.Enabled) {
            StartAndCountDown();
        } else {
            ASSERT_TRUE(form.mnuRetry.Enabled);
            form.mnuRetry_Click();
            Advance(5000);
        }
        Advance(1000);  // the sixth step hides the lights
        ASSERT_EQ(s.InputMode, 1);
        ASSERT_FALSE(form.Tim_Openning.Enabled);
    }
    // As a release leaves her: gliding, Tim_Move running, Tim_Idol stopped.
    void Glide(int16_t stance, int16_t speed, int16_t buttonState = 2)
    {
        s.Stance = stance;
        s.Speed = speed;
        s.ButtonState = buttonState;
        form.Tim_Idol.Enabled = false;
        form.Tim_Move.Enabled = true;
    }
    // Every segment's hazard already passed, so the hazard step does nothing.
    void NoHazards()
    {
        for (int16_t& cell : s.HazardTable) cell = 3;
    }
    // Puts the shoes on mid-race, which no menu allows, to skate a table of shoes.
    void Shoes(MenuItem Form1::*item) { form.SetShoes(form.*item); }
    // What every start of a fall leaves: strokes locked, the sequence at its
    // entry step, the standing clock running, the glide and the charge stopped.
    void ExpectFallBegun(int16_t entryStep)
    {
        EXPECT_EQ(s.InputMode, 2);
        EXPECT_EQ(s.FallStep, entryStep);
        EXPECT_FALSE(form.Tim_Wait.Enabled);
        EXPECT_TRUE(form.Tim_Idol.Enabled);
        EXPECT_TRUE(form.Tim_Crush1.Enabled);
        EXPECT_FALSE(form.Tim_Move.Enabled);
    }
    // One tick of the race loop, run directly.
    void Tick() { form.Tim_Move_Timer(); }

private:
    bool loaded_ = false;
};

}  // namespace plomvik::test
