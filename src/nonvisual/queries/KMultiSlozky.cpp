/*
 * Builds and runs the SQL of a folder tree whose folders lie in TOBJCT and in a table of their
 * class. TabulkaSlozekTridy picks that table, and the statements that join it pass its name
 * through Tabulka, which refuses whatever is not a plain name; all other input is bound.
 * DotazPotomkuSlozky makes the statement whose rows NactiMultiSlozky reads by column name, so the
 * select list and the reader have to change together.
 */
#include "nonvisual/queries/KMultiSlozky.h"

#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/data/TField.h"

#include <QRegularExpression>

namespace {

// A table of the dictionary is a plain name; anything else is refused
// before it reaches a statement.
QString Tabulka(const QString& tabulka)
{
    // One letter and 1 to 30 further characters, so 2 to 31 in all: "TOBJCT" passes, while an
    // empty text, "T" or a name with a blank or a quote raises.
    static const QRegularExpression jmeno(QStringLiteral("^[A-Za-z][A-Za-z0-9_]{1,30}$"));
    if (!jmeno.match(tabulka).hasMatch())
        throw ExceptLumravia(QStringLiteral("Neplatný název tabulky složek: %s"), {tabulka}, kve_Stredni, nullptr,
                             QStringLiteral("SelectNaPotomky"));
    return QuotedSQLIdent(tabulka);
}

// "ID_" and the table's name without its first letter: its ID column.
QString SloupecId(const QString& tabulka)
{
    // "TSLOZK" gives "ID_SLOZK". The name is not checked here; the statements that use this column
    // also pass the table through Tabulka, whose exception stops them.
    return QuotedSQLIdent(QStringLiteral("ID_") + tabulka.mid(1, 30));
}

} // namespace

QString TabulkaSlozekTridy(const QString& vlastniTabulka, const QStringList& tabulky)
{
    // TOBJCT does not count as a class's table, in whatever case it is written, because the
    // statements already select from it and would join it to itself.
    if (!vlastniTabulka.isEmpty() && vlastniTabulka.compare(QLatin1String("TOBJCT"), Qt::CaseInsensitive) != 0)
        return vlastniTabulka;
    // Read from the back, so the last suitable entry wins: TOBJCT, TSUBJC, TOSOBY gives TOSOBY.
    // With none left the answer is empty, which Tabulka refuses, so a caller has to test for it
    // before building a statement.
    for (auto i = tabulky.crbegin(); i != tabulky.crend(); ++i)
        if (i->compare(QLatin1String("TOBJCT"), Qt::CaseInsensitive) != 0)
            return *i;
    return QString();
}

TKDotazSlozek DotazOsobnihoKorene(const QString& kodTridy, const QString& idUzivatele)
{
    // With several roots min takes the lowest ID, and with none the result is null.
    return {QStringLiteral("SET :Result = (SELECT min(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT = :<KodTridy"
                           " AND TYP_OBJCT = %1 AND ID_OWNUSR_OBJCT = :<IdUzivatele AND NOT DELETED_OBJCT)")
                .arg(TypOsobnihoKorene),
            {SQLArgText(QStringLiteral("KodTridy"), kodTridy), SQLArgId(QStringLiteral("IdUzivatele"), idUzivatele)}};
}

TKDotazSlozek DotazMaSlozky(const QString& tabulka, const QString& idOtce)
{
    // The join limits the test to children that have a row in the class's table; other objects
    // under the parent do not count.
    return {QStringLiteral("SET :Result = Exists(SELECT ID_OBJCT FROM TOBJCT, ") + Tabulka(tabulka) +
                QStringLiteral(" WHERE OTEC_OBJCT = :<IdOtce AND ID_OBJCT = ") + SloupecId(tabulka) +
                QStringLiteral(" AND NOT DELETED_OBJCT)"),
            {SQLArgId(QStringLiteral("IdOtce"), idOtce)}};
}

TKDotazSlozek DotazPotomkuSlozky(const QString& tabulka, const QString& idOtce, bool sdilene,
                                 const QString& idUzivatele)
{
    TKDotazSlozek d;
    // The outer select exists for JE_TO_OTEC. Inside Exists over TOBJCT, ID_OBJCT would mean the
    // subselect's own row, so the folder's ID is carried out under the name OTEC_XXX. JE_TO_OTEC
    // is true for any undeleted child, not only for folders of the given table.
    d.Sql = QStringLiteral("SELECT OBJEKTY.*, (Exists(SELECT * FROM TOBJCT WHERE OTEC_OBJCT = OTEC_XXX"
                           " AND NOT DELETED_OBJCT)) AS JE_TO_OTEC FROM (SELECT ID_OBJCT, TRIDA_OBJCT, NAZEV_OBJCT,"
                           " TYP_OBJCT, Exists(SELECT * FROM TSLOZK WHERE ID_SLOZK = ID_OBJCT) AS SLOZKA_OBJCT,"
                           " PORADI_OBJCT, ID_OWNUSR_OBJCT, ID_OBJCT AS OTEC_XXX FROM TOBJCT, ") +
            Tabulka(tabulka) + QStringLiteral(" WHERE OTEC_OBJCT = :<IdOtce AND ID_OBJCT = ") + SloupecId(tabulka) +
            QStringLiteral(" AND NOT DELETED_OBJCT");
    d.Args = {SQLArgId(QStringLiteral("IdOtce"), idOtce)};
    if (sdilene) {
        // The folder's owner is the group: a relation of role 140 must lead from the user (side A)
        // to that owner (side B). The user's id is bound only in this branch, the only one whose
        // text names it.
        d.Sql += QStringLiteral(" AND (TYP_OBJCT = %1 AND Exists(SELECT ID_VAZBY FROM TVAZBY WHERE ID_A_VAZBY ="
                                " :<IdUzivatele AND ID_B_VAZBY = ID_OWNUSR_OBJCT AND ID_ROLES_VAZBY = 140))")
                     .arg(TypSkupinoveSlozky);
        d.Args.push_back(SQLArgId(QStringLiteral("IdUzivatele"), idUzivatele));
    } else {
        d.Sql += QStringLiteral(" AND (TYP_OBJCT <> %1)").arg(TypSkupinoveSlozky);
    }
    // The bracket closes the inner select opened by "FROM (" above. Folders with the same order
    // number are sorted by name.
    d.Sql += QStringLiteral(") AS OBJEKTY ORDER BY PORADI_OBJCT, NAZEV_OBJCT");
    return d;
}

std::vector<TKRadekMultiSlozky> NactiMultiSlozky(TKSQLConnection& session, const TKDotazSlozek& dotaz)
{
    std::vector<TKRadekMultiSlozky> radky;
    TKCteni cteni(&session, dotaz.Sql, dotaz.Args);
    for (TDataSet& data = cteni.Data(); !data.Eof(); data.Next()) {
        const auto pole = [&data](const char* jmeno) { return data.FieldByName(QString::fromLatin1(jmeno)); };
        TKRadekMultiSlozky r;
        r.Id = pole("ID_OBJCT")->AsString();
        r.Trida = pole("TRIDA_OBJCT")->AsString();
        r.Nazev = pole("NAZEV_OBJCT")->AsString();
        r.Typ = pole("TYP_OBJCT")->AsInteger();
        r.JeSlozka = pole("SLOZKA_OBJCT")->AsBoolean();
        r.Poradi = pole("PORADI_OBJCT")->AsInteger();
        // A folder without an owner gets 0. The ID goes through text because it is 64 bits wide.
        r.IdOwnUsr = pole("ID_OWNUSR_OBJCT")->IsNull() ? 0 : pole("ID_OWNUSR_OBJCT")->AsString().toLongLong();
        r.JeOtec = pole("JE_TO_OTEC")->AsBoolean();
        radky.push_back(r);
    }
    return radky;
}

TKDotazSlozek DotazNoveMultiSlozky(const QString& kodTridy, const QString& nazev, qint64 idOwnUsr,
                                   const QString& idOtce)
{
    // An owner of 0 or less is sent as null, which matches the 0 NactiMultiSlozky gives a folder
    // without an owner.
    return {QStringLiteral("SET :Result = CREATE_OBJCT( :<KodTridy, :<Nazev, :<IdOwnUsr, null, null, :<IdOtce )"),
            {SQLArgText(QStringLiteral("KodTridy"), kodTridy), SQLArgText(QStringLiteral("Nazev"), nazev),
             idOwnUsr > 0 ? SQLArgInt(QStringLiteral("IdOwnUsr"), idOwnUsr)
                          : SQLArgIdNebNull(QStringLiteral("IdOwnUsr"), QString()),
             SQLArgId(QStringLiteral("IdOtce"), idOtce)}};
}

qint64 VytvorMultiSlozku(TKSQLConnection& session, const QString& kodTridy, const QString& nazev, qint64 idOwnUsr,
                         const QString& idOtce)
{
    const TKDotazSlozek d = DotazNoveMultiSlozky(kodTridy, nazev, idOwnUsr, idOtce);
    return session.DejSQLInt64(d.Sql, 0, d.Args);
}

// The ID picks at most one row, so any count of changed rows but 1 means the name was not written.
// An ID that no longer exists therefore raises the same message as a missing right.
void PrejmenujMultiSlozku(TKSQLConnection& session, const QString& id, const QString& nazev)
{
    // A folder the user may not change is left as it was: say so.
    if (session.ProvedSQL(QStringLiteral("UPDATE TOBJCT SET NAZEV_OBJCT = :<Nazev WHERE ID_OBJCT = :<Id"),
                          {SQLArgText(QStringLiteral("Nazev"), nazev), SQLArgId(QStringLiteral("Id"), id)}) != 1)
        throw ExceptLumravia(QStringLiteral("Složku nelze přejmenovat: nemáte právo ji změnit."), {}, kve_Stredni,
                             nullptr, QStringLiteral("MyEdited"), QStringLiteral("*DLG*"));
}

void PrecislujPodslozky(TKSQLConnection& session, const QString& idOtce, const QString& kodTridy, int hloubka)
{
    session.ProvedSQL(QStringLiteral("CALL Precisluj_Sourozence( :<IdOtce, :<KodTridy, true, :<Hloubka )"),
                      {SQLArgId(QStringLiteral("IdOtce"), idOtce), SQLArgText(QStringLiteral("KodTridy"), kodTridy),
                       SQLArgInt(QStringLiteral("Hloubka"), hloubka)});
}
