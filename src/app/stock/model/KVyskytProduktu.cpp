/*
 * Builds the statement texts, print titles and date bounds for listing where a product or an item
 * occurs in documents. The argument sloupec picks the variant and is spliced in as a column name,
 * so it has to be one of the two Sloupec constants. TextPodminky makes the condition text that
 * fits the podminka of SqlDruhu and SqlDokladu, which both build on Spojeni. SqlRekapitulace and
 * SqlRozpisuUctu wrap the union from PostovaneRadky, and the two sales statements share
 * RadkyProdeju. Nothing here runs a statement or keeps changing state.
 */
#include "app/stock/model/KVyskytProduktu.h"

#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/KUtils.h"
#include "platform/KKalendar.h"

#include <QStringList>

namespace KVyskytProduktu {

namespace {

// Moves a moment by a signed number of steps. A quarter counts as 3 months and a year as 12, so
// two quarters back is IncMonth(ted, -6).
TDateTime Posun(TTypIntervalu typ, int kroku, TDateTime ted)
{
    switch (typ) {
    case TTypIntervalu::Den: return IncDay(ted, kroku);
    case TTypIntervalu::Tyden: return IncDay(ted, 7 * kroku);
    case TTypIntervalu::Mesic: return IncMonth(ted, kroku);
    case TTypIntervalu::Ctvrtleti: return IncMonth(ted, 3 * kroku);
    case TTypIntervalu::Rok: return IncMonth(ted, 12 * kroku);
    }
    // Each enumerator returns above, so this serves a value outside the enumeration and moves
    // nothing.
    return ted;
}

// The sign is multiplied by the length in MezeIntervalu: 3 days with DoDneska become -3 steps.
// Zadny gives 0, which cancels the length.
int Znamenko(TSmerIntervalu smer)
{
    switch (smer) {
    case TSmerIntervalu::DoDneska: return -1;
    case TSmerIntervalu::PoDnesku: return 1;
    case TSmerIntervalu::Zadny: break;
    }
    return 0;
}

TDateTime KonecDne(TDateTime den)
{
    // The time of day is cut off first; 10:00 plus 23:59:59.999 would land on the next day.
    return DateOf(den) + EncodeTime(23, 59, 59, 999);
}

// The rows of the occurrence in documents that count: not templates, not
// deleted, with the frame's condition.
QString Spojeni(const QString& sloupec, const QString& podminka)
{
    // The hint stands between TDOKOV and the comma, so it needs its leading space. Only the
    // product column gets it.
    const QString hint = sloupec == SloupecProduktu ? QStringLiteral(" index IDX_ID_PRODU_STAV_OBJED_DOKOV") : QString();
    // The condition lands right behind a finished comparison, so it must be empty or begin with
    // "and", as the text from TextPodminky does.
    return QStringLiteral("from\r\n  TDOKOV") + hint + QStringLiteral(", TDOKOB, TDOKLA, TOBJCT \r\nwhere\r\n  ") + sloupec +
           QStringLiteral(" = :IdVyskytu and \r\n  ID_DOKOV_DOKOB = ID_DOKOV and \r\n  ID_DOKLA = ID_DOKLA_DOKOB and \r\n"
                          "  ID_OBJCT = ID_DOKLA ") +
           podminka + QStringLiteral(" \r\n  and NOT SABLONA_OBJCT and NOT DELETED_OBJCT \r\n");
}

// The four postings of the rows: VAT and base, each on its debit and its
// credit account. Equal rows of two parts are two amounts, so the parts are
// joined with their duplicates.
QString PostovaneRadky(const QString& sloupec, bool souhrn)
{
    // Detail rows also carry the opposite column: the item for a product's posting, the product
    // for an item's.
    const QString druhy = sloupec == SloupecProduktu ? SloupecPredmetu : SloupecProduktu;
    const std::pair<const char*, const char*> postovani[] = {{"CASTKA_D_NM_DOKOB", "ID_DOKPU_D_DOKOB"},
                                                             {"CASTKA_Z_NM_DOKOB", "ID_DOKPU_Z_DOKOB"}};
    // The parts of a union need matching types, so the zero of the unused side is cast like the
    // amounts.
    const QString nula = QStringLiteral("CAST(0 as Numeric(14,2))");
    QStringList casti;
    // Two amounts times two sides give four parts. A base of 100 with account A on the debit and B
    // on the credit yields (A, 100, 0) and (B, 0, 100); its VAT adds another such pair.
    for (const auto& [castka, pole] : postovani)
        for (const bool md : {true, false}) {
            const QString ucet = md ? QStringLiteral("UCET_MD_DOKPU") : QStringLiteral("UCET_DAL_DOKPU");
            const QString hodnota = QStringLiteral("CAST(%1 as Numeric(14,2))")
                                        .arg(souhrn ? QStringLiteral("Sum(%1)").arg(QLatin1String(castka))
                                                    : QString::fromLatin1(castka));
            // The account comes from a different column on each side but is named UCET in every
            // part, so the outer statements can group or filter by one name.
            QString cast = QStringLiteral("SELECT %1 as UCET, %2 as CASTKA_MD, %3 as CASTKA_DAL")
                               .arg(ucet, md ? hodnota : nula, md ? nula : hodnota);
            // These columns are neither summed nor grouped, so the summary has to leave them out.
            if (!souhrn)
                cast += QStringLiteral(", CISLO_OBJCT, DUCOB_OBJCT, UCET_MD_DOKPU, UCET_DAL_DOKPU, NAZEV_DOKOV, MNOZ_DOKOB, "
                                       "ID_ACTOR_DOKLA, ") +
                        druhy;
            // The posting is joined by equality, so a row without a posting of this amount drops
            // out of the part. Both period bounds are inclusive.
            cast += QStringLiteral("\r\nfrom TDOKOV, TDOKOB, TDOKLA, TOBJCT, TDOKPU\r\nwhere ") + sloupec +
                    QStringLiteral(" = :IdVyskytu and ID_DOKOV_DOKOB = ID_DOKOV and ID_DOKLA = ID_DOKLA_DOKOB and "
                                   "ID_OBJCT = ID_DOKLA and ") +
                    QLatin1String(pole) +
                    QStringLiteral(" = ID_DOKPU and\r\n  ZAUCTOVAN_DOKLA and NOT SABLONA_OBJCT and NOT DELETED_OBJCT and "
                                   "( DUCOB_OBJCT >=:IdiDucobOd and DUCOB_OBJCT <=:IdiDucobDo)\r\n");
            if (souhrn)
                cast += QStringLiteral("group by ") + ucet + QStringLiteral("\r\n");
            casti << cast;
        }
    // Each part ends with a line break, which keeps UNION ALL apart from the word before it.
    return casti.join(QStringLiteral("UNION ALL\r\n"));
}

// The product's rows in the documents of a class and its subclasses made
// between two moments; with their base posting for the accounts.
QString RadkyProdeju(bool sUcty)
{
    // The left join keeps rows that have no base posting, with null accounts. The text ends inside
    // the where clause, so a caller can go on with another "and" or with the grouping.
    return QStringLiteral("from TDOKOV JOIN TDOKOB ON ID_DOKOV_DOKOB = ID_DOKOV JOIN TOBJCT as DOKLADY ON DOKLADY.ID_OBJCT = "
                          "ID_DOKLA_DOKOB") +
           (sUcty ? QStringLiteral(" LEFT JOIN TDOKPU ON ID_DOKPU = ID_DOKPU_Z_DOKOB") : QString()) +
           QStringLiteral("\r\nwhere ID_PRODU_DOKOV = :IdProduktu and DOKLADY.TRIDA_OBJCT .= :TridaDokladu and\r\n"
                          "  NOT DOKLADY.SABLONA_OBJCT and NOT DOKLADY.DELETED_OBJCT and\r\n"
                          "  DOKLADY.DAT_VZNIK_OBJCT between :DtOd AND :DtDo\r\n");
}

} // namespace

// The picture and name columns depend on ID_ACTOR_OBJCT alone, the one grouping column, so each
// group has a single value of them.
const QString SqlProdeju =
    QStringLiteral("SELECT USER (SELECT K.TYP_OBJCT from TOBJCT as K where K.ID_OBJCT = DOKLADY.ID_ACTOR_OBJCT) as "
                   "IMG_IND_OBJCT, DOKLADY.ID_ACTOR_OBJCT,\r\n"
                   "  Dej_Nazev_Objct(DOKLADY.ID_ACTOR_OBJCT) AS NAZEV_OBJCT, SUM(MNOZ_DOKOB) AS MNOZ_DOKOB, "
                   "SUM(CASTKA_Z_NM_DOKOB) AS CASTKA_Z_NM_DOKOB\r\n") +
    RadkyProdeju(false) + QStringLiteral("group by DOKLADY.ID_ACTOR_OBJCT order by CASTKA_Z_NM_DOKOB desc");

// Passes true because the account columns come from TDOKPU, which RadkyProdeju joins only on
// request.
const QString SqlRozpaduProdeju =
    QStringLiteral("SELECT USER DOKLADY.CISLO_OBJCT, DOKLADY.DUCOB_OBJCT, MNOZ_DOKOB, CASTKA_Z_NM_DOKOB, ID_DOKLA_DOKOB, "
                   "UCET_MD_DOKPU, UCET_DAL_DOKPU\r\n") +
    RadkyProdeju(true) + QStringLiteral("  and DOKLADY.ID_ACTOR_OBJCT = :IdActor\r\norder by DOKLADY.DUCOB_OBJCT");

// The bounds are ordered by comparing the shifted moment with now, not by the direction, so a
// negative length also gives the earlier day first. Two weeks back from 15 March 10:00 shift to 1
// March 10:00 and give 1 March 00:00:00.000 to 15 March 23:59:59.999. Today always belongs to the
// interval: one day back covers yesterday and today.
std::pair<TDateTime, TDateTime> MezeIntervalu(TTypIntervalu typ, TSmerIntervalu smer, int delka, TDateTime ted)
{
    const TDateTime posunuty = Posun(typ, Znamenko(smer) * delka, ted);
    // With Zadny or a length of 0 the shifted moment equals now, and both bounds fall on today.
    if (posunuty >= ted)
        return {DateOf(ted), KonecDne(posunuty)};
    return {DateOf(posunuty), KonecDne(ted)};
}

// MezeIntervalu does not apply this limit itself; it computes a longer length as given.
int NejvetsiDelka(TTypIntervalu typ)
{
    switch (typ) {
    case TTypIntervalu::Den: return 7;
    case TTypIntervalu::Tyden: return 4;
    case TTypIntervalu::Mesic: return 3;
    // Up to a year, as the quarters of a year.
    case TTypIntervalu::Ctvrtleti: return 4;
    case TTypIntervalu::Rok: return 4;
    }
    return 7;
}

// Collects the parts that restrict something and joins them with "and". Issued documents made from
// template 25 give " and VYSTAVEN_DOKLA = true and ID_SABLO_OBJCT = 25".
QString TextPodminky(const TPodminka& podminka, TDateTime ted)
{
    QStringList casti;
    if (podminka.Stav == TStavDokladu::Vystavene)
        casti << QStringLiteral("VYSTAVEN_DOKLA = true");
    else if (podminka.Stav == TStavDokladu::Nevystavene)
        casti << QStringLiteral("VYSTAVEN_DOKLA = false");
    if (podminka.Datum == TOmezeniData::Datumem) {
        // Either date may be undetermined, which leaves that side open; with both undetermined the
        // date adds no condition.
        if (podminka.Od != DatumNeurceno)
            casti << QStringLiteral("DAT_VZNIK_OBJCT >= ") + SQLDatumCas(1, podminka.Od);
        if (podminka.Do != DatumNeurceno)
            casti << QStringLiteral("DAT_VZNIK_OBJCT <= ") + SQLDatumCas(1, podminka.Do);
    } else if (podminka.Datum == TOmezeniData::Intervalem) {
        // The bounds are worked out from ted at each call, so the same settings give other dates
        // on another day.
        const auto [od, konec] = MezeIntervalu(podminka.Typ, podminka.Smer, podminka.Delka, ted);
        casti << QStringLiteral("DAT_VZNIK_OBJCT >= ") + SQLDatumCas(3, od) + QStringLiteral(" and DAT_VZNIK_OBJCT <= ") +
                     SQLDatumCas(4, konec);
    }
    if (!podminka.CisRada.isEmpty())
        casti << QStringLiteral("CIS_RADA_OBJCT = ") + SQLHodnota(podminka.CisRada, 1);
    // The id goes through a number, so what is spliced into the text is digits.
    if (!podminka.IdSablony.isEmpty())
        casti << QStringLiteral("ID_SABLO_OBJCT = ") + QString::number(IdNaCislo(podminka.IdSablony));
    const QString text = casti.join(QStringLiteral(" and ")).trimmed();
    // A lone "and" would break the statement, so an empty condition stays empty.
    return text.isEmpty() ? QString() : QStringLiteral(" and ") + text;
}

// Gives one row per document class; its TRIDA_OBJCT is the kind that SqlDokladu takes as
// TridaDokladu.
QString SqlDruhu(const QString& sloupec, const QString& podminka)
{
    return QStringLiteral("SELECT USER TRIDA_OBJCT, sum(MNOZ_DOKOB) as MNOZ_DOKOB \r\n") + Spojeni(sloupec, podminka) +
           QStringLiteral("group by TRIDA_OBJCT order by TRIDA_OBJCT");
}

QString SqlDokladu(const QString& sloupec, const QString& podminka)
{
    // An item's rows are few: their amounts in the document's currency too.
    const QString pole =
        sloupec == SloupecPredmetu
            ? QStringLiteral("SELECT USER CISLO_OBJCT, sum(MNOZ_DOKOB) as MNOZ_DOKOB, \r\n"
                             "  sum(CASTKA_ZAKL_DOKOB) as CASTKA_ZAKL_DOKOB, \r\n"
                             "  sum(CASTKA_DPH_DOKOB) as CASTKA_DPH_DOKOB, \r\n"
                             "  sum(CASTKA_Z_NM_DOKOB) as CASTKA_Z_NM_DOKOB, \r\n"
                             "  DAT_VZNIK_OBJCT, ID_ACTOR_DOKLA, ID_OBJCT, VYSTAVEN_DOKLA, ZAUCTOVAN_DOKLA, MENA_DOKLA, "
                             "NAZEV_OBJCT \r\n")
            : QStringLiteral("SELECT USER CISLO_OBJCT, sum(MNOZ_DOKOB) as MNOZ_DOKOB, \r\n"
                             "  sum(CASTKA_Z_NM_DOKOB) as CASTKA_Z_NM_DOKOB, \r\n"
                             "  sum(CASTKA_D_NM_DOKOB) as CASTKA_D_NM_DOKOB, \r\n"
                             "  Dej_Podil_As_Money ( Sum(CASTKA_Z_NM_DOKOB), Sum(MNOZ_DOKOB) ) as JEDN_ZAKL_DOKOB, \r\n"
                             "  DAT_VZNIK_OBJCT, ID_ACTOR_DOKLA, ID_OBJCT \r\n");
    // Must follow the field list above: each column selected there without a sum has to be grouped
    // by, and the item's list has four more of them.
    const QString skupina = sloupec == SloupecPredmetu
                                ? QStringLiteral(", VYSTAVEN_DOKLA, ZAUCTOVAN_DOKLA, MENA_DOKLA, NAZEV_OBJCT")
                                : QString();
    // The kind is put in front of the caller's condition, which brings its own leading "and".
    return pole + Spojeni(sloupec, QStringLiteral("and \r\n  TRIDA_OBJCT = :<TridaDokladu ") + podminka) +
           QStringLiteral("group by ID_OBJCT, CISLO_OBJCT, DAT_VZNIK_OBJCT, ID_ACTOR_DOKLA") + skupina +
           QStringLiteral(" order by CISLO_OBJCT");
}

QString SqlPravoCteni()
{
    // The answer comes back in the parameter Result, not as a row.
    return QStringLiteral("SET :Result = Pravo_Objct_Uziv(:<Id, 'R')");
}

TKDotaz DotazRadDruhu(const QString& druh)
{
    // The argument's name has to match the placeholder Trida in the text.
    return {QStringLiteral("SELECT DISTINCT KOD_CRADY, NAZEV_CRADY FROM TCRADY WHERE TRIDA_CRADY = :<Trida "
                           "ORDER BY KOD_CRADY"),
            {SQLArgText(QStringLiteral("Trida"), druh)}};
}

QString NadpisDruhu(const QString& sloupec, const QString& nazev)
{
    return (sloupec == SloupecPredmetu ? QStringLiteral("Výskyt předmětu ") : QStringLiteral("Výskyt produktu ")) +
           nazev + QStringLiteral(" v dokladech");
}

QString NadpisDokladu(const QString& sloupec, const QString& nazev, const QString& nazevDruhu)
{
    return NadpisDruhu(sloupec, nazev) + QStringLiteral("\r\nDruh: ") + nazevDruhu;
}

QString SqlRekapitulace(const QString& sloupec)
{
    // For an item, debits of 100 and credits of 40 on an account give a difference of 60.
    const QString rozdil = sloupec == SloupecPredmetu
                               ? QStringLiteral(",\r\n  CAST(Dej_Numeric_bez_null(Sum(CASTKA_MD)) - "
                                                "Dej_Numeric_bez_null(Sum(CASTKA_DAL)) as Numeric(14,2)) as ROZDIL_MD_DAL")
                               : QString();
    // Sums again over the parts, because one account can come out of several of them. IdiDucobOd
    // serves twice: as the start of the range and to find the year whose account names are used.
    return QStringLiteral("SELECT UCET,\r\n"
                          "  (SELECT NAZEV_UROZA from TUROZA where UCET_UROZA = UCET and IDI_UCOBD_UROZA = "
                          "(SELECT IDI_UCOBD_DUCOB from TDUCOB where  IDI_DUCOB = :IdiDucobOd)) as NAZEV_UROZA,\r\n"
                          "  CAST(Sum(CASTKA_MD ) as Numeric(14,2)) as CASTKA_MD,\r\n"
                          "  CAST(Sum(CASTKA_DAL ) as Numeric(14,2)) as CASTKA_DAL") +
           rozdil + QStringLiteral("\r\nfrom (\r\n") + PostovaneRadky(sloupec, true) +
           QStringLiteral(") as RADKY\r\ngroup by UCET order by UCET");
}

QString SqlRozpisuUctu(const QString& sloupec)
{
    // The account is filtered outside the union, where UCET already stands for the debit or the
    // credit account of the part.
    return QStringLiteral("SELECT * from (\r\n") + PostovaneRadky(sloupec, false) +
           QStringLiteral(") as RADKY\r\nwhere UCET =:ParUcet order by DUCOB_OBJCT");
}

namespace {

// The received quantity of the row in stock receipts equals its delivered
// one, where the row's purpose needs an invoice.
QString PrijatoVse(bool jenVystavene)
{
    // A purpose that is missing from TUDOTR or needs no invoice gives true at once. Otherwise
    // missing quantities count as 0 and the two may differ by less than 0.0001: 10 received
    // against 10 delivered is true, 9.5 against 10 is false.
    return QStringLiteral("CASE WHEN coalesce((SELECT NUTNY_UDOTR from TUDOTR where UCEL_DODAV_UDOTR = "
                          "V.UCEL_DODAVKY_DOKOV and TRIDA_UDOTR = \"OBDODDPR\"), false) THEN Abs(coalesce((SELECT "
                          "Sum(B.MNOZ_DOKOB) from TDOKOB as B, TDOKLA as D, TOBJCT as P where B.ID_DOKOV_DOKOB = "
                          "V.ID_DOKOV and D.ID_DOKLA = B.ID_DOKLA_DOKOB and P.ID_OBJCT = D.ID_DOKLA and "
                          "P.TRIDA_OBJCT like \"OBDOSKPR%\"%1), 0) - coalesce(V.MNOZ_DL_DOKOV, 0)) < 0.0001 "
                          "ELSE true END")
        .arg(jenVystavene ? QStringLiteral(" and D.VYSTAVEN_DOKLA") : QString());
}

} // namespace

// The partner is taken from the order, and from the delivery note only when the order gives none.
// The two flags differ in that the first counts issued receipts only.
const QString SqlRadkuObjednavek =
    QStringLiteral("SELECT coalesce((SELECT S.ID_SML_PARTNER_SMLOU from TSMLOU as S where S.ID_SMLOU = "
                   "V.ID_OBJED_DOKOV), (SELECT L.ID_PROTISTRANA_DOLIS from TDOLIS as L where L.ID_DOLIS = "
                   "V.ID_DOLIS_DOKOV)) as ID_AKTER_DOKOV, V.ID_OBJED_DOKOV, V.ID_DOLIS_DOKOV, V.MNOZ_DL_DOKOV, "
                   "V.MER_JED_DOKOV, V.CENA_OBJED_DOKOV, V.MENA_OBJED_DOKOV, V.STAV_OBJED_DOKOV, "
                   "V.UCEL_DODAVKY_DOKOV, ") +
    PrijatoVse(true) + QStringLiteral(" as FAKT_OK_DOKOV, ") + PrijatoVse(false) +
    QStringLiteral(" as FAKT_READY_DOKOV, V.TS_DODAT_OD_DOKOV, V.TS_DODAT_DO_DOKOV, V.NAZEV_DOKOV, V.ID_PREDM_DOKOV "
                   "from TDOKOV as V where V.ID_PRODU_DOKOV = :IdProdu and V.STAV_OBJED_DOKOV >= :StavOd and "
                   "V.STAV_OBJED_DOKOV <= :StavDo order by V.TS_DODAT_DO_DOKOV");

} // namespace KVyskytProduktu
