#pragma once
// Writing the record file a line at a time. The game's own writer puts the
// whole file in place only once every line is written; tests swap in writers
// that fail at a chosen line.

#include <QByteArray>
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

// One line as the reader takes it back: LF ends it, and a text that itself ends
// in CR gets CR LF, since the reader drops one CR before the LF.
void AppendRecordLine(QByteArray& bytes, const QString& line);

// The game's own writer: the whole file goes to a temporary file beside the
// target, renamed over it on Commit. In a folder where no temporary file can be
// made, an existing file is written in place and put back as it was when the
// medium refuses part of the new content. A folder, pipe or device standing in
// the file's place is never written to.
std::unique_ptr<LineWriter> MakeSaveFileWriter(const QString& path);

// The same lines into memory: Commit hands the whole file to out.
std::unique_ptr<LineWriter> MakeMemoryWriter(QByteArray& out);

}  // namespace plomvik
