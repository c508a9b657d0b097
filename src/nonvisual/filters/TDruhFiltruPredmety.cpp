/*
 * Turns one collection of parameters into the condition, the description and the column list for
 * items and for fixed assets. Each kind has a function that declares the parameters with their
 * start values and three that read them back through DejAktivniParam, IdParametru and Cena. Price
 * and the three ID columns common to both kinds are handled first, by shared functions. Small
 * tables pair a parameter with its column and wording, which keeps the outputs in step. Only the
 * condition functions pass the error list on; the others skip an unusable price silently.
 */
#include "nonvisual/filters/TDruhFiltruPredmety.h"

#include "nonvisual/filters/KParametryFiltru.h"
#include "nonvisual/framework/KUtils.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKFilterParams.h"

#include <array>

namespace {

const QString IdVyrobce = QStringLiteral("ID_VYROBCE");
const QString IdVzoruProduktu = QStringLiteral("ID_VZOR_PRODUKT");
const QString IdVlastnikPredmetu = QStringLiteral("ID_VLASTNIK_PREDMET");
const QString IdUmisteni = QStringLiteral("ID_UMISTENI");
const QString TypUmisteni = QStringLiteral("TYP_UMISTENI");
const QString IdPecuje = QStringLiteral("ID_PECUJE_PREDM");
const QString FormaEvid = QStringLiteral("FORMA_EVID_MAJET");
const QString StavMajetku = QStringLiteral("STAV_MAJETKU");
const QString UcetEvid = QStringLiteral("UCET_EVID");
const QString UcetPoriz = QStringLiteral("UCET_PORIZ");
const QString UcetOprav = QStringLiteral("UCET_OPRAV");
const QString OdpisSkupina = QStringLiteral("ODPIS_SKUPINA");
const QString Stredisko = QStringLiteral("STREDISKO");
const QString Hmotny = QStringLiteral("HMOTNY_MAJ");

// Separator of the fragments in both descriptions; the line breaks put the joining words on a line
// of their own.
const QString Soucasne = QStringLiteral("\r\n a současně \r\n");

// A price bound that holds an amount; an emptied one holds none, and a
// stored text that is no number is told.
bool Cena(const TKFilterParams& params, const QString& jmeno, double& castka, QStringList* chyby)
{
    const TKFilterParam* p = DejAktivniParam(params, jmeno);
    // The emptied bound is tested before the conversion, so clearing the edit gives no error
    // message. A text such as "abc" gets as far as CisloZTextu, fails there and is reported.
    if (!p || TDruhFiltruPredmety::JeCenaVymazana(p->Value()))
        return false;
    if (CisloZTextu(p->Value().toString(), castka))
        return true;
    // The list may be null: the description and column functions pass nullptr, so a bad price is
    // reported by the condition alone and not once for every output.
    if (chyby)
        *chyby << TDruhFiltruPredmety::ChybaCeny();
    return false;
}

// The ID parameters and their columns shared by items and assets.
struct TObjektPredmetu {
    // A reference to one of the constants above, not a copy. The tables are static, so a row has
    // to name a constant that lives as long as they do.
    const QString& Parametr;
    QString Sloupec;
    QString Popis;
};

// Walked by the shared functions for declaring, filtering, describing and listing columns. A row
// added here therefore takes effect in all four, for items and assets alike, and the row order
// becomes the order of the conditions.
const std::array<TObjektPredmetu, 3>& OsobyPredmetu()
{
    static const std::array<TObjektPredmetu, 3> osoby{{
        {IdVyrobce, QStringLiteral("ID_VYROBCE_PREDM"), QStringLiteral("Výrobcem je ")},
        {IdVzoruProduktu, QStringLiteral("ID_PRODU_PREDM"), QStringLiteral("Vzorový produkt je ")},
        {IdVlastnikPredmetu, QStringLiteral("ID_VLASTNIK_PREDM"), QStringLiteral("Vlastník předmětu je = ")},
    }};
    return osoby;
}

void DeklarujSpolecne(TKFilterParams& params)
{
    // The bounds start as text, not as numbers, which is why they are read through Cena and its
    // conversion.
    DeklarujParam(params, CenaOd, QStringLiteral("0"));
    DeklarujParam(params, CenaDo, QStringLiteral("0"));
    for (const TObjektPredmetu& o : OsobyPredmetu())
        DeklarujParam(params, o.Parametr, QString());
}

void VyrazSpolecny(TKSpojeniFiltru& vyraz, const TKFilterParams& params, QStringList* chyby)
{
    // One variable serves both bounds. It is read only after Cena has returned true, so the lower
    // amount cannot slip into the upper condition when the upper bound is empty or unreadable.
    // Both comparisons include the bound: with 100 and 500, items priced exactly 100 or 500 stay
    // in the list.
    double castka = 0;
    if (Cena(params, CenaOd, castka, chyby))
        vyraz.Pridej(QStringLiteral("CENA_NM_PREDM >= ") + CisloSql(castka));
    if (Cena(params, CenaDo, castka, chyby))
        vyraz.Pridej(QStringLiteral("CENA_NM_PREDM <= ") + CisloSql(castka));
    qint64 id = 0;
    for (const TObjektPredmetu& o : OsobyPredmetu())
        if (IdParametru(params, o.Parametr, id, chyby))
            vyraz.Pridej(QStringLiteral("%1 = %2").arg(o.Sloupec).arg(id));
}

void PopisSpolecny(TKSpojeniFiltru& popis, const TKFilterParams& params, TKSQLConnection* session)
{
    double castka = 0;
    if (Cena(params, CenaOd, castka, nullptr))
        popis.Pridej(QStringLiteral("Cena je větší nebo rovna ") + QString::number(castka));
    if (Cena(params, CenaDo, castka, nullptr))
        popis.Pridej(QStringLiteral("Cena je menší nebo rovna ") + QString::number(castka));
    qint64 id = 0;
    for (const TObjektPredmetu& o : OsobyPredmetu())
        if (IdParametru(params, o.Parametr, id, nullptr))
            popis.Pridej(o.Popis + NazevObjektuFiltru(QString::number(id), session));
}

void PoleSpolecna(QString& sloupce, const TKFilterParams& params)
{
    double castka = 0;
    // Both bounds test the same column, so it is added once when either holds an amount. An
    // emptied bound adds nothing, just as it adds no condition.
    if (Cena(params, CenaOd, castka, nullptr) || Cena(params, CenaDo, castka, nullptr))
        PridejDoSeznamu(sloupce, QStringLiteral("CENA_NM_PREDM"), false);
    for (const TObjektPredmetu& o : OsobyPredmetu())
        if (DejAktivniParam(params, o.Parametr))
            PridejDoSeznamu(sloupce, o.Sloupec, false);
}

// ---- items

void DeklarujPredmet(TKFilterParams& params)
{
    DeklarujSpolecne(params);
    DeklarujParam(params, IdUmisteni, QString());
    DeklarujParam(params, TypUmisteni, QStringLiteral("XX"));
}

QString VyrazPredmetu(const TKFilterParams& params, const QString&, QStringList* chyby, TKSQLConnection*)
{
    TKSpojeniFiltru vyraz(TKSpojeniFiltru::Podminky());
    VyrazSpolecny(vyraz, params, chyby);
    // The ID comes back as a qint64 and is written bare. The location type below is text and has
    // to go through QuotedSQLStr to become a literal of the statement.
    if (qint64 id = 0; IdParametru(params, IdUmisteni, id, chyby))
        vyraz.Pridej(QStringLiteral("ID_UMISTENI_PREDM = %1").arg(id));
    if (const TKFilterParam* p = DejAktivniParam(params, TypUmisteni))
        vyraz.Pridej(QStringLiteral("TYP_UMISTENI_PREDM = ") + QuotedSQLStr(p->Value().toString()));
    return vyraz.Text();
}

QString PopisPredmetu(const TKFilterParams& params, const QString&, TKSQLConnection* session)
{
    TKSpojeniFiltru popis(Soucasne);
    PopisSpolecny(popis, params, session);
    if (qint64 id = 0; IdParametru(params, IdUmisteni, id, nullptr))
        popis.Pridej(QStringLiteral("Umístění předmětu je = ") + NazevObjektuFiltru(QString::number(id), session));
    if (const TKFilterParam* p = DejAktivniParam(params, TypUmisteni))
        popis.Pridej(QStringLiteral("Typ umístění předmětu je = \"%1\"").arg(p->Value().toString()));
    return popis.Text();
}

QString PolePredmetu(const TKFilterParams& params, const QString& pole, const QString&, TKSQLConnection*)
{
    // Starts from the caller's list and only extends it, so columns already asked for are kept. A
    // condition added to VyrazPredmetu needs its column added here as well.
    QString sloupce = pole;
    PoleSpolecna(sloupce, params);
    if (DejAktivniParam(params, IdUmisteni))
        PridejDoSeznamu(sloupce, QStringLiteral("ID_UMISTENI_PREDM"), false);
    if (DejAktivniParam(params, TypUmisteni))
        PridejDoSeznamu(sloupce, QStringLiteral("TYP_UMISTENI_PREDM"), false);
    return sloupce;
}

// ---- fixed assets

// The typed texts and keys written as literals, in the condition's order.
struct TTextMajetku {
    const QString& Parametr;
    QString Sloupec;
    QString Popis;
};

const std::array<TTextMajetku, 4>& TextyMajetku()
{
    static const std::array<TTextMajetku, 4> texty{{
        {UcetPoriz, QStringLiteral("UCET_PORIZ_MAJET"), QStringLiteral("Účet pořízení je ")},
        {UcetEvid, QStringLiteral("UCET_EVID_MAJET"), QStringLiteral("Evidenční účet je ")},
        {UcetOprav, QStringLiteral("UCET_OPRAV_MAJET"), QStringLiteral("Účet oprávek je ")},
        {Stredisko, QStringLiteral("STRED_MAJET"), QStringLiteral("Evidenční středisko ")},
    }};
    return texty;
}

// The column is used twice in the condition, bare for yes and with "NOT " in front for no. The
// wording likewise gets " = ANO" or " = NE" appended, so a row holds neither ending.
struct TPriznakMajetku {
    QString Parametr;
    QString Sloupec;
    QString Popis;
};

// The life flags with their columns; "Hmotný majetek" has its own texts.
const std::array<TPriznakMajetku, 4>& PriznakyMajetku()
{
    static const std::array<TPriznakMajetku, 4> priznaky{{
        {QStringLiteral("START_PORIZENI"), QStringLiteral("START_PORIZENI_MAJET"), QStringLiteral("Pořizování zahájeno")},
        {QStringLiteral("PREVZAT_PECUJICIM"), QStringLiteral("PREVZAT_PECUJICIM_MAJET"),
         QStringLiteral("Převzat pečujícím")},
        {QStringLiteral("START_UZIVANI"), QStringLiteral("START_UZIVANI_MAJET"), QStringLiteral("Užívání zahájeno")},
        {QStringLiteral("VYRAZEN_Z_EVID"), QStringLiteral("VYRAZEN_Z_EVID_MAJET"), QStringLiteral("Vyřazen z evidence")},
    }};
    return priznaky;
}

// The flags of a state: four blanks stand before a flag that holds where
// "NOT " stands before one that does not.
QString PodminkaStavu(const QString& klic)
{
    // Spells a state out as three flags, in the order acquisition started, use started, retired.
    // "U" passes true, true, false and so gives START_PORIZENI_MAJET and START_UZIVANI_MAJET as
    // holding and NOT VYRAZEN_Z_EVID_MAJET. From "N" through "P" and "U" to "V" one more flag
    // holds each time.
    const auto priznaky = [](bool porizeni, bool uzivani, bool vyrazen) {
        const auto priznak = [](bool plati, const char* sloupec) {
            return (plati ? QStringLiteral("    ") : QStringLiteral("NOT ")) + QString::fromLatin1(sloupec);
        };
        return priznak(porizeni, "START_PORIZENI_MAJET") + QStringLiteral(" AND ")
               + priznak(uzivani, "START_UZIVANI_MAJET") + QStringLiteral(" AND ")
               + priznak(vyrazen, "VYRAZEN_Z_EVID_MAJET");
    };
    if (klic == QLatin1String("V"))
        return priznaky(true, true, true);
    if (klic == QLatin1String("U"))
        return priznaky(true, true, false);
    if (klic == QLatin1String("P"))
        return priznaky(true, false, false);
    if (klic == QLatin1String("N"))
        return priznaky(false, false, false);
    if (klic == QLatin1String("E"))
        return QStringLiteral("FORMA_EVID_MAJET = \"V\"");
    // A key without a branch, such as the start value "X", gives an empty text; VyrazMajetku
    // checks for that and adds no condition.
    return QString();
}

void DeklarujMajetek(TKFilterParams& params)
{
    DeklarujSpolecne(params);
    DeklarujParam(params, IdPecuje, QStringLiteral("0"));
    DeklarujParam(params, FormaEvid, QStringLiteral("X"));
    DeklarujParam(params, StavMajetku, QStringLiteral("X"));
    DeklarujParam(params, UcetEvid, QString());
    DeklarujParam(params, UcetPoriz, QString());
    DeklarujParam(params, UcetOprav, QString());
    DeklarujParam(params, OdpisSkupina, QStringLiteral("XX"));
    DeklarujParam(params, Stredisko, QString());
    DeklarujParam(params, Hmotny, 2);
    // Declared from the same table that VyrazMajetku, PopisMajetku and PoleMajetku walk, so a new
    // life flag needs just a new row.
    for (const TPriznakMajetku& p : PriznakyMajetku())
        DeklarujParam(params, p.Parametr, QVariant::fromValue<quint8>(2));
}

QString VyrazMajetku(const TKFilterParams& params, const QString&, QStringList* chyby, TKSQLConnection*)
{
    TKSpojeniFiltru vyraz(TKSpojeniFiltru::Podminky());
    VyrazSpolecny(vyraz, params, chyby);
    if (qint64 id = 0; IdParametru(params, IdPecuje, id, chyby))
        vyraz.Pridej(QStringLiteral("ID_PECUJE_PREDM = %1").arg(id));
    if (const TKFilterParam* p = DejAktivniParam(params, FormaEvid))
        vyraz.Pridej(QStringLiteral("FORMA_EVID_MAJET = ") + QuotedSQLStr(p->Value().toString()));
    // The state and the life flags further down are added independently, although both can test
    // the same columns, for example VYRAZEN_Z_EVID_MAJET.
    if (const TKFilterParam* p = DejAktivniParam(params, StavMajetku))
        if (const QString stav = PodminkaStavu(p->Value().toString()); !stav.isEmpty())
            vyraz.Pridej(stav);
    for (const TTextMajetku& t : TextyMajetku())
        if (const TKFilterParam* p = DejAktivniParam(params, t.Parametr))
            vyraz.Pridej(t.Sloupec + QStringLiteral(" = ") + QuotedSQLStr(p->Value().toString()));
    if (const TKFilterParam* p = DejAktivniParam(params, OdpisSkupina))
        vyraz.Pridej(QStringLiteral("ODPIS_SKUP_MAJET = ") + QuotedSQLStr(p->Value().toString()));
    // PridejStav takes the text for "no" first and the one for "yes" second. PopisMajetku passes
    // its texts in the same order; swapping them in one place would make the description
    // contradict the condition.
    PridejStav(vyraz, params, Hmotny, QStringLiteral("NOT HMOTNY_MAJET"), QStringLiteral("HMOTNY_MAJET"), chyby);
    for (const TPriznakMajetku& p : PriznakyMajetku())
        PridejStav(vyraz, params, p.Parametr, QStringLiteral("NOT ") + p.Sloupec, p.Sloupec, chyby);
    return vyraz.Text();
}

QString PopisMajetku(const TKFilterParams& params, const QString&, TKSQLConnection* session)
{
    TKSpojeniFiltru popis(Soucasne);
    PopisSpolecny(popis, params, session);
    if (qint64 id = 0; IdParametru(params, IdPecuje, id, nullptr))
        popis.Pridej(QStringLiteral("O předmět pečuje ") + NazevObjektuFiltru(QString::number(id), session));
    // Keys are turned into readable text by TextKliceFiltru. Its first argument is not the
    // parameter's name: the form of evidence is looked up under "FRM_EVID_MAJ" while the parameter
    // is FORMA_EVID_MAJET.
    if (const TKFilterParam* p = DejAktivniParam(params, FormaEvid))
        popis.Pridej(QStringLiteral("Forma evidence je ")
                     + TextKliceFiltru(QStringLiteral("FRM_EVID_MAJ"), p->Value().toString(), session));
    if (const TKFilterParam* p = DejAktivniParam(params, StavMajetku)) {
        popis.Pridej(QStringLiteral("Stav majetku: ")
                     + TextKliceFiltru(QStringLiteral("STAV_MAJETKU"), p->Value().toString(), session));
        // Hands over a separator without the line breaks of Soucasne. It has to follow the state's
        // own fragment, since it concerns what is joined after it.
        popis.PristiOddelovac(QStringLiteral(" a současně "));
    }
    // Accounts and the cost centre are shown just as they were entered; no name is looked up for
    // them.
    for (const TTextMajetku& t : TextyMajetku())
        if (const TKFilterParam* p = DejAktivniParam(params, t.Parametr))
            popis.Pridej(t.Popis + p->Value().toString());
    if (const TKFilterParam* p = DejAktivniParam(params, OdpisSkupina))
        popis.Pridej(QStringLiteral("Odpis. skupina je ")
                     + TextKliceFiltru(QStringLiteral("ODPIS_SKUP"), p->Value().toString(), session));
    PridejStav(popis, params, Hmotny, QStringLiteral("Majetek není hmotný"), QStringLiteral("Majetek je hmotný"));
    for (const TPriznakMajetku& p : PriznakyMajetku())
        PridejStav(popis, params, p.Parametr, p.Popis + QStringLiteral(" = NE"), p.Popis + QStringLiteral(" = ANO"));
    return popis.Text();
}

QString PoleMajetku(const TKFilterParams& params, const QString& pole, const QString&, TKSQLConnection*)
{
    QString sloupce = pole;
    // Captures the local list by reference, so every call extends the same string that is returned
    // at the end.
    const auto pridej = [&sloupce](const QString& sloupec) { PridejDoSeznamu(sloupce, sloupec, false); };
    PoleSpolecna(sloupce, params);
    if (DejAktivniParam(params, IdPecuje))
        pridej(QStringLiteral("ID_PECUJE_PREDM"));
    if (DejAktivniParam(params, StavMajetku))
        for (const char* sloupec : {"START_PORIZENI_MAJET", "START_UZIVANI_MAJET", "VYRAZEN_Z_EVID_MAJET"})
            pridej(QString::fromLatin1(sloupec));
    if (DejAktivniParam(params, FormaEvid))
        pridej(QStringLiteral("FORMA_EVID_MAJET"));
    for (const TTextMajetku& t : TextyMajetku())
        if (DejAktivniParam(params, t.Parametr))
            pridej(t.Sloupec);
    if (DejAktivniParam(params, OdpisSkupina))
        pridej(QStringLiteral("ODPIS_SKUP_MAJET"));
    if (DejAktivniParam(params, Hmotny))
        pridej(QStringLiteral("HMOTNY_MAJET"));
    for (const TPriznakMajetku& p : PriznakyMajetku())
        if (DejAktivniParam(params, p.Parametr))
            pridej(p.Sloupec);
    return sloupce;
}

} // namespace

const TDruhFiltru& TDruhFiltruPredmety::Predmet()
{
    // The functions go in by position: declaration, condition, description, columns, after the
    // class code. The object is built on the first call and later calls return the same one, so
    // callers may keep the reference.
    static const TDruhFiltru druh({QStringLiteral("OBPR"), DeklarujPredmet, VyrazPredmetu, PopisPredmetu, PolePredmetu});
    return druh;
}

const TDruhFiltru& TDruhFiltruPredmety::Majetek()
{
    // Shares the price and the three ID columns with items but not the location: DeklarujMajetek
    // declares neither IdUmisteni nor TypUmisteni.
    static const TDruhFiltru druh({QStringLiteral("OBPRMJ"), DeklarujMajetek, VyrazMajetku, PopisMajetku, PoleMajetku});
    return druh;
}
