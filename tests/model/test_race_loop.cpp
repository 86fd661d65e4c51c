// The race loop: motion, perspective sizes, recycling, the goal, the speed
// decay, the clock; and the course map.

#include "race_fixture.h"

namespace plomvik::test {
namespace {

// Sets up one instant of a race, runs the race loop for a single tick and checks the state it
// leaves. Glide sets stance, speed and button, Place puts a roadside slot at a chosen depth, and
// Tick does the rest. The tests follow the order of work within a tick: her move and the track's
// edge, distance, slots and goal, hazard, speed decay, clock. That order matters, because a fall
// lets the tick go on while the finish cuts it short. The last tests cover the course map and a
// glide through the scheduler.
class RaceLoopTest : public RaceTest {
protected:
    // NoHazards marks the segments so that the hazard step has nothing to draw or move, and no
    // test here is disturbed by a collision. The clock starts from 0 so that ticks can be counted
    // from it.
    void SetUp() override
    {
        RaceTest::SetUp();
        RaceUnderWay();
        NoHazards();
        s.RaceTime = 0;
    }
    // Sets the place only. The tick has to work out the size from the top.
    void Place(Image& slot, float left, float top)
    {
        slot.Left = left;
        slot.Top = top;
    }
    // Goes from 144 at top 1079 to 1200 at 4694. Half-way, at 2886.5, it is 528 + 144 = 672.
    static float SlotHeight(float top) { return float((double(top) - 1079) / 3615 * 1056 + 144); }
    static float SlotWidth(float top) { return float((double(top) - 1079) / 3615 * 1320 + 180); }
};

TEST_F(RaceLoopTest, AGlideMovesHerTheCourseAndBothRoadsideSlotsInPerspective)
{
    for (int16_t stance : {1, 2}) {
        SCOPED_TRACE(stance);
        Glide(stance, 100);
        form.Pic_own.Left = 3960;
        form.Pic_own.Top = 3600;
        s.Distance = 1000;
        Place(form.Ima_View_Right, 5000, 3615);  // view scale 1
        // Half the scale halves the step: 100 x 0.5 = 50 down, to 1857.5, and 75 to the left, to
        // 1925.
        Place(form.Ima_View_Left, 2000, 1807.5f);  // view scale 0.5
        Tick();
        EXPECT_EQ(s.RightViewScale, 1.0f);
        EXPECT_EQ(s.LeftViewScale, 0.5f);
        EXPECT_EQ(form.Pic_own.Left, stance == 1 ? 4060 : 3860);
        EXPECT_EQ(form.Pic_own.Top, 3600);
        EXPECT_EQ(s.Distance, 1100);
        // The right slot runs down and right at equal rates, whichever way she glides.
        EXPECT_EQ(form.Ima_View_Right.Left, 5100);
        EXPECT_EQ(form.Ima_View_Right.Top, 3715);
        // The left one sideways 1.5 times as far as down.
        EXPECT_EQ(form.Ima_View_Left.Left, 1925);
        EXPECT_EQ(form.Ima_View_Left.Top, 1857.5f);
        // The sizes belong to the top after the move, while the view scales above are those from
        // before it.
        EXPECT_FLOAT_EQ(form.Ima_View_Right.Height, SlotHeight(3715));
        EXPECT_FLOAT_EQ(form.Ima_View_Right.Width, SlotWidth(3715));
        EXPECT_FLOAT_EQ(form.Ima_View_Left.Height, SlotHeight(1857.5f));
        EXPECT_FLOAT_EQ(form.Ima_View_Left.Width, SlotWidth(1857.5f));
        EXPECT_EQ(s.Speed, 99);
        // Stance 1 is the first pass and 2 the second, so the stance is also the number of ticks
        // so far.
        EXPECT_EQ(s.RaceTime, stance);  // the clock, one per tick
        EXPECT_TRUE(form.Tim_Move.Enabled);
    }
}

TEST_F(RaceLoopTest, StandingNothingMovesButTheSlotsAreStillSized)
{
    // In both stances she stays put although Speed is 100, so it is the stance and not the speed
    // that stops the motion.
    for (int16_t stance : {0, 3}) {
        Glide(stance, 100);
        s.Distance = 500;
        form.Pic_own.Left = 3960;
        Place(form.Ima_View_Right, 4800, 2886.5f);  // half-way down the depth
        Place(form.Ima_View_Left, 1500, 4694);      // the holders' own size
        Tick();
        EXPECT_EQ(form.Pic_own.Left, 3960);
        EXPECT_EQ(s.Distance, 500);
        EXPECT_EQ(form.Ima_View_Right.Top, 2886.5f);
        EXPECT_EQ(form.Ima_View_Right.Height, 672);
        EXPECT_EQ(form.Ima_View_Right.Width, 840);
        EXPECT_EQ(form.Ima_View_Left.Height, 1200);
        EXPECT_EQ(form.Ima_View_Left.Width, 1500);
    }
}

TEST_F(RaceLoopTest, AHeldButtonScalesEveryStepAndDistanceRoundsHalfToEven)
{
    struct Row {
        MenuItem Form1::*shoes;
        int16_t buttonState, speed;
        int32_t before, after;
        float sideways;
    };
    // The sum is rounded, not the step. From 1 the step of 41.5 gives 42.5 and so 42, while a step
    // rounded first to 42 would give 43.
    const Row rows[] = {
        {&Form1::mnuHockey, 3, 50, 0, 42, 41.5f},   // 50 x 0.83f is 41.5 exactly
        {&Form1::mnuHockey, 3, 50, 1, 42, 41.5f},   // 42.5 goes to 42
        {&Form1::mnuHockey, 1, 50, 2, 44, 41.5f},   // 43.5 to 44; fresh counts as held
        {&Form1::mnuSuper, 3, 21, 100, 110, 10.5f},  // 110.5 to 110
        {&Form1::mnuSuper, 3, 21, 101, 112, 10.5f},  // 111.5 to 112
        {&Form1::mnuHispeed, 3, 100, 7, 74, 67.0f},
        {&Form1::mnuHockey, 2, 50, 1, 51, 50.0f},   // released: full steps
        {&Form1::mnuFigure, 3, 77, 1, 78, 77.0f},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.speed) + " from " + std::to_string(r.before));
        Shoes(r.shoes);
        Glide(1, r.speed, r.buttonState);
        s.Distance = r.before;
        form.Pic_own.Left = 3000;
        // At top 3615 the scale is 1, so the slots go down by just as much as she goes sideways,
        // and one expected number serves for both.
        Place(form.Ima_View_Right, 5000, 3615);
        Place(form.Ima_View_Left, 2000, 3615);
        Tick();
        // States 1 and 3 use the shoes' glide factor and only 2 gives full steps. The figure row
        // moves the full 77 with the button held, as its factor is 1.
        EXPECT_EQ(form.StepFactor(), r.buttonState == 2 ? 1.0f : s.GlideFactor);
        EXPECT_EQ(s.Distance, r.after);
        EXPECT_EQ(form.Pic_own.Left, 3000 + r.sideways);
        EXPECT_EQ(form.Ima_View_Right.Top, 3615 + r.sideways);
        EXPECT_EQ(form.Ima_View_Left.Top, 3615 + r.sideways);
        EXPECT_EQ(form.Ima_View_Left.Left, 2000 - 1.5f * r.sideways);
    }
}

TEST_F(RaceLoopTest, LeavingTheTrackFellsHerAndTheTickGoesOn)
{
    struct Row {
        int16_t stance;
        float from;
        bool falls;
    };
    // Both edges still belong to the track: 2020 - 100 = 1920 stays on, and 2019.5 - 100 = 1919.5
    // falls.
    const Row rows[] = {
        {2, 2020, false},  // exactly 1920: still on the track
        {2, 2019.5f, true},
        {1, 6140, false},  // exactly 6240
        {1, 6140.5f, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.from);
        // An earlier row may have ended in a fall, so each row starts from a race under way again.
        RaceUnderWay();
        NoHazards();
        Glide(r.stance, 100);
        form.Tim_Wait.Enabled = true;  // a wind-up under way
        form.Pic_own.Left = r.from;
        s.Distance = 0;
        const float raceTime = s.RaceTime;
        // The slot moves by about 130, to 4820, past the bottom edge at 4695. It must go back to
        // 1080 even in the tick in which she falls.
        Place(form.Ima_View_Right, 4800, 4690);
        Tick();
        EXPECT_EQ(form.Pic_own.Left, r.stance == 2 ? r.from - 100 : r.from + 100);
        EXPECT_EQ(s.InputMode, r.falls ? 2 : 1);
        EXPECT_EQ(s.FallStep, r.falls ? 2 : 1);
        EXPECT_EQ(form.Tim_Crush1.Enabled, r.falls);
        EXPECT_EQ(form.Tim_Idol.Enabled, r.falls);
        EXPECT_EQ(form.Tim_Move.Enabled, !r.falls);
        EXPECT_EQ(form.Tim_Wait.Enabled, !r.falls);
        // The rest of the tick: distance, recycling, decay, clock. Speed keeps its value.
        EXPECT_EQ(s.Distance, 100);
        EXPECT_EQ(form.Ima_View_Right.Top, 1080);
        EXPECT_EQ(s.Speed, 99);
        EXPECT_EQ(s.RaceTime, raceTime + 1);
    }
}

TEST_F(RaceLoopTest, OffTheTrackAndOutOfSpeedOnFigureShoesRunsTheFallStanding)
{
    Glide(2, 1);
    // One step at speed 1 takes her to 1919, just off the track. The same tick then brings Speed
    // to 0. On figure shoes that sets the standing stance and picture but leaves the fall's step
    // at 2.
    form.Pic_own.Left = 1920;
    form.Pic_own.SetPicture(Holder::Pic_Left2);
    Tick();
    EXPECT_EQ(s.FallStep, 2);
    EXPECT_EQ(s.Stance, 0);
    EXPECT_EQ(s.Speed, 0);
    EXPECT_EQ(form.Pic_own.Picture, Holder::Pic_Idol);
    form.Tim_Crush1_Timer();  // step 2: the bubble, but no picture for Stance 0
    EXPECT_TRUE(form.Pic_Cerif.Visible);
    EXPECT_EQ(form.Pic_own.Picture, Holder::Pic_Idol);
    // The following step shows its picture whatever the stance, so the fall becomes visible here.
    form.Tim_Crush1_Timer();
    EXPECT_EQ(form.Pic_own.Picture, Holder::Pic_Crush2);
}

TEST_F(RaceLoopTest, EachSlotGoesBackToTheHorizonWithTheNextPictureOfItsCycle)
{
    // Stance 0 keeps the slots where Place puts them. Speed 50 outlasts the ten ticks of this
    // test, so she doesn't run out of speed on the way.
    Glide(0, 50);
    struct Side {
        const char* name;
        Image& slot;
        // A reference, so the check after each tick reads the live selector and not a copy from
        // before the loop.
        const int16_t& next;
        float below;  // a top past the bottom edge
        float startLeft, homeLeft;
        Holder pictures[5];
        int16_t nextAfter[5];
    };
    // The fifth entry repeats the first to show that the cycle closes. The right side goes 1, 2,
    // 3, 5 and skips 4. The left side starts at 2 and goes on to 3, 4 and 1.
    const Side sides[] = {
        {"right", form.Ima_View_Right, s.NextRightView, 4695.5f, 7000, 4800,
         {Holder::Ima_Tree, Holder::Ima_Kan_Kin, Holder::Ima_Kan_Mij, Holder::Ima_Daruma, Holder::Ima_Tree},
         {2, 3, 5, 1, 2}},
        {"left", form.Ima_View_Left, s.NextLeftView, 4800, 500, 4000,
         {Holder::Ima_Kan_Kin, Holder::Ima_Kan_Mij, Holder::Ima_Ohen, Holder::Ima_Tree, Holder::Ima_Kan_Kin},
         {3, 4, 1, 2, 3}},
    };
    for (const Side& side : sides) {
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(std::string(side.name) + " " + std::to_string(i));
            Place(side.slot, side.startLeft, side.below);
            Tick();
            EXPECT_EQ(side.slot.Picture, side.pictures[i]);
            EXPECT_EQ(side.next, side.nextAfter[i]);
            EXPECT_EQ(side.slot.Left, side.homeLeft);
            EXPECT_EQ(side.slot.Top, 1080);
            // Exactly 144, though the perspective formula would give about 144.3 at top 1080. A
            // slot that goes back takes fixed sizes, and the formula applies again from a later
            // tick.
            EXPECT_EQ(side.slot.Height, 144);
            EXPECT_EQ(side.slot.Width, 180);
        }
    }
}

TEST_F(RaceLoopTest, ASelectorOutsideItsCycleKeepsPictureAndSelectorButTheSlotGoesBack)
{
    Glide(0, 50);
    // The right cycle uses 1, 2, 3 and 5, so these values lie below, inside a gap and above it.
    // The left cycle uses 1 to 4, so 5, which is valid on the right, is outside it.
    for (int16_t bad : {0, 4, 6}) {
        s.NextRightView = bad;
        form.Ima_View_Right.Picture = Holder::Ima_Kan_Mij;
        Place(form.Ima_View_Right, 7000, 5000);
        Tick();
        EXPECT_EQ(form.Ima_View_Right.Picture, Holder::Ima_Kan_Mij);
        EXPECT_EQ(s.NextRightView, bad);
        EXPECT_EQ(form.Ima_View_Right.Top, 1080);
        EXPECT_EQ(form.Ima_View_Right.Height, 144);
    }
    s.NextLeftView = 5;
    form.Ima_View_Left.Picture = Holder::Ima_Ohen;
    Place(form.Ima_View_Left, 100, 5000);
    Tick();
    EXPECT_EQ(form.Ima_View_Left.Picture, Holder::Ima_Ohen);
    EXPECT_EQ(s.NextLeftView, 5);
    EXPECT_EQ(form.Ima_View_Left.Top, 1080);
}

TEST_F(RaceLoopTest, AtMostOneSlotGoesBackPerTickTheRightOneFirst)
{
    Glide(0, 0);
    Place(form.Ima_View_Right, 7000, 4695);  // exactly the bottom edge: not yet
    Place(form.Ima_View_Left, 500, 4696);
    Tick();
    EXPECT_EQ(form.Ima_View_Right.Top, 4695);
    EXPECT_EQ(form.Ima_View_Left.Top, 1080);

    // With both past the edge the right slot goes first, and the left one keeps its place at 4700
    // until the next tick.
    Place(form.Ima_View_Right, 7000, 4700);
    Place(form.Ima_View_Left, 500, 4700);
    Tick();
    EXPECT_EQ(form.Ima_View_Right.Top, 1080);
    EXPECT_EQ(form.Ima_View_Left.Top, 4700);
    Tick();  // the next tick, although nothing moves
    EXPECT_EQ(form.Ima_View_Left.Top, 1080);
}

TEST_F(RaceLoopTest, TheGoalSignComesFromCourseLengthLess5000)
{
    for (auto [distance, goal] : {std::pair{94999, false}, std::pair{95000, true}, std::pair{120000, true}}) {
        SCOPED_TRACE(distance);
        // Each row needs GoalPlaced and the right selector back at their starting values,
        // otherwise the goal of one row would carry over into the next.
        RaceUnderWay();
        NoHazards();
        Glide(0, 0);
        s.Distance = distance;
        Place(form.Ima_View_Right, 7000, 4696);
        Tick();
        EXPECT_EQ(s.GoalPlaced, goal ? 1 : 0);
        EXPECT_EQ(form.Ima_View_Right.Picture, goal ? Holder::Ima_Goal : Holder::Ima_Tree);
        // The goal sign takes the place of the cycle's picture without using it up, so the
        // selector stays at 1. An ordinary return moves it on to 2.
        EXPECT_EQ(s.NextRightView, goal ? 1 : 2);
        EXPECT_FALSE(form.Tim_Ending.Enabled);  // at the horizon, far from 3300
    }
    // The left slot never carries it.
    Place(form.Ima_View_Left, 100, 4696);
    // The distance is still 120000 here, far enough for the sign, yet the left slot just takes the
    // next picture of its own cycle.
    Tick();
    EXPECT_EQ(form.Ima_View_Left.Picture, Holder::Ima_Kan_Kin);
}

TEST_F(RaceLoopTest, TheFinishAtTop3300HandsOverAndEndsTheTickEarly)
{
    for (auto [top, finishes] : {std::pair{3299.5f, false}, std::pair{3300.0f, true}}) {
        SCOPED_TRACE(top);
        RaceUnderWay();
        NoHazards();
        Glide(0, 0);
        s.GoalPlaced = 1;
        // Starts at a value other than 1, so that the check below shows the finish setting it.
        s.EndingStep = 3;
        s.HazardTable[0] = 0;  // a hazard step would draw
        form.Tim_Crush1.Enabled = true;  // a fall under way goes on
        form.Tim_Wait.Enabled = true;
        form.Tim_Move.Enabled = true;
        Place(form.Ima_View_Right, 6000, top);
        const int rnd = platform.rndCalls;
        const float raceTime = s.RaceTime;
        Tick();
        EXPECT_EQ(form.Tim_Ending.Enabled, finishes);
        // Speed is 0 in both rows, so the race loop's timer ends up off in both: by the finish in
        // one, by running out of speed in the other.
        EXPECT_EQ(form.Tim_Move.Enabled, !finishes && s.Speed > 0);
        if (finishes) {
            EXPECT_EQ(s.InputMode, 2);
            EXPECT_EQ(s.EndingStep, 1);
            EXPECT_FALSE(form.Tim_Wait.Enabled);
            EXPECT_TRUE(form.Tim_Crush1.Enabled);
            EXPECT_FALSE(form.Tim_Idol.Enabled);  // not touched: Glide had stopped it
            // No hazard step, no decay, no clock.
            EXPECT_EQ(platform.rndCalls, rnd);
            EXPECT_EQ(s.HazardTable[0], 0);
            EXPECT_EQ(s.Speed, 0);
            EXPECT_EQ(s.RaceTime, raceTime);
            EXPECT_EQ(form.Lab_Time.Caption, FormatClock(raceTime));
        } else {
            // Half a unit short of 3300 the tick runs to its end, so the open cell is drawn and
            // the clock moves on.
            EXPECT_EQ(platform.rndCalls, rnd + 1);
            EXPECT_EQ(s.RaceTime, raceTime + 1);
        }
    }
}

TEST_F(RaceLoopTest, TheFinishOnTheClocksLastTickDoesNotReachTheLimit)
{
    Glide(1, 100);
    s.GoalPlaced = 1;
    s.RaceTime = 1999;
    // That is about 3340, past 3300. The finish comes before the clock step, so 1999 doesn't
    // become 2000.
    Place(form.Ima_View_Right, 6000, 3250);  // comes to 3250 + 100 x 3250/3615
    Tick();
    EXPECT_TRUE(form.Tim_Ending.Enabled);
    EXPECT_EQ(s.RaceTime, 1999);
    EXPECT_FALSE(form.Lab_Timeup.Visible);
    EXPECT_FALSE(form.Com_Start.Enabled);  // no Give-up
}

TEST_F(RaceLoopTest, OutOfSpeedSheStopsOnFigureShoesAndFallsOnAnyOther)
{
    struct Row {
        MenuItem Form1::*shoes;
        int16_t speed;
        bool stops, falls;
        int16_t speedAfter;
    };
    // Speed is lowered first and then compared with 0. So 1 already ends the glide, while 2 goes
    // on with 1. From 0 the stop on figure shoes sets Speed back to 0, but a fall leaves it at -1.
    const Row rows[] = {
        {&Form1::mnuFigure, 5, false, false, 4}, {&Form1::mnuFigure, 1, true, false, 0},
        {&Form1::mnuFigure, 0, true, false, 0},  {&Form1::mnuHockey, 1, false, true, 0},
        {&Form1::mnuSuper, 0, false, true, -1},  {&Form1::mnuHispeed, 2, false, false, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.speed) + (r.stops ? " stops" : r.falls ? " falls" : ""));
        RaceUnderWay();
        NoHazards();
        Shoes(r.shoes);
        Glide(1, r.speed, 3);
        form.Tim_Wait.Enabled = true;
        form.Pic_own.SetPicture(Holder::Pic_Left1);
        Tick();
        const bool ends = r.stops || r.falls;
        EXPECT_EQ(s.Speed, r.speedAfter);
        EXPECT_EQ(s.Stance, r.stops ? 0 : 1);
        EXPECT_EQ(form.Pic_own.Picture, r.stops ? Holder::Pic_Idol : Holder::Pic_Left1);
        EXPECT_EQ(s.InputMode, r.falls ? 2 : 1);
        // Running out of speed starts the fall at step 3, where leaving the track starts it at 2.
        // Her picture doesn't change in this tick.
        EXPECT_EQ(s.FallStep, r.falls ? 3 : 1);
        EXPECT_EQ(form.Tim_Crush1.Enabled, r.falls);
        EXPECT_EQ(form.Tim_Wait.Enabled, !ends);
        EXPECT_EQ(form.Tim_Idol.Enabled, ends);
        EXPECT_EQ(form.Tim_Move.Enabled, !ends);
    }
}

TEST_F(RaceLoopTest, TheClockAddsOneTenthPerTick)
{
    Glide(1, 100);
    s.RaceTime = 56;
    Tick();
    EXPECT_EQ(s.RaceTime, 57);
    EXPECT_EQ(form.Lab_Time.Caption, "5.7");
}

TEST_F(RaceLoopTest, TheCourseMapFollowsDistanceOnceASecondAndIsNotLimited)
{
    form.Pic_Map_own.Top = 0;
    // The marker's left is 8520 x Distance / CourseLength, with a course of 100000 here. Past the
    // end it keeps going: 110000 gives 9372.
    const std::pair<int32_t, float> rows[] = {{0, 0}, {50000, 4260}, {100000, 8520}, {110000, 9372}};
    for (auto [distance, left] : rows) {
        s.Distance = distance;
        form.Tim_Map_Timer();
        EXPECT_EQ(form.Pic_Map_own.Left, left) << distance;
        EXPECT_EQ(form.Pic_Map_own.Top, 0);
    }
    s.Distance = 33333;
    form.Tim_Map_Timer();
    EXPECT_FLOAT_EQ(form.Pic_Map_own.Left, 33333.0f / 100000 * 8520);

    // In virtual time: jumps once a second.
    s.Distance = 25000;
    const int next = scheduler.MsToNextTick();
    ASSERT_GE(next, 0);
    // One second holds one tick of the map timer whatever its phase, and 25000 / 100000 x 8520 =
    // 2130.
    Advance(1000);
    EXPECT_EQ(form.Pic_Map_own.Left, 2130);
}

TEST_F(RaceLoopTest, AGlideThroughTheSchedulerTicksEvery30ms)
{
    form.Form_MouseDown(1, 0, 0, 0);
    Advance(400);
    form.Form_MouseUp(1, 0, 0, 0);
    // The figures below all follow from this speed, so the test ends here if the 400 ms wind-up
    // gives another one.
    ASSERT_EQ(s.Speed, 32);
    const float raceTime = s.RaceTime;
    Advance(300);  // ten ticks of the race loop, none of the standing clock
    EXPECT_EQ(s.RaceTime, raceTime + 10);
    EXPECT_EQ(s.Speed, 22);
    // Each tick moves by the speed before its decay, so the first adds 32 and the tenth 23, 275 in
    // all. At factor 1 she goes sideways by the same amount, from 3960 to 4235, well inside the
    // right edge.
    EXPECT_EQ(s.Distance, 32 + 31 + 30 + 29 + 28 + 27 + 26 + 25 + 24 + 23);
    EXPECT_EQ(form.Pic_own.Left, 3960 + s.Distance);
}

}  // namespace
}  // namespace plomvik::test
