/*
 * Builds the statements that create, describe, fill in, read and drop a supplier's external price
 * list. Each list has a short code, from which the names of its table, its import description and
 * its two code conversion functions are derived; the code itself is kept with the purchase price
 * list in TCNNAK. Names of database objects cannot be bound as arguments, so they are written into
 * the text after a check of the code, which throws when it fails. Plain values travel as
 * arguments, except the numeric ids in SqlRadky. Nothing is executed here: callers run the texts,
 * creating an object before storing its definition.
 */
#include "app/stock/model/KCenikNakExterni.h"

#include "app/stock/model/KCenikNak.h"
#include "kernel/sql/DialectText.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "platform/Exception.h"

#include <QRegularExpression>

namespace KCenikNakExterni {

namespace {

const QString Crlf = QStringLiteral("\r\n");

// Capitals make "abc" and "ABC" the same list: both give TCICEN_ABC, CICEN_ABC_Import and so on. A
// bad code gives an empty name instead of an exception, so the public name functions can be asked
// about a code still being typed.
QString Jmeno(const QString& kod, const char* pred, const char* za)
{
    return JeKodCeniku(kod) ? QLatin1String(pred) + kod.toUpper() + QLatin1String(za) : QString();
}

QString Uvozene(const QString& text)
{
    return DialectText::DoubleQuotedLiteral(text);
}

// A name spliced into a statement: the code must be a code.
QString Overeny(const QString& kod, const QString& nazev)
{
    // The caller has already built nazev, which is empty for a bad code; throwing here keeps a
    // statement from going out without its name.
    if (!JeKodCeniku(kod))
        throw Exception(QStringLiteral("Kód externího ceníku „%1“ smí obsahovat jen písmena A-Z.").arg(kod));
    return nazev;
}

// The types a column may have: those the definition dialog offers.
bool JeTypSloupce(const QString& typ)
{
    // The type goes into CREATE TABLE unquoted, so only these forms pass. CHAR(20) and CHAR(64)
    // IGNORE_CASE do, CHAR(0) and CHAR(10000) do not, and the case of letters counts: Real passes,
    // real fails.
    static const QRegularExpression vzor(QStringLiteral(
        "^(BIT|INT|NUMERIC\\(14,2\\)|CLOB|Real|CHAR\\([1-9][0-9]{0,3}\\)( IGNORE_CASE)?)$"));
    return vzor.match(typ).hasMatch();
}

QString PodvyberProduktu(qint64 idDodavatele)
{
    // KOD_PRODU_CICEN comes from the surrounding row of the external table. min keeps the result
    // to one value when several products carry the same supplier's code, and gives null when none
    // does.
    return QStringLiteral("(SELECT min(ID_PRODU_PROCI) from TPROCI where IDENT_PROCI = KOD_PRODU_CICEN and "
                          "ID_SUBJC_PROCI = %1 )")
        .arg(idDodavatele);
}

} // namespace

bool JeKodCeniku(const QString& kod)
{
    // One to twenty letters without accents; an empty code, digits and underscores are refused.
    static const QRegularExpression vzor(QStringLiteral("^[A-Za-z]{1,20}$"));
    return vzor.match(kod).hasMatch();
}

QString NazevTabulky(const QString& kod)
{
    return Jmeno(kod, "TCICEN_", "");
}

QString NazevPopisu(const QString& kod)
{
    return Jmeno(kod, "CICEN_", "_Import");
}

QString NazevC2K(const QString& kod)
{
    return Jmeno(kod, "CICEN_", "_Kod_C2K");
}

QString NazevK2C(const QString& kod)
{
    return Jmeno(kod, "CICEN_", "_Kod_K2C");
}

const std::vector<TSloupec>& PevneSloupce()
{
    // Other texts here rely on these names: the constraints in SqlZalozTabulku, the product search
    // in SqlRadky and the price comparison in Filtr. A type changed here must also pass
    // JeTypSloupce.
    static const std::vector<TSloupec> sloupce = {{QStringLiteral("KOD_PRODU_CICEN"), QStringLiteral("CHAR(20)")},
        {QStringLiteral("NAZEV_PRODU_CICEN"), QStringLiteral("CHAR(64) IGNORE_CASE")},
        {QStringLiteral("CENA_NAKUP_CICEN"), QStringLiteral("NUMERIC(14,2)")},
        {QStringLiteral("CENA_DOPOR_CICEN"), QStringLiteral("NUMERIC(14,2)")},
        {QStringLiteral("CENA_PRODEJ_CICEN"), QStringLiteral("NUMERIC(14,2)")},
        {QStringLiteral("MER_JED_CICEN"), QStringLiteral("CHAR(4)")}, {QStringLiteral("BALENI_CICEN"), QStringLiteral("Real")},
        {QStringLiteral("MIN_ODBER_CICEN"), QStringLiteral("Real")}};
    return sloupce;
}

QStringList Nazvy(const std::vector<TSloupec>& sloupce)
{
    QStringList nazvy;
    for (const TSloupec& s : sloupce)
        nazvy << s.Nazev;
    return nazvy;
}

// Recreates the table from scratch, so rows of an earlier import under the same code are lost. The
// given columns must include KOD_PRODU_CICEN, NAZEV_PRODU_CICEN and CENA_NAKUP_CICEN, which the
// constraints name; the primary key allows one row per product code.
QString SqlZalozTabulku(const QString& kod, const std::vector<TSloupec>& sloupce)
{
    const QString tabulka = Overeny(kod, NazevTabulky(kod));
    QString sql = QStringLiteral("DROP IF EXISTS TABLE ") + tabulka + u';' + Crlf + QStringLiteral("CREATE TABLE ")
        + tabulka + u'(' + Crlf;
    for (const TSloupec& s : sloupce) {
        if (!JeTypSloupce(s.Typ))
            throw Exception(QStringLiteral("Sloupec %1 má neznámý datový typ „%2“.").arg(s.Nazev, s.Typ));
        // Every column ends with a comma, even the last, because the constraints follow.
        sql += DialectText::QuotedName(s.Nazev) + u' ' + s.Typ + QStringLiteral(", ") + Crlf;
    }
    // Index names are the schema's, so each list's carry its code: a second
    // list would otherwise meet the first one's.
    const QString k = u'_' + kod.toUpper();
    return sql + QStringLiteral("CONSTRAINT `IDX_KOD_PRODU_CICEN%1` PRIMARY KEY(`KOD_PRODU_CICEN`),").arg(k) + Crlf
        + QStringLiteral("CONSTRAINT `IDX_NAZEV_PRODU_CICEN%1` INDEX(`NAZEV_PRODU_CICEN`),").arg(k) + Crlf
        + QStringLiteral("CONSTRAINT `IDX_CENA_NAKUP_CICEN%1` INDEX(`CENA_NAKUP_CICEN`) );").arg(k);
}

TKDotaz DotazChranTabulku(const QString& kod)
{
    // The code is an argument of the server's procedure, not part of the text, so it is not
    // checked here.
    return {QStringLiteral("CALL Chran_Externi_Cenik(:<Kod)"), {SQLArgText(QStringLiteral("Kod"), kod)}};
}

// Creates the description with a filler text, to be replaced through SqlUlozPopis. An existing one
// is left as it is.
QString SqlZalozPopis(const QString& kod)
{
    return QStringLiteral("CREATE IF NOT EXISTS FRONT_OBJECT ") + Overeny(kod, NazevPopisu(kod))
        + QStringLiteral(" IN CATEG_PGMSRC AS \"xxx\"");
}

// Updates a row that must already exist, so SqlZalozPopis has to run first; otherwise nothing is
// stored. The definition is left as the marker Definice for the caller to bind.
QString SqlUlozPopis(const QString& kod)
{
    return QStringLiteral("UPDATE OBJTAB SET FLAGS = 3, DEFIN = :<Definice, FOLDER_NAME = \"CENIKY\" WHERE OBJ_NAME = ")
        + Uvozene(Overeny(kod, NazevPopisu(kod)))
        + QStringLiteral(" AND CATEGORY=CHR(CATEG_PGMSRC) AND APL_UUID = SCHEMA_UUID(\"\")");
}

TKDotaz DotazPopis(const QString& kod)
{
    return {QStringLiteral("SELECT DEJ_QV_OBJEKT(:<Nazev, 4)"),
        {SQLArgText(QStringLiteral("Nazev"), Overeny(kod, NazevPopisu(kod)))}};
}

QString SqlZrusDefinici(const QString& kod)
{
    // One check covers all four names, as they come from the same code. IF EXISTS on each lets a
    // partly created list be dropped too. The code in TCNNAK stays until PrikazVymazKod clears it.
    const QString tabulka = Overeny(kod, NazevTabulky(kod));
    return QStringLiteral("DROP IF EXISTS TABLE ") + tabulka + u';' + Crlf + QStringLiteral("DROP IF EXISTS PROCEDURE ")
        + NazevC2K(kod) + u';' + Crlf + QStringLiteral("DROP IF EXISTS PROCEDURE ") + NazevK2C(kod) + u';' + Crlf
        + QStringLiteral("DROP IF EXISTS FRONT_OBJECT ") + NazevPopisu(kod) + QStringLiteral(" IN CATEG_PGMSRC;");
}

namespace {

QString OverenaKonverze(const QString& kod, const QString& nazev)
{
    // The code is checked first for a reason: a bad one makes both allowed names empty, and an
    // empty nazev would then match them. For the code ABC just CICEN_ABC_Kod_C2K and
    // CICEN_ABC_Kod_K2C pass.
    Overeny(kod, nazev);
    if (nazev != NazevC2K(kod) && nazev != NazevK2C(kod))
        throw Exception(QStringLiteral("„%1“ není funkce převodu externího ceníku %2.").arg(nazev, kod));
    return nazev;
}

} // namespace

QString SqlZalozKonverzi(const QString& kod, const QString& nazev)
{
    const QString jmeno = OverenaKonverze(kod, nazev);
    // An existing function keeps its body, as only a missing one is created, empty. The second
    // statement files it in the same folder as the description.
    return QStringLiteral("CREATE IF NOT EXISTS PROCEDURE ") + jmeno + QStringLiteral("();") + Crlf
        + QStringLiteral("UPDATE OBJTAB SET FOLDER_NAME=\"CENIKY\" WHERE OBJ_NAME =") + Uvozene(jmeno)
        + QStringLiteral(" AND CATEGORY=CHR(CATEG_PROC) AND APL_UUID = SCHEMA_UUID(\"\")");
}

// Changes an existing function's source, so SqlZalozKonverzi has to come before it. The text is
// bound whole and may contain quotes.
TKDotaz PrikazUlozKonverzi(const QString& kod, const QString& nazev, const QString& text)
{
    return {QStringLiteral("UPDATE OBJTAB SET DEFIN = :<Definice WHERE OBJ_NAME =:<ObjName AND CATEGORY=CHR(CATEG_PROC) "
                           "AND APL_UUID = SCHEMA_UUID(\"\")"),
        {SQLArgText(QStringLiteral("Definice"), text), SQLArgText(QStringLiteral("ObjName"), OverenaKonverze(kod, nazev))}};
}

TKDotaz DotazKonverze(const QString& kod, const QString& nazev)
{
    return {QStringLiteral("SELECT DEJ_QV_OBJEKT(:<Nazev, 16)"),
        {SQLArgText(QStringLiteral("Nazev"), OverenaKonverze(kod, nazev))}};
}

// Detaches the external list by clearing its code and path; DT_PLAT_CICEN_CNNAK keeps its value.
TKDotaz PrikazVymazKod(qint64 idCeniku)
{
    return {QStringLiteral("UPDATE TCNNAK SET KOD_CICEN_CNNAK = NULL, PATH_CICEN_CNNAK = NULL WHERE ID_CNNAK = :<Id"),
        {SQLArgInt(QStringLiteral("Id"), idCeniku)}};
}

TKDotaz DotazUdaj(qint64 idCeniku, const char* sloupec)
{
    static const QStringList sloupce = {QStringLiteral("KOD_CICEN_CNNAK"), QStringLiteral("PATH_CICEN_CNNAK"),
        QStringLiteral("DT_PLAT_CICEN_CNNAK")};
    const QString jmeno = QString::fromLatin1(sloupec);
    // A column name cannot be bound, so it has to be one of the three listed before it goes into
    // the text.
    if (!sloupce.contains(jmeno))
        throw Exception(QStringLiteral("Nákupní ceník nemá údaj %1.").arg(jmeno));
    return {QStringLiteral("SET :Result = (SELECT %1 FROM TCNNAK WHERE ID_CNNAK = :<Id)").arg(jmeno),
        {SQLArgInt(QStringLiteral("Id"), idCeniku)}};
}

TKDotaz PrikazUlozUdaje(qint64 idCeniku, const QString& kod, const QString& cesta, const QDateTime& od)
{
    // An empty code is allowed and means a list without an external one; it is stored as null.
    if (!kod.isEmpty() && !JeKodCeniku(kod))
        throw Exception(QStringLiteral("Kód externího ceníku „%1“ smí obsahovat jen písmena A-Z.").arg(kod));
    return {QStringLiteral("UPDATE TCNNAK SET KOD_CICEN_CNNAK = :<Kod, PATH_CICEN_CNNAK = :<Cesta, "
                           "DT_PLAT_CICEN_CNNAK = :<Od WHERE ID_CNNAK = :<Id"),
        {SQLArgTextNebNull(QStringLiteral("Kod"), kod.toUpper()), SQLArgTextNebNull(QStringLiteral("Cesta"), cesta),
            TKSQLArg{QStringLiteral("Od"), od.isValid() ? QVariant(od) : QVariant(), KT_TIMESTAMP}, SQLArgInt(QStringLiteral("Id"), idCeniku)}};
}

TKDotaz DotazCenikSKodem(const QString& kod)
{
    // Yields a single id even if several lists share the code, and null when none has it.
    return {QStringLiteral("SET :Result = (SELECT min(ID_CNNAK) from TCNNAK where KOD_CICEN_CNNAK = :<Kod)"),
            {SQLArgText(QStringLiteral("Kod"), kod)}};
}

// Calls the list's own conversion function. The marker Kod is the supplier's product code, while
// the list's code appears only in the function's name.
TKDotaz DotazKodLumra(const QString& kod, const QString& ciziKod)
{
    return {QStringLiteral("SET :Result = ") + Overeny(kod, NazevC2K(kod)) + QStringLiteral("(:<Kod)"),
        {SQLArgText(QStringLiteral("Kod"), ciziKod)}};
}

TKDotaz DotazVychoziSablona(qint64 idUzivatele, const QString& kodTridy)
{
    return {QStringLiteral("SET :Result = Dej_Id_Dflt_Sablo(:<Uziv, :<Trida, NULL)"),
        {SQLArgInt(QStringLiteral("Uziv"), idUzivatele), SQLArgText(QStringLiteral("Trida"), kodTridy)}};
}

TKDotaz DotazVytvorProdukt(const TNovyProdukt& p)
{
    // A missing quantity becomes a null that still has its numeric type, so it stays distinct from
    // zero.
    const auto cislo = [](const char* jmeno, const std::optional<double>& hodnota) {
        return TKSQLArg{QLatin1String(jmeno), hodnota ? QVariant(*hodnota) : QVariant(), KT_FLOAT};
    };
    // The server takes these by position, so the markers have to keep the order of
    // Create_Produkt's parameters; the prices go as decimal texts to keep their four decimals.
    return {QStringLiteral("SET :Result = Create_Produkt(:<IdSablony, :<Nazev, :<KodLumra, :<KodCizi, :<IdNakupCenik, "
                           ":<CenaNakupni, :<CenaDoporProd, :<CenaProdejni, :<MerJed, :<Baleni, :<MinOdber)"),
        {SQLArgInt(QStringLiteral("IdSablony"), p.IdSablony), SQLArgText(QStringLiteral("Nazev"), p.Nazev),
            SQLArgText(QStringLiteral("KodLumra"), p.KodLumra), SQLArgText(QStringLiteral("KodCizi"), p.KodCizi),
            SQLArgInt(QStringLiteral("IdNakupCenik"), p.IdCeniku),
            KCenikNak::CenaArg(QStringLiteral("CenaNakupni"), p.CenaNakupni),
            KCenikNak::CenaArg(QStringLiteral("CenaDoporProd"), p.CenaDoporProd),
            KCenikNak::CenaArg(QStringLiteral("CenaProdejni"), p.CenaProdejni),
            SQLArgTextNebNull(QStringLiteral("MerJed"), p.MerJed), cislo("Baleni", p.Baleni),
            cislo("MinOdber", p.MinOdber)}};
}

QString SqlRefrCeny(bool vlastni)
{
    // Both procedures take the same three arguments, so the caller can bind them without regard to
    // which was chosen.
    return QStringLiteral("CALL %1(:<CiziKodProduktu, :<IdCeniku, :<DtPlatOd)")
        .arg(vlastni ? QStringLiteral("U_Cicen_Refr_Ceny_Produktu") : QStringLiteral("Cicen_Refr_Ceny_Produktu"));
}

// Adds to each imported row its product, its item in the list and the current net price there. The
// product's sub-select is repeated in each computed column, because a column alias cannot be used
// beside its own definition. A row without a known product stays in the result with a null
// ID_PRODU.
QString SqlRadky(const QString& kod, qint64 idCeniku, qint64 idDodavatele)
{
    const QString tabulka = DialectText::QuotedName(Overeny(kod, NazevTabulky(kod)));
    const QString produkt = PodvyberProduktu(idDodavatele);
    // Wrapped, so that a filter on the computed columns goes after them.
    return QStringLiteral("SELECT * FROM (SELECT ") + tabulka + QStringLiteral(".*, ") + produkt + QStringLiteral(" AS ID_PRODU, ")
        + QStringLiteral("(SELECT ID_CNNOB FROM TCNNOB WHERE ID_PRODU_CNNOB = %1 AND ID_CNNAK_CNNOB = %2) AS ID_CNNOB, ")
              .arg(produkt)
              .arg(idCeniku)
        + QStringLiteral("Cen_Dej_Nak_Cenu_V_Ceniku ( %1, %2 ) AS CENA_CISTA_NAK_CNNOC from ").arg(produkt).arg(idCeniku)
        + tabulka + QStringLiteral(") R");
}

// The position of each caption is the index given to Filtr, so the two lists must change together.
const QStringList NazvyFiltru = {QStringLiteral("Vše"),
    QStringLiteral("Pouze řádky, ke kterým existuje Lumraviání produkt"),
    QStringLiteral("Pouze řádky, ke kterým existuje Lumraviání produkt a má cenu v tomto ceníku"),
    QStringLiteral("Pouze řádky, ke kterým existuje Lumraviání produkt a má cenu v tomto ceníku ZMĚNĚNOU"),
    QStringLiteral("Pouze řádky, ke kterým NEexistuje Lumraviání produkt")};

// Conditions for the rows of SqlRadky, whose computed columns they use. Index 3 keeps, for
// example, a row imported at 120.00 whose price in the list is 115.00. Index 0 and any index out
// of range give an empty text, which means no filter.
QString Filtr(int index)
{
    static const char* const filtry[] = {"", "ID_PRODU <> NULL", "ID_CNNOB <> NULL",
        "ID_CNNOB <> NULL and CENA_CISTA_NAK_CNNOC <> CENA_NAKUP_CICEN", "ID_PRODU = NULL"};
    return index >= 0 && index < 5 ? QString::fromLatin1(filtry[index]) : QString();
}

// A starting source that returns the supplier's code unchanged. Its first Return ends the
// function, so steps written under Prevod take effect once that Return is removed.
QString VychoziC2K(const QString& kod)
{
    return QStringLiteral("FUNCTION `Cicen_%1_kod_c2k`( IN CiziKod Char(20) ) RETURNS Char(20);\r\nBEGIN\r\n"
                          "  Declare KodLumra Char(20) Default CiziKod;\r\n  \r\n  // -- Start\r\n  Return(KodLumra);\r\n"
                          "  \r\n  // -- Prevod\r\n  \r\n  // -- Final\r\n  Return(KodLumra);\r\nEND")
        .arg(Overeny(kod, kod.toUpper()));
}

// The mirror of VychoziC2K for the opposite direction, likewise returning the code as it came.
QString VychoziK2C(const QString& kod)
{
    return QStringLiteral("FUNCTION `Cicen_%1_kod_k2c`( IN LumraKod Char(20) ) RETURNS Char(20);\r\nBEGIN\r\n"
                          "  Declare KodCizi Char(20) Default LumraKod;\r\n  \r\n  // -- Start\r\n  Return(KodCizi);\r\n"
                          "  \r\n  // -- Prevod\r\n  \r\n  // -- Final\r\n  Return(KodCizi);\r\nEND")
        .arg(Overeny(kod, kod.toUpper()));
}

} // namespace KCenikNakExterni
