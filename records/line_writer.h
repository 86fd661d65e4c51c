#pragma once
// Writing the record file a line at a time. The game's own writer puts the
// whole file in place only once every line is written; tests swap in writers
// that fail at a chosen line.

#include <QString>
#include <memory>

namespace plomvik {

class LineWriter {
public:
    virtual ~LineWriter() = default;
    // Prepares the file for writing; false when it cannot be written.
    virtual bool Open() = 0;
    // Writes the text and a line end.
    virtual bool WriteLine(const QString& line) = 0;
    // Puts what was written in place of the former file. A writer destroyed
    // without a successful Commit leaves the former file as it was.
    virtual bool Commit() = 0;
};

// The game's own writer: a QSaveFile, written to a temporary file beside the
// target and renamed over it on Commit.
std::unique_ptr<LineWriter> MakeSaveFileWriter(const QString& path);

}  // namespace plomvik
