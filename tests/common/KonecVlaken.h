#pragma once

#include <QDir>
#include <QElapsedTimer>
#include <QThread>
#include <QThreadPool>

namespace test {

// The leak check at the process's exit stops every thread to read its
// stack, and now and then crashes on a thread that is just ending ("Tracer
// caught signal 11"), failing a program whose tests all passed: the global
// pool's idle threads end only as the statics go, right before the check.
// So before main returns the pool is emptied and the threads on their way
// out are awaited: until one thread is left or their count has stood still
// for a fifth of a second (the mail programs keep a resolver's thread).
inline void PockejNaKonecVlaken()
{
    QThreadPool::globalInstance()->waitForDone();
    const QDir ulohy(QStringLiteral("/proc/self/task"));
    auto pocet = [&ulohy] { return ulohy.entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(); };
    QElapsedTimer stejny;
    stejny.start();
    for (qsizetype posledni = pocet(); posledni > 1 && stejny.elapsed() < 200;) {
        QThread::msleep(5);
        if (const qsizetype ted = pocet(); ted != posledni) {
            posledni = ted;
            stejny.restart();
        }
    }
}

} // namespace test
