#include "nonvisual/framework/KHledaniSQL.h"
#include "nonvisual/support/GlobalSessionFixture.h"

namespace {

struct TPripadSlov {
    const char* Popis;
    const char* Trida;
    const char* Vzorek;
    quint8 Rezim;
    bool PodleId;
    const char* Sql;
};

// Word search texts: index choice by mode, class length and search by ID,
// and the split of a pattern into parts.
const TPripadSlov PripadySlov[] = {
    {"mode 1 searches content only", "", "abc", 1, false, ""},
    {"empty pattern", "", "", 0, false, ""},
    {"whole word, all objects", "", "abc", 0, false,
     "SELECT ID_WORDS as ID_WORDS from TWORDS index IDX_TEXT_TRIDA_WORDS where TEXT_WORDS = \"abc\" and "
     "TRIDA_WORDS .= \"OB\""},
    {"the words are kept in lower case", "", "ABC", 0, false,
     "SELECT ID_WORDS as ID_WORDS from TWORDS index IDX_TEXT_TRIDA_WORDS where TEXT_WORDS = \"abc\" and "
     "TRIDA_WORDS .= \"OB\""},
    {"whole word by ID", "OBKO", "abc", 2, true,
     "SELECT ID_WORDS as ID_WORDS from TWORDS index IDX_ID_TEXT_WORDS where TEXT_WORDS = \"abc\""},
    {"one word without blank is not framed even when short", "OBKO", "ab", 0, false,
     "SELECT ID_WORDS as ID_WORDS from TWORDS index IDX_TEXT_TRIDA_WORDS where TEXT_WORDS = \"ab\" and "
     "TRIDA_WORDS .= \"OBKO\""},
    {"parts of words, root class", "", "ab", 3, false,
     "SELECT * from (SELECT DISTINCT ID_WORDS as ID_WORDS from TWORDS index IDX_CAST_TEXT_WORDS where "
     "TEXT_WORDS .= \"ab\") "},
    {"parts of words by ID", "OBKOEM", "ab", 3, true,
     "SELECT * from (SELECT DISTINCT ID_WORDS as ID_WORDS from TWORDS index IDX_ID_CAST_TEXT_WORDS where "
     "TEXT_WORDS .= \"ab\") "},
    {"parts of words, class of 4", "OBKO", "ab", 3, false,
     "SELECT * from (SELECT DISTINCT ID_WORDS as ID_WORDS from TWORDS index IDX_TR4_CAST_TEXT_WORDS where "
     "SubString(TRIDA_WORDS from 1 for 4) = \"OBKO\" and TEXT_WORDS .= \"ab\") "},
    {"parts of words, class of 6", "OBKOEM", "ab", 3, false,
     "SELECT * from (SELECT DISTINCT ID_WORDS as ID_WORDS from TWORDS index IDX_TR6_CAST_TEXT_WORDS where "
     "SubString(TRIDA_WORDS from 1 for 6) = \"OBKOEM\" and TEXT_WORDS .= \"ab\") "},
    {"parts of words, class of 10 cut to 8", "OBKOEMAIL1", "ab", 3, false,
     "SELECT * from (SELECT DISTINCT ID_WORDS as ID_WORDS from TWORDS index IDX_TR8_CAST_TEXT_WORDS where "
     "SubString(TRIDA_WORDS from 1 for 8) = \"OBKOEMAI\" and TEXT_WORDS .= \"ab\") "},
    {"two words intersect, quotes keep a part", "OBKO", "\"ab cd\" efg", 0, true,
     "SELECT * from (SELECT ID_WORDS as ID_WORDS from TWORDS index IDX_ID_TEXT_WORDS where TEXT_WORDS = "
     "\"ab cd\") "
     " intersect (SELECT ID_WORDS as ID_WORDS from TWORDS index IDX_ID_TEXT_WORDS where TEXT_WORDS = \"efg\") "},
    {"a quote in a word stays a literal", "", "a\"\"b\"c", 0, true,
     "SELECT ID_WORDS as ID_WORDS from TWORDS index IDX_ID_TEXT_WORDS where TEXT_WORDS = \"a\"\"\"\"b\"\"c\""},
};

TEST(KHledaniSQL, WordSearchTexts)
{
    for (const TPripadSlov& pripad : PripadySlov) {
        SCOPED_TRACE(pripad.Popis);
        QString sql = QStringLiteral("old");
        DejSQLHledaniSlov(QString::fromUtf8(pripad.Trida), QString::fromUtf8(pripad.Vzorek), pripad.Rezim, QString(),
            true, pripad.PodleId, sql);
        EXPECT_EQ(sql, QString::fromUtf8(pripad.Sql));
    }
}

class KHledaniSQLUser : public GlobalSessionFixture {};

TEST_F(KHledaniSQLUser, ShortPartIsRemovedWithWarning)
{
    QString sql;
    DejSQLHledaniSlov(QString(), QStringLiteral("ab cdef"), 2, QStringLiteral("ID"), false, false, sql);
    EXPECT_EQ(sql, QStringLiteral("SELECT * from (SELECT ID_WORDS as ID from TWORDS index IDX_TEXT_TRIDA_WORDS where "
                                  "TEXT_WORDS = \"cdef\" and TRIDA_WORDS .= \"OB\") "));
    ASSERT_EQ(user->Zpravy.size(), 1u);
    EXPECT_EQ(user->Zpravy[0].Text,
        QStringLiteral("Ve vzorku pro hledání je nejméně jedna část kratší, než 3 znaky.\r\nNebude použito: ab \r\n\r\n"
                       "Výsledek zřejmě nebude odpovídat vaší představě.\r\n\r\n"
                       "Pro hledání budou použity pouze následující dílčí vzorky : \r\ncdef"));
    EXPECT_EQ(user->Zpravy[0].Vaznost, kve_0);
}

TEST_F(KHledaniSQLUser, MoreThanFivePartsKeepTheFirstFive)
{
    for (const bool potichu : {false, true}) {
        SCOPED_TRACE(potichu);
        user->Zpravy.clear();
        QString sql;
        DejSQLHledaniSlov(QString(), QStringLiteral("aaa bbb ccc ddd eee fff ggg"), 0, QString(), potichu, true, sql);
        EXPECT_EQ(sql.count(QStringLiteral(" intersect ")), 4);
        EXPECT_TRUE(sql.contains(QStringLiteral("\"eee\"")));
        EXPECT_FALSE(sql.contains(QStringLiteral("\"fff\"")));
        ASSERT_EQ(user->Zpravy.size(), potichu ? 0u : 1u);
        if (!potichu) {
            EXPECT_EQ(user->Zpravy[0].Text,
                QStringLiteral("Počet vzorků více než 5 nelze zpracovat.\r\nBude použito pouze prvních 5\r\n\r\n"
                               "Výsledek zřejmě nebude odpovídat vaší představě.\r\n\r\n"
                               "Pro hledání budou použity pouze následující dílčí vzorky : \r\n"
                               "aaa\r\nbbb\r\nccc\r\nddd\r\neee"));
        }
    }
}

TEST_F(KHledaniSQLUser, ContentSearchTexts)
{
    QString sql = QStringLiteral("old");
    for (const quint8 rezim : {quint8(2), quint8(3)}) {
        DejSQLHledaniObsahu(QString(), QStringLiteral("abc"), rezim, QString(), sql);
        EXPECT_TRUE(sql.isEmpty()) << rezim;
    }
    DejSQLHledaniObsahu(QString(), QStringLiteral("  "), 0, QString(), sql);
    EXPECT_TRUE(sql.isEmpty());
    DejSQLHledaniObsahu(QStringLiteral("OBKO"), QStringLiteral("faktura"), 1, QStringLiteral("ID"), sql);
    EXPECT_EQ(sql, QStringLiteral("SELECT ID_OBJCT as ID from TOBJCT where TRIDA_OBJCT .= \"OBKO\" and Fulltext ( "
                                  "\"\", ID_OBJCT,  \"faktura\" )"));
    EXPECT_TRUE(user->Zpravy.empty());
    DejSQLHledaniObsahu(QString(), QStringLiteral("modrá faktura"), 0, QString(), sql);
    EXPECT_EQ(sql, QStringLiteral("SELECT ID_OBJCT as ID_WORDS from TOBJCT where TRIDA_OBJCT .= \"OB\" and Fulltext "
                                  "( \"\", ID_OBJCT,  \"modrá\" )"));
    ASSERT_EQ(user->Zpravy.size(), 1u);
    EXPECT_EQ(user->Zpravy[0].Text, QStringLiteral("Ve vzorku pro hledání v obsahu je více než jedno slovo.\r\nPoužito "
                                                   "bude pouze první slovo: \"modrá\""));
}

// The texts run on the server and find the objects whose words match.
TEST_F(KHledaniSQLUser, TextsFindTheMatchingObjects)
{
    Sql(QStringLiteral("INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT) VALUES (990001, \"OBKOEM\"), "
                       "(990002, \"OBKOEM\"), (990003, \"OBKOEM\")"));
    Sql(QStringLiteral("DELETE FROM TWORDS WHERE ID_WORDS >= 990001"));
    Sql(QStringLiteral("INSERT INTO TWORDS (ID_WORDS, TEXT_WORDS, TRIDA_WORDS) VALUES "
                       "(990001, \"modra\", \"OBKOEMAIL1\"), (990001, \"faktura\", \"OBKOEMAIL1\"), "
                       "(990002, \"modry\", \"OBDOFA\"), (990003, \"faktura\", \"OBDOFA\")"));
    Connect();
    struct TDotaz {
        const char* Trida;
        const char* Vzorek;
        quint8 Rezim;
        bool PodleId;
        int Pocet;
    } const dotazy[] = {
        {"", "faktura", 0, false, 2},
        {"OBDO", "faktura", 2, false, 1},
        {"", "faktura", 2, true, 2},
        {"", "mod", 3, false, 2},
        {"OBKOEMAIL9", "mod", 3, false, 1},
        {"OBKOEM", "mod fak", 3, false, 1},
        {"", "modra faktura", 0, true, 1},
        {"OBDO", "modry faktura", 2, false, 0},
    };
    for (const TDotaz& dotaz : dotazy) {
        SCOPED_TRACE(dotaz.Vzorek);
        QString sql;
        DejSQLHledaniSlov(QString::fromUtf8(dotaz.Trida), QString::fromUtf8(dotaz.Vzorek), dotaz.Rezim, QStringLiteral("ID"),
            true, dotaz.PodleId, sql);
        const int pocet = session->DejSQLInt(
            QStringLiteral("SET :Result = (SELECT Count(DISTINCT ID) FROM (") + sql + QStringLiteral(") AS nalez WHERE ID >= 990001)"), -1);
        EXPECT_EQ(pocet, dotaz.Pocet) << sql.toStdString();
    }
}

} // namespace

namespace {

// The column search's condition by display kind and case rule; the column
// a quoted name, the value always the bound ":Hodnota".
TEST(KHledaniSQLSloupec, TheConditionFollowsTheKindAndTheCaseRule)
{
    const struct {
        const char* Pole;
        const char* Operator;
        int Druh;
        bool BezVelikosti;
        const char* Collation;
        const char* Podminka;
    } pripady[] = {
        {"NAZEV_OBJCT", " = ", 0, false, "", "`NAZEV_OBJCT` = :Hodnota"},
        {"NAZEV_OBJCT", " .=. ", 0, true, "", "Upper( cast(`NAZEV_OBJCT` as char(254) collate CSSTRING ) ) .=. Upper(:Hodnota)"},
        {"NAZEV_OBJCT", " .= ", 0, true, "CZ", "Upper(`NAZEV_OBJCT`) .= Upper(:Hodnota)"},
        {"TRIDA_OBJCT", " = ", 6, true, "", "Dej_Nazev_Tridy(`TRIDA_OBJCT` ) = :Hodnota"},
        {"ID_ORGAN", " .= ", 1, false, "", "(SELECT NAZEV_OBJCT from TOBJCT where ID_OBJCT = `ID_ORGAN` ) .= :Hodnota"},
        {"ID_ORGAN", " = ", 2, false, "", "(SELECT CISLO_OBJCT from TOBJCT where ID_OBJCT = `ID_ORGAN` ) .= :Hodnota"},
        {"A`B", " = ", 0, false, "", "`A``B` = :Hodnota"},
    };
    for (const auto& p : pripady) {
        TPodminkaSloupce podminka;
        podminka.Pole = QString::fromLatin1(p.Pole);
        podminka.Operator = QString::fromLatin1(p.Operator);
        podminka.Druh = p.Druh;
        podminka.BezVelikosti = p.BezVelikosti;
        podminka.Collation = QString::fromLatin1(p.Collation);
        EXPECT_EQ(PodminkaHledaniVeSloupci(podminka), QString::fromLatin1(p.Podminka)) << p.Podminka;
    }
}

} // namespace
