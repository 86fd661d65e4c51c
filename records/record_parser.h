#pragma once
// Reading the record file "pv1mem" as a pure function of its bytes, so that
// any content, damaged or hostile, can be tested without a disk.

#include "records/record_book.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

namespace plomvik {

// The file holds 28 lines: for each level and row Time, Shoes and Date, then PlayCount.
constexpr int RecordFileLines = 28;
constexpr int RecordFileBookLines = 27;
// The game writes a few characters a line; a line longer than this, without its
// line end, is no record line and fails the reading. It also bounds how much of
// a file is ever read: 28 such lines with CR LF.
constexpr int RecordLineMaxBytes = 256;
constexpr int RecordFileMaxBytes = RecordFileLines * (RecordLineMaxBytes + 2);

struct RecordFileContent {
    // Every field the file did not give keeps the empty row's value.
    RecordEntry Table[3][3] = {
        {EmptyRecordEntry(), EmptyRecordEntry(), EmptyRecordEntry()},
        {EmptyRecordEntry(), EmptyRecordEntry(), EmptyRecordEntry()},
        {EmptyRecordEntry(), EmptyRecordEntry(), EmptyRecordEntry()},
    };
    int16_t PlayCount = 0;
    // Lines read and stored, 0 to 28; the fields of lines past it were not given.
    int LinesRead = 0;
    // The file ended early or a line could not be converted; the line is LinesRead + 1.
    bool Failed = false;
};

RecordFileContent ParseRecordFile(const QByteArray& bytes);

// One number line: blanks and tabs skipped, a signed decimal read as far as it
// goes, rounded half to even; no number gives 0; nothing outside 16 bits.
std::optional<int16_t> ParseNumberLine(const QByteArray& line);

// One date line: empty is none (a null QDate); anything else must be a day
// written as the writer writes it, yyyy-MM-dd, and nothing more.
std::optional<QDate> ParseDateLine(const QByteArray& line);

// A shoes line as text and back. UTF-8 is decoded; each byte that is no UTF-8
// is held as a lone surrogate U+DC80 to U+DCFF, which no UTF-8 gives. So any
// line read is written back as the very same bytes: never grown past the line
// bound, never a file the reader would reject.
QString RecordTextFromBytes(const QByteArray& line);
QByteArray RecordTextToBytes(const QString& text);

}  // namespace plomvik
