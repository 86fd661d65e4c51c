// The virtual clock's rules.

#include "game_fixture.h"

namespace plomvik::test {
namespace {

class SchedulerTest : public GameTest {};

TEST_F(SchedulerTest, FirstCountdownTickComes750msAfterTheFirstStart)
{
    Load();
    form.Com_Start_Click();
    Advance(749);
    EXPECT_EQ(s.OpeningStep, 1);
    Advance(1);
    EXPECT_NE(s.OpeningStep, 1);
}

TEST_F(SchedulerTest, DisabledTimerForgetsItsScheduleAndRestartsFromEnabling)
{
    Load();
    form.Tim_Map.Enabled = false;
    Advance(5000);
    form.Tim_Wait.Enabled = true;
    scheduler.TakeStock();
    EXPECT_EQ(scheduler.MsToNextTick(), 100);  // one interval from being enabled
    Advance(50);
    form.Tim_Wait.Enabled = false;
    scheduler.TakeStock();
    EXPECT_EQ(scheduler.MsToNextTick(), -1);
    form.Tim_Wait.Enabled = true;
    scheduler.TakeStock();
    EXPECT_EQ(scheduler.MsToNextTick(), 100);  // not 50: the old schedule is gone
}

TEST_F(SchedulerTest, IntervalChangedInItsOwnTickCountsFromThatTick)
{
    Load();
    form.Com_Start_Click();
    Advance(3 * 750);  // the third step sets 1000 ms in its own tick
    EXPECT_EQ(s.OpeningStep, 4);
    Advance(999);
    EXPECT_EQ(s.OpeningStep, 4);
    Advance(1);
    EXPECT_EQ(s.OpeningStep, 5);
}

TEST_F(SchedulerTest, PausedTimeStandsStill)
{
    Load();
    form.Com_Start_Click();
    scheduler.SetPaused(true);
    Advance(10000);
    EXPECT_EQ(s.OpeningStep, 1);
    EXPECT_EQ(scheduler.Now(), 0);
    EXPECT_EQ(scheduler.MsToNextTick(), -1);
    scheduler.SetPaused(false);
    Advance(750);
    EXPECT_NE(s.OpeningStep, 1);
}

}  // namespace
}  // namespace plomvik::test

namespace plomvik::test {
namespace {

class CatchUpTest : public GameTest {};

TEST_F(CatchUpTest, AfterALongStallEachLateTimerTicksOnceThenKeepsItsInterval)
{
    Load();
    form.Com_Start_Click();
    // The window froze for five seconds: the countdown is late by several ticks.
    scheduler.CatchUp(5000);
    EXPECT_EQ(s.OpeningStep, 2);  // one step, not a burst of six
    EXPECT_EQ(scheduler.MsToNextTick(), 750);
    scheduler.CatchUp(749);
    EXPECT_EQ(s.OpeningStep, 2);
    scheduler.CatchUp(1);
    EXPECT_EQ(s.OpeningStep, 3);
}

TEST_F(CatchUpTest, AStalledStandingClockCountsOneTenthNotFifty)
{
    Load();
    StartAndCountDown();
    Advance(1000);  // the lights go out; only the standing clock and the map run
    ASSERT_TRUE(form.Tim_Idol.Enabled);
    const float before = s.RaceTime;
    scheduler.CatchUp(5000);
    EXPECT_EQ(s.RaceTime, before + 1);
    EXPECT_EQ(scheduler.MsToNextTick(), 100);
    scheduler.CatchUp(100);
    EXPECT_EQ(s.RaceTime, before + 2);
}

TEST_F(CatchUpTest, AdvanceRunsEveryDueTickWithoutDropping)
{
    Load();
    form.Com_Start_Click();
    Advance(5000);  // 750, 1500, 2250 at 750 ms, then 3250, 4250 at 1000 ms
    EXPECT_EQ(s.OpeningStep, 6);
    EXPECT_EQ(s.InputMode, 1);
}

}  // namespace
}  // namespace plomvik::test
