// The conditions of an object history's two filters and the statements
// whose text is built from a value: their exact texts.
#include "nonvisual/datasets/KHistorieObjektu.h"

#include <gtest/gtest.h>

namespace {

TFiltrUdalosti Typy(std::initializer_list<bool TFiltrUdalosti::*> boxy)
{
    TFiltrUdalosti f;
    for (bool TFiltrUdalosti::*box : boxy)
        f.*box = true;
    return f;
}

TEST(KHistorieObjektu, TheEventFilterByTheTickedBoxes)
{
    using F = TFiltrUdalosti;
    const struct {
        const char* popis;
        TFiltrUdalosti filtr;
        const char* podminka;
    } pripady[] = {
        {"nothing ticked", F{}, "(false)"},
        {"a sub-box without its type", Typy({&F::DialogTisk, &F::AvizoOdezva}), "(false)"},
        {"a type without its sub-boxes", Typy({&F::Dialog}), "(false)"},
        {"exceptions", Typy({&F::Vyjimka}), "((TYPE_OBJES = \"E\"))"},
        {"prints", Typy({&F::Dialog, &F::DialogTisk}),
         "((TYPE_OBJES = \"D\" and ((SUBSYS_OBJES = \"VIW\" and EXCODE_OBJES = \"PRINT\"))))"},
        {"values and notices", Typy({&F::Hodnota, &F::HodnotaBezna, &F::HodnotaProces, &F::Avizo, &F::AvizoOdeslane}),
         "((TYPE_OBJES = \"V\" and ((SUBSYS_OBJES = \"VAL\") or (SUBSYS_OBJES = \"PVL\"))) or "
         "(TYPE_OBJES = \"A\" and ((SUBSYS_OBJES = \"AVS\"))))"},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(SestavFiltrUdalosti(p.filtr).toStdString(), p.podminka) << p.popis;
}

// Subtype, value and routine count only with one type; texts are literals
// with their quotes doubled; the last day of the range counts whole.
TEST(KHistorieObjektu, NarrowingByUserDatesAndOneTypesDetails)
{
    TFiltrUdalosti f = Typy({&TFiltrUdalosti::Vyjimka});
    f.PuvodVyjimky = QStringLiteral("KSQ");
    f.IdUzivatele = QStringLiteral("123");
    f.Od = QDate(2026, 1, 2);
    f.Do = QDate(2026, 3, 4);
    f.Podtyp = QStringLiteral("R");
    f.HodnotaUdalosti = QStringLiteral("a\"b");
    f.Rutina = QStringLiteral("X");
    EXPECT_EQ(SestavFiltrUdalosti(f).toStdString(),
              "((TYPE_OBJES = \"E\" and SUBSYS_OBJES = \"KSQ\")) and (ID_USER_OBJES=123) and "
              "(DATE_OBJES>=DATE'2026-01-02') and (DATE_OBJES<=TIMESTAMP'2026-03-04 23:59:59') and "
              "(EXCODE_OBJES = \"R\") and (VALUE_OBJES = \"a\"\"b\") and (ROUTINE_OBJES = \"X\")");
    f.Avizo = f.AvizoOdeslane = true;
    f.IdUzivatele = QStringLiteral("0");
    f.Od = f.Do = QDate();
    EXPECT_EQ(SestavFiltrUdalosti(f).toStdString(),
              "((TYPE_OBJES = \"E\" and SUBSYS_OBJES = \"KSQ\") or (TYPE_OBJES = \"A\" and ((SUBSYS_OBJES = \"AVS\"))))");
}

TEST(KHistorieObjektu, TheValueFilter)
{
    const struct {
        TFiltrHodnot filtr;
        const char* podminka;
    } pripady[] = {
        {{}, ""},
        {{QStringLiteral("0"), {}, {}, {QString(), QString(), QString()}}, ""},
        {{QStringLiteral("7"), QDate(2026, 5, 6), {}, {}}, "(ID_USER_OBJES=7) and (DATE_OBJES>=DATE'2026-05-06')"},
        {{{}, {}, {}, {QStringLiteral("NAZEV_OBJCT"), QString(), QStringLiteral("X\"Y")}},
         "(FIELD_NAME_OBJEM = \"NAZEV_OBJCT\" or FIELD_NAME_OBJEM = \"X\"\"Y\")"},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(SestavFiltrHodnot(p.filtr).toStdString(), p.podminka);
}

TEST(KHistorieObjektu, TheTranslationOfAStoredValueByItsType)
{
    const struct {
        int typ;
        const char* pole;
        const char* hodnota;
        const char* prikaz;
    } pripady[] = {
        {3, "POCET", "12", "SELECT Cast(\"12\" as Int)"},
        {5, "CASTKA", "1.5", "SELECT Cast(\"1.5\" as Numeric(14,2))"},
        {11, "DATUM", "2026-01-01", "SELECT Cast(\"2026-01-01\" as Date)"},
        {46, "ID_SABLO_OBJCT", "42", "SELECT Dej_Nazev_Objct(42)"},
        // A template id that is no number is never put into the statement.
        {46, "ID_SABLO_OBJCT", "1); DROP TABLE X; --", "SELECT Cast(\"1); DROP TABLE X; --\" as BigInt)"},
        {1, "PRIZNAK", "a\"b",
         "SELECT CASE WHEN Cast(\"a\"\"b\" as Boolean) = True THEN \"Ano\" WHEN Cast(\"a\"\"b\" as Boolean) = False "
         "THEN \"Ne\" ELSE \"<neurčeno>\" END"},
        {99, "TEXT", "a\"b", ""},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(SqlPrekladuHodnoty(p.typ, QString::fromUtf8(p.pole), QString::fromUtf8(p.hodnota)).toStdString(),
                  p.prikaz);
}

} // namespace
