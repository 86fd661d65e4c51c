#pragma once
// Writing the record file a line at a time. The game's own writer puts the
// whole file in place only once every line is written; tests swap in writers
// that fail at a chosen line.

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

namespace plomvik {

class LineWriter {
public:
    virtual ~LineWriter() = default;
    // Prepares the file for writing; false when it cannot be written.
    virtual bool Open() = 0;
    // Writes the text and a line end; false when the line cannot be written, or
    // could not be read back as one line (a line end in it, longer than any line).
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
// made, an existing file is written in place under an exclusive lock, in one
// write of the whole book, then cut to length; when the medium refuses any of
// it the former bytes are put back. A folder, pipe or device standing in the
// file's place is never written to. The lock comes from lockFile, which does
// any waiting for another game to let go (the platform's); not had, the save fails.
using FileLock = std::function<bool(int fd)>;
std::unique_ptr<LineWriter> MakeSaveFileWriter(const QString& path, FileLock lockFile);

#ifdef Q_OS_UNIX
// Opens path the way the record file is always opened: without blocking, so a
// pipe in its place cannot hold the game up, and only when that very descriptor
// is a regular file. The descriptor, or -1 with errno set (ENOENT: no file).
int OpenRegularFile(const QString& path, int access);
#endif

// The same lines into memory: Commit hands the whole file to out.
std::unique_ptr<LineWriter> MakeMemoryWriter(QByteArray& out);

}  // namespace plomvik
