/*
 * Keeps a SELECT over TELADR in step with three optional filters. A setter that brings a new value
 * goes through Zmen, which rebuilds the command text in Stabilizuj, while the IDs are bound only
 * in DoBeforeOpen. The text and the binding must therefore test the same filters for emptiness.
 */
#include "nonvisual/datasets/TKWQuerySezElAdr.h"

#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKGlobInfo.h"

TKWQuerySezElAdr::TKWQuerySezElAdr(TComponent* owner) : TKWQuery(owner)
{
    Stabilizuj();
}

TKWQuerySezElAdr::~TKWQuerySezElAdr() = default;

void TKWQuerySezElAdr::SetIdKontakt(const QString& value)
{
    // IdNaCislo is called only for the exception it raises on a bad ID. It comes before Zmen, so a
    // refused value leaves the old filter and command text in place.
    if (!value.isEmpty())
        IdNaCislo(value);
    Zmen(FIdKontakt, value);
}

void TKWQuerySezElAdr::SetIdVazby(const QString& value)
{
    if (!value.isEmpty())
        IdNaCislo(value);
    Zmen(FIdVazby, value);
}

void TKWQuerySezElAdr::SetTypyAdres(const QString& value)
{
    Zmen(FTypyAdres, value);
}

void TKWQuerySezElAdr::Zmen(QString& hodnota, const QString& nova)
{
    if (hodnota == nova)
        return;
    hodnota = nova;
    Stabilizuj();
}

// The contact and the relation travel as host variables; the kinds are
// letters written as literals.
QString TKWQuerySezElAdr::Podminka() const
{
    QString podminka;
    if (!FIdKontakt.isEmpty())
        podminka = QStringLiteral("ID_SUBJC_ELADR = :IdKontakt");
    if (!FIdVazby.isEmpty())
        podminka += (podminka.isEmpty() ? QString() : QStringLiteral(" or ")) + QStringLiteral("ID_VAZBY_ELADR = :IdVazby");
    if (FTypyAdres.isEmpty())
        return podminka.isEmpty() ? QStringLiteral("FALSE") : podminka;
    // The brackets matter because "and" binds tighter than "or". With both IDs set, the kinds
    // would otherwise restrict only the relation's half of the condition.
    if (!podminka.isEmpty())
        podminka = QLatin1Char('(') + podminka + QStringLiteral(") and ");
    QStringList typy;
    for (QChar typ : FTypyAdres)
        typy << QuotedSQLStr(QString(typ));
    // One kind gives an equality and several give a list: "E" ends in TYP_ELADR = the quoted E,
    // "ET" in TYP_ELADR in (...) with both letters quoted.
    podminka += typy.size() == 1 ? QStringLiteral("TYP_ELADR = ") + typy.front()
                                 : QStringLiteral("TYP_ELADR in (") + typy.join(QLatin1Char(',')) + QLatin1Char(')');
    return podminka + QStringLiteral(" and ADR_ELADR <> \"\"");
}

bool TKWQuerySezElAdr::Stabilizuj()
{
    // An index is named only when exactly one of the two IDs is set. With both, the "or" spans two
    // columns that neither index covers together.
    QString index;
    if (!FIdKontakt.isEmpty() && FIdVazby.isEmpty())
        index = QStringLiteral("index IDX_ID_SUBJC_TYP_PORADI_ELADR");
    else if (FIdKontakt.isEmpty() && !FIdVazby.isEmpty())
        index = QStringLiteral("index IDX_ID_VAZBY_TYP_PORADI_ELADR");
    const bool anonym = GlobInfo && !FIdKontakt.isEmpty() && FIdKontakt == GlobInfo->IdNoNameOsoba;
    const QString poradi = anonym ? QStringLiteral("TYP_ELADR, ADR_ELADR") : QStringLiteral("TYP_ELADR, PORADI_ELADR");
    // Remembered before the text changes, so a query that was open and got closed by the change is
    // opened again.
    const bool otevreno = Active();
    SetCommandText(QStringLiteral("SELECT * from TELADR ") + index + QStringLiteral(" where ") + Podminka()
                   + QStringLiteral(" order by ") + poradi);
    if (otevreno && !Active())
        Open();
    return TKWQuery::Stabilizuj();
}

void TKWQuerySezElAdr::DoBeforeOpen()
{
    // The parameter is in the text only when its filter is set, so it is looked up under the same
    // test as in Podminka.
    if (!FIdKontakt.isEmpty())
        ParamByName(QStringLiteral("IdKontakt"))->SetAsLargeInt(IdNaCislo(FIdKontakt));
    if (!FIdVazby.isEmpty())
        ParamByName(QStringLiteral("IdVazby"))->SetAsLargeInt(IdNaCislo(FIdVazby));
    TKWQuery::DoBeforeOpen();
}

void TKWQuerySezElAdr::DoJoinedInsert(QString& condition)
{
    condition.clear();
}
