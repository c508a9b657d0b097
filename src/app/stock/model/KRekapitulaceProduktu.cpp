/*
 * Forecasts a product's receipts and issues from document rows not yet fully carried by stock
 * movements. SqlVyskytu lists those rows, while Predpoklad and DoLimitu have the server work out
 * quantities; an invalid end date means no limit for both of them, and KonecPredpokladu turns the
 * unlimited date into such a one. The remaining functions give captions, number formats and the
 * choice of an order to continue. Functions taking a session run their statement at once, the
 * others only return text or a statement for the caller to run.
 */
#include "app/stock/model/KRekapitulaceProduktu.h"

#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/TKSQLQuovaCmd.h"
#include "platform/data/TParams.h"

#include "platform/DateUtils.h"
#include "platform/FormatUtils.h"
#include "platform/KKalendar.h"

#include <QDateTime>
#include <algorithm>

namespace KRekapitulaceProduktu {

namespace {

// What of the row the stock movements of its documents already carried.
QString Byly(bool prijmy)
{
    // The subquery refers to ID_DOKOV of the row around it, so it works only inside a select from
    // TDOKOV. The coalesce gives 0 for a row without movements; a null would make the remaining
    // quantity null and drop the row from the list. The column names must match those SqlVyskytu
    // uses.
    return QStringLiteral("  (SELECT coalesce(Sum(%1), 0)\r\n"
                          "   from TDOKOB, TSKPOH\r\n"
                          "   where ID_DOKOV_DOKOB = ID_DOKOV and ID_DOKOB_SKPOH = ID_DOKOB ) as %2")
        .arg(prijmy ? QStringLiteral("MNOZ_PRIJ_SKPOH") : QStringLiteral("MNOZ_VYD_SKPOH"),
             prijmy ? QStringLiteral("PRIJMY_BYLY") : QStringLiteral("VYDEJE_BYLY"));
}

// Gives midnight at which the given day begins. Both callers test the date themselves before using
// the result.
QDateTime KonecDne(const QDate& datum)
{
    return datum.isValid() ? QDateTime(datum, QTime(0, 0)) : QDateTime();
}

} // namespace

// An invalid date is the one sign for no limit that the functions below understand, so the
// unlimited date must be turned into it before they are called.
QDate KonecPredpokladu(const QDate& datum)
{
    return !datum.isValid() || datum == ToQDate(DatumNeomezeno) ? QDate() : datum;
}

QString TextMnozstvi(double mnozstvi, int mista)
{
    // Two places give the mask #,##0.00; zero or a negative count gives the mask without a decimal
    // point.
    return FormatFloat(mista > 0 ? QStringLiteral("#,##0.") + QString(mista, u'0') : QStringLiteral("#,##0"), mnozstvi);
}

int DesetinnaMista(bool mistaAlter, int mistaProduktu, const QString& formatMnoz)
{
    if (mistaAlter)
        return std::max(mistaProduktu, 0);
    // The places are counted as the characters after the point: #,##0.000 has 9 characters with
    // the point at index 5, so 9 - 5 - 1 = 3. A format without a point gives 0.
    const qsizetype tecka = formatMnoz.indexOf(u'.');
    return tecka < 0 ? 0 : static_cast<int>(formatMnoz.size() - tecka - 1);
}

// The rows the forecast counts: those whose purpose goes on to a stock
// document or to a delivery note (a row bought for a customer order arrives
// on a received note), and those without a delivery date.
QString SqlVyskytu(bool prijmy)
{
    // These names tie three places together: the column made by Byly, the subtraction in the
    // statement and the captions in Popisky.
    const QString byly = prijmy ? QStringLiteral("PRIJMY_BYLY") : QStringLiteral("VYDEJE_BYLY");
    const QString budou = prijmy ? QStringLiteral("PRIJMY_BUDOU_DOKOV") : QStringLiteral("VYDEJE_BUDOU_DOKOV");
    // Blocked and unblocked quantities are selected for issues only. Each line ends in a comma
    // because more columns follow, so the empty text for receipts leaves the list valid.
    const QString blokace = prijmy ? QString()
                                   : QStringLiteral(
                                         "  Dej_Mnoz_Blokace ( ID_DOKOV, STAV_OBJED_DOKOV, UCEL_DODAVKY_DOKOV, True  ) as "
                                         "MNOZ_BLOKOV_DOKOV,\r\n"
                                         "  Dej_Mnoz_Blokace ( ID_DOKOV, STAV_OBJED_DOKOV, UCEL_DODAVKY_DOKOV, False ) as "
                                         "MNOZ_NEBLOK_DOKOV,\r\n");
    // The carried quantity is computed in the inner select because WHERE cannot use a column name
    // given in its own select list. A row for 10 with 4 carried stays with 6, one carried in full
    // drops out, and one with 12 carried stays with -2. The arguments go in by a single call,
    // which does not search inserted text for further placeholders.
    return QStringLiteral("SELECT\r\n  (MNOZ_DL_DOKOV - %1) as %2,\r\n%3"
                          "  CASE WHEN ID_OBJED_DOKOV IS NOT NULL THEN (SELECT ID_SML_PARTNER_SMLOU from TSMLOU where "
                          "ID_SMLOU = ID_OBJED_DOKOV)\r\n"
                          "       WHEN ID_DOLIS_DOKOV IS NOT NULL THEN (SELECT ID_PROTISTRANA_DOLIS from TDOLIS where "
                          "ID_DOLIS = ID_DOLIS_DOKOV) ELSE null END as ID_AKTER_DOKOV,\r\n"
                          "  CAST(Dej_Nazev_Objct(CASE WHEN ID_OBJED_DOKOV IS NOT NULL THEN (SELECT ID_SML_PARTNER_SMLOU "
                          "from TSMLOU where ID_SMLOU = ID_OBJED_DOKOV) ELSE (SELECT ID_PROTISTRANA_DOLIS from TDOLIS "
                          "where ID_DOLIS = ID_DOLIS_DOKOV) END) as varchar(255)) as NAZEV_AKTER_DOKOV,\r\n"
                          "  (SELECT EXPED_READY_DLVYD from TDLVYD where ID_DLVYD = ID_DOLIS_DOKOV) as EXPED_READY_DLVYD,\r\n"
                          "  (SELECT VYSTAVEN_DOKLA from TDOKLA where ID_DOKLA = ID_DOLIS_DOKOV) as VYSTAVEN_DOKLA,\r\n"
                          "  CAST(Dej_Dopor_Dokov ( ID_DOKOV ) as varchar(10)) as DOPORUCENI_DOKOV,\r\n"
                          "  (SELECT VASE_CISLO_DOKUM from TDOKUM where ID_DOKUM = ID_OBJED_DOKOV) as VASE_CISLO_DOKUM,\r\n"
                          "  (SELECT ID_SKLAD_SMLOU from TSMLOU where ID_SMLOU = ID_OBJED_DOKOV) as ID_SKLAD_SMLOU,\r\n"
                          "  V.*\r\n"
                          "from (SELECT TDOKOV.*,\r\n%4\r\n"
                          "  from TDOKOV\r\n"
                          "  where ID_PRODU_DOKOV = :IdProdu and\r\n"
                          "    (STAV_OBJED_DOKOV >= :StDokovOd and STAV_OBJED_DOKOV <= :StDokovDo ) and\r\n"
                          "    UCEL_DODAVKY_DOKOV IS NOT NULL and UCEL_DODAVKY_DOKOV <> \"XX\" and\r\n"
                          "    (TS_DODAT_DO_DOKOV IS NULL or TS_DODAT_DO_DOKOV < :TsEnd) and\r\n"
                          "    UCEL_DODAVKY_DOKOV IN (SELECT UCEL_DODAV_UDOTR from TUDOTR where TRIDA_UDOTR IN (\"%5\", "
                          "\"%6\") and NUTNY_UDOTR) ) V\r\n"
                          "where (MNOZ_DL_DOKOV - %1) <> 0\r\n"
                          "order by TS_DODAT_DO_DOKOV")
        .arg(byly, budou, blokace, Byly(prijmy), prijmy ? QStringLiteral("OBDOSKPR") : QStringLiteral("OBDOSKVY"),
             prijmy ? QStringLiteral("OBDODLPR") : QStringLiteral("OBDODLVY"));
}

const std::vector<std::pair<QString, QString>>& Popisky()
{
    // Built at the first call and kept, so the returned reference stays valid for later use. The
    // keys are column names: the _CASOB ones belong to the table read by SqlCasovani, the others
    // to SqlVyskytu.
    static const std::vector<std::pair<QString, QString>> popisky{
        {QStringLiteral("PRIJMY_BUDOU_DOKOV"), QStringLiteral("Předpokl.příjmy")},
        {QStringLiteral("VYDEJE_BUDOU_DOKOV"), QStringLiteral("Předpokl.výdeje")},
        {QStringLiteral("PRIJMY_BYLY"), QStringLiteral("Přijato")},
        {QStringLiteral("VYDEJE_BYLY"), QStringLiteral("Vydáno")},
        {QStringLiteral("NAZEV_AKTER_DOKOV"), QStringLiteral("Partner")},
        {QStringLiteral("DOPORUCENI_DOKOV"), QStringLiteral("Doporučení")},
        {QStringLiteral("MNOZ_BLOKOV_DOKOV"), QStringLiteral("Blok.množství")},
        {QStringLiteral("MNOZ_NEBLOK_DOKOV"), QStringLiteral("Neblok.množství")},
        {QStringLiteral("PORADI_CASOB"), QStringLiteral("Pořadí")},
        {QStringLiteral("TS_CASOB"), QStringLiteral("Termín")},
        {QStringLiteral("CISLO_OBJCT_CASOB"), QStringLiteral("Objednávka")},
        {QStringLiteral("NAZEV_AKTER_CASOB"), QStringLiteral("Partner")},
        {QStringLiteral("PRIJEM_CASOB"), QStringLiteral("Příjem")},
        {QStringLiteral("VYDEJ_CASOB"), QStringLiteral("Výdej")},
        {QStringLiteral("ZUSTATEK_CASOB"), QStringLiteral("Zůstatek")}};
    return popisky;
}

const QString SqlProduktu = QStringLiteral(
    "SELECT ID_PRIM_DODAVATEL_PRODU, MER_JED_PRODU, DEC_MNOZ_PRODU FROM TPRODU WHERE ID_PRODU = :IdProdu");

// TDOKLA and TOBJCT are both joined by the same document id, so number, name and issue mark
// describe one document. A document with several TDOKOB rows for the order row appears once for
// each.
const QString SqlDokladu = QStringLiteral(
    "SELECT\r\n  MNOZ_DOKOB, CISLO_OBJCT, VYSTAVEN_DOKLA, NAZEV_OBJCT, ID_DOKLA\r\n"
    "from TDOKOB, TDOKLA, TOBJCT\r\n"
    "where ID_DOKOV_DOKOB = :IdDokov and ID_DOKLA_DOKOB = ID_DOKLA and ID_DOKLA_DOKOB = ID_OBJCT");

// A table name cannot be bound as a value, so it is quoted as an identifier here, whereas
// PrikazCasovani passes it to the procedure as ordinary text.
QString SqlCasovani(const QString& tabulka)
{
    return QStringLiteral("SELECT * from ") + QuotedSQLIdent(tabulka) + QStringLiteral(" order by PORADI_CASOB");
}

TKDotaz PrikazCasovani(const QString& idProdu, const QString& rozsahPrijem, const QString& rozsahVydej,
                       const QString& tabulka)
{
    return {QStringLiteral("Call Delej_Casovani_Produktu(:<IdProdu, null, :<RozsahPrijem, :<RozsahVydej, True, :<Tabulka)"),
            {SQLArgId(QStringLiteral("IdProdu"), idProdu), SQLArgText(QStringLiteral("RozsahPrijem"), rozsahPrijem),
             SQLArgText(QStringLiteral("RozsahVydej"), rozsahVydej), SQLArgText(QStringLiteral("Tabulka"), tabulka)}};
}

TPredpoklad Predpoklad(TKSQLConnection& session, const QString& idProdu, const QDate& konec,
                       const QString& rozsahPrijem, const QString& rozsahVydej)
{
    TKSQLQuovaStoredProc* proc = session.StProcPomocny();
    // The procedure object comes from the session, so the name is set before its parameters are
    // looked up, and the inputs and listed outputs are all written anew for this call.
    proc->SetProcName(QStringLiteral("Dej_predpoklad_pvb_komplex"));
    proc->ParamByName(QStringLiteral("IdProdu"))->SetValue(IdNaCislo(idProdu));
    proc->ParamByName(QStringLiteral("RozsahStavuPolPrijem"))->SetValue(rozsahPrijem);
    proc->ParamByName(QStringLiteral("RozsahStavuPolVydej"))->SetValue(rozsahVydej);
    // Without an end date the parameter is cleared explicitly, so null goes to the server and no
    // earlier value can remain.
    if (konec.isValid())
        proc->ParamByName(QStringLiteral("TsEnd"))->SetValue(KonecDne(konec));
    else
        proc->ParamByName(QStringLiteral("TsEnd"))->Clear();
    // MnozDispZasoba is cleared with the rest although the returned structure does not take it.
    const char* const vystupy[] = {"MnozDispZasoba", "MnozSkladem", "MnozPrijmy", "MnozVydeje", "MnozZustFinal",
                                   "MnozBlokovano"};
    for (const char* jmeno : vystupy)
        proc->ParamByName(QLatin1String(jmeno))->Clear();
    proc->Execute();
    // The outputs come in units of 1/10000: four decimal places exactly.
    const auto mnoz = [proc](const char* jmeno) {
        // A raw value of 12500 reads as 1.25. The outputs hold the results only after Execute, so
        // this must not be called earlier.
        return static_cast<double>(proc->ParamByName(QLatin1String(jmeno))->AsLargeInt()) / 10000.0;
    };
    // The values are matched to the members of TPredpoklad by position, so their order must follow
    // its declaration.
    return {mnoz("MnozSkladem"), mnoz("MnozPrijmy"), mnoz("MnozVydeje"), mnoz("MnozZustFinal"), mnoz("MnozBlokovano")};
}

double DoLimitu(TKSQLConnection& session, const QString& idProdu, int typHranice, const QDate& konec,
                const QString& rozsahPrijem, const QString& rozsahVydej)
{
    TKSQLArgs args{SQLArgId(QStringLiteral("IdProdu"), idProdu), SQLArgText(QStringLiteral("RozsahDodav"), rozsahPrijem),
                   SQLArgText(QStringLiteral("RozsahZakaz"), rozsahVydej)};
    // The argument is added under the same condition that puts its placeholder into the statement
    // below; change both tests together, or one would be left without the other.
    if (konec.isValid())
        args.push_back(SQLArgTimestamp(QStringLiteral("TsEnd"), KonecDne(konec)));
    return session.DejSQLFloat(
        QStringLiteral("SET :Result = Dej_Mnoz_produ_do_limitu(:<IdProdu, %1, %2, :<RozsahDodav, "
                       ":<RozsahZakaz, 100)")
            .arg(typHranice)
            .arg(konec.isValid() ? QStringLiteral(":<TsEnd") : QStringLiteral("null")),
        0, args);
}

bool VlastniVyrobek(TKSQLConnection& session, const QString& idProdu, const QString& kodTridy,
                    const QString& idOrganizace)
{
    // The class must match exactly, and with either id missing there is nothing to compare, so the
    // server is not asked.
    if (kodTridy != QLatin1String("OBPDSKHMVY") || idProdu.isEmpty() || idOrganizace.isEmpty())
        return false;
    return session.DejSQLBool(
        QStringLiteral("SET :Result = (SELECT ID_VYROBCE_PRODU = :<IdOrgan from TPRODU where ID_PRODU = :<IdProdu)"),
        false, {SQLArgId(QStringLiteral("IdOrgan"), idOrganizace), SQLArgId(QStringLiteral("IdProdu"), idProdu)});
}

QString TridaObjednavky(bool vlastniVyrobek)
{
    return vlastniVyrobek ? QStringLiteral("OBDMSMBV") : QStringLiteral("OBDMSMBD");
}

QString JedinaOtevrenaObjednavka(TKSQLConnection& session, const QString& idDodavatele, bool vyrobni)
{
    if (idDodavatele.isEmpty())
        return {};
    // The flag has to pick the table and its key column together, as the join below compares the
    // two.
    const QString tabulka = vyrobni ? QStringLiteral("TSMLBV") : QStringLiteral("TSMLBD");
    const QString id = vyrobni ? QStringLiteral("ID_SMLBV") : QStringLiteral("ID_SMLBD");
    // One pattern serves both the count and the selection, so the order returned meets the very
    // conditions that were counted. With COUNT(*) as in place of %3, ID_SMLOU becomes the name of
    // the count; with nothing there it is the column itself.
    const QString otevrene = QStringLiteral("SELECT %3 ID_SMLOU FROM TSMLOU, %1 WHERE ID_SML_PARTNER_SMLOU = "
                                            ":<IdDodav AND ID_SMLOU = %2 AND START_SMLOU IS NULL AND NOT UKONCENA_SMLOU");
    // No open order and two or more both give NULL, so a choice among several is never made here.
    // IdDodav is bound once though the combined text uses it twice.
    const qint64 objednavka = session.DejSQLInt64(
        QStringLiteral("SET :Result = CASE WHEN (") + otevrene.arg(tabulka, id, QStringLiteral("COUNT(*) as")) +
            QStringLiteral(") = 1 THEN (") + otevrene.arg(tabulka, id, QString()) + QStringLiteral(") ELSE NULL END"),
        0, {SQLArgId(QStringLiteral("IdDodav"), idDodavatele)});
    // Only a positive id becomes text; otherwise the result is empty, the same as for a missing
    // supplier.
    return objednavka > 0 ? QString::number(objednavka) : QString();
}

// The date comes as finished text, so the caller decides how a forecast without an end is worded.
QString Nadpis(bool prijmy, const QString& nazevProduktu, const QString& datumText)
{
    return (prijmy ? QStringLiteral("Předpokládané příjmy produktu ") : QStringLiteral("Předpokládané výdeje produktu ")) +
           u'"' + nazevProduktu + QStringLiteral("\"\r\nZapočítány jsou položky do data ") + datumText;
}

} // namespace KRekapitulaceProduktu
