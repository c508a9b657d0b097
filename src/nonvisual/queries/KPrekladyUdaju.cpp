/*
 * Derives a field's table and key from the end of its name, checks all three names against the
 * data dictionary and only then writes them into a select. DejPuvodniText runs that select with
 * the object's ID bound.
 */
#include "nonvisual/queries/KPrekladyUdaju.h"

#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKDatovySlovnik.h"

namespace {

constexpr int DelkaPriponyTabulky = 5;

// Always throws, so the checks that call it need no return after it.
void Neznamy(const QString& nazev)
{
    throw ExceptLumravia(QStringLiteral("Údaj %s datový slovník nezná, jeho překlad nelze upravit."), {nazev},
                         kve_Stredni, nullptr, QStringLiteral("Execute"), QStringLiteral("*DLG*"));
}

} // namespace

QString SqlPuvodnihoTextu(const TKDatovySlovnik& slovnik, const QString& nazevFieldu)
{
    const QString nazev = nazevFieldu.toUpper();
    if (nazev.size() <= DelkaPriponyTabulky || !slovnik.DejField(nazev))
        Neznamy(nazevFieldu);
    // NAZEV_OBJCT gives OBJCT, hence the table TOBJCT and the key ID_OBJCT. The size check above
    // guarantees that something precedes these five characters.
    const QString pripona = nazev.right(DelkaPriponyTabulky);
    const QString tabulka = QStringLiteral("T") + pripona;
    const QString klic = QStringLiteral("ID_") + pripona;
    if (!slovnik.DejEntitu(tabulka) || !slovnik.DejField(klic))
        Neznamy(nazevFieldu);
    return QStringLiteral("SET :RESULT = (SELECT %1 FROM %2 WHERE %3 = :<Id)")
        .arg(QuotedSQLIdent(nazev), QuotedSQLIdent(tabulka), QuotedSQLIdent(klic));
}

QString DejPuvodniText(TKSQLConnection& session, const TKDatovySlovnik& slovnik, const QString& nazevFieldu,
                       const QString& idObjct)
{
    return session.DejSQLStr(SqlPuvodnihoTextu(slovnik, nazevFieldu), QString(), {SQLArgId(QStringLiteral("Id"), idObjct)});
}
