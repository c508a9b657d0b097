#include "platform/KontrolaUniku.h"

#if defined(__SANITIZE_ADDRESS__)
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <QThreadPool>
#include <sanitizer/lsan_interface.h>
#include <unistd.h>

namespace {

// Whether every thread but this one sleeps: one on its way out (freeing
// its event loop's blocks) is runnable, and the check would find its
// blocks held by nobody.
bool OstatniVlaknaSpi(const QStringList& vlakna)
{
    const QString vlastni = QString::number(gettid());
    for (const QString& vlakno : vlakna) {
        if (vlakno == vlastni)
            continue;
        QFile stav(QStringLiteral("/proc/self/task/%1/stat").arg(vlakno));
        if (!stav.open(QIODevice::ReadOnly))
            continue;
        // The state follows the name in parentheses, which may hold spaces.
        const QByteArray text = stav.readAll();
        const qsizetype konecJmena = text.lastIndexOf(')');
        const char znak = konecJmena >= 0 && konecJmena + 2 < text.size() ? text.at(konecJmena + 2) : 'S';
        if (znak != 'S' && znak != 'Z' && znak != 'X')
            return false;
    }
    return true;
}

} // namespace
#endif

void ZkontrolujUnikyPredKoncem()
{
#if defined(__SANITIZE_ADDRESS__)
    // Threads still ending would hold blocks the check cannot see: wait until
    // one thread is left, or until their count has stood still for a fifth
    // of a second with all of them asleep (the mail programs keep a
    // resolver's thread); at most three seconds on a loaded machine.
    QThreadPool::globalInstance()->waitForDone();
    const QDir ulohy(QStringLiteral("/proc/self/task"));
    auto vlakna = [&ulohy] { return ulohy.entryList(QDir::Dirs | QDir::NoDotAndDotDot); };
    QElapsedTimer celkem;
    celkem.start();
    QElapsedTimer stejny;
    stejny.start();
    for (qsizetype posledni = vlakna().size(); posledni > 1 && celkem.elapsed() < 3000;) {
        QThread::msleep(5);
        const QStringList ted = vlakna();
        if (ted.size() != posledni || !OstatniVlaknaSpi(ted)) {
            posledni = ted.size();
            stejny.restart();
        } else if (stejny.elapsed() >= 200) {
            break;
        }
    }
    __lsan_do_leak_check();
#endif
}
