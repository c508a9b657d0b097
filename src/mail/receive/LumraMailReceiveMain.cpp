// The mail receiver without a window: lumra-mail-receive [--service]
// [/DB=server] [/APPL=branch] [/USR=login] [/PWD=password] [/NODELETE]
// [/FAX] [/ISDS=OFF|TEST] [/ISDSONLY] [/TIMEOUT=seconds]; the import
// command: lumra-mail-receive --import [--folder=ID] [/DB=...] FILE...
#include "mail/receive/TSluzbaReceive.h"
#include "platform/AppContext.h"
#include "platform/DateUtils.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    UstalMistniZonu();
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("lumra-mail-receive"));
    QCoreApplication::setApplicationVersion(QStringLiteral(LUMRA_VERSION));
    QStringList parametry = QCoreApplication::arguments().mid(1);
    const bool sluzba = parametry.removeAll(QStringLiteral("--service")) > 0;
    const bool import = parametry.removeAll(QStringLiteral("--import")) > 0;
    TScopedAppContext kontext;
    TSluzbaReceive prijimac(sluzba && !import);
    if (import)
        return int(prijimac.Importuj(parametry));
    if (const std::optional<TKKodUkonceni> kod = prijimac.Start(parametry))
        return int(*kod);
    return QCoreApplication::exec();
}
