/*
 * Builds the general part of an object filter, the part not tied to one class: people, dates,
 * stage deadline, number series, language, template, actor, folder and priority. DeklarujParametry
 * fills a parameter set with defaults, Vyraz turns it into an SQL condition, Popis into Czech text
 * and Pole into a list of columns. The searched words appear in Popis but not in Vyraz, so
 * GetIsFilterEmpty tests them separately. PriradObecnyFiltrTridam attaches the condition and the
 * description to every class in a list, and the messages collected by Vyraz are shown there. The
 * remaining methods supply the choices and queries for picking dates, templates and folders.
 */
#include "nonvisual/filters/TDruhFiltruObecny.h"

#include "nonvisual/filters/TDruhFiltru.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/KUtils.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKFilterParams.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKSeznamCiselniku.h"
#include "nonvisual/model/TKSetFilterParams.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/FormatUtils.h"

#include <cmath>

namespace {

const QString IdAutor = QStringLiteral("ID_AUTOR");
const QString IdOwnUsr = QStringLiteral("ID_OWNUSR_OBJCT");
const QString IdOwnGrp = QStringLiteral("ID_OWNGRP_OBJCT");
const QString IdRefetNext = QStringLiteral("ID_REFET_NEXT");
const QString IdRefetAkt = QStringLiteral("ID_REFET_AKT");
const QString DatumVolba = QStringLiteral("DATUM_VOLBA");
const QString DatumOd = QStringLiteral("DATUM_OD");
const QString DatumDo = QStringLiteral("DATUM_DO");
const QString CisRada = QStringLiteral("CIS_RADA");
const QString Odezva = QStringLiteral("ID_VAAVI_CHECKED");
const QString Vlastnik = QStringLiteral("ID_VLASTNIK_CHECKED");
const QString Jazyk = QStringLiteral("LANG_LANGS");
const QString IdSablo = QStringLiteral("ID_SABLO");
const QString AutOsoby = QStringLiteral("AUTORIZOVANE_OSOBY");
const QString IdAkter = QStringLiteral("ID_AKTER");
const QString PocetDni = QStringLiteral("POCET_DNI_ETAPY");
const QString JeVeSlozce = QStringLiteral("JE_VE_SLOZCE");
const QString IdSlozky = QStringLiteral("ID_SLOZKY");
const QString CheckPriorita = QStringLiteral("CHECK_PRIORITA");
const QString PrioritaOd = QStringLiteral("PRIORITA_OD");
const QString PrioritaDo = QStringLiteral("PRIORITA_DO");

// Shared by kinds 3, 4 and 5, both in the choice list and in PopisDatumu, so that the offered
// choice and the finished description use the same words.
const QString PopisVzniku = QStringLiteral("Reálného vzniku objektu");

// Kinds 4 and 5 compare accounting period numbers, the others dates.
bool JeObdobi(int druh)
{
    return druh == 4 || druh == 5;
}

const std::vector<TDruhDatumu>& VsechnyDruhy()
{
    // The number in each row is the value held in DATUM_VOLBA, so renumbering a row would change
    // what an existing filter means. An empty column marks the choice that adds no condition. The
    // vector is never changed after it is built, which lets DruhDatumu hand out pointers into it.
    static const std::vector<TDruhDatumu> druhy = {
        {0, QStringLiteral("<neurčeno>"), QString()},
        {1, QStringLiteral("Záznamu do databáze"), QStringLiteral("DAT_CREATE_OBJCT")},
        {2, QStringLiteral("Poslední modifikace"), QStringLiteral("DAT_MODIF_OBJCT")},
        {3, PopisVzniku + QStringLiteral(" (datum)"), QStringLiteral("DAT_VZNIK_OBJCT")},
        {4, PopisVzniku + QStringLiteral(" (DUO)"), QStringLiteral("DUCOB_OBJCT")},
        {5, PopisVzniku + QStringLiteral(" (ÚO)"), QStringLiteral("IDI_UCOBD_OBJCT")},
        {6, QStringLiteral("Dat.uvedení do provozu"), QStringLiteral("DO_PROVOZU_DATUM_UPRAV")},
    };
    return druhy;
}

TKDatovaTrida* DatovaTrida(const QString& kodTridy, TKSQLConnection* session)
{
    // Gives null when there is no session, when its user is of another type or when the user has
    // no class list. Callers have to test the result before using it.
    auto* uzivatel = session ? qobject_cast<TKUserLumra*>(session->UserLumra()) : nullptr;
    if (!uzivatel || !uzivatel->DatoveTridy())
        return nullptr;
    return uzivatel->DatoveTridy()->DejTriduPodleKodu(kodTridy, true);
}

TKDatovySlovnik* Slovnik(TKSQLConnection* session)
{
    // Null without a session or with global information of another type; the texts then fall back
    // to codes or a general word.
    auto* info = session ? dynamic_cast<TKGlobInfo*>(session->GlobInfo()) : nullptr;
    return info ? info->DatovySlovnik() : nullptr;
}

bool JeVypnuto(const TKFilterParams& params, const QString& jmeno)
{
    return !DejAktivniParam(params, jmeno);
}

// The folder choice after reading: Stav 1 means in the folder, 2 undecided, and the remaining
// state not in the folder.
struct TSlozka {
    qint64 Id = 0;
    quint8 Stav = 2;
};

// The folder part applies only when decided and with a folder chosen.
bool SlozkaParametru(const TKFilterParams& params, TSlozka& slozka, QStringList* chyby)
{
    // An empty folder id is an unfinished choice rather than an error, so it ends here without a
    // message.
    const TKFilterParam* stav = DejAktivniParam(params, JeVeSlozce);
    const TKFilterParam* id = DejAktivniParam(params, IdSlozky);
    if (!stav || !id || id->Value().toString().trimmed().isEmpty())
        return false;
    slozka.Stav = StavParametru(*stav, chyby);
    // The order keeps messages relevant: with the state undecided the folder id is not parsed at
    // all. Ids of 0 or less are refused too. The contents of slozka may be used only after true is
    // returned.
    return slozka.Stav != 2 && CeleCisloParametru(*id, slozka.Id, chyby) && slozka.Id > 0;
}

QString VyrazSlozky(const TSlozka& slozka, TKSQLConnection* session)
{
    // Needs a session, which the caller has to check. The relation's role and the folder's side of
    // it are asked of the server now and written into the condition as fixed values; only the
    // membership test itself runs with the search.
    const TKSQLArgs args = {SQLArgInt(QStringLiteral("IdSlozky"), slozka.Id)};
    const int role = session->DejSQLInt(
        QStringLiteral("SET :RESULT = Dej_typ_vazby_obsahu((SELECT TRIDA_OBJCT FROM TOBJCT WHERE ID_OBJCT = :<IdSlozky))"),
        0, args);
    // The folder stands on side B if the role's B class begins with "OBSL", otherwise on side A.
    // The object is then looked for on the opposite side.
    const int strana = session->DejSQLInt(
        QStringLiteral("SET :RESULT = (SELECT CASE WHEN TRIDA_B_ROLES .= \"OBSL\" THEN 2 ELSE 1 END \r\n"
                       "               FROM TROLES WHERE ID_ROLES = :<IdRoles)"),
        1, {SQLArgInt(QStringLiteral("IdRoles"), role)});
    const QString slozkaStrana = strana == 2 ? QStringLiteral("B") : QStringLiteral("A");
    const QString objektStrana = strana == 2 ? QStringLiteral("A") : QStringLiteral("B");
    // For folder 120, role 7, folder side B and Stav 1 this gives Exists (SELECT * from TVAZBY
    // index IDX_ROLE_IDA_IDB_VAZBY where ID_B_VAZBY = 120 AND ID_ROLES_VAZBY=7 AND ID_A_VAZBY =
    // ID_OBJCT).
    return QStringLiteral("%1 (SELECT * from TVAZBY index IDX_ROLE_IDA_IDB_VAZBY where ID_%2_VAZBY = %3 AND "
                          "ID_ROLES_VAZBY=%4 AND ID_%5_VAZBY = ID_OBJCT)")
        .arg(slozka.Stav == 1 ? QStringLiteral("Exists") : QStringLiteral("NOT Exists"), slozkaStrana)
        .arg(slozka.Id)
        .arg(role)
        .arg(objektStrana);
}

// A code of the priority list, a small whole number, written as the code
// list's text literal.
bool PrioritaParametru(const TKFilterParams& params, const QString& jmeno, qint64& priorita, QStringList* chyby)
{
    const TKFilterParam* p = DejAktivniParam(params, jmeno);
    return p && CeleCisloParametru(*p, priorita, chyby);
}

QString TextPriority(const QString& kod, TKSQLConnection* session)
{
    // Each step may be absent: the dictionary, its lists, the list PRIORITA5 or a text for the
    // code. In all these cases the bare code is returned, so the description is never left blank
    // at this place.
    TKDatovySlovnik* slovnik = Slovnik(session);
    const TKStdCiselnik* ciselnik =
        slovnik && slovnik->SeznamCiselniku() ? slovnik->SeznamCiselniku()->DejCiselnik(QStringLiteral("PRIORITA5")) : nullptr;
    const QString text = ciselnik ? ciselnik->DejText(kod) : QString();
    return text.isEmpty() ? kod : text;
}

QString NazevObdobi(const QString& sql, qint64 cislo, TKSQLConnection* session)
{
    // The query passed in must name its variable Cislo. Without a session or a name, the number
    // stands in, so period 57 is described as "57".
    const QString nazev =
        session ? session->DejSQLStr(sql, QString(), {SQLArgInt(QStringLiteral("Cislo"), cislo)}) : QString();
    return nazev.isEmpty() ? QString::number(cislo) : nazev;
}

QString PopisDatumu(int druh)
{
    switch (druh) {
    case 1: return QStringLiteral("Datum záznamu do databáze");
    case 2: return QStringLiteral("Datum poslední modifikace");
    case 6: return QStringLiteral("Dat.uvedení do provozu");
    // Reached for kinds 3, 4 and 5; kind 0 has no column and PridejPopisDatumu returns before
    // asking for its label.
    default: return PopisVzniku;
    }
}

void PridejDatumy(TKSpojeniFiltru& vyraz, const TKFilterParams& params, QStringList* chyby)
{
    // The chosen kind is the master switch. If it is inactive, unreadable, unknown or without a
    // column, neither bound is looked at.
    const TKFilterParam* volba = DejAktivniParam(params, DatumVolba);
    qint64 druh = 0;
    if (!volba || !CeleCisloParametru(*volba, druh, chyby))
        return;
    const TDruhDatumu* d = TDruhFiltruObecny::DruhDatumu(int(druh));
    if (!d || d->Sloupec.isEmpty())
        return;
    // The bounds are read even if nobody changed them, because their default, today, is a valid
    // limit once a kind has been chosen.
    const TKFilterParam* od = params.DejParam(DatumOd);
    const TKFilterParam* do_ = params.DejParam(DatumDo);
    // The record and modification columns hold timestamps: the last day
    // counts up to its end.
    const bool casy = d->Hodnota == 1 || d->Hodnota == 2;
    // For kinds 4 and 5 the date parameters carry a period number, so a value of 57 is written as
    // plain 57. The other kinds are written as dates, with mode 4 only for the upper bound of a
    // timestamp column; in mode 0 the rest of the last day would be lost.
    const auto hodnota = [&](TDateTime datum, bool konec) {
        if (JeObdobi(d->Hodnota))
            return QString::number(qint64(datum));
        return SQLDatumCas(konec && casy ? 4 : 0, datum);
    };
    // A value of 0 or less means no bound. Kind 4 from 57 to 60 gives (DUCOB_OBJCT >= 57) and
    // (DUCOB_OBJCT <= 60). Kind 5 selects a single period, so its lower value is compared by
    // equality and the upper one is ignored: (IDI_UCOBD_OBJCT = 57).
    if (const TDateTime datum = od ? DatumParametru(*od) : 0; datum > 0)
        vyraz.Pridej(QStringLiteral("(%1 %2 %3)")
                         .arg(d->Sloupec, d->Hodnota == 5 ? QStringLiteral("=") : QStringLiteral(">="), hodnota(datum, false)));
    if (const TDateTime datum = do_ ? DatumParametru(*do_) : 0; datum > 0 && d->Hodnota != 5)
        vyraz.Pridej(QStringLiteral("(%1 <= %2)").arg(d->Sloupec, hodnota(datum, true)));
}

void PridejPopisDatumu(TKSpojeniFiltru& popis, const TKFilterParams& params, TKSQLConnection* session)
{
    const TKFilterParam* volba = DejAktivniParam(params, DatumVolba);
    // Nothing is reported here: text that is not a number converts to 0, the kind without a
    // column, and the description simply stays without a date.
    const TDruhDatumu* d = volba ? TDruhFiltruObecny::DruhDatumu(volba->Value().toInt()) : nullptr;
    if (!d || d->Sloupec.isEmpty())
        return;
    const QString label = PopisDatumu(d->Hodnota);
    const TKFilterParam* od = params.DejParam(DatumOd);
    const TKFilterParam* do_ = params.DejParam(DatumDo);
    const TDateTime datumOd = od ? DatumParametru(*od) : 0;
    const TDateTime datumDo = do_ ? DatumParametru(*do_) : 0;
    const QString sqlDucob = QStringLiteral("SET :RESULT = (SELECT NAZEV_DUCOB FROM TDUCOB WHERE IDI_DUCOB = :<Cislo)");
    const QString sqlUcobd = QStringLiteral("SET :RESULT = (SELECT NAZEV_UCOBD FROM TUCOBD WHERE IDI_UCOBD = :<Cislo)");
    // The branches follow PridejDatumy: kind 4 has two period bounds, kind 5 one period, and the
    // rest are dates. A period number passed to DateToStr would come out as a meaningless date,
    // hence the separate lookups.
    if (d->Hodnota == 4) {
        if (datumOd > 0)
            popis.Pridej(label + QStringLiteral(" od ") + NazevObdobi(sqlDucob, qint64(datumOd), session));
        if (datumDo > 0)
            popis.Pridej(label + QStringLiteral(" do ") + NazevObdobi(sqlDucob, qint64(datumDo), session));
    } else if (d->Hodnota == 5) {
        if (datumOd > 0)
            popis.Pridej(label + QStringLiteral(" v úč.období ") + NazevObdobi(sqlUcobd, qint64(datumOd), session));
    } else {
        if (datumOd > 0)
            popis.Pridej(label + QStringLiteral(" je větší nebo rovno ") + DateToStr(datumOd));
        if (datumDo > 0)
            popis.Pridej(label + QStringLiteral(" je menší nebo rovno ") + DateToStr(datumDo));
    }
}

QString PopisSlov(const TKFilterParams& params)
{
    const TKFilterParam* slova = DejAktivniParam(params, WordsText);
    const TKFilterParam* kde = params.DejParam(WordsKde);
    if (!slova || !kde)
        return QString();
    static const char* const uvody[] = {"Obsahuje v textu(obsahu) nebo v názvu: ", "Obsahuje v textu(obsahu): ",
                                        "Obsahuje v názvu slovo: ", "Obsahuje v názvu slovo začínající: "};
    // The position picks the introduction; anything outside 0 to 3 uses the last one, which is
    // also the declared default 3. The check protects the array access from a damaged stored
    // value.
    const int index = kde->Value().toInt();
    const QString uvod = index >= 0 && index <= 3 ? QString::fromUtf8(uvody[index]) : QString::fromUtf8(uvody[3]);
    return uvod + slova->Value().toString();
}

} // namespace

QString TDruhFiltruObecny::ChybaPoctuDni()
{
    return QStringLiteral("Počet dní do konce aktuální etapy musí být celé číslo");
}

std::vector<TDruhDatumu> TDruhFiltruObecny::DruhyDatumu(const QString& kodTridy)
{
    // Contacts get no accounting periods, and kind 6 is offered for "OBPCUP" alone. So "OBSUOR"
    // gets kinds 0 to 3, "OBKO" 0 to 5 and "OBPCUP" all seven. This limits only what is offered;
    // DruhDatumu searches the full table whatever the class.
    const bool kontakty = kodTridy.startsWith(QStringLiteral("OBSU"), Qt::CaseInsensitive);
    std::vector<TDruhDatumu> druhy;
    for (const TDruhDatumu& d : VsechnyDruhy()) {
        if ((kontakty && JeObdobi(d.Hodnota)) || (d.Hodnota == 6 && kodTridy != QStringLiteral("OBPCUP")))
            continue;
        druhy.push_back(d);
    }
    return druhy;
}

const TDruhDatumu* TDruhFiltruObecny::DruhDatumu(int hodnota)
{
    // The pointer leads into the static table, so it stays valid and must not be deleted. Null
    // means a number that is not in the table, and callers test for it.
    for (const TDruhDatumu& d : VsechnyDruhy())
        if (d.Hodnota == hodnota)
            return &d;
    return nullptr;
}

QString TDruhFiltruObecny::VyrazVolbySlozky(const QString& kodTridySlozky)
{
    // The "OBSLPS" type is accepted in every case, and the second test is added only if the
    // requested class differs. The brackets in the result keep the OR together; without them the
    // exclusion of objects listed in TSLVYH would apply to the last type only.
    QString typy = QStringLiteral("TRIDA_OBJCT .= \"OBSLPS\"");
    if (kodTridySlozky != QStringLiteral("OBSLPS"))
        typy += QStringLiteral(" OR TRIDA_OBJCT .= ") + QuotedSQLStr(kodTridySlozky);
    return QStringLiteral("(%1) AND NOT EXISTS (SELECT * FROM TSLVYH WHERE ID_SLVYH = ID_OBJCT)").arg(typy);
}

QString TDruhFiltruObecny::PopisVolbySlozky(const QString& kodTridySlozky, TKSQLConnection* session)
{
    // Says in words what VyrazVolbySlozky selects and has to follow the same "OBSLPS" rule.
    // Without a session the class code takes the place of its name.
    QString popis = QStringLiteral("Je to složka typu DataBox");
    if (kodTridySlozky != QStringLiteral("OBSLPS"))
        popis += QStringLiteral(" nebo ") + (session ? session->DejNazevTridy(kodTridySlozky, 1) : kodTridySlozky);
    return popis + QStringLiteral("  a zároveň  Není to vyhledávací složka");
}

TKDotaz TDruhFiltruObecny::DotazSablon(const QString& kodTridy)
{
    // The class is bound as an argument and compared whole, so templates of longer codes are not
    // returned. The rows come in the templates' own order, not by name.
    return {QStringLiteral("SELECT USER\r\n  ID_SABLO, NAZEV_SABLO \r\nfrom \r\n  TSABLO, TOBJCT \r\nwhere \r\n"
                           "  TRIDA_OBJCT=:<KodTridy and ID_OBJCT=ID_SABLO ORDER BY PORADI_SABLO"),
            {SQLArgText(QStringLiteral("KodTridy"), kodTridy)}};
}

TKDotaz TDruhFiltruObecny::DotazCastecnychObdobi()
{
    // The number comes first and the name second. The number is what the filter keeps in its date
    // parameters for kind 4, as the query below does for kind 5.
    return {QStringLiteral("SELECT IDI_DUCOB, NAZEV_DUCOB FROM TDUCOB ORDER BY DT_START_DUCOB")};
}

TKDotaz TDruhFiltruObecny::DotazUcetnichObdobi()
{
    return {QStringLiteral("SELECT IDI_UCOBD, NAZEV_UCOBD FROM TUCOBD ORDER BY DT_START_UCOBD")};
}

TKDotaz TDruhFiltruObecny::DotazUcetnihoObdobiDne(bool konec)
{
    // Only the selected column varies between the two forms. The day is the server's
    // Curr_Lumra_Date(), evaluated when the query runs, not the computer's date.
    return {QStringLiteral("SET :Result = (SELECT %1 FROM TUCOBD WHERE Curr_Lumra_Date() BETWEEN DT_START_UCOBD AND "
                           "DT_END_UCOBD)")
                .arg(konec ? QStringLiteral("DT_END_UCOBD") : QStringLiteral("DT_START_UCOBD"))};
}

std::pair<TDateTime, TDateTime> TDruhFiltruObecny::UcetniObdobiDne(TKSQLConnection& session)
{
    // Single values, as the operating date is a variable of the session.
    const auto den = [&](bool konec) { return DateOf(session.DejSQLDateTime(DotazUcetnihoObdobiDne(konec).Sql)); };
    // The start comes first, then the end, each with its own read. Passing just the Sql part is
    // enough because this query has no arguments.
    return {den(false), den(true)};
}

void TDruhFiltruObecny::DeklarujParametry(TKFilterParams& params, TDateTime dnes)
{
    // Pole compares the author and owner ids with this very text. Another default, even an empty
    // one, would make it add their columns for an untouched filter.
    const QString nula = QStringLiteral("0");
    DeklarujParam(params, WordsText, QString());
    DeklarujParam(params, WordsKde, 3);
    DeklarujParam(params, IdAutor, nula);
    DeklarujParam(params, IdOwnUsr, nula);
    DeklarujParam(params, IdOwnGrp, nula);
    DeklarujParam(params, IdRefetNext, nula);
    DeklarujParam(params, IdRefetAkt, nula);
    DeklarujParam(params, DatumVolba, 0);
    // Both bounds start on the given day with the time cut off. They have no effect until
    // DATUM_VOLBA names a kind with a column.
    DeklarujParam(params, DatumOd, DateOf(dnes));
    DeklarujParam(params, DatumDo, DateOf(dnes));
    DeklarujParam(params, CisRada, QString());
    DeklarujParam(params, Odezva, false);
    DeklarujParam(params, Vlastnik, false);
    DeklarujParam(params, Jazyk, QString());
    DeklarujParam(params, IdSablo, nula);
    DeklarujParam(params, AutOsoby, false);
    DeklarujParam(params, IdAkter, QString());
    DeklarujParam(params, PocetDni, QString());
    DeklarujParam(params, JeVeSlozce, QVariant::fromValue<quint8>(2));
    DeklarujParam(params, IdSlozky, QString());
    DeklarujParam(params, CheckPriorita, false);
    DeklarujParam(params, PrioritaOd, QStringLiteral("1"));
    DeklarujParam(params, PrioritaDo, QStringLiteral("5"));
}

QString TDruhFiltruObecny::Vyraz(const TKFilterParams& params, const QString& kodTridy, QStringList* chyby,
                                 TKSQLConnection* session)
{
    DatovaTrida(kodTridy, session);
    TKSpojeniFiltru vyraz(TKSpojeniFiltru::Podminky());
    qint64 id = 0;
    // The switch covers all five people conditions. While it is off the ids stay in the parameters
    // but neither restrict the search nor produce messages.
    if (!JeVypnuto(params, AutOsoby)) {
        if (IdParametru(params, IdAutor, id, chyby))
            vyraz.Pridej(QStringLiteral("(ID_AUTOR_OBJCT = %1)").arg(id));
        if (IdParametru(params, IdOwnUsr, id, chyby))
            vyraz.Pridej(QStringLiteral("ID_OWNUSR_OBJCT = %1").arg(id));
        if (IdParametru(params, IdOwnGrp, id, chyby))
            vyraz.Pridej(QStringLiteral("ID_OWNGRP_OBJCT = %1").arg(id));
        if (IdParametru(params, IdRefetAkt, id, chyby))
            vyraz.Pridej(QStringLiteral("ID_REFET_OBJCT = %1").arg(id));
        // The solver of the next stage is not compared on the object itself. It is looked up in
        // the transition that leads from the object's present stage to its next one.
        if (IdParametru(params, IdRefetNext, id, chyby))
            vyraz.Pridej(QStringLiteral("(Exists(select * from TSERVO, TRLTMP where OWNERID_SERVO = ID_OBJCT and "
                                        "SERVOID_RLTMP = ID_SERVO and PREVSTAGEID_RLTMP = ID_STAGE_OBJCT and "
                                        "NEXTSTAGEID_RLTMP = ID_NEXTSTAGE_OBJCT and SOLVER_RLTMP = %1))")
                             .arg(id));
    }
    PridejDatumy(vyraz, params, chyby);
    // An empty count is the declared default and is skipped without a message; only a text that is
    // not a whole number is reported.
    if (const TKFilterParam* p = DejAktivniParam(params, PocetDni); p && !p->Value().toString().trimmed().isEmpty()) {
        bool cele = false;
        const qint64 dni = p->Value().toString().trimmed().toLongLong(&cele);
        if (!cele && chyby)
            *chyby << TDruhFiltruObecny::ChybaPoctuDni();
        // Matches objects in a stage below EtpScen_Vyrizeno() whose limit is 0 to the given number
        // of days away. With 5, a limit today or in five days matches, one in six days does not,
        // and one that passed yesterday gives -1 and is left out.
        if (cele)
            vyraz.Pridej(QStringLiteral("ID_STAGE_OBJCT <> null and ID_STAGE_OBJCT < EtpScen_Vyrizeno() and (select "
                                        "timestamp2date(DT_LIMIT_END_VAZBY) - Current_date from TVAZBY index "
                                        "IDX_ID_VAZBY where ID_VAZBY = ID_VAZBY_STG_OBJCT) between 0 and %1")
                             .arg(dni));
    }
    if (const TKFilterParam* p = DejAktivniParam(params, CisRada))
        vyraz.Pridej(QStringLiteral("CIS_RADA_OBJCT = ") + QuotedSQLStr(p->Value().toString()));
    // The logged-in user is asked of the server: a stored search means
    // "mine" for whoever runs it.
    if (DejAktivniParam(params, Odezva))
        vyraz.Pridej(QStringLiteral("Exists(SELECT * from TVAZBY, TVAAVI where ID_VAZBY = ID_VAAVI and "
                                    "ID_AUTOR_VAZBY = Dej_Id_Uziv() and ID_A_VAZBY = ID_OBJCT and (FEED_BACK_VAAVI "
                                    "between 1 and 7) and not ZPRACOVANO_VAAVI)"));
    // Kept apart from the owner condition above: this one does not depend on the people switch and
    // compares with whoever runs the search, not with a stored id.
    if (DejAktivniParam(params, Vlastnik))
        vyraz.Pridej(QStringLiteral("ID_OWNUSR_OBJCT = Dej_Id_Uziv()"));
    if (const TKFilterParam* p = DejAktivniParam(params, Jazyk))
        vyraz.Pridej(QStringLiteral("LANG_LANGS_OBJCT = ") + QuotedSQLStr(p->Value().toString()));
    if (IdParametru(params, IdSablo, id, chyby))
        vyraz.Pridej(QStringLiteral("ID_SABLO_OBJCT = %1").arg(id));
    if (IdParametru(params, IdAkter, id, chyby))
        vyraz.Pridej(QStringLiteral("ID_ACTOR_OBJCT = %1").arg(id));
    // The session is tested last, so a wrong folder id is reported even without one. VyrazSlozky
    // queries the server and must not be reached with a null session.
    if (TSlozka slozka; SlozkaParametru(params, slozka, chyby) && session)
        vyraz.Pridej(VyrazSlozky(slozka, session));
    // The codes are compared as quoted text, for example PRIORITA_ZODPOVED_OBJCT >= "2". With
    // single digits such as the defaults 1 and 5, text order and number order agree.
    if (!JeVypnuto(params, CheckPriorita)) {
        qint64 priorita = 0;
        if (PrioritaParametru(params, PrioritaOd, priorita, chyby))
            vyraz.Pridej(QStringLiteral("PRIORITA_ZODPOVED_OBJCT >= \"%1\"").arg(priorita));
        if (PrioritaParametru(params, PrioritaDo, priorita, chyby))
            vyraz.Pridej(QStringLiteral("PRIORITA_ZODPOVED_OBJCT <= \"%1\"").arg(priorita));
    }
    return vyraz.Text();
}

QString TDruhFiltruObecny::Popis(const TKFilterParams& params, const QString& kodTridy, TKSQLConnection* session)
{
    TKDatovaTrida* trida = DatovaTrida(kodTridy, session);
    TKSpojeniFiltru popis(TKSpojeniFiltru::Popisy());
    // The words are described here although Vyraz adds nothing for them, so a filter may have a
    // description and still an empty condition.
    if (const QString slova = PopisSlov(params); !slova.isEmpty())
        popis.Pridej(slova);
    // Serves the parameters whose sentence is a fixed opening followed by an object's name. The
    // openings are UTF-8 literals and have to go through fromUtf8 to keep their accents.
    const auto jmeno = [&](const QString& parametr, const char* uvod) {
        if (const TKFilterParam* p = DejAktivniParam(params, parametr))
            popis.Pridej(QString::fromUtf8(uvod) + NazevObjektuFiltru(p->Value().toString(), session));
    };
    if (!JeVypnuto(params, AutOsoby)) {
        jmeno(IdAutor, "Autorem je ");
        jmeno(IdOwnUsr, "Vlastní uživatel ");
        jmeno(IdOwnGrp, "Vlastní skupina ");
        jmeno(IdRefetNext, "Referentem následující etapy je ");
        jmeno(IdRefetAkt, "Referentem aktuální etapy je ");
    }
    PridejPopisDatumu(popis, params, session);
    if (const TKFilterParam* p = DejAktivniParam(params, PocetDni))
        popis.Pridej(QStringLiteral("Do konce aktuální etapy zbývá %1 dní").arg(p->Value().toString()));
    if (const TKFilterParam* p = DejAktivniParam(params, CisRada))
        popis.Pridej(QStringLiteral("Číselná řada je \"%1\"").arg(p->Value().toString()));
    if (DejAktivniParam(params, Odezva))
        popis.Pridej(QStringLiteral("Čekám odezvu"));
    if (DejAktivniParam(params, Vlastnik))
        popis.Pridej(QStringLiteral("Jsou vybrány pouze vlastní objekty"));
    if (const TKFilterParam* p = DejAktivniParam(params, Jazyk))
        popis.Pridej(QStringLiteral("Jazyk objektu je \"%1\"").arg(p->Value().toString()));
    jmeno(IdSablo, "Šablonou objektu je ");
    // What the actor is called depends on the class: the label of its actor field is used if the
    // dictionary has one, otherwise the general "Aktér".
    if (const TKFilterParam* p = DejAktivniParam(params, IdAkter)) {
        TKDatovySlovnik* slovnik = Slovnik(session);
        const QString pole = trida ? trida->PoleActor() : QString();
        const QString label = slovnik && !pole.isEmpty() ? slovnik->DejLabel(pole) : QString();
        popis.Pridej((label.isEmpty() ? QStringLiteral("Aktér") : label) + QStringLiteral(" je ")
                     + NazevObjektuFiltru(p->Value().toString(), session));
    }
    // Uses the same reading as Vyraz but without messages, so an undecided or unreadable folder
    // choice is left out here as well.
    if (TSlozka slozka; SlozkaParametru(params, slozka, nullptr))
        popis.Pridej((slozka.Stav == 1 ? QStringLiteral("JE ve složce ") : QStringLiteral("NENÍ ve složce "))
                     + NazevObjektuFiltru(QString::number(slozka.Id), session));
    if (!JeVypnuto(params, CheckPriorita)) {
        if (const TKFilterParam* p = DejAktivniParam(params, PrioritaOd))
            popis.Pridej(QStringLiteral("Priorita od ") + TextPriority(p->Value().toString(), session));
        if (const TKFilterParam* p = DejAktivniParam(params, PrioritaDo))
            popis.Pridej(QStringLiteral("Priorita do ") + TextPriority(p->Value().toString(), session));
    }
    return popis.Text();
}

QString TDruhFiltruObecny::Pole(const TKFilterParams& params, const QString& pole, const QString& kodTridy,
                                TKSQLConnection* session)
{
    QString sloupce = pole;
    const auto pridej = [&](const QString& sloupec) { PridejDoSeznamu(sloupce, sloupec, false); };
    // Looks at the value itself, not at whether the parameter is active. The people switch is not
    // consulted either, so an id other than "0" brings in its column even while Vyraz ignores it.
    const auto neniNula = [&](const QString& jmeno) {
        const TKFilterParam* p = params.DejParam(jmeno);
        return p && p->Value().toString() != QStringLiteral("0");
    };
    if (neniNula(IdAutor))
        pridej(QStringLiteral("ID_AUTOR_OBJCT"));
    if (neniNula(IdOwnUsr))
        pridej(QStringLiteral("ID_OWNUSR_OBJCT"));
    if (neniNula(IdOwnGrp))
        pridej(QStringLiteral("ID_OWNGRP_OBJCT"));
    if (const TKFilterParam* p = params.DejParam(DatumVolba)) {
        const TDruhDatumu* d = TDruhFiltruObecny::DruhDatumu(p->Value().toInt());
        // Kind 0 has no column to add, and kind 6 is not added to the list either.
        if (d && d->Hodnota >= 1 && d->Hodnota <= 5)
            pridej(d->Sloupec);
    }
    if (DejAktivniParam(params, IdRefetAkt))
        pridej(QStringLiteral("ID_REFET_OBJCT"));
    if (const TKFilterParam* p = params.DejParam(CisRada); p && !p->Value().toString().isEmpty())
        pridej(QStringLiteral("CIS_RADA_OBJCT"));
    if (const TKFilterParam* p = params.DejParam(Jazyk); p && !p->Value().toString().isEmpty())
        pridej(QStringLiteral("LANG_LANGS_OBJCT"));
    if (DejAktivniParam(params, IdSablo))
        pridej(QStringLiteral("SABLONA_OBJCT"));
    // The actor column differs by class, so it can be named only with both a session and a class
    // code; otherwise it is left out.
    if (DejAktivniParam(params, IdAkter) && session && !kodTridy.isEmpty())
        if (TKDatovaTrida* trida = DatovaTrida(kodTridy, session); trida && !trida->PoleActor().isEmpty())
            pridej(trida->PoleActor());
    // Both priority bounds use the same column, so the switch alone decides.
    if (DejAktivniParam(params, CheckPriorita))
        pridej(QStringLiteral("PRIORITA_ZODPOVED_OBJCT"));
    return sloupce;
}

const TDruhFiltru& TDruhFiltruObecny::Druh()
{
    // The lambda supplies the second argument of DeklarujParametry. Date() is called at each
    // declaration, not once when this static object is built, so a program left running overnight
    // declares the new day.
    static const TDruhFiltru druh({QString(), [](TKFilterParams& params) { DeklarujParametry(params, Date()); }, Vyraz,
                                   Popis, Pole});
    return druh;
}

bool TDruhFiltruObecny::GetIsFilterEmpty(const TKFilterParams& params, const QString& kodTridy,
                                         TKSQLConnection* session)
{
    // The condition is built without a message list, so a filter whose only content is an
    // unreadable number counts as empty. So does one holding only a folder choice when there is no
    // session, because Vyraz then skips the folder.
    const TKFilterParam* slova = params.DejParam(WordsText);
    return Vyraz(params, kodTridy, nullptr, session).isEmpty()
           && (!slova || slova->Value().toString().isEmpty());
}

void PriradObecnyFiltrTridam(TKDatoveTridy& tridy)
{
    // The handlers below outlive this function and keep a reference to this object, which works
    // because Druh returns a static one.
    const TDruhFiltru& druh = TDruhFiltruObecny::Druh();
    for (int i = 0; i < tridy.PocetTrid(); ++i) {
        TKDatovaTrida* trida = tridy.Trida(i);
        // Each class gets its own session's pointer, copied into both handlers, so the session has
        // to live as long as they can be called. Classes added to the list after this call have no
        // handlers from it.
        TKSQLConnection* session = trida->Session();
        trida->NastavObsluhuFulltextu(
            [&druh, session](TKSetFilterParams* params, const QString& kod) {
                if (!params)
                    return QString();
                // Messages are shown after the condition is built, one by one, and the condition
                // is returned regardless; a faulty value does not stop the search. The general
                // section must exist in the set, as it is dereferenced directly.
                QStringList chyby;
                const QString vyraz = druh.GetFiltVyraz(*params->Sekce(kfs_Obecna), kod, &chyby, session);
                for (const QString& chyba : chyby)
                    ZobrazZpravu(chyba);
                return vyraz;
            },
            [&druh, session](TKSetFilterParams* params, const QString& kod) {
                // Reports nothing, as the condition handler already shows the messages. A null set
                // gives an empty text in both handlers.
                return params ? druh.GetFiltPopis(*params->Sekce(kfs_Obecna), kod, session) : QString();
            });
    }
}
