#include "app/session_end.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace plomvik {

namespace {

constexpr int Signals[] = {SIGTERM, SIGHUP, SIGINT};

// The self-pipe: a signal handler may do little more than write a byte, so it
// writes one and the event loop does the rest.
int pipeRead = -1;
int pipeWrite = -1;

// What exit() runs while a SessionEnd watches; empty otherwise.
std::function<void()> beforeExit;

extern "C" void OnSignal(int)
{
    const int saved = errno;
    const char byte = 1;
    // Non-blocking: a burst of signals that fills the pipe loses nothing, one byte is enough.
    [[maybe_unused]] const ssize_t n = ::write(pipeWrite, &byte, 1);
    errno = saved;
}

extern "C" void AtExit()
{
    if (beforeExit) beforeExit();
}

}  // namespace

SessionEnd::SessionEnd()
{
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) return;
    pipeRead = fds[0];
    pipeWrite = fds[1];
    struct sigaction sa {};
    sa.sa_handler = OnSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    for (int s : Signals) {
        // A signal ignored from the start stays so: run under nohup, the game
        // outlives the terminal, as asked.
        struct sigaction was {};
        if (sigaction(s, nullptr, &was) == 0 && was.sa_handler == SIG_IGN) continue;
        sigaction(s, &sa, nullptr);
        caught_ |= 1u << s;
    }
}

SessionEnd::~SessionEnd()
{
    // The program ends its own way from here on; nothing is left to run.
    beforeExit = nullptr;
    struct sigaction sa {};
    sa.sa_handler = SIG_DFL;
    sigemptyset(&sa.sa_mask);
    for (int s : Signals)
        if (caught_ & (1u << s)) sigaction(s, &sa, nullptr);
}

void SessionEnd::Watch(std::function<void()> quit, std::function<void()> exitHook)
{
    static bool registered = false;
    if (!registered) registered = std::atexit(AtExit) == 0;
    beforeExit = std::move(exitHook);

    if (pipeRead < 0) return;
    // Owned by the application, so it goes before the event dispatcher does.
    auto* notifier = new QSocketNotifier(pipeRead, QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [notifier, quit = std::move(quit)] {
        char bytes[64];
        while (::read(pipeRead, bytes, sizeof bytes) > 0) {
        }
        // Once is enough: the quit ends the program.
        notifier->setEnabled(false);
        quit();
    });
}

}  // namespace plomvik
