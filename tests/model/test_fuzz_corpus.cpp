// Every input the fuzzer keeps is read again at each test run: start-up takes
// it without crashing, reports a damaged file once, and keeps the book sound.

#include "game_fixture.h"
#include "records/record_parser.h"

#include <QDirIterator>
#include <QFile>

namespace plomvik::test {
namespace {

class FuzzCorpusTest : public GameTest {};

TEST_F(FuzzCorpusTest, EveryKeptInputStartsTheGameSoundly)
{
    QDirIterator it(QStringLiteral(PLOMVIK_FUZZ_CORPUS), QDir::Files);
    int files = 0;
    while (it.hasNext()) {
        const QString path = it.next();
        SCOPED_TRACE(path.toStdString());
        QFile in(path);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        const QByteArray bytes = in.readAll();
        QFile::remove(QStringLiteral("pv1mem"));
        ASSERT_TRUE(QFile::copy(path, QStringLiteral("pv1mem")));

        FakePlatform p;
        RecordBook b;
        Form1 f(b, p);
        f.StartUp();
        const RecordFileContent parsed = ParseRecordFile(bytes);
        EXPECT_EQ(p.messages.size(), parsed.Failed ? 1u : 0u);
        for (int l = 0; l < 3; ++l)
            for (int r = 0; r < 3; ++r) {
                EXPECT_EQ(b.Table[l][r].Time, parsed.Table[l][r].Time);
                EXPECT_EQ(b.Table[l][r].Shoes, parsed.Table[l][r].Shoes);
                EXPECT_EQ(b.Table[l][r].Date, parsed.Table[l][r].Date);
            }
        for (int16_t flag : {f.state.ExcellentBeginner, f.state.ExcellentIntermediate, f.state.ExcellentAdvanced})
            EXPECT_TRUE(flag == 0 || flag == -1);
        ++files;
    }
    EXPECT_GE(files, 5);
}

}  // namespace
}  // namespace plomvik::test
