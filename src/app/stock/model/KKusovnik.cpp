/*
 * Builds the statements that read and change a product's bill of material and decides how merged
 * quantities, units and row moves come out. The statement functions only pair a text with its
 * named arguments, so running them, and in the right order, is the caller's part. The pair of
 * product and component ids serves as the key of a TPRKUS row. The merging, unit and move
 * functions work on plain values and need no database.
 */
#include "app/stock/model/KKusovnik.h"

#include "app/stock/model/KKalkulace.h"
#include "kernel/KernelSql.h"

namespace KKusovnik {

// SSloupciCenNyni looks for this text inside SqlKusovniku, so the two must be changed together.
// The column before the marker already ends in a comma and another follows it, so what replaces it
// must be columns ending in a comma.
const QString ZnackaCen = QStringLiteral("//--CN-CALC--//");

// Code, unit and weight come from subqueries rather than joins, so a component without a row in
// TPRSKA stays in the bill with a null weight.
const QString SqlKusovniku = QStringLiteral(
    "SELECT\r\n"
    "  (SELECT KOD_PRODU FROM TPRODU WHERE ID_PRODU = ID_POLOZ_PRODU_PRKUS) as KOD_PRODU,\r\n"
    "  Dej_Produ_Mnoz_Alter(ID_POLOZ_PRODU_PRKUS, MNOZ_PRKUS, MER_JED_PRKUS) as MNOZ_ALTER_PRKUS,\r\n"
    "  (SELECT MER_JED_PRODU FROM TPRODU WHERE ID_PRODU = ID_POLOZ_PRODU_PRKUS) as MER_JED_PRODU,\r\n"
    "  ID_PRODU_PRKUS, ID_POLOZ_PRODU_PRKUS, MNOZ_PRKUS, MER_JED_PRKUS, DAVKA_PRKUS,\r\n"
    "  CENA_ZAV_PRKUS, CENA_PRAC_PRKUS,\r\n"
    "//--CN-CALC--//\r\n"
    "  TS_ZAV_PRKUS, TS_PRAC_PRKUS,\r\n"
    "  MNOZ_PRKUS * CENA_ZAV_PRKUS as CENA_ZAV_CELK_PRKUS,\r\n"
    "  ( SELECT HMOTNOST_PRSKA * MNOZ_PRKUS from TPRSKA where ID_PRSKA = ID_POLOZ_PRODU_PRKUS ) as HMOT_CELK_PRKUS,\r\n"
    "  PORADI_PRKUS\r\n"
    "from TPRKUS\r\n"
    "where ID_PRODU_PRKUS = :IdVyr\r\n"
    "order by PORADI_PRKUS");

// Each branch of the union joins TPRKUS once more and so climbs one level further: first the
// products holding the item directly, then the products holding those. Union drops duplicates, so
// a product reached by several paths is listed once, and the fixed depth ends the search even in a
// looped bill.
const QString SqlNadrazenychVyrobku = QStringLiteral(
    "SELECT ID_OBJCT, NAZEV_OBJCT, KOD_PRODU from TOBJCT, TPRODU\r\n"
    "where ID_PRODU = ID_OBJCT and ID_OBJCT in (\r\n"
    "  SELECT PRKUS1.ID_PRODU_PRKUS from TPRKUS PRKUS1 where PRKUS1.ID_POLOZ_PRODU_PRKUS = :IdPol\r\n"
    "  union SELECT PRKUS2.ID_PRODU_PRKUS from TPRKUS PRKUS1, TPRKUS PRKUS2\r\n"
    "    where PRKUS1.ID_POLOZ_PRODU_PRKUS = :IdPol and PRKUS2.ID_POLOZ_PRODU_PRKUS = PRKUS1.ID_PRODU_PRKUS\r\n"
    "  union SELECT PRKUS3.ID_PRODU_PRKUS from TPRKUS PRKUS1, TPRKUS PRKUS2, TPRKUS PRKUS3\r\n"
    "    where PRKUS1.ID_POLOZ_PRODU_PRKUS = :IdPol and PRKUS2.ID_POLOZ_PRODU_PRKUS = PRKUS1.ID_PRODU_PRKUS\r\n"
    "      and PRKUS3.ID_POLOZ_PRODU_PRKUS = PRKUS2.ID_PRODU_PRKUS\r\n"
    "  union SELECT PRKUS4.ID_PRODU_PRKUS from TPRKUS PRKUS1, TPRKUS PRKUS2, TPRKUS PRKUS3, TPRKUS PRKUS4\r\n"
    "    where PRKUS1.ID_POLOZ_PRODU_PRKUS = :IdPol and PRKUS2.ID_POLOZ_PRODU_PRKUS = PRKUS1.ID_PRODU_PRKUS\r\n"
    "      and PRKUS3.ID_POLOZ_PRODU_PRKUS = PRKUS2.ID_PRODU_PRKUS and PRKUS4.ID_POLOZ_PRODU_PRKUS = PRKUS3.ID_PRODU_PRKUS)\r\n"
    "order by NAZEV_OBJCT");

const QString SqlStromu = QStringLiteral("SET :Result = Dej_Strom_Kusovniku(:<Koren)");

namespace {

TKSQLArg Vyrobek(const QString& id)
{
    return SQLArgId(QStringLiteral("IdVyr"), id);
}

TKSQLArg Komponenta(const QString& id, const char* jmeno = "IdKomp")
{
    return SQLArgId(QLatin1String(jmeno), id);
}

TKSQLArg Mnozstvi(double mnozstvi)
{
    return TKSQLArg{QStringLiteral("Mnoz"), mnozstvi, KT_FLOAT};
}

// The placeholders here are the names Vyrobek and Komponenta bind by default, so renaming one
// means renaming it there too.
const QString RadekKomponenty = QStringLiteral("ID_PRODU_PRKUS = :<IdVyr and ID_POLOZ_PRODU_PRKUS = :<IdKomp");

} // namespace

TKDotaz DotazJeVKusovniku(const QString& idVyr, const QString& idKomp)
{
    return {QStringLiteral("SET :Result = EXISTS (SELECT 1 from TPRKUS where ") + RadekKomponenty + u')',
            {Vyrobek(idVyr), Komponenta(idKomp)}};
}

TKDotaz DotazMnozstvi(const QString& idVyr, const QString& idKomp)
{
    return {QStringLiteral("SET :Result = (SELECT MNOZ_PRKUS from TPRKUS where ") + RadekKomponenty + u')',
            {Vyrobek(idVyr), Komponenta(idKomp)}};
}

// The server works out the order inside the insert: a bill with the orders 1, 2 and 5 gives the
// new row 6, as gaps are not filled. Ask DotazJeVKusovniku first, since the insert makes no such
// test itself.
TKDotaz PrikazVloz(const QString& idVyr, const QString& idKomp, double mnozstvi)
{
    return {QStringLiteral("INSERT INTO TPRKUS (ID_PRODU_PRKUS, ID_POLOZ_PRODU_PRKUS, MNOZ_PRKUS, CENA_ZAV_PRKUS, "
                           "PORADI_PRKUS)\r\n  VALUES (:<IdVyr, :<IdKomp, :<Mnoz, (SELECT CENA_PREDP_NAK_PRODU FROM "
                           "TPRODU WHERE ID_PRODU = :<IdKomp), (SELECT COALESCE(MAX(PORADI_PRKUS), 0) + 1 FROM TPRKUS "
                           "WHERE ID_PRODU_PRKUS = :<IdVyr))"),
            {Vyrobek(idVyr), Komponenta(idKomp), Mnozstvi(mnozstvi)}};
}

TKDotaz PrikazZmenMnozstvi(const QString& idVyr, const QString& idKomp, double mnozstvi)
{
    return {QStringLiteral("UPDATE TPRKUS SET MNOZ_PRKUS = :<Mnoz where ") + RadekKomponenty,
            {Vyrobek(idVyr), Komponenta(idKomp), Mnozstvi(mnozstvi)}};
}

// A missing unit becomes 0, which the two conversion functions below take as no conversion.
TKDotaz DotazKoeficient(const QString& idKomp, const QString& jednotka)
{
    return {QStringLiteral("SET :Result = coalesce((SELECT KOEF_PROMJ from TPROMJ where ID_PRODU_PROMJ = :<IdKomp "
                           "and IDS_PROMJ = :<Jednotka), 0)"),
            {Komponenta(idKomp), SQLArgText(QStringLiteral("Jednotka"), jednotka)}};
}

// concat_ws skips nulls, so a component without alternative units gives its base unit alone, with
// no line end after it.
TKDotaz DotazJednotky(const QString& idKomp)
{
    return {QStringLiteral("SET :Result = (SELECT concat_ws(chr(10), MER_JED_PRODU, (SELECT string_agg(IDS_PROMJ, "
                           "chr(10)) from TPROMJ where ID_PRODU_PROMJ = ID_PRODU)) from TPRODU where ID_PRODU = "
                           ":<IdKomp)"),
            {Komponenta(idKomp)}};
}

TKDotaz DotazPoradiObsazeno(const QString& idVyr, const QString& idKomp, int poradi)
{
    return {QStringLiteral("SET :Result = EXISTS (SELECT 1 from TPRKUS where ID_PRODU_PRKUS = :<IdVyr and "
                           "ID_POLOZ_PRODU_PRKUS <> :<IdKomp and PORADI_PRKUS = :<Poradi)"),
            {Vyrobek(idVyr), Komponenta(idKomp), SQLArgInt(QStringLiteral("Poradi"), poradi)}};
}

// With other rows at 1, 2 and 3 and the order 2 wanted, they become 1, 3 and 4. The component's
// own row is not touched, so its number has to be written separately.
TKDotaz PrikazOdsunPoradi(const QString& idVyr, const QString& idKomp, int poradi)
{
    return {QStringLiteral("UPDATE TPRKUS SET PORADI_PRKUS = PORADI_PRKUS + 1 where ID_PRODU_PRKUS = :<IdVyr and "
                           "ID_POLOZ_PRODU_PRKUS <> :<IdKomp and PORADI_PRKUS >= :<Poradi"),
            {Vyrobek(idVyr), Komponenta(idKomp), SQLArgInt(QStringLiteral("Poradi"), poradi)}};
}

// ELSE serves component B alone because WHERE lets through just the two rows. The numbers written
// are those passed in, so they must be current: A at 3 and B at 4 become A at 4 and B at 3.
TKDotaz PrikazProhodPoradi(const QString& idVyr, const QString& idA, int poradiA, const QString& idB, int poradiB)
{
    return {QStringLiteral("UPDATE TPRKUS SET PORADI_PRKUS = CASE WHEN ID_POLOZ_PRODU_PRKUS = :<IdA THEN :<PoradiB "
                           "ELSE :<PoradiA END\r\n  where ID_PRODU_PRKUS = :<IdVyr and ID_POLOZ_PRODU_PRKUS in (:<IdA, "
                           ":<IdB)"),
            {Vyrobek(idVyr), Komponenta(idA, "IdA"), Komponenta(idB, "IdB"),
             SQLArgInt(QStringLiteral("PoradiA"), poradiA), SQLArgInt(QStringLiteral("PoradiB"), poradiB)}};
}

TKDotaz PrikazResetPoradi(const QString& idVyr)
{
    return {QStringLiteral("CALL Refresh_Poradi_Prkus(:<IdVyr)"), {Vyrobek(idVyr)}};
}

TKDotaz DotazJeSablona(const QString& idProduktu)
{
    return {QStringLiteral("SET :Result = coalesce((SELECT SABLONA_OBJCT FROM TOBJCT WHERE ID_OBJCT = :<IdProdu), "
                           "false)"),
            {SQLArgId(QStringLiteral("IdProdu"), idProduktu)}};
}

QString SSloupciCenNyni(const QString& sql)
{
    const qsizetype znacka = sql.indexOf(ZnackaCen, 0, Qt::CaseInsensitive);
    if (znacka < 0)
        return sql;
    return sql.left(znacka) + KKalkulace::SloupceCenNyni + sql.mid(znacka + ZnackaCen.size());
}

QString InfoSlouceni(const QString& nazevKomponenty, double puvodni)
{
    return nazevKomponenty + QStringLiteral("\r\njiž v kusovníku je, v množství ") + QString::number(puvodni);
}

// The part after the bar is the key MnozstviPoVolbe reads, so change keys only together with it.
// With 5 in the bill and 3 entered, the items offer 5, 3 and 8.
QStringList PolozkySlouceni(double puvodni, double zadane)
{
    return {QStringLiteral("Ponechat původní množství %1|N").arg(puvodni),
            QStringLiteral("Přepsat množství nově zadanou hodnotou %1|UN").arg(zadane),
            QStringLiteral("Připočítat nově zadané množství %1, celkem  tedy bude %2|US").arg(zadane).arg(zadane + puvodni)};
}

std::optional<double> MnozstviPoVolbe(const QString& volba, double puvodni, double zadane)
{
    // A choice not beginning with U, an empty one included, means no update at all.
    if (!volba.startsWith(u'U'))
        return std::nullopt;
    return volba == QLatin1String("US") ? puvodni + zadane : zadane;
}

double MnozstviVJednotce(double zakladni, double koeficient)
{
    // The coefficient is the number of base units in one unit: 12 at 6 shows as 2, and
    // ZakladniMnozstvi turns 2 back into 12. The test keeps a zero out of the division.
    return koeficient > 0 ? zakladni / koeficient : zakladni;
}

double ZakladniMnozstvi(double zadane, double koeficient)
{
    return koeficient > 0 ? zadane * koeficient : zadane;
}

TPosun PosouditPosun(const QString& idA, std::optional<int> poradiA, const QString& idB, std::optional<int> poradiB)
{
    // This test must come first: a row compared with itself has equal orders and would otherwise
    // get a refusal message.
    if (idA == idB)
        return TPosun::Pipnout;
    // Two empty optionals compare as equal, so rows both without an order land here along with
    // rows both at 0. Two rows at 3 give ShodnePoradi, as swapping them would change nothing.
    if (poradiA == poradiB)
        return !poradiA || *poradiA == 0 ? TPosun::NemajiPoradi : TPosun::ShodnePoradi;
    return TPosun::Prohodit;
}

QString ZpravaPosunu(TPosun posun)
{
    if (posun == TPosun::NemajiPoradi)
        return QStringLiteral("Komponenty (subprodukty) nelze zaměnit, nemají nadefinováno pořadí.");
    if (posun == TPosun::ShodnePoradi)
        return QStringLiteral("Komponenty (subprodukty) nelze zaměnit, mají nadefinováno shodné pořadí.");
    return QString();
}

QString TextZaznamu(const QDateTime& okamzik)
{
    if (!okamzik.isValid())
        return QStringLiteral("<datum neurčeno>");
    // The time of day is dropped: 5 March 2024 reads 5.3.24.
    return QStringLiteral("Záznam ") + okamzik.date().toString(QStringLiteral("d.M.yy"));
}

TNastaveni NastaveniStromu()
{
    TNastaveni struktura;
    struktura.NazevOtec = QStringLiteral("ID_PRODU_PRKUS");
    struktura.NazevSyn = QStringLiteral("ID_POLOZ_PRODU_PRKUS");
    struktura.NazevNadpis = QStringLiteral("NAZEV_OBJCT");
    struktura.NazevTyp = QStringLiteral("TYP_OBJCT");
    struktura.NazevID = QStringLiteral("ID_OBJCT");
    struktura.NazevJeSlozka = QString();
    struktura.NazevPoradi = QStringLiteral("PORADI_PRKUS");
    return struktura;
}

} // namespace KKusovnik
