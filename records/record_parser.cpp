#include "records/record_parser.h"

namespace plomvik {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Hands out the file's lines one at a time; LF ends a line, one CR before it is
// dropped, and a last line without LF still counts. A line longer than any
// record line is not handed out: the reading fails there.
class LineCursor {
public:
    explicit LineCursor(const QByteArray& bytes) : bytes_(bytes) {}

    std::optional<QByteArray> Next()
    {
        if (pos_ >= bytes_.size()) return std::nullopt;
        qsizetype end = bytes_.indexOf('\n', pos_);
        qsizetype next = end + 1;
        if (end < 0) end = next = bytes_.size();
        qsizetype len = end - pos_;
        if (len > 0 && bytes_[end - 1] == '\r') --len;
        if (len > RecordLineMaxBytes) return std::nullopt;
        QByteArray line = bytes_.mid(pos_, len);
        pos_ = next;
        return line;
    }

private:
    const QByteArray& bytes_;
    qsizetype pos_ = 0;
};

}  // namespace

std::optional<int16_t> ParseNumberLine(const QByteArray& line)
{
    const char* p = line.constData();
    const char* const end = p + line.size();
    while (p != end && (*p == ' ' || *p == '\t')) ++p;

    bool negative = false;
    if (p != end && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }

    // The magnitude stops growing once it is out of range anyway, so a
    // thousand-digit line cannot overflow.
    constexpr int32_t Beyond = 100000;
    int32_t whole = 0;
    bool anyDigit = false;
    for (; p != end && IsDigit(*p); ++p) {
        anyDigit = true;
        if (whole < Beyond) whole = whole * 10 + (*p - '0');
    }

    // The fraction only decides the rounding: above a half, below it, or exactly a half.
    bool roundUp = false;
    if (p != end && *p == '.') {
        ++p;
        if (p != end && IsDigit(*p)) {
            anyDigit = true;
            const char first = *p++;
            bool restNonZero = false;
            for (; p != end && IsDigit(*p); ++p)
                if (*p != '0') restNonZero = true;
            if (first > '5' || (first == '5' && restNonZero))
                roundUp = true;
            else if (first == '5')
                roundUp = (whole % 2) != 0;  // a half goes to the even neighbour
        }
    }
    if (!anyDigit) return int16_t(0);

    if (roundUp && whole < Beyond) ++whole;
    const int32_t value = negative ? -whole : whole;
    if (value < INT16_MIN || value > INT16_MAX) return std::nullopt;
    return int16_t(value);
}

std::optional<QDate> ParseDateLine(const QByteArray& line)
{
    if (line.isEmpty()) return QDate();
    if (line.size() != 10 || line[4] != '-' || line[7] != '-') return std::nullopt;
    auto number = [&](int from, int count) {
        int value = 0;
        for (int i = from; i < from + count; ++i) {
            if (!IsDigit(line[i])) return -1;
            value = value * 10 + (line[i] - '0');
        }
        return value;
    };
    const QDate date(number(0, 4), number(5, 2), number(8, 2));
    if (!date.isValid() || date.year() < 1) return std::nullopt;
    return date;
}

RecordFileContent ParseRecordFile(const QByteArray& bytes)
{
    RecordFileContent result;
    LineCursor lines(bytes);

    // Each step takes the next line and stores it; a missing or unreadable line
    // ends the reading there.
    auto step = [&](auto&& store) {
        if (result.Failed) return;
        std::optional<QByteArray> line = lines.Next();
        if (!line || !store(*line)) {
            result.Failed = true;
            return;
        }
        ++result.LinesRead;
    };

    for (auto& level : result.Table) {
        for (RecordEntry& row : level) {
            step([&](const QByteArray& l) {
                const auto time = ParseNumberLine(l);
                if (time) row.Time = *time;
                return time.has_value();
            });
            step([&](const QByteArray& l) {
                row.Shoes = QString::fromUtf8(l);
                return true;
            });
            step([&](const QByteArray& l) {
                const auto date = ParseDateLine(l);
                if (date) row.Date = *date;
                return date.has_value();
            });
        }
    }
    step([&](const QByteArray& l) {
        const auto count = ParseNumberLine(l);
        if (count) result.PlayCount = *count;
        return count.has_value();
    });
    return result;
}

}  // namespace plomvik
