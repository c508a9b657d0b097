/*
 * Supplies the SQL texts for a contact's sale prices and turns the user's filter choices into
 * pieces of a product list query. DejOmezeni and DejOmezeniKodu run nothing themselves; they
 * return text, where an empty string means that the piece is not used. Ids are written into the
 * text as checked numbers and the typed code as a quoted literal, while the fixed statements take
 * parameters.
 */
#include "app/products/model/KCenyProdejKontaktu.h"

#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"

namespace KCenyProdejKontaktu {

const QString SqlJenCenikem =
    QStringLiteral("SET :RESULT = (SELECT PROD_JEN_CENIKEM_SUBJC FROM TSUBJC WHERE ID_SUBJC = :<IdSubjc)");

// The first half finds price lists through the contact's relations in force at :TsAktual, the
// second adds the basic list by its id and needs no relation. Both halves must keep the same
// columns in the same order. A list without a price row for the product yields nothing.
const QString SqlCen = QStringLiteral(
    "SELECT\r\n"
    "  CISLO_OBJCT, NAZEV_OBJCT,\r\n"
    "  Cen_Dej_Prod_Cenu_AsString ( :IdSubjc, :IdProdu, :TsAktual, ID_B_VAZBY ) as CENA_STR_CNPOB,\r\n"
    "  PRIORITA_CNPRO, ID_OBJCT\r\n"
    "from\r\n"
    "  TVAZBY, TOBJCT, TCNPRO, TCNPOB\r\n"
    "where\r\n"
    "  ID_A_VAZBY = :IdSubjc and ID_ROLES_VAZBY = TypVaz_SmluvPartner and\r\n"
    "  ID_OBJCT = ID_B_VAZBY and TRIDA_OBJCT .= \"OBDMSMCP\" and\r\n"
    "  Dej_Vysledek_OR( DT_ACTUAL_START_VAZBY = null, DT_ACTUAL_START_VAZBY <= :TsAktual ) and\r\n"
    "  Dej_Vysledek_OR( DT_ACTUAL_END_VAZBY = null, DT_ACTUAL_END_VAZBY >= :TsAktual ) and\r\n"
    "  Dej_Vysledek_OR( DT_VALID_VAZBY = null, DT_VALID_VAZBY >= :TsAktual ) and\r\n"
    "  ID_CNPRO = ID_OBJCT and\r\n"
    "  ID_CNPRO_CNPOB = ID_OBJCT and ID_PRODU_CNPOB = :IdProdu\r\n"
    "UNION\r\n"
    "SELECT\r\n"
    "  CISLO_OBJCT, NAZEV_OBJCT,\r\n"
    "  Cen_Dej_Prod_Cenu_AsString ( :IdSubjc, :IdProdu, :TsAktual, ID_OBJCT ) as CENA_STR_CNPOB,\r\n"
    "  PRIORITA_CNPRO, ID_OBJCT\r\n"
    "from\r\n"
    "  TOBJCT, TCNPRO, TCNPOB\r\n"
    "where\r\n"
    "  ID_OBJCT = :IdZaklProdCenik and\r\n"
    "  ID_CNPRO = ID_OBJCT and\r\n"
    "  ID_CNPRO_CNPOB = ID_OBJCT and ID_PRODU_CNPOB = :IdProdu");

// Indexed by TFiltrProduktu, so the order must match the enum. The texts are UTF-8 bytes and need
// fromUtf8 before they are shown.
const char* const NazvyFiltru[4] = {"Všechny produkty bez omezení", "Pouze prodejné  pro tohoto odběratele",
                                    "Pouze prodejné exkluzivně tomuto odběrateli",
                                    "Pouze s existujícími cizími údaji (kód, název,...)"};

namespace {

// The contact's sale price lists in force now: their products.
QString ProduktyCenikuKontaktu(const QString& id)
{
    // The id goes into the text as it is, so the caller must have checked it. Grouping returns a
    // product once even when several of the contact's lists contain it. The column is named
    // ID_FIRST_OBJCT, as in the other sub-select used by DejOmezeni.
    return QStringLiteral("SELECT USER\r\n"
                          "  ID_PRODU_CNPOB as ID_FIRST_OBJCT\r\n"
                          "from\r\n"
                          "  TVAZBY index IDX_ROLE_IDA_IDB_VAZBY, TOBJCT, TCNPRO, TCNPOB\r\n"
                          "where\r\n"
                          "  ID_A_VAZBY = ") +
           id +
           QStringLiteral(" and ID_ROLES_VAZBY = TypVaz_SmluvPartner and\r\n"
                          "  Dej_Vysledek_OR( DT_ACTUAL_START_VAZBY = null, DT_ACTUAL_START_VAZBY <= Current_Timestamp ) and\r\n"
                          "  ( DT_ACTUAL_END_VAZBY = null or DT_ACTUAL_END_VAZBY >= Current_Timestamp ) and\r\n"
                          "  Dej_Vysledek_OR( DT_VALID_VAZBY = null, DT_VALID_VAZBY >= Current_Timestamp ) and\r\n"
                          "  ID_OBJCT = ID_B_VAZBY and\r\n"
                          "  TRIDA_OBJCT .= \"OBDMSMCP\" and\r\n"
                          "  ID_CNPRO = ID_OBJCT and\r\n"
                          "  ID_CNPRO_CNPOB = ID_CNPRO\r\n"
                          "group by ID_PRODU_CNPOB");
}

} // namespace

// The id is checked before the filter is looked at, so a malformed one raises even for fpVse.
TOmezeniProduktu DejOmezeni(int filtr, const QString& idKontaktu, bool jenCenikem)
{
    // Refuses anything but a decimal id before it goes into a text.
    const QString id = QString::number(SQLArgId(QStringLiteral("IdSubjc"), idKontaktu).Value.toLongLong());
    switch (filtr) {
    case fpProdejne:
        // A contact bound to its own price lists is limited by a sub-select alone, without a
        // condition or a description.
        if (jenCenikem)
            return {QString(), QString(), ProduktyCenikuKontaktu(id)};
        // For id 42 this accepts products whose exclusive customer is IdNoNameOrgan or 42. The
        // text contains a bare "or", so it needs brackets when combined with further conditions.
        return {QStringLiteral("ID_EXCL_ODBERATEL_PRODU = IdNoNameOrgan or ID_EXCL_ODBERATEL_PRODU = ") + id,
                QStringLiteral("Pouze produkty, které může nakoupit"), QString()};
    case fpExkluzivni:
        return {QStringLiteral("ID_EXCL_ODBERATEL_PRODU = ") + id, QString::fromUtf8(NazvyFiltru[fpExkluzivni]),
                QString()};
    case fpSCizimiUdaji:
        return {QString(), QString(),
                QStringLiteral("SELECT ID_PRODU_PROCI as ID_FIRST_OBJCT FROM TPROCI WHERE ID_SUBJC_PROCI=") + id};
    // fpVse and unknown numbers give three empty strings, that is, no restriction.
    default:
        return {};
    }
}

TOmezeniKodu DejOmezeniKodu(const QString& text)
{
    const QString kod = text.trimmed();
    if (kod.isEmpty())
        return {};
    // Typing " ab " searches for codes beginning with "ab", while the description still shows the
    // blanks.
    return {QStringLiteral("KOD_PRODU .= ") + QuotedSQLStr(kod), QStringLiteral("Kód začíná \"") + text + u'"'};
}

} // namespace KCenyProdejKontaktu
