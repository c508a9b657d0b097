/*
 * Builds the statements, labels and decisions for received and issued delivery notes, without
 * running a query or keeping any state between calls. The statement builders return SQL text with
 * the arguments it binds, and the caller runs it. Pre-filling takes two steps:
 * PredvyplneniDodacihoListu turns the master's class into flags, and DotazUdajeObjednavky builds
 * one query for each order value wanted. The two stock queries share one row selection, so their
 * counts and sums cover the same rows of a note.
 */
#include "app/orders/model/KDodaciList.h"

#include "app/orders/model/KProhlizecObjednavky.h"
#include "platform/FormatUtils.h"

namespace {

TKSQLArg IdDL(const QString& id, const char* jmeno = "Id")
{
    return SQLArgId(QLatin1String(jmeno), id);
}

// The stock products among a note's rows (class prefix OBPDSK).
const QString RadkySkladovychProduktu =
    QStringLiteral(" from  TDOKOV index IDX_ID_DOLIS_STAV_UCEL_DOKOV, TOBJCT \r\n"
                   "where ID_DOLIS_DOKOV = :<Id and ID_PRODU_DOKOV <> null and ID_OBJCT = ID_PRODU_DOKOV and "
                   "TRIDA_OBJCT .= \"OBPDSK\"");

} // namespace

// denVystaveni matters only for an issued note; an invalid date would leave nothing after
// "Vystaveno ", because QDate prints it as empty text.
QString TextStavuDodacihoListu(bool vystaven, const QDate& denVystaveni)
{
    if (!vystaven)
        return QStringLiteral("Rozpracováno");
    return QStringLiteral("Vystaveno ") + denVystaveni.toString(QStringLiteral("d.M.yyyy"));
}

bool PtatSeNaCisloProtistrany(bool novy, const QString& vaseCislo, const QString& idProtistrany,
                              const TVlastniSubjekty& vlastni)
{
    // An empty counterparty ends here, so the comparisons below can't match an own subject whose
    // id is empty too.
    if (!novy || !vaseCislo.isEmpty() || idProtistrany.isEmpty())
        return false;
    return idProtistrany != vlastni.UserOrgan && idProtistrany != vlastni.NoNameOrgan &&
           idProtistrany != vlastni.NoNameOsoba;
}

TPredvyplneniDL PredvyplneniDodacihoListu(TDruhDodacihoListu druh, const QString& kodMastera)
{
    TPredvyplneniDL p;
    if (kodMastera.isEmpty() || kodMastera.startsWith(QLatin1String("OBSU")))
        return p;
    const bool prijaty = druh == TDruhDodacihoListu::Prijaty;
    // A received note comes with a stock receipt, an issued one with an issue.
    if (kodMastera.startsWith(prijaty ? QLatin1String("OBDOSKPR") : QLatin1String("OBDOSKVY"))) {
        p.SkladZOtce = true;
        return p;
    }
    // Only the first eight characters count, so longer class codes that begin with an order class
    // pass too. A stock document of the opposite direction also gets this far, such as OBDOSKVY
    // for a received note, and leaves with nothing pre-filled.
    const QString objednavka = kodMastera.left(8);
    if (objednavka != QLatin1String("OBDMSMBD") && objednavka != QLatin1String("OBDMSMBZ") &&
        objednavka != QLatin1String("OBDMSMBV"))
        return p;
    p.SkladZObjednavky = true;
    // Who bought or sold the goods follows the order they were for: the
    // supplier and production orders into a received note, the customer's
    // order into an issued one.
    p.ProvizeZObjednavky = prijaty ? objednavka != QLatin1String("OBDMSMBZ") : objednavka == QLatin1String("OBDMSMBZ");
    // Example: an OBDMSMBZ master gives an issued note the warehouse, commissions and recipient,
    // but a received note only the warehouse. An OBDMSMBD master gives a received note the
    // warehouse and commissions, and an issued one only the warehouse.
    p.PrijemceZObjednavky = !prijaty && objednavka == QLatin1String("OBDMSMBZ");
    return p;
}

TKDotaz DotazUdajeObjednavky(TUdajObjednavky udaj, const QString& idObjednavky)
{
    // The warehouse column is also the fallback: a new enumerator without its own case would
    // silently read it.
    const char* sloupec = "ID_SKLAD_SMLOU";
    switch (udaj) {
    case TUdajObjednavky::Sklad:
        break;
    case TUdajObjednavky::Realizator:
        sloupec = "ID_REALIZATOR_SMLOU";
        break;
    case TUdajObjednavky::Prodejce:
        sloupec = "ID_PRODEJCE_SMLOU";
        break;
    case TUdajObjednavky::ProcRealizatora:
        sloupec = "PROC_REAL_PROV_SMLOU";
        break;
    case TUdajObjednavky::ProcProdejce:
        sloupec = "PROC_PROD_PROV_SMLOU";
        break;
    case TUdajObjednavky::Prijemce:
        sloupec = "ID_PRIJEMCE_SMLOU";
        break;
    }
    return {QStringLiteral("SET :Result = (SELECT %1 from TSMLOU where ID_SMLOU = :<Id)").arg(QLatin1String(sloupec)),
            {IdDL(idObjednavky)}};
}

TMarzeDL MarzeDodacihoListu(Currency naklady, Currency trzby)
{
    TMarzeDL m;
    Currency procento;
    // Without a cost there is nothing to divide by, so the percentage stays zero and reads "Marže"
    // whatever the sales are. Example: cost 800 and sales 1000 give 200 * 100 / 800 = 25; sales of
    // 600 give -25 and "Ztráta".
    if (naklady != Currency())
        procento = Currency::MulDiv(trzby - naklady, Currency(100), naklady, 2);
    m.Ztrata = procento < Currency();
    m.Text = FormatCurr(QStringLiteral("0.00"), procento) + QStringLiteral(" %");
    m.Popis = m.Ztrata ? QStringLiteral("Ztráta") : QStringLiteral("Marže");
    return m;
}

QString CastkaDodacihoListu(Currency castka, const QString& mena)
{
    return FormatCurr(QStringLiteral("#,##0.00"), castka) + u' ' + mena;
}

TPlatceDopravy PlatceDopravy(const QString& idPlatce, const QString& idUserOrgan, const QString& idOdberatele)
{
    // Our own firm is tested first, so it wins even when it is the note's customer as well.
    if (idPlatce.isEmpty() || idPlatce == idUserOrgan)
        return TPlatceDopravy::NaseFirma;
    return idPlatce == idOdberatele ? TPlatceDopravy::Odberatel : TPlatceDopravy::Jiny;
}

bool LzePlnitZeSkladu(bool vystaven, bool pravoZapisu)
{
    return !vystaven && pravoZapisu;
}

TKDotaz DotazPoctuRadkuDL(const QString& idDolis)
{
    return {QStringLiteral("SET :Result = (SELECT Count(*) from TDOKOV index IDX_ID_DOLIS_STAV_UCEL_DOKOV where "
                           "ID_DOLIS_DOKOV = :<Id)"),
            {IdDL(idDolis)}};
}

TKDotaz DotazSkladovychPolozekDL(const QString& idDolis, const QString& idSkladu)
{
    return {QStringLiteral("SELECT USER \r\n       SUM(Dej_skl_cenu( null, ID_PRODU_DOKOV, :<Sklad) * MNOZ_DL_DOKOV) "
                           "as CENA_SKLAD, COUNT(*) as POCET \r\n") +
                RadkySkladovychProduktu,
            {SQLArgIdNebNull(QStringLiteral("Sklad"), idSkladu), IdDL(idDolis)}};
}

TKDotaz DotazRekapitulaceDL(const QString& idDolis, const QString& idSkladu, const QString& idOdberatele,
                            const QDate& datVznik)
{
    // The inner select finds both unit prices of a row, the outer one multiplies them by
    // MNOZ_DL_DOKOV and sums; the bracket added after the shared row text closes the inner select.
    // Odberatel and DatVznik stand twice in the text but are bound once, by name.
    return {QStringLiteral("SELECT   Sum(PROD_CENA_DOKOV  * MNOZ_DL_DOKOV) as Cena_prodej,   Sum(SKL_CENA_DOKOV   * "
                           "MNOZ_DL_DOKOV) as cena_sklad,   COUNT(*) as POCET from (SELECT USER    "
                           "Cen_Dej_Prod_Cenu_Ceniku( :<Odberatel, ID_PRODU_DOKOV, :<DatVznik, "
                           "Cen_Dej_Prod_Cenik(:<Odberatel, ID_PRODU_DOKOV, :<DatVznik)) as PROD_CENA_DOKOV, "
                           "   Dej_skl_cenu( Null, ID_PRODU_DOKOV, :<Sklad) as SKL_CENA_DOKOV,    MNOZ_DL_DOKOV ") +
                RadkySkladovychProduktu + QStringLiteral(")"),
            {SQLArgIdNebNull(QStringLiteral("Odberatel"), idOdberatele),
             SQLArgDate(QStringLiteral("DatVznik"), datVznik),
             SQLArgIdNebNull(QStringLiteral("Sklad"), idSkladu), IdDL(idDolis)}};
}

TKDotaz PrikazPlneniZeSkladu(const QString& idDolis)
{
    // Nothing is checked here: the condition is in LzePlnitZeSkladu, which the caller has to ask
    // first.
    return {QStringLiteral("Call Vyprazdni_Skl_Karty_Oper ( :<Id );"), {IdDL(idDolis)}};
}

TKDotaz DotazZemeSubjektu(const QString& idSubjektu)
{
    return {QStringLiteral("SET :Result = (SELECT STAT_1_SUBJC from TSUBJC where ID_SUBJC = :<Id)"), {IdDL(idSubjektu)}};
}

TKDotaz DotazVlastniMeny()
{
    return {QStringLiteral("SET :Result = Vlastni_Mena()")};
}

QString SqlPrehleduProvizi()
{
    // Each half of the union fills one commission column and puts 0 in the other, so the outer sum
    // gives one row per person: 300 as realizer and 50 as seller come out together as 300 and 50.
    // Grouping by ID_OSOBY besides the name keeps namesakes apart.
    return QStringLiteral(
        "SELECT NAZEV_OBJCT, CAST(Sum(REAL_NM) as Numeric(14,2)) as CAST_PROVIZ_REAL_NM_DOKOW,\r\n"
        "       CAST(Sum(PRODE_NM) as Numeric(14,2)) as CAST_PROVIZ_PRODE_NM_DOKOW\r\n"
        "from (SELECT ID_REALIZATOR_DOKOW as ID_OSOBY, Sum(CAST_PROVIZ_REAL_NM_DOKOW) as REAL_NM, 0 as PRODE_NM\r\n"
        "      from TDOKOV, TDOKOW where ID_DOLIS_DOKOV = :>IdDodList and ID_DOKOV = ID_DOKOW\r\n"
        "        and ID_REALIZATOR_DOKOW <> null group by ID_REALIZATOR_DOKOW\r\n"
        "      union all\r\n"
        "      SELECT ID_PRODEJCE_DOKOW, 0, Sum(CAST_PROVIZ_PRODE_NM_DOKOW)\r\n"
        "      from TDOKOV, TDOKOW where ID_DOLIS_DOKOV = :>IdDodList and ID_DOKOV = ID_DOKOW\r\n"
        "        and ID_PRODEJCE_DOKOW <> null group by ID_PRODEJCE_DOKOW) OSOBY, TOBJCT\r\n"
        "where ID_OBJCT = ID_OSOBY group by ID_OSOBY, NAZEV_OBJCT order by NAZEV_OBJCT");
}
