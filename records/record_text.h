#pragma once
// The record book as the fixed-pitch text of the record time window.

#include "records/record_book.h"

#include <QString>

namespace plomvik {

// Fifteen lines, each ended by CR LF: per level its heading, three rows and a blank line.
QString BuildRecordText(const RecordBook& book);

}  // namespace plomvik
