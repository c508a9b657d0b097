/*
 * Holds the rules, SQL texts and messages for operations on the rows of an order or delivery note:
 * splitting and cloning, the product box, attaching items to free rows and pairing rows with a
 * counterpart order. The functions are pure: they parse input, compute quantities or build texts,
 * and executing the SQL is left to the caller. For the box, VolbySchranky or VolbaBezProduktu
 * gives a letter, VolbaChceMnozstvi tells whether a quantity must be typed, and ZmenaSchranky
 * turns the letter into a change. Class codes select which column, index or counterpart applies,
 * and an unsupported code gives an empty result.
 */
#include "app/orders/model/KOperaceRadku.h"

#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"

#include <QLocale>
#include <utility>

// Accepts a decimal comma or point whatever the system locale: "12,5" and "12.5" both give 12.5.
// Thousands separators are not understood, so "1.234,5" becomes "1.234.5" and is refused. The sign
// is not checked here: "-3" gives -3.
std::optional<double> CtiMnozstvi(const QString& text)
{
    QString cislo = text.trimmed();
    cislo.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double hodnota = QLocale::c().toDouble(cislo, &ok);
    if (!ok)
        return std::nullopt;
    return hodnota;
}

// Takes whole numbers only. Empty text, "3,5" and a number too large for int all give no value,
// while 0 and negative numbers are returned for the caller to judge.
std::optional<int> CtiPocetKopii(const QString& text)
{
    bool ok = false;
    const int pocet = text.trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return pocet;
}

// The entered number means either the part to split off or the part to keep. For a row of 10 and
// an entry of 3, the result is 7 when ponechat is set and 3 otherwise.
double OddelovaneMnozstvi(double zadane, double mnozRadku, bool ponechat)
{
    return ponechat ? mnozRadku - zadane : zadane;
}

QString DotazKlonovani(int pocet, const QString& nazevRadku)
{
    // The count is inserted before the name, so a row name that happens to contain "%1" or "%2" is
    // not expanded by a later arg.
    return QStringLiteral("Opravdu se má vytvořit %1 nových řádků kopií\r\nřádku \"%2\"").arg(pocet).arg(nazevRadku);
}

// QString::number ignores the locale and writes a point without grouping, so the one replacement
// gives the comma form: 1234.5 becomes "1234,50".
QString TextMnozstvi(double mnozstvi)
{
    return QString::number(mnozstvi, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
}

// Offers the choices for a product that is already in the box. Removing and keeping are there in
// both modes; shift swaps the two computed quantities for two typed ones. With 2 in the row and 5
// in the box, "M" shows 2,00 and "N" shows 7,00. The letters after the bar are those read by
// ZmenaSchranky.
QStringList VolbySchranky(bool shift, double mnozRadku, double mnozSchranky)
{
    QStringList volby{QStringLiteral("Odstranit|O"),
                      QStringLiteral("Ponechat beze změny, s množstvím ") + TextMnozstvi(mnozSchranky) + QStringLiteral("|P")};
    if (shift) {
        volby << QStringLiteral("Ponechat, ale množství přepsat na hodnotu, kterou ručně zadám|R")
              << QStringLiteral("Ponechat, ale k množství přidat další, které ručně zadám|Q");
    } else {
        volby << QStringLiteral("Ponechat, ale přepsat na novou hodnotu ") + TextMnozstvi(mnozRadku) + QStringLiteral("|M")
              << QStringLiteral("Ponechat a přičíst množství, celkem bude ") + TextMnozstvi(mnozRadku + mnozSchranky) +
                     QStringLiteral("|N");
    }
    return volby;
}

// Here no list is offered: the letter follows from shift alone, "A" to add the row's quantity and
// "B" to add a typed one.
QChar VolbaBezProduktu(bool shift)
{
    return shift ? QLatin1Char('B') : QLatin1Char('A');
}

// Names exactly the letters for which ZmenaSchranky uses zadane. A new letter that needs a typed
// quantity has to be added in both places.
bool VolbaChceMnozstvi(QChar volba)
{
    return volba == QLatin1Char('B') || volba == QLatin1Char('Q') || volba == QLatin1Char('R');
}

// The quantity returned is the resulting one, not a difference. With 2 in the row, 5 in the box
// and 4 typed, "A" and "M" give 2, "B" and "R" give 4, "N" gives 7 and "Q" gives 9.
TZmenaSchranky ZmenaSchranky(QChar volba, double mnozRadku, double mnozSchranky, double zadane)
{
    switch (volba.unicode()) {
    case 'A':
        return {TZmenaSchranky::Pridat, mnozRadku};
    case 'B':
        return {TZmenaSchranky::Pridat, zadane};
    case 'M':
        return {TZmenaSchranky::Zmenit, mnozRadku};
    case 'N':
        return {TZmenaSchranky::Zmenit, mnozSchranky + mnozRadku};
    case 'Q':
        return {TZmenaSchranky::Zmenit, mnozSchranky + zadane};
    case 'R':
        return {TZmenaSchranky::Zmenit, zadane};
    case 'O':
        return {TZmenaSchranky::Odebrat, 0};
    // "P", keeping the box as it is, has no case of its own and comes here together with unknown
    // letters; the result is the type's default value.
    default:
        return {};
    }
}

// The counterpart is found from its own side: it is the row with purpose "NS" whose master is the
// given row. LIMIT 1 keeps the subquery to a single value.
const QString SqlProtiRadekZakaznika = QStringLiteral(
    "SET :Result = (SELECT BigInt2Str(ID_DOKOV) from TDOKOV index IDX_ID_MASTER_UCEL_STAV_DOKOV where "
    "UCEL_DODAVKY_DOKOV = \"NS\" and ID_MASTER_DOKOV = :<IdDokov LIMIT 1 )");
// Uses the same condition as SqlProtiRadekZakaznika but asks only whether such a row exists. The
// two should change together.
const QString SqlMaProtiRadek = QStringLiteral(
    "SET :Result = Exists(SELECT * from TDOKOV index IDX_ID_MASTER_UCEL_STAV_DOKOV where UCEL_DODAVKY_DOKOV = \"NS\" "
    "and ID_MASTER_DOKOV = :<IdDokov )");

namespace {

// The rows' column of the document and its index, by the class.
std::optional<std::pair<QLatin1String, QLatin1String>> SloupecVolnychRadku(const QString& kodTridy)
{
    if (kodTridy == QLatin1String("OBDODLPR") || kodTridy == QLatin1String("OBDODLVY"))
        return std::pair{QLatin1String("IDX_ID_DOLIS_STAV_UCEL_DOKOV"), QLatin1String("ID_DOLIS_DOKOV")};
    if (kodTridy == QLatin1String("OBDMSMBD") || kodTridy == QLatin1String("OBDMSMBZ"))
        return std::pair{QLatin1String("IDX_ID_OBJED_STAV_UCEL_DOKOV"), QLatin1String("ID_OBJED_DOKOV")};
    return std::nullopt;
}

} // namespace

// A free row is one of the product without an item attached, that is with an empty ID_PREDM_DOKOV.
// A class without such rows gives an empty string, which the caller must test before running it.
QString SqlPocetVolnychRadku(const QString& kodTridy)
{
    const auto sloupec = SloupecVolnychRadku(kodTridy);
    if (!sloupec)
        return {};
    return QStringLiteral("SET :Result = (SELECT Count(*) from TDOKOV index %1 where %2 = :<IdDokladu and "
                          "ID_PRODU_DOKOV = :<IdProdu and ID_PREDM_DOKOV = null )")
        .arg(sloupec->first, sloupec->second);
}

// Splits the four classes known to SloupecVolnychRadku into two pairs by whether the items come
// from stock. A class added there needs a place here as well.
bool JeTridaPredmetu(const QString& kodTridy, bool zeSkladu)
{
    if (zeSkladu)
        return kodTridy == QLatin1String("OBDODLVY") || kodTridy == QLatin1String("OBDMSMBZ");
    return kodTridy == QLatin1String("OBDODLPR") || kodTridy == QLatin1String("OBDMSMBD");
}

// Selects the rows that SqlPocetVolnychRadku counts, so both must keep the same meaning of free.
// For "OBDODLPR" the condition starts with "ID_DOLIS_DOKOV = :<IdDokladu".
QString SqlVolneRadky(const QString& kodTridy)
{
    const auto sloupec = SloupecVolnychRadku(kodTridy);
    if (!sloupec)
        return {};
    // A product without a stock card still has its rows.
    return QStringLiteral("SELECT USER ID_DOKOV, ID_PREDM_DOKOV from TDOKOV left join TPRSKA on ID_PRSKA = ID_PRODU_DOKOV "
                          "where %1 = :<IdDokladu and ID_PRODU_DOKOV = :<IdProdu and ID_PREDM_DOKOV = null order by "
                          "DRUH_PRSKA, PORADI_DOKOV")
        .arg(sloupec->second);
}

// A condition to be placed in a query over items: the bare ID_PREDM refers to that outer query.
// Its values go into the text instead of being bound, so the id passes through a number and the
// purpose through QuotedSQLStr. Both are inserted by one arg call, so a percent sign in the second
// is not expanded again.
QString PodminkaVolnychPredmetu(const QString& idProdu, const QString& ucel)
{
    return QStringLiteral("not Exists(SELECT * from TDOKOV where ID_PRODU_DOKOV = %1 and ID_PREDM_DOKOV = ID_PREDM and "
                          "\"NO\" .=. STAV_OBJED_DOKOV and UCEL_DODAVKY_DOKOV = %2 )")
        .arg(QString::number(IdNaCislo(idProdu)), QuotedSQLStr(ucel));
}

namespace OperaceRadkuText {
const QString NeznamyDoklad = QStringLiteral("Nelze určit ID dokladu, jehož je obsah součástí");
const QString ZadneVolneRadky = QStringLiteral("V dokladu nejsou \"volné řádky\", u kterých by se měl zadávat předmět");
const QString ViceNezVolnych = QStringLiteral("Nelze zadávat více předmětů, než je \"volných\" řádků");
const QString DotazOdpojeniPredmetu = QStringLiteral("Opravdu odpojit od řádku odkaz na předmět?");
const QString NeniCislo = QStringLiteral("To není použitelná hodnota.\r\nZadejte, prosím, celé číslo.");
const QString BezProduktu = QStringLiteral("Tento řádek neodkazuje na produkt, do L-schránky není co vložit");
const QString ZadneProdukty = QStringLiteral("V L-Schránce nejsou žádné produkty");
const QString MimoObjednavky =
    QStringLiteral("! AKCI NELZE PROVÉST !\r\nNejsme v dodavatelské ani zákaznické objednávce");
const QString BezProtiRadku = QStringLiteral("! AKCI NELZE PROVÉST !\r\nV aktuálním řádku není odkaz na protější řádek");
const QString OdpojujeAdministrator = QStringLiteral("Odpojovat může pouze vrcholový administrátor");
const QString OdpojeniMimoDodavatele =
    QStringLiteral("! Odpojení (z moci administrátora) NELZE PROVÉST !\r\nNejsme v dodavatelské objednávce");
const QString DotazOdpojeni =
    QStringLiteral("Chcete jako vrcholový administrátor\r\nodpojit tento řádek od řádku protější objednávky?");

QString NeniVyrobaNaSklad(const QString& nazevRadku)
{
    return QStringLiteral("Řádek \"%1\"\r\nnemá účel dodávky \"Výroba na sklad\", nelze generovat spotřebu.").arg(nazevRadku);
}

QString DotazSpotreby(const QString& nazevRadku)
{
    return QStringLiteral("Opravdu pro výrobek \"%1\"\r\ngenerovat položky výrobní spotřeby, polotovarů, ... ?").arg(nazevRadku);
}

// The counts come in the order added, deleted, changed, while VysledekResetu starts with changed.
// All are plain ints, so a swapped call would compile and report wrong numbers.
QString VysledekSpotreby(int doplneno, int smazano, int zmeneno)
{
    return QStringLiteral("OK, generování provedeno.\r\nDoplněných řádků     : %1\r\nSmazaných řádků      : %2\r\n"
                          "Modifikovaných řádků : %3")
        .arg(doplneno)
        .arg(smazano)
        .arg(zmeneno);
}

const QString ResetBezProduktu = QStringLiteral("Toto není řádek s odkazem na produkt.\r\nFunkci proto nelze použít.");
const QString ResetMimoStrom = QStringLiteral("Tato funkce je dostupná pouze ve stromové formě zobrazení obsahu.");
const QString ResetBezVetveni = QStringLiteral("Tato položka nemá další větvení, funkce nemá smysl.");

QString TextVolbyResetu(const QString& nazevRadku)
{
    return QStringLiteral("Pro všechny položky v \"podstromě\",\r\npočínajícím položkou \"%1\"\r\nbude provedena činnost dle "
                          "následující volby")
        .arg(nazevRadku);
}

// The letters have their own meaning here: "P" rebuilds the whole subtree, whereas in
// VolbySchranky "P" leaves things as they are.
QStringList VolbyResetu()
{
    return {QStringLiteral("Pouze resetovat účel dodávky (nic nerušit, nedoplňovat ...)|U"),
            QStringLiteral("Kompletně \"přebudovat\" dle aplikační logiky|P")};
}

// When only the purpose was reset, the added and deleted counts are left out of the message and
// those two arguments have no effect.
QString VysledekResetu(bool pouzeUcel, int zmeneno, int doplneno, int smazano)
{
    QString text = QStringLiteral("OK, reset podstromu proveden.\r\nModifikovaných řádků : %1").arg(zmeneno);
    if (!pouzeUcel)
        text += QStringLiteral("\r\nDoplněných řádků : %1\r\nSmazaných řádků : %2").arg(doplneno).arg(smazano);
    return text;
}

const QString PopisVolnychPredmetu = QStringLiteral("Předmět není v žádném rozpracovaném dokladu");
const QString NicNevybrano = QStringLiteral("Není nic vybráno, není co připojovat");

QString VycerpaneRadky(int poradiPredmetu)
{
    return QStringLiteral("Všechny \"volné řádky\" vyčerpané při počtu %1\r\nNelze pokračovat v tvorbě předmětů")
        .arg(poradiPredmetu);
}

QString DotazZeSchranky(int pocet)
{
    return QStringLiteral("Produktů ve schránce: %1. Vytvořit stejný počet odopvídajících řádků?").arg(pocet);
}

QString NeplatneCislo(const QString& text)
{
    return u'"' + text + QStringLiteral("\" není platné číslo!");
}
} // namespace OperaceRadkuText

// The two order classes point at each other: "OBDMSMBZ" gives "OBDMSMBD" and the reverse. Matching
// is by prefix, so a longer code that begins with one of them is paired too, unlike the exact
// comparison in SloupecVolnychRadku. Any other class gives the default value.
TParovaniProtiObj DejParovaniProtiObj(const QString& kodTridy)
{
    // This direction has one purpose, so "NS" fills both code places and there is a single label.
    // The other direction has two different codes and two labels.
    if (kodTridy.startsWith(QLatin1String("OBDMSMBZ")))
        return {QStringLiteral("OBDMSMBD"), QStringLiteral("Dodavatel"), QStringLiteral("NS"), QStringLiteral("NS"),
                {QStringLiteral("Nákup subdodávky")}};
    if (kodTridy.startsWith(QLatin1String("OBDMSMBD")))
        return {QStringLiteral("OBDMSMBZ"), QStringLiteral("Zákazník"), QStringLiteral("ER"), QStringLiteral("EF"),
                {QStringLiteral("Expedice subdodávky - prodej"), QStringLiteral("Expedice subdodávky - spotřeba")}};
    return {};
}

// Lists the rows of the counterpart order that are still unpaired. The link is stored on one side
// only, in ID_MASTER_DOKOV, so the test depends on the direction: against a supplier the row's own
// link must be empty, otherwise no "NS" row may point to it.
QString SqlRadkyProtiObjednavky(bool protiDodavateli)
{
    // The shared part ends with "and", so one of the two conditions must always follow. :IdHlava
    // occurs twice, in the recommendation and in the filter, and means the same order in both.
    const QString spolecna = QStringLiteral(
        "SELECT\r\n  NAZEV_DOKOV,\r\n  MNOZ_DL_DOKOV,\r\n  CENA_OBJED_DOKOV,\r\n  MENA_OBJED_DOKOV,\r\n  STAV_OBJED_DOKOV,\r\n"
        "  Dej_Dopor_Dokov(ID_DOKOV, :IdHlava) as DOPORUCENI_DOKOV,\r\n  ID_MASTER_DOKOV, ID_DOKOV\r\nfrom\r\n"
        "  TDOKOV index IDX_ID_OBJED_STAV_UCEL_DOKOV as ObsahObjed\r\nwhere\r\n"
        "  ObsahObjed.ID_OBJED_DOKOV = :IdHlava and\r\n  ObsahObjed.STAV_OBJED_DOKOV < \"X\" and\r\n"
        "  ( ObsahObjed.UCEL_DODAVKY_DOKOV in ( :Ucel1, :Ucel2 ) ) and\r\n");
    return spolecna + (protiDodavateli ? QStringLiteral("ID_MASTER_DOKOV = null")
                                       : QStringLiteral("not Exists ( SELECT * from TDOKOV index "
                                                        "IDX_ID_MASTER_UCEL_STAV_DOKOV as DX where DX.ID_MASTER_DOKOV = "
                                                        "ObsahObjed.ID_DOKOV and DX.UCEL_DODAVKY_DOKOV = \"NS\")"));
}

namespace OperaceRadkuSql {
const QString PravoCinnosti = QStringLiteral("SET :Result = Pravo_Uziv_Cinnost(:<IdObjct, :<Trida, :<Kod)");
const QString Klonuj = QStringLiteral("CALL Cp_Radek_Dokov(:<IdDokov, :<Pocet)");
const QString Odpoj = QStringLiteral("CALL Odpoj_Radek_Proti_Obj(:<IdDokov)");
// Reads the label type set for a product with one particular partner; DruhStitkuProduktu below
// reads the one held on the product itself.
const QString DruhStitkuKontaktu = QStringLiteral(
    "SET :Result = (SELECT LBL_TYP_PROCI from TPROCI where ID_PRODU_PROCI = :<IdProdu and ID_SUBJC_PROCI = :<IdPartner)");
const QString DruhStitkuProduktu =
    QStringLiteral("SET :Result = (SELECT LBL_TYP_PRODU from TPRODU where ID_PRODU = :<IdProdu)");
const QString KalkNaklad =
    QStringLiteral("SET :Result = (SELECT KALK_NAKLAD_DOKOV from TDOKOV where ID_DOKOV = :<IdDokov)");
// Goes from the row to its product and then to that product's primary supplier. The id is turned
// into text on the server, so it can be read as a string.
const QString PrimDodavatel = QStringLiteral("SET :Result = (SELECT USER BigInt2Str(ID_PRIM_DODAVATEL_PRODU) from TDOKOV, "
                                             "TPRODU where ID_DOKOV = :<IdDokov and ID_PRODU = ID_PRODU_DOKOV )");
const QString CenaRadku =
    QStringLiteral("SET :Result = (SELECT CENA_OBJED_DOKOV  from TDOKOV where ID_DOKOV = :<IdDokov)");
const QString MenaSmlouvy = QStringLiteral("SET :Result = (SELECT MENA_SMLOU from TSMLOU where ID_SMLOU = :<IdSmlou)");
// Converts the price from currency :<Z to :<Na, passing the date the given object came into being
// rather than today's. The cast makes the price numeric for the function, whatever form it is
// bound in.
const QString CenaVMene = QStringLiteral("SET :Result = Dej_Castku_v_mene( CAST(:<Cena AS numeric), :<Z, :<Na, "
                                         "(SELECT DAT_VZNIK_OBJCT from TOBJCT where ID_OBJCT = :<IdObjct), \"D\", NULL )");
const QString NovyRadekDodavatele =
    QStringLiteral("CALL Gen_Proti_Radek_ODO(:<IdDokov, :<IdObj, CAST(:<Cena AS numeric), :<Mena)");
// Differs from NovyRadekDodavatele by the added purpose, since a row on the customer side can have
// more than one, as DejParovaniProtiObj shows.
const QString NovyRadekZakaznika =
    QStringLiteral("CALL Gen_Proti_Radek_OZA(:<IdDokov, :<IdObj, CAST(:<Cena AS numeric), :<Mena, :<Ucel)");
// Both arguments are row ids, and the call takes them by position in the order purchase, then
// sale.
const QString Propoj = QStringLiteral("CALL Propoj_Radek_Proti_Obj(:<Nakup, :<Prodej)");
const QString TypZaruky = QStringLiteral("SET :Result = (SELECT TYP_ZARUKY_PRODU from TPRODU where ID_PRODU = :<IdProdu)");
// Counts the rows directly under the given row and within one order; rows deeper in the tree have
// another master and are not included.
const QString PocetPodradku = QStringLiteral("SET :Result = (SELECT Count(*) from TDOKOV index IDX_ID_MASTER_UCEL_STAV_DOKOV "
                                             "where ID_OBJED_DOKOV = :<IdObj and ID_MASTER_DOKOV = :<IdDokov )");
} // namespace OperaceRadkuSql
