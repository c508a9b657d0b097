#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace test {

// Runs the main loop until done() holds or the time is up.
template <class F>
bool WaitUntil(F done, int ms = 10000)
{
    QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
    return true;
}

// Keeps the main loop running for a while (to show that nothing arrives).
inline void Idle(int ms)
{
    WaitUntil([] { return false; }, ms);
}

} // namespace test
