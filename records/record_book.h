#pragma once
// The best three times of each level, with the shoes and the day.

#include <QDate>
#include <QString>
#include <cstdint>

namespace plomvik {

struct RecordEntry {
    int16_t Time = 0;  // tenths of the race clock; 9999 marks an empty row
    QString Shoes;     // "f", "h", "p", "s"; "x" marks an empty row
    QDate Date;        // null: none
};

constexpr int16_t EmptyTime = 9999;

inline RecordEntry EmptyRecordEntry()
{
    return RecordEntry{EmptyTime, QStringLiteral("x"), QDate()};
}

struct RecordBook {
    RecordEntry Table[3][3];  // [Level - 1][row - 1], best first
    QString RecordFilePath;
};

}  // namespace plomvik
