#include "records/line_writer.h"

#include "records/record_parser.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace plomvik {

#ifdef Q_OS_UNIX
int OpenRegularFile(const QString& path, int access)
{
    const int fd = ::open(QFile::encodeName(path).constData(), access | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        errno = EINVAL;
        return -1;
    }
    return fd;
}
#endif

namespace {

// A line already in the file's bytes, with its end. A text ending in CR gets
// another, since the reader takes a CR before the line end for a CR LF end.
void AppendLineBytes(QByteArray& bytes, const QByteArray& text)
{
    bytes += text;
    if (text.endsWith('\r')) bytes += '\r';
    bytes += '\n';
}

}  // namespace

void AppendRecordLine(QByteArray& bytes, const QString& line) { AppendLineBytes(bytes, RecordTextToBytes(line)); }

namespace {

// The file is small: its lines are gathered and go to the medium in one write
// at Commit, where every failure can still leave the former file alone.
class GatheringWriter : public LineWriter {
public:
    // A line the reader would not take back whole would cost every line after
    // it at the next start-up, so it fails the write and the former file stays.
    bool WriteLine(const QString& line) override
    {
        const QByteArray text = RecordTextToBytes(line);
        if (text.size() > RecordLineMaxBytes || text.contains('\n')) return false;
        AppendLineBytes(bytes_, text);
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

#ifdef Q_OS_UNIX
// The whole of bytes at offset, however many calls it takes; false when the
// medium refuses part of it.
bool WriteAllAt(int fd, const char* bytes, qint64 size, off_t offset)
{
    while (size > 0) {
        const ssize_t n = ::pwrite(fd, bytes, size_t(size), offset);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes += n;
        size -= n;
        offset += n;
    }
    return true;
}

bool ReadAllAt(int fd, QByteArray& bytes, off_t offset)
{
    for (qint64 done = 0; done < bytes.size();) {
        const ssize_t n = ::pread(fd, bytes.data() + done, size_t(bytes.size() - done), offset + done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += n;
    }
    return true;
}
#endif

class SaveFileWriter : public GatheringWriter {
public:
    SaveFileWriter(const QString& path, FileLock lockFile) : save_(path), path_(path), lockFile_(std::move(lockFile)) {}
#ifdef Q_OS_UNIX
    ~SaveFileWriter() override
    {
        if (fd_ >= 0) ::close(fd_);
    }
#endif

    bool Open() override
    {
        const QFileInfo target(path_);  // follows a link to its target
        if (target.exists() && !target.isFile()) return false;
        if (save_.open(QIODevice::WriteOnly)) return true;
#ifdef Q_OS_UNIX
        // No temporary file can be made in this folder; a file that is there and
        // writable is written in place, through the descriptor that was checked.
        fd_ = OpenRegularFile(path_, O_RDWR);
        return fd_ >= 0;
#else
        return false;
#endif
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

    // The only copy is rewritten, so a game that dies at any moment must leave
    // the former book or the new one. The new book goes in one write from the
    // start (a few KiB: all of it lands or none), and only once it is on the
    // medium is the file cut to its length; until then a new book followed by
    // the old tail reads as the new book. The lock keeps a second game from
    // writing between our reading of the former bytes and the cut.
    bool CommitInPlace()
    {
#ifdef Q_OS_UNIX
        const bool ok = fd_ >= 0 && lockFile_ && lockFile_(fd_) && RewriteLocked();
        if (fd_ >= 0) ::close(fd_);  // and with it the lock
        fd_ = -1;
        return ok;
#else
        return false;
#endif
    }

#ifdef Q_OS_UNIX
    bool RewriteLocked()
    {
        struct stat st;
        if (::fstat(fd_, &st) != 0) return false;
        const qint64 size = bytes_.size();
        const qint64 formerSize = st.st_size;
        // What the new content will cover, to put back if the medium refuses it.
        QByteArray former(qMin(size, formerSize), Qt::Uninitialized);
        if (!ReadAllAt(fd_, former, 0)) return false;

        ssize_t written;
        do {
            written = ::pwrite(fd_, bytes_.constData(), size_t(size), 0);
        } while (written < 0 && errno == EINTR);
        if (written == size && ::fsync(fd_) == 0 && (formerSize <= size || ::ftruncate(fd_, size) == 0))
            return true;

        // Refused, short, or not on the medium: a failed write, whatever the
        // put-back gives. Should the medium refuse that too, nothing more can be tried.
        PutBack(former, written < 0 ? 0 : written, formerSize);
        return false;
    }

    // The former bytes go back over exactly what the write covered (a size
    // limit lets no more be written), and a file the write grew gets its former
    // length; each step is checked before the next.
    bool PutBack(const QByteArray& former, qint64 covered, qint64 formerSize)
    {
        return WriteAllAt(fd_, former.constData(), qMin(covered, formerSize), 0) &&
               (covered <= formerSize || ::ftruncate(fd_, formerSize) == 0) && ::fsync(fd_) == 0;
    }

    int fd_ = -1;
#endif

    QSaveFile save_;  // its destructor drops the temporary file unless committed
    QString path_;
    FileLock lockFile_;
};

}  // namespace

std::unique_ptr<LineWriter> MakeSaveFileWriter(const QString& path, FileLock lockFile)
{
    return std::make_unique<SaveFileWriter>(path, std::move(lockFile));
}

std::unique_ptr<LineWriter> MakeMemoryWriter(QByteArray& out)
{
    return std::make_unique<MemoryWriter>(out);
}

}  // namespace plomvik
