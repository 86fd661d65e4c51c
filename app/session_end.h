#pragma once
// The desktop session ending under the game: SIGTERM at shutdown, SIGHUP when
// the terminal or the session goes, SIGINT, or the X display going away. Each
// is met as a quit, so the records earned since start-up are not lost.

#include <functional>

namespace plomvik {

class SessionEnd {
public:
    // Catches the three signals at once (those not ignored already); until
    // Watch, they are held back.
    SessionEnd();
    ~SessionEnd();
    SessionEnd(const SessionEnd&) = delete;
    SessionEnd& operator=(const SessionEnd&) = delete;

    // quit runs in the event loop, once, for the first of the signals.
    // beforeExit runs when something ends the process with exit() while this
    // object lives, as the window system's plugin does when the display is
    // gone; by then no window may be touched. Needs the QCoreApplication.
    void Watch(std::function<void()> quit, std::function<void()> beforeExit);

private:
    unsigned caught_ = 0;  // a bit per signal number caught
};

}  // namespace plomvik
