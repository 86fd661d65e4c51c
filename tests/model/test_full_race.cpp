// A whole beginner race through the model, in virtual time, played by a
// scripted player from Start to the goal sign.

#include "game_fixture.h"
#include "records/record_parser.h"
#include "scripted_player.h"

#include <QFile>

namespace plomvik::test {
namespace {

class FullRaceTest : public GameTest {};

TEST_F(FullRaceTest, AScriptedPlayerSkatesABeginnerRaceToTheGoalSign)
{
    Load();
    // Every segment brings the hole that drifts left; she keeps to the right of it.
    for (int i = 0; i < 20; ++i) platform.randoms.push_back(0.1f);
    StartAndCountDown();
    ASSERT_EQ(s.InputMode, 1);

    ScriptedPlayer player(form, scheduler);
    player.BandLeft = 4000;
    player.BandRight = 5900;
    ASSERT_TRUE(player.PlayToGoal(120000)) << "RaceTime " << s.RaceTime << ", Distance " << s.Distance;

    // The hand-over to Tim_Ending.
    EXPECT_TRUE(form.Tim_Ending.Enabled);
    EXPECT_EQ(s.EndingStep, 1);
    EXPECT_EQ(s.InputMode, 2);
    EXPECT_FALSE(form.Tim_Move.Enabled);
    EXPECT_FALSE(form.Tim_Wait.Enabled);
    EXPECT_FALSE(form.Tim_Idol.Enabled);
    EXPECT_EQ(s.GoalPlaced, 1);
    EXPECT_EQ(form.Ima_View_Right.Picture, Holder::Ima_Goal);
    EXPECT_GE(form.Ima_View_Right.Top, 3300);
    EXPECT_GE(s.Distance, s.CourseLength - 5000);
    EXPECT_FALSE(form.Lab_Timeup.Visible);
    EXPECT_LT(s.RaceTime, s.TimeLimit);
    EXPECT_EQ(form.Lab_Time.Caption, FormatClock(s.RaceTime));

    // She skated the whole course clear of the holes: one per segment, each passed.
    EXPECT_EQ(player.Falls, 0);
    const int segments = s.Distance / s.SegmentLength + 1;
    EXPECT_EQ(platform.rndCalls, segments);
    for (int i = 0; i + 1 < segments; ++i) EXPECT_EQ(s.HazardTable[i], 3) << i;
    EXPECT_GT(player.Presses, 20);

    // Until Tim_Ending's first tick no clock runs.
    const float finish = s.RaceTime;
    Advance(700);
    EXPECT_EQ(s.RaceTime, finish);
}

TEST_F(FullRaceTest, AFinishedRaceIsInTheRecordFileAfterQuittingAndAtTheNextStart)
{
    Load();
    for (int i = 0; i < 20; ++i) platform.randoms.push_back(0.1f);
    form.mnuHockey_Click();
    StartAndCountDown();
    ScriptedPlayer player(form, scheduler);
    player.BandLeft = 4000;
    player.BandRight = 5900;
    ASSERT_TRUE(player.PlayToGoal(150000));
    Advance(form.Tim_Ending.Interval);  // the first tick rates and records the race
    const int16_t time = int16_t(s.RaceTime);
    ASSERT_TRUE(form.Lab_Congra.Visible);
    EXPECT_EQ(book.Table[0][0].Time, time);
    EXPECT_EQ(s.PlayCount, 1);

    form.mnuEnd_Click();
    ASSERT_TRUE(form.Ended);
    QFile file(QStringLiteral("pv1mem"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    ASSERT_GE(lines.size(), 28);
    EXPECT_EQ(lines[0], QByteArray::number(time));
    EXPECT_EQ(lines[1], "h");
    EXPECT_EQ(lines[2], "2026-12-21");
    EXPECT_EQ(lines[3], "9999");
    EXPECT_EQ(lines[27], "1");

    // The next run of the program reads the same row back.
    FakePlatform next;
    RecordBook nextBook;
    Form1 again(nextBook, next);
    again.Form_Load();
    EXPECT_TRUE(next.messages.empty());
    EXPECT_EQ(nextBook.Table[0][0].Time, time);
    EXPECT_EQ(nextBook.Table[0][0].Shoes, "h");
    EXPECT_EQ(nextBook.Table[0][0].Date, QDate(2026, 12, 21));
    EXPECT_EQ(again.state.PlayCount, 1);
}

}  // namespace
}  // namespace plomvik::test
