// Mouse strokes: the press, the release and the charge timer.

#include "race_fixture.h"

namespace plomvik::test {
namespace {

// Drives the form's mouse handlers and charge tick directly and checks what they leave in the race
// state, the timers and her picture. In input mode 1 a press winds her up and starts Tim_Wait, its
// ticks add to Charge, and a release moves Charge into Speed and sets the stance. A press for the
// side she already glides to, or a charge of 40 or more, puts her in input mode 2, the fall. Each
// test calls RaceUnderWay() first; table rows that share one race set the fields they depend on
// again. One test lets Advance() fire the ticks, the others call Tim_Wait_Timer() themselves where
// they need one.
class StrokeTest : public RaceTest {
protected:
    struct Timers {
        bool wait, move, idol, crush;
    };
    // Copies the flags, so the result still holds the old values after a handler has switched the
    // live timers.
    Timers Now() const
    {
        return {form.Tim_Wait.Enabled, form.Tim_Move.Enabled, form.Tim_Idol.Enabled, form.Tim_Crush1.Enabled};
    }
    // Standing or gliding, as a row of a stroke table has her: the clock that
    // runs follows the stance. Returns the timers as they stand before the stroke.
    Timers Arrange(int16_t inputMode, int16_t stance, bool charging)
    {
        s.InputMode = inputMode;
        s.Stance = stance;
        // Just one of Tim_Move and Tim_Idol runs: gliding (stance 1 or 2) has the first, standing
        // (0) the second.
        form.Tim_Move.Enabled = stance != 0;
        form.Tim_Idol.Enabled = stance == 0;
        form.Tim_Wait.Enabled = charging;
        // A row that ends in a fall leaves this timer on, and the next row uses the same form.
        form.Tim_Crush1.Enabled = false;
        return Now();
    }
    static std::string Trace(int16_t inputMode, int16_t stance, int16_t button)
    {
        return "input " + std::to_string(inputMode) + " stance " + std::to_string(stance) + " button " +
               std::to_string(button);
    }
    // Reads the live flags. A failure is reported at these lines, so the caller's SCOPED_TRACE is
    // what tells the row.
    void ExpectTimers(Timers want)
    {
        EXPECT_EQ(form.Tim_Wait.Enabled, want.wait);
        EXPECT_EQ(form.Tim_Move.Enabled, want.move);
        EXPECT_EQ(form.Tim_Idol.Enabled, want.idol);
        EXPECT_EQ(form.Tim_Crush1.Enabled, want.crush);
    }
};

// Button 1 belongs to stance 1 and button 2 to stance 2. In input mode 1 the button of the current
// stance fells her, the other winds her up, and from standing both wind up. Button 4 and input
// mode 2 change nothing but the button state.
TEST_F(StrokeTest, PressByInputModeStanceAndButton)
{
    enum Outcome { Nothing, WindUp, Fall };
    struct Row {
        int16_t inputMode, stance, button;
        Outcome outcome;
        Holder pose;  // for a wind-up
    };
    const Row rows[] = {
        {1, 0, 1, WindUp, Holder::Pic_Right1}, {1, 0, 2, WindUp, Holder::Pic_Left1},
        {1, 1, 1, Fall, {}},                   {1, 1, 2, WindUp, Holder::Pic_Left1},
        {1, 2, 1, WindUp, Holder::Pic_Right1}, {1, 2, 2, Fall, {}},
        {1, 0, 4, Nothing, {}},                {1, 1, 4, Nothing, {}},
        {2, 0, 1, Nothing, {}},                {2, 1, 1, Nothing, {}},
        {2, 2, 2, Nothing, {}},
    };
    RaceUnderWay();
    for (const Row& r : rows) {
        SCOPED_TRACE(Trace(r.inputMode, r.stance, r.button));
        s.ButtonState = 2;
        // Values that no outcome sets by itself: a fall must turn Speed 120 into 0 and FallStep 1
        // into 2, and the other outcomes must leave the speed alone.
        s.Speed = 120;
        s.Charge = 8;
        s.FallStep = 1;
        // None of the wind-up poses, so a press that sets a pose shows.
        form.Pic_own.SetPicture(Holder::Pic_Right2);
        const Timers before = Arrange(r.inputMode, r.stance, false);

        form.Form_MouseDown(r.button, 0, 10, 20);

        // The button state turns to held even when the press is otherwise ignored.
        EXPECT_EQ(s.ButtonState, 3);
        // A press does not clear the charge; the release does that.
        EXPECT_EQ(s.Charge, 8);
        EXPECT_EQ(s.Stance, r.stance);
        switch (r.outcome) {
        case Nothing:
            EXPECT_EQ(s.InputMode, r.inputMode);
            EXPECT_EQ(s.Speed, 120);
            EXPECT_EQ(form.Pic_own.Picture, Holder::Pic_Right2);
            ExpectTimers(before);
            break;
        case WindUp:
            EXPECT_EQ(s.InputMode, 1);
            EXPECT_EQ(s.Speed, 120);
            EXPECT_EQ(form.Pic_own.Picture, r.pose);
            // The wind-up adds Tim_Wait and leaves the clock of her stance running, so a glide
            // goes on while she charges.
            ExpectTimers({true, before.move, before.idol, false});
            break;
        case Fall:
            EXPECT_EQ(s.InputMode, 2);
            // A fall from the wrong button sets step 2; the over-charge fall sets step 1.
            EXPECT_EQ(s.FallStep, 2);
            EXPECT_EQ(s.Speed, 0);
            EXPECT_EQ(form.Pic_own.Picture, Holder::Pic_Right2);
            // The fall stops the glide clock and starts the standing one, even though Stance keeps
            // its value.
            ExpectTimers({false, false, true, true});
            break;
        }
    }
}

TEST_F(StrokeTest, ReleaseByInputModeAndButton)
{
    struct Row {
        int16_t inputMode, stance, button;
        bool glides;         // the release starts or re-aims a glide
        int16_t stanceAfter;
        Holder pose;
    };
    const Row rows[] = {
        {1, 0, 1, true, 1, Holder::Pic_Right2}, {1, 0, 2, true, 2, Holder::Pic_Left2},
        {1, 1, 2, true, 2, Holder::Pic_Left2},  {1, 2, 1, true, 1, Holder::Pic_Right2},
        {1, 1, 1, true, 1, Holder::Pic_Right2},  // the released button alone sets the way
        {1, 2, 4, false, 2, Holder::Pic_Right1}, {2, 1, 2, false, 1, Holder::Pic_Right1},
    };
    RaceUnderWay();
    for (const Row& r : rows) {
        SCOPED_TRACE(Trace(r.inputMode, r.stance, r.button));
        s.ButtonState = 3;
        s.Speed = 100;
        s.Charge = 24;
        form.Pic_own.SetPicture(Holder::Pic_Right1);
        // Tim_Wait is on, as a press would have left it, so the rows show whether the release
        // stops it.
        const Timers before = Arrange(r.inputMode, r.stance, true);

        form.Form_MouseUp(r.button, 0, 0, 0);

        EXPECT_EQ(s.ButtonState, 2);
        EXPECT_EQ(s.Stance, r.stanceAfter);
        EXPECT_EQ(form.Pic_own.Picture, r.pose);
        // Outside input mode 1 the release changes the button state alone: speed, charge and
        // timers stay.
        if (r.inputMode != 1) {
            EXPECT_EQ(s.Speed, 100);
            EXPECT_EQ(s.Charge, 24);
            ExpectTimers(before);
        } else {
            // Any button, accepted: the charge goes into the speed.
            EXPECT_EQ(s.Speed, 124);
            EXPECT_EQ(s.Charge, 0);
            if (r.glides) {
                ExpectTimers({false, true, false, false});
            } else {
                // Button 4 names no side, so stance and pose stay and Tim_Wait goes on charging.
                ExpectTimers(before);
            }
        }
    }
}

// The sum of speed and charge is tested against the shoes' limit plus the bonus, but a sum above
// that is cut to the bare limit. With limit 200 and bonus 20, 188+32=220 passes and stays 220,
// while 190+32=222 drops to 200.
TEST_F(StrokeTest, TheSpeedCapTestIncludesTheBonusButTheCapDoesNot)
{
    struct Row {
        MenuItem Form1::*shoes;
        int16_t bonus, speed, charge, after;
    };
    const Row rows[] = {
        {&Form1::mnuFigure, 0, 190, 32, 200},  {&Form1::mnuFigure, 0, 168, 32, 200},
        {&Form1::mnuFigure, 0, 169, 32, 200},  {&Form1::mnuFigure, 0, 150, 32, 182},
        {&Form1::mnuFigure, 20, 190, 24, 214}, {&Form1::mnuFigure, 20, 190, 32, 200},
        {&Form1::mnuFigure, 20, 188, 32, 220}, {&Form1::mnuHockey, 0, 240, 32, 250},
        {&Form1::mnuHispeed, 10, 280, 30, 310}, {&Form1::mnuSuper, 0, 340, 20, 350},
        {&Form1::mnuSuper, 10, 340, 20, 360},
    };
    RaceUnderWay();
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.bonus) + " " + std::to_string(r.speed) + "+" + std::to_string(r.charge));
        Shoes(r.shoes);
        s.InputMode = 1;
        s.Stance = 1;
        s.SpeedBonus = r.bonus;
        s.Speed = r.speed;
        s.Charge = r.charge;
        form.Form_MouseUp(2, 0, 0, 0);
        EXPECT_EQ(s.Speed, r.after);
    }
}

// The fall comes on the first tick that brings the charge to 40 or more. A step of 13 passes 39
// safely and falls at 52; a step of 20 falls on the second tick.
TEST_F(StrokeTest, ChargeGrowsByTheShoesStepAndFortyFellsHer)
{
    struct Row {
        MenuItem Form1::*shoes;
        std::vector<int16_t> charges;  // after each tick; the last one fells her
    };
    const Row rows[] = {
        {&Form1::mnuFigure, {8, 16, 24, 32, 40}},
        {&Form1::mnuHockey, {8, 16, 24, 32, 40}},
        {&Form1::mnuHispeed, {13, 26, 39, 52}},
        {&Form1::mnuSuper, {20, 40}},
    };
    for (int16_t stance : {0, 2}) {
        for (const Row& r : rows) {
            SCOPED_TRACE("stance " + std::to_string(stance) + " step " + std::to_string(r.charges[0]));
            // The round before ended in a fall, so each one starts from a new race.
            RaceUnderWay();
            Shoes(r.shoes);
            if (stance != 0) Glide(stance, 90);
            // Picks a button that winds up: gliding with stance 2, button 2 would fell her at
            // once.
            form.Form_MouseDown(stance == 2 ? 1 : 2, 0, 0, 0);
            ASSERT_TRUE(form.Tim_Wait.Enabled);
            for (size_t i = 0; i < r.charges.size(); ++i) {
                form.Tim_Wait_Timer();
                EXPECT_EQ(s.Charge, r.charges[i]);
                const bool last = i + 1 == r.charges.size();
                // The felling tick must stop its own timer, or the charge would go on growing
                // during the fall.
                EXPECT_EQ(form.Tim_Wait.Enabled, !last);
                EXPECT_EQ(s.InputMode, last ? 2 : 1);
            }
            // The over-charge fall: from standing she falls to the right.
            EXPECT_EQ(s.FallStep, 1);
            EXPECT_EQ(s.Speed, 0);
            EXPECT_EQ(s.Stance, stance == 0 ? 1 : stance);
            ExpectTimers({false, false, true, true});
        }
    }
}

TEST_F(StrokeTest, InVirtualTimeFourFigureTicksCarry32AndTheFifthFells)
{
    RaceUnderWay();
    form.Form_MouseDown(1, 0, 0, 0);
    // Ticks come 100 ms apart, so 450 ms holds four of them: 4 * 8 = 32.
    Advance(450);
    EXPECT_EQ(s.Charge, 32);
    form.Form_MouseUp(1, 0, 0, 0);
    EXPECT_EQ(s.Speed, 32);
    EXPECT_EQ(s.Stance, 1);
    EXPECT_TRUE(form.Tim_Move.Enabled);
    EXPECT_FALSE(form.Tim_Idol.Enabled);

    Advance(10);
    form.Form_MouseDown(2, 0, 0, 0);  // wind-up for the other side; the glide goes on
    // The count starts at this press: after 499 ms four ticks have run, and the next millisecond
    // brings the fifth.
    Advance(499);
    EXPECT_EQ(s.Charge, 32);
    EXPECT_EQ(s.InputMode, 1);
    EXPECT_TRUE(form.Tim_Move.Enabled);
    Advance(1);
    EXPECT_EQ(s.Charge, 40);
    EXPECT_EQ(s.InputMode, 2);
    EXPECT_EQ(s.FallStep, 1);
    EXPECT_EQ(s.Stance, 1);
    form.Form_MouseUp(2, 0, 0, 0);  // too late: only the button state
    EXPECT_EQ(s.ButtonState, 2);
    EXPECT_EQ(s.Speed, 0);
    // The late release does not turn the charge into speed.
    EXPECT_EQ(s.Charge, 40);
}

TEST_F(StrokeTest, AReleaseOfAnotherButtonKeepsChargingFromZero)
{
    RaceUnderWay();
    Glide(2, 50);
    form.Form_MouseDown(1, 0, 0, 0);
    form.Tim_Wait_Timer();
    form.Tim_Wait_Timer();
    form.Form_MouseUp(4, 0, 0, 0);  // the middle button
    // Two ticks gave 16, and the release adds them to the 50 she had.
    EXPECT_EQ(s.Speed, 66);
    EXPECT_EQ(s.Charge, 0);
    EXPECT_EQ(s.Stance, 2);
    EXPECT_EQ(form.Pic_own.Picture, Holder::Pic_Right1);
    EXPECT_TRUE(form.Tim_Wait.Enabled);
    form.Tim_Wait_Timer();
    EXPECT_EQ(s.Charge, 8);
}

// Each pair must act alike, with the form's own handlers as the first row. One tick charges 8, so
// the release from standing gives speed 8.
TEST_F(StrokeTest, TheTimeLabelsForwardTheirPressesAndReleases)
{
    using Handler = void (Form1::*)(int16_t, int16_t, float, float);
    const std::pair<Handler, Handler> sources[] = {
        {&Form1::Form_MouseDown, &Form1::Form_MouseUp},
        {&Form1::Lab_Time_MouseDown, &Form1::Lab_Time_MouseUp},
        {&Form1::Lab_Time_Titl_MouseDown, &Form1::Lab_Time_Titl_MouseUp},
    };
    for (auto [down, up] : sources) {
        RaceUnderWay();
        (form.*down)(2, 1, 5.5f, 6.5f);
        EXPECT_EQ(s.ButtonState, 3);
        EXPECT_EQ(form.Pic_own.Picture, Holder::Pic_Left1);
        form.Tim_Wait_Timer();
        (form.*up)(2, 1, 5.5f, 6.5f);
        EXPECT_EQ(s.ButtonState, 2);
        EXPECT_EQ(s.Stance, 2);
        EXPECT_EQ(s.Speed, 8);
        EXPECT_TRUE(form.Tim_Move.Enabled);
    }
}

}  // namespace
}  // namespace plomvik::test
