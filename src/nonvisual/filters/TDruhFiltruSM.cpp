/*
 * Builds the filters of four kinds of system-model lists, each described by a TDruhFiltru made of
 * a class code and four functions. One function declares the parameters with their start values,
 * one turns the active ones into a condition, one into a Czech description, and one extends a list
 * of columns. The values live in the TKFilterParams that is passed in, and problems go to the
 * caller's chyby list, so the functions keep no state between calls. Small helpers for the name,
 * people, levels and code-list keys are shared, and each kind combines those that fit its
 * parameters.
 */
#include "nonvisual/filters/TDruhFiltruSM.h"

#include "nonvisual/filters/KParametryFiltru.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/KUtils.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKFilterParams.h"

namespace {

// The names under which values are declared and looked up in TKFilterParams. The column and state
// tables further down hold pointers to these objects, so they must keep static lifetime.
const QString NazevTech = QStringLiteral("NAZEV_TECH");
const QString JeToPojem = QStringLiteral("JE_TO_POJEM");
const QString JeToHelp = QStringLiteral("JE_TO_HELP");
const QString UrovenOd = QStringLiteral("UROVEN_ZPRAC_OD");
const QString UrovenDo = QStringLiteral("UROVEN_ZPRAC_DO");
const QString MalyCishl = QStringLiteral("MALY_CISHL_INDEX");
const QString TypSment = QStringLiteral("TYP_SMENT");
const QString Schvalena = QStringLiteral("SCHVALENA_ENTITA");
const QString Povinny = QStringLiteral("POVINNY");
const QString Logovat = QStringLiteral("LOGOVAT");
const QString DefaultValue = QStringLiteral("DEFAULT_VALUE");
const QString Typ = QStringLiteral("TYP");
const QString Schvaleno = QStringLiteral("SCHVALENO");
const QString Virtualni = QStringLiteral("VIRTUALNI");
const QString Kriticky = QStringLiteral("KRITICKY");
const QString DruhProcesu = QStringLiteral("DRUH");
const QString KapiLog = QStringLiteral("KAPI_LOG");
const QString KapiFyz = QStringLiteral("KAPI_FYZ");
const QString StavChecked = QStringLiteral("STAV_IMPLEMENT_CHECKED");
const QString Stav = QStringLiteral("STAV_IMPLEMENT");

using TSloupce = std::vector<std::pair<const QString*, const char*>>;

// The technical name, the flags and the responsible user that every
// system-model list filters by.
void DeklarujZaklad(TKFilterParams& params)
{
    DeklarujParam(params, NazevTech, QString());
    // The flags start at 2, which is neither of the two states, 0 and 1, that have a condition and
    // a description.
    DeklarujParam(params, JeToPojem, 2);
    DeklarujParam(params, JeToHelp, 2);
    DeklarujParam(params, IdVlastnik, QStringLiteral("0"));
}

// The start values span 0 to 100. Kinds that call this also need VyrazUrovni, PopisUrovni and
// SloupceUrovni, or the bounds would be declared without any effect.
void DeklarujUrovne(TKFilterParams& params)
{
    DeklarujParam(params, UrovenOd, 0);
    DeklarujParam(params, UrovenDo, 100);
}

} // namespace

void TDruhFiltruSM::Deklaruj(TKFilterParams& params)
{
    DeklarujZaklad(params);
    DeklarujParam(params, IdRefet, QStringLiteral("0"));
    DeklarujUrovne(params);
    DeklarujParam(params, MalyCishl, 0);
    DeklarujParam(params, TypSment, QStringLiteral("XX"));
    DeklarujParam(params, Schvalena, 2);
}

namespace {

// The parameters of Field(). A three-state flag needs both an entry in the loop here and a row in
// StavyFieldu, because the condition, description and columns are produced from that table.
void DeklarujField(TKFilterParams& params)
{
    DeklarujZaklad(params);
    DeklarujParam(params, IdRefet, QStringLiteral("0"));
    DeklarujUrovne(params);
    for (const QString* jmeno : {&Povinny, &Logovat, &DefaultValue, &Schvaleno, &Virtualni})
        DeklarujParam(params, *jmeno, 2);
    DeklarujParam(params, Typ, 0);
}

// Processes have no level range, so VyrazProcesu, PopisProcesu and PoleProcesu leave the level
// helpers out as well.
void DeklarujProces(TKFilterParams& params)
{
    DeklarujZaklad(params);
    DeklarujParam(params, IdRefet, QStringLiteral("0"));
    DeklarujParam(params, Kriticky, 2);
    DeklarujParam(params, DruhProcesu, QStringLiteral("XX"));
}

// Neither the referent nor the levels are declared for this kind. The implementation state takes
// two parameters, a tick box and a key, which StavImplementace reads together.
void DeklarujSoucastku(TKFilterParams& params)
{
    DeklarujZaklad(params);
    DeklarujParam(params, KapiLog, QStringLiteral("X"));
    DeklarujParam(params, KapiFyz, QStringLiteral("XXX"));
    DeklarujParam(params, StavChecked, false);
    DeklarujParam(params, Stav, QStringLiteral("NA"));
}

// An active level bound as a whole number; other text is told once.
bool Uroven(const TKFilterParams& params, const QString& jmeno, qint64& uroven, QStringList* chyby)
{
    // The result is true just for an active parameter that parses, and callers must not use the
    // number otherwise. For example, " 25 " is trimmed and gives 25, while "2.5" or blank text
    // gives false and leaves 0 in uroven.
    const TKFilterParam* p = DejAktivniParam(params, jmeno);
    bool ok = false;
    uroven = p ? p->Value().toString().trimmed().toLongLong(&ok) : 0;
    // An inactive parameter is no error, so it returns false silently. Callers that build
    // descriptions pass a null chyby, which keeps them from reporting what the condition has
    // already reported.
    if (p && !ok && chyby)
        *chyby << TDruhFiltruSM::ChybaUrovne();
    return ok;
}

// Trimming here keeps the condition and the description in step: both show "ABC" for a typed " ABC
// ". An inactive parameter also gives an empty string, so callers test for activity first.
QString Nazev(const TKFilterParams& params)
{
    const TKFilterParam* p = DejAktivniParam(params, NazevTech);
    return p ? p->Value().toString().trimmed() : QString();
}

// The key is taken as stored, without the trimming that Nazev does. Empty text can mean an
// inactive parameter, which is why VyrazKlice and PopisKlice check that before calling.
QString Klic(const TKFilterParams& params, const QString& jmeno)
{
    const TKFilterParam* p = DejAktivniParam(params, jmeno);
    return p ? p->Value().toString() : QString();
}

// The technical name and the term and help flags.
void VyrazZacatku(TKSpojeniFiltru& vyraz, const TKFilterParams& params, QStringList* chyby)
{
    // The operator .= compares the beginning of the column, matching the words "začíná na" in
    // PopisZacatku. QuotedSQLStr turns the typed text into a literal, so it must not be joined in
    // directly.
    if (DejAktivniParam(params, NazevTech))
        vyraz.Pridej(QStringLiteral("NAZEV_TECH_SMKOM .= ") + QuotedSQLStr(Nazev(params)));
    // The text for state 0 comes before the text for state 1. Swapping the two would invert the
    // filter while the description still read correctly.
    PridejStav(vyraz, params, JeToPojem, QStringLiteral("not JE_TO_POJEM_SMKOM"), QStringLiteral("JE_TO_POJEM_SMKOM"), chyby);
    PridejStav(vyraz, params, JeToHelp, QStringLiteral("not JE_TO_HELP_SMKOM"), QStringLiteral("JE_TO_HELP_SMKOM"), chyby);
}

// The responsible user and, where the collection has it, the referent.
void VyrazOsob(TKSpojeniFiltru& vyraz, const TKFilterParams& params, QStringList* chyby)
{
    // One variable serves both people, because its value is used only after the IdParametru call
    // that fills it has returned true.
    qint64 id = 0;
    if (IdParametru(params, IdVlastnik, id, chyby))
        vyraz.Pridej(QStringLiteral("ID_OWNUSR_OBJCT = %1").arg(id));
    if (IdParametru(params, IdRefet, id, chyby))
        vyraz.Pridej(QStringLiteral("ID_REFET_OBJCT = %1").arg(id));
}

void VyrazUrovni(TKSpojeniFiltru& vyraz, const TKFilterParams& params, QStringList* chyby)
{
    // Both bounds are inclusive and independent: 10 and 50 give ">= 10" and "<= 50", and a lone
    // upper bound gives just the second. The range is not checked for a lower bound above the
    // upper one.
    qint64 uroven = 0;
    if (Uroven(params, UrovenOd, uroven, chyby))
        vyraz.Pridej(QStringLiteral("UROVEN_ZPRAC_SMKOM >= %1").arg(uroven));
    if (Uroven(params, UrovenDo, uroven, chyby))
        vyraz.Pridej(QStringLiteral("UROVEN_ZPRAC_SMKOM <= %1").arg(uroven));
}

// A key of a code list compared as a literal.
void VyrazKlice(TKSpojeniFiltru& vyraz, const TKFilterParams& params, const QString& jmeno, const char* sloupec)
{
    if (DejAktivniParam(params, jmeno))
        vyraz.Pridej(QLatin1String(sloupec) + QStringLiteral(" = ") + QuotedSQLStr(Klic(params, jmeno)));
}

// The name in double quotes, or (the process list's way) as a literal.
void PopisZacatku(TKSpojeniFiltru& popis, const TKFilterParams& params, bool nazevJakoLiteral = false)
{
    // For the name ABC the default form is "ABC" in double quotes; nazevJakoLiteral uses the same
    // quoting as the condition. PopisProcesu is the caller that asks for it.
    if (DejAktivniParam(params, NazevTech))
        popis.Pridej(QStringLiteral("Technický název začíná na ")
                     + (nazevJakoLiteral ? QuotedSQLStr(Nazev(params)) : QStringLiteral("\"%1\"").arg(Nazev(params))));
    PridejStav(popis, params, JeToPojem, QStringLiteral("není to pojem"), QStringLiteral("je to pojem"));
    PridejStav(popis, params, JeToHelp, QStringLiteral("není to help"), QStringLiteral("je to help"));
}

// Mirrors VyrazOsob, showing the object's name in place of its ID. Errors are not collected here,
// so an ID that cannot be used simply leaves its sentence out.
void PopisOsob(TKSpojeniFiltru& popis, const TKFilterParams& params, TKSQLConnection* session)
{
    const auto jmeno = [session](qint64 id) {
        return QLatin1Char('"') + NazevObjektuFiltru(QString::number(id), session) + QLatin1Char('"');
    };
    qint64 id = 0;
    if (IdParametru(params, IdVlastnik, id, nullptr))
        popis.Pridej(QStringLiteral("Odpovědná osoba je ") + jmeno(id));
    if (IdParametru(params, IdRefet, id, nullptr))
        popis.Pridej(QStringLiteral("Referentem aktuální etapy je  ") + jmeno(id));
}

// Uses the same Uroven check as the condition, so a bound that fails to parse is missing from both
// texts and the description does not promise a limit that is not applied.
void PopisUrovni(TKSpojeniFiltru& popis, const TKFilterParams& params)
{
    qint64 uroven = 0;
    if (Uroven(params, UrovenOd, uroven, nullptr))
        popis.Pridej(QStringLiteral("úroveň zpracování je od %1").arg(uroven));
    if (Uroven(params, UrovenDo, uroven, nullptr))
        popis.Pridej(QStringLiteral("úroveň zpracování je do %1").arg(uroven));
}

// "<text>  "<the key's text in the code list>"".
QString TextKlice(const QString& uvod, const QString& ciselnik, const QString& klic, TKSQLConnection* session)
{
    return uvod + QStringLiteral("  \"") + TextKliceFiltru(ciselnik, klic, session) + QLatin1Char('"');
}

// Counterpart of VyrazKlice: the condition compares the raw key, while the reader sees the key's
// text from the code list named by ciselnik.
void PopisKlice(TKSpojeniFiltru& popis, const TKFilterParams& params, const QString& jmeno, const QString& uvod,
                const QString& ciselnik, TKSQLConnection* session)
{
    if (DejAktivniParam(params, jmeno))
        popis.Pridej(TextKlice(uvod, ciselnik, Klic(params, jmeno), session));
}

// Starts from the caller's columns and passes on the column of each active parameter, in table
// order. Activity is the sole test, so a parameter whose value yields no condition can still bring
// its column. With both level bounds active, the same column reaches PridejDoSeznamu twice.
QString Sloupce(const TKFilterParams& params, const QString& pole, const TSloupce& sloupcePar)
{
    QString sloupce = pole;
    for (const auto& [jmeno, sloupec] : sloupcePar)
        if (DejAktivniParam(params, *jmeno))
            PridejDoSeznamu(sloupce, QLatin1String(sloupec), false);
    return sloupce;
}

// Lists the referent too, although DeklarujSoucastku does not declare it; the entry matters just
// for parameter sets where it is active.
TSloupce SloupceZacatku()
{
    return {{&NazevTech, "NAZEV_TECH_SMKOM"}, {&JeToPojem, "JE_TO_POJEM_SMKOM"}, {&JeToHelp, "JE_TO_HELP_SMKOM"},
            {&IdVlastnik, "ID_OWNUSR_OBJCT"}, {&IdRefet, "ID_REFET_OBJCT"}};
}

// Taking the left table by value lets it be extended without changing the caller's table, so the
// shared SloupceUrovni stays intact. Chained sums keep the order in which the tables are written.
TSloupce operator+(TSloupce a, const TSloupce& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Two parameters share one column, since the lower and upper bounds limit the same value.
const TSloupce SloupceUrovni = {{&UrovenOd, "UROVEN_ZPRAC_SMKOM"}, {&UrovenDo, "UROVEN_ZPRAC_SMKOM"}};

// Answers 0 for classes other than OBSMCI, so the code-list size cannot affect their condition
// even when the parameter is active. Text that is no number also becomes 0 and is ignored without
// a message.
qint64 Velikost(const TKFilterParams& params, const QString& kodTridy)
{
    const TKFilterParam* p = kodTridy == QLatin1String("OBSMCI") ? DejAktivniParam(params, MalyCishl) : nullptr;
    return p ? p->Value().toLongLong() : 0;
}

// Guards the entity type and approval, whose conditions are added just for this class although
// Deklaruj declares the parameters for the whole kind.
bool JeEntita(const QString& kodTridy)
{
    return kodTridy == QLatin1String("OBSMEN");
}

} // namespace

QString TDruhFiltruSM::Vyraz(const TKFilterParams& params, const QString& kodTridy, QStringList* chyby,
                             TKSQLConnection*)
{
    TKSpojeniFiltru vyraz(TKSpojeniFiltru::Podminky());
    VyrazZacatku(vyraz, params, chyby);
    VyrazOsob(vyraz, params, chyby);
    VyrazUrovni(vyraz, params, chyby);
    // Value 1 asks for small code lists and 2 for the others; anything else, including the start
    // value 0, adds no condition.
    if (const qint64 velikost = Velikost(params, kodTridy); velikost == 1 || velikost == 2)
        vyraz.Pridej(velikost == 1 ? QStringLiteral("MALY_CISHL_SMCIS") : QStringLiteral("not MALY_CISHL_SMCIS"));
    if (JeEntita(kodTridy)) {
        VyrazKlice(vyraz, params, TypSment, "TYP_SMENT");
        PridejStav(vyraz, params, Schvalena, QStringLiteral("SCHVALEN_SMKOM = false"),
                   QStringLiteral("SCHVALEN_SMKOM = true"), chyby);
    }
    return vyraz.Text();
}

// Adds its sentences in the order in which Vyraz adds conditions, so the text can be read against
// the filter. The session is needed to turn IDs and keys into names.
QString TDruhFiltruSM::Popis(const TKFilterParams& params, const QString& kodTridy, TKSQLConnection* session)
{
    TKSpojeniFiltru popis(TKSpojeniFiltru::Popisy());
    PopisZacatku(popis, params);
    PopisOsob(popis, params, session);
    PopisUrovni(popis, params);
    if (const qint64 velikost = Velikost(params, kodTridy); velikost == 1 || velikost == 2)
        popis.Pridej(velikost == 1 ? QStringLiteral("Malý číselník") : QStringLiteral("Velký číselník"));
    // For other classes the pointer is null and the type is skipped. The stored key is replaced by
    // its text from the ENTITA_TYP code list.
    if (const TKFilterParam* p = JeEntita(kodTridy) ? DejAktivniParam(params, TypSment) : nullptr)
        popis.Pridej(QStringLiteral("Typ entity \"%1\"")
                         .arg(TextKliceFiltru(QStringLiteral("ENTITA_TYP"), p->Value().toString(), session)));
    if (JeEntita(kodTridy))
        PridejStav(popis, params, Schvalena, QStringLiteral("Entita není schválena"), QStringLiteral("Entita je schválena"));
    return popis.Text();
}

// The class code is not consulted: the columns follow from the active name, flag, person and level
// parameters.
QString TDruhFiltruSM::Pole(const TKFilterParams& params, const QString& pole, const QString&, TKSQLConnection*)
{
    return Sloupce(params, pole, SloupceZacatku() + SloupceUrovni);
}

namespace {

// The field's three-state parameters after the levels: the parameter, its
// column, and the condition and description of each state.
struct TStavField {
    // Points to a name constant of this file, which is dereferenced when the parameter is looked
    // up.
    const QString* Jmeno;
    const char* Sloupec;
    // The digit at the end of these members is the state they belong to. They hold UTF-8 text, and
    // since the descriptions contain Czech letters, they are read with QString::fromUtf8 and not
    // as Latin-1.
    const char* Vyraz0;
    const char* Vyraz1;
    const char* Popis0;
    const char* Popis1;
};

// One row drives the condition, description and column of a flag, so those three cannot drift
// apart. The default value is tested for null rather than as a logical column: state 0 finds
// fields without one, state 1 those that have one.
const TStavField StavyFieldu[] = {
    {&Povinny, "POVINNY_SMFLD", "not POVINNY_SMFLD", "POVINNY_SMFLD", "není to povinný field", "je to povinný field"},
    {&Logovat, "LOGOVAT_SMFLD", "not LOGOVAT_SMFLD", "LOGOVAT_SMFLD", "nemá se field logovat", "má se field logovat"},
    {&DefaultValue, "DEFAULT_VALUE_SMFLD", "DEFAULT_VALUE_SMFLD = null", "DEFAULT_VALUE_SMFLD <> null",
     "Neexistuje implicitní hodnota", "Existuje implicitní hodnota"},
    {&Schvaleno, "SCHVALEN_SMKOM", "SCHVALEN_SMKOM = false", "SCHVALEN_SMKOM = true", "Field není schválen",
     "Field je schválen"},
    {&Virtualni, "VIRTUAL_SMFLD", "VIRTUAL_SMFLD = false", "VIRTUAL_SMFLD = true", "Field není virtuální",
     "Field je virtuální"},
};

// The chosen data type's ID; none (0) or a bad value give false.
bool IdTypu(const TKFilterParams& params, qint64& id, QStringList* chyby)
{
    // The order of the tests matters: the parameter must exist before it is dereferenced, and id
    // is meaningful only after the conversion has succeeded.
    const TKFilterParam* p = DejAktivniParam(params, Typ);
    return p && CeleCisloParametru(*p, id, chyby) && id != 0;
}

// The class code is unused because the conditions are the same for any class of this kind. Name,
// people and levels come from the shared helpers, followed by the table of flags and the data
// type.
QString VyrazFieldu(const TKFilterParams& params, const QString&, QStringList* chyby, TKSQLConnection*)
{
    TKSpojeniFiltru vyraz(TKSpojeniFiltru::Podminky());
    VyrazZacatku(vyraz, params, chyby);
    VyrazOsob(vyraz, params, chyby);
    VyrazUrovni(vyraz, params, chyby);
    for (const TStavField& s : StavyFieldu)
        PridejStav(vyraz, params, *s.Jmeno, QString::fromUtf8(s.Vyraz0), QString::fromUtf8(s.Vyraz1), chyby);
    if (qint64 id = 0; IdTypu(params, id, chyby))
        vyraz.Pridej(QStringLiteral("TYP_SMFLD = %1").arg(id));
    return vyraz.Text();
}

QString PopisFieldu(const TKFilterParams& params, const QString&, TKSQLConnection* session)
{
    TKSpojeniFiltru popis(TKSpojeniFiltru::Popisy());
    PopisZacatku(popis, params);
    PopisOsob(popis, params, session);
    PopisUrovni(popis, params);
    for (const TStavField& s : StavyFieldu)
        PridejStav(popis, params, *s.Jmeno, QString::fromUtf8(s.Popis0), QString::fromUtf8(s.Popis1));
    if (qint64 id = 0; IdTypu(params, id, nullptr)) {
        // The lookup shows the type's code to the reader. Without a session there is nothing to
        // query, so the ID itself is shown, for example "7". The argument name Id has to match :Id
        // in DotazKoduTypu.
        const QString kod = session ? session->DejSQLStr(TDruhFiltruSM::DotazKoduTypu(), QString(),
                                                         {SQLArgId(QStringLiteral("Id"), QString::number(id))})
                                    : QString::number(id);
        popis.Pridej(QStringLiteral("Datovým typem je  \"%1\"").arg(kod));
    }
    return popis.Text();
}

QString PoleFieldu(const TKFilterParams& params, const QString& pole, const QString&, TKSQLConnection*)
{
    // The flag columns are taken from StavyFieldu, so a new row there reaches the column list
    // without a change here.
    TSloupce stavy;
    for (const TStavField& s : StavyFieldu)
        stavy.emplace_back(s.Jmeno, s.Sloupec);
    return Sloupce(params, pole, SloupceZacatku() + SloupceUrovni + stavy + TSloupce{{&Typ, "TYP_SMFLD"}});
}

QString VyrazProcesu(const TKFilterParams& params, const QString&, QStringList* chyby, TKSQLConnection*)
{
    TKSpojeniFiltru vyraz(TKSpojeniFiltru::Podminky());
    VyrazZacatku(vyraz, params, chyby);
    // Criticality comes before the people here, in PopisProcesu and in PoleProcesu; keep the three
    // in the same order.
    PridejStav(vyraz, params, Kriticky, QStringLiteral("not KRITICKY_SMPRC"), QStringLiteral("KRITICKY_SMPRC"), chyby);
    VyrazOsob(vyraz, params, chyby);
    VyrazKlice(vyraz, params, DruhProcesu, "DRUH_SMPRC");
    return vyraz.Text();
}

QString PopisProcesu(const TKFilterParams& params, const QString&, TKSQLConnection* session)
{
    TKSpojeniFiltru popis(TKSpojeniFiltru::Popisy());
    PopisZacatku(popis, params, true);
    PridejStav(popis, params, Kriticky, QStringLiteral("není to kritický proces"), QStringLiteral("je to kritický proces"));
    PopisOsob(popis, params, session);
    PopisKlice(popis, params, DruhProcesu, QStringLiteral("Druh procesu je"), QStringLiteral("DRUHSMPROC"), session);
    return popis.Text();
}

QString PoleProcesu(const TKFilterParams& params, const QString& pole, const QString&, TKSQLConnection*)
{
    // Written out in full instead of starting from SloupceZacatku, because the critical flag
    // stands between the help flag and the people.
    return Sloupce(params, pole,
                   TSloupce{{&NazevTech, "NAZEV_TECH_SMKOM"}, {&JeToPojem, "JE_TO_POJEM_SMKOM"},
                            {&JeToHelp, "JE_TO_HELP_SMKOM"}, {&Kriticky, "KRITICKY_SMPRC"},
                            {&IdVlastnik, "ID_OWNUSR_OBJCT"}, {&IdRefet, "ID_REFET_OBJCT"}, {&DruhProcesu, "DRUH_SMPRC"}});
}

// The implementation state counts once its box is ticked, at whatever key
// its list shows (the start key too).
const TKFilterParam* StavImplementace(const TKFilterParams& params)
{
    const TKFilterParam* p = DejAktivniParam(params, StavChecked);
    // The key is fetched with DejParam, not as an active parameter, so a key left at its start
    // value "NA" still filters once the box is ticked. The result may be null, and the callers
    // test it.
    return p && p->Value().toBool() ? params.DejParam(Stav) : nullptr;
}

QString VyrazSoucastky(const TKFilterParams& params, const QString&, QStringList* chyby, TKSQLConnection*)
{
    TKSpojeniFiltru vyraz(TKSpojeniFiltru::Podminky());
    VyrazZacatku(vyraz, params, chyby);
    VyrazOsob(vyraz, params, chyby);
    VyrazKlice(vyraz, params, KapiLog, "KAPI_LOG_SMSOU");
    VyrazKlice(vyraz, params, KapiFyz, "KAPI_FYZ_SMSOU");
    // The condition, the description and the column list all ask StavImplementace, so they agree
    // on whether the state takes part.
    if (const TKFilterParam* stav = StavImplementace(params))
        vyraz.Pridej(QStringLiteral("STAV_IMPLEMENT_SMSOU = ") + QuotedSQLStr(stav->Value().toString()));
    return vyraz.Text();
}

QString PopisSoucastky(const TKFilterParams& params, const QString&, TKSQLConnection* session)
{
    TKSpojeniFiltru popis(TKSpojeniFiltru::Popisy());
    PopisZacatku(popis, params);
    PopisOsob(popis, params, session);
    // For both API layers the parameter name is also the name of the code list, so the constant is
    // passed twice. Renaming the parameter would therefore change the code list that is searched.
    PopisKlice(popis, params, KapiLog, QStringLiteral("Logická vrstva API je"), KapiLog, session);
    PopisKlice(popis, params, KapiFyz, QStringLiteral("Fyzická vrstva API je"), KapiFyz, session);
    // The code list is called STAV_IMPLEME, which differs from the parameter name STAV_IMPLEMENT,
    // so that constant cannot be reused here.
    if (const TKFilterParam* stav = StavImplementace(params))
        popis.Pridej(TextKlice(QStringLiteral("Stav implementace je"), QStringLiteral("STAV_IMPLEME"),
                               stav->Value().toString(), session));
    return popis.Text();
}

QString PoleSoucastky(const TKFilterParams& params, const QString& pole, const QString&, TKSQLConnection*)
{
    QString sloupce = Sloupce(params, pole,
                              SloupceZacatku()
                                  + TSloupce{{&KapiLog, "KAPI_LOG_SMSOU"}, {&KapiFyz, "KAPI_FYZ_SMSOU"}});
    // Added apart from the table because its condition depends on two parameters, while Sloupce
    // can test just one per column.
    if (StavImplementace(params))
        PridejDoSeznamu(sloupce, QStringLiteral("STAV_IMPLEMENT_SMSOU"), false);
    return sloupce;
}

} // namespace

const TDruhFiltru& TDruhFiltruSM::Druh()
{
    // The function-local static is built on the first call and lives until the program ends, so
    // callers may keep the reference. The functions are listed in the order declare, condition,
    // description, columns.
    static const TDruhFiltru druh({QStringLiteral("OBSM"), Deklaruj, Vyraz, Popis, Pole});
    return druh;
}

const TDruhFiltru& TDruhFiltruSM::Field()
{
    static const TDruhFiltru druh({QStringLiteral("OBSMFL"), DeklarujField, VyrazFieldu, PopisFieldu, PoleFieldu});
    return druh;
}

const TDruhFiltru& TDruhFiltruSM::Proces()
{
    static const TDruhFiltru druh({QStringLiteral("OBSMPC"), DeklarujProces, VyrazProcesu, PopisProcesu, PoleProcesu});
    return druh;
}

const TDruhFiltru& TDruhFiltruSM::Soucastka()
{
    static const TDruhFiltru druh(
        {QStringLiteral("OBSMSO"), DeklarujSoucastku, VyrazSoucastky, PopisSoucastky, PoleSoucastky});
    return druh;
}

QString TDruhFiltruSM::DotazKoduTypu()
{
    // Returns one value through :Result. PopisFieldu supplies :Id as a bound argument, so the ID
    // is not joined into the text.
    return QStringLiteral("SELECT KOD_SMDTT into :Result from TSMDTT where ID_SMDTT = :Id");
}

QString TDruhFiltruSM::DotazTypu()
{
    return QStringLiteral("SELECT * from TSMDTT");
}
