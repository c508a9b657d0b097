// The mail sender without a window: lumra-mail-send [--service]
// [/DB=server] [/APPL=branch] [/USR=login] [/PWD=password]
// [/FAX] [/ISDS=OFF|TEST] [/ISDSONLY] [/TIMEOUT=seconds].
#include "mail/send/TSluzbaSend.h"
#include "platform/AppContext.h"
#include "platform/DateUtils.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    UstalMistniZonu();
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("lumra-mail-send"));
    QCoreApplication::setApplicationVersion(QStringLiteral(LUMRA_VERSION));
    QStringList parametry = QCoreApplication::arguments().mid(1);
    // Removed here, so Start gets only the remaining switches; the count tells whether it was
    // given.
    const bool sluzba = parametry.removeAll(QStringLiteral("--service")) > 0;
    TScopedAppContext kontext;
    TSluzbaSend odesilac(sluzba);
    // A code means the sender does not run: the process ends with it and the event loop is not
    // entered. Otherwise the loop's own exit code is returned.
    if (const std::optional<TKKodUkonceni> kod = odesilac.Start(parametry))
        return int(*kod);
    return QCoreApplication::exec();
}
