/*
 * Filters lists of contracts by partner, number, approaching end and several two-way choices, some
 * of which apply to a single class. The choices sit in two tables whose rows carry the class test,
 * the conditions and the descriptions, and one helper picks from a row for both Vyraz and Popis.
 * Vyraz reports bad values to the caller's list, while Popis passes none and skips them quietly.
 * Pole adds the columns of two of the parameters.
 */
#include "nonvisual/filters/TDruhFiltruSmlouvy.h"

#include "nonvisual/filters/KParametryFiltru.h"
#include "nonvisual/framework/KUtils.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKFilterParams.h"

#include <array>

namespace {

const QString StartSmlou = QStringLiteral("START_SMLOU");
const QString UkoncenaSmlou = QStringLiteral("UKONCENA_SMLOU");
const QString OdeslanPlapr = QStringLiteral("ODESLAN_PLAPR");
const QString ZpracovanaOdvol = QStringLiteral("ZPRACOVANA_ODVOL");

// A three-state choice: its parameter, whether the class has it, and the
// condition and description of the unchecked (0) and checked (1) states.
struct TVolba {
    // Refers to a name constant of this file instead of copying it, so that constant must live as
    // long as the static tables.
    const QString& Parametr;
    // Called for every active choice without a null test, so a row that suits any class has to
    // name KazdaTrida.
    bool (*ProTridu)(const QString& kodTridy);
    // The state is the index into this array and the next one, so the text for unchecked must come
    // first.
    std::array<QString, 2> Podminka;
    std::array<QString, 2> Popis;
};

bool KazdaTrida(const QString&)
{
    return true;
}

// START_SMLOU holds the moment the contract came into force, empty before.
const std::array<TVolba, 2>& VolbySmlouvy()
{
    // These choices hold for contracts of any class. They are kept apart from VolbyPodtrid because
    // the contract number is placed between the two groups.
    static const std::array<TVolba, 2> volby{{
        {StartSmlou, KazdaTrida, {QStringLiteral("START_SMLOU = null"), QStringLiteral("START_SMLOU <> null")},
         {QStringLiteral("Smlouvy nevstoupily v platnost"), QStringLiteral("Smlouvy vstoupily v platnost")}},
        {UkoncenaSmlou, KazdaTrida, {QStringLiteral("(not UKONCENA_SMLOU)"), QStringLiteral("UKONCENA_SMLOU")},
         {QStringLiteral("Smlouvy nebyly definitivně ukončeny"), QStringLiteral("Smlouvy byly definitivně ukončeny")}},
    }};
    return volby;
}

const std::array<TVolba, 2>& VolbyPodtrid()
{
    // Each row belongs to one class, tested by the function it names. An order is processed once
    // its import count is above 0, so this choice compares a number and not a logical column.
    static const std::array<TVolba, 2> volby{{
        {OdeslanPlapr, TDruhFiltruSmlouvy::MaOdeslaniPrikazu,
         {QStringLiteral("(not ODESLAN_PLAPR)"), QStringLiteral("ODESLAN_PLAPR")},
         {QStringLiteral("Platební příkaz nebyl odeslán"), QStringLiteral("Platební příkaz byl odeslán")}},
        {ZpracovanaOdvol, TDruhFiltruSmlouvy::MaZpracovaniOdvolavky,
         {QStringLiteral("IMPORT_COUNT_SMLOD = 0"), QStringLiteral("IMPORT_COUNT_SMLOD > 0")},
         {QStringLiteral("Odvolávka ještě nebyla zpracována"), QStringLiteral("Odvolávka již byla zpracována")}},
    }};
    return volby;
}

// The fragment of an active choice. A state other than 0 and 1 (a bad
// stored value) adds nothing, not even the joining word, so the condition
// stays valid.
void PridejVolbu(TKSpojeniFiltru& spojeni, const TKFilterParams& params, const QString& kodTridy,
                 const TVolba& volba, bool podminka, QStringList* chyby)
{
    const TKFilterParam* p = DejAktivniParam(params, volba.Parametr);
    // The class is tested before the value is read, so a bad value of a choice that the class does
    // not have is not reported.
    if (!p || !volba.ProTridu(kodTridy))
        return;
    const quint8 stav = StavParametru(*p, chyby);
    // For the ended-contract choice, state 0 picks "(not UKONCENA_SMLOU)" and state 1
    // "UKONCENA_SMLOU". The test also keeps the index inside the two-element arrays, as the start
    // state 2 would lie past their end.
    if (stav < 2)
        spojeni.Pridej((podminka ? volba.Podminka : volba.Popis)[stav]);
}

void PridejVolby(TKSpojeniFiltru& spojeni, const TKFilterParams& params, const QString& kodTridy,
                 const std::array<TVolba, 2>& volby, bool podminka, QStringList* chyby)
{
    for (const TVolba& volba : volby)
        PridejVolbu(spojeni, params, kodTridy, volba, podminka, chyby);
}

// Accepts the null pointer that stands for an inactive parameter and treats it as unticked.
bool JeZaskrtnuto(const TKFilterParam* p)
{
    return p && p->Value().toBool();
}

} // namespace

bool TDruhFiltruSmlouvy::MaOdeslaniPrikazu(const QString& kodTridy)
{
    return kodTridy == QStringLiteral("OBDMSMPL");
}

// The window is inclusive at both ends and uses the notice period of the contract itself. With an
// end on 31 March and 10 days of notice, it matches from 21 March to 31 March. The second half
// excludes contracts that have already ended.
QString TDruhFiltruSmlouvy::PodminkaPredUkoncenim()
{
    return QStringLiteral("(Curr_Lumra_Date() >= (TimeStamp2Date(DAT_END_SMLOU) - POC_DNI_UPOZOR_SMLOU)) and "
                          "(Curr_Lumra_Date() <= TimeStamp2Date(DAT_END_SMLOU) )");
}

bool TDruhFiltruSmlouvy::MaZpracovaniOdvolavky(const QString& kodTridy)
{
    return kodTridy == QStringLiteral("OBDMSMOD");
}

void TDruhFiltruSmlouvy::Deklaruj(TKFilterParams& params)
{
    // Keeps the tick states as quint8 values, not as the int that a bare literal would give.
    const auto zaskrtnuti = [](quint8 stav) { return QVariant::fromValue<quint8>(stav); };
    DeklarujParam(params, SmluvniPartner, QString());
    // This is a plain tick box, so it starts at 0 for unticked. The choices after it have three
    // states and start at 2, for neither.
    DeklarujParam(params, PredUkoncenim, zaskrtnuti(0));
    DeklarujParam(params, StartSmlou, zaskrtnuti(2));
    DeklarujParam(params, UkoncenaSmlou, zaskrtnuti(2));
    DeklarujParam(params, OdeslanPlapr, zaskrtnuti(2));
    DeklarujParam(params, ZpracovanaOdvol, zaskrtnuti(2));
    DeklarujParam(params, VaseCislo, QString());
}

QString TDruhFiltruSmlouvy::Vyraz(const TKFilterParams& params, const QString& kodTridy, QStringList* chyby,
                                  TKSQLConnection*)
{
    TKSpojeniFiltru vyraz(TKSpojeniFiltru::Podminky());
    qint64 partner = 0;
    // The partner is written into the condition only after it has been converted to a number, so
    // no quoting is needed. A value that fails to convert adds no condition.
    if (const TKFilterParam* p = DejAktivniParam(params, SmluvniPartner); p && CeleCisloParametru(*p, partner, chyby))
        vyraz.Pridej(QStringLiteral("ID_SML_PARTNER_SMLOU = %1").arg(partner));
    if (JeZaskrtnuto(DejAktivniParam(params, PredUkoncenim)))
        vyraz.Pridej(TDruhFiltruSmlouvy::PodminkaPredUkoncenim());
    PridejVolby(vyraz, params, kodTridy, VolbySmlouvy(), true, chyby);
    // The contract number must match exactly and is not trimmed, in contrast to a search by the
    // beginning of a text.
    if (const TKFilterParam* p = DejAktivniParam(params, VaseCislo))
        vyraz.Pridej(QStringLiteral("VASE_CISLO_DOKUM=") + QuotedSQLStr(p->Value().toString()));
    PridejVolby(vyraz, params, kodTridy, VolbyPodtrid(), true, chyby);
    return vyraz.Text();
}

QString TDruhFiltruSmlouvy::Popis(const TKFilterParams& params, const QString& kodTridy, TKSQLConnection* session)
{
    TKSpojeniFiltru popis(TKSpojeniFiltru::Popisy());
    if (const TKFilterParam* p = DejAktivniParam(params, SmluvniPartner)) {
        const QString id = p->Value().toString();
        // Without a session the partner's name cannot be looked up, so the stored ID is shown in
        // its place.
        const QString nazev = session ? session->DejNazevObjektu(id) : id;
        popis.Pridej(QStringLiteral("Smluvním partnerem je \"%1\"").arg(nazev));
    }
    if (JeZaskrtnuto(DejAktivniParam(params, PredUkoncenim)))
        popis.Pridej(QStringLiteral("Smlouvy před ukončením"));
    // The same tables and order as in Vyraz keep the sentences parallel to the conditions; false
    // selects the descriptions.
    PridejVolby(popis, params, kodTridy, VolbySmlouvy(), false, nullptr);
    if (const TKFilterParam* p = DejAktivniParam(params, VaseCislo))
        popis.Pridej(QStringLiteral("Vaše číslo smlouvy je ") + p->Value().toString());
    PridejVolby(popis, params, kodTridy, VolbyPodtrid(), false, nullptr);
    return popis.Text();
}

QString TDruhFiltruSmlouvy::Pole(const TKFilterParams& params, const QString& pole, const QString&, TKSQLConnection*)
{
    // The caller's columns come first and are returned unchanged when neither of the two
    // parameters is active.
    QString sloupce = pole;
    if (DejAktivniParam(params, VaseCislo))
        PridejDoSeznamu(sloupce, QStringLiteral("VASE_CISLO_DOKUM"), false);
    if (DejAktivniParam(params, ZpracovanaOdvol))
        PridejDoSeznamu(sloupce, QStringLiteral("IMPORT_COUNT_SMLOD"), false);
    return sloupce;
}

const TDruhFiltru& TDruhFiltruSmlouvy::Druh()
{
    // Built once on the first call and shared afterwards, so the returned reference stays valid
    // until the program ends.
    static const TDruhFiltru druh({QStringLiteral("OBDMSM"), Deklaruj, Vyraz, Popis, Pole});
    return druh;
}
