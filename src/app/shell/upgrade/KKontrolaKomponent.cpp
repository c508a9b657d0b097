/*
 * Has the server check the branch's components and turns the single text it returns into a list of
 * failure lines, which the caller can take as it is or have shown to the user.
 */
#include "app/shell/upgrade/KKontrolaKomponent.h"

#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "platform/UserInteraction.h"

QString SqlKontrolyKomponent()
{
    return QStringLiteral("SET :Result = Kontrola_Komponent()");
}

QStringList KontrolaKomponent(TKSQLConnection& session)
{
    // Empty parts are skipped so that an empty answer gives an empty list, which
    // ZobrazKontroluKomponent reads as no error found; otherwise it would give one blank line,
    // counted as a failure.
    return session.DejSQLStr(SqlKontrolyKomponent()).split(u'\n', Qt::SkipEmptyParts);
}

void ZobrazKontroluKomponent(TKSQLConnection& session)
{
    QStringList chyby;
    {
        TWaitCursor kurzor(crSQLWait);
        chyby = KontrolaKomponent(session);
    }
    if (chyby.isEmpty())
        ZobrazZpravu(QStringLiteral("Kontrola syntaxe komponent nenašla žádnou chybu."));
    else
        ZobrazVarovani(QStringLiteral("Kontrola syntaxe komponent našla chyby (%1):\r\n").arg(chyby.size())
                       + chyby.join(QStringLiteral("\r\n")));
}
