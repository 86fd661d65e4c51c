#include "records/line_writer.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace plomvik {

void AppendRecordLine(QByteArray& bytes, const QString& line)
{
    bytes += line.toUtf8();
    if (line.endsWith(QLatin1Char('\r'))) bytes += '\r';
    bytes += '\n';
}

namespace {

// The file is small: its lines are gathered and go to the medium in one write
// at Commit, where every failure can still leave the former file alone.
class GatheringWriter : public LineWriter {
public:
    bool WriteLine(const QString& line) override
    {
        AppendRecordLine(bytes_, line);
        return true;
    }

protected:
    QByteArray bytes_;
};

class MemoryWriter : public GatheringWriter {
public:
    explicit MemoryWriter(QByteArray& out) : out_(out) {}
    bool Open() override { return true; }
    bool Commit() override
    {
        out_ = bytes_;
        return true;
    }

private:
    QByteArray& out_;
};

class SaveFileWriter : public GatheringWriter {
public:
    explicit SaveFileWriter(const QString& path) : save_(path), inPlace_(path) {}

    bool Open() override
    {
        const QFileInfo target(inPlace_.fileName());  // follows a link to its target
        if (target.exists() && !target.isFile()) return false;
        if (save_.open(QIODevice::WriteOnly)) return true;
        // No temporary file can be made in this folder; a file that is there and
        // writable is written in place. Unbuffered, so each write's result is the medium's.
        return target.exists() && inPlace_.open(QIODevice::ReadWrite | QIODevice::Unbuffered);
    }

    bool Commit() override { return save_.isOpen() ? CommitSaveFile() : CommitInPlace(); }

private:
    bool CommitSaveFile()
    {
        // QSaveFile buffers its writes and its commit() renames the temporary file
        // even when the flush inside it failed (a full disk, a file size limit).
        // So flush here and look: on any error the temporary file is dropped.
        if (save_.write(bytes_) != bytes_.size() || !save_.flush() || save_.error() != QFileDevice::NoError) {
            save_.cancelWriting();
            return false;
        }
        return save_.commit();
    }

    bool CommitInPlace()
    {
        // What the new content will cover, to put back if the medium refuses it.
        const qint64 formerSize = inPlace_.size();
        const QByteArray former = inPlace_.read(bytes_.size());
        if (inPlace_.error() != QFileDevice::NoError) return false;
        if (WriteFromStart(bytes_) && inPlace_.resize(bytes_.size())) return true;
        inPlace_.unsetError();
        WriteFromStart(former);
        inPlace_.resize(formerSize);
        return false;
    }

    bool WriteFromStart(const QByteArray& bytes)
    {
        return inPlace_.seek(0) && inPlace_.write(bytes) == bytes.size() && inPlace_.error() == QFileDevice::NoError;
    }

    QSaveFile save_;  // its destructor drops the temporary file unless committed
    QFile inPlace_;
};

}  // namespace

std::unique_ptr<LineWriter> MakeSaveFileWriter(const QString& path)
{
    return std::make_unique<SaveFileWriter>(path);
}

std::unique_ptr<LineWriter> MakeMemoryWriter(QByteArray& out)
{
    return std::make_unique<MemoryWriter>(out);
}

}  // namespace plomvik
