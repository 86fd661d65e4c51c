#pragma once
// A scripted Platform: random numbers from a queue, canned answers to message
// boxes, a fixed date, a file lock that never waits, and a log of everything
// the game asked for.

#include "app/platform.h"

#include <QStringList>
#include <deque>
#include <functional>

#ifdef Q_OS_UNIX
#include <sys/file.h>
#endif

namespace plomvik::test {

struct ShownMessage {
    QString prompt;
    MsgBoxStyle style;
    QString title;
};

class FakePlatform : public Platform {
public:
    std::deque<float> randoms;          // next Rnd() values; 0 when empty
    std::deque<MsgBoxResult> answers;   // next MsgBox answers; Ok / Yes when empty
    QDate today{2026, 12, 21};
    std::vector<ShownMessage> messages;
    std::vector<SecondaryWindow> modals;
    // Takes the file lock; empty: at once or not at all, never waiting.
    std::function<bool(int fd)> lockFile;
    int randomizeCalls = 0;
    int discardCalls = 0;
    int endCalls = 0;
    int rndCalls = 0;

    void Randomize() override { ++randomizeCalls; }
    float Rnd() override
    {
        ++rndCalls;
        if (randoms.empty()) return 0.0f;
        float r = randoms.front();
        randoms.pop_front();
        return r;
    }
    QDate Today() override { return today; }
    MsgBoxResult MsgBox(const QString& prompt, MsgBoxStyle style, const QString& title) override
    {
        messages.push_back({prompt, style, title});
        if (answers.empty()) return style == MsgBoxStyle::CriticalOk ? MsgBoxResult::Ok : MsgBoxResult::Yes;
        MsgBoxResult a = answers.front();
        answers.pop_front();
        return a;
    }
    void ShowModal(SecondaryWindow w) override { modals.push_back(w); }
    void DiscardSecondaryWindows() override { ++discardCalls; }
    bool LockFile(int fd) override
    {
        if (lockFile) return lockFile(fd);
#ifdef Q_OS_UNIX
        return ::flock(fd, LOCK_EX | LOCK_NB) == 0;
#else
        return false;
#endif
    }
    void End() override { ++endCalls; }
};

}  // namespace plomvik::test
