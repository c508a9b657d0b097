/*
 * Offers contacts and e-mail addresses that begin with a typed text. Each of the two statement
 * builders makes both the count and the list from one condition, switched by pocet, so the number
 * announced fits the rows read. The reading functions only choose the form and run it. DejIdElAdr
 * stands apart and looks up one exact address.
 */
#include "nonvisual/queries/KNabidkaAdresatu.h"

#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/data/TField.h"

namespace {

TKSQLArg Text(const QString& text)
{
    return SQLArgText(QStringLiteral("Text"), text.trimmed());
}

int Pocet(TKSQLConnection& session, const TKDotaz& dotaz)
{
    // Turns "SELECT Count(*) ..." into "SET :Result = (SELECT Count(*) ...)". This fits only a
    // statement with a single value, so callers must build theirs with pocet true.
    return session.DejSQLInt(QStringLiteral("SET :Result = (") + dotaz.Sql + u')', 0, dotaz.Args);
}

} // namespace

TKDotaz DotazJmenNabidky(TDruhPolozekElAdr druh, const QString& text, bool pocet)
{
    const QString sloupce = pocet ? QStringLiteral("Count(*)") : QStringLiteral("ID_OBJCT, NAZEV_OBJCT");
    const QString zaklad = QStringLiteral(" from TOBJCT where NAZEV_OBJCT .= :<Text and DELETED_OBJCT = false and "
                                          "SABLONA_OBJCT = false and ");
    // Any class beginning with "OBSU" is taken here. The CASE gives distribution lists and
    // internal users 0 and everyone else 1, so the former come first, each group by name. A count
    // needs no order and gets none.
    if (druh == dpe_ElAdr)
        return {QStringLiteral("SELECT ") + sloupce + zaklad + QStringLiteral("TRIDA_OBJCT .= \"OBSU\"")
                    + (pocet ? QString()
                             : QStringLiteral(" ORDER BY CASE WHEN TRIDA_OBJCT .= \"OBSUDL\" or Exists(SELECT ID_UZIVA "
                                              "from TUZIVA where ID_UZIVA = ID_OBJCT and INTERNI_UZIVA) THEN 0 ELSE 1 "
                                              "END, NAZEV_OBJCT")),
                {Text(text)}};
    // Both remaining kinds share this statement. Its condition admits only distribution lists and
    // internal users, so the CASE above would give every row 0 and the name alone is enough to
    // sort by.
    return {QStringLiteral("SELECT ") + sloupce + zaklad
                + QStringLiteral("(TRIDA_OBJCT .= \"OBSUDL\" or (TRIDA_OBJCT .= \"OBSUOSUZ\" and Exists(SELECT "
                                 "ID_UZIVA from TUZIVA where ID_UZIVA = ID_OBJCT and INTERNI_UZIVA)))")
                + (pocet ? QString() : QStringLiteral(" ORDER BY NAZEV_OBJCT")),
            {Text(text)}};
}

TKDotaz DotazAdresNabidky(TDruhPolozekElAdr druh, const QString& text, bool pocet)
{
    // Only dpe_ElAdrInter restricts the rows to local addresses; otherwise they are merely sorted
    // to the front.
    return {QStringLiteral("SELECT ") + (pocet ? QStringLiteral("Count(*)") : QStringLiteral("ID_ELADR"))
                + QStringLiteral(" from TELADR where TYP_ELADR = \"E\" and ADR_ELADR .= :<Text")
                + (druh == dpe_ElAdrInter ? QStringLiteral(" and LOCAL_ELADR") : QString())
                + (pocet ? QString() : QStringLiteral(" ORDER BY CASE WHEN LOCAL_ELADR THEN 0 ELSE 1 END, ADR_ELADR")),
            {Text(text)}};
}

int PocetJmenNabidky(TKSQLConnection& session, TDruhPolozekElAdr druh, const QString& text)
{
    return Pocet(session, DotazJmenNabidky(druh, text, true));
}

std::vector<TKKodNazev> JmenaNabidky(TKSQLConnection& session, TDruhPolozekElAdr druh, const QString& text)
{
    return NactiKodyANazvy(session, DotazJmenNabidky(druh, text, false));
}

int PocetAdresNabidky(TKSQLConnection& session, TDruhPolozekElAdr druh, const QString& text)
{
    return Pocet(session, DotazAdresNabidky(druh, text, true));
}

QStringList AdresyNabidky(TKSQLConnection& session, TDruhPolozekElAdr druh, const QString& text)
{
    const TKDotaz d = DotazAdresNabidky(druh, text, false);
    QStringList idcka;
    TKCteni cteni(&session, d.Sql, d.Args);
    for (TSQLQuovaDataSet& data = cteni.Data(); !data.Eof(); data.Next())
        idcka << data.Fields()[0]->AsString();
    return idcka;
}

TKDotaz DotazIdElAdr(const QString& adresa)
{
    // min answers with one value even if the address is stored several times, and with null if it
    // is not stored at all. The ID is turned into text on the server because DejIdElAdr reads a
    // string. Unlike the offer's text, the address is bound untrimmed.
    return {QStringLiteral("SET :Result = (SELECT BigInt2Str(min(ID_ELADR)) from TELADR where TYP_ELADR = \"E\" and "
                           "ADR_ELADR = :<Adresa)"),
            {SQLArgText(QStringLiteral("Adresa"), adresa)}};
}

QString DejIdElAdr(TKSQLConnection& session, const QString& adresa)
{
    const TKDotaz d = DotazIdElAdr(adresa);
    return session.DejSQLStr(d.Sql, QString(), d.Args);
}
