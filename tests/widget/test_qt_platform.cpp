// The desktop platform: message boxes as the game asks for them, modal windows
// that stop the race clock while they are open, numbers strictly below 1, a
// file lock waited for a few seconds at most.

#include "app/main_window.h"
#include "window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace plomvik {
namespace {

class QtPlatformTest : public WindowTest {
protected:
    // Runs check on the modal window the next action opens, then lets it go.
    static void WhileModal(std::function<void(QWidget*)> check)
    {
        QTimer::singleShot(0, [check] {
            QWidget* modal = QApplication::activeModalWidget();
            ASSERT_NE(modal, nullptr);
            check(modal);
        });
    }
};

TEST_F(QtPlatformTest, ClearingAsksWithExclamationYesNoAndYesAsDefault)
{
    bool asked = false;
    WhileModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        asked = true;
        EXPECT_EQ(box->windowTitle(), "Caution MsgBox");
        EXPECT_EQ(box->text(), QString::fromUtf8("本当に初期化しますか。"));
        EXPECT_EQ(box->icon(), QMessageBox::Warning);
        EXPECT_EQ(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
        EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::Yes));
        box->button(QMessageBox::No)->click();
    });
    w->action("mnuRecordClear")->trigger();
    EXPECT_TRUE(asked);
    EXPECT_FALSE(QFile::exists("pv1mem"));  // No changes nothing
}

TEST_F(QtPlatformTest, RaceClockStandsStillBehindAModalWindow)
{
    w->form().Com_Start_Click();
    w->DriveTimers();
    const char* items[] = {"mnuVirsion", "mnuPlayingWay", "mnuRecordView"};
    for (const char* item : items) {
        SCOPED_TRACE(item);
        bool seen = false;
        WhileModal([&](QWidget* modal) {
            seen = true;
            EXPECT_TRUE(w->scheduler().Paused());
            const int before = w->scheduler().Now();
            w->DriveTimers();  // what the driver does when its timer fires behind the window
            EXPECT_EQ(w->scheduler().Now(), before);
            qobject_cast<QDialog*>(modal)->accept();
        });
        w->action(item)->trigger();
        EXPECT_TRUE(seen);
        EXPECT_FALSE(w->scheduler().Paused());
    }
}

TEST_F(QtPlatformTest, RandomNumbersStayBelowOne)
{
    Platform& p = w->platform();
    p.Randomize();
    for (int i = 0; i < 100000; ++i) {
        const float r = p.Rnd();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
    }
}

// Another game holds the file while it saves: the lock is waited for while it
// is let go within a few seconds, and given up after them, never hanging the quit.
TEST_F(QtPlatformTest, TheFileLockWaitsForAnotherHolderAFewSecondsAtMost)
{
    {
        QFile file("pv1mem");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    struct Case {
        const char* name;
        int heldMs;  // -1: for good
    };
    for (const Case c : {Case{"let go after 300 ms", 300}, Case{"held for good", -1}}) {
        SCOPED_TRACE(c.name);
        const int other = open("pv1mem", O_RDONLY);
        const int mine = open("pv1mem", O_RDWR);
        ASSERT_GE(other, 0);
        ASSERT_GE(mine, 0);
        ASSERT_EQ(flock(other, LOCK_EX), 0);
        std::thread holder;
        if (c.heldMs >= 0) holder = std::thread([&] {
            usleep(useconds_t(c.heldMs) * 1000);
            flock(other, LOCK_UN);
        });

        QElapsedTimer took;
        took.start();
        const bool had = w->platform().LockFile(mine);
        const qint64 ms = took.elapsed();
        if (holder.joinable()) holder.join();

        if (c.heldMs >= 0) {
            EXPECT_TRUE(had);
            EXPECT_GE(ms, c.heldMs - 50);
            EXPECT_LT(ms, 2000);
            EXPECT_NE(flock(other, LOCK_EX | LOCK_NB), 0);  // the lock is now this game's
        } else {
            EXPECT_FALSE(had);
            EXPECT_GE(ms, 1000);  // a few seconds, not at once
            EXPECT_LT(ms, 6000);
        }
        close(mine);
        close(other);
    }
}

}  // namespace
}  // namespace plomvik
