// The record file on a real disk that misbehaves: full, limited, a folder the
// player may not write to, and things that are no file in the file's place.
// The game's own writer and reader are used throughout, not a stand-in.

#include "app/file_lock.h"
#include "record_file_fixture.h"

#include <QElapsedTimer>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <grp.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace plomvik::test {
namespace {

// Runs body in a child process, whose exit code it returns, so that file size
// limits and a changed user stay there. 0 is success; other codes name the check that failed.
pid_t StartChild(const std::function<int()>& body)
{
    const pid_t pid = fork();
    if (pid == 0) _exit(body());
    return pid;
}
int ExitOf(pid_t child)
{
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}
int InChild(const std::function<int()>& body) { return ExitOf(StartChild(body)); }

// A write that starts past this many bytes of any file raises SIGXFSZ, left at
// its default here, so it ends the process; one that crosses the limit is cut short.
void LimitFileSizeOrDie(rlim_t bytes)
{
    signal(SIGXFSZ, SIG_DFL);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

bool SameContent(const RecordFileContent& a, const RecordFileContent& b)
{
    for (int i = 0; i < 9; ++i) {
        const RecordEntry& x = a.Table[i / 3][i % 3];
        const RecordEntry& y = b.Table[i / 3][i % 3];
        if (x.Time != y.Time || x.Shoes != y.Shoes || x.Date != y.Date) return false;
    }
    return a.PlayCount == b.PlayCount && a.LinesRead == b.LinesRead && a.Failed == b.Failed;
}

// A write past this many bytes of any file fails, as on a full disk, with the
// signal such a write raises ignored as a program's own failing write would see it.
void LimitFileSize(rlim_t bytes)
{
    signal(SIGXFSZ, SIG_IGN);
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
        if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(Nobody) != 0 || setuid(Nobody) != 0)) _exit(90);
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

// The book is rewritten in place, and the game dies or is refused at any byte:
// the file reads whole, as the former book or the new one, and a write reported
// as failed has left the former file byte for byte.
TEST_F(RecordMediaTest, DyingAtAnyWriteInPlaceLeavesOneWholeBook)
{
    struct Case {
        const char* name;
        QByteArray formerFile;
        std::function<void(RecordBook&)> change;
        QByteArray newFile;
    };
    QByteArray allRows;
    for (int i = 0; i < 9; ++i) allRows += QByteArray::number(500 + i) + "\ns\n2026-12-21\n";
    const Case cases[] = {
        {"a shorter book over a longer one", former,
         [](RecordBook& b) { b.Table[0][0] = Row(500, "s", QDate(2026, 12, 21)); },
         FileWith({{1, "500"}, {2, "s"}, {3, "2026-12-21"}, {28, "9"}})},
        {"a longer book over a shorter one", FileWith({{28, "9"}}),
         [](RecordBook& b) {
             for (int i = 0; i < 9; ++i) b.Table[i / 3][i % 3] = Row(int16_t(500 + i), "s", QDate(2026, 12, 21));
         },
         allRows + "9\n"},
    };
    for (const Case& c : cases) {
        const qint64 sizes[] = {c.formerFile.size(), c.newFile.size()};
        std::vector<rlim_t> limits = {0, 1, 2, 16, 40, 64, 100};
        for (qint64 size : sizes)
            for (qint64 near : {size / 2, size - 1, size, size + 1}) limits.push_back(rlim_t(near));
        for (rlim_t limit : limits) {
            SCOPED_TRACE(std::string(c.name) + ", size limit " + std::to_string(limit));
            SetFolderMode(0700);
            QFile::remove("pv1mem");
            WriteAll("pv1mem", c.formerFile);
            MakeFolderReadOnly();

            const int exit = InChild([&] {
                BecomePlayer();
                LoadedGame g;
                auto& [p, b, f] = g;
                if (!p.messages.empty()) return 10;
                c.change(b);
                f.state.RecordsChanged = FlagSet;
                LimitFileSizeOrDie(limit);
                f.mnuEnd_Click();
                if (f.Ended && p.messages.empty()) return 0;
                if (!f.Ended && p.messages.size() == 1 && p.messages[0].prompt == Damaged) return 1;
                return 11;
            });
            const QByteArray after = ReadAll("pv1mem");
            const RecordFileContent read = ParseRecordFile(after);
            const bool asFormer = SameContent(read, ParseRecordFile(c.formerFile));
            const bool asNew = SameContent(read, ParseRecordFile(c.newFile));
            EXPECT_FALSE(read.Failed);
            EXPECT_TRUE(asFormer || asNew);
            EXPECT_TRUE(LoadedGame().p.messages.empty());  // the next start-up finds nothing amiss
            if (exit == 0) {
                EXPECT_TRUE(asNew);
            } else if (exit == 1) {
                EXPECT_EQ(after, c.formerFile);
            } else {
                EXPECT_EQ(exit, 100 + SIGXFSZ);
            }
        }
    }
}

// Two games saving in such a folder at once: the second waits for the first to
// be done with the file, then writes its own book whole. The wait is the real
// platform's, in real time.
TEST_F(RecordMediaTest, AnInPlaceSaveWaitsWhileAnotherHoldsTheFile)
{
    const QByteArray saved = FileWith({{1, "500"}, {2, "s"}, {3, "2026-12-21"}, {28, "9"}});
    for (bool releasedInTime : {true, false}) {
        SCOPED_TRACE(releasedInTime ? "released within the wait" : "held past the wait");
        SetFolderMode(0700);
        QFile::remove("pv1mem");
        WriteAll("pv1mem", former);
        MakeFolderReadOnly();
        const int other = open("pv1mem", O_RDONLY);
        ASSERT_GE(other, 0);
        ASSERT_EQ(flock(other, LOCK_EX), 0);

        const pid_t child = StartChild([&] {
            close(other);  // the lock is the other game's, not this one's
            BecomePlayer();
            LoadedGame g;
            auto& [p, b, f] = g;
            const int waitMs = releasedInTime ? RecordLockWaitMs : 200;
            p.lockFile = [waitMs](int fd) { return LockFileWithin(fd, waitMs); };
            b.Table[0][0] = Row(500, "s", QDate(2026, 12, 21));
            f.state.RecordsChanged = FlagSet;
            f.mnuEnd_Click();
            if (f.Ended && p.messages.empty()) return 0;
            if (!f.Ended && p.messages.size() == 1 && p.messages[0].prompt == Damaged) return 1;
            return 2;
        });
        // Holding the file half a second: longer than the shortened wait, well within the usual one.
        int status = 0;
        for (int step = 0; step < 50 && waitpid(child, &status, WNOHANG) == 0; ++step) usleep(10'000);
        const bool waited = waitpid(child, &status, WNOHANG) == 0;
        EXPECT_EQ(waited, releasedInTime);
        EXPECT_EQ(ReadAll("pv1mem"), former);
        close(other);
        const int exit = waited ? ExitOf(child) : (WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status));
        EXPECT_EQ(exit, releasedInTime ? 0 : 1);
        EXPECT_EQ(ReadAll("pv1mem"), releasedInTime ? saved : former);
    }
}

// A named pipe swapped in and out for the file while the game saves, so that
// some save looks at the name as a file and opens the pipe: no save may hang
// on it, each is a save or the message, and the file holds the saved book.
TEST_F(RecordMediaTest, APipeSwappedInForTheFileNeverHoldsUpTheSave)
{
    if (geteuid() != 0) GTEST_SKIP() << "swapping names in a folder the player cannot write to takes root";
    const QByteArray saved = FileWith({{1, "500"}, {2, "s"}, {3, "2026-12-21"}, {28, "9"}});
    WriteAll("pv1mem", former);
    ASSERT_EQ(mkfifo("other", 0666), 0);
    ASSERT_EQ(chown("other", Nobody, Nobody), 0);
    MakeFolderReadOnly();

    // The game starts up from the file, then the names begin to swap.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t game = StartChild([&] {
        close(ready[0]);
        BecomePlayer();
        LoadedGame g;
        auto& [p, b, f] = g;
        b.Table[0][0] = Row(500, "s", QDate(2026, 12, 21));
        const bool loaded = p.messages.empty() && write(ready[1], "+", 1) == 1;
        close(ready[1]);
        if (!loaded) return 2;
        int saves = 0;
        for (int i = 0; i < 300; ++i) saves += f.WriteRecordFile() ? 1 : 0;
        return saves > 0 && size_t(300 - saves) == p.messages.size() ? 0 : 1;
    });
    close(ready[1]);
    char started = 0;
    const bool loaded = read(ready[0], &started, 1) == 1;
    close(ready[0]);
    const pid_t swapper = StartChild([] {
        for (;;) renameat2(AT_FDCWD, "pv1mem", AT_FDCWD, "other", RENAME_EXCHANGE);
        return 0;
    });
    int status = 0;
    bool done = false;
    for (int step = 0; step < 1000 && !done; ++step) {
        done = waitpid(game, &status, WNOHANG) == game;
        if (!done) usleep(10'000);
    }
    kill(swapper, SIGKILL);
    ExitOf(swapper);
    if (!done) {
        kill(game, SIGKILL);
        ExitOf(game);
    }
    ASSERT_TRUE(loaded);
    ASSERT_TRUE(done) << "a save hung on the pipe";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    struct stat first{}, second{};
    ASSERT_EQ(lstat("pv1mem", &first), 0);
    ASSERT_EQ(lstat("other", &second), 0);
    EXPECT_NE(S_ISFIFO(first.st_mode), S_ISFIFO(second.st_mode));
    EXPECT_EQ(ReadAll(S_ISREG(first.st_mode) ? "pv1mem" : "other"), saved);
}

// What start-up reads without complaint, the quit writes back as it was read:
// shoes lines that are no UTF-8, however long, a byte order mark, a shoes
// text ending in CR. The file the game wrote is read again just as whole.
TEST_F(RecordMediaTest, WhatStartUpTakesIsWrittenBackAsRead)
{
    const QByteArray file = FileWith({{1, "640"},
                                      {2, QByteArray(RecordLineMaxBytes, '\xff')},
                                      {3, "2026-01-02"},
                                      {5, "\xef\xbb\xbf" "f"},
                                      {8, "h\xc3(\xed\xa0\x80\xf4\x90\x80\x80"},
                                      {11, "p\r\r"},
                                      {14, QByteArray(86, '\x80')},
                                      {28, "9"}});
    WriteAll("pv1mem", file);
    for (bool readOnlyFolder : {false, true}) {
        SCOPED_TRACE(readOnlyFolder ? "in a read-only folder" : "in the player's folder");
        if (readOnlyFolder) MakeFolderReadOnly();
        const int failed = InChild([&] {
            if (readOnlyFolder) BecomePlayer();
            {
                LoadedGame g;
                if (!g.p.messages.empty()) return 1;
                g.f.state.RecordsChanged = FlagSet;
                g.f.mnuEnd_Click();
                if (!g.f.Ended || !g.p.messages.empty()) return 2;
            }
            LoadedGame again;
            return again.p.messages.empty() && again.f.state.PlayCount == 9 ? 0 : 3;
        });
        EXPECT_EQ(failed, 0);
        EXPECT_EQ(ReadAll("pv1mem"), file);
    }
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
