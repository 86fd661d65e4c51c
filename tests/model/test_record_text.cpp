// The record time window's text, line by line.

#include "records/record_text.h"

#include <gtest/gtest.h>

namespace plomvik::test {
namespace {

// Builds the text of the record time window from a book held in memory and compares it with exact
// strings. Each case changes one row of an otherwise empty book, splits the text at its line ends
// and looks at that row's line alone. The full text, with headings and blank lines, is compared
// once for the empty book.
RecordBook EmptyBook()
{
    RecordBook book;
    for (auto& level : book.Table)
        for (auto& row : level) row = EmptyRecordEntry();
    return book;
}

// An empty last piece shows that the text ended with CR LF. It is removed so that indexes match
// the window's lines.
QStringList Lines(const QString& text)
{
    QStringList lines = text.split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines.size(), 16);  // fifteen lines, each ended by CR LF
    EXPECT_TRUE(lines.last().isEmpty());
    lines.removeLast();
    return lines;
}

TEST(RecordText, AnEmptyBookShowsEachLevelWithThreeBlankRows)
{
    // 6 blanks stand in for the rating and 16 for the shoes, so the row keeps its width.
    const QString rowTail = QStringLiteral("  ---.-") + QString(6 + 16, ' ');
    const QString text = BuildRecordText(EmptyBook());
    QString expected;
    for (const char* heading : {"初級", "中級", "上級"}) {
        expected += QString::fromUtf8(heading) + "\r\n";
        for (int row = 1; row <= 3; ++row) expected += QStringLiteral("  %1").arg(row) + rowTail + "\r\n";
        expected += "\r\n";
    }
    EXPECT_EQ(text, expected);
    EXPECT_TRUE(text.endsWith("\r\n\r\n"));
}

struct RowCase {
    int level;  // 1 to 3
    int row;    // 1 to 3
    RecordEntry entry;
    const char* line;
};

TEST(RecordText, EachRowIsLeadTimeRatingShoesAndDate)
{
    const QDate d{2000, 7, 14};
    // Times are in tenths, so 640 shows as 064.0. The rating depends on the level: 750 is Very
    // Good on level 1 but Excellent on level 3. Shoes "x" fill their column with blanks, while an
    // unknown code such as "F" or "f " adds nothing and the date moves left.
    const std::vector<RowCase> cases = {
        {1, 1, {640, "f", d}, "  1  064.0 (Excellent) - Figure -     00/07/14"},
        {1, 1, {650, "h", d}, "  1  065.0 (Excellent) - Hockey -     00/07/14"},
        {1, 2, {750, "p", d}, "  2  075.0 (Very Good) - High speed - 00/07/14"},
        {1, 3, {950, "s", d}, "  3  095.0 (Good)      - Super -      00/07/14"},
        {1, 3, {951, "x", d}, "  3  095.1 (No Mark)                  00/07/14"},
        {3, 1, {750, "f", d}, "  1  075.0 (Excellent) - Figure -     00/07/14"},
        {1, 1, {700, "f", d}, "  1  070.0 (Very Good) - Figure -     00/07/14"},
        {2, 1, {700, "f", d}, "  1  070.0 (Excellent) - Figure -     00/07/14"},
        {2, 2, {1000, "f", d}, "  2  100.0 (Good)      - Figure -     00/07/14"},
        {3, 3, {1051, "f", d}, "  3  105.1 (No Mark)   - Figure -     00/07/14"},
        {1, 1, {955, "f", QDate(2026, 12, 21)}, "  1  095.5 (No Mark)   - Figure -     26/12/21"},
        {1, 1, {5, "f", {}}, "  1  000.5 (Excellent) - Figure -     "},
        {1, 1, {12, "f", {}}, "  1  001.2 (Excellent) - Figure -     "},
        {1, 1, {0, "", {}}, "  1  000.0 (Excellent)"},
        {1, 2, {10000, "h", d}, "  2  1000.0 (No Mark)   - Hockey -     00/07/14"},
        {1, 2, {32767, "h", {}}, "  2  3276.7 (No Mark)   - Hockey -     "},
        {1, 2, {-5, "f", d}, "  2  -000.5 (Excellent) - Figure -     00/07/14"},
        {1, 2, {-32768, "", {}}, "  2  -3276.8 (Excellent)"},
        {1, 3, {9999, "f", d}, "  3  ---.-       - Figure -     00/07/14"},
        {1, 3, {9999, "", {}}, "  3  ---.-      "},
        {1, 1, {640, "f ", d}, "  1  064.0 (Excellent)00/07/14"},
        {1, 1, {640, "F", {}}, "  1  064.0 (Excellent)"},
        {1, 1, {640, "ﾌｨｷﾞｱ", d}, "  1  064.0 (Excellent)00/07/14"},
        {2, 3, {720, "s", {}}, "  3  072.0 (Very Good) - Super -      "},
    };
    for (const RowCase& c : cases) {
        RecordBook book = EmptyBook();
        book.Table[c.level - 1][c.row - 1] = c.entry;
        const QStringList lines = Lines(BuildRecordText(book));
        ASSERT_EQ(lines.size(), 15);
        // A level takes five lines: heading, three rows and a blank one. Level 2, row 2 is
        // therefore index 7.
        EXPECT_EQ(lines[(c.level - 1) * 5 + c.row], QString::fromUtf8(c.line))
            << "level " << c.level << " row " << c.row << " time " << c.entry.Time;
    }
}

TEST(RecordText, AFullyRatedRowIs46Characters)
{
    RecordBook book = EmptyBook();
    // The longest shoe name and a four-digit time: 10 characters up to the time, 1 blank, 11 for
    // the rating, 16 for the shoes and 8 for the date.
    book.Table[0][0] = {1999, "p", QDate(2099, 12, 31)};
    EXPECT_EQ(Lines(BuildRecordText(book))[1].size(), 46);
}

}  // namespace
}  // namespace plomvik::test
