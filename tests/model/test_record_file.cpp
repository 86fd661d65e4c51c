// The record file: reading it at start-up, writing it at quit and after
// clearing, and what a damaged or unwritable file does.

#include "record_file_fixture.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <map>

namespace plomvik::test {
namespace {

// ---------------------------------------------------------------------------
// Number lines, on their own.

struct NumberCase {
    QByteArray line;
    std::optional<int16_t> value;  // nullopt: the reading fails
};

// Blanks before the number are skipped, whatever follows it is ignored, and a line with no digits
// reads as 0 instead of failing. A fraction rounds to the nearest whole number with ties going to
// the even one: 650.5 gives 650, 651.5 gives 652, 650.50001 gives 651. The range is checked after
// rounding, so 32767.4 passes as 32767 while 32767.5 becomes 32768 and fails.
TEST(NumberLine, ReadsAsFarAsTheNumberGoes)
{
    // The case with a NUL splits its literal in two, since \0 directly followed by 34 would be one
    // octal escape. It gives the length 5 because the conversion from a plain literal would stop
    // at the NUL.
    const std::vector<NumberCase> cases = {
        {" 9999 ", 9999},
        {"\t 42", 42},
        {"650abc", 650},
        {"650 7", 650},
        {"+12", 12},
        {"-5", -5},
        {"", 0},
        {"abc", 0},
        {"-", 0},
        {"- 5", 0},  // a sign must touch its digits
        {"650.5", 650},
        {"651.5", 652},
        {"650.50001", 651},
        {"650.49999", 650},
        {"-650.5", -650},
        {"-651.5", -652},
        {"0.5", 0},
        {".6", 1},
        {"7.", 7},
        {"1.2.3", 1},
        {"32767", 32767},
        {"32767.4", 32767},
        {"32767.5", std::nullopt},  // rounds to 32768
        {"32768", std::nullopt},
        {"-32768", -32768},
        {"-32768.5", -32768},  // the even neighbour is still in range
        {"-32769", std::nullopt},
        {"000000000000000000000000000000000012", 12},
        {"99999999999999999999999999999999999999", std::nullopt},
        {QByteArray("12\0" "34", 5), 12},
    };
    for (const NumberCase& c : cases) {
        const std::optional<int16_t> got = ParseNumberLine(c.line);
        // Comparing the optionals keeps a reading of 0 apart from a failed one. The brackets make
        // blanks at either end of the line visible.
        EXPECT_EQ(got, c.value) << "line [" << c.line.toStdString() << "]";
    }
}

// Ten million nines would wrap a fixed-width accumulator many times over, and a wrapped value
// could land back in the 16-bit range and pass for a time.
TEST(NumberLine, AHugeRunOfDigitsFailsWithoutOverflow)
{
    EXPECT_EQ(ParseNumberLine(QByteArray(10'000'000, '9')), std::nullopt);
    // Here the length is in the fraction. The value is just under 1, so it must round up to 1 and
    // not fail for its many digits.
    EXPECT_EQ(ParseNumberLine(QByteArray("0.") + QByteArray(10'000'000, '9')), int16_t(1));
}

// Form and calendar are both checked: 2026-02-30 has the right shape but names no day, and
// 0000-01-01 fails although it has the right shape too, as QDate has no year 0.
TEST(DateLine, EmptyIsNoneAndAnythingElseMustBeAnIsoDate)
{
    // This is a success holding a null QDate, not nullopt. Empty rows have an empty date line, so
    // a failure here would make a cleared file look damaged.
    EXPECT_EQ(ParseDateLine(""), QDate());
    EXPECT_EQ(ParseDateLine("2026-12-21"), QDate(2026, 12, 21));
    EXPECT_EQ(ParseDateLine("2000-07-14"), QDate(2000, 7, 14));
    // Only the form the writer writes: nothing before, after or between.
    for (const char* bad : {" ", "no date", "2026-02-30", "21.12.2026", "26/12/21", "0", "2026/12/21",
                            "2026-12-21xyz", " 2026-12-21", "2026-12-21 ", "+2026-12-21", "2026-1-21",
                            "0000-01-01", "2026-12-2x"})
        EXPECT_EQ(ParseDateLine(bad), std::nullopt) << bad;
}

// ---------------------------------------------------------------------------
// The parser's account of how far it got.

TEST(RecordParser, CountsTheLinesItStoredAndStopsAtTheFirstFault)
{
    // The 28 lines are nine rows of three (time, shoes, date), 27 in all, and the play count last.
    EXPECT_EQ(ParseRecordFile(FileWith({})).LinesRead, 28);
    EXPECT_FALSE(ParseRecordFile(FileWith({})).Failed);

    const RecordFileContent shortFile = ParseRecordFile(FileWith({}, 27));
    EXPECT_TRUE(shortFile.Failed);
    EXPECT_EQ(shortFile.LinesRead, 27);

    const RecordFileContent badDate = ParseRecordFile(FileWith({{1, "640"}, {2, "f"}, {3, "no date"}}));
    EXPECT_TRUE(badDate.Failed);
    EXPECT_EQ(badDate.LinesRead, 2);

    // Nothing after line 28 is read.
    const RecordFileContent trailing = ParseRecordFile(FileWith({}) + "garbage\n\xff\xfe");
    EXPECT_FALSE(trailing.Failed);
    EXPECT_EQ(trailing.LinesRead, 28);

    // A last line without its line end still counts.
    QByteArray noFinalLf = FileWith({{28, "3"}});
    noFinalLf.chop(1);
    const RecordFileContent unterminated = ParseRecordFile(noFinalLf);
    EXPECT_FALSE(unterminated.Failed);
    EXPECT_EQ(unterminated.PlayCount, 3);
}

TEST(RecordParser, TakesArbitraryBytesOfAnyLength)
{
    // The seed is fixed, so a round that fails will fail again with the same bytes on the next
    // run.
    QRandomGenerator rng(20261221);
    for (int round = 0; round < 200; ++round) {
        // The bound is exclusive, which gives lengths from 0 to 399 and so allows empty input as
        // well.
        QByteArray bytes(int(rng.bounded(400)), '\0');
        for (char& c : bytes) {
            // Line ends, CRs, digits and dashes often enough to reach deep into the file.
            const char pool[] = "\n\n\r0123456789-.x \t\0\xff";
            // One byte in four is drawn from the whole range, the others from the pool. The -1
            // leaves out the terminating NUL of the literal; the NUL written inside the pool stays
            // in the draw.
            c = rng.bounded(4) == 0 ? char(rng.bounded(256)) : pool[rng.bounded(int(sizeof pool - 1))];
        }
        const RecordFileContent r = ParseRecordFile(bytes);
        EXPECT_GE(r.LinesRead, 0);
        EXPECT_LE(r.LinesRead, 28);
        // Failed and LinesRead must agree for whatever bytes come in: a reading has failed exactly
        // when it stored fewer than 28 lines.
        EXPECT_EQ(r.Failed, r.LinesRead < 28);
    }
}

// ---------------------------------------------------------------------------
// ReadRecordFile at start-up, over fixture files.

struct ReadCase {
    const char* name;
    QByteArray file;                       // bytes of pv1mem
    std::map<int, RecordEntry> rows;       // level*3 + row (from 0); the rest are empty rows
    int16_t playCount;
    // The expected excellent flags, as a combination of Beg, Mid and Adv in the form FlagsOf
    // returns.
    int flags;
    // Stands for two things that must change together: Lab_Select2 being visible and mnuSuper
    // being enabled.
    bool unlocked;
    bool message;
};

const QDate D1{2026, 12, 21};
const QDate D2{2000, 7, 14};

std::vector<ReadCase> ReadCases()
{
    const QByteArray tenMegaShoes(10'000'000, 'f');
    // Exactly at the limit, so this line must be accepted; the last case adds one byte to it and
    // must fail.
    const QByteArray longestShoes(RecordLineMaxBytes, 'f');
    return {
        {"cleared file", FileWith({{28, "17"}}), {}, 17, None, false, false},
        {"beginner 650 counts", FileWith({{1, "650"}}), {{0, Row(650, "x")}}, 0, Beg, false, false},
        {"beginner 651 does not", FileWith({{1, "651"}}), {{0, Row(651, "x")}}, 0, None, false, false},
        {"intermediate 700 counts", FileWith({{10, "700"}}), {{3, Row(700, "x")}}, 0, Mid, false, false},
        {"intermediate 701 does not", FileWith({{10, "701"}}), {{3, Row(701, "x")}}, 0, None, false, false},
        {"advanced 750 counts", FileWith({{19, "750"}}), {{6, Row(750, "x")}}, 0, Adv, false, false},
        {"advanced 751 does not", FileWith({{19, "751"}}), {{6, Row(751, "x")}}, 0, None, false, false},
        {"only row 1 counts", FileWith({{4, "100"}, {7, "100"}, {13, "1"}, {25, "2"}}),
         {{1, Row(100, "x")}, {2, Row(100, "x")}, {4, Row(1, "x")}, {8, Row(2, "x")}}, 0, None, false, false},
        {"all three excellent", FileWith({{1, "600"}, {10, "650"}, {19, "750"}, {28, "3"}}),
         {{0, Row(600, "x")}, {3, Row(650, "x")}, {6, Row(750, "x")}}, 3, Beg | Mid | Adv, true, false},
        {"all three excellent, 28th line missing", FileWith({{1, "600"}, {10, "650"}, {19, "750"}}, 27),
         {{0, Row(600, "x")}, {3, Row(650, "x")}, {6, Row(750, "x")}}, 0, Beg | Mid | Adv, true, true},
        {"line 3 holds no date", FileWith({{1, "640"}, {2, "f"}, {3, "yesterday"}, {4, "700"}}),
         {{0, Row(640, "f")}}, 0, Beg, false, true},
        {"a fault before the unlock", FileWith({{1, "600"}, {10, "650"}, {19, "750"}, {27, "bad"}}),
         {{0, Row(600, "x")}, {3, Row(650, "x")}, {6, Row(750, "x")}}, 0, Beg | Mid | Adv, false, true},
        {"number lines", FileWith({{1, " 9999 "}, {4, "650abc"}, {7, ""}, {10, "abc"}, {13, "650.5"}, {16, "651.5"}}),
         {{0, Row(9999, "x")}, {1, Row(650, "x")}, {2, Row(0, "x")}, {3, Row(0, "x")}, {4, Row(650, "x")},
          {5, Row(652, "x")}}, 0, Mid, false, false},
        {"time beyond 16 bits", FileWith({{1, "640"}, {4, "40000"}}), {{0, Row(640, "x")}}, 0, Beg, false, true},
        {"PlayCount beyond 16 bits", FileWith({{1, "640"}, {28, "32768"}}), {{0, Row(640, "x")}}, 0, Beg, false, true},
        {"PlayCount at its top", FileWith({{28, "32767"}}), {}, 32767, None, false, false},
        {"shoes kept with their blank", FileWith({{1, "640"}, {2, "f "}}), {{0, Row(640, "f ")}}, 0, Beg, false, false},
        {"shoes holding NUL", FileWith({{2, QByteArray("f\0g", 3)}}), {{0, Row(9999, QString::fromUtf8("f\0g", 3))}},
         0, None, false, false},
        {"CR LF line ends",
         Join({"640", "f", "2026-12-21", "700", "h", "2000-07-14", "9999", "x", "", "9999", "x", "", "9999", "x", "",
               "9999", "x", "", "9999", "x", "", "9999", "x", "", "9999", "x", "", "5"},
              "\r\n"),
         {{0, Row(640, "f", D1)}, {1, Row(700, "h", D2)}}, 5, Beg, false, false},
        {"empty file", QByteArray(), {}, 0, None, false, true},
        {"binary garbage", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe", 18),
         {{0, Row(0, "\x1a")}}, 0, Beg, false, true},
        {"a 10 MB time line", QByteArray(10'000'000, '7') + "\n", {}, 0, None, false, true},
        // No record line is that long: the reading fails there, having read the time before it.
        {"a 10 MB shoes line", FileWith({{1, "640"}, {2, tenMegaShoes}, {28, "1"}}), {{0, Row(640, "x")}}, 0, Beg,
         false, true},
        {"a shoes line at the longest a line may be", FileWith({{2, longestShoes}, {28, "1"}}),
         {{0, Row(9999, QString::fromLatin1(longestShoes))}}, 1, None, false, false},
        {"a shoes line one byte longer", FileWith({{2, longestShoes + "f"}, {28, "1"}}), {}, 0, None, false, true},
    };
}

TEST_F(RecordFileTest, StartUpReadsTheBookFlagsUnlockAndCountFromTheFile)
{
    for (const ReadCase& c : ReadCases()) {
        SCOPED_TRACE(c.name);
        WriteAll("pv1mem", c.file);
        // A new book, platform and form for each case, so that no row, flag or message of one case
        // can show up in the next.
        RecordBook b;
        FakePlatform p;
        Form1 f(b, p);
        f.Form_Load();

        for (int i = 0; i < 9; ++i) {
            const auto it = c.rows.find(i);
            // Rows a case does not list are checked as well. This is what shows that a reading
            // that stopped early left the later rows empty.
            const RecordEntry expected = it == c.rows.end() ? EmptyRecordEntry() : it->second;
            ExpectRow(b.Table[i / 3][i % 3], expected, ("row " + std::to_string(i)).c_str());
        }
        EXPECT_EQ(f.state.PlayCount, c.playCount);
        EXPECT_EQ(FlagsOf(f.state), c.flags);
        EXPECT_EQ(f.Lab_Select2.Visible, c.unlocked);
        EXPECT_EQ(f.mnuSuper.Enabled, c.unlocked);
        EXPECT_EQ(p.messages.size(), c.message ? 1u : 0u);
        if (c.message) {
            EXPECT_EQ(p.messages[0].prompt, Damaged);
            EXPECT_EQ(p.messages[0].style, MsgBoxStyle::CriticalOk);
            EXPECT_EQ(p.messages[0].title, Caution);
        }
        // Reading must not count as a change, or a quit straight after start-up would write over
        // the file, a damaged one included.
        EXPECT_EQ(f.state.RecordsChanged, 0);
    }
}

TEST_F(RecordFileTest, FirstRunWithoutAFileStartsWithNineEmptyRowsAndNoMessage)
{
    Load();
    for (auto& level : book.Table)
        for (auto& row : level) ExpectRow(row, EmptyRecordEntry(), "row");
    EXPECT_EQ(s.PlayCount, 0);
    EXPECT_EQ(FlagsOf(s), None);
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_FALSE(QFile::exists("pv1mem"));  // reading creates nothing
}

// The name exists but cannot be read as a file. Treating that like a missing file would hide the
// trouble until the first save.
TEST_F(RecordFileTest, AFolderNamedLikeTheFileIsAFailureNotAFirstRun)
{
    ASSERT_TRUE(QDir().mkdir("pv1mem"));
    Load();
    EXPECT_EQ(FailureMessages(), 1);
    ExpectRow(book.Table[0][0], EmptyRecordEntry(), "row 1");
    EXPECT_EQ(s.PlayCount, 0);

    // Nor can it be written over: handled as a failed write.
    s.RecordsChanged = FlagSet;
    form.mnuEnd_Click();
    // The first message came from loading and the second from the refused write, which also keeps
    // the game from ending.
    EXPECT_EQ(FailureMessages(), 2);
    EXPECT_EQ(platform.endCalls, 0);
    EXPECT_FALSE(form.Ended);
}

// ---------------------------------------------------------------------------
// Writing.

TEST_F(RecordFileTest, AFullBookWithDatesReadsBackAsItWasWritten)
{
    Load();
    // The rows take in both ends of the 16-bit range, an empty shoes text, one with a trailing
    // blank, one outside ASCII, and rows with and without a date.
    const RecordEntry rows[9] = {
        Row(640, "f", D1), Row(700, "h", D2),  Row(9999, "x"),
        Row(0, ""),        Row(-5, "f "),      Row(32767, "s", QDate(1999, 1, 1)),
        Row(-32768, "p"),  Row(800, "ﾌｨｷﾞｱ", D1), Row(9999, "x", D2),
    };
    for (int i = 0; i < 9; ++i) book.Table[i / 3][i % 3] = rows[i];
    s.PlayCount = 1234;
    s.RecordsChanged = FlagSet;
    form.QuitGame();
    ASSERT_EQ(platform.endCalls, 1);

    const QByteArray bytes = ReadAll("pv1mem");
    // The third row has no date and is written with an empty third line. Leaving that line out
    // would shift all the lines after it.
    EXPECT_TRUE(bytes.startsWith("640\nf\n2026-12-21\n700\nh\n2000-07-14\n9999\nx\n\n"));
    EXPECT_TRUE(bytes.endsWith("\n1234\n"));
    EXPECT_EQ(bytes.count('\n'), 28);

    RecordBook b;
    FakePlatform p;
    Form1 f(b, p);
    f.Form_Load();
    for (int i = 0; i < 9; ++i) ExpectRow(b.Table[i / 3][i % 3], rows[i], ("row " + std::to_string(i)).c_str());
    EXPECT_EQ(f.state.PlayCount, 1234);
    EXPECT_TRUE(p.messages.empty());
}

// Shoes texts that only a damaged file gives still read back as they were read.
TEST_F(RecordFileTest, OddShoesTextsReadBackAsTheyWereRead)
{
    Load();
    // The texts ending in CR are the delicate ones. The reader accepts CR LF as a line end, so a
    // CR written directly before the line feed would be taken for part of it and lost unless the
    // writer provides for that.
    const QString odd[] = {QStringLiteral("f\r"), QStringLiteral("\r"), QStringLiteral("x\r\r"),
                           QString::fromUtf8("\xff"), QString::fromUtf8("f\0g", 3), QStringLiteral(" f\t")};
    for (int i = 0; i < 6; ++i) book.Table[i / 3][i % 3] = Row(700, odd[i]);
    QByteArray written;
    // The lines go to memory instead of the disk. The lambda refers to the local array, which
    // therefore has to outlive the write.
    form.OpenLineWriter = [&](const QString&) { return MakeMemoryWriter(written); };
    ASSERT_TRUE(form.WriteRecordFile());
    const RecordFileContent back = ParseRecordFile(written);
    EXPECT_FALSE(back.Failed);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(back.Table[i / 3][i % 3].Shoes, odd[i]) << i;
}

// Whatever start-up reads without the message, the quit writes back so that
// the next start-up reads the same book, again without it: every kind of line
// in its odd forms, and lines at the longest a line may be.
TEST_F(RecordFileTest, WhatStartUpTakesWholeIsWrittenBackToReadTheSame)
{
    // Bound cases test the writing as much as the reading. A line of bytes that are not UTF-8
    // could grow past the limit if each byte were written back as a replacement character, which
    // takes three bytes, and the next start-up would then refuse the game's own file.
    const QByteArray atBound(RecordLineMaxBytes, 'f');
    const struct {
        const char* name;
        // The two readings are compared, not the bytes of the two files, since an odd number form
        // need not survive: " \t+00650.4xyz" is held as 650, and the 16-bit time has no place for
        // the rest.
        QByteArray file;
    } cases[] = {
        {"numbers in odd forms",
         FileWith({{1, " \t+00650.4xyz"}, {4, "-0"}, {7, "32767.49"}, {10, "-32768.5"},
                   {13, QByteArray("0700\0 9", 7)}, {16, "abc"}, {19, ""}, {28, "  12  "}})},
        {"lines at the bound",
         FileWith({{1, QByteArray(RecordLineMaxBytes - 3, '0') + "640"}, {2, atBound},
                   {5, QByteArray(RecordLineMaxBytes - 1, 'h') + '\r'}, {8, QByteArray(RecordLineMaxBytes, '\xfe')},
                   {11, QByteArray(RecordLineMaxBytes / 2, '\xc3') + QByteArray(RecordLineMaxBytes / 2, '\xa9')},
                   {28, QByteArray(RecordLineMaxBytes - 1, ' ') + "7"}})},
        {"CR LF line ends and a tail after the book", Join(EmptyBookLines(), "\r\n") + "what follows\r\n"},
        {"no end on the last line", FileWith({{28, "12"}}).chopped(1)},
        {"shoes with NUL, control bytes, blanks, CR and nothing",
         FileWith({{2, QByteArray("f\0", 2)}, {5, "\t f \x01\x7f"}, {8, "\r"}, {11, ""}, {14, "\r\r"}})},
        {"days at the ends of the calendar",
         FileWith({{3, "0001-01-01"}, {6, "9999-12-31"}, {9, "2024-02-29"}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteAll("pv1mem", c.file);
        RecordBook first;
        FakePlatform p;
        Form1 f(first, p);
        f.Form_Load();
        ASSERT_TRUE(p.messages.empty());
        // Set by hand because reading leaves it at 0, and a quit with nothing changed would skip
        // the write under test.
        f.state.RecordsChanged = FlagSet;
        f.mnuEnd_Click();
        ASSERT_TRUE(f.Ended);

        RecordBook again;
        FakePlatform p2;
        Form1 f2(again, p2);
        f2.Form_Load();
        EXPECT_TRUE(p2.messages.empty());
        EXPECT_EQ(f2.state.PlayCount, f.state.PlayCount);
        EXPECT_EQ(FlagsOf(f2.state), FlagsOf(f.state));
        for (int i = 0; i < 9; ++i)
            ExpectRow(again.Table[i / 3][i % 3], first.Table[i / 3][i % 3], ("row " + std::to_string(i)).c_str());
    }
}

// A text the reader could not take back as one line is never written: the
// write fails as on a full disk and the former file stays.
TEST_F(RecordFileTest, AShoesTextNoLineCanHoldFailsTheWrite)
{
    const QByteArray former = FileWith({{1, "640"}, {2, "f"}, {28, "9"}});
    // The limit counts bytes, not characters. U+00E9 takes two bytes in UTF-8, so half the limit
    // plus one of them is too long although the text has far fewer characters than the limit.
    const QString unfit[] = {QStringLiteral("f\ng"), QString(RecordLineMaxBytes + 1, QLatin1Char('f')),
                             QString(RecordLineMaxBytes / 2 + 1, QChar(0xE9))};
    for (const QString& shoes : unfit) {
        WriteAll("pv1mem", former);
        RecordBook b;
        FakePlatform p;
        Form1 f(b, p);
        f.Form_Load();
        b.Table[1][2] = Row(700, shoes);
        EXPECT_FALSE(f.WriteRecordFile());
        EXPECT_EQ(p.messages.size(), 1u);
        EXPECT_EQ(ReadAll("pv1mem"), former);
    }
}

TEST_F(RecordFileTest, QuitWithNothingChangedLeavesEvenADamagedFileUntouched)
{
    const QByteArray damaged = FileWith({{1, "640"}, {3, "not a day"}});
    WriteAll("pv1mem", damaged);
    Load();
    ASSERT_EQ(FailureMessages(), 1);
    form.Com_Start_Click();  // quitting during a race: not rated, not counted
    form.mnuEnd_Click();
    // The book in memory holds just what was read before the fault. Writing it here would replace
    // the rest of the damaged file, which the player might still repair by hand.
    EXPECT_EQ(ReadAll("pv1mem"), damaged);
    EXPECT_EQ(platform.endCalls, 1);
    EXPECT_TRUE(form.Ended);
    for (const TimerEntry& t : form.Timers()) EXPECT_FALSE(t.Item->Enabled) << t.Name;

    // The close of the window that follows the end does not quit a second time.
    form.Form_Unload();
    EXPECT_EQ(platform.endCalls, 1);
}

TEST_F(RecordFileTest, AWriteThatFailsPartWayLeavesTheFormerFileByteForByte)
{
    const QByteArray former = FileWith({{1, "640"}, {2, "f"}, {3, "2026-01-02"}, {28, "9"}});
    // The points are the first two lines, a shoes line in the middle (14), the play count (28),
    // and 29, one past the last line, for a failure that comes when the whole book has been handed
    // over.
    for (int failAt : {1, 2, 14, 28, 29}) {
        SCOPED_TRACE(failAt);
        WriteAll("pv1mem", former);
        RecordBook b;
        FakePlatform p;
        Form1 f(b, p);
        f.Form_Load();
        f.state.RecordsChanged = FlagSet;
        // Makes the new book differ from the file, so that a write that did get through would show
        // in the comparison below.
        b.Table[0][0] = Row(500, "s", D1);
        f.OpenLineWriter = FailingAt(failAt, p);

        f.mnuEnd_Click();
        EXPECT_EQ(ReadAll("pv1mem"), former);
        EXPECT_EQ(FilesInDir(), QStringList{"pv1mem"});  // no temporary file left behind
        ASSERT_EQ(p.messages.size(), 1u);
        EXPECT_EQ(p.messages[0].prompt, Damaged);
    }
}

TEST_F(RecordFileTest, AFailedWriteAtQuitKeepsTheGameRunningAndTheNextQuitWritesAgain)
{
    Load();
    form.Com_Start_Click();
    book.Table[1][0] = Row(600, "h", D1);
    s.PlayCount = 4;
    s.RecordsChanged = FlagSet;
    FailWritesAt(5);

    form.mnuEnd_Click();
    EXPECT_EQ(FailureMessages(), 1);
    EXPECT_EQ(platform.endCalls, 0);
    EXPECT_FALSE(form.Ended);
    EXPECT_FALSE(QFile::exists("pv1mem"));
    EXPECT_TRUE(form.Tim_Openning.Enabled);  // the race goes on
    // The mark has to outlive the failed write. If it were cleared, the next quit would find
    // nothing to save and end with the new record lost.
    EXPECT_EQ(s.RecordsChanged, FlagSet);
    ExpectRow(book.Table[1][0], Row(600, "h", D1), "book kept");
    EXPECT_EQ(s.PlayCount, 4);

    // With no replacement set, the form goes back to its own writer, and the same quit now
    // succeeds.
    form.OpenLineWriter = nullptr;
    form.mnuEnd_Click();
    EXPECT_EQ(FailureMessages(), 1);
    EXPECT_EQ(platform.endCalls, 1);
    EXPECT_TRUE(ReadAll("pv1mem").startsWith("9999\nx\n\n9999\nx\n\n9999\nx\n\n600\nh\n2026-12-21\n"));
    EXPECT_TRUE(ReadAll("pv1mem").endsWith("\n4\n"));
}

// Unlike the menu's quit, closing the window cannot be called off by a failed write: the message
// is shown once, and the game ends with the changes unsaved.
TEST_F(RecordFileTest, ClosingTheWindowEndsTheProgramEvenWhenTheWriteFails)
{
    Load();
    form.Com_Start_Click();
    s.RecordsChanged = FlagSet;
    FailWritesAt(1);

    form.Form_Unload();
    EXPECT_EQ(FailureMessages(), 1);
    EXPECT_EQ(platform.endCalls, 1);
    EXPECT_TRUE(form.Ended);
    for (const TimerEntry& t : form.Timers()) EXPECT_FALSE(t.Item->Enabled) << t.Name;

    // Once the game has ended, a further unload must neither try the write again nor end the
    // program again.
    form.Form_Unload();
    EXPECT_EQ(FailureMessages(), 1);
    EXPECT_EQ(platform.endCalls, 1);
}

TEST_F(RecordFileTest, ClosingTheWindowWritesTheChangedBook)
{
    Load();
    s.PlayCount = 2;
    s.RecordsChanged = FlagSet;
    form.Form_Unload();
    EXPECT_EQ(platform.endCalls, 1);
    EXPECT_EQ(ReadAll("pv1mem"), FileWith({{28, "2"}}));
}

// ---------------------------------------------------------------------------
// Clearing.

class ClearTest : public RecordFileTest {
protected:
    // The first rows hold 600, 650 and 700, within the limits of 650, 700 and 750, so loading this
    // file sets the three flags and unlocks the super shoes.
    const QByteArray unlockedFile =
        FileWith({{1, "600"}, {2, "f"}, {3, "2026-01-01"}, {10, "650"}, {19, "700"}, {28, "8"}});

    // The function returns void because the ASSERT macros leave it with a plain return. Its own
    // assertions make sure that the shoes are unlocked and in use before a test clears anything.
    void LoadUnlockedWithSuperInUse()
    {
        WriteAll("pv1mem", unlockedFile);
        Load();
        ASSERT_TRUE(form.mnuSuper.Enabled);
        form.mnuSuper_Click();
        ASSERT_TRUE(form.mnuSuper.Checked);
    }
};

TEST_F(ClearTest, AnyAnswerButYesChangesNothing)
{
    LoadUnlockedWithSuperInUse();
    platform.answers = {MsgBoxResult::No};
    form.mnuRecordClear_Click();

    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].prompt, ClearQuestion);
    EXPECT_EQ(platform.messages[0].style, MsgBoxStyle::ExclamationYesNo);
    EXPECT_EQ(platform.messages[0].title, Caution);
    EXPECT_EQ(ReadAll("pv1mem"), unlockedFile);
    ExpectRow(book.Table[0][0], Row(600, "f", QDate(2026, 1, 1)), "row 1");
    EXPECT_EQ(FlagsOf(s), Beg | Mid | Adv);
    EXPECT_TRUE(form.Lab_Select2.Visible);
    EXPECT_TRUE(form.mnuSuper.Enabled);
    // With no change marked, a later quit leaves the file alone as well.
    EXPECT_EQ(s.RecordsChanged, 0);
}

TEST_F(ClearTest, YesEmptiesWritesAndLocksTheSuperShoesButLeavesThemInUse)
{
    LoadUnlockedWithSuperInUse();
    form.mnuRecordClear_Click();  // answered Yes

    for (auto& level : book.Table)
        for (auto& row : level) ExpectRow(row, EmptyRecordEntry(), "row");
    EXPECT_EQ(ReadAll("pv1mem"), FileWith({{28, "8"}}));
    EXPECT_EQ(FlagsOf(s), None);
    EXPECT_FALSE(form.Lab_Select2.Visible);
    EXPECT_FALSE(form.mnuSuper.Enabled);
    // The lock stops a new choice of the super shoes but does not take them off: the menu item is
    // disabled and still checked, and speed and shoe code stay those of the super shoes.
    EXPECT_TRUE(form.mnuSuper.Checked);
    EXPECT_EQ(s.MaxSpeed, SuperShoes.MaxSpeed);
    EXPECT_EQ(form.ShoeCode(), "s");
    EXPECT_EQ(s.PlayCount, 8);
    EXPECT_EQ(s.RecordsChanged, FlagSet);
    EXPECT_EQ(FailureMessages(), 0);

    // Quitting writes the same content again; the next start reads it back cleanly.
    ASSERT_TRUE(QFile::remove("pv1mem"));
    // The file was removed just before, so the content found next can come only from this quit. It
    // writes because the clearing left the change mark set even though its own write succeeded.
    form.mnuEnd_Click();
    EXPECT_EQ(ReadAll("pv1mem"), FileWith({{28, "8"}}));

    RecordBook b;
    FakePlatform p;
    Form1 f(b, p);
    f.Form_Load();
    EXPECT_TRUE(p.messages.empty());
    EXPECT_EQ(FlagsOf(f.state), None);
    EXPECT_FALSE(f.Lab_Select2.Visible);
    EXPECT_FALSE(f.mnuSuper.Enabled);
    EXPECT_EQ(f.state.PlayCount, 8);
    ExpectRow(b.Table[2][2], EmptyRecordEntry(), "advanced row 3");
}

TEST_F(ClearTest, AFailedWriteEmptiesTheBookButKeepsFlagsAndUnlock)
{
    LoadUnlockedWithSuperInUse();
    FailWritesAt(10);
    form.mnuRecordClear_Click();

    EXPECT_EQ(FailureMessages(), 1);
    for (auto& level : book.Table)
        for (auto& row : level) ExpectRow(row, EmptyRecordEntry(), "row");
    EXPECT_EQ(ReadAll("pv1mem"), unlockedFile);
    EXPECT_EQ(FlagsOf(s), Beg | Mid | Adv);
    EXPECT_TRUE(form.Lab_Select2.Visible);
    EXPECT_TRUE(form.mnuSuper.Enabled);
    // Memory and file now differ with no change marked. A quit from here would write nothing, and
    // the next start-up would read the old records again, in step with the flags and the unlock
    // that were kept.
    EXPECT_EQ(s.RecordsChanged, 0);
}

}  // namespace
}  // namespace plomvik::test
