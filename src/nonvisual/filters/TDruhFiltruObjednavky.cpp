/*
 * Supplies the filter kinds of three order lists: supplier orders, customer orders and production
 * orders. Each kind bundles a class code with four functions that declare the parameters, build
 * the SQL condition, word the description and extend the column list. Supplier and customer orders
 * share one set of functions steered by TDruhObjednavky, while production orders have their own.
 * The functions keep no state: the parameters are declared first, and the other three then read
 * them under the same names. A new criterion therefore has to be added to the declaration and to
 * each of the readers it concerns.
 */
#include "nonvisual/filters/TDruhFiltruObjednavky.h"

#include "nonvisual/filters/KParametryFiltru.h"
#include "nonvisual/filters/TDruhFiltruSmlouvy.h"
#include "nonvisual/framework/KUtils.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKFilterParams.h"
#include "platform/FormatUtils.h"

namespace {

// The same constants serve the declaration and the lookups, so a parameter cannot be declared
// under one spelling and read under another. DRUH_OBJ_ZAK is also written out as a key group in
// PopisObjednavky, where it is passed to TextKliceFiltru and does not name a parameter.
const QString DruhObjZak = QStringLiteral("DRUH_OBJ_ZAK");
const QString Prijata = QStringLiteral("PRIJATA");
const QString PrijataOd = QStringLiteral("PRIJATA_OD");
const QString PrijataDo = QStringLiteral("PRIJATA_DO");
const QString Vykryta = QStringLiteral("VYKRYTA");
const QString Prubezna = QStringLiteral("PRUBEZNA");
const QString DodaniOd = QStringLiteral("DODANI_OD");
const QString DodaniDo = QStringLiteral("DODANI_DO");
const QString Vykryti = QStringLiteral("VYKRYTI");
const QString IdProdejce = QStringLiteral("ID_PRODEJCE");
const QString IdRealizator = QStringLiteral("ID_REALIZATOR");
const QString ZadaniKomplet = QStringLiteral("ZADANI_KOMPLET");
const QString SchvaleniVyroby = QStringLiteral("SCHVALENI_VYROBY");
const QString Vyporadano = QStringLiteral("VYPORADANO");

// The customer order's parts that the supplier order lacks.
enum TDruhObjednavky { doDodavatel, doZakaznik };

// Wraps the state as a quint8, so the variant carries that type and not int. The order parameters
// Prijata, Vykryta and Prubezna are declared with a plain int 2 instead.
QVariant StavZaskrtnuti(quint8 stav)
{
    return QVariant::fromValue<quint8>(stav);
}

// Five parameters exist for customer orders only: the kind, the continuous state, the coverage,
// the seller and the one who carries the order out. The readers repeat the same split by kind, so
// moving a parameter between the kinds means changing all of them.
void DeklarujObjednavku(TKFilterParams& params, TDruhObjednavky druh)
{
    DeklarujParam(params, UcelDodavky, QStringLiteral("XX"));
    if (druh == doZakaznik)
        DeklarujParam(params, DruhObjZak, QString());
    DeklarujParam(params, Prijata, 2);
    // A null variant is the start value of a date bound. The condition and the description use a
    // bound only when its date is above 0.
    DeklarujParam(params, PrijataOd, QVariant());
    DeklarujParam(params, PrijataDo, QVariant());
    DeklarujParam(params, Vykryta, 2);
    if (druh == doZakaznik)
        DeklarujParam(params, Prubezna, 2);
    DeklarujParam(params, DodaniOd, QVariant());
    DeklarujParam(params, DodaniDo, QVariant());
    if (druh == doZakaznik) {
        DeklarujParam(params, Vykryti, QString());
        DeklarujParam(params, IdProdejce, QString());
        DeklarujParam(params, IdRealizator, QString());
    }
}

// The kind of a customer order, when one was chosen.
const TKFilterParam* DruhZakazky(const TKFilterParams& params)
{
    // Both an inactive parameter and the value "X" give null, so callers need a single check
    // before they add a condition or a text.
    const TKFilterParam* p = DejAktivniParam(params, DruhObjZak);
    return p && p->Value().toString() != QLatin1String("X") ? p : nullptr;
}

// "1" cannot be covered, "2" partly or fully, "3" fully; anything else a
// stored request brings is told and filters nothing.
QString Vykrytelnost(const TKFilterParams& params, QStringList* chyby)
{
    const TKFilterParam* p = DejAktivniParam(params, Vykryti);
    if (!p)
        return QString();
    // Trimming comes before the comparison, so a stored " 2 " is accepted as "2". The message
    // below shows the trimmed value as well.
    const QString hodnota = p->Value().toString().trimmed();
    if (hodnota == QLatin1String("1") || hodnota == QLatin1String("2") || hodnota == QLatin1String("3"))
        return hodnota;
    // The condition passes its error list here, while the description passes null and so leaves
    // the message out. Both values go into one arg call, which replaces the markers in a single
    // pass, so a "%1" inside the value stays as it is.
    if (chyby)
        *chyby << QStringLiteral("Parametr %1 filtru má neplatnou hodnotu \"%2\".").arg(Vykryti, hodnota);
    return QString();
}

// Adds one bound of a date range. The fragment must already end with the comparison operator and a
// space, as the literal is appended straight to it; rezim goes on to SQLDatumCas and decides how
// the moment is written.
void PridejDatum(TKSpojeniFiltru& vyraz, const TKFilterParams& params, const QString& jmeno, const QString& fragment,
                 int rezim)
{
    if (const TDateTime datum = DatumParametru(params, jmeno); datum > 0)
        vyraz.Pridej(fragment + SQLDatumCas(rezim, datum));
}

// Collects the conditions one by one, each only when its parameter asks for it. Text values pass
// through QuotedSQLStr, while IDs are parsed to qint64 and inserted as plain numbers.
QString VyrazObjednavky(const TKFilterParams& params, TDruhObjednavky druh, QStringList* chyby)
{
    TKSpojeniFiltru vyraz(TKSpojeniFiltru::Podminky());
    if (const TKFilterParam* p = DejAktivniParam(params, UcelDodavky))
        vyraz.Pridej(QStringLiteral("UCEL_DODAV_SMLOU = ") + QuotedSQLStr(p->Value().toString()));
    if (const TKFilterParam* p = druh == doZakaznik ? DruhZakazky(params) : nullptr)
        vyraz.Pridej(QStringLiteral("DRUH_SMLBZ = ") + QuotedSQLStr(p->Value().toString()));
    // START_SMLOU holds the moment the order was accepted, empty before.
    PridejStav(vyraz, params, Prijata, QStringLiteral("START_SMLOU = null"), QStringLiteral("START_SMLOU <> null"), chyby);
    PridejDatum(vyraz, params, PrijataOd, QStringLiteral(" DAT_VZNIK_OBJCT >= "), 0);
    PridejDatum(vyraz, params, PrijataDo, QStringLiteral(" DAT_VZNIK_OBJCT <= "), 0);
    // PridejStav takes the text of the negative state first and that of the positive state second.
    // The descriptions keep the same order; swapping the two in one place would make the list and
    // its description contradict each other.
    PridejStav(vyraz, params, Vykryta, QStringLiteral("UKONCENA_SMLOU = false"), QStringLiteral("UKONCENA_SMLOU = true"),
               chyby);
    if (druh == doZakaznik)
        PridejStav(vyraz, params, Prubezna, QStringLiteral("PRUBEZNA_SMLOU = false"),
                   QStringLiteral("PRUBEZNA_SMLOU = true"), chyby);
    // The delivery date is a moment: its last day counts to its end.
    PridejDatum(vyraz, params, DodaniOd, QStringLiteral(" DAT_END_SMLOU >= "), 0);
    PridejDatum(vyraz, params, DodaniDo, QStringLiteral(" DAT_END_SMLOU <= "), 4);
    // Supplier orders end here, as the parameters read below are not declared for them.
    if (druh != doZakaznik)
        return vyraz.Text();
    // Choice "2" covers two results of the database function, 2 and 3, so its condition names
    // both. Choices "1" and "3" are compared for equality: "3" gives
    // Lze_Vykryt_Objed_Zakaz(ID_OBJCT) = followed by the quoted 3. An empty result adds nothing.
    if (const QString v = Vykrytelnost(params, chyby); v == QLatin1String("2"))
        vyraz.Pridej(QStringLiteral("\"23\" .=. Lze_Vykryt_Objed_Zakaz(ID_OBJCT)"));
    else if (!v.isEmpty())
        vyraz.Pridej(QStringLiteral("Lze_Vykryt_Objed_Zakaz(ID_OBJCT) = ") + QuotedSQLStr(v));
    // One variable serves both lookups. It is read only after IdParametru has returned true, so
    // the seller's ID cannot slip into the second condition.
    qint64 id = 0;
    if (IdParametru(params, IdProdejce, id, chyby))
        vyraz.Pridej(QStringLiteral("ID_PRODEJCE_SMLOU = %1").arg(id));
    if (IdParametru(params, IdRealizator, id, chyby))
        vyraz.Pridej(QStringLiteral("ID_REALIZATOR_SMLOU = %1").arg(id));
    return vyraz.Text();
}

// Each bound becomes a phrase of its own that repeats the introduction, so a range with one open
// end still reads well. With both bounds set, the acceptance date gives "Datum přijetí od ..." and
// "Datum přijetí do ...", joined by the separator of popis. The underscore in do_ is needed
// because do is a keyword.
void PopisDatumu(TKSpojeniFiltru& popis, const TKFilterParams& params, const QString& od, const QString& do_,
                 const QString& uvod)
{
    if (const TDateTime datum = DatumParametru(params, od); datum > 0)
        popis.Pridej(uvod + QStringLiteral(" od ") + DateToStr(datum));
    if (const TDateTime datum = DatumParametru(params, do_); datum > 0)
        popis.Pridej(uvod + QStringLiteral(" do ") + DateToStr(datum));
}

// Words the criteria that VyrazObjednavky turns into SQL, using the same lookups so that both
// agree on what counts as chosen. The session is handed on to the helpers that turn keys and IDs
// into readable names.
QString PopisObjednavky(const TKFilterParams& params, TDruhObjednavky druh, TKSQLConnection* session)
{
    TKSpojeniFiltru popis(QStringLiteral(" a zároveň "));
    if (const TKFilterParam* p = DejAktivniParam(params, UcelDodavky))
        popis.Pridej(QStringLiteral("Účel dodávky ")
                     + TextKliceFiltru(QStringLiteral("UCEL_DODAV"), p->Value().toString(), session));
    if (const TKFilterParam* p = druh == doZakaznik ? DruhZakazky(params) : nullptr)
        popis.Pridej(QStringLiteral("Druh objednávky ")
                     + TextKliceFiltru(QStringLiteral("DRUH_OBJ_ZAK"), p->Value().toString(), session));
    PridejStav(popis, params, Prijata, QStringLiteral("Objednávka není přijata"), QStringLiteral("Objednávka je přijata"));
    const QString datumPrijeti = QStringLiteral("Datum přijetí");
    // The two kinds differ in order and wording: supplier orders name the acceptance dates before
    // the coverage state, customer orders after it. That is why the branch builds its own text and
    // returns early.
    if (druh == doDodavatel) {
        PopisDatumu(popis, params, PrijataOd, PrijataDo, datumPrijeti);
        PridejStav(popis, params, Vykryta, QStringLiteral("Objednávka není zcela vykryta"),
                   QStringLiteral("Objednávka je zcela vykryta"));
        PopisDatumu(popis, params, DodaniOd, DodaniDo, QStringLiteral("Datum pož.dodání"));
        return popis.Text();
    }
    PridejStav(popis, params, Vykryta, QStringLiteral("Objednávka není zcela vykrytá"),
               QStringLiteral("Objednávka je zcela vykrytá"));
    PopisDatumu(popis, params, PrijataOd, PrijataDo, datumPrijeti);
    PridejStav(popis, params, Prubezna, QStringLiteral("Objednávka není průběžná"), QStringLiteral("Objednávka je průběžná"));
    PopisDatumu(popis, params, DodaniOd, DodaniDo, QStringLiteral("Datum pož.dodání"));
    // A null error list keeps an invalid value quiet here; it is reported while the condition is
    // built. The value then matches none of the three texts and nothing is added.
    const QString v = Vykrytelnost(params, nullptr);
    if (v == QLatin1String("1"))
        popis.Pridej(QStringLiteral("Objednávku nelze vykrývat"));
    else if (v == QLatin1String("2"))
        popis.Pridej(QStringLiteral("Objednávku lze vykrýt částečně nebo zcela"));
    else if (v == QLatin1String("3"))
        popis.Pridej(QStringLiteral("Objednávku lze vykrýt zcela"));
    qint64 id = 0;
    if (IdParametru(params, IdProdejce, id, nullptr))
        popis.Pridej(QStringLiteral("Prodejcem je ") + NazevObjektuFiltru(QString::number(id), session));
    if (IdParametru(params, IdRealizator, id, nullptr))
        popis.Pridej(QStringLiteral("Realizátorem je ") + NazevObjektuFiltru(QString::number(id), session));
    return popis.Text();
}

// Starts from the caller's columns and adds those the active criteria work with. Only whether a
// parameter is active counts here, not its value.
QString PoleObjednavky(const TKFilterParams& params, const QString& pole, TDruhObjednavky druh)
{
    QString sloupce = pole;
    const auto pridej = [&sloupce](const QString& sloupec) { PridejDoSeznamu(sloupce, sloupec, false); };
    const auto aktivni = [&params](const QString& jmeno) { return DejAktivniParam(params, jmeno) != nullptr; };
    const bool zakaznik = druh == doZakaznik;
    if (aktivni(UcelDodavky))
        pridej(QStringLiteral("UCEL_DODAV_SMLOU"));
    if (zakaznik && aktivni(DruhObjZak))
        pridej(QStringLiteral("DRUH_SMLBZ"));
    if (aktivni(Prijata))
        pridej(QStringLiteral("START_SMLOU"));
    // Both bounds compare the same column, so either of them is enough to add it, and it is added
    // once.
    if (aktivni(PrijataOd) || aktivni(PrijataDo))
        pridej(QStringLiteral("DAT_VZNIK_OBJCT"));
    if (aktivni(Vykryta))
        pridej(QStringLiteral("UKONCENA_SMLOU"));
    if (zakaznik && aktivni(Prubezna))
        pridej(QStringLiteral("PRUBEZNA_SMLOU"));
    if (aktivni(DodaniOd) || aktivni(DodaniDo))
        pridej(QStringLiteral("DAT_END_SMLOU"));
    if (!zakaznik)
        return sloupce;
    // This is a computed column: the function call is given an alias under which its result can be
    // read.
    if (aktivni(Vykryti))
        pridej(QStringLiteral("Lze_Vykryt_Objed_Zakaz(ID_OBJCT) as LZE_VYKRYT_SMLBZ"));
    if (aktivni(IdProdejce))
        pridej(QStringLiteral("ID_PRODEJCE_SMLOU"));
    if (aktivni(IdRealizator))
        pridej(QStringLiteral("ID_REALIZATOR_SMLOU"));
    return sloupce;
}

// ---- production orders

void DeklarujVyrobu(TKFilterParams& params)
{
    DeklarujParam(params, SmluvniPartner, QString());
    DeklarujParam(params, PredUkoncenim, StavZaskrtnuti(0));
    DeklarujParam(params, ZadaniKomplet, StavZaskrtnuti(2));
    DeklarujParam(params, SchvaleniVyroby, StavZaskrtnuti(2));
    DeklarujParam(params, Vyporadano, StavZaskrtnuti(2));
    DeklarujParam(params, VaseCislo, QString());
}

// Needs the parameter to be active and its value to convert to true. The declared start value 0
// converts to false, so the criterion is off until it is set.
bool JePredUkoncenim(const TKFilterParams& params)
{
    const TKFilterParam* p = DejAktivniParam(params, PredUkoncenim);
    return p && p->Value().toBool();
}

// The unnamed parameters are there because the function is handed to TDruhFiltru directly and must
// have the signature of the condition function. The order variant needs a lambda instead, as it
// takes the kind as an extra argument.
QString VyrazVyroby(const TKFilterParams& params, const QString&, QStringList* chyby, TKSQLConnection*)
{
    TKSpojeniFiltru vyraz(TKSpojeniFiltru::Podminky());
    if (qint64 id = 0; IdParametru(params, SmluvniPartner, id, chyby))
        vyraz.Pridej(QStringLiteral("ID_SML_PARTNER_SMLOU = %1").arg(id));
    // The condition is taken from the contract filter, so a change there alters this list too.
    if (JePredUkoncenim(params))
        vyraz.Pridej(TDruhFiltruSmlouvy::PodminkaPredUkoncenim());
    // These columns are boolean and stand as conditions by themselves. The parentheses keep each
    // negation to its own column once the conditions are joined.
    PridejStav(vyraz, params, ZadaniKomplet, QStringLiteral("(not ZADANI_KOMPLET_SMLBV)"),
               QStringLiteral("ZADANI_KOMPLET_SMLBV"), chyby);
    PridejStav(vyraz, params, SchvaleniVyroby, QStringLiteral("(not SCHVALENI_VYROBY_SMLBV)"),
               QStringLiteral("SCHVALENI_VYROBY_SMLBV"), chyby);
    PridejStav(vyraz, params, Vyporadano, QStringLiteral("(not VYPORADANO_SMLBV)"), QStringLiteral("VYPORADANO_SMLBV"),
               chyby);
    if (const TKFilterParam* p = DejAktivniParam(params, VaseCislo))
        vyraz.Pridej(QStringLiteral("VASE_CISLO_DOKUM=") + QuotedSQLStr(p->Value().toString()));
    return vyraz.Text();
}

QString PopisVyroby(const TKFilterParams& params, const QString&, TKSQLConnection* session)
{
    TKSpojeniFiltru popis(TKSpojeniFiltru::Popisy());
    // The ID is parsed and then turned back into text, so the name lookup receives a plain number
    // and not the raw parameter value.
    if (qint64 id = 0; IdParametru(params, SmluvniPartner, id, nullptr))
        popis.Pridej(QStringLiteral("Smluvním partnerem je \"%1\"").arg(NazevObjektuFiltru(QString::number(id), session)));
    if (JePredUkoncenim(params))
        popis.Pridej(QStringLiteral("Smlouvy před ukončením"));
    PridejStav(popis, params, ZadaniKomplet, QStringLiteral("Zadání položek není kompletní"),
               QStringLiteral("Zadání položek je kompletní"));
    PridejStav(popis, params, SchvaleniVyroby, QStringLiteral("Výroba neschválena"), QStringLiteral("Výroba schálena"));
    PridejStav(popis, params, Vyporadano, QStringLiteral("Není vypořádáno"), QStringLiteral("Je vypořádáno"));
    if (const TKFilterParam* p = DejAktivniParam(params, VaseCislo))
        popis.Pridej(QStringLiteral("Vaše číslo smlouvy je ") + p->Value().toString());
    return popis.Text();
}

// Only the contract number adds a column; the partner and the state criteria leave the caller's
// list as it was.
QString PoleVyroby(const TKFilterParams& params, const QString& pole, const QString&, TKSQLConnection*)
{
    QString sloupce = pole;
    if (DejAktivniParam(params, VaseCislo))
        PridejDoSeznamu(sloupce, QStringLiteral("VASE_CISLO_DOKUM"), false);
    return sloupce;
}

} // namespace

const TDruhFiltru& TDruhFiltruObjednavky::ObjedDod()
{
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    // The lambdas capture nothing: they fix the order kind and drop the arguments the shared
    // functions do not take.
    static const TDruhFiltru druh({QStringLiteral("OBDMSMBD"),
                                   [](TKFilterParams& p) { DeklarujObjednavku(p, doDodavatel); },
                                   [](const TKFilterParams& p, const QString&, QStringList* chyby, TKSQLConnection*) {
                                       return VyrazObjednavky(p, doDodavatel, chyby);
                                   },
                                   [](const TKFilterParams& p, const QString&, TKSQLConnection* session) {
                                       return PopisObjednavky(p, doDodavatel, session);
                                   },
                                   [](const TKFilterParams& p, const QString& pole, const QString&, TKSQLConnection*) {
                                       return PoleObjednavky(p, pole, doDodavatel);
                                   }});
    return druh;
}

const TDruhFiltru& TDruhFiltruObjednavky::ObjedZak()
{
    // Runs the same shared functions as the supplier kind, with doZakaznik switching on the
    // additional criteria.
    static const TDruhFiltru druh({QStringLiteral("OBDMSMBZ"),
                                   [](TKFilterParams& p) { DeklarujObjednavku(p, doZakaznik); },
                                   [](const TKFilterParams& p, const QString&, QStringList* chyby, TKSQLConnection*) {
                                       return VyrazObjednavky(p, doZakaznik, chyby);
                                   },
                                   [](const TKFilterParams& p, const QString&, TKSQLConnection* session) {
                                       return PopisObjednavky(p, doZakaznik, session);
                                   },
                                   [](const TKFilterParams& p, const QString& pole, const QString&, TKSQLConnection*) {
                                       return PoleObjednavky(p, pole, doZakaznik);
                                   }});
    return druh;
}

const TDruhFiltru& TDruhFiltruObjednavky::ObjVyrob()
{
    // The production functions already have the expected signatures, so they are passed without
    // lambdas. Their order matters: declaration, condition, description, columns.
    static const TDruhFiltru druh({QStringLiteral("OBDMSMBV"), DeklarujVyrobu, VyrazVyroby, PopisVyroby, PoleVyroby});
    return druh;
}
