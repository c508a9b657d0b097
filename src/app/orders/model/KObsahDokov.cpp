/*
 * Decides what a document's row grid filters, shows, colours and allows, and builds or runs the
 * SQL behind it. The rule functions work from plain strings and state structs; only
 * NactiDokladObsahu, UlozPoradi, SmazRadky and PrvniDokladSeStromem reach the database, through
 * the session the caller passes. The lasting state is held in TKFiltryObsahu, whose two parallel
 * arrays keep the condition and the description of a filter under the same index. For a reorder,
 * NovePoradi works out the changed numbers and UlozPoradi writes them. Values enter SQL text only
 * quoted or turned into numbers; elsewhere they are bound as parameters.
 */
#include "app/orders/model/KObsahDokov.h"

#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/KSystemUtils.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/data/TDataSet.h"
#include "platform/data/TField.h"

#include <QHash>
#include <QStringList>
#include <QLocale>
#include <algorithm>

// ---- Filters --------------------------------------------------------------------------------

namespace {

// The order must match the values of TFiltrObsahu, because Prepni turns the position found here
// straight into the enum. The last two names stand for filters that ignore the row's value:
// STAV_OBJED_DOKOV switches SkrytZrusene and ID_DOLIS_DOKOV switches PouzeNonDL.
const QString PoleFiltru[] = {QStringLiteral("DOPORUCENI_DOKOV"), QStringLiteral("UCEL_DODAVKY_DOKOV"),
                              QStringLiteral("STAV_OBJED_DOKOV"), QStringLiteral("ID_DOLIS_DOKOV")};

} // namespace

// Each result is one condition ready to be joined by "and". For Ucel with the value VS it compares
// UCEL_DODAVKY_DOKOV with the quoted literal VS. The argument skrytZrusene matters to PouzeNonDL
// alone.
QString TKFiltryObsahu::Podminka(TFiltrObsahu filtr, const QString& hodnota, bool skrytZrusene)
{
    switch (filtr) {
    case TFiltrObsahu::Doporuceni:
        return QStringLiteral("DOPORUCENI_DOKOV = ") + QuotedSQLStr(hodnota);
    case TFiltrObsahu::Ucel:
        return QStringLiteral("UCEL_DODAVKY_DOKOV = ") + QuotedSQLStr(hodnota);
    case TFiltrObsahu::SkrytZrusene:
        return QStringLiteral("not ( STAV_OBJED_DOKOV in (\"X\",\"V\") )");
    case TFiltrObsahu::PouzeNonDL:
        // When the hide filter is already on, its own condition excludes state X, so the exclusion
        // is left out here. The parentheses keep the text one unit when Spoj joins it with others.
        return QStringLiteral("(ID_DOLIS_DOKOV = null ") +
               (skrytZrusene ? QString() : QStringLiteral(" and STAV_OBJED_DOKOV <> \"X\"")) + QStringLiteral(")");
    }
    // Reached only for a number outside the enum; an empty condition counts as a filter that is
    // not set.
    return {};
}

// Takes the display text, not the stored value, since the result is read by the user. Prepni
// stores it under the same index as the condition, so a new filter needs a branch in both
// functions.
QString TKFiltryObsahu::PopisFiltru(TFiltrObsahu filtr, const QString& zobrazeni)
{
    switch (filtr) {
    case TFiltrObsahu::Doporuceni:
        return QStringLiteral("Doporučení je \"") + zobrazeni + u'"';
    case TFiltrObsahu::Ucel:
        return QStringLiteral("Účel dodávky je \"") + zobrazeni + u'"';
    case TFiltrObsahu::SkrytZrusene:
        return QStringLiteral("Položka není zrušena ani vykryta");
    case TFiltrObsahu::PouzeNonDL:
        return QStringLiteral("Položka nefiguruje v DL");
    }
    return {};
}

void TKFiltryObsahu::Prepni(const QString& pole, const QString& hodnota, const QString& zobrazeni)
{
    const auto* konec = std::end(PoleFiltru);
    // The table holds upper-case names, so the caller's field name is raised first and may come in
    // any case.
    const auto* nalez = std::find(std::begin(PoleFiltru), konec, pole.toUpper());
    if (nalez == konec)
        return;
    const int i = int(nalez - std::begin(PoleFiltru));
    // A filter that is on goes off whatever value comes in; a new value does not replace the old
    // one. After a call with purpose VS, a call with NS only clears the filter, and a third call
    // is needed to set NS.
    if (!FPodminky[i].isEmpty()) {
        FPodminky[i].clear();
        FPopisy[i].clear();
        return;
    }
    const auto filtr = TFiltrObsahu(i);
    // The text is built once, at the moment of switching on, and SkrytZrusene is consulted as it
    // stands then. The result is never empty for the four known filters, which JeNastaven relies
    // on: a non-empty condition is the only mark that a filter is on.
    FPodminky[i] = Podminka(filtr, hodnota, JeNastaven(TFiltrObsahu::SkrytZrusene));
    FPopisy[i] = PopisFiltru(filtr, zobrazeni);
}

void TKFiltryObsahu::Zrus()
{
    // Both arrays are emptied together, otherwise Popis would describe filters that Filtr no
    // longer applies.
    FPodminky = {};
    FPopisy = {};
}

bool TKFiltryObsahu::JeNejaky() const
{
    return std::any_of(FPodminky.begin(), FPodminky.end(), [](const QString& p) { return !p.isEmpty(); });
}

namespace {

// Skips empty parts, so no stray joining word appears at the start, the end or between two others.
// Parts follow the enum's order, not the order in which the user switched them on; with nothing
// set the result is empty.
QString Spoj(const std::array<QString, 4>& casti, const QString& spojka)
{
    QStringList neprazdne;
    for (const QString& c : casti)
        if (!c.isEmpty())
            neprazdne << c;
    return neprazdne.join(spojka);
}

} // namespace

QString TKFiltryObsahu::Filtr() const
{
    return Spoj(FPodminky, QStringLiteral(" and "));
}

QString TKFiltryObsahu::Popis() const
{
    return Spoj(FPopisy, QStringLiteral("  a zároveň  "));
}

// ---- Enabled actions -----------------------------------------------------------------------

TAkceObsahu DejAkceObsahu(const TStavObsahu& s)
{
    // All flags start as false, so a closed document keeps every enabling flag off, while the
    // visibility flags and delete texts are still filled in below.
    TAkceObsahu a;
    const bool pokryty = s.StavRadku.left(1).toUpper() == QLatin1String("V");
    const bool zruseny = JeZrusenyRadek(s.StavRadku);
    if (s.Otevreno) {
        if (s.DruhDokladu) {
            // A delivery note is locked by being issued, an order by being finished. An issued
            // order that is not finished can therefore still have rows inserted and edited.
            a.Vlozit = !s.Vystaven;
            a.Upravit = !s.Vystaven && !s.Prazdny;
            a.Smazat = !s.Prazdny && !s.Vystaven && !pokryty;
        } else {
            a.Vlozit = !s.Ukoncena;
            a.Upravit = !s.Prazdny && !s.Ukoncena;
            // Vystaven is deliberately absent from this test: in an issued order the same action
            // stays enabled and cancels or restores the row, as the texts chosen below say. A
            // covered row (state V) is excluded in both branches.
            a.Smazat = !s.Prazdny && !pokryty && !s.Ukoncena;
            a.GenVyrobSpotrebu = !s.Ukoncena && s.UcelRadku.trimmed() == QLatin1String("VS");
            a.ResetPodStrom = !s.Ukoncena && s.MaProdukt;
        }
        // Delete-all follows the current row: if that row is covered, both actions are off.
        a.SmazatVse = a.Smazat;
        a.Zobrazit = !s.Prazdny;
    }
    // Must come before the tree-mode block. Pasting takes the insert right as it was before tree
    // mode clears it, so it stays enabled in the tree while plain insertion does not.
    a.ZeSchranky = a.Vlozit;
    if (s.RezimStromu) {
        a.Vlozit = a.Smazat = a.SmazatVse = false;
    }
    // Visibility is set apart from enabling: an action may be visible yet disabled, for example
    // delete-all in an unissued document with no rows.
    a.SmazatVseViditelne = !s.Vystaven;
    a.GenVyrobSpotrebuViditelne = s.DruhObsahu == 5;
    a.ResetPodStromViditelne = s.DruhObsahu == 5 && s.RezimStromu;
    a.PosunViditelne = !s.RezimStromu;
    // The text depends on the document first and the row second: issued with a cancelled row
    // offers restoring, issued with another row offers cancelling, and an unissued document offers
    // deleting whatever the row's state.
    if (s.Vystaven && zruseny) {
        a.SmazatTitulek = QStringLiteral("Obnovit zrušenou položku");
        a.SmazatDotaz = QStringLiteral("Řádek: %s\r\n\r\nOpravdu chcete tento řádek obnovit ?");
    } else if (s.Vystaven) {
        a.SmazatTitulek = QStringLiteral("Zrušit položku");
        a.SmazatDotaz = QStringLiteral("Řádek: %s\r\n\r\nOpravdu chcete tento řádek zrušit ?");
    } else {
        a.SmazatTitulek = QStringLiteral("Smazat položku");
        a.SmazatDotaz = QStringLiteral("Řádek: %s\r\n\r\nOpravdu chcete tento řádek smazat ?");
    }
    return a;
}

// ---- Columns and colours ---------------------------------------------------------------------

const QStringList& SloupceSPravidlem()
{
    // Names exactly the columns that JeSloupecViditelny has a branch for. A branch added there
    // needs its column here too, and the reverse.
    static const QStringList sloupce{
        QStringLiteral("ID_DOLIS_DOKOV"),        QStringLiteral("ID_OBJED_DOKOV"),
        QStringLiteral("DOPORUCENI_DOKOV"),      QStringLiteral("MNOZ_BLOKOV_DOKOV"),
        QStringLiteral("PRIJMY_BUDOU_DOKOV"),    QStringLiteral("CENA_OBJED_DOKOV"),
        QStringLiteral("CENA_OBJ_CELK_DOKOV"),   QStringLiteral("CENA_KALKNAK_CELK_DOKOV"),
        QStringLiteral("CASTKA_DOCEN_DOKOV"),    QStringLiteral("CASTKA_FAKT_DOKOV"),
        QStringLiteral("CASTKA_SKLAD_DOKOV"),    QStringLiteral("ID_PRIM_DODAVATEL_PRODU"),
        QStringLiteral("MNOZ_DOOBJEDNAT_DOKOV"), QStringLiteral("KOD_PRODU"),
        QStringLiteral("MNOZ_SKLADEM_PRODU"),    QStringLiteral("IDENT_PROCI")};
    return sloupce;
}

// Compares the name in upper case and returns at the first match. Kinds 1 and 2 show the
// delivery-note column's counterpart, ID_OBJED_DOKOV, kinds 3 and 4 show ID_DOLIS_DOKOV, kind 5
// shows neither and kind 6 shows both.
bool JeSloupecViditelny(const QString& sloupec, const TNastaveniSloupcu& n)
{
    const int k = n.DruhObsahu;
    const QString s = sloupec.toUpper();
    if (s == QLatin1String("ID_DOLIS_DOKOV"))
        return k != 1 && k != 2 && k != 5;
    if (s == QLatin1String("ID_OBJED_DOKOV"))
        return k != 3 && k != 4 && k != 5;
    if (s == QLatin1String("DOPORUCENI_DOKOV"))
        return k == 3 || k == 4 || k == 5;
    if (s == QLatin1String("MNOZ_BLOKOV_DOKOV")) {
        // Only the first letter of the setting counts, in any case; an empty setting hides the
        // column.
        const QString zpusob = n.ZpusobBlokaci.left(1).toUpper();
        return (zpusob == QLatin1String("D") || zpusob == QLatin1String("R")) && k != 5;
    }
    if (s == QLatin1String("PRIJMY_BUDOU_DOKOV"))
        return k == 3 || k == 5;
    if (s == QLatin1String("CENA_OBJED_DOKOV") || s == QLatin1String("CENA_OBJ_CELK_DOKOV"))
        return k != 5;
    if (s == QLatin1String("CENA_KALKNAK_CELK_DOKOV"))
        return k != 5 && !n.Vystaven;
    if (s == QLatin1String("CASTKA_DOCEN_DOKOV") || s == QLatin1String("CASTKA_FAKT_DOKOV") ||
        s == QLatin1String("CASTKA_SKLAD_DOKOV")) {
        // The three amount columns share one rule: rows kind 1 and a header purpose of PZ or ES.
        // Blanks around the purpose are dropped, but its case must match.
        const QString ucel = n.UcelHlavicky.trimmed();
        return k == 1 && (ucel == QLatin1String("PZ") || ucel == QLatin1String("ES"));
    }
    if (s == QLatin1String("ID_PRIM_DODAVATEL_PRODU"))
        return n.PrimDodavatel;
    if (s == QLatin1String("MNOZ_DOOBJEDNAT_DOKOV"))
        return n.MnozDoobjednat;
    // Product code and stock are shown in the grid only while the quick view is hidden; the
    // partner's code below also needs the KodCizi setting.
    if (s == QLatin1String("KOD_PRODU") || s == QLatin1String("MNOZ_SKLADEM_PRODU"))
        return !n.NahledViditelny;
    if (s == QLatin1String("IDENT_PROCI"))
        return !n.NahledViditelny && n.KodCizi;
    return true;
}

const QStringList& VychoziSloupce()
{
    // The position in the list is the column's place in the grid. It contains every column of
    // SloupceSPravidlem plus six that have no rule, so a column listed here may still be hidden by
    // JeSloupecViditelny.
    static const QStringList sloupce{
        QStringLiteral("NAZEV_DOKOV"),          QStringLiteral("KOD_PRODU"),
        QStringLiteral("IDENT_PROCI"),          QStringLiteral("MNOZ_DL_DOKOV"),
        QStringLiteral("MER_JED_ZAKL_DOKOV"),   QStringLiteral("STAV_OBJED_DOKOV"),
        QStringLiteral("UCEL_DODAVKY_DOKOV"),   QStringLiteral("DOPORUCENI_DOKOV"),
        QStringLiteral("VYPORADAN_DOKOV"),      QStringLiteral("MNOZ_BLOKOV_DOKOV"),
        QStringLiteral("MNOZ_SKLADEM_PRODU"),   QStringLiteral("MNOZ_DOOBJEDNAT_DOKOV"),
        QStringLiteral("CENA_OBJED_DOKOV"),     QStringLiteral("CENA_OBJ_CELK_DOKOV"),
        QStringLiteral("CENA_KALKNAK_CELK_DOKOV"), QStringLiteral("PRIJMY_BUDOU_DOKOV"),
        QStringLiteral("CASTKA_SKLAD_DOKOV"),   QStringLiteral("CASTKA_FAKT_DOKOV"),
        QStringLiteral("CASTKA_DOCEN_DOKOV"),   QStringLiteral("ID_DOLIS_DOKOV"),
        QStringLiteral("ID_OBJED_DOKOV"),       QStringLiteral("ID_PRIM_DODAVATEL_PRODU")};
    return sloupce;
}

QString TitulekSloupce(const QString& sloupec)
{
    // Keys must be upper case, because the lookup raises the given name before searching. Built
    // once, on the first call.
    static const QHash<QString, QString> titulky{
        {QStringLiteral("VYPORADAN_DOKOV"), QStringLiteral("Vypořádán")},
        {QStringLiteral("VYPOR_UPL_DOKOV"), QStringLiteral("Vypořádán")},
        {QStringLiteral("MNOZ_BLOKOV_DOKOV"), QStringLiteral("Blokováno")},
        {QStringLiteral("DOPORUCENI_DOKOV"), QStringLiteral("Doporučení")},
        {QStringLiteral("OK_DODAV_DOKOV"), QStringLiteral("Dodání potvrzeno")},
        {QStringLiteral("PROD_CENA_DOKOV"), QStringLiteral("Ceníková cena")},
        {QStringLiteral("CASTKA_SKLAD_DOKOV"), QStringLiteral("Ve skladu")},
        {QStringLiteral("CASTKA_FAKT_DOKOV"), QStringLiteral("Fakturováno")},
        {QStringLiteral("CASTKA_DOCEN_DOKOV"), QStringLiteral("Doceněno")},
        {QStringLiteral("MNOZ_SKLADEM_PRODU"), QStringLiteral("Skladem")},
        {QStringLiteral("KOD_PRODU"), QStringLiteral("Kód produktu")},
        {QStringLiteral("ZPUS_ZDAN_PRODU"), QStringLiteral("Zdanění")},
        {QStringLiteral("ID_PRIM_DODAVATEL_PRODU"), QStringLiteral("Hlavní dodavatel")},
        {QStringLiteral("IDENT_PROCI"), QStringLiteral("Kód partnera")},
        {QStringLiteral("MNOZ_DOOBJEDNAT_DOKOV"), QStringLiteral("Doobjednat")},
        {QStringLiteral("MER_JED_ZAKL_DOKOV"), QStringLiteral("Jednotka")},
        {QStringLiteral("MER_JED_ALTER_DOKOV"), QStringLiteral("Alt. jednotka")},
        {QStringLiteral("MNOZ_DL_ALT_DOKOV"), QStringLiteral("Množství v alt. jednotce")},
        {QStringLiteral("CENA_OBJ_CELK_DOKOV"), QStringLiteral("Cena celkem")},
        {QStringLiteral("CENA_KALKNAK_CELK_DOKOV"), QStringLiteral("Kalk. náklady celkem")},
        {QStringLiteral("PRIJMY_BUDOU_DOKOV"), QStringLiteral("Příjmy budou")}};
    return titulky.value(sloupec.toUpper());
}

QChar BarvaStavu(const QString& stav)
{
    // The first letter decides, in any case, and leading blanks are not removed. States such as X
    // and V fall through to the null character, meaning no colour.
    const QString s = stav.left(1).toUpper();
    if (s.isEmpty() || s == QLatin1String("N"))
        return QLatin1Char('N');
    if (s == QLatin1String("O") || s == QLatin1String("P"))
        return QLatin1Char('O');
    return QChar();
}

bool JeZrusenyRadek(const QString& stav)
{
    return stav.left(1).toUpper() == QLatin1String("X");
}

// ---- Statements ------------------------------------------------------------------------------

namespace ObsahDokovSql {

namespace {

// A Boolean setting of the document's class as TKGlobInfo reads one:
// "TRUE" or "ANO" in any case, blanks aside; missing is false.
QString NastaveniTridy(const char* promenna, const char* jako)
{
    // Makes one result column of StavDokladu; the second argument becomes its alias. TRIDA_OBJCT
    // is the section, so the setting is looked up for the class of the document being read. Both
    // arguments go into the SQL text unquoted by the code, so pass only constants.
    return QStringLiteral("  Exists(SELECT * from TGLINF where SEKCE_GLINF = TRIDA_OBJCT and PROMENNA_GLINF = \"%1\" and "
                          "Upper(trim(HODNOTA_GLINF)) in (\"TRUE\", \"ANO\")) as %2")
        .arg(QLatin1String(promenna), QLatin1String(jako));
}

} // namespace

// The aliases are the names NactiDokladObsahu reads by, so rename them in both places.
// ZPUSOB_BLOKACI comes from the fixed section OBPD, unlike the three Boolean settings, which
// belong to the document's class.
const QString StavDokladu =
    QStringLiteral("SELECT TRIDA_OBJCT, CISLO_OBJCT, U_Povol_Strom_Obs_Dokov(ID_OBJCT) as POVOL_STROM,\r\n"
                   "  (SELECT UKONCENA_SMLOU from TSMLOU where ID_SMLOU = ID_OBJCT) as UKONCENA_SMLOU,\r\n"
                   "  (SELECT HODNOTA_GLINF from TGLINF where SEKCE_GLINF = \"OBPD\" and PROMENNA_GLINF = "
                   "\"ZPUSOB_BLOKACI\") as ZPUSOB_BLOKACI,\r\n") +
    NastaveniTridy("ZOBR_PRIM_DODAV_V_OBSAHU", "PRIM_DODAV") + QStringLiteral(",\r\n") +
    NastaveniTridy("ZOBR_MNOZ_DOOBJED_V_OBSAHU", "MNOZ_DOOBJED") + QStringLiteral(",\r\n") +
    NastaveniTridy("ZOBR_KOD_CIZI_V_OBSAHU", "KOD_CIZI") + QStringLiteral("\r\nfrom TOBJCT where ID_OBJCT = :<IdObjct");
// The inner select computes a count and two quantities for each class listed under the purpose;
// the outer one exists so that these computed columns can be tested by name. A class with both
// quantities zero stays only when NUTNY_UDOTR is set.
const QString DruhyRadky = QStringLiteral(
    "select * from \r\n"
    "   (select TRIDA_UDOTR, \r\n"
    "           (select user count(ID_DOKLA_DOKOB) from TDOKOB, TOBJCT where ID_DOKOV_DOKOB=:<IdDokov and "
    "ID_OBJCT=ID_DOKLA_DOKOB and TRIDA_OBJCT=TRIDA_UDOTR) as POCET_RADKU_UDOTR,\r\n"
    "           Mnoz_Okolo_pro_Radek_Dokov(TRIDA_UDOTR, :<IdDokov, 'P', false) as MNOZ_POZAD_UDOTR,\r\n"
    "           Mnoz_Okolo_pro_Radek_Dokov(TRIDA_UDOTR, :<IdDokov, 'S', false) as MNOZ_SKUT_UDOTR,\r\n"
    "           NUTNY_UDOTR\r\n"
    "    from TUDOTR\r\n"
    "    where UCEL_DODAV_UDOTR = :<UcelDodav  )\r\n"
    "where \r\n"
    "   not ( TRIDA_UDOTR .= 'OBDODL' ) and\r\n"
    "   ( MNOZ_POZAD_UDOTR<>0 or MNOZ_SKUT_UDOTR<>0 or NUTNY_UDOTR )");
// Lists the individual TDOKOB rows tied to one row, limited to documents of the class bound as
// TridaObjct. That class corresponds to TRIDA_UDOTR in a line of DruhyRadky.
const QString Rozpis = QStringLiteral(
    "SELECT USER\r\n"
    "  CISLO_OBJCT, VYSTAVEN_DOKLA, MNOZ_DOKOB, \r\n"
    "  CASTKA_ZAKL_DOKOB, CASTKA_DPH_DOKOB, DAT_VZNIK_OBJCT, ID_DOKLA, ID_DOKOB\r\n"
    "from \r\n"
    "  TDOKOB, TDOKLA, TOBJCT\r\n"
    "where \r\n"
    "  ID_DOKOV_DOKOB=:<IdDokov and \r\n"
    "  ID_DOKLA=ID_DOKLA_DOKOB and \r\n"
    "  ID_OBJCT=ID_DOKLA and \r\n"
    "  TRIDA_OBJCT=:<TridaObjct");
const QString DoplnUdaje = QStringLiteral("SELECT \r\n  TDOKOW.* \r\nfrom \r\n  TDOKOW \r\nwhere \r\n  ID_DOKOW =:IdDokow");
// Searches downwards: the bound row is the parent, and the order is taken from an NS row beneath
// it. LIMIT 1 keeps the result a single value when several such rows exist.
const QString ProtiObjDodavatel = QStringLiteral(
    "SET :Result = (SELECT BigInt2Str(ID_OBJED_DOKOV) from TDOKOV index IDX_ID_MASTER_UCEL_STAV_DOKOV where "
    "UCEL_DODAVKY_DOKOV = \"NS\" and ID_MASTER_DOKOV = :<IdDokov LIMIT 1 )");
// Here the bound row is the one whose order is wanted, so HledaniProtiObjednavky passes the
// parent's id. The parameter has the same name as in ProtiObjDodavatel, which lets the caller bind
// both alike.
const QString ProtiObjZakaznik =
    QStringLiteral("SET :Result = (SELECT BigInt2Str(ID_OBJED_DOKOV) from TDOKOV where ID_DOKOV = :<IdDokov )");
const QString SerioveCislo = QStringLiteral("SET :Result = (SELECT SERIAL_NO_PREDM from TPREDM where ID_PREDM = :<IdPredm);");
const QString PravoZapisu = QStringLiteral("SET :Result = Pravo_Objct_Uziv(:<IdObjct, \"W\")");
const QString PravoCteni = QStringLiteral("SET :Result = Pravo_Objct_Uziv(:<IdObjct, \"R\")");
// The stock is a subselect rather than a join, so a product without a stock card still returns its
// row with DEC_MNOZ_PRODU.
const QString NaSklade = QStringLiteral(
    "SELECT (SELECT ZUST_MNOZ_VASKL from TVAZBY, TVASKL where ID_ROLES_VAZBY = 178 and ID_A_VAZBY = ID_PRODU and "
    "ID_B_VAZBY = :<IdSkladu and ID_VASKL = ID_VAZBY) as ZUST_MNOZ, DEC_MNOZ_PRODU from TPRODU where ID_PRODU = :<IdProdu");
const QString Zavazna =
    QStringLiteral("SET :Result = (SELECT START_SMLOU is not null from TSMLOU where ID_SMLOU = :<IdSmlou)");
// A bare condition on TRIDA_UDOTR, a column the rows of DruhyRadky carry.
const QString BezSkladovychDokladu = QStringLiteral("not (TRIDA_UDOTR .= \"OBDOSK\")");

} // namespace ObsahDokovSql

TDokladObsahu NactiDokladObsahu(TKSQLConnection& session, const QString& id)
{
    TDokladObsahu doklad;
    // An invalid id ends here without a query; the empty Id in the result is how the caller
    // recognises that nothing was loaded.
    if (!JePlatneId(id))
        return doklad;
    TKCteni cteni(&session, ObsahDokovSql::StavDokladu, {SQLArgId(QStringLiteral("IdObjct"), id)});
    TDataSet& d = cteni.Data();
    if (d.IsEmpty())
        return doklad;
    // The lambda reads through a reference to the data set owned by cteni, so it must not outlive
    // this function.
    const auto text = [&d](const char* pole) { return d.FieldByName(QLatin1String(pole))->AsString().trimmed(); };
    // Set only once a row has been found, so a filled Id means the other fields were read as well.
    doklad.Id = id;
    doklad.KodTridy = text("TRIDA_OBJCT");
    doklad.Cislo = text("CISLO_OBJCT");
    const QString strom = text("POVOL_STROM");
    // A blank answer counts as N; otherwise only the first character is kept, in upper case.
    doklad.PovoleniStromu = strom.isEmpty() ? QLatin1Char('N') : strom.at(0).toUpper();
    const TField* ukoncena = d.FieldByName(QStringLiteral("UKONCENA_SMLOU"));
    // The subselect gives null when TSMLOU has no record for the document, and that is taken as
    // not finished.
    doklad.Ukoncena = !ukoncena->IsNull() && ukoncena->AsBoolean();
    doklad.ZpusobBlokaci = d.FieldByName(QStringLiteral("ZPUSOB_BLOKACI"))->AsString();
    doklad.PrimDodavatel = d.FieldByName(QStringLiteral("PRIM_DODAV"))->AsBoolean();
    doklad.MnozDoobjednat = d.FieldByName(QStringLiteral("MNOZ_DOOBJED"))->AsBoolean();
    doklad.KodCizi = d.FieldByName(QStringLiteral("KOD_CIZI"))->AsBoolean();
    return doklad;
}

QString FiltrStromu(const QString& kodTridy, const QString& idDokladu)
{
    // The id is digits only (IdNaCislo refuses anything else).
    const QString id = QString::number(IdNaCislo(idDokladu));
    // A class beginning with OBDMSM selects by the order column, any other by the delivery-note
    // column. With id 15 and such a class the filter begins with ID_OBJED_DOKOV = 15.
    return (kodTridy.startsWith(QLatin1String("OBDMSM")) ? QStringLiteral("ID_OBJED_DOKOV")
                                                           : QStringLiteral("ID_DOLIS_DOKOV")) +
           QStringLiteral(" = ") + id + QStringLiteral(" and STAV_OBJED_DOKOV<>\"X\"");
}

QString PodminkaRadku(const QString& idDokov)
{
    // The id goes into the text without quotes, so it must pass through IdNaCislo and come out as
    // a plain number.
    return QStringLiteral("ID_DOKOV=") + QString::number(IdNaCislo(idDokov));
}

QString SqlProhozeniPoradi(const TRadekPoradi& radek, const TRadekPoradi& soused)
{
    // Each row receives the other's number: with row 12 at 3 and neighbour 20 at 4, row 12 gets 4
    // and row 20 gets 3. The numbers are those the caller holds, not read again from the table, so
    // stale ones would be written back. All four values are filled in by one arg call and must
    // keep this order.
    return QStringLiteral("UPDATE TDOKOV SET PORADI_DOKOV = %1 WHERE ID_DOKOV = %2;\r\n"
                          "UPDATE TDOKOV SET PORADI_DOKOV = %3 WHERE ID_DOKOV = %4;")
        .arg(QString::number(soused.Poradi), QString::number(IdNaCislo(radek.IdDokov)), QString::number(radek.Poradi),
             QString::number(IdNaCislo(soused.IdDokov)));
}

// Rows shown with numbers 5, 2, 9 have the sorted set 2, 5, 9: the first row gets 2, the second 5,
// and the third is left out because it already has 9. No new number is invented, so duplicates
// stay duplicates, and an empty input gives an empty result.
std::vector<TRadekPoradi> NovePoradi(const std::vector<TRadekPoradi>& zobrazene)
{
    std::vector<int> cisla;
    cisla.reserve(zobrazene.size());
    for (const TRadekPoradi& r : zobrazene)
        cisla.push_back(r.Poradi);
    std::sort(cisla.begin(), cisla.end());
    std::vector<TRadekPoradi> zmeny;
    for (size_t i = 0; i < zobrazene.size(); ++i)
        if (zobrazene[i].Poradi != cisla[i])
            zmeny.push_back({zobrazene[i].IdDokov, cisla[i]});
    return zmeny;
}

const QString TextBezPravaPosunu =
    QStringLiteral("Řádky nelze posouvat, nemáte právo pro editaci tohoto objektu.");

void UlozPoradi(TKSQLConnection& session, const QString& idDokladu, const std::vector<TRadekPoradi>& poradi)
{
    // The right is checked before the transaction opens, so a refusal leaves nothing to roll back.
    // It is checked even when the list of changes is empty.
    if (!session.DejSQLBool(ObsahDokovSql::PravoZapisu, false, {SQLArgId(QStringLiteral("IdObjct"), idDokladu)}))
        throw ExceptLumravia(TextBezPravaPosunu);
    // Stands outside the try block, so a failure to start does not lead to a rollback of a
    // transaction that never began.
    session.StartTransaction();
    try {
        for (const TRadekPoradi& r : poradi)
            session.ProvedSQL(QStringLiteral("UPDATE TDOKOV SET PORADI_DOKOV=:<Poradi WHERE ID_DOKOV=:<IdDokov"),
                              {SQLArgInt(QStringLiteral("Poradi"), r.Poradi), SQLArgId(QStringLiteral("IdDokov"), r.IdDokov)});
        // Inside the try block on purpose: a failed commit is rolled back and passed on to the
        // caller like a failed update.
        session.Commit();
    } catch (...) {
        session.Rollback();
        throw;
    }
}

bool LzeEditovatCenuVGridu(const QString& idDolis, const QString& stav, bool upravitPovoleno)
{
    // Trimmed before the first letter is taken, so a state padded with blanks is still recognised.
    // An empty state does not block editing, and a delivery-note id made only of blanks counts as
    // none.
    const QString s = stav.trimmed().left(1).toUpper();
    return upravitPovoleno && idDolis.trimmed().isEmpty() && s != QLatin1String("X") && s != QLatin1String("V");
}

// The order of the tests matters: a product that is not a stock one gets its own text even when
// the warehouse is missing too. The balance is used only when both tests pass.
QString TextNaSklade(bool skladovy, const QString& idSkladu, double zustatek, int desMist)
{
    if (!skladovy)
        return QStringLiteral("<neskladovatelné>");
    if (idSkladu.isEmpty())
        return QStringLiteral("<není určen sklad>");
    // Czech format with a decimal comma: 12.5 with two decimals gives 12,50. The number of
    // decimals is held between 0 and 14, so a negative one shows a whole number.
    return QLocale(QLocale::Czech).toString(zustatek, 'f', qBound(0, desMist, 14));
}

THledaniProtiObj HledaniProtiObjednavky(const QString& ucel, const QString& idDokov, const QString& idMaster)
{
    // Purposes are compared exactly, without trimming or changing case, so the caller must pass
    // the bare code.
    if (ucel == QLatin1String("EF") || ucel == QLatin1String("ER"))
        return {ObsahDokovSql::ProtiObjDodavatel, idDokov,
                QStringLiteral("Údaje o objednávce k dodavateli,\r\nkterou je tato položka objednána")};
    // Without a parent there is no customer order to look for, so the row falls through to the
    // empty result.
    if (ucel == QLatin1String("NS") && !idMaster.isEmpty())
        return {ObsahDokovSql::ProtiObjZakaznik, idMaster,
                QStringLiteral("Údaje o zákaznické objednávce,\r\npro kterou se tato položka objednává")};
    return {};
}

QString TitulekTiskuDruhu(const QString& nazevRadku, const QString& cisloDokladu)
{
    // Both values go in through one arg call. A row name that itself contains %2 is therefore left
    // as it is; two chained calls would replace it with the document number.
    return QStringLiteral("Rekapitulace řádku %1 dokladu %2 podle druhů").arg(nazevRadku, cisloDokladu);
}

QString TitulekTiskuRozpisu(const QString& nazevRadku, const QString& cisloDokladu)
{
    return QStringLiteral("Související řádky s řádkem %1 dokladu %2").arg(nazevRadku, cisloDokladu);
}

// Ids 12 and 7 give 12,7. Order and duplicates are kept, and an empty list gives an empty string.
QString SeznamRadku(const std::vector<QString>& radky)
{
    QStringList cisla;
    for (const QString& radek : radky)
        cisla << QString::number(IdNaCislo(radek));
    return cisla.join(u',');
}

void SmazRadky(TKSQLConnection& session, const QString& idDokladu, const std::vector<QString>& radky)
{
    // The whole list travels as one text parameter, so the number of rows does not change the
    // statement. An empty list is not filtered out here: the call is still made.
    session.ProvedSQL(QStringLiteral("CALL Delete_Radky_Dokov(:<IdObjDeletor, :<Radky)"),
                      {SQLArgId(QStringLiteral("IdObjDeletor"), idDokladu), SQLArgText(QStringLiteral("Radky"), SeznamRadku(radky))});
}

QString PrvniDokladSeStromem(TKSQLConnection& session, const QString& kodTridy)
{
    // The first document means the one with the smallest id. The result counts only when above
    // zero, so the default 0 becomes an empty string.
    const qint64 id = session.DejSQLInt64(
        QStringLiteral("SET :Result = (SELECT min(ID_OBJED_DOKOV) from TDOKOV, TOBJCT where ID_OBJCT = ID_OBJED_DOKOV and "
                       "TRIDA_OBJCT = :<KodTridy and ID_MASTER_DOKOV <> null)"),
        0, {SQLArgText(QStringLiteral("KodTridy"), kodTridy)});
    return id > 0 ? QString::number(id) : QString();
}
