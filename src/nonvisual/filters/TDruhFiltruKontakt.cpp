/*
 * Turns the contact filter's parameters into an SQL condition, a Czech description of that
 * condition and the list of columns it needs. The four functions bundled by Druh share no state of
 * their own: Deklaruj puts the parameters with their defaults into a set, and Vyraz, Popis and
 * Pole later read that same set. The class code decides, through MaOrganizace, MaOsoby and
 * MaDruhy, which groups of parameters take part. Vyraz can collect messages about unreadable
 * values, while Popis leaves such values out silently, so a bad value is not reported twice.
 */
#include "nonvisual/filters/TDruhFiltruKontakt.h"

#include "nonvisual/filters/KParametryFiltru.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/KUtils.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKFilterParams.h"

#include <array>

namespace {

// Parameter names. A parameter is found again only under the name it was declared with, so
// declaring and reading both go through these constants.
const QString Image = QStringLiteral("IMAGE");
const QString Email = QStringLiteral("EMAIL");
const QString PohledavkaTyp = QStringLiteral("POHLEDAVKA_TYP");
const QString PohledavkaFloat = QStringLiteral("POHLEDAVKA_FLOAT");
const QString PravniForma = QStringLiteral("PRAVNI_FORMA");
const QString KlasifZakaz = QStringLiteral("KLASIF_ZAKAZ");
const QString Banka = QStringLiteral("BANKA_CHECKED");
const QString ZdravPoj = QStringLiteral("ZDRAV_POJ_CHECKED");
const QString Uzivatel = QStringLiteral("UZIVATEL");
const QString Zamestnanec = QStringLiteral("ZAMESTNANEC");
const QString VcetneRodiny = QStringLiteral("VCETNE_RODINY");
const QString VatNo = QStringLiteral("VATNO_ORGAN");
const QString PocZamOd = QStringLiteral("POC_ZAM_OD");
const QString PocZamDo = QStringLiteral("POC_ZAM_DO");
const QString ExistMail = QStringLiteral("EXIST_MAIL");
const QString ExistFax = QStringLiteral("EXIST_FAX");
const QString ExistTel = QStringLiteral("EXIST_TEL");
const QString IdObchodnik = QStringLiteral("ID_OBCHODNIK");
const QString IdSabloUziv = QStringLiteral("ID_SABLO_UZIV");

// One row of the mixed list's table: the parameter, the condition added while that parameter is
// off, and the words for the same exclusion. A parameter that is on adds nothing.
struct TDruhKontaktu {
    QString Parametr;
    QString Podminka;
    QString Popis;
};

// The kinds of the mixed list and what leaving one out means; persons go
// with the begins-with comparison, so users go too.
const std::array<TDruhKontaktu, 5>& DruhyKontaktu()
{
    // Deklaruj, Vyraz and Popis all loop over this table, so a new kind needs only a row here and
    // a larger array size in both declarations. With UKAZ_ORGJED off, the condition gains
    // TRIDA_OBJCT <> "OBSUOJ" and the description gains "bez organizačních jednotek".
    static const std::array<TDruhKontaktu, 5> druhy{{
        {QStringLiteral("UKAZ_OSOBA"), QStringLiteral("not (TRIDA_OBJCT .= \"OBSUOS\")"), QStringLiteral("bez osob")},
        {QStringLiteral("UKAZ_ORGANIZACE"), QStringLiteral("TRIDA_OBJCT <> \"OBSUOR\""), QStringLiteral("bez organizací")},
        {QStringLiteral("UKAZ_ORGJED"), QStringLiteral("TRIDA_OBJCT <> \"OBSUOJ\""),
         QStringLiteral("bez organizačních jednotek")},
        {QStringLiteral("UKAZ_SKUPUZIV"), QStringLiteral("TRIDA_OBJCT <> \"OBSUGR\""),
         QStringLiteral("bez skupin uživatelů")},
        {QStringLiteral("UKAZ_DISTSEZ"), QStringLiteral("TRIDA_OBJCT <> \"OBSUDL\""),
         QStringLiteral("bez distrbučního seznamu")},
    }};
    return druhy;
}

// One kind of electronic address. Typ is the letter passed to the server function in Vyraz; Nema
// and Ma are wording for Popis only and never reach the SQL.
struct TElAdresa {
    QString Parametr;
    char Typ;
    QString Nema;
    QString Ma;
};

const std::array<TElAdresa, 3>& ElAdresy()
{
    // The rows copy the name constants above, so those must be initialised first. Building the
    // table inside the function puts that off until it is first asked for.
    static const std::array<TElAdresa, 3> adresy{{
        {ExistMail, 'E', QStringLiteral("Nemá mailovou adresu"), QStringLiteral("Má mailovou adresu")},
        {ExistFax, 'F', QStringLiteral("Nemá faxové číslo"), QStringLiteral("Má faxové číslo")},
        {ExistTel, 'T', QStringLiteral("Nemá telefonní číslo"), QStringLiteral("Má telefonní číslo")},
    }};
    return adresy;
}

// The receivables choice, "" for none.
QString TypPohledavky(const TKFilterParams& params)
{
    // Any text but the two listed counts as no choice, which covers the declared default
    // "RbPohlNesledovat" as well as an inactive parameter. Callers therefore need to test only for
    // an empty result.
    const TKFilterParam* p = DejAktivniParam(params, PohledavkaTyp);
    const QString typ = p ? p->Value().toString() : QString();
    return typ == QLatin1String("RbPohlVsechny") || typ == QLatin1String("RbPohlPoSplat") ? typ : QString();
}

// Reads the amount whether or not it was changed, because the type choice alone switches the
// condition on: "RbPohlPoSplat" with the default "0" still asks for receivables of at least 0. On
// false the caller must not use castka and adds no condition. Messages are optional; a null chyby
// keeps the function quiet.
bool Castka(const TKFilterParams& params, double& castka, QStringList* chyby)
{
    const TKFilterParam* p = params.DejParam(PohledavkaFloat);
    if (!p)
        return false;
    if (CisloZTextu(p->Value().toString(), castka))
        return true;
    if (chyby)
        *chyby << QStringLiteral("Pohledávka musí být číslo: \"%1\".").arg(p->Value().toString());
    return false;
}

// Whole numbers only, with blanks around them allowed: " 50 " gives 50, while "12.5" fails. A
// failed conversion leaves 0 in pocet, so the result has to be tested before the number is used.
bool PocetZamestnancu(const TKFilterParam& p, qint64& pocet, QStringList* chyby)
{
    bool ok = false;
    pocet = p.Value().toString().trimmed().toLongLong(&ok);
    if (!ok && chyby)
        *chyby << QStringLiteral("Počet zaměstnanců musí být celé číslo: \"%1\".").arg(p.Value().toString());
    return ok;
}

} // namespace

void TDruhFiltruKontakt::Deklaruj(TKFilterParams& params)
{
    // The three-way states start at 2, undecided, and the switches that restrict the list when off
    // start at true. Neither group should narrow a filter nobody has touched.
    DeklarujParam(params, Image, 2);
    DeklarujParam(params, Email, 2);
    DeklarujParam(params, RegionChecked, false);
    DeklarujParam(params, RegionStat, QString());
    DeklarujParam(params, RegionKraj, QString());
    DeklarujParam(params, RegionOkres, QString());
    DeklarujParam(params, PohledavkaTyp, QStringLiteral("RbPohlNesledovat"));
    // The amount, like the employee counts below, is held as text and converted only when read. A
    // mistyped value thus survives and can be quoted in the error message.
    DeklarujParam(params, PohledavkaFloat, QStringLiteral("0"));
    DeklarujParam(params, PravniForma, QStringLiteral("XXX"));
    DeklarujParam(params, KlasifZakaz, QStringLiteral("X"));
    DeklarujParam(params, Banka, 2);
    DeklarujParam(params, ZdravPoj, 2);
    DeklarujParam(params, Uzivatel, 2);
    DeklarujParam(params, Zamestnanec, 2);
    DeklarujParam(params, VcetneRodiny, true);
    for (const TDruhKontaktu& druh : DruhyKontaktu())
        DeklarujParam(params, druh.Parametr, true);
    DeklarujParam(params, VatNo, QString());
    DeklarujParam(params, PocZamOd, QString());
    DeklarujParam(params, PocZamDo, QString());
    for (const TElAdresa& adresa : ElAdresy())
        DeklarujParam(params, adresa.Parametr, 2);
    DeklarujParam(params, IdObchodnik, QStringLiteral("0"));
    DeklarujParam(params, IdSabloUziv, QStringLiteral("0"));
}

namespace {

// The region levels the condition uses, each only while the region is on.
const TKFilterParam* Uroven(const TKFilterParams& params, const QString& jmeno)
{
    // The short circuit matters: the result of DejParam is dereferenced only after the active
    // lookup has found the switch. With the region off, the codes stay stored but every level
    // reads as not set.
    return DejAktivniParam(params, RegionChecked) && params.DejParam(RegionChecked)->Value().toBool()
               ? DejAktivniParam(params, jmeno)
               : nullptr;
}

QString VyrazDic(const QString& dic)
{
    // The two marks are recognised on the trimmed text: " * " asks for any tax number and "-" for
    // none. Everything else becomes an equality with the quoted value.
    const QString holy = dic.trimmed();
    if (holy == QLatin1String("*"))
        return QStringLiteral("VATNO_ORGAN <> NULL");
    if (holy == QLatin1String("-"))
        return QStringLiteral("VATNO_ORGAN = NULL");
    return QStringLiteral("VATNO_ORGAN = ") + QuotedSQLStr(dic);
}

void VyrazOrganizace(TKSpojeniFiltru& vyraz, const TKFilterParams& params, QStringList* chyby)
{
    if (const TKFilterParam* p = DejAktivniParam(params, PravniForma))
        vyraz.Pridej(QStringLiteral("PRAVNI_FORMA_ORGAN = ") + QuotedSQLStr(p->Value().toString()));
    if (const TKFilterParam* p = DejAktivniParam(params, VatNo))
        vyraz.Pridej(VyrazDic(p->Value().toString()));
    PridejStav(vyraz, params, Banka, QStringLiteral("not BANKA_ORGAN"), QStringLiteral("BANKA_ORGAN"), chyby);
    PridejStav(vyraz, params, ZdravPoj, QStringLiteral("not ZDRAV_POJ_ORGAN"), QStringLiteral("ZDRAV_POJ_ORGAN"), chyby);
    // One variable serves both bounds, since PocetZamestnancu overwrites it before each use. The
    // bounds are independent: if the lower one is unreadable, only its own condition is dropped
    // and an upper bound of 50 still gives POC_ZAMEST_ORGAN <= 50.
    qint64 pocet = 0;
    if (const TKFilterParam* p = DejAktivniParam(params, PocZamOd); p && PocetZamestnancu(*p, pocet, chyby))
        vyraz.Pridej(QStringLiteral("POC_ZAMEST_ORGAN >= %1").arg(pocet));
    if (const TKFilterParam* p = DejAktivniParam(params, PocZamDo); p && PocetZamestnancu(*p, pocet, chyby))
        vyraz.Pridej(QStringLiteral("POC_ZAMEST_ORGAN <= %1").arg(pocet));
}

void VyrazOsoby(TKSpojeniFiltru& vyraz, const TKFilterParams& params, QStringList* chyby)
{
    // A user or an employee is a person whose object id also appears in TUZIVA or TZAMES. The
    // negative form is the same subquery with "not " in front, so both answers stay exact
    // opposites.
    const QString uziv = QStringLiteral("Exists(select ID_UZIVA from TUZIVA where ID_UZIVA = ID_OBJCT)");
    const QString zames = QStringLiteral("Exists(select ID_ZAMES from TZAMES where ID_ZAMES = ID_OBJCT)");
    PridejStav(vyraz, params, Uzivatel, QStringLiteral("not ") + uziv, uziv, chyby);
    PridejStav(vyraz, params, Zamestnanec, QStringLiteral("not ") + zames, zames, chyby);
    // Works the other way round from the states above: it restricts when off. Contacts standing on
    // the B side of a relation with role 216 are then left out, which Popis words as family heads
    // only.
    if (JeVypnuty(params, VcetneRodiny))
        vyraz.Pridej(QStringLiteral("not Exists(SELECT ID_VAZBY from TVAZBY index IDX_ROLE_IDB_IDA_VAZBY where "
                                    "ID_B_VAZBY=ID_OBJCT and ID_ROLES_VAZBY=216)"));
}

} // namespace

QString TDruhFiltruKontakt::Vyraz(const TKFilterParams& params, const QString& kodTridy, QStringList* chyby,
                                  TKSQLConnection*)
{
    TKSpojeniFiltru vyraz(TKSpojeniFiltru::Podminky());
    PridejStav(vyraz, params, Image, QStringLiteral("IMAGE_SUBJC = null"), QStringLiteral("IMAGE_SUBJC <> null"), chyby);
    PridejStav(vyraz, params, Email, QStringLiteral("Dej_Id_Dflt_El_Adr(null, ID_OBJCT, \"E\") = null"),
               QStringLiteral("Dej_Id_Dflt_El_Adr(null, ID_OBJCT, \"E\") <> null"), chyby);
    // Each level becomes an equality of its own and none requires the one above it, so a region
    // code can be given without a country. Uroven drops all three while the region switch is off.
    const std::array<std::pair<const QString*, QString>, 3> urovne{
        {{&RegionStat, QStringLiteral("STAT_1_SUBJC = ")},
         {&RegionKraj, QStringLiteral("KRAJ_1_SUBJC = ")},
         {&RegionOkres, QStringLiteral("OKRES_1_SUBJC = ")}}};
    for (const auto& [jmeno, sloupec] : urovne)
        if (const TKFilterParam* p = Uroven(params, *jmeno))
            vyraz.Pridej(sloupec + QuotedSQLStr(p->Value().toString()));
    // The type picks the last argument of the server call, V for "RbPohlVsechny" and P for
    // "RbPohlPoSplat". An unreadable amount drops the whole condition instead of comparing with 0.
    if (const QString typ = TypPohledavky(params); !typ.isEmpty()) {
        if (double castka = 0; Castka(params, castka, chyby))
            vyraz.Pridej(QStringLiteral("Dej_ZP_Kontaktu(ID_OBJCT,null,null,null,null,\"P\",\"%1\") >= %2")
                             .arg(typ == QLatin1String("RbPohlVsechny") ? QLatin1Char('V') : QLatin1Char('P'))
                             .arg(CisloSql(castka)));
    }
    if (const TKFilterParam* p = DejAktivniParam(params, KlasifZakaz))
        vyraz.Pridej(QStringLiteral("KLASIF_ZAKAZ_SUBJC = ") + QuotedSQLStr(p->Value().toString()));
    // The class tests keep conditions on organisation and person data away from lists of other
    // contacts, even when the parameters still hold values. Popis has to repeat the same tests, or
    // it would describe conditions that were never applied.
    if (TDruhFiltruKontakt::MaOrganizace(kodTridy))
        VyrazOrganizace(vyraz, params, chyby);
    if (TDruhFiltruKontakt::MaOsoby(kodTridy))
        VyrazOsoby(vyraz, params, chyby);
    if (TDruhFiltruKontakt::MaDruhy(kodTridy))
        for (const TDruhKontaktu& druh : DruhyKontaktu())
            if (JeVypnuty(params, druh.Parametr))
                vyraz.Pridej(druh.Podminka);
    // The row's letter completes the call; for the fax row the two conditions compare
    // Dej_Id_Dflt_El_Adr(null,ID_OBJCT,"F") with NULL.
    for (const TElAdresa& adresa : ElAdresy()) {
        const QString volani = QStringLiteral("Dej_Id_Dflt_El_Adr(null,ID_OBJCT,\"%1\")").arg(QLatin1Char(adresa.Typ));
        PridejStav(vyraz, params, adresa.Parametr, volani + QStringLiteral(" = NULL"), volani + QStringLiteral(" <> NULL"),
                   chyby);
    }
    // The class code is tested before the template is parsed, so a bad template id raises no
    // message on lists that do not use it. The variable is then reused for the salesperson and is
    // valid only after IdParametru returned true.
    qint64 id = 0;
    if (kodTridy == QLatin1String("OBSUOSUZ") && IdParametru(params, IdSabloUziv, id, chyby))
        vyraz.Pridej(QStringLiteral("ID_VZOR_UZIVA = %1").arg(id));
    if (IdParametru(params, IdObchodnik, id, chyby))
        vyraz.Pridej(QStringLiteral("ID_OBCHODNIK_SUBJC = %1").arg(id));
    return vyraz.Text();
}

namespace {

// The region names come from the session (empty for a code not listed);
// without one the codes stand in.
QString NazevRegionu(const QString& sql, const TKSQLArgs& args, const QString& kod, TKSQLConnection* session)
{
    return session ? session->DejSQLStr(sql, QString(), args) : kod;
}

QString TextParametru(const TKFilterParams& params, const QString& jmeno)
{
    const TKFilterParam* p = params.DejParam(jmeno);
    return p ? p->Value().toString() : QString();
}

void PopisUrovniRegionu(TKSpojeniFiltru& popis, const TKFilterParams& params, TKSQLConnection* session)
{
    // The codes are read even for levels that are not active, because region names are looked up
    // by country and region, and district names by all three codes. A missing parameter gives an
    // empty text.
    const QString zeme = TextParametru(params, RegionStat);
    const QString kraj = TextParametru(params, RegionKraj);
    const QString okres = TextParametru(params, RegionOkres);
    const TKSQLArg argZeme = SQLArgText(QStringLiteral("Zeme"), zeme);
    const TKSQLArg argKraj = SQLArgText(QStringLiteral("Kraj"), kraj);
    if (Uroven(params, RegionStat)) {
        // A failing country read is told and the rest is still described.
        try {
            popis.Pridej(QStringLiteral("Stát je \"%1\"").arg(NazevRegionu(
                QStringLiteral("SET :Result = (select NAZEV_STATY from TSTATY where ZEME_STATY = :<Zeme)"), {argZeme}, zeme,
                session)));
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QStringLiteral("GetFiltPopis"));
        }
    }
    if (Uroven(params, RegionKraj))
        popis.Pridej(QStringLiteral("Kraj je \"%1\"").arg(NazevRegionu(
            QStringLiteral("SET :Result = (select NAZEV_KRAJE from TKRAJE where ZEME_KRAJE = :<Zeme and KRAJ_KRAJE = :<Kraj)"),
            {argZeme, argKraj}, kraj, session)));
    if (Uroven(params, RegionOkres))
        popis.Pridej(QStringLiteral("Okres je \"%1\"").arg(NazevRegionu(
            QStringLiteral("SET :Result = (select NAZEV_OKRSY from TOKRSY where ZEME_OKRSY = :<Zeme and "
                           "KRAJ_OKRSY = :<Kraj and OKRES_OKRSY = :<Okres)"),
            {argZeme, argKraj, SQLArgText(QStringLiteral("Okres"), okres)}, okres, session)));
}

void PopisOrganizace(TKSpojeniFiltru& popis, const TKFilterParams& params, TKSQLConnection* session)
{
    if (const TKFilterParam* p = DejAktivniParam(params, PravniForma))
        popis.Pridej(QStringLiteral("Právní forma organizace je \"%1\"")
                         .arg(TextKliceFiltru(QStringLiteral("PRAV_FORMA"), p->Value().toString(), session)));
    if (const TKFilterParam* p = DejAktivniParam(params, VatNo)) {
        // Must recognise the same two marks as VyrazDic, after the same trimming; otherwise the
        // description would present a mark as a tax number.
        const QString holy = p->Value().toString().trimmed();
        popis.Pridej(holy == QLatin1String("*")   ? QStringLiteral("Organizace má DIČ (je plátcem DPH)")
                     : holy == QLatin1String("-") ? QStringLiteral("Organizace nemá DIČ (není plátcem DPH)")
                                                  : QStringLiteral("Organizace má DIČ ") + p->Value().toString());
    }
    PridejStav(popis, params, Banka, QStringLiteral("Organizace není banka"), QStringLiteral("Organizace je banka"));
    PridejStav(popis, params, ZdravPoj, QStringLiteral("Organizace není zdravotní pojišťovna"),
               QStringLiteral("Organizace je zdravotní pojišťovna"));
    // Passing no message list leaves an unreadable count out of the description, just as Vyraz
    // leaves it out of the condition after reporting it.
    qint64 pocet = 0;
    if (const TKFilterParam* p = DejAktivniParam(params, PocZamOd); p && PocetZamestnancu(*p, pocet, nullptr))
        popis.Pridej(QStringLiteral("počet zaměstnanců je od %1").arg(pocet));
    if (const TKFilterParam* p = DejAktivniParam(params, PocZamDo); p && PocetZamestnancu(*p, pocet, nullptr))
        popis.Pridej(QStringLiteral("počet zaměstnanců je do %1").arg(pocet));
}

} // namespace

QString TDruhFiltruKontakt::Popis(const TKFilterParams& params, const QString& kodTridy, TKSQLConnection* session)
{
    // Follows Vyraz part by part. A condition added there needs its sentence here, under the same
    // class test and the same parsing.
    TKSpojeniFiltru popis(TKSpojeniFiltru::Popisy());
    PridejStav(popis, params, Image, QStringLiteral("Neobsahuje obrázek"), QStringLiteral("Obsahuje obrázek"));
    PridejStav(popis, params, Email, QStringLiteral("Nemá výchozí e-mailovou adresu"),
               QStringLiteral("Má výchozí e-mailovou adresu"));
    PopisUrovniRegionu(popis, params, session);
    if (const QString typ = TypPohledavky(params); !typ.isEmpty()) {
        if (double castka = 0; Castka(params, castka, nullptr))
            popis.Pridej((typ == QLatin1String("RbPohlVsechny") ? QStringLiteral("Pohledávka je větší nebo rovna ")
                                                                 : QStringLiteral("Pohledávka po splatnosti je větší nebo rovna "))
                         + QString::number(castka));
    }
    if (const TKFilterParam* p = DejAktivniParam(params, KlasifZakaz))
        popis.Pridej(QStringLiteral("Klasifikace zákazníka je \"%1\"")
                         .arg(TextKliceFiltru(QStringLiteral("KLASIF_ZAKAZ"), p->Value().toString(), session)));
    if (TDruhFiltruKontakt::MaOrganizace(kodTridy))
        PopisOrganizace(popis, params, session);
    if (TDruhFiltruKontakt::MaOsoby(kodTridy)) {
        PridejStav(popis, params, Uzivatel, QStringLiteral("Není uživatelem"), QStringLiteral("Je uživatelem"));
        PridejStav(popis, params, Zamestnanec, QStringLiteral("Není zaměstnancem"), QStringLiteral("Je zaměstnancem"));
        if (JeVypnuty(params, VcetneRodiny))
            popis.Pridej(QStringLiteral("Pouze hlavy rodin"));
    }
    // Only switched-off kinds are mentioned, so a mixed list showing every kind gets no text from
    // this table.
    if (TDruhFiltruKontakt::MaDruhy(kodTridy))
        for (const TDruhKontaktu& druh : DruhyKontaktu())
            if (JeVypnuty(params, druh.Parametr))
                popis.Pridej(druh.Popis);
    for (const TElAdresa& adresa : ElAdresy())
        PridejStav(popis, params, adresa.Parametr, adresa.Nema, adresa.Ma);
    qint64 id = 0;
    if (kodTridy == QLatin1String("OBSUOSUZ") && IdParametru(params, IdSabloUziv, id, nullptr))
        popis.Pridej(QStringLiteral("Šablona práv je ") + NazevObjektuFiltru(QString::number(id), session));
    if (IdParametru(params, IdObchodnik, id, nullptr))
        popis.Pridej(QStringLiteral("Obchodník pečující o kontakt je ") + NazevObjektuFiltru(QString::number(id), session));
    return popis.Text();
}

QString TDruhFiltruKontakt::Pole(const TKFilterParams& params, const QString& pole, const QString& kodTridy,
                                 TKSQLConnection*)
{
    // Starts from the caller's columns and only adds to them. Values are not parsed here: an
    // active parameter is enough to bring in its column, even if Vyraz would later reject the
    // value.
    QString sloupce = pole;
    const auto pridej = [&sloupce](const QString& sloupec) { PridejDoSeznamu(sloupce, sloupec, false); };
    // The index by itself adds nothing; at least one of the two date switches has to be active
    // with it.
    if (DejAktivniParam(params, QStringLiteral("TERMIN_INDEX"))
        && (DejAktivniParam(params, QStringLiteral("TERMIN_DATE_OD_CHECKED"))
            || DejAktivniParam(params, QStringLiteral("TERMIN_DATE_DO_CHECKED"))))
        pridej(QStringLiteral("DAT_MODIF_OBJCT"));
    if (Uroven(params, RegionStat))
        pridej(QStringLiteral("STAT_1_SUBJC"));
    if (Uroven(params, RegionKraj))
        pridej(QStringLiteral("KRAJ_1_SUBJC"));
    if (Uroven(params, RegionOkres))
        pridej(QStringLiteral("OKRES_1_SUBJC"));
    if (DejAktivniParam(params, IdObchodnik))
        pridej(QStringLiteral("ID_OBCHODNIK_SUBJC"));
    // Everything below this return concerns organisations only, so a column meant for all contacts
    // has to be added above it.
    if (!TDruhFiltruKontakt::MaOrganizace(kodTridy))
        return sloupce;
    const std::array<std::pair<const QString*, QString>, 4> organizace{{{&PravniForma, QStringLiteral("PRAVNI_FORMA_ORGAN")},
                                                                        {&VatNo, QStringLiteral("VATNO_ORGAN")},
                                                                        {&Banka, QStringLiteral("BANKA_ORGAN")},
                                                                        {&ZdravPoj, QStringLiteral("ZDRAV_POJ_ORGAN")}}};
    for (const auto& [jmeno, sloupec] : organizace)
        if (DejAktivniParam(params, *jmeno))
            pridej(sloupec);
    return sloupce;
}

bool TDruhFiltruKontakt::MaOrganizace(const QString& kodTridy)
{
    // A prefix test: "OBSUOR" and any longer code starting with it pass, while "OBSUOJ" and the
    // mixed "OBSU" do not.
    return kodTridy.left(6) == QLatin1String("OBSUOR");
}

bool TDruhFiltruKontakt::MaOsoby(const QString& kodTridy)
{
    return kodTridy.startsWith(QLatin1String("OBSUOS"));
}

bool TDruhFiltruKontakt::MaDruhy(const QString& kodTridy)
{
    // The whole code must match, since choosing between kinds makes sense only where kinds are
    // mixed; "OBSUOS" is already a single kind.
    return kodTridy == QLatin1String("OBSU");
}

bool TDruhFiltruKontakt::MaElAdresy(const QString& kodTridy)
{
    // Lists the exceptions, so any other code counts as having addresses, the mixed "OBSU"
    // included. The comparison is exact; a longer code beginning "OBSUGR" would return true.
    return kodTridy != QLatin1String("OBSUDL") && kodTridy != QLatin1String("OBSUGR");
}

const TDruhFiltru& TDruhFiltruKontakt::Druh()
{
    // Built on the first call and kept for the rest of the program, so callers may hold on to the
    // reference.
    static const TDruhFiltru druh({QStringLiteral("OBSU"), Deklaruj, Vyraz, Popis, Pole});
    return druh;
}
