// The finish: rating, the best three, the count, the unlock and the celebration.

#include "game_fixture.h"

#include <QFile>

namespace plomvik::test {
namespace {

// Drives the finish of a race in virtual time and checks what each tick of Tim_Ending leaves on
// the form, in the game state and in the record table. ReachGoal puts the form by hand into the
// state at the goal. The first tick then rates the time, enters it in the best three, counts the
// race and offers the menus again, and later ticks alternate between a jump and a smile. Tests on
// the shared form call Load first, then ReachGoal, then let the clock run. The two table-driven
// tests build a new book, platform, form and scheduler for each case, so no case sees another's
// records or flags.
RecordEntry Row(int16_t time, const char* shoes, QDate date = {})
{
    return RecordEntry{time, QString::fromUtf8(shoes), date};
}

// Differs from the fake platform's today, so a row that was already there can be told from the one
// a finish adds.
const QDate Older{2025, 3, 4};

// Which of the rating and record labels the finish shows.
struct Labels {
    // The order matters, because the cases below fill these by position. The first three are the
    // rating, with at most one true; the last three tell how the time fared in the table, with
    // exactly one true: first row, second or third row, or not entered.
    bool excellent, veryGood, good, congra, hold, thank;
};

class FinishTest : public GameTest {
protected:
    // Starts a race and puts the screen where the race loop leaves it at the
    // goal: strokes locked, the loop and wind-up stopped, Tim_Ending on.
    void ReachGoal(float raceTime, float skaterLeft = 4230)
    {
        // Start has to come first: it stops an earlier celebration, hides its labels and begins a
        // countdown. The lines below then overwrite what it set.
        form.Com_Start_Click();
        form.Tim_Openning.Enabled = false;  // the countdown has long run out
        form.Pic_Demo.Visible = false;
        form.Pic_own.Visible = true;
        form.Pic_own.Left = skaterLeft;
        s.RaceTime = raceTime;
        s.InputMode = 2;
        // Step 1 is the tick that closes the race. It leads to 3, the jump, which leads to 2, the
        // smile, which leads back to 3.
        s.EndingStep = 1;
        form.Tim_Move.Enabled = false;
        form.Tim_Wait.Enabled = false;
        // The interval is not set here, so the first tick comes after whatever the timer last
        // used: 750 ms normally, 500 ms if an earlier celebration was stopped on a jump.
        form.Tim_Ending.Enabled = true;
    }
    // The first tick comes one interval of Tim_Ending after the goal.
    void FirstTick() { Advance(form.Tim_Ending.Interval); }
    // Can be called again and again in one test, since ReachGoal begins with Start. It returns
    // with the celebration waiting for its first jump.
    void FinishIn(float raceTime)
    {
        ReachGoal(raceTime);
        FirstTick();
    }

    // Levels count from 1 here, while the table's first index counts from 0.
    void ExpectTable(int level, const RecordEntry (&rows)[3])
    {
        for (int r = 0; r < 3; ++r) {
            EXPECT_EQ(book.Table[level - 1][r].Time, rows[r].Time) << "row " << r + 1;
            EXPECT_EQ(book.Table[level - 1][r].Shoes, rows[r].Shoes) << "row " << r + 1;
            EXPECT_EQ(book.Table[level - 1][r].Date, rows[r].Date) << "row " << r + 1;
        }
    }
};

TEST_F(FinishTest, FirstTickClosesTheRace)
{
    Load();
    ReachGoal(700, 4230);
    // Stops one millisecond short of the tick, so the single millisecond below runs that tick and
    // nothing later.
    Advance(form.Tim_Ending.Interval - 1);
    // Enabled just before the tick, so that none of them ticks first.
    form.Tim_Great.Enabled = true;   // a Great bubble still under way
    form.Tim_Crush1.Enabled = true;  // a fall begun on the finishing tick
    form.Tim_Idol.Enabled = true;
    const int intervalBefore = form.Tim_Ending.Interval;
    Advance(1);
    ASSERT_EQ(s.EndingStep, 3);

    // Tim_Crush1 and Tim_Idol were switched on just above, so finding them off shows that the tick
    // itself stops them. A fall left running would go on changing the skater's picture behind the
    // celebration.
    for (Timer* t : {&form.Tim_Move, &form.Tim_Crush1, &form.Tim_Idol, &form.Tim_Wait, &form.Tim_Map})
        EXPECT_FALSE(t->Enabled);
    EXPECT_TRUE(form.Tim_Great.Enabled);
    EXPECT_TRUE(form.Tim_Ending.Enabled);
    EXPECT_EQ(form.Tim_Ending.Interval, intervalBefore);

    EXPECT_FALSE(form.Pic_own.Visible);
    EXPECT_TRUE(form.Pic_Demo.Visible);
    EXPECT_EQ(form.Pic_Demo.Left, form.Pic_own.Left);
    EXPECT_EQ(form.Pic_own.Left, 4230);
    EXPECT_EQ(form.Pic_Demo.Picture, Holder::Pic_Fight);
    // The bubble stands 120 to the left of the skater: 4230 - 120 = 4110.
    EXPECT_EQ(form.Pic_Cerif.Left, 4110);
    EXPECT_EQ(form.Pic_Cerif.Picture, Holder::Pic_C_Happy);
    EXPECT_FALSE(form.Pic_Cerif.Visible);  // the bubble waits for the first jump

    EXPECT_EQ(s.PlayCount, 1);
    EXPECT_EQ(s.RecordsChanged, FlagSet);
    EXPECT_TRUE(form.Lab_Select1.Visible);
    EXPECT_EQ(s.EndingStep, 3);
    EXPECT_EQ(s.InputMode, 2);

    // Start and the settings are offered again; Retry and Give-up are not.
    EXPECT_TRUE(form.Com_Start.Enabled);
    EXPECT_TRUE(form.mnuStart.Enabled);
    EXPECT_FALSE(form.mnuRetry.Enabled);
    EXPECT_FALSE(form.mnuRetryover.Enabled);
    for (MenuItem* m : {&form.mnuFigure, &form.mnuHockey, &form.mnuHispeed, &form.mnuPrimry, &form.mnuMiddle,
                        &form.mnuPro})
        EXPECT_TRUE(m->Enabled);
    // The Super shoes need the Excellent flags of all three levels, and a single race can set one
    // at most.
    EXPECT_FALSE(form.mnuSuper.Enabled);
    EXPECT_FALSE(form.Lab_Select2.Visible);
    EXPECT_TRUE(form.mnuFigure.Checked);
}

struct RatingCase {
    int level;
    int16_t time;
    int rating;  // 0 excellent, 1 very good, 2 good, 3 none
};

TEST_F(FinishTest, EachThresholdIsStrictlyBelow)
{
    // Each pair of times sits on both sides of a limit: at level 1, 649 is excellent and 650 only
    // very good. The limits are 650, 750 and 950 at level 1, and each higher level adds 50 to all
    // three.
    const std::vector<RatingCase> cases = {
        {1, 649, 0}, {1, 650, 1}, {1, 749, 1}, {1, 750, 2}, {1, 949, 2}, {1, 950, 3},
        {2, 699, 0}, {2, 700, 1}, {2, 799, 1}, {2, 800, 2}, {2, 999, 2}, {2, 1000, 3},
        {3, 749, 0}, {3, 750, 1}, {3, 849, 1}, {3, 850, 2}, {3, 1049, 2}, {3, 1050, 3},
    };
    for (const RatingCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " time " << c.time);
        // Everything is built anew for each case, because the checks below need the other levels'
        // flags clear and the table empty.
        RecordBook b;
        FakePlatform p;
        Form1 f(b, p);
        Scheduler sch(f);
        f.Form_Load();
        MenuItem* items[3] = {&f.mnuPrimry, &f.mnuMiddle, &f.mnuPro};
        f.SetLevel(*items[c.level - 1]);
        f.Com_Start_Click();
        f.Tim_Openning.Enabled = false;
        f.state.RaceTime = c.time;
        f.state.EndingStep = 1;
        f.Tim_Ending.Enabled = true;
        // 750 ms is the interval of Tim_Ending on a new form, so exactly one tick runs.
        sch.Advance(750);

        EXPECT_EQ(f.Lab_Excellent.Visible, c.rating == 0);
        EXPECT_EQ(f.Lab_Verygood.Visible, c.rating == 1);
        EXPECT_EQ(f.Lab_Good.Visible, c.rating == 2);
        const int16_t flags[3] = {f.state.ExcellentBeginner, f.state.ExcellentIntermediate,
                                  f.state.ExcellentAdvanced};
        // Only the flag of the level raced may be set, and only by an excellent time.
        for (int l = 0; l < 3; ++l) EXPECT_EQ(flags[l], (c.rating == 0 && l == c.level - 1) ? FlagSet : FlagClear);
        EXPECT_TRUE(f.Lab_Congra.Visible);  // an empty table: always a new record
    }
}

// The rows before and after are those of level 1, the level a newly loaded form races at.
struct InsertCase {
    const char* name;
    RecordEntry before[3];
    int16_t time;
    RecordEntry after[3];
    Labels labels;
};

TEST_F(FinishTest, TheTimeEntersTheBestThreeBelowAnyEqualOlderTime)
{
    const QDate today = platform.today;
    // The old rows carry other shoes and another date than the new one, so a shift that moved the
    // times but not the shoes or dates would show.
    const RecordEntry r600 = Row(600, "h", Older), r700 = Row(700, "p", Older), r800 = Row(800, "s", Older);
    const RecordEntry empty = EmptyRecordEntry();
    auto New = [&](int16_t t) { return Row(t, "f", today); };
    // A new time goes in above the first row that is strictly slower, and the third row drops out.
    // With 600, 700 and 800 in the table, 650 gives 600, 650, 700. A second 700 stands below the
    // older one and pushes out 800, while a second 800 finds no slower row and is not stored.
    const std::vector<InsertCase> cases = {
        {"new record", {r600, r700, r800}, 599, {New(599), r600, r700}, {true, false, false, true, false, false}},
        {"equal to row 1", {r600, r700, r800}, 600, {r600, New(600), r700}, {true, false, false, false, true, false}},
        {"between 1 and 2", {r600, r700, r800}, 650, {r600, New(650), r700}, {false, true, false, false, true, false}},
        {"equal to row 2", {r600, r700, r800}, 700, {r600, r700, New(700)}, {false, true, false, false, true, false}},
        {"between 2 and 3", {r600, r700, r800}, 750, {r600, r700, New(750)}, {false, false, true, false, true, false}},
        {"equal to row 3", {r600, r700, r800}, 800, {r600, r700, r800}, {false, false, true, false, false, true}},
        {"slower than all", {r600, r700, r800}, 1500, {r600, r700, r800}, {false, false, false, false, false, true}},
        {"empty table", {empty, empty, empty}, 1999, {New(1999), empty, empty}, {false, false, false, true, false, false}},
        {"excellent but behind three faster rows", {Row(100, "s"), Row(200, "s"), Row(300, "s")}, 500,
         {Row(100, "s"), Row(200, "s"), Row(300, "s")}, {true, false, false, false, false, true}},
        {"no mark but a new record", {Row(1000, "h"), empty, empty}, 960, {New(960), Row(1000, "h"), empty},
         {false, false, false, true, false, false}},
    };
    for (const InsertCase& c : cases) {
        SCOPED_TRACE(c.name);
        RecordBook b;
        FakePlatform p;
        Form1 f(b, p);
        Scheduler sch(f);
        f.Form_Load();
        for (int r = 0; r < 3; ++r) b.Table[0][r] = c.before[r];
        f.Com_Start_Click();
        f.Tim_Openning.Enabled = false;
        f.state.RaceTime = c.time;
        f.Tim_Ending.Enabled = true;
        sch.Advance(750);

        for (int r = 0; r < 3; ++r) {
            EXPECT_EQ(b.Table[0][r].Time, c.after[r].Time) << "row " << r + 1;
            EXPECT_EQ(b.Table[0][r].Shoes, c.after[r].Shoes) << "row " << r + 1;
            EXPECT_EQ(b.Table[0][r].Date, c.after[r].Date) << "row " << r + 1;
        }
        EXPECT_EQ(f.Lab_Excellent.Visible, c.labels.excellent);
        EXPECT_EQ(f.Lab_Verygood.Visible, c.labels.veryGood);
        EXPECT_EQ(f.Lab_Good.Visible, c.labels.good);
        EXPECT_EQ(f.Lab_Congra.Visible, c.labels.congra);
        EXPECT_EQ(f.Lab_Hold.Visible, c.labels.hold);
        EXPECT_EQ(f.Lab_Thank.Visible, c.labels.thank);
        // Other levels are untouched.
        EXPECT_EQ(b.Table[1][0].Time, EmptyTime);
        EXPECT_EQ(b.Table[2][0].Time, EmptyTime);
    }
}

TEST_F(FinishTest, TheNewRowCarriesTheShoesInUseAndTodaysDate)
{
    Load();
    form.mnuHispeed_Click();
    form.SetLevel(form.mnuPro);
    // The day changes after start-up, so the row's date has to be taken at the finish and not
    // remembered from loading.
    platform.today = QDate(2031, 2, 28);
    FinishIn(1234);
    EXPECT_EQ(book.Table[2][0].Time, 1234);
    EXPECT_EQ(book.Table[2][0].Shoes, "p");
    EXPECT_EQ(book.Table[2][0].Date, QDate(2031, 2, 28));
}

TEST_F(FinishTest, TheFinishThatSetsTheLastFlagUnlocksTheSuperShoes)
{
    Load();
    // With two flags already set, only the Advanced one is missing, so the second finish below
    // must set it and unlock the shoes in the same tick.
    s.ExcellentBeginner = FlagSet;
    s.ExcellentIntermediate = FlagSet;
    form.SetLevel(form.mnuPro);

    FinishIn(750);  // on the threshold: not excellent
    EXPECT_EQ(s.ExcellentAdvanced, FlagClear);
    EXPECT_FALSE(form.Lab_Select2.Visible);
    EXPECT_FALSE(form.mnuSuper.Enabled);

    FinishIn(749);
    EXPECT_EQ(s.ExcellentAdvanced, FlagSet);
    EXPECT_TRUE(form.Lab_Select2.Visible);
    EXPECT_TRUE(form.mnuSuper.Enabled);

    // Once unlocked, every finish offers them again, after Start took them away.
    form.SetLevel(form.mnuPrimry);
    // Goal and tick are kept apart here to see the state between them. A time of 1900 earns no
    // rating, so the shoes come back because of the stored flags and not because of this race.
    ReachGoal(1900);
    EXPECT_FALSE(form.mnuSuper.Enabled);
    EXPECT_FALSE(form.Lab_Select2.Visible);
    FirstTick();
    EXPECT_TRUE(form.mnuSuper.Enabled);
    EXPECT_TRUE(form.Lab_Select2.Visible);
}

TEST_F(FinishTest, EveryFinishCountsAndTheCountStopsAtItsTop)
{
    Load();
    FinishIn(1900);
    FinishIn(1900);
    EXPECT_EQ(s.PlayCount, 2);
    EXPECT_EQ(s.RecordsChanged, FlagSet);

    // 32767 is the largest value a signed 16-bit number holds. The first finish reaches it, and
    // the second must leave it there instead of wrapping to a negative count.
    s.PlayCount = 32766;
    FinishIn(1900);
    EXPECT_EQ(s.PlayCount, 32767);
    FinishIn(1900);
    EXPECT_EQ(s.PlayCount, 32767);
}

TEST_F(FinishTest, RetryBeforeTheFirstTickDropsTheRace)
{
    Load();
    ReachGoal(600);
    // ReachGoal cuts the countdown short and does not enable this item itself, so the test does.
    form.mnuRetry.Enabled = true;
    form.mnuRetry_Click();
    EXPECT_FALSE(form.Tim_Ending.Enabled);
    // Far longer than the interval of Tim_Ending, so a finish that Retry had failed to stop would
    // have stored its time by now.
    Advance(5000);
    EXPECT_EQ(s.PlayCount, 0);
    EXPECT_EQ(s.RecordsChanged, 0);
    EXPECT_EQ(book.Table[0][0].Time, EmptyTime);
    EXPECT_FALSE(form.Lab_Congra.Visible);
}

TEST_F(FinishTest, GiveUpBeforeTheFirstTickStillLetsTheFinishRateAndStoreIt)
{
    Load();
    ReachGoal(600);
    form.mnuRetryover.Enabled = true;
    // Unlike Retry, Give-up leaves Tim_Ending running, so the tick still comes and closes the race
    // as usual.
    form.mnuRetryover_Click();
    const bool bubbleShown = form.Pic_Cerif.Visible;
    FirstTick();
    EXPECT_EQ(s.PlayCount, 1);
    EXPECT_EQ(book.Table[0][0].Time, 600);
    EXPECT_TRUE(form.Lab_Excellent.Visible);
    EXPECT_EQ(form.Pic_Demo.Picture, Holder::Pic_Fight);
    EXPECT_EQ(form.Pic_Cerif.Picture, Holder::Pic_C_Happy);
    EXPECT_EQ(form.Pic_Cerif.Visible, bubbleShown);  // the first tick leaves the bubble's visibility alone
}

TEST_F(FinishTest, TheCelebrationJumpsFor500msAndSmilesFor750msUntilTheNextStart)
{
    Load();
    ReachGoal(900);
    Advance(749);
    EXPECT_EQ(s.EndingStep, 1);
    Advance(1);  // the first tick
    EXPECT_EQ(s.EndingStep, 3);

    // One round lasts 1250 ms. Each tick sets the wait for the next one: the jump sets 500 for
    // itself to last, the smile sets 750.
    for (int round = 0; round < 3; ++round) {
        Advance(749);
        EXPECT_EQ(form.Pic_Demo.Picture, Holder::Pic_Fight);
        Advance(1);  // the jump
        EXPECT_EQ(form.Pic_Demo.Picture, Holder::Pic_Oh);
        EXPECT_TRUE(form.Pic_Cerif.Visible);
        EXPECT_EQ(form.Pic_Cerif.Picture, Holder::Pic_C_Happy);
        EXPECT_EQ(form.Tim_Ending.Interval, 500);
        EXPECT_EQ(s.EndingStep, 2);
        Advance(499);
        EXPECT_EQ(form.Pic_Demo.Picture, Holder::Pic_Oh);
        Advance(1);  // the smile
        EXPECT_EQ(form.Pic_Demo.Picture, Holder::Pic_Fight);
        EXPECT_FALSE(form.Pic_Cerif.Visible);
        EXPECT_EQ(form.Tim_Ending.Interval, 750);
        EXPECT_EQ(s.EndingStep, 3);
    }
    // The labels stay up through the celebration.
    EXPECT_TRUE(form.Lab_Good.Visible);
    EXPECT_TRUE(form.Lab_Congra.Visible);
    // Later ticks only animate; if one ran the closing step again, the race would be counted and
    // stored twice.
    EXPECT_EQ(s.PlayCount, 1);

    // Stop on a jump: the next finish's first tick comes 500 ms after its goal.
    Advance(750);
    ASSERT_EQ(form.Tim_Ending.Interval, 500);
    form.Com_Start_Click();
    EXPECT_FALSE(form.Tim_Ending.Enabled);
    EXPECT_FALSE(form.Lab_Congra.Visible);
    ReachGoal(1000);
    Advance(499);
    EXPECT_EQ(s.EndingStep, 1);
    Advance(1);
    EXPECT_EQ(s.EndingStep, 3);
    EXPECT_EQ(s.PlayCount, 2);
}

TEST_F(FinishTest, ShoeCodeNamesTheFirstCheckedShoeItem)
{
    struct Case {
        bool figure, hockey, hispeed, super;
        const char* code;
    };
    // The items are tried in the order Figure, Hockey, Hispeed, Super. With Hockey and Hispeed
    // both checked the answer is "h", and with none checked it is an empty string.
    const Case cases[] = {
        {false, false, false, false, ""}, {true, false, false, false, "f"}, {false, true, false, false, "h"},
        {false, false, true, false, "p"}, {false, false, false, true, "s"}, {true, false, false, true, "f"},
        {false, true, true, false, "h"},  {false, false, true, true, "p"},
    };
    for (const Case& c : cases) {
        form.mnuFigure.Checked = c.figure;
        form.mnuHockey.Checked = c.hockey;
        form.mnuHispeed.Checked = c.hispeed;
        form.mnuSuper.Checked = c.super;
        EXPECT_EQ(form.ShoeCode(), QString::fromUtf8(c.code));
    }
}

TEST_F(FinishTest, ClearingDuringARaceLetsItsTimeEnterTheEmptiedTable)
{
    Load();
    // Faster than the 900 to come. Had the clearing not emptied the table, 900 would land in the
    // second row and Lab_Congra would stay hidden.
    book.Table[0][0] = Row(500, "f", Older);
    ReachGoal(900);
    form.mnuRecordClear_Click();  // answered Yes
    FirstTick();
    ExpectTable(1, {Row(900, "f", platform.today), EmptyRecordEntry(), EmptyRecordEntry()});
    EXPECT_TRUE(form.Lab_Congra.Visible);
}

TEST_F(FinishTest, AFinishedRaceReachesTheFileAtQuit)
{
    // The file has to be complete and closed before Load reads it. It holds nine rows of three
    // lines each (time, shoes, date), three rows to a level, and the play count last.
    QFile old("pv1mem");
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    for (int i = 0; i < 9; ++i) old.write(i == 0 ? "700\nh\n2025-03-04\n" : "9999\nx\n\n");
    old.write("41\n");
    old.close();

    Load();
    form.mnuHockey_Click();
    FinishIn(655);
    form.mnuEnd_Click();
    ASSERT_EQ(platform.endCalls, 1);

    QFile f("pv1mem");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // 655 enters above the old 700, which moves to the second row, and one empty row of level 1
    // drops out. One empty row is left there and six in the other levels, so there are still nine
    // rows, and the count goes from 41 to 42.
    EXPECT_EQ(f.readAll(), QByteArray("655\nh\n2026-12-21\n700\nh\n2025-03-04\n9999\nx\n\n") +
                               QByteArray("9999\nx\n\n").repeated(6) + "42\n");
}

// The event loop stalled past the finishing tick: Give-up and Retry clicked
// before it reach the model only after that tick has stored the time.
TEST_F(FinishTest, GiveUpAndRetryAfterTheFirstTickLeaveTheFinishedRace)
{
    Load();
    ReachGoal(700);
    FirstTick();
    ASSERT_EQ(book.Table[0][0].Time, 700);
    const Holder bubble = form.Pic_Cerif.Picture;
    const Holder hero = form.Pic_Demo.Picture;

    // The first tick has disabled both items, so these late clicks must do nothing. A Retry that
    // got through would stop the celebration and start a countdown.
    form.mnuRetryover_Click();
    form.mnuRetry_Click();

    EXPECT_EQ(form.Pic_Cerif.Picture, bubble);
    EXPECT_NE(form.Pic_Cerif.Picture, Holder::Pic_C_why);
    EXPECT_EQ(form.Pic_Demo.Picture, hero);
    EXPECT_TRUE(form.Tim_Ending.Enabled);  // the celebration goes on
    EXPECT_FALSE(form.Tim_Openning.Enabled);
    EXPECT_EQ(s.PlayCount, 1);
    EXPECT_EQ(book.Table[0][0].Time, 700);
}

}  // namespace
}  // namespace plomvik::test
