/*
 * Defines the filter kind for class codes beginning with "OBDO": its parameters, the SQL
 * condition, the Czech description and the extra columns the list needs. All four work from the
 * same stored parameter names, and a parameter still at its start value contributes nothing, apart
 * from the two term dates, which count as soon as a term is chosen. Condition and description walk
 * the parameters in nearly the same order through shared helpers, so a change in one usually needs
 * its twin in the other. Some parameters apply only to certain class codes, which the small tests
 * at the end decide.
 */
#include "nonvisual/filters/TDruhFiltruDoklady.h"

#include "nonvisual/filters/KParametryFiltru.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/KUtils.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKFilterParams.h"
#include "platform/FormatUtils.h"

#include <QDate>
#include <array>
#include <functional>

namespace {

// These names are the keys under which values are stored; changing one cuts it off from parameter
// sets saved earlier.
const QString TerminIndex = QStringLiteral("TERMIN_INDEX");
const QString TerminOd = QStringLiteral("TERMIN_DATE_OD");
const QString TerminDo = QStringLiteral("TERMIN_DATE_DO");
const QString OsobaTyp = QStringLiteral("OSOBA_TYP");
const QString OsobaId = QStringLiteral("OSOBA_ID");
const QString ZaraditIst = QStringLiteral("ZARADIT_DO_INTRASTAT");
const QString DruhDokladu = QStringLiteral("DRUH_DOKLADU");
const QString DruhUctuChecked = QStringLiteral("DRUH_UCTU_CHECKED");
const QString DruhUctu = QStringLiteral("DRUH_UCTU");
const QString UcetChecked = QStringLiteral("UCET_CHECKED");
const QString Ucet = QStringLiteral("UCET");
const QString Mena = QStringLiteral("MENA_DOKLA");
const QString VatNoDokladu = QStringLiteral("VATNO_ACTOR_DOKLA");
const QString OblastSidla = QStringLiteral("OBLAST_SIDLA");
const QString OtecObj = QStringLiteral("OTEC_OBJ");
const QString IdProtistrana = QStringLiteral("ID_PROTISTRANA_DL");
const QString IdSmlouZalis = QStringLiteral("ID_SMLOU_ZALIS");
const QString FormaUhrady = QStringLiteral("FORMA_UHRADY");
const QString IntdokSpecial = QStringLiteral("INTDOK_SPECIAL");
const QString IntdokSpecMzd = QStringLiteral("INTDOK_SPECMZD");
const QString ZpusobDopr = QStringLiteral("ZPUSOB_DOPR");

// Joins two descriptions on one line, where the usual separator puts a line break on either side.
// It is used as a one-time separator after certain fragments.
const QString Zaroven = QStringLiteral(" a zároveň ");

// A state of the document with its column and the description of its two
// values; "Ovlivní agendu DPH" filters without a description. The issued,
// posted and commission-posted switches are the columns their procedures
// set (PAN_).
struct TStavDokladu {
    QString Parametr;
    // Compared with false for state 0 and with true for state 1, so it has to be a boolean column.
    QString Sloupec;
    QString Ne;
    QString Ano;
};

// The order here is the order of the fragments in the condition and in the description. The size
// must match the number of rows: a larger one would leave an empty row, which would be declared as
// a parameter without a name.
const std::array<TStavDokladu, 9>& StavyDokladu()
{
    static const std::array<TStavDokladu, 9> stavy{{
        {QStringLiteral("VYSTAVEN_CHBSTATE"), QStringLiteral("VYSTAVEN_DOKLA"), QStringLiteral("Doklad není vystaven"),
         QStringLiteral("Doklad je vystaven")},
        {QStringLiteral("ZAUCTOVAN_CHBSTATE"), QStringLiteral("ZAUCTOVAN_DOKLA"),
         QStringLiteral("Doklad není zaúčtován"), QStringLiteral("Doklad je zaúčtován")},
        {QStringLiteral("UHRAZEN_CHBSTATE"), QStringLiteral("UHRAZEN_PARDO"), QStringLiteral("Doklad není uhrazen"),
         QStringLiteral("Doklad je uhrazen")},
        {QStringLiteral("VYROVNAN_CHBSTATE"), QStringLiteral("VYROVNAN_PARDO"), QStringLiteral("Doklad není vyrovnán"),
         QStringLiteral("Doklad je vyrovnán")},
        {QStringLiteral("AGENDA_DPH_CHBSTATE"), QStringLiteral("DPH_AGENDA_DOKLA"), QString(), QString()},
        {QStringLiteral("DOBROPIS_CHBSTATE"), QStringLiteral("DOBROPIS_DOKLA"), QStringLiteral("Doklad není dobropisem"),
         QStringLiteral("Doklad je dobropisem")},
        {QStringLiteral("VYPORADAN_CHBSTATE"), QStringLiteral("VYPORADAN_DOLIS"),
         QStringLiteral("Dodací list není vypořádán"), QStringLiteral("Dodací list je vypořádán")},
        {QStringLiteral("UHRAZEN_DL_CHBSTATE"), QStringLiteral("UHRAZEN_DOLIS"), QStringLiteral("Dodací list není uhrazen"),
         QStringLiteral("Dodací list je uhrazen")},
        {QStringLiteral("PROV_STAN_CHBSTATE"), QStringLiteral("PROVIZE_STANOVENA_DOLIS"),
         QStringLiteral("Provize není stanovena"), QStringLiteral("Provize je stanovena")},
    }};
    return stavy;
}

// Stands apart from the array because its fragment comes later, after the one for VASE_CISLO. Code
// that goes through the array therefore has to handle this state separately.
const TStavDokladu& ProvizeZuctovana()
{
    static const TStavDokladu stav{QStringLiteral("PROV_ZUCT_CHBSTATE"), QStringLiteral("PROVIZE_ZUCTOVANA_DOLIS"),
                                   QStringLiteral("Provize není zúčtována"), QStringLiteral("Provize je zúčtována")};
    return stav;
}

// The code-list keys with their starts (nothing chosen).
struct TKlic {
    // A reference to one of the name constants, which last as long as the program, so nothing is
    // copied and nothing dangles.
    const QString& Parametr;
    const char* Start;
};

} // namespace

// The start values set here define what "nothing chosen" means for the other functions. Changing
// one changes which stored values count as active.
void TDruhFiltruDoklady::Deklaruj(TKFilterParams& params)
{
    // Today's date is taken when the parameters are declared. A bound left at today equals its
    // start value, so the term dates must be read without the test for an active parameter, or a
    // term "from today" would lose its bound.
    const double dnes = FromQDate(QDate::currentDate());
    DeklarujParam(params, TerminIndex, 0);
    DeklarujParam(params, TerminOd, dnes);
    DeklarujParam(params, TerminDo, dnes);
    // This start value is no role that the condition or the description knows, so it stands for
    // anybody.
    DeklarujParam(params, OsobaTyp, QStringLiteral("RaBuOsVsechno"));
    DeklarujParam(params, OsobaId, QStringLiteral("0"));
    // State 2 is the grayed box, which restricts nothing; 0 and 1 are the two real choices.
    for (const TStavDokladu& s : StavyDokladu())
        DeklarujParam(params, s.Parametr, 2);
    DeklarujParam(params, ProvizeZuctovana().Parametr, 2);
    DeklarujParam(params, ZaraditIst, 2);
    // 3 stands for both directions; 1 and 2 pick one of them.
    DeklarujParam(params, DruhDokladu, 3);
    DeklarujParam(params, DruhUctuChecked, false);
    DeklarujParam(params, DruhUctu, QStringLiteral("XXX"));
    DeklarujParam(params, UcetChecked, false);
    DeklarujParam(params, Ucet, QString());
    DeklarujParam(params, Mena, QString());
    DeklarujParam(params, VatNoDokladu, QString());
    // These starts are texts of their own rather than empty ones. An empty value differs from "XX"
    // and so counts as a choice.
    for (const TKlic& k : {TKlic{OblastSidla, "X"}, TKlic{UcelDodavky, "XX"}, TKlic{FormaUhrady, "XX"},
                           TKlic{IntdokSpecial, "X"}, TKlic{IntdokSpecMzd, "X"}, TKlic{ZpusobDopr, "XXX"}})
        DeklarujParam(params, k.Parametr, QString::fromLatin1(k.Start));
    DeklarujParam(params, OtecObj, QStringLiteral("0"));
    DeklarujParam(params, RegionChecked, false);
    DeklarujParam(params, RegionStat, QString());
    DeklarujParam(params, RegionKraj, QString());
    DeklarujParam(params, RegionOkres, QString());
    DeklarujParam(params, IdProtistrana, QString());
    // An unset value reads as empty text, so it equals a stored empty string and the parameter
    // stays inactive.
    DeklarujParam(params, IdSmlouZalis, QVariant());
    DeklarujParam(params, VaseCislo, QString());
}

namespace {

// The term's index once it is chosen; -1 without a term.
int Termin(const TKFilterParams& params)
{
    const TKFilterParam* p = DejAktivniParam(params, TerminIndex);
    return p ? p->Value().toInt() : -1;
}

// Each bound of a chosen term: its date, or a mismatch of the index told
// once per bound.
void ProMezeTerminu(const TKFilterParams& params, QStringList* chyby,
                    const std::function<void(const QString& sloupec, bool horni, TDateTime datum)>& mez)
{
    const int index = Termin(params);
    if (index < 0)
        return;
    // Empty for an index outside 1 to 4; the loop below then reports the mismatch instead of
    // calling back.
    const QString sloupec = TDruhFiltruDoklady::SloupecTerminu(index);
    for (const auto& [jmeno, horni] : {std::pair{&TerminOd, false}, std::pair{&TerminDo, true}}) {
        const TDateTime datum = DatumParametru(params, *jmeno);
        // A date of 0 means that the bound is not set, so that side stays open.
        if (datum <= 0)
            continue;
        if (sloupec.isEmpty()) {
            if (chyby)
                *chyby << TDruhFiltruDoklady::ChybaTerminu();
            continue;
        }
        mez(sloupec, horni, datum);
    }
}

// The fixed spacing of the term fragments: one blank after the shorter
// column names, two after the posting and due dates.
QString FragmentTerminu(const QString& sloupec, bool horni)
{
    const QString mezera = sloupec.size() < 16 ? QStringLiteral("  ") : QStringLiteral(" ");
    return QLatin1Char(' ') + sloupec + mezera + (horni ? QStringLiteral("<= ") : QStringLiteral(">= "));
}

// Who, and in which role, when both are chosen.
bool Osoba(const TKFilterParams& params, QString& typ, qint64& id, QStringList* chyby)
{
    const TKFilterParam* p = DejAktivniParam(params, OsobaTyp);
    if (!p)
        return false;
    typ = p->Value().toString();
    return IdParametru(params, OsobaId, id, chyby);
}

// The log of the issued and posted switches names who switched them on.
QString ZmenaPriznaku(const char* priznak, qint64 id)
{
    return QStringLiteral("Exists(SELECT ID_ZMNPV from TZMNPV index IDX_OBJCT_PRIZNAK_ZMNPV where "
                          "ID_OBJCT_ZMNPV = ID_OBJCT and PRIZNAK_ZMNPV = \"%1\" and HODNOTA_ZMNPV and "
                          "ID_UZIVA_ZMNPV = %2)")
        .arg(QString::fromLatin1(priznak))
        .arg(id);
}

// Two roles are columns of the object itself, the other two are looked up in the change log. An
// unknown role gives an empty text, which the caller must leave out, or the joined condition would
// contain an " and " with nothing after it.
QString VyrazOsoby(const QString& typ, qint64 id)
{
    if (typ == QLatin1String("RaBuZodpovedOsoba"))
        return QStringLiteral(" ID_OWNUSR_OBJCT = %1").arg(id);
    if (typ == QLatin1String("RaBuRefEt"))
        return QStringLiteral(" ID_REFET_OBJCT = %1").arg(id);
    if (typ == QLatin1String("RaBuOsVystavil"))
        return ZmenaPriznaku("VYSTAVEN_DOKLA", id);
    if (typ == QLatin1String("RaBuOsZauctoval"))
        return ZmenaPriznaku("ZAUCTOVAN_DOKLA", id);
    return QString();
}

// An inactive code reads as empty, which the callers take as "this level is not chosen".
QString HodnotaRegionu(const TKFilterParams& params, const QString& jmeno)
{
    const TKFilterParam* p = DejAktivniParam(params, jmeno);
    return p ? p->Value().toString() : QString();
}

bool RegionZapnut(const TKFilterParams& params)
{
    const TKFilterParam* p = DejAktivniParam(params, RegionChecked);
    return p && p->Value().toBool();
}

// The second text carries the column together with its operator, such as "MENA_DOKLA = ", so the
// same helper serves both equality and the ".=" comparison. The value is stored text and goes into
// the SQL only through QuotedSQLStr.
void PridejKlic(TKSpojeniFiltru& vyraz, const TKFilterParams& params, const QString& jmeno, const QString& sloupec)
{
    if (const TKFilterParam* p = DejAktivniParam(params, jmeno))
        vyraz.Pridej(sloupec + QuotedSQLStr(p->Value().toString()));
}

// Called only for classes that have a direction, so the parent object in OTEC_OBJ filters only
// those classes as well.
void VyrazSmeru(TKSpojeniFiltru& vyraz, const TKFilterParams& params, const QString& kodTridy, QStringList* chyby)
{
    if (const TKFilterParam* p = DejAktivniParam(params, DruhDokladu)) {
        // The class "OBDOPEPO" keeps the direction in a column, while under "OBDOSK" each
        // direction is a class of its own, so there the class code is compared.
        const bool pokladna = kodTridy == QLatin1String("OBDOPEPO");
        qint64 smer = 0;
        // An unreadable direction is reported and becomes 0, which ends in the "false" branch
        // below: the list comes out empty rather than unfiltered.
        if (!CeleCisloParametru(*p, smer, chyby))
            smer = 0;
        if (smer == 1)
            vyraz.Pridej(pokladna ? QStringLiteral("PV_PODOK=\"P\"") : QStringLiteral("TRIDA_OBJCT=\"OBDOSKPR\""));
        else if (smer == 2)
            vyraz.Pridej(pokladna ? QStringLiteral("PV_PODOK=\"V\"") : QStringLiteral("TRIDA_OBJCT=\"OBDOSKVY\""));
        else if (smer != 3)
            vyraz.Pridej(QStringLiteral("false"));
    }
    // The ID has passed a strict parse and is above zero, so it is inserted as a plain number.
    if (qint64 id = 0; IdParametru(params, OtecObj, id, chyby))
        vyraz.Pridej(QStringLiteral(" OTEC_OBJCT = %1").arg(id));
}

void PridejStavy(TKSpojeniFiltru& vyraz, const TKFilterParams& params, QStringList* chyby)
{
    for (const TStavDokladu& s : StavyDokladu())
        PridejStav(vyraz, params, s.Parametr, s.Sloupec + QStringLiteral(" = false"), s.Sloupec + QStringLiteral(" = true"),
                   chyby);
}

} // namespace

// Each active parameter adds one fragment and " and " joins them; with nothing active the result
// is empty, which means no filter. Fragments of the special parameters are added only for the
// class codes they belong to, so a value left over from another class does not restrict this one.
QString TDruhFiltruDoklady::Vyraz(const TKFilterParams& params, const QString& kodTridy, QStringList* chyby,
                                  TKSQLConnection*)
{
    TKSpojeniFiltru vyraz(TKSpojeniFiltru::Podminky());
    ProMezeTerminu(params, chyby, [&vyraz](const QString& sloupec, bool horni, TDateTime datum) {
        // Every term column is a moment: the last day counts whole.
        vyraz.Pridej(FragmentTerminu(sloupec, horni) + SQLDatumCas(horni ? 4 : 0, datum));
    });
    QString typ;
    // An unknown role gives no fragment and is skipped without an error.
    if (qint64 id = 0; Osoba(params, typ, id, chyby))
        if (const QString osoba = VyrazOsoby(typ, id); !osoba.isEmpty())
            vyraz.Pridej(osoba);
    PridejStavy(vyraz, params, chyby);
    if (qint64 id = 0; IdParametru(params, IdProtistrana, id, chyby))
        vyraz.Pridej(QStringLiteral("ID_PROTISTRANA_DOLIS = %1").arg(id));
    PridejKlic(vyraz, params, ZpusobDopr, QStringLiteral("ZPUS_DOPR_DOLIS = "));
    // The class is tested first, so for other classes the value is not even parsed and a bad one
    // is not reported.
    if (qint64 id = 0; TDruhFiltruDoklady::JeZaloha(kodTridy) && IdParametru(params, IdSmlouZalis, id, chyby))
        vyraz.Pridej(QStringLiteral("ID_SMLOU_ZALIS = %1").arg(id));
    // The description words this comparison as "begins with", so the stored value works as a
    // prefix and not as the whole number.
    PridejKlic(vyraz, params, VaseCislo, QStringLiteral("VASE_CISLO_DOKLA .= "));
    PridejStav(vyraz, params, ProvizeZuctovana().Parametr, ProvizeZuctovana().Sloupec + QStringLiteral(" = false"),
               ProvizeZuctovana().Sloupec + QStringLiteral(" = true"), chyby);
    if (TDruhFiltruDoklady::MaSmer(kodTridy))
        VyrazSmeru(vyraz, params, kodTridy, chyby);
    // The account of the document's pairing side, in its accounting period.
    if (const TKFilterParam* c = DejAktivniParam(params, DruhUctuChecked); c && c->Value().toBool())
        if (const TKFilterParam* p = DejAktivniParam(params, DruhUctu))
            vyraz.Pridej(QStringLiteral("\"MD\" .=. STRANA_PAROV_DOKLA and ( Dej_Druh_Urozs ( SUBSTRING((CASE "
                                        "STRANA_PAROV_DOKLA WHEN \"M\" THEN UCET_MD_DOKLA ELSE UCET_DAL_DOKLA END) FROM 1 "
                                        "FOR 3), null, IDI_UCOBD_OBJCT ) =  %1 )")
                             .arg(QuotedSQLStr(p->Value().toString())));
    // Needs both the ticked box and an account. An account stored while the box is off has no
    // effect.
    if (const TKFilterParam* c = DejAktivniParam(params, UcetChecked); c && c->Value().toBool())
        if (const TKFilterParam* p = DejAktivniParam(params, Ucet)) {
            // Quoted once and used for both sides, since arg() replaces every %1 in the pattern.
            const QString ucet = QuotedSQLStr(p->Value().toString());
            vyraz.Pridej(QStringLiteral("(UCET_MD_DOKLA .= %1 or UCET_DAL_DOKLA .= %1)").arg(ucet));
        }
    PridejKlic(vyraz, params, Mena, QStringLiteral("MENA_DOKLA = "));
    PridejKlic(vyraz, params, OblastSidla, QStringLiteral("OBLAST_URC_DOKLA = "));
    PridejKlic(vyraz, params, VatNoDokladu, QStringLiteral("VATNO_ACTOR_DOKLA = "));
    if (RegionZapnut(params)) {
        const QStringList kody{HodnotaRegionu(params, RegionStat), HodnotaRegionu(params, RegionKraj),
                               HodnotaRegionu(params, RegionOkres)};
        // A ticked region with no code chosen adds nothing. With the country alone, the function
        // is called with that code and two empty texts.
        if (!kody.join(QString()).isEmpty())
            vyraz.Pridej(QStringLiteral("Je_Kontakt_V_Regionu(ID_ACTOR_DOKLA,%1,%2,%3)")
                             .arg(QuotedSQLStr(kody[0]), QuotedSQLStr(kody[1]), QuotedSQLStr(kody[2])));
    }
    PridejKlic(vyraz, params, UcelDodavky, QStringLiteral("UCEL_DODAV_DOKLA = "));
    PridejKlic(vyraz, params, FormaUhrady, QStringLiteral("FORMA_UHR_PARDO = "));
    // Only the checked state filters; unchecked adds nothing, unlike the states in the array,
    // where 0 asks for the opposite value.
    if (TDruhFiltruDoklady::JeDodaciList(kodTridy))
        if (const TKFilterParam* p = DejAktivniParam(params, ZaraditIst); p && StavParametru(*p, chyby) == 1)
            vyraz.Pridej(QStringLiteral("DL_By_Mel_Byt_zarazen_do_ist(ID_OBJCT)"));
    // The wage specialisation counts only under "M". With "M" and a wage key there are two
    // fragments; with any other key the stored wage key is ignored.
    if (TDruhFiltruDoklady::JeInterni(kodTridy))
        if (const TKFilterParam* p = DejAktivniParam(params, IntdokSpecial)) {
            vyraz.Pridej(QStringLiteral("SPECIALIZACE_DOKLI = ") + QuotedSQLStr(p->Value().toString()));
            if (p->Value().toString() == QLatin1String("M"))
                PridejKlic(vyraz, params, IntdokSpecMzd, QStringLiteral("MZD_SPEC_DOKLI = "));
        }
    return vyraz.Text();
}

namespace {

// The texts contain Czech letters, so the caller has to convert them as UTF-8. The default case
// serves index 4; an index without a column never gets here, because no bound is passed on for it.
const char* PopisTerminu(int index)
{
    switch (index) {
    case 1: return " Datum vystavení je ";
    case 2: return " Datum plnění je ";
    case 3: return " Datum zaúčtování je ";
    default: return " Datum splatnosti je ";
    }
}

// Must know the same roles as VyrazOsoby. A role missing here would filter the list without being
// mentioned in the description.
QString PopisOsoby(const QString& typ)
{
    if (typ == QLatin1String("RaBuZodpovedOsoba"))
        return QStringLiteral(" Zodpovědná osoba je ");
    if (typ == QLatin1String("RaBuRefEt"))
        return QStringLiteral(" Referent aktuální etapy je ");
    if (typ == QLatin1String("RaBuOsVystavil"))
        return QStringLiteral(" Vystavil ");
    if (typ == QLatin1String("RaBuOsZauctoval"))
        return QStringLiteral(" Zaúčtoval ");
    return QString();
}

// The region names, read with the codes bound; empty for a code not listed.
void PopisRegionu(TKSpojeniFiltru& popis, const TKFilterParams& params, TKSQLConnection* session)
{
    if (!RegionZapnut(params))
        return;
    const QString zeme = HodnotaRegionu(params, RegionStat);
    const QString kraj = HodnotaRegionu(params, RegionKraj);
    const QString okres = HodnotaRegionu(params, RegionOkres);
    // Without a session the code itself is shown in place of the name, so a description can be
    // made without the server.
    const auto nazev = [session](const char* sql, const TKSQLArgs& args, const QString& kod) {
        return session ? session->DejSQLStr(QString::fromLatin1(sql), QString(), args) : kod;
    };
    const TKSQLArg argZeme = SQLArgText(QStringLiteral("Zeme"), zeme);
    // A county is looked up together with its country, and a district with both, because the
    // tables are searched by the combined codes. Each level that has a code adds a line of its
    // own.
    const TKSQLArg argKraj = SQLArgText(QStringLiteral("Kraj"), kraj);
    if (!zeme.isEmpty())
        popis.Pridej(QStringLiteral("Stát je \"%1\"")
                         .arg(nazev("SET :Result = (select NAZEV_STATY from TSTATY where ZEME_STATY = :<Zeme)",
                                    {argZeme}, zeme)));
    if (!kraj.isEmpty())
        popis.Pridej(QStringLiteral("Kraj je \"%1\"")
                         .arg(nazev("SET :Result = (select NAZEV_KRAJE from TKRAJE where ZEME_KRAJE = :<Zeme and "
                                    "KRAJ_KRAJE = :<Kraj)",
                                    {argZeme, argKraj}, kraj)));
    if (!okres.isEmpty())
        popis.Pridej(QStringLiteral("Okres je \"%1\"")
                         .arg(nazev("SET :Result = (select NAZEV_OKRSY from TOKRSY where ZEME_OKRSY = :<Zeme and "
                                    "KRAJ_OKRSY = :<Kraj and OKRES_OKRSY = :<Okres)",
                                    {argZeme, argKraj, SQLArgText(QStringLiteral("Okres"), okres)}, okres)));
}

QString TextKlice(const TKFilterParam& p, const char* ciselnik, TKSQLConnection* session)
{
    return TextKliceFiltru(QString::fromLatin1(ciselnik), p.Value().toString(), session);
}

// Gives one line where the condition may have two fragments: under "M" the wage specialisation is
// named instead of the general one, and a fixed text is used when no wage key is chosen.
void PopisSpecializace(TKSpojeniFiltru& popis, const TKFilterParams& params, TKSQLConnection* session)
{
    const TKFilterParam* p = DejAktivniParam(params, IntdokSpecial);
    if (!p)
        return;
    if (p->Value().toString() != QLatin1String("M"))
        popis.Pridej(QStringLiteral("Specializace je \"%1\"").arg(TextKlice(*p, "SPC_INT_DOKL", session)));
    else if (const TKFilterParam* m = DejAktivniParam(params, IntdokSpecMzd))
        popis.Pridej(QStringLiteral("Mzdová specializace je \"%1\"").arg(TextKlice(*m, "MZD_SPEC_DOK", session)));
    else
        popis.Pridej(QStringLiteral("Specializace je \"Mzdový doklad\""));
}

} // namespace

// Runs through the same checks as Vyraz but passes no error list, so a bad value is left out
// quietly here and is told only when the condition is built.
QString TDruhFiltruDoklady::Popis(const TKFilterParams& params, const QString& kodTridy, TKSQLConnection* session)
{
    TKSpojeniFiltru popis(TKSpojeniFiltru::Popisy());
    const int index = Termin(params);
    ProMezeTerminu(params, nullptr, [&](const QString&, bool horni, TDateTime datum) {
        popis.Pridej(QString::fromUtf8(PopisTerminu(index))
                     + (horni ? QStringLiteral("menší nebo rovno ") : QStringLiteral("větší nebo rovno "))
                     + DateToStr(datum));
    });
    QString typ;
    if (qint64 id = 0; Osoba(params, typ, id, nullptr))
        if (const QString osoba = PopisOsoby(typ); !osoba.isEmpty())
            popis.Pridej(osoba + NazevObjektuFiltru(QString::number(id), session));
    // Rows without texts are skipped, so that state filters the list but is not mentioned.
    for (const TStavDokladu& s : StavyDokladu())
        if (!s.Ne.isEmpty())
            PridejStav(popis, params, s.Parametr, s.Ne, s.Ano);
    if (qint64 id = 0; IdParametru(params, IdProtistrana, id, nullptr)) {
        popis.Pridej(QStringLiteral("Protistrana dod.listu je ") + NazevObjektuFiltru(QString::number(id), session));
        // Applies to the next fragment only, whichever parameter that turns out to be. If none
        // follows, nothing is written.
        popis.PristiOddelovac(Zaroven);
    }
    if (const TKFilterParam* p = DejAktivniParam(params, ZpusobDopr))
        popis.Pridej(QStringLiteral("Způsob dopravy ") + TextKlice(*p, "ZPUS_DOPR", session));
    if (qint64 id = 0; TDruhFiltruDoklady::JeZaloha(kodTridy) && IdParametru(params, IdSmlouZalis, id, nullptr)) {
        popis.Pridej(QStringLiteral("Záloha je určena pro objedn. ") + NazevObjektuFiltru(QString::number(id), session));
        popis.PristiOddelovac(Zaroven);
    }
    if (const TKFilterParam* p = DejAktivniParam(params, VaseCislo)) {
        popis.Pridej(QStringLiteral("Vaše číslo začíná na ") + QuotedSQLStr(p->Value().toString()));
        popis.PristiOddelovac(Zaroven);
    }
    PridejStav(popis, params, ProvizeZuctovana().Parametr, ProvizeZuctovana().Ne, ProvizeZuctovana().Ano);
    if (TDruhFiltruDoklady::MaSmer(kodTridy)) {
        if (const TKFilterParam* p = DejAktivniParam(params, DruhDokladu)) {
            // Unreadable text becomes 0 and is described as no document, matching the "false" that
            // the condition uses for it.
            const int smer = p->Value().toInt();
            if (smer == 1)
                popis.Pridej(QStringLiteral("Doklad je příjmový"));
            else if (smer == 2)
                popis.Pridej(QStringLiteral("Doklad je výdajový"));
            else if (smer != 3)
                popis.Pridej(QStringLiteral("žádný doklad"));
        }
        if (qint64 id = 0; IdParametru(params, OtecObj, id, nullptr))
            popis.Pridej(QStringLiteral("Otec objektu je ") + NazevObjektuFiltru(QString::number(id), session));
    }
    if (const TKFilterParam* c = DejAktivniParam(params, DruhUctuChecked); c && c->Value().toBool())
        if (const TKFilterParam* p = DejAktivniParam(params, DruhUctu))
            popis.Pridej(QStringLiteral("Doklad obsahuje \"%1\" ").arg(TextKlice(*p, "DRUH_UCTU", session)));
    if (const TKFilterParam* c = DejAktivniParam(params, UcetChecked); c && c->Value().toBool())
        if (const TKFilterParam* p = DejAktivniParam(params, Ucet))
            popis.Pridej(QStringLiteral("Doklad pracuje s účtem ") + p->Value().toString());
    if (const TKFilterParam* p = DejAktivniParam(params, Mena))
        popis.Pridej(QStringLiteral("Měna doklad = \"%1\"").arg(p->Value().toString()));
    if (const TKFilterParam* p = DejAktivniParam(params, OblastSidla))
        popis.Pridej(QStringLiteral("Oblast sídla partnera je \"%1\"").arg(p->Value().toString()));
    if (const TKFilterParam* p = DejAktivniParam(params, VatNoDokladu))
        popis.Pridej(QStringLiteral("DIČ aktéra dokladu = \"%1\"").arg(p->Value().toString()));
    PopisRegionu(popis, params, session);
    if (const TKFilterParam* p = DejAktivniParam(params, UcelDodavky))
        popis.Pridej(QStringLiteral("Účel dodávky ") + TextKlice(*p, "UCEL_DODAV", session));
    if (const TKFilterParam* p = DejAktivniParam(params, FormaUhrady)) {
        popis.Pridej(QStringLiteral("Forma úhrady ") + TextKlice(*p, "FORMA_UHR", session));
        popis.PristiOddelovac(Zaroven);
    }
    // Described only in the checked state, the one state in which the condition filters on it.
    if (TDruhFiltruDoklady::JeDodaciList(kodTridy))
        if (const TKFilterParam* p = DejAktivniParam(params, ZaraditIst); p && StavParametru(*p, nullptr) == 1)
            popis.Pridej(QStringLiteral("Mělo by se zařadit do agendy Intrastat"));
    if (TDruhFiltruDoklady::JeInterni(kodTridy))
        PopisSpecializace(popis, params, session);
    return popis.Text();
}

// Starts from the caller's list and adds columns that active parameters refer to. A new condition
// on a column the list may not contain needs an entry here as well.
QString TDruhFiltruDoklady::Pole(const TKFilterParams& params, const QString& pole, const QString&, TKSQLConnection*)
{
    QString sloupce = pole;
    const auto pridej = [&sloupce](const QString& sloupec) { PridejDoSeznamu(sloupce, sloupec, false); };
    const auto aktivni = [&params](const QString& jmeno) { return DejAktivniParam(params, jmeno) != nullptr; };
    // With both dates set this runs twice for the same column.
    ProMezeTerminu(params, nullptr, [&](const QString& sloupec, bool, TDateTime) { pridej(sloupec); });
    // The two roles answered from the change log add no column, because their condition is a
    // subquery. The role alone decides here, even when no person is chosen.
    if (const TKFilterParam* p = DejAktivniParam(params, OsobaTyp)) {
        if (p->Value().toString() == QLatin1String("RaBuZodpovedOsoba"))
            pridej(QStringLiteral("ID_OWNUSR_OBJCT"));
        else if (p->Value().toString() == QLatin1String("RaBuRefEt"))
            pridej(QStringLiteral("ID_REFET_OBJCT"));
    }
    for (const TStavDokladu& s : StavyDokladu())
        if (aktivni(s.Parametr) && s.Sloupec != QLatin1String("VYROVNAN_PARDO"))
            pridej(s.Sloupec);
    if (aktivni(ProvizeZuctovana().Parametr))
        pridej(ProvizeZuctovana().Sloupec);
    // Parameters that need exactly one column each. The region maps to the actor's ID because that
    // is the column its condition hands to the region function. The pairs hold the addresses of
    // the name constants, not copies.
    const std::array<std::pair<const QString*, const char*>, 9> dalsi{{{&IdProtistrana, "ID_PROTISTRANA_DOLIS"},
                                                                       {&ZpusobDopr, "ZPUS_DOPR_DOLIS"},
                                                                       {&VaseCislo, "VASE_CISLO_DOKLA"},
                                                                       {&Mena, "MENA_DOKLA"},
                                                                       {&VatNoDokladu, "VATNO_ACTOR_DOKLA"},
                                                                       {&RegionChecked, "ID_ACTOR_DOKLA"},
                                                                       {&OtecObj, "OTEC_OBJCT"},
                                                                       {&UcelDodavky, "UCEL_DODAV_DOKLA"},
                                                                       {&FormaUhrady, "FORMA_UHR_PARDO"}}};
    // Both parameters must be active, and both columns are needed since the condition looks for
    // the account on either side.
    if (aktivni(UcetChecked) && aktivni(Ucet)) {
        pridej(QStringLiteral("UCET_MD_DOKLA"));
        pridej(QStringLiteral("UCET_DAL_DOKLA"));
    }
    for (const auto& [jmeno, sloupec] : dalsi)
        if (aktivni(*jmeno))
            pridej(QString::fromLatin1(sloupec));
    return sloupce;
}

// The single place that links a term index to its column: 1 gives the issue date, 4 the due date.
// The empty result for other values is what makes the callers report a mismatch, so a new index
// needs its case here and its text in PopisTerminu.
QString TDruhFiltruDoklady::SloupecTerminu(int index)
{
    switch (index) {
    case 1: return QStringLiteral("DAT_VYSTAV_DOKLA");
    case 2: return QStringLiteral("DAT_PLNENI_DOKLA");
    case 3: return QStringLiteral("DAT_ZAUCT_DOKLA");
    case 4: return QStringLiteral("DAT_SPLAT_PARDO");
    default: return QString();
    }
}

// "OBDOPEPO" must match exactly, while "OBDOSK" also covers the longer codes below it, such as
// "OBDOSKPR".
bool TDruhFiltruDoklady::MaSmer(const QString& kodTridy)
{
    return kodTridy == QLatin1String("OBDOPEPO") || kodTridy.startsWith(QLatin1String("OBDOSK"));
}

// A prefix test, so classes derived from this code are included, as in the two tests that follow.
bool TDruhFiltruDoklady::JeDodaciList(const QString& kodTridy)
{
    return kodTridy.startsWith(QLatin1String("OBDODL"));
}

bool TDruhFiltruDoklady::JeZaloha(const QString& kodTridy)
{
    return kodTridy.startsWith(QLatin1String("OBDOZL"));
}

bool TDruhFiltruDoklady::JeInterni(const QString& kodTridy)
{
    return kodTridy.startsWith(QLatin1String("OBDOIN"));
}

// Returns the same object on every call, which matters because the registry stores and compares
// addresses. The members of TFunkce are filled by position, so their order has to follow the
// declaration of the struct. With the code "OBDO" a longer code such as "OBDODL" reaches this kind
// after one cut, unless a closer kind is registered.
const TDruhFiltru& TDruhFiltruDoklady::Druh()
{
    static const TDruhFiltru druh({QStringLiteral("OBDO"), Deklaruj, Vyraz, Popis, Pole});
    return druh;
}
