/*
 * Builds the whole text of the record book in one pass, level by level and row by row. Each row
 * joins pieces from four helpers for time, rating, shoes and date. Rated times give 12 characters
 * and known shoes 16, so dates line up in a fixed-pitch font. Nothing is kept between calls.
 */
#include "records/record_text.h"

#include "app/game_state.h"

namespace plomvik {

namespace {

constexpr QLatin1String LineBreak("\r\n");

// Times are in tenths: 75 becomes "007.5" and 1234 becomes "123.4". The padding to three whole
// digits keeps the column width.
QString TimePiece(int16_t time)
{
    if (time == EmptyTime) return QStringLiteral("---.-");
    const int t = time;  // int, so that minus -32768 still fits
    const int magnitude = t < 0 ? -t : t;
    return QStringLiteral("%1%2.%3")
        .arg(t < 0 ? QStringLiteral("-") : QString())
        .arg(magnitude / 10, 3, 10, QLatin1Char('0'))
        .arg(magnitude % 10);
}

// This window counts a time on a threshold as the better rating.
QString RatingPiece(int16_t time, const LevelProfile& level)
{
    if (time == EmptyTime) return QStringLiteral("      ");
    // The first match wins, so the best rating must be tested first.
    if (time <= level.Excellent) return QStringLiteral(" (Excellent)");
    if (time <= level.VeryGood) return QStringLiteral(" (Very Good)");
    if (time <= level.Good) return QStringLiteral(" (Good)     ");
    return QStringLiteral(" (No Mark)  ");
}

// Shoes without a name of their own, the empty text included, get no piece.
QString ShoesPiece(const QString& shoes)
{
    if (shoes == QLatin1String("f")) return QStringLiteral(" - Figure -     ");
    if (shoes == QLatin1String("h")) return QStringLiteral(" - Hockey -     ");
    if (shoes == QLatin1String("p")) return QStringLiteral(" - High speed - ");
    if (shoes == QLatin1String("s")) return QStringLiteral(" - Super -      ");
    // These blanks are as wide as a named piece; the empty string below lets the date move 16
    // columns left.
    if (shoes == QLatin1String("x")) return QString(16, QLatin1Char(' '));
    return QString();
}

QString DatePiece(const QDate& date)
{
    if (date.isNull()) return QString();
    // Only two digits of the year are shown: 2026-12-21 gives "26/12/21".
    return date.toString(QStringLiteral("yy/MM/dd"));
}

}  // namespace

QString BuildRecordText(const RecordBook& book)
{
    constexpr const char* Headings[3] = {"初級", "中級", "上級"};
    QString text;
    for (int level = 0; level < 3; ++level) {
        text += QString::fromUtf8(Headings[level]) + LineBreak;
        for (int row = 0; row < 3; ++row) {
            const RecordEntry& entry = book.Table[level][row];
            text += QStringLiteral("  %1  ").arg(row + 1) + TimePiece(entry.Time) +
                    RatingPiece(entry.Time, LevelProfiles[level]) + ShoesPiece(entry.Shoes) +
                    DatePiece(entry.Date) + LineBreak;
        }
        text += LineBreak;
    }
    return text;
}

}  // namespace plomvik
