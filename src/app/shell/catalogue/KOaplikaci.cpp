/*
 * Makes the version text, compares and unpacks versions, and supplies the query for logged-in
 * users. The functions are independent of each other and keep no state.
 */
#include "app/shell/catalogue/KOaplikaci.h"

#include <QStringList>

QString TextVerzeOAplikaci(const QString& verzeAplikace)
{
    // Missing parts read as "0": "3.1" gives "Verze: 3.1, release 0 (build 0)". Parts after the
    // fourth are ignored.
    const QStringList cisla = verzeAplikace.split(QLatin1Char('.'));
    return QStringLiteral("Verze: %1.%2, release %3 (build %4)")
        .arg(cisla.value(0, QStringLiteral("0")), cisla.value(1, QStringLiteral("0")),
            cisla.value(2, QStringLiteral("0")), cisla.value(3, QStringLiteral("0")));
}

bool JeVerzeNizsi(const TKVerze& nainstalovana, const TKVerze& minimum)
{
    // Defined as the negation of JeVerzeAktualni, so the two answers cannot contradict each other.
    return !JeVerzeAktualni(nainstalovana, minimum);
}

TKVerze VerzeZeSlova(quint32 slovo)
{
    // One byte per part, highest first: 0x01020304 gives 1, 2, 3, 4. No part can exceed 255.
    return {int(slovo >> 24), int((slovo >> 16) & 0xFF), int((slovo >> 8) & 0xFF), int(slovo & 0xFF)};
}

QString SqlPrihlasenychUzivatelu()
{
    // Sessions are matched on both client number and login name, and the subquery drops the logins
    // marked as developers.
    return QStringLiteral("SELECT USER USER_LOGNAME_CLNTS, NET_ADDRESS, CLIENT_NUMBER, REQ_PROC_TIME\r\n"
                          " from\r\n"
                          "    _SysExt.TCLNTS, _IV_LOGGED_USERS \r\n"
                          " where\r\n"
                          "   _SysExt.TCLNTS.CLIENT_PROGRAM_CLNTS = \"LUMRAVIA\" and \r\n"
                          "   _IV_LOGGED_USERS.CLIENT_NUMBER = _SysExt.TCLNTS.CLIENT_NUMBER_CLNTS and\r\n"
                          "   _IV_LOGGED_USERS.LOGIN_NAME    = _SysExt.TCLNTS.USER_LOGNAME_CLNTS and\r\n"
                          "   not (SELECT VYVOJAR_UZIVA from TUZIVA where WBLOGNM_UZIVA = "
                          "_IV_LOGGED_USERS.LOGIN_NAME) and\r\n"
                          "   _IV_LOGGED_USERS.STATE <> 10\r\n"
                          " order by USER_LOGNAME_CLNTS");
}
