// The record book's life on disk: reading it at start-up, writing it at quit
// and after clearing, and the two File menu commands that do so.

#include "app/form1.h"
#include "records/line_writer.h"
#include "records/record_parser.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace plomvik {

namespace {

void ShowRecordFileFailure(Platform& platform)
{
    platform.MsgBox(QString::fromUtf8("ゲーム環境が破壊されています。"), MsgBoxStyle::CriticalOk,
                    QStringLiteral("Caution MsgBox"));
}

void EmptyAllRows(RecordBook& book)
{
    for (auto& level : book.Table)
        for (RecordEntry& row : level) row = EmptyRecordEntry();
}

struct FileBytes {
    bool Missing = false;   // no file yet: the first run
    bool Unreadable = false;
    QByteArray Bytes;
};

FileBytes ReadFileBytes(const QString& path)
{
    FileBytes result;
    QFile file;
#ifdef Q_OS_UNIX
    // A pipe in the file's place cannot hold up start-up; only a regular file is read.
    const int fd = OpenRegularFile(path, O_RDONLY);
    if (fd < 0) {
        (errno == ENOENT ? result.Missing : result.Unreadable) = true;
        return result;
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        result.Unreadable = true;
        return result;
    }
#else
    const QFileInfo info(path);
    if (!info.exists()) {
        result.Missing = true;
        return result;
    }
    file.setFileName(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
        result.Unreadable = true;
        return result;
    }
#endif
    // Never more than the 28 lines can take, whatever the file's size.
    result.Bytes = file.read(RecordFileMaxBytes);
    if (file.error() != QFileDevice::NoError) {
        // Keep the whole lines that came through; the line the medium broke off
        // in counts as missing, so the reading fails there.
        result.Bytes.truncate(result.Bytes.lastIndexOf('\n') + 1);
    }
    return result;
}

}  // namespace

void Form1::ReadRecordFile()
{
    // Rows the file does not reach stay empty rows, so a later finish can
    // still beat them.
    EmptyAllRows(book_);
    state.PlayCount = 0;

    const FileBytes file = ReadFileBytes(book_.RecordFilePath);
    if (file.Missing) return;
    if (file.Unreadable) {
        ShowRecordFileFailure(platform_);
        return;
    }
    const RecordFileContent content = ParseRecordFile(file.Bytes);

    // In the file's order: each level's flag is tested as soon as its row-1
    // time is read, so a fault further on in that row does not undo it.
    int16_t* const flags[3] = {&state.ExcellentBeginner, &state.ExcellentIntermediate,
                               &state.ExcellentAdvanced};
    for (int level = 0; level < 3; ++level) {
        for (int row = 0; row < 3; ++row) {
            // Fields the file did not reach hold the empty row's values here.
            book_.Table[level][row] = content.Table[level][row];
            const int timeLine = (level * 3 + row) * 3;
            if (row == 0 && content.LinesRead > timeLine &&
                content.Table[level][0].Time <= LevelProfiles[level].Excellent)
                *flags[level] = FlagSet;
        }
    }
    if (content.LinesRead >= RecordFileBookLines && SuperUnlocked()) {
        Lab_Select2.Visible = true;
        mnuSuper.Enabled = true;
    }
    if (content.LinesRead >= RecordFileLines) state.PlayCount = content.PlayCount;

    if (content.Failed) ShowRecordFileFailure(platform_);
}

bool Form1::WriteRecordFile()
{
    std::unique_ptr<LineWriter> writer =
        OpenLineWriter ? OpenLineWriter(book_.RecordFilePath)
                       : MakeSaveFileWriter(book_.RecordFilePath, [this](int fd) { return platform_.LockFile(fd); });
    bool ok = writer && writer->Open();
    for (const auto& level : book_.Table) {
        for (const RecordEntry& row : level) {
            ok = ok && writer->WriteLine(QString::number(row.Time));
            ok = ok && writer->WriteLine(row.Shoes);
            ok = ok && writer->WriteLine(row.Date.isNull() ? QString() : row.Date.toString(Qt::ISODate));
        }
    }
    ok = ok && writer->WriteLine(QString::number(state.PlayCount));
    ok = ok && writer->Commit();
    writer.reset();  // closed before the message, on a failure as on success

    if (!ok) ShowRecordFileFailure(platform_);
    return ok;
}

void Form1::QuitGame()
{
    if (state.RecordsChanged == FlagSet && !WriteRecordFile()) return;  // keep running; the next quit writes again
    for (const TimerEntry& t : Timers()) t.Item->Enabled = false;
    Ended = true;
    platform_.End();
}

void Form1::ClearRecords()
{
    const MsgBoxResult answer = platform_.MsgBox(QString::fromUtf8("本当に初期化しますか。"),
                                                 MsgBoxStyle::ExclamationYesNo, QStringLiteral("Caution MsgBox"));
    if (answer != MsgBoxResult::Yes) return;

    EmptyAllRows(book_);
    if (!WriteRecordFile()) return;
    state.ExcellentBeginner = FlagClear;
    state.ExcellentIntermediate = FlagClear;
    state.ExcellentAdvanced = FlagClear;
    Lab_Select2.Visible = false;
    mnuSuper.Enabled = false;  // its check mark stays: Super shoes in use stay in use
    state.RecordsChanged = FlagSet;
}

void Form1::Form_Unload()
{
    // After QuitGame has ended the program, the close that follows does nothing more.
    if (Ended) return;
    QuitGame();
    if (Ended) return;
    // The write failed and its message has been shown; the window closes all the same.
    for (const TimerEntry& t : Timers()) t.Item->Enabled = false;
    Ended = true;
    platform_.End();
}

}  // namespace plomvik
