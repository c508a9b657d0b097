/*
 * Builds the condition, the Czech description and the column list for lists of communication,
 * registered together under the code "OBKO". The restriction to business opportunities applies to
 * every class; the exact class code then decides whether the terms of ordinary mail, of calls or
 * of the mixed list follow. Vyraz and Popis walk the same parameters with the same helpers,
 * TypObchodu, SmerPosty and Druhy, so that the text matches the query. A change to one of them
 * usually needs its counterpart in the other, and in Pole when a new column is involved.
 */
#include "nonvisual/filters/TDruhFiltruKomun.h"

#include "nonvisual/filters/KParametryFiltru.h"
#include "nonvisual/framework/KUtils.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKFilterParams.h"

#include <array>

namespace {

// The parameter and the column share this name but not their values: the parameter carries a
// direction number, the column is compared with "D" for received and "O" for sent.
const QString DoPosta = QStringLiteral("DO_POSTA");
const QString SkutPrislo = QStringLiteral("SKUT_PRISLO");
const QString SkutOdeslo = QStringLiteral("SKUT_ODESLO");
const QString IdPostaka = QStringLiteral("ID_POSTAKA");
const QString Doporucene = QStringLiteral("DOPORUCENE");
const QString Hromadna = QStringLiteral("HROMADNA_POSTA");
const QString Znamky = QStringLiteral("UHRAZENO_ZNAMKAMI");
const QString Prepravce = QStringLiteral("PREPRAVCE");
const QString Baleni = QStringLiteral("BALENI");
const QString Dodejka = QStringLiteral("S_DODEJKOU");
const QString CisloProti = QStringLiteral("CISLO_PROTI");
const QString Planovany = QStringLiteral("PLANOVANY_HOVOR");
const QString Uskutecneny = QStringLiteral("USKUTECNENY_HOVOR");

const QString RbAktual = QStringLiteral("RbAktual");
const QString RbVse = QStringLiteral("RbVse");

// The kinds of the mixed list: the parameter, the class it leaves out when
// false, and the description of that.
struct TDruhKomunikace {
    QString Parametr;
    QString KodTridy;
    QString Popis;
};

const std::array<TDruhKomunikace, 4>& Druhy()
{
    // Deklaruj, Vyraz and Popis all loop over this table, so a new row is declared, filtered and
    // described without further code. The array size must grow with it; a size larger than the
    // number of rows would leave entries with empty strings.
    static const std::array<TDruhKomunikace, 4> druhy{{
        {QStringLiteral("UKAZ_ZPRAVA"), QStringLiteral("OBKOEM"), QStringLiteral("bez zpráv")},
        {QStringLiteral("UKAZ_HOVOR"), QStringLiteral("OBKOHV"), QStringLiteral("bez hovorů")},
        {QStringLiteral("UKAZ_DOTAZ"), QStringLiteral("OBKODO"), QStringLiteral("bez dotazníků")},
        {QStringLiteral("UKAZ_BEZPOS"), QStringLiteral("OBKOBP"), QStringLiteral("bez běžné pošty")},
    }};
    return druhy;
}

// "Aktuální" and "Všechny" restrict to opportunities; "Bez omezení" and
// anything else a stored request brings do not.
QString TypObchodu(const TKFilterParams& params)
{
    const TKFilterParam* p = DejAktivniParam(params, ObchodTyp);
    const QString typ = p ? p->Value().toString() : QString();
    // Callers only test for an empty result, so the declared default "RbNerozlis" and an unknown
    // text both end up as no restriction.
    return typ == RbAktual || typ == RbVse ? typ : QString();
}

// The direction as the two flags that the "really arrived" and "really
// sent" states need: an inactive direction keeps both, a bad one neither.
struct TSmer {
    bool Prijata = true;
    bool Odeslana = true;
    // Starting at "both" lets an inactive direction behave like an explicit "both": neither adds a
    // condition on DO_POSTA.
    qint64 Hodnota = TDruhFiltruKomun::spObe;
    bool Aktivni = false;
};

TSmer SmerPosty(const TKFilterParams& params, QStringList* chyby)
{
    TSmer smer;
    const TKFilterParam* p = DejAktivniParam(params, DoPosta);
    if (!p)
        return smer;
    smer.Aktivni = true;
    // A failed conversion overwrites whatever the value holds, so a bad direction becomes "none"
    // and both flags below turn false. A number outside the known directions also clears both
    // flags, but stays in Hodnota as it is.
    if (!CeleCisloParametru(*p, smer.Hodnota, chyby))
        smer.Hodnota = TDruhFiltruKomun::spZadna;
    smer.Prijata = smer.Hodnota == TDruhFiltruKomun::spPrijata || smer.Hodnota == TDruhFiltruKomun::spObe;
    smer.Odeslana = smer.Hodnota == TDruhFiltruKomun::spOdeslana || smer.Hodnota == TDruhFiltruKomun::spObe;
    return smer;
}

// A planned call: not done yet, with a process of the scenario running.
QString PlanovanyHovor()
{
    // The subquery is tied to the outer row through ID_OBJCT, so the text works only inside a
    // query that supplies that column and ID_STAGE_OBJCT. Both halves must hold: the stage is not
    // the finished one, and the object owns at least one record of class "PRO".
    return QStringLiteral("(ID_STAGE_OBJCT<>EtpScen_Vyrizeno()) and Exists(SELECT * from TSRPRO JOIN TSERVO ON "
                          "(ID_SRPRO=ID_SERVO) WHERE OwnerId_Servo=ID_OBJCT AND sclass_servo=\"PRO\")");
}

} // namespace

void TDruhFiltruKomun::Deklaruj(TKFilterParams& params)
{
    // Wraps the number as quint8; a plain 2 would be stored in the QVariant as an int. State 2
    // means that the user made no choice, and NeniSedy relies on it.
    const auto stav = [](quint8 s) { return QVariant::fromValue<quint8>(s); };
    DeklarujParam(params, ObchodTyp, QStringLiteral("RbNerozlis"));
    DeklarujParam(params, IdObchod, QStringLiteral("0"));
    DeklarujParam(params, DoPosta, int(TDruhFiltruKomun::spObe));
    DeklarujParam(params, SkutPrislo, stav(2));
    DeklarujParam(params, SkutOdeslo, stav(2));
    DeklarujParam(params, IdPostaka, QString());
    DeklarujParam(params, Doporucene, stav(2));
    DeklarujParam(params, Hromadna, stav(2));
    DeklarujParam(params, Znamky, stav(2));
    DeklarujParam(params, Prepravce, QStringLiteral("XXX"));
    DeklarujParam(params, Baleni, QStringLiteral("XXX"));
    DeklarujParam(params, Dodejka, stav(2));
    DeklarujParam(params, CisloProti, QString());
    // Every kind is shown by default; only a parameter switched off leaves its class out.
    for (const TDruhKomunikace& druh : Druhy())
        DeklarujParam(params, druh.Parametr, true);
    DeklarujParam(params, Planovany, stav(2));
    DeklarujParam(params, Uskutecneny, stav(2));
}

namespace {

// Compares the value as quoted text, so there is no conversion that could fail and no error list
// to pass.
void PridejRovnyKlic(TKSpojeniFiltru& vyraz, const TKFilterParams& params, const QString& jmeno, const QString& sloupec)
{
    if (const TKFilterParam* p = DejAktivniParam(params, jmeno))
        vyraz.Pridej(sloupec + QStringLiteral("=") + QuotedSQLStr(p->Value().toString()));
}

void VyrazPosty(TKSpojeniFiltru& vyraz, const TKFilterParams& params, QStringList* chyby)
{
    const TSmer smer = SmerPosty(params, chyby);
    if (smer.Aktivni) {
        // "Both" adds nothing, since it restricts nothing. A value that is no known direction adds
        // the condition false, so that a bad request does not pass for an unrestricted one.
        if (smer.Hodnota == TDruhFiltruKomun::spPrijata)
            vyraz.Pridej(QStringLiteral("DO_POSTA = \"D\""));
        else if (smer.Hodnota == TDruhFiltruKomun::spOdeslana)
            vyraz.Pridej(QStringLiteral("DO_POSTA = \"O\""));
        else if (smer.Hodnota != TDruhFiltruKomun::spObe)
            vyraz.Pridej(QStringLiteral("false"));
    }
    // Both states test the same date, and the direction decides which of them is used. With
    // received mail only, SKUT_PRISLO may add a condition and SKUT_ODESLO is ignored even if it is
    // set.
    const QString nevznikl = QStringLiteral("DAT_VZNIK_OBJCT = null");
    const QString vznikl = QStringLiteral("DAT_VZNIK_OBJCT <> null");
    if (smer.Prijata)
        PridejStav(vyraz, params, SkutPrislo, nevznikl, vznikl, chyby);
    if (smer.Odeslana)
        PridejStav(vyraz, params, SkutOdeslo, nevznikl, vznikl, chyby);
    // The id lives only within this statement and is used only when the helper reports success.
    if (qint64 id = 0; IdParametru(params, IdPostaka, id, chyby))
        vyraz.Pridej(QStringLiteral("ID_PROTISTRANA_POSTA = %1").arg(id));
    // In these calls the text for "no" comes first and the one for "yes" second; swapping them
    // would reverse the filter. Popis passes its sentences in the same order.
    PridejStav(vyraz, params, Doporucene, QStringLiteral("not DOPORUCENE_POSTA"), QStringLiteral("DOPORUCENE_POSTA"),
               chyby);
    PridejStav(vyraz, params, Hromadna, QStringLiteral("VICE_STRAN_POSTA = false"),
               QStringLiteral("VICE_STRAN_POSTA = true"), chyby);
    PridejStav(vyraz, params, Znamky, QStringLiteral("NOT ZNAMKY_POSTA"), QStringLiteral("ZNAMKY_POSTA"), chyby);
    PridejRovnyKlic(vyraz, params, Prepravce, QStringLiteral("PREPRAVCE_POSTA"));
    PridejRovnyKlic(vyraz, params, Baleni, QStringLiteral("BALENI_POSTA"));
    PridejStav(vyraz, params, Dodejka, QStringLiteral("NOT DODEJKA_POSTA"), QStringLiteral("DODEJKA_POSTA"), chyby);
    if (const TKFilterParam* p = DejAktivniParam(params, CisloProti))
        vyraz.Pridej(QStringLiteral("CISLO_PROTI_POSTA = ") + QuotedSQLStr(p->Value().toString()));
}

} // namespace

QString TDruhFiltruKomun::Vyraz(const TKFilterParams& params, const QString& kodTridy, QStringList* chyby,
                                TKSQLConnection*)
{
    TKSpojeniFiltru vyraz(TKSpojeniFiltru::Podminky());
    if (!TypObchodu(params).isEmpty()) {
        // Read whether the parameter is active or not, because the type alone already asks for an
        // opportunity. An empty value or "0" accepts any opportunity, so the condition is "<>
        // null"; "42" gives "ID_OBCHOD_KOMUN = 42".
        const TKFilterParam* p = params.DejParam(IdObchod);
        const QString resitel = p ? p->Value().toString().trimmed() : QString();
        qint64 id = 0;
        // The order matters: a missing parameter gives an empty text and is caught here, so the
        // branch below can dereference p.
        if (resitel.isEmpty() || resitel == QLatin1String("0"))
            vyraz.Pridej(QStringLiteral("ID_OBCHOD_KOMUN <> null"));
        else if (CeleCisloParametru(*p, id, chyby))
            vyraz.Pridej(QStringLiteral("ID_OBCHOD_KOMUN = %1").arg(id));
    }
    // The three class tests compare whole codes, so at most one of these blocks runs. "OBKOEM" and
    // "OBKODO" match none of them and get only the opportunity condition.
    if (TDruhFiltruKomun::MaPostu(kodTridy))
        VyrazPosty(vyraz, params, chyby);
    // Each kind switched off adds its own term; with UKAZ_HOVOR false the list leaves out the
    // class "OBKOHV".
    if (TDruhFiltruKomun::MaDruhy(kodTridy))
        for (const TDruhKomunikace& druh : Druhy())
            if (JeVypnuty(params, druh.Parametr))
                vyraz.Pridej(QStringLiteral("TRIDA_OBJCT <> ") + QuotedSQLStr(druh.KodTridy));
    if (TDruhFiltruKomun::MaHovory(kodTridy)) {
        // The parentheses make "not" cover the whole text. Without them it would negate only the
        // comparison of the stage and leave the Exists part as it was.
        PridejStav(vyraz, params, Planovany, QStringLiteral("not (") + PlanovanyHovor() + QStringLiteral(")"),
                   PlanovanyHovor(), chyby);
        PridejStav(vyraz, params, Uskutecneny, QStringLiteral("USKUTECNEN_HOVOR = false"),
                   QStringLiteral("USKUTECNEN_HOVOR = true"), chyby);
    }
    return vyraz.Text();
}

namespace {

void PopisObchodu(TKSpojeniFiltru& popis, const TKFilterParams& params, TKSQLConnection* session)
{
    const QString typ = TypObchodu(params);
    if (typ.isEmpty())
        return;
    // The two types differ in wording here; the person is added only for a value other than empty
    // or "0", the same test as in Vyraz.
    const QString zaklad =
        typ == RbAktual ? QStringLiteral("Aktuální obchodní příležitost") : QStringLiteral("Obchodní příležitost");
    const TKFilterParam* p = params.DejParam(IdObchod);
    const QString resitel = p ? p->Value().toString().trimmed() : QString();
    if (resitel.isEmpty() || resitel == QLatin1String("0"))
        popis.Pridej(zaklad);
    else
        popis.Pridej(zaklad + QStringLiteral(", kterou řeší ") + NazevObjektuFiltru(resitel, session));
}

void PopisPosty(TKSpojeniFiltru& popis, const TKFilterParams& params, TKSQLConnection* session)
{
    // A description has no error list, so a bad direction is not reported from here; it shows as
    // "žádná pošta", matching the false condition in Vyraz.
    const TSmer smer = SmerPosty(params, nullptr);
    if (smer.Aktivni) {
        if (smer.Hodnota == TDruhFiltruKomun::spPrijata)
            popis.Pridej(QStringLiteral("Běžná pošta je přijatá."));
        else if (smer.Hodnota == TDruhFiltruKomun::spOdeslana)
            popis.Pridej(QStringLiteral("Běžná pošta je odeslaná"));
        else if (smer.Hodnota != TDruhFiltruKomun::spObe)
            popis.Pridej(QStringLiteral("žádná pošta"));
    }
    if (const TKFilterParam* p = DejAktivniParam(params, IdPostaka))
        popis.Pridej(QStringLiteral("Odesílatel / Příjemce je ") + NazevObjektuFiltru(p->Value().toString(), session));
    PridejStav(popis, params, Doporucene, QStringLiteral("Pošta není doporučená."), QStringLiteral("Pošta je doporučená."));
    // A state that the direction leaves out is not described either: the
    // description says what the condition does.
    if (smer.Prijata)
        PridejStav(popis, params, SkutPrislo, QStringLiteral("Dopis skutečně nepřišel"),
                   QStringLiteral("Dopis skutečně přišel"));
    if (smer.Odeslana)
        PridejStav(popis, params, SkutOdeslo, QStringLiteral("Dopis skutečně neodešel"),
                   QStringLiteral("Dopis skutečně odešel"));
    PridejStav(popis, params, Hromadna, QStringLiteral("Běžná pošta není hromadná"),
               QStringLiteral("Běžná pošta je hromadná"));
    PridejStav(popis, params, Znamky, QStringLiteral("Není uhrazeno formou známek"),
               QStringLiteral("Uhrazeno formou známek"));
    // The carrier and the packing are stored as keys, so the session is needed to turn them into
    // readable text. The query itself compares the bare keys.
    if (const TKFilterParam* p = DejAktivniParam(params, Prepravce))
        popis.Pridej(QStringLiteral("Přepravce \"%1\"")
                         .arg(TextKliceFiltru(QStringLiteral("POSTA_PREPRA"), p->Value().toString(), session)));
    if (const TKFilterParam* p = DejAktivniParam(params, Baleni))
        popis.Pridej(QStringLiteral("Balení \"%1\"")
                         .arg(TextKliceFiltru(QStringLiteral("POSTA_BALENI"), p->Value().toString(), session)));
    PridejStav(popis, params, Dodejka, QStringLiteral("Není s dodejkou"), QStringLiteral("Je s dodejkou"));
    if (const TKFilterParam* p = DejAktivniParam(params, CisloProti))
        popis.Pridej(QStringLiteral("Číslo protistrany je \"%1\"").arg(p->Value().toString()));
}

} // namespace

QString TDruhFiltruKomun::Popis(const TKFilterParams& params, const QString& kodTridy, TKSQLConnection* session)
{
    TKSpojeniFiltru popis(TKSpojeniFiltru::Popisy());
    PopisObchodu(popis, params, session);
    if (TDruhFiltruKomun::MaPostu(kodTridy))
        PopisPosty(popis, params, session);
    // Uses the same test and the same table as Vyraz, so each class left out has its sentence,
    // such as "bez hovorů" for "OBKOHV".
    if (TDruhFiltruKomun::MaDruhy(kodTridy))
        for (const TDruhKomunikace& druh : Druhy())
            if (JeVypnuty(params, druh.Parametr))
                popis.Pridej(druh.Popis);
    if (TDruhFiltruKomun::MaHovory(kodTridy)) {
        PridejStav(popis, params, Planovany, QStringLiteral("hovor není plánovaný"), QStringLiteral("hovor je plánovaný"));
        PridejStav(popis, params, Uskutecneny, QStringLiteral("hovor není uskutečněný"),
                   QStringLiteral("hovor je uskutečněný"));
    }
    return popis.Text();
}

namespace {

bool NeniSedy(const TKFilterParams& params, const QString& jmeno)
{
    const TKFilterParam* p = params.DejParam(jmeno);
    // A parameter that was not declared counts as undecided. Any state other than 2 counts as a
    // choice, "no" as well as "yes", because both need the column in the query.
    return p && StavParametru(*p, nullptr) != 2;
}

} // namespace

QString TDruhFiltruKomun::Pole(const TKFilterParams& params, const QString& pole, const QString& kodTridy,
                               TKSQLConnection*)
{
    QString sloupce = pole;
    // Stands before the class test because the opportunity applies to every class, while the
    // columns below belong to mail only.
    if (!TypObchodu(params).isEmpty())
        PridejDoSeznamu(sloupce, QStringLiteral("ID_OBCHOD_KOMUN"), false);
    if (!TDruhFiltruKomun::MaPostu(kodTridy))
        return sloupce;
    const TSmer smer = SmerPosty(params, nullptr);
    // An inactive direction leaves both flags true, so DO_POSTA is added even without a filter on
    // it. Only a bad or "none" direction leaves it out.
    if (smer.Prijata || smer.Odeslana)
        PridejDoSeznamu(sloupce, QStringLiteral("DO_POSTA"), false);
    if (const TKFilterParam* p = params.DejParam(IdPostaka); p && !p->Value().toString().isEmpty())
        PridejDoSeznamu(sloupce, QStringLiteral("ID_PROTISTRANA_POSTA"), false);
    if (NeniSedy(params, Doporucene))
        PridejDoSeznamu(sloupce, QStringLiteral("DOPORUCENE_POSTA"), false);
    // One column serves both states, so either of them is enough to ask for it. The direction is
    // not looked at here.
    if (NeniSedy(params, SkutPrislo) || NeniSedy(params, SkutOdeslo))
        PridejDoSeznamu(sloupce, QStringLiteral("DAT_VZNIK_OBJCT"), false);
    if (DejAktivniParam(params, CisloProti))
        PridejDoSeznamu(sloupce, QStringLiteral("CISLO_PROTI_POSTA"), false);
    return sloupce;
}

bool TDruhFiltruKomun::MaPostu(const QString& kodTridy)
{
    // An exact comparison, not one of beginnings: a longer code that starts with "OBKOBP" would
    // not get the mail terms.
    return kodTridy == QLatin1String("OBKOBP");
}

bool TDruhFiltruKomun::MaHovory(const QString& kodTridy)
{
    return kodTridy == QLatin1String("OBKOHV");
}

bool TDruhFiltruKomun::MaDruhy(const QString& kodTridy)
{
    // Only the mixed list itself matches; a list of a single class has nothing to leave out.
    return kodTridy == QLatin1String("OBKO");
}

const TDruhFiltru& TDruhFiltruKomun::Druh()
{
    // Built on the first call from a literal and function pointers, so creating it does not depend
    // on the name constants above. The functions it refers to do read them.
    static const TDruhFiltru druh({QStringLiteral("OBKO"), Deklaruj, Vyraz, Popis, Pole});
    return druh;
}
