/*
 * Implements LineWriter over QSaveFile, encoding each line as UTF-8 and reporting failures as
 * false.
 */
#include "records/line_writer.h"

#include <QSaveFile>

namespace plomvik {

namespace {

class SaveFileWriter : public LineWriter {
public:
    explicit SaveFileWriter(const QString& path) : file_(path) {}

    // Without QIODevice::Text, '\n' stays a single byte on every platform.
    bool Open() override { return file_.open(QIODevice::WriteOnly); }

    bool WriteLine(const QString& line) override
    {
        QByteArray bytes = line.toUtf8();
        bytes.append('\n');
        // Counts bytes, not characters; a short write or -1 gives false.
        return file_.write(bytes) == bytes.size();
    }

    bool Commit() override { return file_.commit(); }

private:
    QSaveFile file_;  // its destructor drops the temporary file unless committed
};

}  // namespace

std::unique_ptr<LineWriter> MakeSaveFileWriter(const QString& path)
{
    return std::make_unique<SaveFileWriter>(path);
}

}  // namespace plomvik
