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

// The length of the well-formed UTF-8 sequence at p, 0 when there is none.
int Utf8SequenceLength(const unsigned char* p, qsizetype available)
{
    const unsigned char lead = p[0];
    if (lead < 0x80) return 1;
    int length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the second byte's range
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;   // no overlong form
        if (lead == 0xED) high = 0x9F;  // no surrogate
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;  // nothing past U+10FFFF
    } else {
        return 0;
    }
    if (available < length || p[1] < low || p[1] > high) return 0;
    for (int k = 2; k < length; ++k)
        if (p[k] < 0x80 || p[k] > 0xBF) return 0;
    return length;
}

constexpr char16_t EscapedByte = 0xDC00;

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

QString RecordTextFromBytes(const QByteArray& line)
{
    QString text;
    text.reserve(line.size());
    const auto* p = reinterpret_cast<const unsigned char*>(line.constData());
    for (qsizetype i = 0; i < line.size();) {
        const int length = Utf8SequenceLength(p + i, line.size() - i);
        if (length == 0) {
            text += QChar(char16_t(EscapedByte + p[i++]));
            continue;
        }
        char32_t code = length == 1 ? p[i] : p[i] & (0x7F >> length);
        for (int k = 1; k < length; ++k) code = (code << 6) | (p[i + k] & 0x3F);
        if (QChar::requiresSurrogates(code)) {
            text += QChar(QChar::highSurrogate(code));
            text += QChar(QChar::lowSurrogate(code));
        } else {
            text += QChar(char16_t(code));
        }
        i += length;
    }
    return text;
}

QByteArray RecordTextToBytes(const QString& text)
{
    QByteArray bytes;
    qsizetype run = 0;  // start of the text not yet written
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        const bool escaped = unit >= EscapedByte + 0x80 && unit <= EscapedByte + 0xFF &&
                             (i == 0 || !text[i - 1].isHighSurrogate());
        if (!escaped) continue;
        bytes += QStringView(text).mid(run, i - run).toUtf8();
        bytes += char(unit - EscapedByte);
        run = i + 1;
    }
    bytes += QStringView(text).mid(run).toUtf8();
    return bytes;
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
                row.Shoes = RecordTextFromBytes(l);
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
