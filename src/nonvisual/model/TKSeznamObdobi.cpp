/*
 * Loads the firm's part, accounting and VAT periods and its VAT kinds into memory and answers
 * lookups by date, number or position from there. Nacti runs the reads over one shared data set,
 * the part periods first because the accounting periods link to them. While reading, it reports
 * breaks between periods to the user and gathers the span of the open ones. The period lists own
 * their objects and hand out plain pointers, which end with Uvolni or the next Nacti. UrciDruhDph
 * searches the loaded kinds for one that fits a supply, letting more letters stay open with each
 * pass.
 */
#include "nonvisual/model/TKSeznamObdobi.h"

#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KSystemUtils.h"
#include "nonvisual/framework/TKBaseGlobInfo.h"
#include "nonvisual/framework/TKBaseUser.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/KDph.h"
#include "nonvisual/model/KModelData.h"
#include "platform/data/TField.h"

#include <QStringList>

namespace {

const QString IdObjctKonfigurace = QStringLiteral("455");
const QString TitulekKonfigurace = QStringLiteral("Konfigurace účetnictví");
// Equals the number of letter pairs that DruhOdpovida compares, so the last pass of UrciDruhDph
// accepts even a kind that leaves all six open.
constexpr int MaxTolerance = 6;

// A letter of a kind as text; the empty letter (code 0) adds nothing.
QString Pismeno(QChar c)
{
    return c.isNull() ? QString() : QString(c);
}

// Answers the first period in list order that contains the day, both ends included, or null when
// the day falls in none.
template <class T>
T* NajdiKDatu(const std::vector<std::unique_ptr<T>>& seznam, TDateTime datum)
{
    // The time of day is cut off: 31 January 14:30 would otherwise lie past a period whose DtEnd
    // is 31 January 0:00.
    const TDateTime den = DateOf(datum);
    for (const auto& obdobi : seznam)
        if (obdobi->DtStart <= den && den <= obdobi->DtEnd)
            return obdobi.get();
    return nullptr;
}

template <class T>
T* NajdiIdi(const std::vector<std::unique_ptr<T>>& seznam, int idi)
{
    for (const auto& obdobi : seznam)
        if (obdobi->Idi == idi)
            return obdobi.get();
    return nullptr;
}

// Null for an index outside the list. The sign is tested before the cast, which would turn -1 into
// a huge position.
template <class T>
T* NajdiIndex(const std::vector<std::unique_ptr<T>>& seznam, int index)
{
    return index >= 0 && index < int(seznam.size()) ? seznam[size_t(index)].get() : nullptr;
}

// The built-in kind with Id 0, which stands first in FDruhy and is valid for every period from 0
// up. Its TypPlneni of 'X' keeps it out of the search in UrciDruhDph, so there 0 can mean "none
// found".
TDphDruh NezdanenyDruh()
{
    TDphDruh druh;
    const QChar x = QLatin1Char('X');
    druh.IdiOd = 0;
    druh.IdiDo = TDphDruh::IdiDoNeomezene;
    druh.Id = 0;
    druh.ZpusZdan = QLatin1Char('N');
    druh.Nazev = QStringLiteral("Nezdaněno - mimo agendu DPH");
    druh.TypPlneni = druh.SpecProd = druh.NarokOdp = druh.OblastSidla = druh.PrizOdp = druh.JePlatce = x;
    return druh;
}

// Whether the kind matches the supply with at most `tolerance` of the
// given letters left open ('X') by the kind.
bool DruhOdpovida(const TDphDruh& druh, const TKSeznamObdobi::TPlneni& p, int tolerance)
{
    const std::pair<QChar, QChar> pary[] = {{p.OblSid, druh.OblastSidla}, {p.JePlat, druh.JePlatce},
        {p.ZpZdan, druh.ZpusZdan}, {p.NarOdp, druh.NarokOdp}, {p.SpProd, druh.SpecProd}, {p.PriOdp, druh.PrizOdp}};
    const QChar x = QLatin1Char('X');
    // The type of supply has to be equal and is not covered by the tolerance.
    bool shoda = druh.TypPlneni == p.TypPln;
    int volnych = 0;
    for (const auto& [zadane, druhu] : pary) {
        // A letter the supply does not give neither rules a kind out nor uses up tolerance,
        // whatever the kind holds there.
        if (zadane == x)
            continue;
        // With JePlat given as 'A' and the other letters equal, a kind with 'A' there fits at
        // tolerance 0, one with 'X' from tolerance 1 on, and one with 'N' at no tolerance.
        if (druhu == x)
            ++volnych;
        else
            shoda = shoda && zadane == druhu;
    }
    return shoda && volnych <= tolerance;
}

// One kind as a line for the choice dialog. Its letters stand in the same order as in
// HlavickaPlneni, so the two can be compared by eye.
QString RadekDruhu(const TDphDruh& d)
{
    return QStringLiteral("ř.") + d.CRadku + QStringLiteral(" [ ") + QString::number(d.Id) + QStringLiteral(" - ")
        + QStringList{Pismeno(d.TypPlneni), Pismeno(d.OblastSidla), Pismeno(d.JePlatce), Pismeno(d.ZpusZdan),
              Pismeno(d.NarokOdp), Pismeno(d.SpecProd), Pismeno(d.PrizOdp)}
              .join(QStringLiteral(", "))
        + QStringLiteral("] : ") + d.Nazev;
}

QString HlavickaPlneni(const TKSeznamObdobi::TPlneni& p)
{
    const auto par = [](const char* nazev, QChar hodnota) {
        return QLatin1String(nazev) + QStringLiteral("=\"") + Pismeno(hodnota) + QLatin1Char('"');
    };
    return QStringList{par("TypPln", p.TypPln), par("OblSid", p.OblSid), par("JePlat", p.JePlat),
               par("ZpZdan", p.ZpZdan), par("NarOdp", p.NarOdp), par("SpProd", p.SpProd), par("PriOdp", p.PriOdp)}
               .join(QStringLiteral(", "))
        + QStringLiteral("\r\n\r\n");
}

} // namespace

// Takes the result of a lookup as it is: a period that was not found gives an empty name instead
// of a null access.
QString TKDilciUcObdobi::GetNazev(const TKDilciUcObdobi* obdobi)
{
    return obdobi ? obdobi->Nazev : QString();
}

QString TKUcetniObdobi::DejNazev(const TKUcetniObdobi* obdobi)
{
    return obdobi ? obdobi->Nazev : QString();
}

QString TKDphObdobi::DejNazev(const TKDphObdobi* obdobi)
{
    return obdobi ? obdobi->Nazev : QString();
}

TSazbyDph TKDphObdobi::Sazby() const
{
    return {ZaklSazba, SnizSazba};
}

Currency TKDphObdobi::DejDphShora(const TKDphObdobi* obdobi, QChar sazba, Currency castka)
{
    if (!VarujKdyzNe(obdobi != nullptr, QStringLiteral("TKDphObdobi.DejDphShora - pokus o spuštění nad objektem NIL")))
        return Currency();
    return Dph::Zdola(obdobi->Sazby().Sazba(sazba), castka);
}

Currency TKDphObdobi::DejCastkuBezDph(const TKDphObdobi* obdobi, QChar sazba, Currency castka)
{
    if (!VarujKdyzNe(obdobi != nullptr,
            QStringLiteral("TKDphObdobi.DejCastkuBezDph - pokus o spuštění nad objektem NIL")))
        return Currency();
    return Dph::Zaklad(obdobi->Sazby().Sazba(sazba), castka);
}

QString TKDphObdobi::DejOznaceni() const
{
    const QString rok = QString::number(YearOf(DtStart));
    // A period within one calendar month is named by that month. A longer one is named by the
    // quarter of its end month: January to March 2024 gives 3 / 3 = 1, so "2024-Q1". The year is
    // that of the start.
    if (YearOf(DtStart) == YearOf(DtEnd) && MonthOf(DtStart) == MonthOf(DtEnd))
        return rok + QLatin1Char('-') + QString::number(MonthOf(DtStart));
    return rok + QStringLiteral("-Q") + QString::number(MonthOf(DtEnd) / 3);
}

TKSeznamObdobi::TKSeznamObdobi() = default;

TKSeznamObdobi::~TKSeznamObdobi() = default;

// Widens the range to cover one more period; 0 marks a bound not set yet. The result is a single
// span from the earliest start to the latest end, so a closed period lying between two open ones
// is inside it too.
void TKSeznamObdobi::TOtevreno::Rozsir(TDateTime start, TDateTime end)
{
    if (Od == 0 || Od > start)
        Od = start;
    // The end is moved to 23:59:59 so that times during the last day still count as open. A later
    // period ending on that same day at 0:00 compares lower and leaves Do as it is.
    if (Do == 0 || Do < end)
        Do = DateOf(end) + EncodeTime(23, 59, 59, 0);
}

// Ends the life of every period handed out so far, including the part periods that PrvniDilci and
// PosledniDilci point to. The kinds and the open ranges stay until Nacti resets them.
void TKSeznamObdobi::Uvolni()
{
    FDilci.clear();
    FUcetni.clear();
    FDph.clear();
}

void TKSeznamObdobi::Nacti()
{
    // The flag and both ranges start afresh, because the reads below only ever clear the flag and
    // widen the ranges. The connection has to be set before this call.
    Uvolni();
    FKorektni = true;
    FOtevreno = {};
    FDphOtevreno = {};
    TSQLQuovaDataSet& data = *FConnection->QuePomocny();
    {
        // The braces end this reader before the same data set gets its next statement.
        TKCteni cteni(data, QStringLiteral("SELECT * from TDUCOB ORDER by IDI_DUCOB"));
        NactiDilci(data);
    }
    {
        TKCteni cteni(data, QStringLiteral("SELECT * from TUCOBD ORDER by IDI_UCOBD"));
        NactiUcetni(data);
    }
    NactiDruhy(data);
    TKCteni cteni(data, QStringLiteral("SELECT * from TDPHOB ORDER by IDI_DPHOB"));
    NactiDph(data);
}

void TKSeznamObdobi::NactiDilci(TDataSet& data)
{
    // 0 tells Zkontroluj that the first row has no period before it.
    TDateTime konec = 0;
    for (; !data.Eof(); data.Next()) {
        auto obdobi = std::make_unique<TKDilciUcObdobi>();
        obdobi->Idi = SloupecInt(data, "IDI_DUCOB");
        obdobi->IdiUcObd = SloupecInt(data, "IDI_UCOBD_DUCOB");
        obdobi->DtStart = SloupecDatum(data, "DT_START_DUCOB");
        obdobi->DtEnd = SloupecDatum(data, "DT_END_DUCOB");
        obdobi->Nazev = SloupecText(data, "NAZEV_DUCOB");
        obdobi->Uzavreno = SloupecBool(data, "UZAVRENO_DUCOB");
        Zkontroluj({obdobi->Idi, obdobi->Nazev, obdobi->DtStart, obdobi->DtEnd}, konec,
            QStringLiteral("Dílčí úč. období "), QStringLiteral("dílčího období"));
        if (!obdobi->Uzavreno)
            FOtevreno.Rozsir(obdobi->DtStart, obdobi->DtEnd);
        FDilci.push_back(std::move(obdobi));
    }
}

void TKSeznamObdobi::NactiUcetni(TDataSet& data)
{
    for (; !data.Eof(); data.Next()) {
        auto obdobi = std::make_unique<TKUcetniObdobi>();
        obdobi->Idi = SloupecInt(data, "IDI_UCOBD");
        obdobi->Kod = SloupecText(data, "KOD_UCOBD");
        obdobi->DtStart = SloupecDatum(data, "DT_START_UCOBD");
        obdobi->DtEnd = SloupecDatum(data, "DT_END_UCOBD");
        obdobi->Nazev = SloupecText(data, "NAZEV_UCOBD");
        obdobi->MaskaCisla = SloupecText(data, "UMASK_CISLO_UCOBD");
        obdobi->Uzavreno = SloupecBool(data, "UZAVRENO_UCOBD");
        obdobi->LnNumCrady = SloupecInt(data, "LN_NUM_CRADY_UCOBD");
        obdobi->LnKodCrady = SloupecInt(data, "LN_KOD_CRADY_UCOBD");
        obdobi->StredZuct = SloupecText(data, "STRED_ZUCT_UCOBD");
        // One filled account of the two is enough to switch this on.
        obdobi->ZdanZalohy = !data.FieldByName(QStringLiteral("UCET_ZDAN_ZALVYD_UCOBD"))->IsNull()
            || !data.FieldByName(QStringLiteral("UCET_ZDAN_ZALPRI_UCOBD"))->IsNull();
        // Links the part periods of this accounting period. First and last go by the lowest and
        // highest Idi, not by the dates; with no part period both stay null. The pointers are
        // borrowed from FDilci, which must already be filled.
        for (const auto& dilci : FDilci) {
            if (dilci->IdiUcObd != obdobi->Idi)
                continue;
            if (!obdobi->PrvniDilci || dilci->Idi < obdobi->PrvniDilci->Idi)
                obdobi->PrvniDilci = dilci.get();
            if (!obdobi->PosledniDilci || dilci->Idi > obdobi->PosledniDilci->Idi)
                obdobi->PosledniDilci = dilci.get();
        }
        FUcetni.push_back(std::move(obdobi));
    }
}

void TKSeznamObdobi::NactiDruhy(TSQLQuovaDataSet& data)
{
    // Starts the list again with the built-in kind at position 0.
    FDruhy.assign(1, NezdanenyDruh());
    // The reader is opened inside the try, so a failed statement is caught as well as a bad
    // column. The user is told, the kinds read up to then stay, and Nacti goes on with the VAT
    // periods.
    try {
        TKCteni cteni(data, QStringLiteral("SELECT * from TDPHDR ORDER by IDI_DPHDR"));
        for (; !data.Eof(); data.Next()) {
            TDphDruh druh;
            druh.IdiOd = SloupecInt(data, "IDI_DPHOB_OD_DPHDR");
            TField* doObdobi = data.FieldByName(QStringLiteral("IDI_DPHOB_DO_DPHDR"));
            // An empty end column becomes the highest int, so the kind passes the upper bound in
            // every period.
            druh.IdiDo = doObdobi->IsNull() ? TDphDruh::IdiDoNeomezene : doObdobi->AsInteger();
            druh.Stat = SloupecText(data, "STAT_DPHDR").left(3);
            // The Id is the position in the list, not a column of the table: the first row gets 1,
            // the second 2. It therefore depends on the ORDER by of the statement.
            druh.Id = int(FDruhy.size());
            druh.TypPlneni = SloupecZnak(data, "TYP_PLNENI_DPHDR");
            druh.SpecProd = SloupecZnak(data, "SPEC_PROD_DPHDR");
            druh.ZpusZdan = SloupecZnak(data, "ZPUS_ZDAN_DPHDR");
            druh.NarokOdp = SloupecZnak(data, "NAROK_ODP_DPHDR");
            druh.StranaDphUctu = SloupecZnak(data, "STRANA_DPH_UCTU_DPHDR");
            druh.UcetMd = SloupecText(data, "UCET_MD_DPHDR").left(7);
            druh.UcetDal = SloupecText(data, "UCET_DAL_DPHDR").left(7);
            druh.Nazev = SloupecText(data, "NAZEV_DPHDR").left(70);
            druh.CRadku = SloupecText(data, "C_RADKU_DPHDR").left(5);
            druh.OblastSidla = SloupecZnak(data, "OBLAST_SIDLA_DPHDR");
            druh.PrizOdp = SloupecZnak(data, "PRIZ_ODP_DPHDR");
            druh.JePlatce = SloupecZnak(data, "JE_PLATCE_DPHDR");
            druh.Editable = SloupecBool(data, "EDITABLE_DPHDR");
            FDruhy.push_back(druh);
        }
    } catch (const std::exception& e) {
        if (TKBaseUser* user = FConnection->UserLumra())
            user->MsgError(QStringLiteral("Nekorektní struktura TDPHDR\r\n") + DejTextVyjimky(e), IdObjctKonfigurace, 0,
                kve_Velka, TitulekKonfigurace);
    }
}

void TKSeznamObdobi::NactiDph(TDataSet& data)
{
    const TKBaseGlobInfo* glob = FConnection->GlobInfo();
    // Gaps in the VAT periods are checked only for a VAT payer; for others, or without global
    // info, the periods load without any message.
    const bool kontrolovat = glob && glob->PlatceDph();
    TDateTime konec = 0;
    for (; !data.Eof(); data.Next()) {
        auto obdobi = std::make_unique<TKDphObdobi>();
        obdobi->Idi = SloupecInt(data, "IDI_DPHOB");
        obdobi->DtStart = SloupecDatum(data, "DT_START_DPHOB");
        obdobi->DtEnd = SloupecDatum(data, "DT_END_DPHOB");
        obdobi->Nazev = SloupecText(data, "NAZEV_DPHOB");
        obdobi->Uzavreno = SloupecBool(data, "UZAVRENO_DPHOB");
        obdobi->ZaklSazba = data.FieldByName(QStringLiteral("ZAKL_SAZ_DPH_DPHOB"))->AsCurrency();
        obdobi->SnizSazba = data.FieldByName(QStringLiteral("SNIZ_SAZ_DPH_DPHOB"))->AsCurrency();
        // All VAT periods share the one list of kinds in this object, so the pointer must not
        // outlive it.
        obdobi->DruhyDph = &FDruhy;
        if (kontrolovat)
            Zkontroluj({obdobi->Idi, obdobi->Nazev, obdobi->DtStart, obdobi->DtEnd}, konec,
                QStringLiteral("DPH období "), QStringLiteral("DPH období"));
        if (!obdobi->Uzavreno)
            FDphOtevreno.Rozsir(obdobi->DtStart, obdobi->DtEnd);
        FDph.push_back(std::move(obdobi));
    }
}

// Clears FKorektni and tells the user for each failed check; one period can fail both. Loading
// continues either way, so callers have to ask Korektni.
void TKSeznamObdobi::Zkontroluj(const TUsek& usek, TDateTime& predchoziKonec, const QString& druh,
    const QString& predchozi)
{
    const QString oznaceni = druh + usek.Nazev + QStringLiteral(" (") + QString::number(usek.Idi) + QStringLiteral(")");
    if (usek.DtEnd < usek.DtStart) {
        FKorektni = false;
        Hlas(oznaceni + QStringLiteral(" má konec dříve než začátek!"));
    }
    // The start must be exactly one day after the previous end: after 31 January only 1 February
    // passes, while both a gap and an overlap are reported.
    if (predchoziKonec > 0 && predchoziKonec + 1 != usek.DtStart) {
        FKorektni = false;
        Hlas(oznaceni + QStringLiteral(" má špatný začátek - nenavazuje na konec předchozího ") + predchozi
            + QLatin1Char('!'));
    }
    // Taken over even after a failed check, so each period is measured against its direct
    // predecessor.
    predchoziKonec = usek.DtEnd;
}

void TKSeznamObdobi::Hlas(const QString& zprava) const
{
    // Without a user the message is dropped, but FKorektni already holds the outcome.
    if (TKBaseUser* user = FConnection->UserLumra())
        user->MsgInfo(zprava, IdObjctKonfigurace, 0, 0, kve_Velka, TitulekKonfigurace);
}

TKDilciUcObdobi* TKSeznamObdobi::DejDilciObdobiKDatu(TDateTime datum) const
{
    return NajdiKDatu(FDilci, datum);
}

int TKSeznamObdobi::DejIdiKDatu(TDateTime datum) const
{
    const TKDilciUcObdobi* obdobi = DejDilciObdobiKDatu(datum);
    // 0 stands for a date outside every part period.
    return obdobi ? obdobi->Idi : 0;
}

TKDilciUcObdobi* TKSeznamObdobi::DejDilciObdobiIdi(int idi) const
{
    return NajdiIdi(FDilci, idi);
}

TKUcetniObdobi* TKSeznamObdobi::DejUcetniObdobiKDatu(TDateTime datum) const
{
    return NajdiKDatu(FUcetni, datum);
}

TKUcetniObdobi* TKSeznamObdobi::DejUcetniObdobiIdi(int idi) const
{
    return NajdiIdi(FUcetni, idi);
}

TKDilciUcObdobi* TKSeznamObdobi::DejDilciObdobiIndex(int index) const
{
    return NajdiIndex(FDilci, index);
}

TKUcetniObdobi* TKSeznamObdobi::DejUcetniObdobiIndex(int index) const
{
    return NajdiIndex(FUcetni, index);
}

TKDphObdobi* TKSeznamObdobi::DejDphObdobiKDatu(TDateTime datum) const
{
    return NajdiKDatu(FDph, datum);
}

TKDphObdobi* TKSeznamObdobi::DejDphObdobiIdi(int idi) const
{
    return NajdiIdi(FDph, idi);
}

TKDphObdobi* TKSeznamObdobi::DejDphObdobiIndex(int index) const
{
    return NajdiIndex(FDph, index);
}

int TKSeznamObdobi::UrciDruhDph(int idi, const QString& stat, const TPlneni& plneni) const
{
    const QChar n = QLatin1Char('N');
    const QChar p = QLatin1Char('P');
    // Untaxed supplies, and received ones from a non-payer, get the built-in kind 0 without a
    // search or a question.
    if (plneni.ZpZdan == n || (plneni.TypPln == p && plneni.JePlat == n))
        return 0;
    QString hlavicka = HlavickaPlneni(plneni);
    QStringList volby;
    std::vector<int> idVoleb;
    // Goes from the strictest match to the loosest and stops after the first pass that finds
    // something. That pass still runs through all kinds, so the choices are those that fit within
    // the same tolerance. If one kind fits with one open letter and another needs two, only the
    // first is offered.
    for (int tolerance = 0; tolerance <= MaxTolerance && idVoleb.empty(); ++tolerance)
        for (const TDphDruh& druh : FDruhy) {
            const bool kandidat = druh.Stat == stat && !druh.Editable && druh.JePlatnyV(idi)
                && druh.TypPlneni != QLatin1Char('X');
            if (!kandidat || !DruhOdpovida(druh, plneni, tolerance))
                continue;
            const QString radek = RadekDruhu(druh);
            hlavicka += radek + QStringLiteral("\r\n");
            volby << radek;
            // Grows in step with volby, so the index of the chosen line leads to its Id.
            idVoleb.push_back(druh.Id);
        }
    const int nalezeno = idVoleb.empty() ? 0 : idVoleb.front();
    TKBaseUser* user = FConnection ? FConnection->UserLumra() : nullptr;
    // This combination only brings up a message; the first kind found, or 0, is still answered and
    // no choice is offered.
    if (plneni.TypPln == p && plneni.ZpZdan == QLatin1Char('O')) {
        if (user)
            user->MsgError(QStringLiteral("Pro přijatá plnění nepoužívejte osvobozené plnění,\r\nnemá to smysl.\r\n\r\n"
                                          "Použijte volbu \"Nezdaněno\""),
                IdObjctKonfigurace, 0, kve_0, TitulekKonfigurace);
        return nalezeno;
    }
    if (nalezeno == 0) {
        VarujKdyzNe(false, QStringLiteral("Nepodařilo se určit DruhDPH v TKSeznamObdobi.UrciDruhDph\r\n") + hlavicka);
        return 0;
    }
    // Without a user to ask, the first match in the order of the list decides.
    if (idVoleb.size() < 2 || !user)
        return nalezeno;
    const int volba = user->DlgListChoice(volby, QStringLiteral("Výběr nejednoznačného druhu DPH"), true,
        QStringLiteral("Nepodařilo se jednoznačně určit druh DPH\r\nZvolte některý z druhů, které přicházejí v úvahu."));
    // An answer outside the list falls back to the first match.
    return volba >= 0 && volba < int(idVoleb.size()) ? idVoleb[size_t(volba)] : nalezeno;
}

// The pointer leads into FDruhy and holds only until the next Nacti refills it. An unknown Id
// gives null.
const TDphDruh* TKSeznamObdobi::DejDruh(int id) const
{
    for (const TDphDruh& druh : FDruhy)
        if (druh.Id == id)
            return &druh;
    return nullptr;
}

QString TKSeznamObdobi::DejNazevDruhuDph(int id) const
{
    const TDphDruh* druh = DejDruh(id);
    return druh ? druh->Nazev : QString();
}

// An unknown Id counts as not valid.
bool TKSeznamObdobi::JeDruhDphPlatny(int id, int idiDphObd) const
{
    const TDphDruh* druh = DejDruh(id);
    return druh && druh->JePlatnyV(idiDphObd);
}

// Only the server's data change here; a TKSeznamObdobi loaded earlier has the new period after its
// next Nacti.
int ZalozDalsiUcetniObdobi(TKSQLConnection& session)
{
    return session.DejSQLInt(QStringLiteral("SET :Result = Zaloz_Ucetni_Obdobi()"));
}
