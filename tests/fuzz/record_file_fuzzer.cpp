// Feeds arbitrary bytes to the record-file reader, both as a pure parse and
// through start-up of the race screen, and checks what the game relies on;
// then the quit writes the book to disk and a second start-up reads it whole.

#include "app/form1.h"
#include "fake_platform.h"
#include "records/record_parser.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

namespace {

void Require(bool ok)
{
    if (!ok) std::abort();
}

bool IsFlag(int16_t v) { return v == 0 || v == -1; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    const plomvik::RecordFileContent parsed = plomvik::ParseRecordFile(bytes);
    Require(parsed.LinesRead >= 0 && parsed.LinesRead <= plomvik::RecordFileLines);
    Require(parsed.Failed || parsed.LinesRead == plomvik::RecordFileLines);

    // The game reads "pv1mem" in the working folder. Only the write and the
    // start-up run in a folder of their own: the folder is given back before
    // any check, so the fuzzer's relative corpus and crash paths stay right.
    static QTemporaryDir dir;
    const QString before = QDir::currentPath();
    Require(dir.isValid() && QDir::setCurrent(dir.path()));
    plomvik::test::FakePlatform platform;
    plomvik::RecordBook book;
    plomvik::Form1 form(book, platform);
    QFile file(QStringLiteral("pv1mem"));
    const bool written = file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
    file.close();
    form.StartUp();
    // The quit writes the book as read, and the next start-up reads it whole.
    form.state.RecordsChanged = plomvik::FlagSet;
    form.QuitGame();
    plomvik::test::FakePlatform platformAgain;
    plomvik::RecordBook bookAgain;
    plomvik::Form1 again(bookAgain, platformAgain);
    again.StartUp();
    Require(QDir::setCurrent(before));
    Require(written);
    Require(form.Ended && platformAgain.messages.empty());
    Require(again.state.PlayCount == form.state.PlayCount);

    const plomvik::GameState& s = form.state;
    Require(IsFlag(s.ExcellentBeginner) && IsFlag(s.ExcellentIntermediate) && IsFlag(s.ExcellentAdvanced));
    // A damaged file is reported once, a whole one not at all.
    Require(platform.messages.size() == (parsed.Failed ? 1u : 0u));
    Require(form.mnuSuper.Enabled == form.SuperUnlocked() || parsed.Failed);
    for (int l = 0; l < 3; ++l)
        for (int r = 0; r < 3; ++r) {
            Require(book.Table[l][r].Time == parsed.Table[l][r].Time);
            Require(book.Table[l][r].Shoes == parsed.Table[l][r].Shoes);
            Require(bookAgain.Table[l][r].Time == book.Table[l][r].Time);
            Require(bookAgain.Table[l][r].Shoes == book.Table[l][r].Shoes);
            Require(bookAgain.Table[l][r].Date == book.Table[l][r].Date);
        }
    return 0;
}
