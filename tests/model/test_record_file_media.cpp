// The record file on a real disk that misbehaves: full, limited, a folder the
// player may not write to, and things that are no file in the file's place.
// The game's own writer and reader are used throughout, not a stand-in.

#include "record_file_fixture.h"

#include "app/process.h"

#include <QElapsedTimer>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace plomvik::test {
namespace {

// Runs body in a child process, whose exit code it returns, so that file size
// limits and a changed user stay there. 0 is success; other codes name the check that failed.
int InChild(const std::function<int()>& body)
{
    const pid_t pid = fork();
    if (pid == 0) _exit(body());
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

// A write past this many bytes of any file fails, as on a full disk, with the
// signal such a write raises ignored as the program itself ignores it.
void LimitFileSize(rlim_t bytes)
{
    IgnoreFileSizeSignal();
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

// A game of its own, loaded from the folder's record file, for a child process.
struct LoadedGame {
    FakePlatform p;
    RecordBook b;
    Form1 f{b, p};
    LoadedGame() { f.Form_Load(); }
};

class RecordMediaTest : public RecordFileTest {
protected:
    // The former file: a whole book with a long shoes text, so that a shorter new
    // file written in place must also be cut to its length.
    const QByteArray former = FileWith({{1, "640"}, {2, QByteArray(200, 'f')}, {3, "2026-01-02"}, {28, "9"}});
    static constexpr uid_t Nobody = 65534;

    void SetFolderMode(mode_t mode) const { chmod(QFile::encodeName(dir.path()).constData(), mode); }

    // This folder becomes one the player cannot write to, holding a pv1mem the player can.
    void MakeFolderReadOnly()
    {
        if (geteuid() == 0) {
            // Root writes anywhere: the child runs as nobody, who owns only the file.
            SetFolderMode(0755);
            ASSERT_EQ(chown("pv1mem", Nobody, Nobody), 0);
        } else {
            SetFolderMode(0555);
        }
    }
    void TearDown() override
    {
        SetFolderMode(0700);
        RecordFileTest::TearDown();
    }
    static void BecomePlayer()
    {
        if (geteuid() == 0 && (setgid(Nobody) != 0 || setuid(Nobody) != 0)) _exit(90);
    }
};

TEST_F(RecordMediaTest, AFullDiskKeepsTheFormerFileAndTheNextQuitWithRoomSaves)
{
    for (bool readOnlyFolder : {false, true}) {
        SCOPED_TRACE(readOnlyFolder ? "in a read-only folder" : "in the player's folder");
        SetFolderMode(0700);
        QFile::remove("pv1mem");
        WriteAll("pv1mem", former);
        if (readOnlyFolder) MakeFolderReadOnly();

        const int failed = InChild([&] {
            if (readOnlyFolder) BecomePlayer();
            LoadedGame g;
            auto& [p, b, f] = g;
            if (!p.messages.empty()) return 1;
            b.Table[0][0] = Row(500, "s", QDate(2026, 12, 21));
            f.state.RecordsChanged = FlagSet;

            LimitFileSize(16);
            f.mnuEnd_Click();
            if (f.Ended || p.messages.size() != 1 || p.messages[0].prompt != Damaged) return 2;
            if (ReadAll("pv1mem") != former) return 3;

            p.answers = {MsgBoxResult::Yes};
            f.mnuRecordClear_Click();
            if (p.messages.size() != 3 || p.messages[2].prompt != Damaged) return 4;
            if (ReadAll("pv1mem") != former) return 5;

            LimitFileSize(RLIM_INFINITY);
            f.mnuEnd_Click();
            if (!f.Ended || p.messages.size() != 3) return 6;
            return 0;
        });
        EXPECT_EQ(failed, 0);
        // The book as the failed clearing left it in memory: nine empty rows.
        EXPECT_EQ(ReadAll("pv1mem"), FileWith({{28, "9"}}));
        EXPECT_EQ(FilesInDir(), QStringList{"pv1mem"});  // no temporary file left behind
    }
}

TEST_F(RecordMediaTest, AReadOnlyFolderWithAWritableFileSavesInPlace)
{
    WriteAll("pv1mem", former);
    MakeFolderReadOnly();
    const int failed = InChild([&] {
        BecomePlayer();
        LoadedGame g;
        auto& [p, b, f] = g;
        b.Table[0][0] = Row(500, "s", QDate(2026, 12, 21));
        f.state.RecordsChanged = FlagSet;
        f.mnuEnd_Click();
        return f.Ended && p.messages.empty() ? 0 : 1;
    });
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(ReadAll("pv1mem"), FileWith({{1, "500"}, {2, "s"}, {3, "2026-12-21"}, {28, "9"}}));
}

TEST_F(RecordMediaTest, ANewFileOnAFullDiskIsNotLeftHalfWritten)
{
    const int failed = InChild([&] {
        LoadedGame g;
        auto& [p, b, f] = g;
        f.state.RecordsChanged = FlagSet;
        LimitFileSize(16);
        f.mnuEnd_Click();
        return !f.Ended && p.messages.size() == 1 ? 0 : 1;
    });
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(FilesInDir(), QStringList{});
}

TEST_F(RecordMediaTest, AFileThePlayerMayNotReadShowsTheMessage)
{
    WriteAll("pv1mem", FileWith({{1, "600"}}));
    QFile::setPermissions("pv1mem", QFileDevice::WriteOwner);
    // Root reads anything, so the child reads as nobody, who may enter the folder.
    SetFolderMode(0755);
    const int failed = InChild([&] {
        BecomePlayer();
        LoadedGame g;
        auto& [p, b, f] = g;
        if (p.messages.size() != 1 || p.messages[0].prompt != Damaged) return 1;
        if (f.state.ExcellentBeginner != FlagClear || b.Table[0][0].Time != EmptyTime) return 2;
        return 0;
    });
    EXPECT_EQ(failed, 0);
}

// Whatever stands in the file's place, start-up shows the window soon, with
// the damaged-file message, nine empty rows and no count.
TEST_F(RecordMediaTest, WhatIsNoRecordFileIsReadBoundedAndNeverWaitedOn)
{
    struct Odd {
        const char* name;
        std::function<bool()> make;
        bool aFile;  // a regular file, damaged: the quit writes the book over it
    };
    const Odd odd[] = {
        {"a named pipe", [] { return mkfifo("pv1mem", 0600) == 0; }, false},
        {"a link to /dev/zero", [] { return QFile::link("/dev/zero", "pv1mem"); }, false},
        {"a 3 GB sparse file", [] {
             QFile f("pv1mem");
             return f.open(QIODevice::WriteOnly) && f.resize(qint64(3) << 30);
         }, true},
        {"a line of 1 MB", [] {
             WriteAll("pv1mem", QByteArray(1 << 20, '7') + '\n' + FileWith({}));
             return true;
         }, true},
    };
    for (const Odd& o : odd) {
        SCOPED_TRACE(o.name);
        QFile::remove("pv1mem");
        ASSERT_TRUE(o.make());
        FakePlatform p;
        RecordBook b;
        Form1 f(b, p);
        QElapsedTimer took;
        took.start();
        f.Form_Load();
        EXPECT_LT(took.elapsed(), 1000);
        ASSERT_EQ(p.messages.size(), 1u);
        EXPECT_EQ(p.messages[0].prompt, Damaged);
        for (auto& level : b.Table)
            for (auto& row : level) ExpectRow(row, EmptyRecordEntry(), "row");
        EXPECT_EQ(f.state.PlayCount, 0);

        // What is no file is not written to at quit: a failed write, the message, the game goes on.
        f.state.RecordsChanged = FlagSet;
        f.mnuEnd_Click();
        EXPECT_EQ(f.Ended, o.aFile);
        EXPECT_EQ(p.messages.size(), o.aFile ? 1u : 2u);
        if (o.aFile) {
            EXPECT_EQ(ReadAll("pv1mem"), FileWith({}));
        }
    }
}

// A whole book is read as it is, however much follows its 28 lines.
TEST_F(RecordMediaTest, AWholeBookBeforeAHugeTailReadsAsTheBook)
{
    WriteAll("pv1mem", FileWith({{1, "640"}, {2, "f"}, {28, "12"}}));
    QFile tail("pv1mem");
    ASSERT_TRUE(tail.open(QIODevice::ReadWrite) && tail.resize(qint64(3) << 30));
    tail.close();
    Load();
    EXPECT_TRUE(platform.messages.empty());
    ExpectRow(book.Table[0][0], Row(640, "f"), "row 1");
    EXPECT_EQ(s.PlayCount, 12);
}

}  // namespace
}  // namespace plomvik::test
