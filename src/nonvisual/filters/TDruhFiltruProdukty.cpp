/*
 * Turns the parameters of the product list filter into an SQL condition, a Czech description and
 * the extra columns the list needs. Druh hands the four functions that do this to one shared
 * TDruhFiltru object. They work on the TKFilterParams that Deklaruj fills with names and start
 * values, so declaring comes first. Vyraz and Popis walk through the parameters in the same order,
 * so a condition changed in one needs its text changed in the other. Error messages are collected
 * by Vyraz; Popis has no list for them and passes over bad values silently.
 */
#include "nonvisual/filters/TDruhFiltruProdukty.h"

#include "nonvisual/filters/KParametryFiltru.h"
#include "nonvisual/filters/TDruhFiltruPredmety.h"
#include "nonvisual/framework/KUtils.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKFilterParams.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "platform/FormatUtils.h"

#include <array>

namespace {

// Parameter names, shared by the declaration, the condition, the description and the columns. A
// parameter is found only by this text, so every use goes through the constant.
const QString SpecProd = QStringLiteral("SPEC_PROD");
const QString ZpusZdan = QStringLiteral("ZPUS_ZDAN");
const QString JeNaSklade = QStringLiteral("JE_NA_SKLADE");
const QString SklMnozs = QStringLiteral("SKL_MNOZS");
const QString PrimDod = QStringLiteral("PRIM_DOD");
const QString Dodavatel = QStringLiteral("DODAVATEL");
const QString Vyrobce = QStringLiteral("VYROBCE");
const QString KodProsk = QStringLiteral("KOD_PROSK");
const QString KodZacina = QStringLiteral("KOD_ZACINA");
const QString KodCelSaz = QStringLiteral("KOD_CEL_SAZ");
const QString Prodejnost = QStringLiteral("PRODEJNOST");
const QString TypZaruky = QStringLiteral("TYP_ZARUKY");
const QString ExclOdberatel = QStringLiteral("EXCL_ODBERATEL");
const QString Dostupny = QStringLiteral("DOSTUPNY");
const QString Doobjednavat = QStringLiteral("DOOBJEDNAVAT");
const QString DoobjLimit = QStringLiteral("DOOBJ_LIMIT");
const QString DoobjProc = QStringLiteral("DOOBJ_PROC");
const QString DoobjRozsahDodav = QStringLiteral("DOOBJ_ROZSAH_DODAV");
const QString DoobjRozsahZakaz = QStringLiteral("DOOBJ_ROZSAH_ZAKAZ");
const QString DoobjDatum = QStringLiteral("DOOBJ_DATUM");
const QString ExistZakazObj = QStringLiteral("EXIST_ZAKAZ_OBJ");
const QString ExistDodavObj = QStringLiteral("EXIST_DODAV_OBJ");
const QString MimoLimityIdx = QStringLiteral("MIMO_LIMITY_IDX");

// The class code Druh registers, and the one value of kodTridy for which the kinds of product can
// be left out.
const QString Tridy = QStringLiteral("OBPD");

// The kinds of product the list of all products can leave out.
struct TDruhProduktu {
    // Name of the yes/no parameter; Deklaruj starts it as true.
    QString Parametr;
    // Class code compared with TRIDA_OBJCT when the kind is left out.
    QString Trida;
    QString Popis;
};

// One table drives the declaration, the condition and the description, so a new row reaches all
// three. The array size stands both in the return type and in the static; too large a size would
// leave an empty row that declares a parameter without a name.
const std::array<TDruhProduktu, 5>& DruhyProduktu()
{
    static const std::array<TDruhProduktu, 5> druhy{{
        {QStringLiteral("UKAZ_HMSKL"), QStringLiteral("OBPDSKHM"), QStringLiteral("bez hmotných skladovatelných produktů")},
        {QStringLiteral("UKAZ_NEHMSKL"), QStringLiteral("OBPDSKNH"),
         QStringLiteral("bez nehmotných skladovatelných produktů")},
        {QStringLiteral("UKAZ_FINSKL"), QStringLiteral("OBPDSKFI"), QStringLiteral("bez finančních produktů")},
        {QStringLiteral("UKAZ_PENIZE"), QStringLiteral("OBPDSKPE"), QStringLiteral("bez peněz")},
        {QStringLiteral("UKAZ_NESKL"), QStringLiteral("OBPDNS"), QStringLiteral("bez neskladovatelných produktů")},
    }};
    return druhy;
}

// The stock limits a reorder goes up to, by the combo's index.
const std::array<QString, 4>& Limity()
{
    // The order is fixed by the number stored in DOOBJ_LIMIT: 0 is the zero quantity and 3 the
    // maximum. The same number goes to the database function in Doobjednani, so the texts can't be
    // reordered alone.
    static const std::array<QString, 4> limity{QStringLiteral("nulového množství"), QStringLiteral("minimálního množství"),
                                              QStringLiteral("optimálního množství"),
                                              QStringLiteral("maximálního množství")};
    return limity;
}

// Ends right after the table and its index, with no where, because PodminkaSkladu continues it
// either with a second table or with the condition.
const QString VazbaSkladu = QStringLiteral("from TVAZBY index IDX_ROLE_IDA_IDB_VAZBY");

} // namespace

void TDruhFiltruProdukty::Deklaruj(TKFilterParams& params)
{
    DeklarujParam(params, SpecProd, QStringLiteral("X"));
    DeklarujParam(params, CenaOd, QString());
    DeklarujParam(params, CenaDo, QString());
    DeklarujParam(params, ZpusZdan, QStringLiteral("X"));
    // A text, not a number: Sklad compares it with "0" before it tries to read an ID.
    DeklarujParam(params, JeNaSklade, QStringLiteral("0"));
    DeklarujParam(params, SklMnozs, false);
    // Declared for every class of products, though Vyraz and Popis use them only for the list of
    // all products.
    for (const TDruhProduktu& d : DruhyProduktu())
        DeklarujParam(params, d.Parametr, true);
    DeklarujParam(params, PrimDod, true);
    DeklarujParam(params, Dodavatel, QString());
    DeklarujParam(params, Vyrobce, QString());
    DeklarujParam(params, KodProsk, QString());
    DeklarujParam(params, KodZacina, QString());
    DeklarujParam(params, KodCelSaz, QString());
    DeklarujParam(params, Prodejnost, QStringLiteral("X"));
    DeklarujParam(params, TypZaruky, QStringLiteral("X"));
    DeklarujParam(params, ExclOdberatel, QString());
    DeklarujParam(params, Dostupny, 2);
    DeklarujParam(params, Doobjednavat, false);
    // The reorder is switched by this value alone; the limit, percentage, ranges and date below
    // have no effect on the condition while it is false, except that the ranges' start values may
    // serve the order existence tests.
    DeklarujParam(params, DoobjLimit, 0);
    DeklarujParam(params, DoobjProc, 100);
    DeklarujParam(params, DoobjRozsahDodav, QStringLiteral("XX"));
    DeklarujParam(params, DoobjRozsahZakaz, QStringLiteral("XX"));
    DeklarujParam(params, DoobjDatum, TDruhFiltruProdukty::Neomezeno());
    DeklarujParam(params, ExistZakazObj, 2);
    DeklarujParam(params, ExistDodavObj, 2);
    // Index 0 adds no condition; 1 to 3 pick a case in MimoLimity.
    DeklarujParam(params, MimoLimityIdx, 0);
}

namespace {

// Reads the value whether or not the parameter is active; an undeclared parameter counts as false.
bool Pravda(const TKFilterParams& params, const QString& jmeno)
{
    const TKFilterParam* p = params.DejParam(jmeno);
    return p && p->Value().toBool();
}

// A price bound that holds a number; other text is told.
bool VyplnenaCena(const TKFilterParams& params, const QString& jmeno, double& castka, QStringList* chyby)
{
    const TKFilterParam* p = DejAktivniParam(params, jmeno);
    if (!p || p->Value().toString().trimmed().isEmpty())
        return false;
    if (CisloZTextu(p->Value().toString(), castka))
        return true;
    if (chyby)
        *chyby << TDruhFiltruPredmety::ChybaCeny();
    return false;
}

// A whole-number parameter by its value (active or not); a bad one is
// told and counts as its start.
qint64 Cislo(const TKFilterParams& params, const QString& jmeno, QStringList* chyby)
{
    // An undeclared parameter gives 0 with no message. With a bad text the start value steps in,
    // so a bad DOOBJ_PROC counts as 100 and a bad MIMO_LIMITY_IDX as 0, which means no condition.
    const TKFilterParam* p = params.DejParam(jmeno);
    qint64 cislo = 0;
    if (p && !CeleCisloParametru(*p, cislo, chyby))
        return p->ValueStart().toLongLong();
    return cislo;
}

// The global default range of products, else the parameter's start.
QString VychoziRozsah(const TKFilterParams& params, const QString& jmeno, TKSQLConnection* session, bool dodav)
{
    // Without a session, or when its global info is missing or of another type, the cast gives
    // null and the start value is used. When the info is there, its text is returned as it is,
    // even an empty one.
    if (auto* info = session ? dynamic_cast<TKGlobInfo*>(session->GlobInfo()) : nullptr)
        return dodav ? info->DfltRspObjDodav : info->DfltRspObjZakaz;
    const TKFilterParam* p = params.DejParam(jmeno);
    return p ? p->ValueStart().toString() : QString();
}

QString Rozsah(const TKFilterParams& params, const QString& jmeno, TKSQLConnection* session, bool dodav)
{
    // A range the user set wins over the global default. The order existence conditions skip this
    // step and call VychoziRozsah directly.
    if (const TKFilterParam* p = DejAktivniParam(params, jmeno))
        return p->Value().toString();
    return VychoziRozsah(params, jmeno, session, dodav);
}

// The warehouse chosen, 0 for none; a bad stored ID is told and counts
// as none.
qint64 Sklad(const TKFilterParams& params, QStringList* chyby)
{
    const TKFilterParam* p = params.DejParam(JeNaSklade);
    qint64 id = 0;
    // "0" and an empty text mean no warehouse and are not parsed, so they cause no error message.
    if (p && TextParametru(p) != QLatin1String("0") && !TextParametru(p).isEmpty()
        && !CeleCisloParametru(*p, id, chyby))
        return 0;
    return id;
}

bool SkladAktivni(const TKFilterParams& params)
{
    // Both parameters must be declared and at least one active. The quantity alone is enough, and
    // then the condition covers all warehouses together.
    return params.DejParam(JeNaSklade) && params.DejParam(SklMnozs)
           && (DejAktivniParam(params, JeNaSklade) || DejAktivniParam(params, SklMnozs));
}

// Four cases by warehouse and quantity; PopisSkladu has a text for each of them, so the two change
// together.
QString PodminkaSkladu(qint64 sklad, bool mnozstvi)
{
    const QString vazba = QStringLiteral(" and ID_ROLES_VAZBY=TypVaz_ProduktSkladem()");
    // Abs makes a negative balance count as stock too, and the 0.0001 threshold treats smaller
    // remainders as zero. A product with no link to the warehouse gives a null from the subselect,
    // which does not pass the comparison.
    if (sklad && mnozstvi)
        return QStringLiteral("(SELECT USER Abs(ZUST_MNOZ_VASKL) %1, TVASKL where ID_A_VAZBY=ID_OBJCT and ID_B_VAZBY=%2%3 "
                              "and ID_VASKL=ID_VAZBY) >= 0.0001")
            .arg(VazbaSkladu)
            .arg(sklad)
            .arg(vazba);
    if (sklad)
        return QStringLiteral("Exists ( SELECT ID_A_VAZBY %1         where ID_A_VAZBY=ID_OBJCT and ID_B_VAZBY=%2%3)")
            .arg(VazbaSkladu)
            .arg(sklad)
            .arg(vazba);
    // Abs is taken inside the sum so that balances of opposite sign don't cancel out: 3 in one
    // warehouse and -3 in another give 6, not 0.
    if (mnozstvi)
        return QStringLiteral("(SELECT USER Sum(Abs(ZUST_MNOZ_VASKL)) %1, TVASKL where ID_A_VAZBY=ID_OBJCT "
                              "and ID_ROLES_VAZBY=TypVaz_ProduktSkladem() and ID_VASKL=ID_VAZBY) >= 0.0001")
            .arg(VazbaSkladu);
    // Reached when the warehouse parameter is active but Sklad returns 0, for example for a bad
    // stored ID. Any warehouse link is then enough.
    return QStringLiteral("Exists ( SELECT ID_A_VAZBY  %1         where ID_A_VAZBY=ID_OBJCT and "
                          "ID_ROLES_VAZBY=TypVaz_ProduktSkladem())")
        .arg(VazbaSkladu);
}

// A product occurs in the open items of customer ('V') or supplier ('P')
// orders of the global state range.
void PridejExistenci(TKSpojeniFiltru& vyraz, const TKFilterParams& params, const QString& jmeno, const char* druh,
                     const QString& rozsah, QStringList* chyby)
{
    // The opening bracket is closed by the text added below. For 'V' and the range XX the first
    // variant reads (Dej_Predpoklad_PV ( ID_PRODU, 'V', null, 'XX') = 0).
    const QString volani = QStringLiteral("(Dej_Predpoklad_PV ( ID_PRODU, '%1', null, %2) ")
                               .arg(QLatin1String(druh), QuotedSQLStr(rozsah));
    // The condition for absence goes first and the one for presence second, in the same order as
    // the texts in Popis.
    PridejStav(vyraz, params, jmeno, volani + QStringLiteral("= 0)"), volani + QStringLiteral("<> 0)"), chyby);
}

QString PodminkaProdejnosti(const TKFilterParams& params, QStringList* chyby)
{
    // Keys other than N, B and E, and an inactive parameter, give an empty text, which Vyraz
    // leaves out.
    const TKFilterParam* p = DejAktivniParam(params, Prodejnost);
    const QString klic = TextParametru(p);
    if (klic == QLatin1String("N"))
        return QStringLiteral("ID_EXCL_ODBERATEL_PRODU IS NULL");
    if (klic == QLatin1String("B"))
        return QStringLiteral("ID_EXCL_ODBERATEL_PRODU = Dej_Id_NoName_Organ()");
    if (klic != QLatin1String("E"))
        return QString();
    // Key E narrows to one customer when an ID can be read. Otherwise it takes every product with
    // an exclusive customer other than the one Dej_Id_NoName_Organ() returns.
    if (qint64 id = 0; IdParametru(params, ExclOdberatel, id, chyby))
        return QStringLiteral("ID_EXCL_ODBERATEL_PRODU = %1").arg(id);
    return QStringLiteral("ID_EXCL_ODBERATEL_PRODU IS NOT NULL AND ID_EXCL_ODBERATEL_PRODU <> Dej_Id_NoName_Organ()");
}

// The day's last second as a timestamp literal.
QString KonecDne(TDateTime den)
{
    // Takes in documents of the whole chosen day: 31 December 2032 becomes TIMESTAMP'2032-12-31
    // 23:59:59'.
    return QStringLiteral("TIMESTAMP'%1 23:59:59'").arg(ToQDate(den).toString(Qt::ISODate));
}

QString Doobjednani(const TKFilterParams& params, QStringList* chyby, TKSQLConnection* session)
{
    // An inactive date is sent as null instead of its start value. With limit 1, 80 percent, no
    // date and both ranges XX the call is Dej_Mnoz_produ_do_limitu (ID_PRODU, 1, null, 'XX', 'XX',
    // 80) > 0. The supplier range comes before the customer range.
    const TKFilterParam* datum = DejAktivniParam(params, DoobjDatum);
    return QStringLiteral("Dej_Mnoz_produ_do_limitu (ID_PRODU, %1, %2, %3, %4, %5) > 0")
        .arg(Cislo(params, DoobjLimit, chyby))
        .arg(datum ? KonecDne(DatumParametru(*datum)) : QStringLiteral("null"))
        .arg(QuotedSQLStr(TDruhFiltruProdukty::RozsahDodav(params, session)),
             QuotedSQLStr(TDruhFiltruProdukty::RozsahZakaz(params, session)))
        .arg(Cislo(params, DoobjProc, chyby));
}

QString MimoLimity(qint64 index)
{
    switch (index) {
    case 1:
        return QStringLiteral("Dej_zust_produ_oper_sum(ID_PRODU) < LIMIT_MIN_PRODU");
    case 2:
        return QStringLiteral("Dej_zust_produ_oper_sum(ID_PRODU) < LIMIT_OPT_PRODU");
    case 3:
        return QStringLiteral("(LIMIT_MAX_PRODU <> NULL) AND (Dej_zust_produ_oper_sum(ID_PRODU) > LIMIT_MAX_PRODU)");
    default:
        return QString();
    }
}

void PridejText(TKSpojeniFiltru& vyraz, const TKFilterParams& params, const QString& jmeno, const QString& sloupec)
{
    // The caller's column text brings its own operator and trailing space, so one helper serves
    // both equality and the prefix comparison used for codes.
    if (const TKFilterParam* p = DejAktivniParam(params, jmeno))
        vyraz.Pridej(sloupec + QuotedSQLStr(p->Value().toString()));
}

} // namespace

QString TDruhFiltruProdukty::Vyraz(const TKFilterParams& params, const QString& kodTridy, QStringList* chyby,
                                   TKSQLConnection* session)
{
    TKSpojeniFiltru vyraz(TKSpojeniFiltru::Podminky());
    // Uses the default range even when the user picked another one for the reorder; that choice
    // applies only to Doobjednani.
    PridejExistenci(vyraz, params, ExistZakazObj, "V", VychoziRozsah(params, DoobjRozsahZakaz, session, false), chyby);
    PridejExistenci(vyraz, params, ExistDodavObj, "P", VychoziRozsah(params, DoobjRozsahDodav, session, true), chyby);
    if (const QString prodejnost = PodminkaProdejnosti(params, chyby); !prodejnost.isEmpty())
        vyraz.Pridej(prodejnost);
    PridejStav(vyraz, params, Dostupny, QStringLiteral("NOT ENABLED_PRODU"), QStringLiteral("ENABLED_PRODU"), chyby);
    PridejText(vyraz, params, SpecProd, QStringLiteral("SPEC_PROD_PRODU = "));
    PridejText(vyraz, params, TypZaruky, QStringLiteral("TYP_ZARUKY_PRODU = "));
    // Written by VyplnenaCena before each use, so the lower bound can't leak into the upper one.
    double castka = 0;
    if (VyplnenaCena(params, CenaOd, castka, chyby))
        vyraz.Pridej(QStringLiteral("Cen_Dej_Prod_Cenu(Null,ID_OBJCT) > ") + CisloSql(castka));
    if (VyplnenaCena(params, CenaDo, castka, chyby))
        vyraz.Pridej(QStringLiteral("Cen_Dej_Prod_Cenu(Null,ID_OBJCT) < ") + CisloSql(castka));
    PridejText(vyraz, params, KodProsk, QStringLiteral("KOD_PROSK_PRODU = "));
    PridejText(vyraz, params, ZpusZdan, QStringLiteral("ZPUS_ZDAN_PRODU = "));
    if (SkladAktivni(params))
        vyraz.Pridej(PodminkaSkladu(Sklad(params, chyby), Pravda(params, SklMnozs)));
    // Only the list of all products leaves kinds out. In a list of a single class, such as
    // OBPDSKHM, excluding that class would empty the list.
    if (kodTridy == Tridy)
        for (const TDruhProduktu& d : DruhyProduktu())
            if (DejAktivniParam(params, d.Parametr))
                vyraz.Pridej(QStringLiteral("TRIDA_OBJCT <> ") + QuotedSQLStr(d.Trida));
    // Shared by supplier and manufacturer, and read only after IdParametru returned true.
    qint64 id = 0;
    if (IdParametru(params, Dodavatel, id, chyby)) {
        // PRIM_DOD starts as true, and its active state widens the search beyond the primary
        // supplier. The %1 stands twice in that text, and a single arg call fills both places.
        if (DejAktivniParam(params, PrimDod))
            // Beside the primary supplier, every supplier whose purchase
            // price list holds the product.
            vyraz.Pridej(QStringLiteral("(ID_PRIM_DODAVATEL_PRODU = %1 or Exists(SELECT USER * from TCNNOB, TSMLOU "
                                        "where ID_PRODU_CNNOB=ID_OBJCT and ID_SMLOU=ID_CNNAK_CNNOB and "
                                        "ID_SML_PARTNER_SMLOU=%1))")
                             .arg(id));
        else
            vyraz.Pridej(QStringLiteral("ID_PRIM_DODAVATEL_PRODU = %1").arg(id));
    }
    if (IdParametru(params, Vyrobce, id, chyby))
        vyraz.Pridej(QStringLiteral("ID_VYROBCE_PRODU = %1").arg(id));
    PridejText(vyraz, params, KodZacina, QStringLiteral("KOD_PRODU .= "));
    PridejText(vyraz, params, KodCelSaz, QStringLiteral("KOD_CS_PRODU .= "));
    // Tested by value, not by activity; the other reorder parameters are read only from here on.
    if (Pravda(params, Doobjednavat))
        vyraz.Pridej(Doobjednani(params, chyby, session));
    if (params.DejParam(MimoLimityIdx))
        if (const QString mimo = MimoLimity(Cislo(params, MimoLimityIdx, chyby)); !mimo.isEmpty())
            vyraz.Pridej(mimo);
    return vyraz.Text();
}

namespace {

QString VUvozovkach(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

void PopisKlice(TKSpojeniFiltru& popis, const TKFilterParams& params, const QString& jmeno, const QString& text,
                const char* ciselnik, TKSQLConnection* session)
{
    // Shows the text that the named code list has for the stored key, not the key itself. An
    // inactive parameter adds nothing.
    if (const TKFilterParam* p = DejAktivniParam(params, jmeno))
        popis.Pridej(text + VUvozovkach(TextKliceFiltru(QLatin1String(ciselnik), p->Value().toString(), session)));
}

void PopisDoobjednani(TKSpojeniFiltru& popis, const TKFilterParams& params, TKSQLConnection* session)
{
    const qint64 limit = Cislo(params, DoobjLimit, nullptr);
    QString text = QStringLiteral("Doobjednávat do ");
    // A percentage of the zero quantity says nothing, so it is left out for limit 0. Limit 1 with
    // 80 percent reads "Doobjednávat do 80% minimálního množství".
    if (limit != 0)
        text += QString::number(Cislo(params, DoobjProc, nullptr)) + QStringLiteral("% ");
    // The stored number may lie outside the table, so it is checked before indexing; the limit's
    // name is then missing from the text.
    if (limit >= 0 && limit < qint64(Limity().size()))
        text += Limity()[size_t(limit)];
    popis.Pridej(text);
    const QString rozsahy = QStringLiteral("RSPOBJ_DOKOV");
    // Only ranges the user set are described. The global defaults still take part in the condition
    // but are not mentioned here.
    if (const TKFilterParam* p = DejAktivniParam(params, DoobjRozsahDodav))
        popis.Pridej(QStringLiteral("Stav položek objed. u dodavatele: ")
                     + TextKliceFiltru(rozsahy, TextParametru(p), session));
    if (const TKFilterParam* p = DejAktivniParam(params, DoobjRozsahZakaz))
        popis.Pridej(QStringLiteral("Stav položek objed. u zákazníka: ")
                     + TextKliceFiltru(rozsahy, TextParametru(p), session));
    if (const TKFilterParam* p = DejAktivniParam(params, DoobjDatum))
        popis.Pridej(QStringLiteral("Započítat doklady do ") + DateToStr(DatumParametru(*p)));
}

QString PopisSkladu(const TKFilterParams& params, TKSQLConnection* session)
{
    const qint64 sklad = Sklad(params, nullptr);
    const bool mnozstvi = Pravda(params, SklMnozs);
    // The name is looked up only for a real warehouse ID; the two cases without a warehouse don't
    // use it.
    const QString nazev = sklad ? VUvozovkach(NazevObjektuFiltru(QString::number(sklad), session)) : QString();
    if (sklad && mnozstvi)
        return QStringLiteral("Množství produktu na skladě %1 je větší než 0").arg(nazev);
    if (sklad)
        return QStringLiteral("Produkt je evidován na skladě ") + nazev;
    if (mnozstvi)
        return QStringLiteral("Množství produktu celkem na všech skladech je větší než 0");
    return QStringLiteral("Produkt je evidován na některém (libovolném) skladě ");
}

} // namespace

QString TDruhFiltruProdukty::Popis(const TKFilterParams& params, const QString& kodTridy, TKSQLConnection* session)
{
    TKSpojeniFiltru popis(TKSpojeniFiltru::Popisy());
    PridejStav(popis, params, ExistZakazObj, QStringLiteral("Neexistuje v zákaznických objednávkách"),
               QStringLiteral("Existuje v zákaznických objednávkách"));
    PridejStav(popis, params, ExistDodavObj, QStringLiteral("Neexistuje v dodavatelských objednávkách"),
               QStringLiteral("Existuje v dodavatelských objednávkách"));
    if (const TKFilterParam* p = DejAktivniParam(params, Prodejnost)) {
        // The parameter's name also serves as the name of the code list here, so renaming the
        // constant's text would change the lookup as well.
        popis.Pridej(QStringLiteral("Produkt je ") + TextKliceFiltru(Prodejnost, TextParametru(p), session));
        // The customer matters only with key E, as in PodminkaProdejnosti; an ID left over under
        // another key is not described.
        if (qint64 id = 0; TextParametru(p) == QLatin1String("E") && IdParametru(params, ExclOdberatel, id, nullptr))
            popis.Pridej(QStringLiteral("Exkluzivním odběratelem je ") + NazevObjektuFiltru(QString::number(id), session));
    }
    PridejStav(popis, params, Dostupny, QStringLiteral("Není dostupný"), QStringLiteral("Je dostupný"));
    PopisKlice(popis, params, SpecProd, QStringLiteral("Specifikace je "), "DPH_SPECPROD", session);
    PopisKlice(popis, params, TypZaruky, QStringLiteral("Typ záruky je "), "TYP_ZARUK", session);
    double castka = 0;
    // The amount only proves that the bound is a number; the description shows the text as
    // entered, while the condition uses the converted value.
    if (VyplnenaCena(params, CenaOd, castka, nullptr))
        popis.Pridej(QStringLiteral("Cena je větší než ") + TextParametru(params.DejParam(CenaOd)));
    if (VyplnenaCena(params, CenaDo, castka, nullptr))
        popis.Pridej(QStringLiteral("Cena je menší než ") + TextParametru(params.DejParam(CenaDo)));
    if (const TKFilterParam* p = DejAktivniParam(params, KodProsk))
        popis.Pridej(QStringLiteral("Cenová skupina je ") + QuotedSQLStr(TextParametru(p)));
    PopisKlice(popis, params, ZpusZdan, QStringLiteral("Způsob zdanění je "), "DPH_ZPUSZDAN", session);
    if (SkladAktivni(params))
        popis.Pridej(PopisSkladu(params, session));
    if (kodTridy == Tridy)
        for (const TDruhProduktu& d : DruhyProduktu())
            if (DejAktivniParam(params, d.Parametr))
                popis.Pridej(d.Popis);
    qint64 id = 0;
    // With PRIM_DOD inactive the condition tests the primary supplier alone, and the word
    // "primárním" says so.
    if (IdParametru(params, Dodavatel, id, nullptr))
        popis.Pridej((DejAktivniParam(params, PrimDod) ? QString() : QStringLiteral("primárním "))
                     + QStringLiteral("dodavatelem je ")
                     + VUvozovkach(NazevObjektuFiltru(QString::number(id), session)));
    if (IdParametru(params, Vyrobce, id, nullptr))
        popis.Pridej(QStringLiteral("výrobcem je ") + VUvozovkach(NazevObjektuFiltru(QString::number(id), session)));
    if (const TKFilterParam* p = DejAktivniParam(params, KodZacina))
        popis.Pridej(QStringLiteral("kód produktu začíná na ") + VUvozovkach(TextParametru(p)));
    if (const TKFilterParam* p = DejAktivniParam(params, KodCelSaz))
        popis.Pridej(QStringLiteral("kód cel.saz. začíná na ") + VUvozovkach(TextParametru(p)));
    if (Pravda(params, Doobjednavat))
        PopisDoobjednani(popis, params, session);
    if (params.DejParam(MimoLimityIdx)) {
        static const std::array<QString, 3> mimo{QStringLiteral("Produkt mimo limity, pod minimem"),
                                                 QStringLiteral("Produkt mimo limity, pod optimem"),
                                                 QStringLiteral("Produkt mimo limity, nad maximem")};
        const qint64 index = Cislo(params, MimoLimityIdx, nullptr);
        // Index 0 means no limit test, so the texts start at 1: index 2 takes mimo[1], "pod
        // optimem". Numbers outside 1 to 3 add nothing, in step with MimoLimity.
        if (index >= 1 && index <= 3)
            popis.Pridej(mimo[size_t(index - 1)]);
    }
    return popis.Text();
}

QString TDruhFiltruProdukty::Pole(const TKFilterParams& params, const QString& pole, const QString&, TKSQLConnection*)
{
    // Starts from the caller's columns and adds to them, so with no active parameter from the
    // table the list comes back unchanged.
    QString sloupce = pole;
    // Points to the constants above, which live as long as the program. PRODEJNOST and
    // EXCL_ODBERATEL lead to the same column, because both conditions test it.
    static const std::array<std::pair<const QString*, const char*>, 6> sloupcePar{{
        {&SpecProd, "SPEC_PROD_PRODU"},
        {&ZpusZdan, "ZPUS_ZDAN_PRODU"},
        {&KodProsk, "KOD_PROSK_PRODU"},
        {&Prodejnost, "ID_EXCL_ODBERATEL_PRODU"},
        {&TypZaruky, "TYP_ZARUKY_PRODU"},
        {&ExclOdberatel, "ID_EXCL_ODBERATEL_PRODU"},
    }};
    for (const auto& [jmeno, sloupec] : sloupcePar)
        if (DejAktivniParam(params, *jmeno))
            PridejDoSeznamu(sloupce, QLatin1String(sloupec), false);
    return sloupce;
}

QString TDruhFiltruProdukty::RozsahDodav(const TKFilterParams& params, TKSQLConnection* session)
{
    return Rozsah(params, DoobjRozsahDodav, session, true);
}

QString TDruhFiltruProdukty::RozsahZakaz(const TKFilterParams& params, TKSQLConnection* session)
{
    return Rozsah(params, DoobjRozsahZakaz, session, false);
}

const TDruhFiltru& TDruhFiltruProdukty::Druh()
{
    // Built at the first call and shared by all later ones, so the returned reference stays valid.
    // The functions are given by position: declaration, condition, description, columns.
    static const TDruhFiltru druh({Tridy, Deklaruj, Vyraz, Popis, Pole});
    return druh;
}
