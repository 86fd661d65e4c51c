// Reading and writing the record file: the pure parse, and the whole start-up
// read and quit write through the race screen in a temporary folder.

#include "app/form1.h"
#include "fake_platform.h"
#include "records/record_parser.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using namespace plomvik;

const QByteArray FullBook =
    "640\nf\n2026-07-14\n700\nh\n2026-07-15\n812\np\n2026-07-16\n"
    "690\np\n2025-01-02\n760\ns\n2025-01-03\n9999\nx\n\n"
    "740\ns\n2024-02-29\n800\nf\n2024-03-01\n1200\nh\n2024-03-02\n"
    "12\n";

void BM_ParseRecordFile(benchmark::State& st)
{
    for (auto _ : st) benchmark::DoNotOptimize(ParseRecordFile(FullBook));
}
BENCHMARK(BM_ParseRecordFile);

void BM_ReadAndWriteRecordFile(benchmark::State& st)
{
    QTemporaryDir dir;
    const QString old = QDir::currentPath();
    QDir::setCurrent(dir.path());
    test::FakePlatform platform;
    RecordBook book;
    Form1 form(book, platform);
    QFile f(QStringLiteral("pv1mem"));
    f.open(QIODevice::WriteOnly);
    f.write(FullBook);
    f.close();
    for (auto _ : st) {
        form.ReadRecordFile();
        benchmark::DoNotOptimize(form.WriteRecordFile());
    }
    QDir::setCurrent(old);
}
BENCHMARK(BM_ReadAndWriteRecordFile)->Unit(benchmark::kMicrosecond);

}  // namespace
