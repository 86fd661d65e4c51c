#pragma once
// Record files made and read back by tests, and a started game whose writes
// can be made to fail at any line.

#include "game_fixture.h"
#include "records/line_writer.h"
#include "records/record_parser.h"

#include <QDir>
#include <QFile>
#include <map>

namespace plomvik::test {

inline const QString Caution = QStringLiteral("Caution MsgBox");
inline const QString Damaged = QString::fromUtf8("ゲーム環境が破壊されています。");
inline const QString ClearQuestion = QString::fromUtf8("本当に初期化しますか。");

// The 28 lines of a file holding nine empty rows and PlayCount 0.
inline std::vector<QByteArray> EmptyBookLines()
{
    std::vector<QByteArray> lines;
    for (int i = 0; i < 9; ++i) lines.insert(lines.end(), {"9999", "x", ""});
    lines.push_back("0");
    return lines;
}

inline QByteArray Join(const std::vector<QByteArray>& lines, const char* end = "\n")
{
    QByteArray bytes;
    for (const QByteArray& l : lines) bytes += l + end;
    return bytes;
}

// The empty book with some lines (numbered from 1) replaced.
inline QByteArray FileWith(const std::map<int, QByteArray>& changed, int keepLines = RecordFileLines)
{
    std::vector<QByteArray> lines = EmptyBookLines();
    for (const auto& [n, text] : changed) lines[size_t(n - 1)] = text;
    lines.resize(size_t(keepLines));
    return Join(lines);
}

inline QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

inline void WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

inline RecordEntry Row(int16_t time, const QString& shoes, QDate date = {})
{
    return RecordEntry{time, shoes, date};
}

inline void ExpectRow(const RecordEntry& actual, const RecordEntry& expected, const char* where)
{
    EXPECT_EQ(actual.Time, expected.Time) << where;
    EXPECT_EQ(actual.Shoes, expected.Shoes) << where;
    EXPECT_EQ(actual.Date, expected.Date) << where;
}

enum Flags { None = 0, Beg = 1, Mid = 2, Adv = 4 };

inline int FlagsOf(const GameState& s)
{
    return (s.ExcellentBeginner == FlagSet ? Beg : 0) | (s.ExcellentIntermediate == FlagSet ? Mid : 0) |
           (s.ExcellentAdvanced == FlagSet ? Adv : 0);
}

class RecordFileTest : public GameTest {
protected:
    // A writer that hands its first lines to the game's own and fails at line failAt
    // (29: at the commit), so any damage would come from the real file layer.
    static LineWriterFactory FailingAt(int failAt, Platform& platform)
    {
        return [failAt, &platform](const QString& path) -> std::unique_ptr<LineWriter> {
            class Failing : public LineWriter {
            public:
                Failing(std::unique_ptr<LineWriter> real, int failAt) : real_(std::move(real)), failAt_(failAt) {}
                bool Open() override { return real_->Open(); }
                bool WriteLine(const QString& l) override { return ++lines_ < failAt_ && real_->WriteLine(l); }
                bool Commit() override { return failAt_ <= RecordFileLines && real_->Commit(); }

            private:
                std::unique_ptr<LineWriter> real_;
                int failAt_;
                int lines_ = 0;
            };
            return std::make_unique<Failing>(
                MakeSaveFileWriter(path, [&platform](int fd) { return platform.LockFile(fd); }), failAt);
        };
    }
    void FailWritesAt(int failAt) { form.OpenLineWriter = FailingAt(failAt, platform); }
    int FailureMessages() const
    {
        int n = 0;
        for (const ShownMessage& m : platform.messages)
            if (m.prompt == Damaged && m.style == MsgBoxStyle::CriticalOk && m.title == Caution) ++n;
        return n;
    }
    QStringList FilesInDir() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot); }
};

}  // namespace plomvik::test
