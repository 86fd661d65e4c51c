// Start-up, the shoe and level menus, Start and Retry.

#include "game_fixture.h"

namespace plomvik::test {
namespace {

// Adds nothing to GameTest but the group name. The tests drive the form by calling click handlers
// and setting fields by hand; the fixture's clock is not advanced in them, so what they check is
// the state right after a call, before a timer has ticked.
class StartTest : public GameTest {};

// The expected enabled states at one moment. Super stands apart from the other settings because it
// can be locked while they are open: start-up is {true, true, false, false, 2}. One retry flag
// covers both mnuRetry and mnuRetryover.
struct Phase {
    bool start, settings, super, retry;
    // It is 2 at start-up and still 2 right after Start; the scheduler tests find 1 five seconds
    // into a race.
    int16_t inputMode;
};

// Uses EXPECT rather than ASSERT, so one call reports every item that differs. A failure is
// reported at a line in this helper, and the caption or the running test's name tells which case
// it came from.
void ExpectPhase(Form1& f, Phase p)
{
    EXPECT_EQ(f.Com_Start.Enabled, p.start);
    EXPECT_EQ(f.mnuStart.Enabled, p.start);
    for (MenuItem* m : {&f.mnuFigure, &f.mnuHockey, &f.mnuHispeed, &f.mnuPrimry, &f.mnuMiddle, &f.mnuPro})
        EXPECT_EQ(m->Enabled, p.settings) << m->Caption.toStdString();
    EXPECT_EQ(f.mnuSuper.Enabled, p.super);
    EXPECT_EQ(f.mnuRetry.Enabled, p.retry);
    EXPECT_EQ(f.mnuRetryover.Enabled, p.retry);
    EXPECT_EQ(f.state.InputMode, p.inputMode);
    // The record and help items never go grey.
    for (MenuItem* m : {&f.mnuRecordView, &f.mnuRecordClear, &f.mnuEnd, &f.mnuPlayingWay, &f.mnuVirsion})
        EXPECT_TRUE(m->Enabled);
}

TEST_F(StartTest, StartUpGivesFigureShoesBeginnerLevelAndTheWaitingScreen)
{
    s.HazardTable[35] = 7;
    Load();
    EXPECT_EQ(platform.randomizeCalls, 1);
    EXPECT_EQ(platform.discardCalls, 1);
    EXPECT_EQ(book.RecordFilePath, "pv1mem");
    EXPECT_EQ(s.MaxSpeed, 200);
    EXPECT_EQ(s.ChargeStep, 8);
    EXPECT_EQ(s.GlideFactor, 1.0f);
    EXPECT_EQ(s.CourseLength, 100000);
    EXPECT_EQ(s.SegmentLength, 10000);
    EXPECT_EQ(s.Level, 1);
    // Counted in tenths of a second, like RaceTime: FormatClock shows 2000 as 200.0.
    EXPECT_EQ(s.TimeLimit, 2000);
    EXPECT_EQ(s.HazardKinds, 3);
    EXPECT_EQ(s.RecordsChanged, 0);
    EXPECT_TRUE(form.mnuFigure.Checked);
    EXPECT_TRUE(form.mnuPrimry.Checked);
    for (MenuItem* m : {&form.mnuHockey, &form.mnuHispeed, &form.mnuSuper, &form.mnuMiddle, &form.mnuPro})
        EXPECT_FALSE(m->Checked);
    EXPECT_TRUE(form.Lab_Select1.Visible);
    EXPECT_FALSE(form.Lab_Select2.Visible);
    EXPECT_TRUE(form.Pic_Demo.Visible);
    EXPECT_EQ(form.Lab_Time.Caption, "0.0");
    ExpectPhase(form, {true, true, false, false, 2});
    // Each timer's expected state is the pointer comparison itself, so Tim_Map must run and any
    // other timer in the list must stand still.
    for (const TimerEntry& t : form.Timers()) EXPECT_EQ(t.Item->Enabled, t.Item == &form.Tim_Map) << t.Name;
}

TEST_F(StartTest, EachShoeAndLevelItemLoadsItsRowAndMovesTheCheckMark)
{
    Load();
    // Needed for the Super row below: a click on a disabled item changes nothing, so MaxSpeed
    // would stay at Hockey's 250 instead of becoming 350.
    form.mnuSuper.Enabled = true;  // as once every level has an excellent result
    struct Shoe {
        MenuItem* item;
        void (Form1::*click)();
        int16_t max, step;
        float glide;
    };
    // The rows run in order on the same form, each starting from the one before. Figure comes last
    // because the level loop below expects its check mark to be still there.
    const Shoe shoes[] = {
        {&form.mnuHockey, &Form1::mnuHockey_Click, 250, 8, 0.83f},
        {&form.mnuSuper, &Form1::mnuSuper_Click, 350, 20, 0.5f},
        {&form.mnuHispeed, &Form1::mnuHispeed_Click, 300, 13, 0.67f},
        {&form.mnuHispeed, &Form1::mnuHispeed_Click, 300, 13, 0.67f},  // again: no change
        {&form.mnuFigure, &Form1::mnuFigure_Click, 200, 8, 1.0f},
    };
    for (const Shoe& shoe : shoes) {
        (form.*shoe.click)();
        EXPECT_EQ(s.MaxSpeed, shoe.max);
        EXPECT_EQ(s.ChargeStep, shoe.step);
        EXPECT_EQ(s.GlideFactor, shoe.glide);
        // Comparing with the clicked item checks both halves of the move: the new item gains the
        // mark and the other three have none.
        for (MenuItem* m : {&form.mnuFigure, &form.mnuHockey, &form.mnuHispeed, &form.mnuSuper})
            EXPECT_EQ(m->Checked, m == shoe.item);
    }
    struct Level {
        MenuItem* item;
        void (Form1::*click)();
        int16_t level;
        int32_t course;
        int16_t segment, kinds;
    };
    // Pro comes first and Primry last, so every click is a real change from the level before;
    // start-up is already on Primry. Course divided by segment gives 30, 17.5 and 10, below the 36
    // that the soak test sets as the bound for Distance / SegmentLength.
    const Level levels[] = {
        {&form.mnuPro, &Form1::mnuPro_Click, 3, 180000, 6000, 6},
        {&form.mnuMiddle, &Form1::mnuMiddle_Click, 2, 140000, 8000, 5},
        {&form.mnuPrimry, &Form1::mnuPrimry_Click, 1, 100000, 10000, 3},
    };
    // Values that are neither zero nor a default, so a level click that also reset the race would
    // show up in the checks below.
    s.Distance = 1234;
    s.RaceTime = 56;
    for (const Level& level : levels) {
        (form.*level.click)();
        EXPECT_EQ(s.Level, level.level);
        EXPECT_EQ(s.CourseLength, level.course);
        EXPECT_EQ(s.SegmentLength, level.segment);
        EXPECT_EQ(s.HazardKinds, level.kinds);
        EXPECT_EQ(s.TimeLimit, 2000);
        for (MenuItem* m : {&form.mnuPrimry, &form.mnuMiddle, &form.mnuPro}) EXPECT_EQ(m->Checked, m == level.item);
        // Only the check marks and the five level fields change.
        EXPECT_EQ(s.Distance, 1234);
        EXPECT_EQ(s.RaceTime, 56);
        EXPECT_TRUE(form.mnuFigure.Checked);
    }
}

// Works in three parts: spoil the state, call Start once, then check field by field. Much of what
// Start sets equals the start-up values, so without the spoiling a reset that did nothing could
// still pass.
TEST_F(StartTest, StartResetsTheRaceAndArmsTheCountdown)
{
    Load();
    // Leave every field and sprite as some race might have.
    s.Speed = 120;
    s.Charge = 16;
    s.ButtonState = 3;
    s.Stance = 2;
    s.SpeedBonus = 20;
    s.GreatStep = 1;
    s.FallStep = 5;
    s.FallTicks = 7;
    s.Distance = 50000;
    s.RaceTime = 812;
    s.GoalPlaced = 1;
    s.OpeningStep = 6;
    s.EndingStep = 2;
    s.NextRightView = 5;
    s.NextLeftView = 4;
    // Fills the whole table, cell 35 included, so the checks below can tell the cells Start clears
    // from the one it leaves.
    for (int16_t& cell : s.HazardTable) cell = 3;
    s.HazardScale = 0.5f;
    s.HazardDrift = 0.2f;
    form.Pic_own.Top = 3840;
    form.Pic_own.Left = 2000;
    form.Pic_own.Visible = false;
    form.Pic_Cerif.Visible = true;
    form.Pic_Cerif.SetPicture(Holder::Pic_C_Happy);
    form.Pic_Demo.SetPicture(Holder::Pic_Oh);
    form.Ima_Hazard.Visible = true;
    form.Ima_Hazard.Left = 4000;
    form.Tim_Ending.Enabled = true;
    form.Tim_Ending.Interval = 500;
    form.Tim_Openning.Interval = 1000;
    // Lab_Select1 is not in this list because start-up already shows it; the matching check after
    // Start does include it.
    for (Label* l : {&form.Lab_Congra, &form.Lab_Excellent, &form.Lab_Verygood, &form.Lab_Good, &form.Lab_Select2,
                     &form.Lab_Hold, &form.Lab_Thank, &form.Lab_Timeup})
        l->Visible = true;
    // Agrees with the RaceTime of 812 set above, so both the number and its text have to go back
    // to zero.
    form.Lab_Time.Caption = "81.2";

    form.Com_Start_Click();

    EXPECT_EQ(s.InputMode, 2);
    // Not every field resets to 0. ButtonState and the step counters for the fall, the opening and
    // the ending begin at 1, and the next views begin at 1 on the right and 2 on the left.
    EXPECT_EQ(s.ButtonState, 1);
    EXPECT_EQ(s.Stance, 0);
    EXPECT_EQ(s.Charge, 0);
    EXPECT_EQ(s.Speed, 0);
    EXPECT_EQ(s.SpeedBonus, 0);
    EXPECT_EQ(s.GreatStep, 0);
    EXPECT_EQ(s.FallStep, 1);
    EXPECT_EQ(s.FallTicks, 0);
    EXPECT_EQ(s.Distance, 0);
    EXPECT_EQ(s.RaceTime, 0);
    EXPECT_EQ(s.GoalPlaced, 0);
    EXPECT_EQ(s.OpeningStep, 1);
    EXPECT_EQ(s.EndingStep, 1);
    EXPECT_EQ(s.NextRightView, 1);
    EXPECT_EQ(s.NextLeftView, 2);
    for (int i = 0; i <= 34; ++i) EXPECT_EQ(s.HazardTable[i], 0) << i;
    // Start clears cells 0 to 34 only; the last one keeps the 3 it was given above.
    EXPECT_EQ(s.HazardTable[35], 3);
    EXPECT_EQ(s.HazardScale, 0.5f);  // written before read, so left alone
    EXPECT_EQ(s.HazardDrift, 0.2f);

    EXPECT_EQ(form.Ima_View_Right.Left, 4800);
    EXPECT_EQ(form.Ima_View_Right.Top, 1080);
    EXPECT_EQ(form.Ima_View_Right.Width, 180);
    EXPECT_EQ(form.Ima_View_Right.Height, 135);
    EXPECT_EQ(form.Ima_View_Right.Picture, Holder::None);
    EXPECT_EQ(form.Ima_View_Left.Left, 1500);
    EXPECT_EQ(form.Ima_View_Left.Top, 2888);
    EXPECT_EQ(form.Ima_View_Left.Width, 840);
    EXPECT_EQ(form.Ima_View_Left.Height, 672);
    EXPECT_EQ(form.Ima_View_Left.Picture, Holder::None);
    EXPECT_FALSE(form.Ima_Hazard.Visible);
    // The hazard is hidden but not moved, so it keeps the position set before Start.
    EXPECT_EQ(form.Ima_Hazard.Left, 4000);
    EXPECT_FALSE(form.Pic_Cerif.Visible);
    EXPECT_EQ(form.Pic_Cerif.Picture, Holder::None);
    EXPECT_EQ(form.Pic_Cerif.Left, 3840);
    EXPECT_EQ(form.Pic_own.Left, 3960);
    EXPECT_EQ(form.Pic_own.Top, 3840);  // Start leaves the skater's height
    EXPECT_EQ(form.Pic_own.Picture, Holder::Pic_Idol);
    // She was hidden before the call too, so this shows only that Start does not reveal her. The
    // Retry test covers hiding her when she is visible.
    EXPECT_FALSE(form.Pic_own.Visible);
    EXPECT_EQ(form.Pic_Demo.Left, 3960);
    EXPECT_EQ(form.Pic_Demo.Picture, Holder::Pic_Fight);
    EXPECT_EQ(form.Pic_Signal.Picture, Holder::Pic_Sig1);
    EXPECT_EQ(form.Lab_Time.Caption, "0.0");
    for (Label* l : {&form.Lab_Congra, &form.Lab_Excellent, &form.Lab_Verygood, &form.Lab_Good, &form.Lab_Select1,
                     &form.Lab_Select2, &form.Lab_Hold, &form.Lab_Thank, &form.Lab_Timeup})
        EXPECT_FALSE(l->Visible);

    EXPECT_FALSE(form.Tim_Ending.Enabled);
    EXPECT_EQ(form.Tim_Ending.Interval, 500);
    EXPECT_TRUE(form.Tim_Openning.Enabled);
    // Start enables the countdown timer without setting its interval. A 1000 left by an earlier
    // countdown therefore holds for the first tick of the next one, where the first race of a
    // session ticks after 750 ms.
    EXPECT_EQ(form.Tim_Openning.Interval, 1000);
    EXPECT_TRUE(form.Tim_Map.Enabled);
    // Retry is off as well: right after Start neither a second Start nor a Retry is accepted.
    ExpectPhase(form, {false, false, false, false, 2});
    EXPECT_TRUE(form.mnuFigure.Checked);  // check marks stay
    EXPECT_TRUE(form.mnuPrimry.Checked);
}

// Start greys the Super item but keeps the choice: the check mark and the MaxSpeed of 350 loaded
// by the click must both survive into the race.
TEST_F(StartTest, SuperShoesAreDisabledByStartEvenWhenUnlocked)
{
    Load();
    form.mnuSuper.Enabled = true;
    form.mnuSuper_Click();
    form.StartRace();
    EXPECT_FALSE(form.mnuSuper.Enabled);
    EXPECT_TRUE(form.mnuSuper.Checked);
    EXPECT_EQ(s.MaxSpeed, 350);
}

TEST_F(StartTest, RetryStopsTheRaceTimersAndStartsAgain)
{
    Load();
    form.StartRace();
    // Switches on all five at once, though the soak test forbids Tim_Move and Tim_Idol together in
    // play, so that a single Retry shows what happens to each.
    for (Timer* t : {&form.Tim_Move, &form.Tim_Crush1, &form.Tim_Idol, &form.Tim_Wait, &form.Tim_Great})
        t->Enabled = true;
    // Turned off so that finding it enabled afterwards proves Retry armed the countdown, not the
    // StartRace call above.
    form.Tim_Openning.Enabled = false;
    // Retry ignores the click while its item is disabled, and StartRace has just disabled it.
    form.mnuRetry.Enabled = true;
    form.mnuRetryover.Enabled = true;
    s.InputMode = 1;
    s.FallStep = 6;
    s.FallTicks = 4;
    form.Pic_Signal.Visible = true;
    form.Pic_own.Visible = true;
    form.Pic_own.Left = 5200;
    form.Pic_Demo.Visible = false;
    form.Pic_Demo.SetPicture(Holder::Pic_Why);

    form.mnuRetry_Click();

    for (Timer* t : {&form.Tim_Move, &form.Tim_Crush1, &form.Tim_Idol, &form.Tim_Wait})
        EXPECT_FALSE(t->Enabled);
    EXPECT_TRUE(form.Tim_Great.Enabled);  // runs on into the new race
    EXPECT_TRUE(form.Tim_Map.Enabled);
    EXPECT_TRUE(form.Tim_Openning.Enabled);
    EXPECT_FALSE(form.Pic_Signal.Visible);
    EXPECT_FALSE(form.Pic_own.Visible);
    EXPECT_EQ(form.Pic_own.Left, 3960);
    EXPECT_TRUE(form.Pic_Demo.Visible);
    EXPECT_EQ(form.Pic_Demo.Picture, Holder::Pic_Fight);
    EXPECT_EQ(s.FallStep, 1);
    EXPECT_EQ(s.FallTicks, 0);
    EXPECT_EQ(s.OpeningStep, 1);
    ExpectPhase(form, {false, false, false, false, 2});
}

TEST_F(StartTest, ClockReadsTenthsWithOneDecimal)
{
    // The rows cover a value below one second, which keeps its leading zero, whole and broken
    // seconds, and both sides of the last tenth before the time limit: 1999 gives 199.9 and 2000
    // gives 200.0.
    const std::pair<float, const char*> rows[] = {{0, "0.0"}, {7, "0.7"}, {57, "5.7"}, {123, "12.3"},
                                                  {1999, "199.9"}, {2000, "200.0"}};
    for (auto [ticks, text] : rows) EXPECT_EQ(FormatClock(ticks), text) << ticks;
}

// A click reaches the model after the ticks that were due have run, so a tick
// may just have disabled its item; such a click must change nothing.
TEST_F(StartTest, ACommandWhoseItemIsDisabledDoesNothing)
{
    struct Command {
        const char* name;
        void (Form1::*click)();
        bool duringRace;  // disabled during a race; otherwise before the first
    };
    const Command commands[] = {
        {"Com_Start", &Form1::Com_Start_Click, true},   {"mnuStart", &Form1::mnuStart_Click, true},
        {"mnuHockey", &Form1::mnuHockey_Click, true},   {"mnuPro", &Form1::mnuPro_Click, true},
        {"mnuSuper", &Form1::mnuSuper_Click, false},    {"mnuRetry", &Form1::mnuRetry_Click, false},
        {"mnuRetryover", &Form1::mnuRetryover_Click, false},
    };
    // What any of these commands would change.
    auto look = [](Form1& f) {
        // Flattens flags, numbers and a picture id into one list of floats, so a single comparison
        // covers them all. A failure shows positions and not names; a new command in the table
        // needs the fields it would change added here.
        std::vector<float> v = {float(f.state.MaxSpeed), float(f.state.Level), float(f.state.OpeningStep),
                                f.state.RaceTime, float(f.state.InputMode), float(f.Pic_Cerif.Visible),
                                float(f.Pic_Demo.Picture), float(f.Pic_own.Visible)};
        for (const TimerEntry& t : f.Timers()) v.push_back(t.Item->Enabled);
        for (const MenuItem* m : {&f.mnuFigure, &f.mnuHockey, &f.mnuSuper, &f.mnuPrimry, &f.mnuPro,
                                  &f.mnuRetry})
            v.insert(v.end(), {float(m->Enabled), float(m->Checked)});
        v.push_back(f.Com_Start.Enabled);
        return v;
    };
    for (const Command& c : commands) {
        SCOPED_TRACE(c.name);
        // Every command gets its own book, platform, form and clock, so a command that wrongly
        // acts cannot disturb the next row. The fixture's form is not used.
        RecordBook b;
        FakePlatform p;
        Form1 f(b, p);
        Scheduler clock(f);
        f.Form_Load();
        if (c.duringRace) {
            f.Com_Start_Click();
            // Stops inside the countdown: ticks come at 750, 1500 and 2250 ms and the next is due
            // at 3250, so OpeningStep stands at 4.
            clock.Advance(3000);
        }
        const std::vector<float> before = look(f);
        (f.*c.click)();
        // A command that ran would show here: Start would put OpeningStep back from 4 to 1,
        // mnuHockey would raise MaxSpeed from 200 to 250, and mnuPro would change Level from 1 to
        // 3.
        EXPECT_EQ(look(f), before);
        EXPECT_TRUE(p.messages.empty());
    }
}

}  // namespace
}  // namespace plomvik::test
