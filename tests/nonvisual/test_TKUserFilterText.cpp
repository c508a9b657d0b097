/*
 * Checks the conversion of a user's filter between its rows and its text, in both directions, and
 * what happens to text and values that do not fit. A TKUserFilterText is built on the function
 * Typ, which it asks for the type of a column; the type decides how a value is written and whether
 * it is accepted. VytvorText and NactiText are tested as inverses of each other, HodnotaSQL on
 * single values, and BezpecnaPodminka on whole stored texts.
 */
#include "nonvisual/filters/TKUserFilterText.h"

#include "common/QtPrint.h"

#include <gtest/gtest.h>

namespace user_filter_text_test {

// Stands in for the table's description. A column not listed here is Neznamy, and a condition on
// it is refused, as the HESLO_UZIVA case below relies on.
TTypSloupce Typ(const QString& sloupec)
{
    if (sloupec == QStringLiteral("NAZEV_OBJCT") || sloupec == QStringLiteral("TRIDA_OBJCT"))
        return TTypSloupce::Retezec;
    if (sloupec == QStringLiteral("CISLO_OBJCT") || sloupec == QStringLiteral("SIZE_OBJCT"))
        return TTypSloupce::Cislo;
    if (sloupec == QStringLiteral("DAT_VZNIK_OBJCT"))
        return TTypSloupce::Datum;
    if (sloupec == QStringLiteral("SABLONA_OBJCT"))
        return TTypSloupce::Logicky;
    return TTypSloupce::Neznamy;
}

// The value is a QString because it may hold accented letters; the other parts are plain ASCII.
// The flag zacatek marks the first row of a group, which the text shows as a second opening
// parenthesis.
TKUserFilterRadek Radek(const char* sloupec, const char* oper, const QString& hodnota, const char* relace,
                        bool zacatek = false)
{
    return {QString::fromLatin1(sloupec), QString::fromLatin1(oper), hodnota, QString::fromLatin1(relace), zacatek};
}

TEST(TKUserFilterText, RowsTextRowsRoundTrip)
{
    // A condition holds its rows and a second list with one entry for each group, the operator
    // that joins it to the next. In the first case the groups have two rows and one row, so the
    // list is OR, AND; the last entry joins nothing and is AND in all these cases. The last row of
    // all carries END in place of an operator.
    struct TPripad {
        const char* nazev;
        TKUserFilterPodminka podminka;
        QStringList text;
    };
    const std::vector<TPripad> pripady = {
        {"two groups joined by OR",
         {{Radek("NAZEV_OBJCT", ".=.", QStringLiteral("abc"), "AND", true), Radek("CISLO_OBJCT", ">", QStringLiteral("5"), "OR"),
           Radek("TRIDA_OBJCT", "=", QStringLiteral("OBDO"), "END", true)},
          {QStringLiteral("OR"), QStringLiteral("AND")}},
         {QStringLiteral("( ( NAZEV_OBJCT .=. \"abc\" ) AND"), QStringLiteral("  ( CISLO_OBJCT > 5 ) ) OR"),
          QStringLiteral("( ( TRIDA_OBJCT = \"OBDO\" ) ) ")}},
        {"a quote inside a string is doubled",
         {{Radek("NAZEV_OBJCT", "<>", QStringLiteral("Pekárna \"U mlýna\""), "END", true)}, {QStringLiteral("AND")}},
         {QStringLiteral("( ( NAZEV_OBJCT <> \"Pekárna \"\"U mlýna\"\"\" ) ) ")}},
        {"<= is one operator",
         {{Radek("SIZE_OBJCT", "<=", QStringLiteral("100"), "OR", true), Radek("SIZE_OBJCT", ">=", QStringLiteral("2.5"), "END")},
          {QStringLiteral("AND")}},
         {QStringLiteral("( ( SIZE_OBJCT <= 100 ) OR"), QStringLiteral("  ( SIZE_OBJCT >= 2.5 ) ) ")}},
        {"an operator inside a string value",
         {{Radek("NAZEV_OBJCT", ".=", QStringLiteral("a<=b = c"), "END", true)}, {QStringLiteral("AND")}},
         {QStringLiteral("( ( NAZEV_OBJCT .= \"a<=b = c\" ) ) ")}},
        {"dates as DATE literals, logical values",
         {{Radek("DAT_VZNIK_OBJCT", ">=", QStringLiteral("5.3.2024"), "AND", true),
           Radek("SABLONA_OBJCT", "=", QStringLiteral("false"), "END", true)},
          {QStringLiteral("AND"), QStringLiteral("AND")}},
         {QStringLiteral("( ( DAT_VZNIK_OBJCT >= DATE'2024-03-05' ) ) AND"), QStringLiteral("( ( SABLONA_OBJCT = false ) ) ")}},
        {"parameter placeholders",
         {{Radek("CISLO_OBJCT", "=", QStringLiteral("?"), "AND", true), Radek("NAZEV_OBJCT", "=", QStringLiteral("?"), "END")},
          {QStringLiteral("AND")}},
         {QStringLiteral("( ( CISLO_OBJCT = ? ) AND"), QStringLiteral("  ( NAZEV_OBJCT = \"?\" ) ) ")}},
    };
    // One object serves both directions. The values in the table are written the way NactiText
    // gives them back, or the second comparison would fail: 5.3.2024 becomes DATE'2024-03-05' in
    // the text and has to return as 5.3.2024.
    const TKUserFilterText text(Typ);
    for (const TPripad& c : pripady) {
        SCOPED_TRACE(c.nazev);
        QStringList chyby;
        EXPECT_EQ(text.VytvorText(c.podminka, &chyby), c.text);
        EXPECT_TRUE(chyby.isEmpty()) << chyby.join('|').toStdString();
        QStringList varovani;
        EXPECT_EQ(text.NactiText(c.text, &varovani), c.podminka);
        EXPECT_TRUE(varovani.isEmpty()) << varovani.join('|').toStdString();
    }
}

TEST(TKUserFilterText, EachUnreadableLineWarnsAndTheFollowingAreRead)
{
    struct TPripad {
        const char* nazev;
        QString spatny;
        QStringList varovani;
    };
    const std::vector<TPripad> pripady = {
        {"no opening parenthesis", QStringLiteral("CISLO_OBJCT = 1 ) AND"), {QStringLiteral("Chybný začátek")}},
        {"no closing parenthesis", QStringLiteral("( CISLO_OBJCT = 1 AND"), {QStringLiteral("Chybný konec")}},
        {"a blank in the column", QStringLiteral("( CISLO OBJCT = 1 ) AND"),
         {QStringLiteral("Chybné jméno proměnné (fieldu)"), QStringLiteral("RozeberPodm() - chybná podmínka\rCISLO OBJCT = 1")}},
        {"no operator", QStringLiteral("( CISLO_OBJCT 1 ) AND"),
         {QStringLiteral("RozeberPodm() - chybná podmínka\rCISLO_OBJCT 1")}},
    };
    const TKUserFilterText text(Typ);
    for (const TPripad& c : pripady) {
        SCOPED_TRACE(c.nazev);
        QStringList varovani;
        // The bad line stands between two good ones, so the test sees both that reading goes on
        // after it and that it leaves no row of its own: three lines give two rows. One bad line
        // may give two warnings, as the blank in the column does.
        const TKUserFilterPodminka p = text.NactiText(
            {QStringLiteral("( ( NAZEV_OBJCT = \"a\" ) AND"), c.spatny, QStringLiteral("  ( CISLO_OBJCT = 2 ) ) ")},
            &varovani);
        EXPECT_EQ(varovani, c.varovani);
        ASSERT_EQ(p.Radky.size(), 2u);
        EXPECT_EQ(p.Radky[0].Hodnota, QStringLiteral("a"));
        EXPECT_EQ(p.Radky[1].Sloupec, QStringLiteral("CISLO_OBJCT"));
        EXPECT_EQ(p.Radky[1].Hodnota, QStringLiteral("2"));
    }
}

TEST(TKUserFilterText, ValuesAreCheckedByTheColumnsType)
{
    const TKUserFilterText text(Typ);
    struct TPripad {
        TTypSloupce typ;
        QString hodnota;
        QString sql; // empty: refused
    };
    // A decimal comma becomes a point, and a date has to exist in the calendar. In the string case
    // both quotes of the value are doubled and the whole is quoted again, so it stays one literal.
    // With an unknown type even a plain 1 is refused.
    const std::vector<TPripad> pripady = {
        {TTypSloupce::Cislo, QStringLiteral("12"), QStringLiteral("12")},
        {TTypSloupce::Cislo, QStringLiteral("3,5"), QStringLiteral("3.5")},
        {TTypSloupce::Cislo, QStringLiteral("1 OR 1=1"), QString()},
        {TTypSloupce::Datum, QStringLiteral("2024-03-05"), QStringLiteral("DATE'2024-03-05'")},
        {TTypSloupce::Datum, QStringLiteral("31.2.2024"), QString()},
        {TTypSloupce::Logicky, QStringLiteral("ano"), QStringLiteral("true")},
        {TTypSloupce::Logicky, QStringLiteral("možná"), QString()},
        {TTypSloupce::Retezec, QStringLiteral("\") OR (\""), QStringLiteral("\"\"\") OR (\"\"\"")},
        {TTypSloupce::Neznamy, QStringLiteral("1"), QString()},
    };
    for (const TPripad& c : pripady) {
        SCOPED_TRACE(c.hodnota.toStdString());
        QString sql;
        QString chyba;
        // The expected return value follows from the table: an empty sql means a refusal, which
        // also has to come with a message.
        EXPECT_EQ(text.HodnotaSQL(c.typ, c.hodnota, sql, &chyba), !c.sql.isEmpty());
        if (!c.sql.isEmpty())
            EXPECT_EQ(sql, c.sql);
        else
            EXPECT_FALSE(chyba.isEmpty());
    }
}

TEST(TKUserFilterText, AStoredTextIsAppliedOnlyWhenTheGrammarTakesIt)
{
    const TKUserFilterText text(Typ);
    struct TPripad {
        const char* nazev;
        QString ulozeny;
        QString podminka; // empty: refused
    };
    // An accepted text is not passed through but built anew from the rows read: the line break
    // becomes a single \n and CISLO_OBJCT>3 gets its blanks. One bad line refuses the whole text,
    // and the placeholder that the round trip above accepts is refused here while it has no value.
    const std::vector<TPripad> pripady = {
        {"a sound text, rewritten", QStringLiteral("( ( NAZEV_OBJCT .= \"Fa\" ) AND\r\n  ( CISLO_OBJCT>3 ) ) "),
         QStringLiteral("( ( NAZEV_OBJCT .= \"Fa\" ) AND\n  ( CISLO_OBJCT > 3 ) ) ")},
        {"SQL in a number", QStringLiteral("( ( CISLO_OBJCT = 1 or 1=1 ) ) "), QString()},
        {"an unknown column", QStringLiteral("( ( HESLO_UZIVA = \"x\" ) ) "), QString()},
        {"a column that is an expression", QStringLiteral("( ( (select(1))=1 ) ) "), QString()},
        {"a line the grammar refuses", QStringLiteral("( ( NAZEV_OBJCT = \"a\" ) AND\r\nDELETE FROM TOBJCT"), QString()},
        {"an unanswered placeholder", QStringLiteral("( ( CISLO_OBJCT = ? ) ) "), QString()},
    };
    for (const TPripad& c : pripady) {
        SCOPED_TRACE(c.nazev);
        QStringList chyby;
        EXPECT_EQ(text.BezpecnaPodminka(c.ulozeny, &chyby), c.podminka);
        EXPECT_EQ(chyby.isEmpty(), !c.podminka.isEmpty());
    }
}

} // namespace user_filter_text_test
