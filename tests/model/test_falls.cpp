// The fall sequences, tick by tick, from each of the events that begin one.

#include "race_fixture.h"

namespace plomvik::test {
namespace {

class FallTest : public RaceTest {
protected:
    void SetUp() override
    {
        RaceTest::SetUp();
        RaceUnderWay();
        NoHazards();
    }

public:
    // For the entries below, which begin each fall.
    using RaceTest::Glide;
    using RaceTest::Tick;
    // A hazard of segment 0 on the track at the given place, not yet tested.
    void HazardAt(int16_t cell, float left, float top)
    {
        s.Distance = 0;
        s.HazardTable[0] = cell;
        s.HazardTested = 0;
        s.HazardDrift = 0;
        form.Ima_Hazard = {left, top, cell == 1 ? 90.0f : 180.0f, 72, true,
                           cell == 1 ? Holder::Ima_Haz_Hall1 : Holder::Ima_Haz_Tree};
    }
};

struct Entry {
    const char* name;
    std::function<void(FallTest&, Form1&, GameState&)> begin;  // ends with the fall begun
    int16_t stance;                                            // the Stance the sequence runs with
    std::vector<int16_t> steps;                                // the step each of the 11 ticks performs
};

void PrintTo(const Entry& e, std::ostream* os) { *os << e.name; }

// The picture a step leaves on the skater, by the side she falls to.
Holder PictureAfter(int16_t step, int16_t stance, Holder before)
{
    const bool right = stance == 1, left = stance == 2;
    switch (step) {
    case 1: return right ? Holder::Pic_Left_d1 : left ? Holder::Pic_Right_d1 : before;
    case 2: return right ? Holder::Pic_Right_d2 : left ? Holder::Pic_Left_d2 : before;
    case 3: return right ? Holder::Pic_Right_d3 : left ? Holder::Pic_Left_d3 : before;
    case 4: return Holder::Pic_Crush2;
    case 5: return Holder::Pic_Crush1;
    case 6: return Holder::Pic_Idol_d1;
    case 8: return Holder::Pic_Idol_d2;
    default: return before;
    }
}

class FallSequences : public FallTest, public ::testing::WithParamInterface<Entry> {};

TEST_P(FallSequences, RunTickByTickAndRecoverOnTheEleventh)
{
    const Entry& e = GetParam();
    form.Pic_own.Top = 3600;
    e.begin(*this, form, s);
    ASSERT_TRUE(form.Tim_Crush1.Enabled);
    ASSERT_EQ(s.FallStep, e.steps[0]);
    ASSERT_EQ(s.Stance, e.stance);
    EXPECT_EQ(s.InputMode, 2);
    EXPECT_TRUE(form.Tim_Idol.Enabled);
    EXPECT_FALSE(form.Tim_Move.Enabled);
    EXPECT_FALSE(form.Tim_Wait.Enabled);
    EXPECT_EQ(s.FallTicks, 0);

    const bool hole = e.steps[0] == 6;
    Holder picture = form.Pic_own.Picture;
    bool visible = form.Pic_own.Visible, bubble = form.Pic_Cerif.Visible;
    float top = form.Pic_own.Top;
    const int32_t distance = s.Distance;
    const float raceTime = s.RaceTime;
    EXPECT_EQ(visible, !hole);
    if (hole) {
        EXPECT_EQ(form.Ima_Hazard.Picture, Holder::Ima_Haz_Hall2);
    }

    for (int tick = 1; tick <= 11; ++tick) {
        SCOPED_TRACE("tick " + std::to_string(tick));
        const int16_t step = e.steps[tick - 1];
        EXPECT_EQ(s.FallStep, step);
        Advance(300);
        picture = PictureAfter(step, e.stance, picture);
        if (step == 2) bubble = true;
        if (step == 4 || step == 8) bubble = false;
        if (step == 4 || step == 5) top = 3600;
        if (step == 8) top = 3840;
        if (step == 7) visible = true;
        EXPECT_EQ(form.Pic_own.Top, top);
        EXPECT_EQ(form.Pic_own.Visible, visible);
        EXPECT_EQ(form.Pic_Cerif.Visible, bubble);
        if (step == 2) {
            EXPECT_EQ(form.Pic_Cerif.Picture, Holder::Pic_C_Ouch);
            EXPECT_EQ(form.Pic_Cerif.Left, form.Pic_own.Left - 120);
        }
        if (step == 6) {
            EXPECT_EQ(form.Ima_Hazard.Picture, Holder::Ima_Haz_Hall1);
            EXPECT_EQ(form.Pic_own.Left, form.Ima_Hazard.Left + 120);
        }
        if (tick < 11) {
            EXPECT_EQ(form.Pic_own.Picture, picture);
            EXPECT_EQ(s.FallTicks, tick);
            EXPECT_EQ(s.FallStep, e.steps[tick]);
            EXPECT_EQ(s.InputMode, 2);
            EXPECT_TRUE(form.Tim_Crush1.Enabled);
        }
    }
    // The eleventh tick: she stands again, strokes accepted.
    EXPECT_EQ(form.Pic_own.Picture, Holder::Pic_Idol);
    EXPECT_TRUE(form.Pic_own.Visible);
    EXPECT_EQ(s.InputMode, 1);
    EXPECT_EQ(s.ButtonState, 1);
    EXPECT_EQ(s.Stance, 0);
    EXPECT_EQ(s.Charge, 0);
    EXPECT_EQ(s.Speed, 0);
    EXPECT_EQ(s.FallTicks, 0);
    EXPECT_EQ(s.FallStep, 1);
    EXPECT_FALSE(form.Tim_Crush1.Enabled);
    EXPECT_TRUE(form.Tim_Idol.Enabled);
    EXPECT_FALSE(form.Tim_Move.Enabled);
    // The race stood still while the clock ran on.
    EXPECT_EQ(s.Distance, distance);
    EXPECT_GE(s.RaceTime, raceTime + 33);
    Advance(1000);
    EXPECT_EQ(form.Pic_own.Picture, Holder::Pic_Idol);
    form.Form_MouseDown(2, 0, 0, 0);
    EXPECT_EQ(form.Pic_own.Picture, Holder::Pic_Left1);
    EXPECT_TRUE(form.Tim_Wait.Enabled);
}

const Entry entries[] = {
    {"OverCharge",
     [](FallTest&, Form1& f, GameState&) {
         f.Form_MouseDown(1, 0, 0, 0);
         f.Tim_Wait.Enabled = true;
         for (int i = 0; i < 5; ++i) f.Tim_Wait_Timer();
     },
     1,
     {1, 2, 4, 5, 4, 5, 4, 5, 4, 5, 4}},
    {"OverChargeWhileGlidingLeft",
     [](FallTest& t, Form1& f, GameState& st) {
         t.Glide(2, 80);
         f.Form_MouseDown(1, 0, 0, 0);
         st.Charge = 32;
         f.Tim_Wait_Timer();
     },
     2,
     {1, 2, 4, 5, 4, 5, 4, 5, 4, 5, 4}},
    {"WrongSidePress",
     [](FallTest& t, Form1& f, GameState&) {
         t.Glide(1, 120);
         f.Form_MouseDown(1, 0, 0, 0);
     },
     1,
     {2, 4, 5, 4, 5, 4, 5, 4, 5, 4, 5}},
    {"OffTheTrack",
     [](FallTest& t, Form1& f, GameState&) {
         t.Glide(2, 120);
         f.Pic_own.Left = 2000;
         t.Tick();
     },
     2,
     {2, 4, 5, 4, 5, 4, 5, 4, 5, 4, 5}},
    {"OutOfSpeed",
     [](FallTest& t, Form1& f, GameState&) {
         f.SetShoes(f.mnuHockey);
         t.Glide(2, 1);
         t.Tick();
     },
     2,
     {3, 2, 4, 5, 4, 5, 4, 5, 4, 5, 4}},
    {"IceHole",
     [](FallTest& t, Form1& f, GameState&) {
         t.Glide(1, 100);
         f.Pic_own.Left = 4100;
         t.HazardAt(1, 4200, 3600);
         t.Tick();
     },
     1,
     {6, 7, 5, 4, 5, 4, 5, 4, 5, 4, 5}},
    {"Log",
     [](FallTest& t, Form1& f, GameState&) {
         t.Glide(2, 100);
         f.Pic_own.Left = 4200;
         t.HazardAt(2, 4200, 3300);
         t.Tick();
         EXPECT_EQ(f.Pic_Cerif.Picture, Holder::Pic_C_Ouch);
         EXPECT_TRUE(f.Pic_Cerif.Visible);
         EXPECT_EQ(f.Pic_Cerif.Left, f.Pic_own.Left - 120);
     },
     2,
     {8, 4, 5, 4, 5, 4, 5, 4, 5, 4, 5}},
    // A log hit and the speed running out in one tick on Hockey shoes: the decay's 3 wins.
    {"LogThenOutOfSpeed",
     [](FallTest& t, Form1& f, GameState&) {
         f.SetShoes(f.mnuHockey);
         t.Glide(1, 1);
         f.Pic_own.Left = 4300;
         t.HazardAt(2, 4200, 3349.5f);
         t.Tick();
     },
     1,
     {3, 2, 4, 5, 4, 5, 4, 5, 4, 5, 4}},
    // The mended fault: a hole hit and the speed running out in one tick on shoes
    // other than Figure keeps the hole's sequence, which shows her again.
    {"IceHoleThenOutOfSpeed",
     [](FallTest& t, Form1& f, GameState&) {
         f.SetShoes(f.mnuSuper);
         t.Glide(2, 1);
         f.Pic_own.Left = 4300;
         t.HazardAt(1, 4200, 3649.5f);
         t.Tick();
         EXPECT_EQ(f.Tim_Crush1.Enabled, true);
         EXPECT_EQ(f.state.Speed, 0);
     },
     2,
     {6, 7, 5, 4, 5, 4, 5, 4, 5, 4, 5}},
    // On Figure shoes the same tick makes her stand: the hole's sequence runs with Stance 0.
    {"IceHoleThenFigureStop",
     [](FallTest& t, Form1& f, GameState&) {
         t.Glide(2, 1);
         f.Pic_own.Left = 4300;
         t.HazardAt(1, 4200, 3649.5f);
         t.Tick();
         EXPECT_EQ(f.Pic_own.Picture, Holder::Pic_Idol);
         EXPECT_FALSE(f.Pic_own.Visible);
     },
     0,
     {6, 7, 5, 4, 5, 4, 5, 4, 5, 4, 5}},
};

INSTANTIATE_TEST_SUITE_P(Entries, FallSequences, ::testing::ValuesIn(entries),
                         [](const ::testing::TestParamInfo<Entry>& info) { return std::string(info.param.name); });

TEST_F(FallTest, AfterAHoleSheGoesOnFromTheHolesPlaceAndTheHolePassesAsUsual)
{
    Glide(1, 100);
    form.Pic_own.Left = 4100;
    HazardAt(1, 4200, 3600);
    Tick();
    Advance(11 * 300);
    ASSERT_EQ(s.InputMode, 1);
    const float hazLeft = form.Ima_Hazard.Left;
    EXPECT_EQ(form.Pic_own.Left, hazLeft + 120);
    EXPECT_EQ(form.Ima_Hazard.Picture, Holder::Ima_Haz_Hall1);
    // Her next glide brings the hole on down and past the bottom edge.
    Advance(1000);
    EXPECT_EQ(form.Ima_Hazard.Left, hazLeft);  // standing, nothing moves
    Glide(2, 200);
    Advance(300);
    EXPECT_FALSE(form.Ima_Hazard.Visible);
    EXPECT_EQ(s.HazardTable[0], 3);
    EXPECT_EQ(s.InputMode, 1);  // tested once: it cannot hit her again
}

TEST_F(FallTest, GiveUpDuringAFallStopsItWhereItStands)
{
    Glide(1, 120);
    form.Form_MouseDown(1, 0, 0, 0);
    Advance(900);  // three fall ticks
    EXPECT_EQ(s.FallTicks, 3);
    form.mnuRetryover_Click();
    Advance(3000);
    EXPECT_FALSE(form.Tim_Crush1.Enabled);
    EXPECT_EQ(s.FallTicks, 3);
    EXPECT_EQ(s.FallStep, 4);
    EXPECT_FALSE(form.Pic_own.Visible);
    form.Com_Start_Click();
    EXPECT_EQ(s.FallStep, 1);
    EXPECT_EQ(s.FallTicks, 0);
}

TEST_F(FallTest, TheTimeLimitDuringAFallEndsTheRaceAtOnce)
{
    Glide(1, 120);
    form.Form_MouseDown(1, 0, 0, 0);
    s.RaceTime = 1990;
    Advance(1000);  // ten standing-clock ticks, three fall ticks
    EXPECT_TRUE(form.Lab_Timeup.Visible);
    EXPECT_FALSE(form.Tim_Crush1.Enabled);
    const int16_t ticks = s.FallTicks;
    Advance(1000);
    EXPECT_EQ(s.FallTicks, ticks);
}

}  // namespace
}  // namespace plomvik::test
