/*
 * Serves four lists of process objects with one set of functions. A TProcesy record says what
 * differs between the lists, and an empty column or parameter name in it switches the matching
 * part off. Funkce binds a record to Deklaruj, Vyraz, Popis and Pole, which have to agree on the
 * parameters and on the tests made before reading them. Vyraz collects errors, while Popis repeats
 * its tests without reporting. The last two functions stand apart and keep a pair of priority
 * bounds in order.
 */
#include "nonvisual/filters/TDruhFiltruProcesy.h"

#include "nonvisual/filters/KParametryFiltru.h"
#include "nonvisual/framework/KUtils.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKFilterParams.h"
#include "nonvisual/model/TKGlobInfo.h"

#include <algorithm>
#include <array>

namespace {

const QString IdStage = QStringLiteral("ID_STAGE");
const QString IdVec = QStringLiteral("ID_VEC");
const QString KodTridy = QStringLiteral("KOD_TRIDY");
const QString Priorita5 = QStringLiteral("Priorita5");

// Closes a parenthesis that it does not open: the record puts "(" in front and Vyraz appends the
// ID. Scenario 7 thus ends in "ACTIVE_SERVO ) = 7", comparing the scenario of the object's active
// row with the chosen one.
const QString AktivniScenar = QStringLiteral(
    "SELECT ID_SCENA_SRPRO from TSERVO join TSRPRO on ID_SERVO=ID_SRPRO where OWNERID_SERVO = ID_OBJCT and ACTIVE_SERVO ) = ");

// What tells one list of process objects from another.
struct TProcesy {
    QString Trida;
    QString Scenar;
    // The scenario's start: 0 as a number for processes, "0" elsewhere.
    QVariant ScenarStart;
    // The condition before the scenario's ID, and after it.
    QString PodminkaScenare;
    // Needed where the ID stands inside the subquery and the parenthesis is still open after it;
    // empty for the records built on AktivniScenar.
    QString ZaScenarem;
    // The parameter that, when active and with no stage chosen, limits the list to unsettled
    // objects. The code goes by this use, whatever the single names suggest.
    QString Vyrizene;
    // The linked object's column; none without the linked object.
    QString SloupecVeci;
    // An empty name here switches off both bounds, so the other priority fields are then not read.
    QString PrioritaOd;
    QString PrioritaDo;
    QString SloupecPriority;
    QString PopisPriorityOd;
    QString PopisPriorityDo;
    // The referent's column whenever the collection has the parameter.
    bool RefetVzdy = false;
    // The class concerned and the five properties of modifications.
    bool Uprava = false;
};

const TProcesy& Proces()
{
    // Filled by position, so a field added in the middle of TProcesy shifts the values in all four
    // records. Processes have no linked object and no priority, hence the run of empty strings.
    static const TProcesy p{QStringLiteral("OBPC"), QStringLiteral("ID_SERVO"), 0, QStringLiteral("( ") + AktivniScenar,
                            QString(), QStringLiteral("VCETNE_VYRIZENE"), QString(), QString(), QString(), QString(),
                            QString(), QString(), true, false};
    return p;
}

const TProcesy& Pozadavek()
{
    // Exists accepts a request when any of its TSERVO rows has the scenario, without asking for
    // ACTIVE_SERVO as the other three records do. The ID lands inside the subquery, which " )"
    // then closes.
    static const TProcesy p{QStringLiteral("OBDMPO"), QStringLiteral("ID_SERVO"), QStringLiteral("0"),
                            QStringLiteral("Exists(SELECT * from TSERVO join TSRPRO on ID_SERVO=ID_SRPRO where "
                                           "OWNERID_SERVO = ID_OBJCT and ID_SCENA_SRPRO = "),
                            QStringLiteral(" )"), QStringLiteral("STAGE_END"), QStringLiteral("ID_VEC_POZAD"),
                            QStringLiteral("PRIORITA_ZADAV_OD"), QStringLiteral("PRIORITA_ZADAV_DO"),
                            QStringLiteral("PRIORITA_ZADAV_POZAD"), QStringLiteral("Priorita zadavatele od "),
                            QStringLiteral("Priorita zadavatele do "), false, false};
    return p;
}

const TProcesy& Prace()
{
    static const TProcesy p{QStringLiteral("OBPCPP"), QStringLiteral("ID_SERVO"), QStringLiteral("0"),
                            QStringLiteral("(") + AktivniScenar, QString(), QStringLiteral("STAGE_VYRIZENE"), QString(),
                            QStringLiteral("PRIORITA_NASE_OD"), QStringLiteral("PRIORITA_NASE_DO"),
                            QStringLiteral("PRIORITA_ZODPOVED_OBJCT"), QStringLiteral("Naše priorita od "),
                            QStringLiteral("Naše priorita do "), false, false};
    return p;
}

const TProcesy& Uprava()
{
    // The scenario's parameter is "ID_SCENA" here and "ID_SERVO" in the other records, so shared
    // code has to take the name from p.Scenar.
    static const TProcesy p{QStringLiteral("OBPCUP"), QStringLiteral("ID_SCENA"), QStringLiteral("0"),
                            QStringLiteral("(") + AktivniScenar, QString(), QStringLiteral("ID_STAGE_CHECKED"),
                            QStringLiteral("ID_VEC_UPRAV"), QStringLiteral("PRIORITA_OD"), QStringLiteral("PRIORITA_DO"),
                            QStringLiteral("PRIORITA_UPRAV"), QStringLiteral("Priorita zadavatele od "),
                            QStringLiteral("Priorita zadavatele do "), false, true};
    return p;
}

// The properties of a modification: parameter, column and the two texts.
struct TVlastnostZmeny {
    QString Parametr;
    QString Sloupec;
    QString Ne;
    QString Ano;
};

const std::array<TVlastnostZmeny, 5>& Vlastnosti()
{
    static const std::array<TVlastnostZmeny, 5> v{{
        {QStringLiteral("CHECK_INFO_KOMPLET"), QStringLiteral("INFO_KOMPLET_UPRAV"), QStringLiteral("Kompletní info = NE"),
         QStringLiteral("Kompletní info = ANO")},
        {QStringLiteral("CHECK_VYRESEN"), QStringLiteral("VYRESEN_UPRAV"), QStringLiteral("Úprava není vyřešena"),
         QStringLiteral("Úprava je vyřešena")},
        {QStringLiteral("CHECK_ZDOKUMENTOVAN"), QStringLiteral("ZDOKUMENTOVAN_UPRAV"),
         QStringLiteral("Úprava není zdokumentována"), QStringLiteral("Úprava je zdokumentována")},
        {QStringLiteral("CHECK_PROVEREN"), QStringLiteral("PROVEREN_UPRAV"), QStringLiteral("Úprava není prověřena"),
         QStringLiteral("Úprava je prověřena")},
        {QStringLiteral("CHECK_FINAL_CTR"), QStringLiteral("FINAL_CTR_UPRAV"), QStringLiteral("Finální kontrola = NE"),
         QStringLiteral("Finální kontrola = ANO")},
    }};
    return v;
}

void Deklaruj(const TProcesy& p, TKFilterParams& params)
{
    DeklarujParam(params, p.Scenar, p.ScenarStart);
    DeklarujParam(params, IdStage, QStringLiteral("0"));
    DeklarujParam(params, p.Vyrizene, true);
    DeklarujParam(params, IdVlastnik, QStringLiteral("0"));
    DeklarujParam(params, IdRefet, QStringLiteral("0"));
    // The optional parameters are declared under the same tests that Vyraz, Popis and Pole make
    // before they read them. A changed test has to change in all four.
    if (!p.SloupecVeci.isEmpty())
        DeklarujParam(params, IdVec, QString());
    if (p.Uprava)
        DeklarujParam(params, KodTridy, QString());
    if (!p.PrioritaOd.isEmpty()) {
        DeklarujParam(params, p.PrioritaOd, QStringLiteral("1"));
        DeklarujParam(params, p.PrioritaDo, QStringLiteral("5"));
    }
    if (p.Uprava)
        for (const TVlastnostZmeny& v : Vlastnosti())
            DeklarujParam(params, v.Parametr, QVariant::fromValue<quint8>(2));
}

// Only unsettled objects: no stage chosen and the settled ones left out.
bool JenNevyrizene(const TProcesy& p, const TKFilterParams& params)
{
    return !DejAktivniParam(params, IdStage) && DejAktivniParam(params, p.Vyrizene);
}

QString KoncovaEtapa(TKSQLConnection* session)
{
    // A null session, a GlobInfo of another type and an empty IdStageEnd all end in the same
    // fallback: the text of a function call, which becomes part of the condition and is left to
    // the database to evaluate.
    auto* info = session ? dynamic_cast<TKGlobInfo*>(session->GlobInfo()) : nullptr;
    return info && !info->IdStageEnd.isEmpty() ? info->IdStageEnd : QStringLiteral("EtpScen_Vyrizeno()");
}

QString Vyraz(const TProcesy& p, const TKFilterParams& params, QStringList* chyby, TKSQLConnection* session)
{
    TKSpojeniFiltru vyraz(TKSpojeniFiltru::Podminky());
    // Refilled by each IdParametru call and read only where that call returned true, so no ID
    // carries over from one condition to the next.
    qint64 id = 0;
    if (IdParametru(params, p.Scenar, id, chyby))
        vyraz.Pridej(p.PodminkaScenare + QString::number(id) + p.ZaScenarem);
    // A chosen stage takes the place of the "unsettled" condition. JenNevyrizene looks at whether
    // the stage parameter is active, not at whether its ID could be read, so an active stage with
    // an unusable ID adds neither condition and does not quietly turn into "unsettled only".
    if (IdParametru(params, IdStage, id, chyby))
        vyraz.Pridej(QStringLiteral("ID_STAGE_OBJCT = %1").arg(id));
    else if (JenNevyrizene(p, params))
        vyraz.Pridej(QStringLiteral("ID_STAGE_OBJCT <> ") + KoncovaEtapa(session));
    if (IdParametru(params, IdVlastnik, id, chyby))
        vyraz.Pridej(QStringLiteral("ID_OWNUSR_OBJCT = %1").arg(id));
    if (IdParametru(params, IdRefet, id, chyby))
        vyraz.Pridej(QStringLiteral("ID_REFET_OBJCT = %1").arg(id));
    if (!p.SloupecVeci.isEmpty() && IdParametru(params, IdVec, id, chyby))
        vyraz.Pridej(QStringLiteral("%1 = %2").arg(p.SloupecVeci).arg(id));
    // Uses ".=" instead of "="; Popis words the same condition as the class with its descendants.
    if (const TKFilterParam* kod = p.Uprava ? DejAktivniParam(params, KodTridy) : nullptr)
        vyraz.Pridej(QStringLiteral("KOD_SMTRI_UPRAV .= ") + QuotedSQLStr(kod->Value().toString()));
    // Both bounds belong to the range: "2" and "4" keep priorities 2, 3 and 4.
    if (!p.PrioritaOd.isEmpty()) {
        if (const TKFilterParam* od = DejAktivniParam(params, p.PrioritaOd))
            vyraz.Pridej(p.SloupecPriority + QStringLiteral(" >= ") + QuotedSQLStr(od->Value().toString()));
        if (const TKFilterParam* do_ = DejAktivniParam(params, p.PrioritaDo))
            vyraz.Pridej(p.SloupecPriority + QStringLiteral(" <= ") + QuotedSQLStr(do_->Value().toString()));
    }
    if (p.Uprava)
        for (const TVlastnostZmeny& v : Vlastnosti())
            PridejStav(vyraz, params, v.Parametr, QStringLiteral("NOT ") + v.Sloupec, v.Sloupec, chyby);
    return vyraz.Text();
}

// The name a statement reads for the ID; a failed read is told and gives
// no fragment.
void PridejNazev(TKSpojeniFiltru& popis, const QString& uvod, const QString& dotaz, qint64 id, TKSQLConnection* session)
{
    // Without a session no name can be read, so the ID itself is quoted, as in: Proces je v etapě
    // "12".
    if (!session) {
        popis.Pridej(QStringLiteral("%1\"%2\"").arg(uvod).arg(id));
        return;
    }
    try {
        // The two-argument arg replaces both places in one pass. With two chained calls a name
        // containing "%1" would be taken for another place to fill.
        popis.Pridej(QStringLiteral("%1\"%2\"").arg(uvod, session->DejSQLStr(dotaz + QString::number(id))));
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("GetFiltPopis"));
    }
}

QString Popis(const TProcesy& p, const TKFilterParams& params, TKSQLConnection* session)
{
    TKSpojeniFiltru popis(TKSpojeniFiltru::Popisy());
    qint64 id = 0;
    if (IdParametru(params, p.Scenar, id, nullptr))
        PridejNazev(popis, QStringLiteral("Proces běží podle scénáře "),
                    QStringLiteral("select NAZEV_SCENA into :Result from TSCENA where ID_SCENA="), id, session);
    if (IdParametru(params, IdStage, id, nullptr))
        PridejNazev(popis, QStringLiteral("Proces je v etapě "),
                    QStringLiteral("select NAME_STAGE into :Result from TSTAGE where ID_STAGE="), id, session);
    else if (JenNevyrizene(p, params))
        popis.Pridej(QStringLiteral("Pouze nevyřízené"));
    // The parameter hides the outer id on purpose of scope alone: the lambda works with the value
    // passed to it.
    const auto jmeno = [session](qint64 id) {
        return QLatin1Char('"') + NazevObjektuFiltru(QString::number(id), session) + QLatin1Char('"');
    };
    if (IdParametru(params, IdVlastnik, id, nullptr))
        popis.Pridej(QStringLiteral("Odpovědná osoba je ") + jmeno(id));
    if (IdParametru(params, IdRefet, id, nullptr))
        popis.Pridej(QStringLiteral("Referentem aktuální etapy je  ") + jmeno(id));
    if (!p.SloupecVeci.isEmpty() && IdParametru(params, IdVec, id, nullptr))
        popis.Pridej(QStringLiteral("Propojení s objektem ") + NazevObjektuFiltru(QString::number(id), session));
    if (const TKFilterParam* kod = p.Uprava ? DejAktivniParam(params, KodTridy) : nullptr) {
        const QString trida = kod->Value().toString();
        popis.Pridej(QStringLiteral("Propojení s třídou \"%1\" (a potomky)")
                         .arg(session ? session->DejNazevTridy(trida, 1) : trida));
    }
    if (!p.PrioritaOd.isEmpty()) {
        if (const TKFilterParam* od = DejAktivniParam(params, p.PrioritaOd))
            popis.Pridej(p.PopisPriorityOd + TextKliceFiltru(Priorita5, od->Value().toString(), session));
        if (const TKFilterParam* do_ = DejAktivniParam(params, p.PrioritaDo))
            popis.Pridej(p.PopisPriorityDo + TextKliceFiltru(Priorita5, do_->Value().toString(), session));
    }
    if (p.Uprava)
        for (const TVlastnostZmeny& v : Vlastnosti())
            PridejStav(popis, params, v.Parametr, v.Ne, v.Ano);
    return popis.Text();
}

QString Pole(const TProcesy& p, const TKFilterParams& params, const QString& pole)
{
    QString sloupce = pole;
    const auto pridej = [&sloupce](const QString& sloupec) { PridejDoSeznamu(sloupce, sloupec, false); };
    // The chosen stage and the "unsettled" condition test the same column, so either parameter
    // asks for it once.
    if (DejAktivniParam(params, IdStage) || DejAktivniParam(params, p.Vyrizene))
        pridej(QStringLiteral("ID_STAGE_OBJCT"));
    if (DejAktivniParam(params, IdVlastnik))
        pridej(QStringLiteral("ID_OWNUSR_OBJCT"));
    // For processes it is enough that the parameter exists in the collection, even if inactive;
    // the other lists want the column only when the referent is filtered.
    if (p.RefetVzdy ? params.DejParam(IdRefet) != nullptr : DejAktivniParam(params, IdRefet) != nullptr)
        pridej(QStringLiteral("ID_REFET_OBJCT"));
    if (!p.SloupecVeci.isEmpty() && DejAktivniParam(params, IdVec))
        pridej(p.SloupecVeci);
    if (p.Uprava && DejAktivniParam(params, KodTridy))
        pridej(QStringLiteral("KOD_SMTRI_UPRAV"));
    if (!p.PrioritaOd.isEmpty() && (DejAktivniParam(params, p.PrioritaOd) || DejAktivniParam(params, p.PrioritaDo)))
        pridej(p.SloupecPriority);
    if (p.Uprava)
        for (const TVlastnostZmeny& v : Vlastnosti())
            if (DejAktivniParam(params, v.Parametr))
                pridej(v.Sloupec);
    return sloupce;
}

// The lambdas keep a reference to the record, not a copy, so it must outlive the filter kind. The
// four records are function-local statics and do; a temporary passed here would leave the
// reference dangling.
TDruhFiltru::TFunkce Funkce(const TProcesy& p)
{
    return {p.Trida, [&p](TKFilterParams& params) { Deklaruj(p, params); },
            [&p](const TKFilterParams& params, const QString&, QStringList* chyby, TKSQLConnection* session) {
                return Vyraz(p, params, chyby, session);
            },
            [&p](const TKFilterParams& params, const QString&, TKSQLConnection* session) {
                return Popis(p, params, session);
            },
            [&p](const TKFilterParams& params, const QString& pole, const QString&, TKSQLConnection*) {
                return Pole(p, params, pole);
            }};
}

} // namespace

const TDruhFiltru& TDruhFiltruProcesy::Proces()
{
    // The leading "::" reaches the record function of the unnamed namespace. Inside this method a
    // plain Proces() would find the method itself first.
    static const TDruhFiltru druh(Funkce(::Proces()));
    return druh;
}

const TDruhFiltru& TDruhFiltruProcesy::Pozadavek()
{
    static const TDruhFiltru druh(Funkce(::Pozadavek()));
    return druh;
}

const TDruhFiltru& TDruhFiltruProcesy::Prace()
{
    static const TDruhFiltru druh(Funkce(::Prace()));
    return druh;
}

const TDruhFiltru& TDruhFiltruProcesy::Uprava()
{
    static const TDruhFiltru druh(Funkce(::Uprava()));
    return druh;
}

QString TDruhFiltruProcesy::HorniPoZmeneDolni(const QString& od, const QString& do_)
{
    // Moves the upper bound only when the lower one has passed it, to one above the lower and at
    // most 5. From "3" and "2" comes "4"; from "5" and "2" comes "5". The bounds are compared as
    // text, which matches their numeric order as long as they are single digits.
    return od > do_ ? QString::number(std::min(od.toInt() + 1, 5)) : do_;
}

QString TDruhFiltruProcesy::DolniPoZmeneHorni(const QString& od, const QString& do_)
{
    // The mirror case: an upper bound below the lower one pulls the lower to one beneath it, but
    // not under 1. Lower "4" with upper "3" gives "2", and with upper "1" it gives "1". Equal
    // bounds are left alone.
    return do_ < od ? QString::number(std::max(do_.toInt() - 1, 1)) : od;
}
