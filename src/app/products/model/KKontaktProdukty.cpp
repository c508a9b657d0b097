/*
 * Composes the SQL texts, print titles and display rules for a contact's orders and realised
 * documents. Nothing here touches the database or keeps state: the functions turn a kind, a
 * grouping and ids into text or a decision. The realised documents' statements share one set of
 * building blocks, so a summary and the detail behind it select by nearly the same conditions.
 * Those blocks are joined as plain text, and their trailing commas, line ends and "and" have to
 * fit together.
 */
#include "app/products/model/KKontaktProdukty.h"

#include "nonvisual/framework/KSQLArgs.h"

namespace KKontaktProdukty {

// Both kinds of order share one statement. The supplier version lacks MNOZ_BLOKOV_DOKOV,
// MNOZ_NEBLOK_DOKOV and VYSTAVEN_DOKLA, so code reading its result cannot count on these columns.
QString SqlObjednavek(bool zakaznicke)
{
    // The table name also yields the key column: TSMLBZ without its first letter gives ID_SMLBZ.
    // Joining that to ID_SMLOU is what limits the contracts to the wanted kind of order, so a new
    // table here must follow the same naming.
    const QString hlavicka = zakaznicke ? QStringLiteral("TSMLBZ") : QStringLiteral("TSMLBD");
    const QString blokace = zakaznicke ? QStringLiteral(
        "  Dej_Mnoz_Blokace ( ID_DOKOV, STAV_OBJED_DOKOV, UCEL_DODAVKY_DOKOV, True  ) as MNOZ_BLOKOV_DOKOV,\r\n"
        "  Dej_Mnoz_Blokace ( ID_DOKOV, STAV_OBJED_DOKOV, UCEL_DODAVKY_DOKOV, False ) as MNOZ_NEBLOK_DOKOV,\r\n")
                                       : QString();
    const QString dodaciList = zakaznicke ? QStringLiteral(
        "  ( SELECT VYSTAVEN_DOKLA FROM TDOKLA WHERE ID_DOKLA = ID_DOLIS_DOKOV ) as VYSTAVEN_DOKLA,\r\n")
                                          : QString();
    return QStringLiteral("SELECT\r\n"
                          "  NAZEV_OBJCT, MNOZ_DL_DOKOV,\r\n") +
           blokace +
           QStringLiteral("  TimeStamp2Date ( TS_DODAT_DO_DOKOV ) as TS_DODAT_DO_DOKOV,\r\n"
                          "  ID_OBJED_DOKOV, ID_DOLIS_DOKOV,\r\n") +
           dodaciList +
           QStringLiteral("  Dej_Dopor_Dokov ( ID_DOKOV ) as DOPORUCENI_DOKOV,\r\n"
                          "  STAV_OBJED_DOKOV,\r\n"
                          "  ( DAT_POTVR_DOD_DOKOV <> null ) as OK_DODAV_DOKOV,\r\n"
                          "  KOD_PRODU,\r\n"
                          "  Dej_zust_produ_oper_sum(ID_PRODU_DOKOV) as ZUST_SUM_PRSKA,\r\n"
                          "  ID_OBJCT, ID_DOKOV\r\n"
                          "from\r\n"
                          "  TSMLOU, ") +
           hlavicka +
           QStringLiteral(", TDOKOV index IDX_ID_OBJED_STAV_UCEL_DOKOV, TOBJCT, TPRODU\r\n"
                          "where\r\n"
                          "  ID_SML_PARTNER_SMLOU = :IdKontakt and\r\n"
                          "  not UKONCENA_SMLOU and\r\n"
                          "  ID_") +
           hlavicka.mid(1) +
           QStringLiteral(" = ID_SMLOU and\r\n"
                          "  ID_OBJED_DOKOV = ID_SMLOU and\r\n"
                          "  ( (ID_DOLIS_DOKOV = null) or :VcetneExpedovanych ) and\r\n"
                          "  (STAV_OBJED_DOKOV >= :ParStavDokovOd and STAV_OBJED_DOKOV <= :ParStavDokovDo ) and\r\n"
                          "  ID_OBJCT = ID_PRODU_DOKOV and\r\n"
                          "  ID_PRODU = ID_PRODU_DOKOV");
}

TRozsahStavu DejRozsah(const QString& kod)
{
    const QString k = kod.trimmed().toUpper();
    // A blank code still gives a usable range, from N to N.
    if (k.isEmpty())
        return {QStringLiteral("N"), QStringLiteral("N")};
    // "np" gives N and P, "O" gives O and O, and letters after the second are ignored.
    // SqlObjednavek compares the states with >= and <=, so the first letter must not sort after
    // the second.
    return {k.left(1), k.size() > 1 ? k.mid(1, 1) : k.left(1)};
}

TBarvaRadku DejBarvuRadku(bool zakaznicke, const QString& stav, const QDate& dodatDo, const QDate& dnes)
{
    // Only the first letter counts, in either case, and a blank state is treated as N.
    const QChar s = stav.trimmed().isEmpty() ? QChar(u'N') : stav.trimmed().at(0).toUpper();
    // The comparison is strict: a row due today is still blue and turns fuchsia tomorrow. A
    // missing date never counts as past.
    const TBarvaRadku podleTerminu = dodatDo.isValid() && dodatDo < dnes ? brFuchsie : brModra;
    if (zakaznicke) {
        if (s == u'N')
            return brZelena;
        // For customers P follows the delivery date just like O, whereas for suppliers P is green
        // whatever the date.
        return s == u'O' || s == u'P' ? podleTerminu : brText;
    }
    if (s == u'O')
        return podleTerminu;
    // N has no colour of its own on the supplier side and ends here as plain text.
    return s == u'P' ? brZelena : brText;
}

bool JeZruseny(const QString& stav)
{
    // Blanks in front and the letter's case do not matter; an empty state is not cancelled.
    return stav.trimmed().startsWith(u'X', Qt::CaseInsensitive);
}

QString NadpisObjednavek(bool zakaznicke, const QString& nadpis, const QDate& dnes, const QString& kontakt)
{
    QString text = nadpis;
    // The line break is added only after a real title, so an empty one leaves no blank first line.
    if (!text.isEmpty())
        text += QStringLiteral("\r\n");
    return text + QStringLiteral("Přehled objednaných produktů ke dni ") + dnes.toString(QStringLiteral("d.M.yyyy")) +
           QStringLiteral("\r\n") + (zakaznicke ? QStringLiteral("Zákazník: ") : QStringLiteral("Dodavatel: ")) + kontakt;
}

bool ZobrazitBlokace(const QString& zpusobBlokaci)
{
    const QString z = zpusobBlokaci.trimmed().toUpper();
    // An empty setting acts as N, which hides the blocked quantities.
    const QChar prvni = z.isEmpty() ? QChar(u'N') : z.at(0);
    return prvni == u'D' || prvni == u'R';
}

QString TridaRealizace(int druh)
{
    // Sales are the default, so an unknown kind also reads the sales class.
    switch (druh) {
    case drNakupy: return QStringLiteral("OBDODDNA");
    case drSklVydeje: return QStringLiteral("OBDOSKVY");
    case drSklPrijmy: return QStringLiteral("OBDOSKPR");
    default: return QStringLiteral("OBDODDPR");
    }
}

bool LzeSrovnatCeniky(int druh, bool poDokladech)
{
    // SqlSouhrnu does not test the kind itself: by product it adds the price columns whenever both
    // list ids are given. The caller therefore has to apply this rule first.
    return !poDokladech && (druh == drProdeje || druh == drSklVydeje);
}

const QString SqlMenyCeniku = QStringLiteral("SET :Result = (SELECT MENA_SMLOU from TSMLOU where ID_SMLOU = :<IdCenik )");

namespace {

// A decimal id into a statement text; anything else is refused.
QString Id(const QString& id)
{
    // Printing the parsed number back, instead of passing the input through, means that only a
    // number can reach the statement.
    return QString::number(SQLArgId(QStringLiteral("Id"), id).Value.toLongLong());
}

// The conditions both the summary and the rows share.
QString Podminky(int druh, bool sProdukty, const QString& typPolozky)
{
    // The text ends without "and" or a line break, so a caller can append either another condition
    // or a GROUP BY. Each CASE is a switch: with its parameter TRUE the real test applies,
    // otherwise the constant TRUE lets the row through.
    QString text = QStringLiteral("  TRIDA_OBJCT = \"") + TridaRealizace(druh) +
                   QStringLiteral("\" and\r\n"
                                  "  ID_ACTOR_OBJCT = :IdKontakt and\r\n"
                                  "  DUCOB_OBJCT between :DucobOd and :DucobDo and\r\n"
                                  "  ID_DOKLA = ID_OBJCT and\r\n"
                                  "  CASE (:ParVystav  = TRUE) when TRUE then (VYSTAVEN_DOKLA  = TRUE) else TRUE END and\r\n"
                                  "  CASE (:ParZauct   = TRUE) when TRUE then (ZAUCTOVAN_DOKLA = TRUE) else TRUE END and\r\n");
    // The summaries pass true and the details false, so :PouzeProd exists as a parameter only in
    // the summary statements.
    if (sProdukty)
        text += QStringLiteral("  CASE (:PouzeProd  = TRUE) when TRUE then (ID_PRODU_DOKOV <> null) else TRUE END and\r\n");
    // typPolozky is put between two conditions and has to bring its own "and" and line end.
    return text + QStringLiteral("  ID_DOKLA_DOKOB = ID_OBJCT and\r\n") + typPolozky +
           QStringLiteral("  ID_DOKOV_DOKOB = ID_DOKOV");
}

// The same test as TypPolozky, wrapped in braces. The statements by product use this one, those by
// document the other.
const QString TypPolozkyKomentar = QStringLiteral("  { (TYP_POL_DOKOB = \"B\" or TYP_POL_DOKOB = \"Z\") and }\r\n");
const QString TypPolozky = QStringLiteral("  (TYP_POL_DOKOB = \"B\" or TYP_POL_DOKOB = \"Z\") and\r\n");
// Ends with "where", so the text that follows must start with a condition.
const QString Zdroje = QStringLiteral("from\r\n  TOBJCT index IDX_ACTOR_TRIDA_DUCOB_OBJCT, TDOKLA, TDOKOB, TDOKOV\r\nwhere\r\n");
// Has no comma at the end; whoever adds columns after it starts with one.
const QString Sumy = QStringLiteral("  SUM(MNOZ_DOKOB) as MNOZ_DOKOB,\r\n"
                                    "  SUM(CASTKA_Z_NM_DOKOB) as CASTKA_Z_NM_DOKOB,\r\n"
                                    "  SUM(CASTKA_ZAKL_DOKOB) as CASTKA_ZAKL_DOKOB");
// The accounts of a row's pre-contation and their kinds in the document's
// accounting period.
const QString Ucty = QStringLiteral(
    "  ( SELECT UCET_MD_DOKPU FROM TDOKPU WHERE ID_DOKPU = ID_DOKPU_Z_DOKOB ) as UCET_MD_DOKPU,\r\n"
    "  ( SELECT UCET_DAL_DOKPU FROM TDOKPU WHERE ID_DOKPU = ID_DOKPU_Z_DOKOB ) as UCET_DAL_DOKPU,\r\n"
    "  ( SELECT TYP_RV_UROZS FROM TUROZS, TDOKPU, TDUCOB WHERE ID_DOKPU = ID_DOKPU_Z_DOKOB and\r\n"
    "      IDI_DUCOB = DUCOB_OBJCT and IDI_UCOBD_UROZS = IDI_UCOBD_DUCOB and UCET_UROZS = Left(UCET_MD_DOKPU, 3) )"
    " as DRUH_MD_UROZS,\r\n"
    "  ( SELECT TYP_RV_UROZS FROM TUROZS, TDOKPU, TDUCOB WHERE ID_DOKPU = ID_DOKPU_Z_DOKOB and\r\n"
    "      IDI_DUCOB = DUCOB_OBJCT and IDI_UCOBD_UROZS = IDI_UCOBD_DUCOB and UCET_UROZS = Left(UCET_DAL_DOKPU, 3) )"
    " as DRUH_DAL_UROZS\r\n");

} // namespace

QString FiltrCenikuOdberatele(const QString& idKontaktu)
{
    // The bracket added after the id closes the Exists sub-select. As in DejOmezeni, the bare "or"
    // matters when this is combined with other conditions.
    return QStringLiteral("ID_OBJCT = IdZaklProdCenik or Exists(SELECT * from TVAZBY index IDX_ROLE_IDB_IDA_VAZBY where "
                          "ID_ROLES_VAZBY = TypVaz_SmluvPartner and ID_B_VAZBY = ID_OBJCT and ID_A_VAZBY = ") +
           Id(idKontaktu) + u')';
}

QString SqlSouhrnu(int druh, bool poDokladech, const QString& idKontaktu, const QString& idSledovany,
                   const QString& idZakladni)
{
    // The grouping by document returns early and ignores all three ids, as its rows have no single
    // product to price.
    if (poDokladech)
        return QStringLiteral("SELECT\r\n  CISLO_OBJCT, DAT_VZNIK_OBJCT,\r\n") + Sumy +
               QStringLiteral(",\r\n  MENA_DOKLA, ID_OBJCT\r\n") + Zdroje + Podminky(druh, true, TypPolozky) +
               QStringLiteral("\r\nGROUP BY\r\n  ID_OBJCT, CISLO_OBJCT, DAT_VZNIK_OBJCT, MENA_DOKLA");
    QString srovnani;
    // One list id alone adds no price columns. The contact's id is read only in this branch, which
    // is why it may stay empty otherwise. The text begins with a comma because it follows Sumy
    // directly.
    if (!idSledovany.isEmpty() && !idZakladni.isEmpty())
        srovnani = QStringLiteral(", \r\n  Cen_Dej_Prod_Cenu_Ceniku ( ") + Id(idKontaktu) +
                   QStringLiteral(", ID_PRODU_DOKOV, null, ") + Id(idSledovany) +
                   QStringLiteral(",, :KodMeny) as CN_PROD_SLED_CENIK,\r\n  Cen_Dej_Prod_Cenu_Ceniku ( ") + Id(idKontaktu) +
                   QStringLiteral(", ID_PRODU_DOKOV, null, ") + Id(idZakladni) +
                   QStringLiteral(",, :KodMeny) as CN_PROD_ZAKL_CENIK");
    // Code and unit are fetched by sub-selects on the product's id, so the product remains the
    // sole grouping column.
    return QStringLiteral("SELECT\r\n"
                          "  ID_PRODU_DOKOV,\r\n"
                          "  ( SELECT KOD_PRODU FROM TPRODU WHERE ID_PRODU = ID_PRODU_DOKOV ) as KOD_PRODU,\r\n"
                          "  ( SELECT MER_JED_PRODU FROM TPRODU WHERE ID_PRODU = ID_PRODU_DOKOV ) as MER_JED_PRODU,\r\n") +
           Sumy + srovnani + QStringLiteral("\r\n") + Zdroje + Podminky(druh, true, TypPolozkyKomentar) +
           QStringLiteral("\r\nGROUP BY\r\n  ID_PRODU_DOKOV");
}

QString SqlDetailu(int druh, bool poDokladech)
{
    // The document's own condition goes in right after "where" and narrows the shared conditions
    // to the one document behind the summary row.
    if (poDokladech)
        return QStringLiteral("SELECT\r\n"
                              "  NAZEV_DOKOV, MNOZ_DOKOB, CASTKA_Z_NM_DOKOB, CASTKA_ZAKL_DOKOB, ID_PRODU_DOKOV,\r\n") +
               Ucty + Zdroje + QStringLiteral("  ID_OBJCT = :IdDokla and\r\n") +
               Podminky(druh, false, TypPolozky);
    // Here the extra condition follows the shared ones, so it has to supply the joining "and"
    // itself.
    return QStringLiteral("SELECT\r\n"
                          "  CISLO_OBJCT, VYSTAVEN_DOKLA, ZAUCTOVAN_DOKLA, DUCOB_OBJCT, MNOZ_DOKOB, CASTKA_Z_NM_DOKOB,\r\n"
                          "  NAZEV_DOKOV,\r\n") +
           Ucty + Zdroje + Podminky(druh, false, TypPolozkyKomentar) +
           QStringLiteral(" and\r\n  ID_PRODU_DOKOV = :IdProdukt");
}

QString NadpisSouhrnu(int druh, bool poDokladech, const QString& obdobi, const QString& kontakt,
                      const TFiltrRealizace& filtr)
{
    // In the order of TDruhRealizace, and in the genitive plural so that the words fit after
    // "Přehled realizovaných". An index outside 0 to 3 falls back to sales, matching
    // TridaRealizace.
    static const char* const Druhy[] = {"prodejů", "nákupů", "skladových výdejů", "skladových příjmů"};
    QString text = QStringLiteral("Přehled realizovaných ") + QString::fromUtf8(Druhy[druh >= 0 && druh < 4 ? druh : 0]) +
                   QStringLiteral(" - souhrn po ") + (poDokladech ? QStringLiteral("dokladech") : QStringLiteral("produktech")) +
                   QStringLiteral("\r\n") + obdobi + QStringLiteral("\r\nZákazník: ") + kontakt;
    QString poznamka;
    if (filtr.Vystavene)
        poznamka = filtr.Zauctovane ? QStringLiteral("Pouze z vystavených a zaúčtovaných dokladů")
                                    : QStringLiteral("Pouze z vystavených dokladů");
    // Starts with a capital when it stands alone and continues in lower case after a semicolon
    // otherwise: Vystavene with PouzeProdukty gives "Pouze z vystavených dokladů; pouze produkty".
    if (filtr.PouzeProdukty)
        poznamka = poznamka.isEmpty() ? QStringLiteral("Pouze produkty") : poznamka + QStringLiteral("; pouze produkty");
    // Two line breaks leave an empty line before the note; without a note the title ends at the
    // contact.
    if (!poznamka.isEmpty())
        text += QStringLiteral("\r\n\r\n") + poznamka;
    return text;
}

QString NadpisDetailu(bool poDokladech, const QString& obdobi, const QString& kontakt, const QString& polozka)
{
    // The detail breaks a row down the other way round: a summary by documents opens into
    // products, so it is headed "Rozpis produktů" while polozka names the document.
    return (poDokladech ? QStringLiteral("Rozpis produktů z realizovaných prodejů")
                        : QStringLiteral("Rozpis dokladů z realizovaných prodejů")) +
           QStringLiteral("\r\n") + obdobi + QStringLiteral("\r\nZákazník: ") + kontakt + QStringLiteral("\r\n") +
           (poDokladech ? QStringLiteral("Doklad: ") : QStringLiteral("Produkt: ")) + polozka;
}

} // namespace KKontaktProdukty
