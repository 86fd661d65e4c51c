#include "app/file_lock.h"

#include <QDeadlineTimer>
#include <QThread>
#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <sys/file.h>
#endif

namespace plomvik {

bool LockFileWithin(int fd, int waitMs)
{
#ifdef Q_OS_UNIX
    // flock has no timeout of its own; small steps keep the wait close to the holder's release.
    constexpr int StepMs = 10;
    const QDeadlineTimer deadline(waitMs);
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
        if (errno != EWOULDBLOCK && errno != EINTR) return false;
        if (deadline.hasExpired()) return false;
        QThread::msleep(qMin<qint64>(StepMs, qMax<qint64>(1, deadline.remainingTime())));
    }
#else
    Q_UNUSED(fd);
    Q_UNUSED(waitMs);
    return false;
#endif
}

}  // namespace plomvik
