// The opening countdown, the standing clock, the time limit and Give-up.

#include "race_fixture.h"

namespace plomvik::test {
namespace {

// Adds two checks to the race fixture: which controls a phase of the game leaves enabled, and when
// each countdown step falls due in virtual time.
class CountdownTest : public RaceTest {
protected:
    // What the player may do at one moment. One value stands for several controls that must agree:
    // start for the button and its menu item, settings for six shoes and level items, retry for
    // both Retry and Give-up. Super stands apart because it also depends on the Excellent flags.
    // An inputMode of 1 accepts strokes, 2 locks them.
    struct Phase {
        bool start, settings, super, retry;
        int16_t inputMode;
    };
    void ExpectPhase(Phase p)
    {
        EXPECT_EQ(form.Com_Start.Enabled, p.start);
        EXPECT_EQ(form.mnuStart.Enabled, p.start);
        for (MenuItem* m : {&form.mnuFigure, &form.mnuHockey, &form.mnuHispeed, &form.mnuPrimry, &form.mnuMiddle,
                            &form.mnuPro})
            EXPECT_EQ(m->Enabled, p.settings) << m->Caption.toStdString();
        EXPECT_EQ(form.mnuSuper.Enabled, p.super);
        EXPECT_EQ(form.mnuRetry.Enabled, p.retry);
        EXPECT_EQ(form.mnuRetryover.Enabled, p.retry);
        EXPECT_EQ(s.InputMode, p.inputMode);
    }
    // The tick of each countdown step falls due at these times after Start.
    void ExpectSchedule(const int (&due)[6])
    {
        // The times count from the call, so call this right after a start. Each step is looked at
        // 1 ms before it is due and again when due: for 750 and 1500 the advances are 749, 1, 749,
        // 1.
        int now = 0;
        for (int step = 1; step <= 6; ++step) {
            SCOPED_TRACE("step " + std::to_string(step));
            Advance(due[step - 1] - 1 - now);
            EXPECT_EQ(s.OpeningStep, step);
            Advance(1);
            now = due[step - 1];
            // A tick moves OpeningStep on to the next step, except the sixth, which leaves it at 6
            // and stops the timer.
            EXPECT_EQ(s.OpeningStep, step == 6 ? 6 : step + 1);
        }
        EXPECT_FALSE(form.Tim_Openning.Enabled);
    }
};

// Walks one first countdown tick by tick. Each advance equals the interval in force, so exactly
// one step runs between two groups of checks.
TEST_F(CountdownTest, EachStepShowsItsPicturesAndTheFifthStartsTheRace)
{
    Load();
    form.Com_Start_Click();
    ExpectPhase({false, false, false, false, 2});

    Advance(750);  // step 1
    EXPECT_EQ(form.Pic_Cerif.Picture, Holder::Pic_C_Fight);
    EXPECT_TRUE(form.Pic_Cerif.Visible);
    EXPECT_EQ(form.Pic_Cerif.Left, 3840);
    EXPECT_TRUE(form.Pic_Demo.Visible);
    EXPECT_EQ(form.Pic_Demo.Picture, Holder::Pic_Fight);

    Advance(750);  // step 2
    EXPECT_EQ(form.Pic_Demo.Picture, Holder::Pic_Oh);
    EXPECT_EQ(form.Pic_Cerif.Picture, Holder::Pic_C_Oh);
    EXPECT_TRUE(form.Pic_Cerif.Visible);
    EXPECT_FALSE(form.Pic_own.Visible);

    Advance(750);  // step 3
    EXPECT_TRUE(form.Pic_own.Visible);
    EXPECT_EQ(form.Pic_own.Picture, Holder::Pic_Idol);
    EXPECT_FALSE(form.Pic_Demo.Visible);
    EXPECT_FALSE(form.Pic_Cerif.Visible);
    EXPECT_TRUE(form.Pic_Signal.Visible);
    EXPECT_EQ(form.Pic_Signal.Picture, Holder::Pic_Sig1);
    // The third step lengthens the interval, so the advances from here on are 1000 ms.
    EXPECT_EQ(form.Tim_Openning.Interval, 1000);
    ExpectPhase({false, false, false, false, 2});

    Advance(1000);  // step 4
    EXPECT_EQ(form.Pic_Signal.Picture, Holder::Pic_Sig2);
    EXPECT_FALSE(form.Tim_Idol.Enabled);
    ExpectPhase({false, false, false, false, 2});

    Advance(1000);  // step 5: the race proper
    EXPECT_EQ(form.Pic_Signal.Picture, Holder::Pic_Sig3);
    EXPECT_TRUE(form.Pic_Signal.Visible);
    EXPECT_TRUE(form.Tim_Idol.Enabled);
    // Strokes and the two race menu items open together at this step; start and settings stay
    // closed until the race ends.
    ExpectPhase({false, false, false, true, 1});
    EXPECT_EQ(s.RaceTime, 0);

    Advance(1000);  // step 6; ten standing-clock ticks in between
    EXPECT_FALSE(form.Pic_Signal.Visible);
    EXPECT_FALSE(form.Tim_Openning.Enabled);
    EXPECT_EQ(s.OpeningStep, 6);
    // The clock counts tenths of a second: 1000 ms at one tick per 100 ms gives 10, shown as
    // "1.0".
    EXPECT_EQ(s.RaceTime, 10);
    EXPECT_EQ(form.Lab_Time.Caption, "1.0");
    ExpectPhase({false, false, false, true, 1});

    // The race under way: the timers that a countdown leaves.
    for (const TimerEntry& t : form.Timers())
        EXPECT_EQ(t.Item->Enabled, t.Item == &form.Tim_Map || t.Item == &form.Tim_Idol) << t.Name;
    const int16_t step = s.OpeningStep;
    // The timer is already off, so the handler is called directly to show that a stray tick is
    // harmless.
    form.Tim_Openning_Timer();  // a seventh tick would change nothing
    EXPECT_EQ(s.OpeningStep, step);
    EXPECT_FALSE(form.Pic_Signal.Visible);
}

TEST_F(CountdownTest, FirstCountdownRuns750msStepsUntilTheThirdAndLaterOnesRun1000)
{
    Load();
    form.Com_Start_Click();
    // Three steps of 750 ms end at 2250, then three of 1000 ms end at 5250.
    ExpectSchedule({750, 1500, 2250, 3250, 4250, 5250});

    // Start is disabled during a race, so the race is given up first. The interval stays at the
    // 1000 ms that the first countdown left.
    form.mnuRetryover_Click();
    form.Com_Start_Click();
    ExpectSchedule({1000, 2000, 3000, 4000, 5000, 6000});

    // Lets the new race run for half a second, so that Retry interrupts a race with its clock
    // running.
    Advance(500);
    form.mnuRetry_Click();  // Retry's countdown too
    ExpectSchedule({1000, 2000, 3000, 4000, 5000, 6000});
}

TEST_F(CountdownTest, StandingClockCountsTenthsAndTheLimitGivesUpAt2000)
{
    RaceUnderWay();
    // Read rather than assumed, because the fixture's last countdown second has already put ticks
    // on the clock.
    const float before = s.RaceTime;
    Advance(100);
    EXPECT_EQ(s.RaceTime, before + 1);
    EXPECT_EQ(form.Lab_Time.Caption, FormatClock(before + 1));

    // Jumps close to the limit instead of playing 200 seconds. The next tick gives 1999, which
    // must still leave the race running; only the one after reaches 2000.
    s.RaceTime = 1998;
    Advance(100);
    EXPECT_EQ(form.Lab_Time.Caption, "199.9");
    EXPECT_FALSE(form.Lab_Timeup.Visible);
    EXPECT_TRUE(form.Tim_Idol.Enabled);
    ExpectPhase({false, false, false, true, 1});

    Advance(100);
    EXPECT_EQ(s.RaceTime, 2000);
    EXPECT_EQ(form.Lab_Time.Caption, "200.0");
    EXPECT_TRUE(form.Lab_Timeup.Visible);
    EXPECT_FALSE(form.Tim_Idol.Enabled);
    EXPECT_TRUE(form.Pic_Demo.Visible);
    EXPECT_EQ(form.Pic_Demo.Picture, Holder::Pic_Why);
    ExpectPhase({true, true, false, false, 2});

    // Fifty more ticks would show here if the standing clock were still on.
    Advance(5000);  // the clock stays frozen
    EXPECT_EQ(s.RaceTime, 2000);
    EXPECT_EQ(form.Lab_Time.Caption, "200.0");
}

// While she glides, Tim_Idol is stopped and the race loop keeps the time, so the limit has to work
// on that path as well.
TEST_F(CountdownTest, TheRaceLoopsClockReachesTheLimitToo)
{
    RaceUnderWay();
    // Keeps the hazard step from doing anything during the single tick below.
    NoHazards();
    Glide(1, 100);
    s.RaceTime = 1999;
    Tick();
    EXPECT_EQ(form.Lab_Time.Caption, "200.0");
    EXPECT_TRUE(form.Lab_Timeup.Visible);
    EXPECT_FALSE(form.Tim_Move.Enabled);
    EXPECT_FALSE(form.Pic_own.Visible);
    ExpectPhase({true, true, false, false, 2});
}

// Sets fields and controls to distinctive values, gives up, then checks both what must change and
// what must not.
TEST_F(CountdownTest, GiveUpStopsTheRaceShowsHerCryingAndLeavesTheRestAlone)
{
    struct Case {
        bool unlocked;
        bool viaLimit;
    };
    // Give-up from the menu runs with Super locked and unlocked; the time limit runs once,
    // unlocked.
    for (const Case c : {Case{false, false}, Case{true, false}, Case{true, true}}) {
        SCOPED_TRACE(std::to_string(c.unlocked) + std::to_string(c.viaLimit));
        // Each case gets its own book, platform and form, so nothing left by one case can satisfy
        // the checks of the next.
        RecordBook freshBook;
        FakePlatform freshPlatform;
        Form1 f(freshBook, freshPlatform);
        f.Form_Load();
        f.StartRace();
        GameState& st = f.state;
        st.ExcellentBeginner = st.ExcellentIntermediate = st.ExcellentAdvanced = c.unlocked ? FlagSet : FlagClear;
        // Somewhere in a race: a fall under way, a Great pending, the lights still on.
        for (Timer* t : {&f.Tim_Move, &f.Tim_Crush1, &f.Tim_Idol, &f.Tim_Wait, &f.Tim_Map, &f.Tim_Openning,
                         &f.Tim_Great, &f.Tim_Ending})
            t->Enabled = true;
        // No countdown tick runs here, so the items that the fifth step would enable are enabled
        // by hand.
        f.mnuRetry.Enabled = f.mnuRetryover.Enabled = true;
        st.InputMode = 1;
        st.Speed = 77;
        st.Charge = 16;
        st.Stance = 2;
        st.ButtonState = 3;
        st.FallStep = 5;
        st.FallTicks = 4;
        st.SpeedBonus = 20;
        st.GreatStep = 1;
        st.Distance = 43210;
        st.OpeningStep = 6;
        // From 1999 one clock tick reaches the limit of 2000. The 555 agrees with the caption
        // "55.5" set below.
        st.RaceTime = c.viaLimit ? 1999 : 555;
        f.Lab_Time.Caption = "55.5";
        f.Pic_own.Visible = true;
        f.Pic_own.Left = 2345;
        f.Pic_Signal.Visible = true;
        f.Ima_Hazard = {4100, 3000, 900, 800, true, Holder::Ima_Haz_Tree};
        f.Ima_View_Right = {5000, 2000, 600, 500, true, Holder::Ima_Daruma};
        f.Ima_View_Left = {3000, 2100, 610, 510, true, Holder::Ima_Ohen};
        // This must be a copy: st refers to the live state, and comparing that with itself would
        // prove nothing.
        const GameState fields = st;

        if (c.viaLimit)
            f.Tim_Idol_Timer();
        else
            f.mnuRetryover_Click();

        EXPECT_EQ(st.InputMode, 2);
        for (Timer* t : {&f.Tim_Move, &f.Tim_Crush1, &f.Tim_Idol, &f.Tim_Wait, &f.Tim_Map}) EXPECT_FALSE(t->Enabled);
        // These three keep running on purpose. The opening timer, for one, still has to hide the
        // start lights when give-up comes before the sixth step.
        for (Timer* t : {&f.Tim_Openning, &f.Tim_Great, &f.Tim_Ending}) EXPECT_TRUE(t->Enabled);
        EXPECT_FALSE(f.Pic_own.Visible);
        // The crying picture takes over the skater's position, hence the unusual 2345 set above;
        // the speech picture sits 120 to its left, at 2225.
        EXPECT_EQ(f.Pic_Demo.Left, 2345);
        EXPECT_EQ(f.Pic_Demo.Picture, Holder::Pic_Why);
        EXPECT_TRUE(f.Pic_Demo.Visible);
        EXPECT_EQ(f.Pic_Demo.Top, 3480);
        EXPECT_EQ(f.Pic_Cerif.Left, 2345 - 120);
        EXPECT_EQ(f.Pic_Cerif.Picture, Holder::Pic_C_why);
        EXPECT_TRUE(f.Pic_Cerif.Visible);
        EXPECT_TRUE(f.Lab_Select1.Visible);
        // The second hint and the Super item both follow the three Excellent flags, while the
        // other settings open in every case.
        EXPECT_EQ(f.Lab_Select2.Visible, c.unlocked);
        EXPECT_EQ(f.mnuSuper.Enabled, c.unlocked);
        EXPECT_TRUE(f.Com_Start.Enabled);
        EXPECT_TRUE(f.mnuStart.Enabled);
        EXPECT_FALSE(f.mnuRetry.Enabled);
        EXPECT_FALSE(f.mnuRetryover.Enabled);
        for (MenuItem* m : {&f.mnuFigure, &f.mnuHockey, &f.mnuHispeed, &f.mnuPrimry, &f.mnuMiddle, &f.mnuPro})
            EXPECT_TRUE(m->Enabled);
        // The default choice of shoes and level stays ticked, so a new start uses the same
        // settings.
        EXPECT_TRUE(f.mnuFigure.Checked);
        EXPECT_TRUE(f.mnuPrimry.Checked);
        EXPECT_FALSE(f.mnuHockey.Checked);

        // Left alone.
        EXPECT_EQ(f.Lab_Timeup.Visible, c.viaLimit);
        // Only the limit path touches the clock; the menu path leaves the caption and the time as
        // they were.
        EXPECT_EQ(f.Lab_Time.Caption, c.viaLimit ? "200.0" : "55.5");
        EXPECT_EQ(st.RaceTime, c.viaLimit ? 2000 : 555);
        EXPECT_TRUE(f.Pic_Signal.Visible);
        EXPECT_EQ(f.Ima_Hazard.Left, 4100);
        EXPECT_TRUE(f.Ima_Hazard.Visible);
        EXPECT_EQ(f.Ima_Hazard.Picture, Holder::Ima_Haz_Tree);
        EXPECT_EQ(f.Ima_View_Right.Top, 2000);
        EXPECT_EQ(f.Ima_View_Right.Picture, Holder::Ima_Daruma);
        EXPECT_EQ(f.Ima_View_Left.Left, 3000);
        EXPECT_EQ(st.Speed, fields.Speed);
        EXPECT_EQ(st.Charge, fields.Charge);
        EXPECT_EQ(st.Stance, fields.Stance);
        EXPECT_EQ(st.ButtonState, fields.ButtonState);
        EXPECT_EQ(st.FallStep, fields.FallStep);
        EXPECT_EQ(st.FallTicks, fields.FallTicks);
        EXPECT_EQ(st.SpeedBonus, fields.SpeedBonus);
        EXPECT_EQ(st.GreatStep, fields.GreatStep);
        EXPECT_EQ(st.Distance, fields.Distance);
        EXPECT_EQ(st.OpeningStep, fields.OpeningStep);
    }
}

TEST_F(CountdownTest, GiveUpBetweenTheFifthAndSixthStepsStillHidesTheLights)
{
    Load();
    form.Com_Start_Click();
    // Three steps of 750 ms and two of 1000 ms: the race has just begun and the sixth step is
    // still pending.
    Advance(4250);  // step 5
    ASSERT_TRUE(form.mnuRetryover.Enabled);
    form.mnuRetryover_Click();
    EXPECT_TRUE(form.Tim_Openning.Enabled);
    EXPECT_TRUE(form.Pic_Signal.Visible);
    Advance(1000);
    EXPECT_FALSE(form.Pic_Signal.Visible);
    EXPECT_FALSE(form.Tim_Openning.Enabled);
    // The late sixth step hides the lights but must not disturb the controls that give-up has
    // opened.
    ExpectPhase({true, true, false, false, 2});
}

TEST_F(CountdownTest, StartBeforeThatSixthStepKeepsTheLightsShownThroughTheNewCountdown)
{
    Load();
    form.Com_Start_Click();
    Advance(4250);
    form.mnuRetryover_Click();
    // Half of the last step's 1000 ms, so the sixth step has not yet run when Start is pressed.
    Advance(500);
    form.Com_Start_Click();
    // Start sets the sequence back to its first step, so the pending step that would have hidden
    // the lights is lost.
    EXPECT_EQ(s.OpeningStep, 1);
    Advance(2000);  // steps 1 and 2
    EXPECT_TRUE(form.Pic_Signal.Visible);
    // The fifth step had shown Pic_Sig3, so the first picture is back before the third step sets
    // it.
    EXPECT_EQ(form.Pic_Signal.Picture, Holder::Pic_Sig1);
    Advance(1000);  // step 3 shows them again
    EXPECT_TRUE(form.Pic_Signal.Visible);
    EXPECT_EQ(s.OpeningStep, 4);
}

TEST_F(CountdownTest, StrokesBeforeTheThirdLightChangeOnlyTheButtonState)
{
    Load();
    form.Com_Start_Click();
    // After 2250 + 1000 ms the second light is showing and strokes are still locked.
    Advance(3250);  // step 4
    form.Form_MouseDown(1, 0, 0, 0);
    // A press is recorded as 3 and a release as 2 even while locked, but neither the wind-up timer
    // nor the glide starts.
    EXPECT_EQ(s.ButtonState, 3);
    EXPECT_FALSE(form.Tim_Wait.Enabled);
    form.Form_MouseUp(1, 0, 0, 0);
    EXPECT_EQ(s.ButtonState, 2);
    EXPECT_FALSE(form.Tim_Move.Enabled);
    EXPECT_EQ(s.Stance, 0);
    // Retry opens only with the fifth step, whatever the buttons did before it.
    EXPECT_FALSE(form.mnuRetry.Enabled);
}

}  // namespace
}  // namespace plomvik::test
