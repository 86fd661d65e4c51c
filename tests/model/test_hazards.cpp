// The hazard step (race-loop step 6) and the Great bonus.

#include "race_fixture.h"

#include <cmath>

namespace plomvik::test {
namespace {

// Drives HazardStep mostly by direct calls, so each test sets up its own instant of a hazard's
// life. A segment's HazardTable cell goes from 0 (undrawn) to 1 for a hole or 2 for a log, then to
// 3 once the hazard is past the bottom edge, and that cell decides whether a step draws, moves or
// does nothing. Draw and OnTrack prepare the two starting points, and the kinds table supplies the
// expected picture, width, place, drift and cell. The Great tests at the end follow a passed hole
// into Tim_Great, first by calling the timer and then in virtual time.
struct Kind {
    Holder picture;
    float width, left, drift;
    int16_t cell;
};
// The six kinds, as the hazard table gives them.
const Kind kinds[6] = {
    {Holder::Ima_Haz_Hall1, 90, 4475, -0.6f, 1}, {Holder::Ima_Haz_Hall1, 90, 4500, -0.2f, 1},
    {Holder::Ima_Haz_Hall1, 90, 4525, 0.2f, 1},  {Holder::Ima_Haz_Tree, 180, 4475, 0.0f, 2},
    {Holder::Ima_Haz_Tree, 180, 4425, -0.8f, 2}, {Holder::Ima_Haz_Tree, 180, 4450, -0.4f, 2},
};

class HazardTest : public RaceTest {
protected:
    // RaceUnderWay comes after the base set-up because it changes the race state which that set-up
    // has prepared.
    void SetUp() override
    {
        RaceTest::SetUp();
        RaceUnderWay();
    }
    // Draws the hazard of segment 0 with the random number r.
    void Draw(float r)
    {
        // Distance 0 selects segment 0 and an empty cell there makes the step draw instead of
        // move. The list of random numbers is replaced, not extended, so a number left by an
        // earlier draw can't be used first.
        s.Distance = 0;
        s.HazardTable[0] = 0;
        platform.randoms = {r};
        form.HazardStep();
    }
    // A hazard of the given kind on the track at the given top.
    void OnTrack(int kind, float left, float top)
    {
        // The non-zero cell makes the next HazardStep move this hazard instead of drawing a new
        // one. HazardTested is cleared so that the collision test is still to come. The height of
        // 72 is only a start value, as the step works out the size from Top.
        s.HazardTable[0] = kinds[kind].cell;
        s.HazardDrift = kinds[kind].drift;
        s.HazardTested = 0;
        form.Ima_Hazard = {left, top, kinds[kind].width, 72, true, kinds[kind].picture};
    }
    // Undoes what a hit leaves behind, so several probes can share one test. FallStep 1 is the
    // value seen when no fall has begun, and the timers go back to those of a moving skater: race
    // loop and wind-up on, fall and standing clock off.
    void BackOnHerFeet()
    {
        s.InputMode = 1;
        s.FallStep = 1;
        form.Pic_own.Visible = true;
        form.Pic_Cerif.Visible = false;
        form.Tim_Crush1.Enabled = false;
        form.Tim_Idol.Enabled = false;
        form.Tim_Move.Enabled = true;
        form.Tim_Wait.Enabled = true;
    }
};

TEST_F(HazardTest, EachLevelDrawsItsKindsEquallyFromRnd)
{
    const std::pair<MenuItem Form1::*, int> levels[] = {
        {&Form1::mnuPrimry, 3}, {&Form1::mnuMiddle, 5}, {&Form1::mnuPro, 6}};
    for (auto [item, n] : levels) {
        form.SetLevel(form.*item);
        ASSERT_EQ(s.HazardKinds, n);
        // Each kind owns an equal slice of the range from 0 to 1. With five kinds, kind 2 starts
        // at 2/5 = 0.4 and has its middle at 0.5, so a draw that rounds instead of cutting off
        // fails on the middle values.
        std::vector<std::pair<float, int>> draws;
        for (int k = 0; k < n; ++k) {
            draws.push_back({float(k) / float(n), k});           // the lowest r of kind k
            draws.push_back({(float(k) + 0.5f) / float(n), k});
        }
        draws.push_back({std::nextafter(1.0f, 0.0f), n - 1});  // the largest r below 1
        // Here r times n is n itself, one past the last kind, so the draw has to limit the index
        // to n - 1.
        draws.push_back({1.0f, n - 1});  // a platform breaking its promise still draws one of the level's
        for (auto [r, k] : draws) {
            SCOPED_TRACE("kinds " + std::to_string(n) + " r " + std::to_string(r));
            // Both values start opposite to what the draw must leave, so the checks below fail if
            // it forgets to reset the flag or show the picture.
            s.HazardTested = FlagSet;
            form.Ima_Hazard.Visible = false;
            Draw(r);
            const Kind& want = kinds[k];
            EXPECT_EQ(form.Ima_Hazard.Picture, want.picture);
            EXPECT_EQ(form.Ima_Hazard.Height, 72);
            EXPECT_EQ(form.Ima_Hazard.Width, want.width);
            EXPECT_EQ(form.Ima_Hazard.Left, want.left);
            EXPECT_EQ(form.Ima_Hazard.Top, 1200);
            EXPECT_EQ(s.HazardTable[0], want.cell);
            EXPECT_EQ(s.HazardDrift, want.drift);
            EXPECT_EQ(s.HazardTested, 0);
            EXPECT_TRUE(form.Ima_Hazard.Visible);
        }
    }
}

TEST_F(HazardTest, TheFirstHazardIsDrawnInTheFirstRaceLoopTickAndMovesFromTheNext)
{
    // With three kinds 0.5 x 3 = 1.5, which is cut to kind 1.
    platform.randoms = {0.5f};  // kind 1 at the beginner level
    form.Form_MouseDown(1, 0, 0, 0);
    Advance(400);
    form.Form_MouseUp(1, 0, 0, 0);
    // Winding up doesn't run the race loop, so nothing is drawn until the first 30 ms tick after
    // the release.
    EXPECT_EQ(platform.rndCalls, 0);
    Advance(30);
    EXPECT_EQ(platform.rndCalls, 1);
    EXPECT_EQ(s.HazardTable[0], 1);
    EXPECT_TRUE(form.Ima_Hazard.Visible);
    EXPECT_EQ(form.Ima_Hazard.Left, 4500);
    EXPECT_EQ(form.Ima_Hazard.Top, 1200);  // not moved in the tick of its draw
    Advance(30);
    EXPECT_GT(form.Ima_Hazard.Top, 1200);
    EXPECT_EQ(platform.rndCalls, 1);
}

TEST_F(HazardTest, TheSegmentIndexIsTheFloorAndNeverLeavesTheTable)
{
    struct Row {
        int32_t distance;
        MenuItem Form1::*level;
        int index;  // -1: outside the table, nothing happens
    };
    // The rows sit on both sides of a segment border: 10000 long at the beginner level, 6000 at
    // the professional one, so 59999 gives 9 and 60000 gives 10. The last of the 36 cells is 35.
    // For -1 a plain integer division would give 0 and draw in the first segment, whereas the
    // floor gives -1 and nothing happens.
    const Row rows[] = {
        {9999, &Form1::mnuPrimry, 0},   {10000, &Form1::mnuPrimry, 1},
        {59999, &Form1::mnuPro, 9},     {60000, &Form1::mnuPro, 10},
        {359999, &Form1::mnuPrimry, 35}, {360000, &Form1::mnuPrimry, -1},
        {-1, &Form1::mnuPrimry, -1},    {INT32_MAX, &Form1::mnuPro, -1},
        {INT32_MIN, &Form1::mnuPro, -1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.distance);
        form.SetLevel(form.*r.level);
        for (int16_t& cell : s.HazardTable) cell = 0;
        // A full copy taken before the step, to compare the neighbouring fields with when the
        // index is outside the table.
        const GameState before = s;
        const int rnd = platform.rndCalls;
        s.Distance = r.distance;
        form.HazardStep();
        for (int i = 0; i < 36; ++i) EXPECT_EQ(s.HazardTable[i], i == r.index ? 1 : 0) << i;
        EXPECT_EQ(platform.rndCalls, rnd + (r.index >= 0 ? 1 : 0));
        if (r.index < 0) {
            // The fields beside the table are untouched.
            EXPECT_EQ(s.HazardScale, before.HazardScale);
            EXPECT_EQ(s.HazardDrift, before.HazardDrift);
            EXPECT_EQ(s.HazardTested, before.HazardTested);
            EXPECT_EQ(s.ExcellentAdvanced, before.ExcellentAdvanced);
        }
    }
}

TEST_F(HazardTest, AHoleAndALogComeDownAStraightLineAndGrowInPerspective)
{
    form.SetLevel(form.mnuPro);
    for (int kind : {0, 2, 3, 4}) {
        SCOPED_TRACE(kind);
        Draw((float(kind) + 0.5f) / 6);
        s.Speed = 150;
        // State 2 is a released button, so the step factor is 1 and the full Speed counts.
        s.ButtonState = 2;
        const bool hole = kinds[kind].cell == 1;
        float top = 1200, left = kinds[kind].left;
        for (int tick = 1; tick <= 20; ++tick) {
            form.HazardStep();
            // The step is scaled by the top before the move. On the first tick it is 150 x 1200 /
            // 3615, about 49.8, and kind 0 drifts sideways by -0.6 of that, about -29.9.
            const float h = 150.0f * (top / 3615.0f);
            top += h;
            left += h * kinds[kind].drift;
            // Taking h off again gives the top before the move, which is the one HazardScale must
            // hold.
            EXPECT_EQ(s.HazardScale, (top - h) / 3615.0f);
            EXPECT_EQ(form.Ima_Hazard.Top, top) << tick;
            EXPECT_EQ(form.Ima_Hazard.Left, left) << tick;
            // On the line from where it was drawn.
            EXPECT_NEAR(form.Ima_Hazard.Left - kinds[kind].left, kinds[kind].drift * (top - 1200), 0.01);
            // The size follows the top after the move, unlike the scale. Depth is 0 at top 1079
            // and 1 at 4694.
            const double depth = (double(top) - 1079) / 3615;
            EXPECT_FLOAT_EQ(form.Ima_Hazard.Height, float(depth * 1128 + 72));
            EXPECT_FLOAT_EQ(form.Ima_Hazard.Width, float(hole ? depth * 1410 + 90 : depth * 2820 + 180));
        }
        // Twenty equal steps of 49.8 would end near 2196. Because each step grows with the top,
        // the hazard comes to about 2706.
        EXPECT_GT(top, 2500);  // it speeds up as it nears
    }
    // At the holders' own size at the bottom of the depth.
    s.Speed = 0;
    // Depth is (4694 - 1079) / 3615 = 1, so the height is 1128 + 72 = 1200. Speed 0 keeps the top
    // there, and the size is still worked out anew.
    OnTrack(0, 4000, 4694);
    form.HazardStep();
    EXPECT_EQ(form.Ima_Hazard.Height, 1200);
    EXPECT_EQ(form.Ima_Hazard.Width, 1500);
    OnTrack(3, 4000, 4694);
    form.HazardStep();
    EXPECT_EQ(form.Ima_Hazard.Width, 3000);
}

TEST_F(HazardTest, AHeldButtonBringsTheHazardDownByTheStepFactor)
{
    form.SetShoes(form.mnuHockey);
    OnTrack(1, 4500, 3615);  // scale 1
    // Button state 3 is held, and hockey shoes then glide at 0.83 of the speed: 50 x 0.83 = 41.5.
    Glide(1, 50, 3);
    form.HazardStep();
    EXPECT_EQ(form.Ima_Hazard.Top, 3615 + 41.5f);
    EXPECT_EQ(form.Ima_Hazard.Left, 4500 + 41.5f * -0.2f);
}

TEST_F(HazardTest, TheCollisionBoundsAreStrictAndTestedOnce)
{
    struct Row {
        int kind;
        float top;
        float lowMargin, highMargin;  // the bounds are haz - low and haz + w - high
    };
    // A hole is tested from top 3650 and a log from 3350. At 3650 a hole is about 1093 wide, so
    // with its left at 4000 she is hit strictly between 3600 and about 4693.
    const Row rows[] = {{0, 3650, 400, 400}, {3, 3350, 550, 250}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.kind);
        s.Speed = 0;  // the hazard stands still at its test height
        OnTrack(r.kind, 4000, r.top);
        // Position 0 is left of both low bounds, so this step only sets the width and the flag.
        // The places below need the width, which OnTrack doesn't give for this top.
        form.Pic_own.Left = 0;
        form.HazardStep();  // a probe that misses, for the width at this top
        ASSERT_EQ(s.HazardTested, FlagSet);
        const float haz = form.Ima_Hazard.Left, w = form.Ima_Hazard.Width;
        const std::pair<float, bool> places[] = {
            {haz - r.lowMargin, false},
            {haz - r.lowMargin + 0.5f, true},
            {haz + w - r.highMargin - 0.5f, true},
            {haz + w - r.highMargin, false},
        };
        for (auto [own, hit] : places) {
            SCOPED_TRACE(own);
            BackOnHerFeet();
            // A hole hit swaps the picture for the splash, so the kind's own picture is put back
            // before each probe.
            form.Ima_Hazard.Picture = kinds[r.kind].picture;
            s.HazardTested = 0;
            form.Pic_own.Left = own;
            form.HazardStep();
            EXPECT_EQ(s.HazardTested, FlagSet);
            EXPECT_EQ(s.InputMode, hit ? 2 : 1);
            EXPECT_EQ(form.Tim_Crush1.Enabled, hit);
            // Tested once: a second look finds nothing, wherever she is.
            BackOnHerFeet();
            form.Pic_own.Left = haz + w / 2;
            form.HazardStep();
            EXPECT_EQ(s.InputMode, 1);
        }
        // Just above the test height nothing is tested.
        OnTrack(r.kind, 4000, r.top - 0.5f);
        // This place lies inside the bounds, so only the height, half a unit short, keeps her from
        // being hit.
        form.Pic_own.Left = haz + w / 2 - 300;
        form.HazardStep();
        EXPECT_EQ(s.HazardTested, 0);
        EXPECT_EQ(s.InputMode, 1);
    }
}

TEST_F(HazardTest, AHoleHitSplashesAndHidesHerALogHitSaysOuch)
{
    OnTrack(1, 4000, 3700);
    s.Speed = 0;
    form.Tim_Wait.Enabled = true;
    form.Pic_own.Left = 4000;
    form.HazardStep();
    EXPECT_FALSE(form.Pic_own.Visible);
    EXPECT_EQ(form.Ima_Hazard.Picture, Holder::Ima_Haz_Hall2);
    ExpectFallBegun(6);
    EXPECT_FALSE(form.Pic_Cerif.Visible);

    // The hole has hidden her, so she must be visible again before the log can show that it leaves
    // her in view.
    BackOnHerFeet();
    OnTrack(4, 4000, 3400);
    form.Pic_own.Left = 4100;
    form.HazardStep();
    EXPECT_TRUE(form.Pic_own.Visible);
    EXPECT_EQ(form.Ima_Hazard.Picture, Holder::Ima_Haz_Tree);
    EXPECT_EQ(form.Pic_Cerif.Left, 3980);
    EXPECT_EQ(form.Pic_Cerif.Picture, Holder::Pic_C_Ouch);
    EXPECT_TRUE(form.Pic_Cerif.Visible);
    ExpectFallBegun(8);
}

TEST_F(HazardTest, AHitAfterLeavingTheTrackInTheSameTickTakesOverTheFall)
{
    NoHazards();
    s.HazardTable[0] = 1;
    form.SetShoes(form.mnuHockey);
    Glide(2, 100);
    // The edge is at 1920, so the move starts a fall at step 2. In the same tick the hole comes to
    // a top of about 3700 and a left of about 2140. Its low bound, about 1740, is left of her
    // 1850, so the hit replaces that step with 6. The decay still runs afterwards and takes Speed
    // from 100 to 99.
    form.Pic_own.Left = 1950;  // 1850 after the move: off the track
    OnTrack(0, 2200, 3600);    // and the drifting hole is there
    s.Distance = 0;
    Tick();
    EXPECT_EQ(s.FallStep, 6);
    EXPECT_FALSE(form.Pic_own.Visible);
    EXPECT_EQ(s.Speed, 99);
}

TEST_F(HazardTest, AGreatNeedsADriftingHolePassedOnItsSideAtAbove150)
{
    form.SetLevel(form.mnuPro);
    struct Row {
        int kind;
        float own;
        int16_t speed;
        bool great;
    };
    // Kind 0 pays on its left and kind 2 on its right, each from 151 up. Kind 1, which drifts left
    // at only -0.2, pays on neither side, and logs don't pay at all. The places are far enough out
    // that no row is a hit.
    const Row rows[] = {
        {0, 2000, 151, true}, {0, 2000, 150, false}, {0, 6200, 200, false},
        {2, 6200, 151, true}, {2, 6200, 150, false}, {2, 2000, 200, false},
        {1, 2000, 200, false}, {1, 6200, 200, false},
        {3, 1000, 200, false}, {4, 1000, 200, false}, {5, 6500, 200, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE("kind " + std::to_string(r.kind) + " own " + std::to_string(r.own) + " speed " +
                     std::to_string(r.speed));
        Draw((float(r.kind) + 0.5f) / 6);
        // Even at speed 150 the step is about 151, which takes the top from 3640 past the hole's
        // 3650. A log is past its 3350 already.
        form.Ima_Hazard.Top = 3640;  // the next move crosses the test height
        form.Tim_Great.Enabled = false;
        // GreatStep starts at 1 so that the reset to 0 by a Great can be told from no change.
        s.GreatStep = 1;
        s.Speed = r.speed;
        form.Pic_own.Left = r.own;
        form.HazardStep();
        ASSERT_EQ(s.HazardTested, FlagSet);
        ASSERT_EQ(s.InputMode, 1);  // a miss
        EXPECT_EQ(form.Tim_Great.Enabled, r.great);
        EXPECT_EQ(s.GreatStep, r.great ? 0 : 1);
        EXPECT_EQ(s.SpeedBonus, 0);  // the bonus comes with the timer
    }
}

TEST_F(HazardTest, PastTheBottomEdgeTheHazardIsHiddenAndItsSegmentDone)
{
    s.Speed = 0;
    OnTrack(1, 4000, 4695);  // exactly the edge: still there
    // Marks the collision test as done, so these steps deal with the bottom edge alone.
    s.HazardTested = FlagSet;
    form.HazardStep();
    EXPECT_TRUE(form.Ima_Hazard.Visible);
    EXPECT_EQ(s.HazardTable[0], 1);
    form.Ima_Hazard.Top = 4695.5f;
    form.HazardStep();
    EXPECT_FALSE(form.Ima_Hazard.Visible);
    EXPECT_EQ(s.HazardTable[0], 3);
    // Nothing more in this segment.
    s.Speed = 200;
    // The cell is now 3, so even at speed 200 the step neither moves the hidden hazard nor draws
    // another.
    const int rnd = platform.rndCalls;
    form.HazardStep();
    EXPECT_EQ(form.Ima_Hazard.Top, 4695.5f);
    EXPECT_EQ(platform.rndCalls, rnd);
}

TEST_F(HazardTest, TheGreatTimerGivesTheBonusAndBubbleThenHidesIt)
{
    form.Pic_own.Left = 3000;
    form.Tim_Great.Enabled = true;
    s.GreatStep = 0;
    // Step 0 pays the bonus and puts the bubble 120 left of her, 3000 - 120 = 2880. Step 1 hides
    // it and stops the timer without paying again.
    form.Tim_Great_Timer();
    EXPECT_EQ(s.SpeedBonus, 10);
    EXPECT_EQ(form.Pic_Cerif.Left, 2880);
    EXPECT_EQ(form.Pic_Cerif.Picture, Holder::Pic_C_Great);
    EXPECT_TRUE(form.Pic_Cerif.Visible);
    EXPECT_EQ(s.GreatStep, 1);
    EXPECT_TRUE(form.Tim_Great.Enabled);
    form.Tim_Great_Timer();
    EXPECT_FALSE(form.Pic_Cerif.Visible);
    EXPECT_FALSE(form.Tim_Great.Enabled);
    EXPECT_EQ(s.SpeedBonus, 10);
    s.GreatStep = 2;
    form.Tim_Great.Enabled = true;
    form.Tim_Great_Timer();  // any other step: nothing
    EXPECT_EQ(s.SpeedBonus, 10);
    EXPECT_TRUE(form.Tim_Great.Enabled);
    EXPECT_EQ(s.GreatStep, 2);
}

class GreatInTimeTest : public HazardTest {
protected:
    // A Great earned now, in a race loop tick, by passing the left-drifting hole.
    void EarnAGreat()
    {
        s.HazardTable[0] = 0;
        // 0.0 draws kind 0, the hole with drift -0.6, and she passes it on the left at 2000.
        Draw(0.0f);
        form.Ima_Hazard.Top = 3640;
        s.Speed = 180;
        form.Pic_own.Left = 2000;
        form.HazardStep();
        // A failed ASSERT in a helper leaves only the helper. The calling test is marked as failed
        // but runs on.
        ASSERT_TRUE(form.Tim_Great.Enabled);
    }
};

TEST_F(GreatInTimeTest, TheBonusComesOneIntervalAfterAndTheBubbleStaysOneMore)
{
    EarnAGreat();
    Advance(499);
    EXPECT_EQ(s.SpeedBonus, 0);
    Advance(1);
    EXPECT_EQ(s.SpeedBonus, 10);
    EXPECT_EQ(form.Pic_Cerif.Picture, Holder::Pic_C_Great);
    EXPECT_TRUE(form.Pic_Cerif.Visible);
    Advance(500);
    EXPECT_FALSE(form.Pic_Cerif.Visible);
    EXPECT_FALSE(form.Tim_Great.Enabled);
}

TEST_F(GreatInTimeTest, ASecondGreatWhileTheTimerRunsAddsAnother10)
{
    EarnAGreat();
    Advance(700);  // the first bonus is in
    EXPECT_EQ(s.SpeedBonus, 10);
    EarnAGreat();
    EXPECT_EQ(s.GreatStep, 0);
    // The timer keeps its rhythm: the first bonus came at 500 ms, the second Great at 700, and the
    // next tick is at 1000. As GreatStep is 0 again, that tick pays instead of hiding the bubble,
    // which therefore stays until 1500.
    Advance(300);
    EXPECT_EQ(s.SpeedBonus, 20);
    EXPECT_TRUE(form.Pic_Cerif.Visible);
    Advance(500);
    EXPECT_FALSE(form.Pic_Cerif.Visible);
    EXPECT_FALSE(form.Tim_Great.Enabled);
    // The wider cap: Figure 200 + 20.
    s.InputMode = 1;
    // 190 + 30 = 220 is exactly the widened cap, so the release keeps the whole charge.
    s.Speed = 190;
    s.Charge = 30;
    form.Form_MouseUp(1, 0, 0, 0);
    EXPECT_EQ(s.Speed, 220);
}

TEST_F(GreatInTimeTest, StartWhileItRunsGivesTheNewRaceTheBonusDuringTheCountdown)
{
    EarnAGreat();
    form.mnuRetryover_Click();
    // Start clears the bonus but leaves Tim_Great running, so its next tick pays into the new
    // race. The bubble's 3840 is her starting place 3960 less 120.
    form.Com_Start_Click();
    EXPECT_EQ(s.SpeedBonus, 0);
    Advance(500);
    EXPECT_EQ(s.SpeedBonus, 10);
    EXPECT_EQ(form.Pic_Cerif.Picture, Holder::Pic_C_Great);
    EXPECT_EQ(form.Pic_Cerif.Left, 3840);
    EXPECT_TRUE(form.Pic_Cerif.Visible);
    Advance(500);
    EXPECT_FALSE(form.Tim_Great.Enabled);
    // The countdown's first bubble came in the same instant, and went with the Great's.
    EXPECT_EQ(s.OpeningStep, 2);
    EXPECT_FALSE(form.Pic_Cerif.Visible);
}

TEST_F(GreatInTimeTest, GiveUpWhileItRunsTheGreatBubbleReplacesTheCryingOne)
{
    EarnAGreat();
    form.mnuRetryover_Click();
    EXPECT_EQ(form.Pic_Cerif.Picture, Holder::Pic_C_why);
    // Giving up doesn't stop Tim_Great, and both bubbles share Pic_Cerif, so the timer's next tick
    // overwrites the crying one. She is still where EarnAGreat put her.
    EXPECT_TRUE(form.Tim_Great.Enabled);
    Advance(500);
    EXPECT_EQ(form.Pic_Cerif.Picture, Holder::Pic_C_Great);
    EXPECT_EQ(form.Pic_Cerif.Left, 2000 - 120);
    EXPECT_EQ(s.SpeedBonus, 10);
    Advance(500);
    EXPECT_FALSE(form.Pic_Cerif.Visible);
    EXPECT_FALSE(form.Tim_Great.Enabled);
}

}  // namespace
}  // namespace plomvik::test
