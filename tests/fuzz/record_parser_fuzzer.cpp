// Arbitrary bytes through the record-file reader and back through the game's
// own writer, all in memory: every line must be read as the game reads a
// record line, and the book the writer makes of what was read must read back
// as the same book.

#include "app/form1.h"
#include "fake_platform.h"
#include "records/line_writer.h"
#include "records/record_parser.h"

#include <cstdlib>
#include <optional>
#include <vector>

namespace {

using namespace plomvik;

void Require(bool ok)
{
    if (!ok) std::abort();
}

// The file's lines as the reader is to take them: LF ends a line, one CR
// before it goes, and a last line without LF counts.
std::vector<QByteArray> Lines(const QByteArray& bytes)
{
    std::vector<QByteArray> lines;
    for (QByteArray line : bytes.split('\n')) {
        if (line.endsWith('\r')) line.chop(1);
        lines.push_back(line);
    }
    if (bytes.isEmpty() || bytes.endsWith('\n')) lines.pop_back();
    return lines;
}

// A number line by long division: blanks and tabs, a sign, digits, a fraction,
// the rest ignored; rounded half to even; nullopt when out of 16 bits.
std::optional<int16_t> NumberOf(const QByteArray& line)
{
    int i = 0;
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    const bool negative = i < line.size() && line[i] == '-';
    if (i < line.size() && (line[i] == '-' || line[i] == '+')) ++i;
    auto digitsFrom = [&](int from) {
        int end = from;
        while (end < line.size() && line[end] >= '0' && line[end] <= '9') ++end;
        return line.mid(from, end - from);
    };
    QByteArray whole = digitsFrom(i);
    QByteArray fraction;
    if (i + whole.size() < line.size() && line[i + whole.size()] == '.') fraction = digitsFrom(i + int(whole.size()) + 1);
    while (whole.startsWith('0')) whole.remove(0, 1);
    if (whole.size() > 5) return std::nullopt;
    // Beyond eighteen digits of fraction only whether any is not 0 matters.
    bool beyond = false;
    if (fraction.size() > 18) {
        beyond = fraction.mid(18).count('0') != fraction.size() - 18;
        fraction.truncate(18);
    }
    __int128 scale = 1;
    for (int k = 0; k < fraction.size(); ++k) scale *= 10;
    const __int128 n = (whole.isEmpty() ? 0 : whole.toLongLong()) * scale + (fraction.isEmpty() ? 0 : fraction.toLongLong());
    __int128 q = n / scale;
    const __int128 twice = 2 * (n % scale) + (beyond ? 1 : 0);
    if (twice > scale || (twice == scale && q % 2 != 0)) ++q;
    const __int128 value = negative ? -q : q;
    if (value < INT16_MIN || value > INT16_MAX) return std::nullopt;
    return int16_t(value);
}

// What a line may give: nothing when no record line holds it (the reading
// must stop there), otherwise whether the reader stored just what it gives.
// A shoes text is one the writer gives back as the line's very bytes, and the
// text of the line itself when the line is UTF-8.
std::optional<bool> StoredAsRead(const QByteArray& line, int index, const RecordFileContent& parsed)
{
    if (line.size() > RecordLineMaxBytes) return std::nullopt;
    if (index == RecordFileBookLines) {
        const std::optional<int16_t> n = NumberOf(line);
        if (!n) return std::nullopt;
        return *n == parsed.PlayCount;
    }
    const RecordEntry& row = parsed.Table[index / 9][index % 9 / 3];
    if (index % 3 == 0) {
        const std::optional<int16_t> n = NumberOf(line);
        if (!n) return std::nullopt;
        return *n == row.Time;
    }
    if (index % 3 == 1) {
        QByteArray given;
        AppendRecordLine(given, row.Shoes);
        const QString text = QString::fromUtf8(line);
        return Lines(given) == std::vector<QByteArray>{line} && (text.toUtf8() != line || row.Shoes == text);
    }
    if (line.isEmpty()) return row.Date.isNull();
    if (!row.Date.isValid()) return std::nullopt;
    return row.Date.toString(QStringLiteral("yyyy-MM-dd")).toUtf8() == line;
}

// The game's own writer, writing into memory.
struct MemoryGame {
    test::FakePlatform platform;
    RecordBook book;
    Form1 form{book, platform};
    QByteArray written;
    MemoryGame()
    {
        form.OpenLineWriter = [this](const QString&) { return MakeMemoryWriter(written); };
    }
};

bool SameEntry(const RecordEntry& a, const RecordEntry& b)
{
    return a.Time == b.Time && a.Shoes == b.Shoes && a.Date == b.Date;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const RecordFileContent parsed = ParseRecordFile(bytes);

    // Every line up to the first fault is read as a record line must be, and
    // the fault is where the reading stopped.
    const std::vector<QByteArray> lines = Lines(bytes);
    int good = 0;
    for (; good < RecordFileLines; ++good) {
        if (size_t(good) >= lines.size()) break;
        const std::optional<bool> stored = StoredAsRead(lines[size_t(good)], good, parsed);
        if (!stored) break;
        Require(*stored);
    }
    Require(parsed.LinesRead == good);
    Require(parsed.Failed == (good < RecordFileLines));

    // The game's own writer, into memory, of the book as read.
    static MemoryGame game;
    for (int l = 0; l < 3; ++l)
        for (int r = 0; r < 3; ++r) game.book.Table[l][r] = parsed.Table[l][r];
    game.form.state.PlayCount = parsed.PlayCount;
    Require(game.form.WriteRecordFile());
    Require(game.platform.messages.empty());

    // It reads back whole, as the same book.
    const RecordFileContent back = ParseRecordFile(game.written);
    Require(back.LinesRead == RecordFileLines && !back.Failed);
    Require(back.PlayCount == parsed.PlayCount);
    for (int l = 0; l < 3; ++l)
        for (int r = 0; r < 3; ++r) Require(SameEntry(back.Table[l][r], parsed.Table[l][r]));
    return 0;
}
