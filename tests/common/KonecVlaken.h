#pragma once

#include <QDir>
#include <QElapsedTimer>
#include <QThread>
#include <QThreadPool>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace test {

// The leak check that runs at the process's exit now and then crashed
// ("Tracer caught signal 11" while scanning a range), failing a program
// whose tests had all passed: by then the application and the plugins it
// loaded are being torn down. So main runs the check itself before it
// returns, once the global pool's threads and those on their way out are
// gone (until one thread is left or their count has stood still for a
// fifth of a second: the mail programs keep a resolver's thread). What the
// application still owns is reachable then and no leak; the check at exit
// does not run again.
inline void ZkontrolujUnikyPredKoncem()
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
#if defined(__SANITIZE_ADDRESS__)
    __lsan_do_leak_check();
#endif
}

} // namespace test

#if defined(__SANITIZE_ADDRESS__)
// Checked while the application lives, the font library's cache looks lost:
// it refers to its blocks by offsets, which the check cannot follow.
#define LUMRA_POTLACENE_UNIKY                                                                                          \
    extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
#else
#define LUMRA_POTLACENE_UNIKY
#endif
