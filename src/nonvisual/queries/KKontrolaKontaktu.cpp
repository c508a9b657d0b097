/*
 * Builds the statements around saving a contact and runs them. The Dotaz functions only pair a
 * statement's text with its bound arguments and send nothing; PocetKontroly and JedinaShoda run
 * what they are handed, and NastavVychoziEmail calls the server itself. For index words and for
 * persons, the count and the id statement are made from the same condition, so the lowest id is
 * the one match exactly when the count is 1. The parameter names in the text and in the arguments
 * have to agree.
 */
#include "nonvisual/queries/KKontrolaKontaktu.h"

#include "nonvisual/framework/TKSQLConnection.h"

#include <QRegularExpression>

namespace {

TKSQLArg ArgNazev(const QString& nazev)
{
    return SQLArgText(QStringLiteral("Nazev"), nazev);
}

TKSQLArg ArgSlovo(const QString& slovo)
{
    return SQLArgText(QStringLiteral("Slovo"), slovo);
}

const QString OrganizaceNazvu = QStringLiteral(
    "from TOBJCT where TRIDA_OBJCT = \"OBSUOR\" and not DELETED_OBJCT and NAZEV_OBJCT = :<Nazev");
// The count and the id statement both append this text, so they look at the same rows. Each caller
// opens the bracket before it and closes it after it.
const QString SlovaOrganizaci = QStringLiteral("from TWORDS index IDX_TEXT_TRIDA_WORDS where TEXT_WORDS = :<Slovo "
                                               "and TRIDA_WORDS = \"OBSUOR\"");

} // namespace

QString NejdelsiSlovoNazvu(const QString& nazev)
{
    static const QRegularExpression oddelovac(QStringLiteral("[^\\p{L}\\p{N}]+"));
    QString nejdelsi;
    // The strict comparison keeps the first of equally long words: "Nova Dana s.r.o." splits into
    // nova, dana, s, r, o and gives "nova". A name without a word of two characters gives an empty
    // text.
    for (const QString& slovo : nazev.toLower().split(oddelovac, Qt::SkipEmptyParts))
        if (slovo.size() >= 2 && slovo.size() > nejdelsi.size())
            nejdelsi = slovo;
    // The cut to 60 characters comes after the choice, so longer words still compete with their
    // full length.
    return nejdelsi.left(60);
}

TKDotaz DotazOrganizaceStejnehoNazvu(const QString& nazev)
{
    return {QStringLiteral("SET :Result = (SELECT count(*) ") + OrganizaceNazvu + QLatin1Char(')'), {ArgNazev(nazev)}};
}

TKDotaz DotazPocetSlovaOrganizaci(const QString& slovo)
{
    return {QStringLiteral("SET :Result = (SELECT count(*) ") + SlovaOrganizaci + QLatin1Char(')'), {ArgSlovo(slovo)}};
}

TKDotaz DotazIdSlovaOrganizaci(const QString& slovo)
{
    return {QStringLiteral("SET :Result = (SELECT Min(ID_WORDS) ") + SlovaOrganizaci + QLatin1Char(')'),
            {ArgSlovo(slovo)}};
}

TKDotaz DotazUzivateleJmena(const QString& jmeno)
{
    // The class is compared by its beginning (.=), so codes that continue "OBSUOSUZ" count as
    // users too, whereas organisations above are compared with a plain equals sign.
    return {QStringLiteral("SET :Result = (SELECT count(*) from TOBJCT where TRIDA_OBJCT .= \"OBSUOSUZ\" "
                           "and not DELETED_OBJCT and NAZEV_OBJCT = :<Nazev)"),
            {ArgNazev(jmeno)}};
}

// Returns a bare condition without "where", so that it fits behind any select over TOBJCT. Its
// parameters are the ones ArgumentyShodyOsoby binds for the same rule; a change to one switch
// needs the same change in the other.
QString PodminkaShodyOsoby(TShodaOsoby shoda)
{
    // "OBSUOSUZ" also begins with "OBSUOS", so a new person is compared with users as well.
    const QString osoby = QStringLiteral("TRIDA_OBJCT .= \"OBSUOS\" and not DELETED_OBJCT and ");
    switch (shoda) {
    case TShodaOsoby::JmenoADatum:
        // The cast drops the time of day from the stored moment; otherwise a value with a time
        // would never equal the bound date.
        return osoby + QStringLiteral("NAZEV_OBJCT = :<Nazev and CAST(DAT_VZNIK_OBJCT as date) = :<Narozeni");
    case TShodaOsoby::Jmeno:
        return osoby + QStringLiteral("NAZEV_OBJCT = :<Nazev");
    case TShodaOsoby::Prijmeni:
        break;
    }
    // The surname is looked up in a subselect, which keeps TOBJCT the only table the outer
    // statement has to name.
    return osoby + QStringLiteral("ID_OBJCT in (SELECT ID_OSOBY from TOSOBY where PRIJMENI_OSOBY = :<Prijmeni)");
}

// Binds only what the rule's condition mentions. For Jmeno, for instance, the surname and the
// birth date are ignored and may be empty.
TKSQLArgs ArgumentyShodyOsoby(TShodaOsoby shoda, const QString& jmeno, const QString& prijmeni, const QDate& narozeni)
{
    switch (shoda) {
    case TShodaOsoby::JmenoADatum:
        return {ArgNazev(jmeno), SQLArgDate(QStringLiteral("Narozeni"), narozeni)};
    case TShodaOsoby::Jmeno:
        return {ArgNazev(jmeno)};
    case TShodaOsoby::Prijmeni:
        break;
    }
    return {SQLArgText(QStringLiteral("Prijmeni"), prijmeni)};
}

TKDotaz DotazPocetShodOsoby(TShodaOsoby shoda, const QString& jmeno, const QString& prijmeni, const QDate& narozeni)
{
    return {QStringLiteral("SET :Result = (SELECT count(*) from TOBJCT where ") + PodminkaShodyOsoby(shoda) +
                QLatin1Char(')'),
            ArgumentyShodyOsoby(shoda, jmeno, prijmeni, narozeni)};
}

TKDotaz DotazIdShodyOsoby(TShodaOsoby shoda, const QString& jmeno, const QString& prijmeni, const QDate& narozeni)
{
    return {QStringLiteral("SET :Result = (SELECT Min(ID_OBJCT) from TOBJCT where ") + PodminkaShodyOsoby(shoda) +
                QLatin1Char(')'),
            ArgumentyShodyOsoby(shoda, jmeno, prijmeni, narozeni)};
}

QString PopisShodyOsoby(TShodaOsoby shoda)
{
    switch (shoda) {
    case TShodaOsoby::JmenoADatum:
        return QStringLiteral("Shoda jména, příjmení a data narození");
    case TShodaOsoby::Jmeno:
        return QStringLiteral("Shoda jména a příjmení");
    case TShodaOsoby::Prijmeni:
        break;
    }
    return QStringLiteral("Shoda příjmení");
}

TKDotaz DotazPosledniZmenaHodnot(const QString& idObjektu)
{
    // Max always answers with one value: null when the object has no such event.
    return {QStringLiteral("SET :Result = (SELECT Max(DAT_OBJES) from TOBJES index IDX_KOMPLEX_PVL_OBJES "
                           "where ID_OBJCT_OBJES = :<IdObjct and TYPE_OBJES = \"V\" and SUBSYS_OBJES = \"VAL\")"),
            {SQLArgId(QStringLiteral("IdObjct"), idObjektu)}};
}

TKDotaz DotazZamenaAdresVazeb(const QString& idKontaktu)
{
    // The formula swaps both values in one pass: 1 gives -1+3 = 2 and 2 gives -2+3 = 1. Two
    // updates in a row would merge them, as the second would also catch the rows the first had
    // just changed. The condition on 1 and 2 is needed because a 0 would become 3. The contact may
    // stand on either side of a relation, so its id is bound twice.
    return {QStringLiteral("UPDATE TVVADR SET IDI_POST_VVADR = (-IDI_POST_VVADR+3) WHERE IDI_POST_VVADR in (1, 2) "
                           "AND EXISTS (SELECT * from TVAZBY index IDX_ID_VAZBY where ID_VAZBY = ID_VAZBY_VVADR "
                           "AND (ID_A_VAZBY = :<IdA or ID_B_VAZBY = :<IdB))"),
            {SQLArgId(QStringLiteral("IdA"), idKontaktu), SQLArgId(QStringLiteral("IdB"), idKontaktu)}};
}

TKDotaz DotazZapisVatno(const QString& vatno, const QString& idOrganizace, const QString& stat)
{
    return {QStringLiteral("CALL Zapis_Vatno_Organ(:<VatNo, :<IdOrgan, :<Zeme)"),
            {SQLArgText(QStringLiteral("VatNo"), vatno), SQLArgId(QStringLiteral("IdOrgan"), idOrganizace),
             SQLArgText(QStringLiteral("Zeme"), stat)}};
}

TKDotaz DotazIdVychozihoEmailu(const QString& idKontaktu)
{
    return {QStringLiteral("SET :Result = Dej_Id_Dflt_El_Adr(null, :<IdKontakt, \"E\")"),
            {SQLArgId(QStringLiteral("IdKontakt"), idKontaktu)}};
}

void NastavVychoziEmail(TKSQLConnection& session, const QString& idKontaktu, const QString& idElAdr)
{
    // A contact's own default is its first address: without a relation
    // there is no fixed choice to cancel on the server.
    if (!idElAdr.isEmpty())
        session.ProvedSQL(QStringLiteral("CALL Nastav_Id_Dflt_El_Adr(null, :<IdElAdr, :<IdKontakt)"),
                          {SQLArgId(QStringLiteral("IdElAdr"), idElAdr),
                           SQLArgId(QStringLiteral("IdKontakt"), idKontaktu)});
    // Runs with or without an address, and last, so that it works on the order the call above has
    // left.
    session.ProvedSQL(QStringLiteral("CALL Uprav_Poradi_Eladr(:<IdSubjc, null, \"EMTF\")"),
                      {SQLArgId(QStringLiteral("IdSubjc"), idKontaktu)});
}

int PocetKontroly(TKSQLConnection& session, const TKDotaz& dotaz)
{
    return session.DejSQLInt(dotaz.Sql, 0, dotaz.Args);
}

// The id statement is sent only for a count of exactly 1: a count of 0 gives an empty text, 1 the
// id and 3 gives "*", which cannot be mistaken for an id.
QString JedinaShoda(TKSQLConnection& session, const TKDotaz& pocet, const TKDotaz& id)
{
    const int n = PocetKontroly(session, pocet);
    if (n > 1)
        return QStringLiteral("*");
    if (n == 0)
        return {};
    // The two statements run one after the other, so the match may be gone by now. The lowest id
    // is then no positive number and the answer is empty, as for no match.
    const qint64 nalez = session.DejSQLInt64(id.Sql, 0, id.Args);
    return nalez > 0 ? QString::number(nalez) : QString();
}
