#include "platform/KontrolaUniku.h"

#if defined(__SANITIZE_ADDRESS__)
#include <QDir>
#include <QElapsedTimer>
#include <QThread>
#include <QThreadPool>
#include <sanitizer/lsan_interface.h>
#endif

void ZkontrolujUnikyPredKoncem()
{
#if defined(__SANITIZE_ADDRESS__)
    // Threads still ending would hold blocks the check cannot see: wait until
    // one thread is left or their count has stood still for a fifth of a
    // second (the mail programs keep a resolver's thread).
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
    __lsan_do_leak_check();
#endif
}
