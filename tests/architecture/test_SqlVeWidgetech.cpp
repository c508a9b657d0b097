// The widgets hold no SQL: the statements of a window live below the
// widgets, in the layer's queries, where they run with bound values and
// are tested without a display.
#include "architecture/SqlVeWidgetech.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The units of src/visual/ that may still hold an SQL text, and why.
const QStringList PovoleneVeVisual{
    // The select over a stored report query, whose source (a derived table
    // or the server's table) the report engine's ZdrojDotazuSestavy gives:
    // src/report/ is above the non-widget layers, so the text stays beside
    // the report manager's design calls until the engine gives it whole.
    QStringLiteral("report/KNavrhSestav.cpp"),
};
constexpr int NejvyseTextuVeVisual = 5;

QString Popis(const std::vector<arch::TSqlText>& texty)
{
    QString popis;
    for (const arch::TSqlText& t : texty)
        popis += t.Soubor + u':' + QString::number(t.Radek) + QStringLiteral(": ") + t.Text + u'\n';
    return popis;
}

TEST(SqlVeWidgetech, VisualHoldsAtMostFiveTextsInTheNamedUnits)
{
    const QString visual = QStringLiteral(LUMRA_SOURCE_DIR "/visual");
    ASSERT_TRUE(QDir(visual).exists());
    const std::vector<arch::TSqlText> texty = arch::SqlTexty(visual);
    EXPECT_LE(int(texty.size()), NejvyseTextuVeVisual) << Popis(texty).toStdString();
    EXPECT_EQ(arch::JednotkySeSql(visual), PovoleneVeVisual) << Popis(texty).toStdString();
    EXPECT_TRUE(arch::JednotkySeSql(visual, PovoleneVeVisual).isEmpty());
}

// The lines of a list file that name units: blank lines and # comments left out.
QStringList NactiSeznam(const QString& cesta)
{
    QFile soubor(cesta);
    if (!soubor.open(QIODevice::ReadOnly | QIODevice::Text))
        return {QStringLiteral("cannot read ") + cesta};
    QStringList radky;
    for (const QString& radek : QString::fromUtf8(soubor.readAll()).split(u'\n')) {
        const QString jednotka = radek.trimmed();
        if (!jednotka.isEmpty() && !jednotka.startsWith(u'#'))
            radky << jednotka;
    }
    return radky;
}

// The widget units of src/app/ that still hold an SQL text are those named
// in SqlVAplikaci.txt, and the list only shrinks: a new unit with a text
// fails, as does a named one whose texts moved below the widgets (its line
// goes). An agenda's model/ folder has no widgets and may hold SQL.
TEST(SqlVeWidgetech, TheClientsWidgetUnitsWithSqlAreTheNamedOnes)
{
    const QString app = QStringLiteral(LUMRA_SOURCE_DIR "/app");
    QStringList jednotky = arch::JednotkySeSql(app);
    jednotky.removeIf([](const QString& jednotka) { return jednotka.contains(QStringLiteral("/model/")); });
    EXPECT_EQ(jednotky.join(u'\n').toStdString(),
              NactiSeznam(QStringLiteral(LUMRA_SOURCE_DIR "/../tests/architecture/SqlVAplikaci.txt")).join(u'\n')
                  .toStdString());
}

// Statements, their clauses and pieces of conditions are SQL; messages,
// names, formats and style sheets are not.
TEST(SqlVeWidgetech, TheHeuristicTellsSqlFromOtherTexts)
{
    const struct {
        const char* Text;
        bool Sql;
    } pripady[] = {
        {"SELECT * from TDEFPR where ID_DEFPR = :<IdDefPr", true},
        {"select ZEME_STATY as FLD_KOD from TSTATY order by FLD_NAZEV", true},
        {"  (SELECT ", true},
        {"SET :Result = Dej_Celou_Cestu_Pro_TreeFolders(:<Id)", true},
        {"Call Delete_objct (%s)", true},
        {"CALL Uprav_Poradi_Eladr(:<IdSubj, :<IdVaz, :<TypEA)", true},
        {"UPDATE TELADR SET ID_SUBJC_ELADR = null", true},
        {"INSERT INTO ", true},
        {"DELETE FROM TVAZBY", true},
        {"CREATE TEMPORARY TABLE ", true},
        {"DROP TABLE ", true},
        {" from TOBJCT where NAZEV_OBJCT .= ", true},
        {" ORDER BY NAZEV_OBJCT", true},
        {" and Exists(SELECT 1)", true},
        {" and KRAJ_OKRSY = :<Kraj", true},
        {"(TRIDA_OBJCT<>\\\"OBSUGR\\\")", true},
        {"ID_ROLES_VAZBY in (102,237)", true},
        {"DAT_ZANIK_OBJCT is null", true},
        {"NAZEV_OBJCT LIKE ", true},
        {"SELECT USER\\r\\n  ID_SABLO\\r\\nfrom\\r\\n  TSABLO\\r\\nwhere\\r\\n  ID_SABLO=1", true},
        {"Vložit standardní SELECT jako výchozí stav ?", false},
        {"Existuje mail. adr.", false},
        {"Právě se má zobrazit více než %1 kontaktů.", false},
        {"ID_OBJCT", false},
        {"NAZEV_OBJCT", false},
        {"AND", false},
        {" OR ", false},
        {"IS NULL", false},
        {"d.M.yyyy H:mm", false},
        {"QHeaderView::section { border: none; }", false},
        {"application/x-lumravia-eladr", false},
        {"Hodnota \\\"%1\\\" sloupce %2 není číslo.", false},
        {"TKWQueryTisk.DejCommandText:\\r\\nNelze sestavit CommandText", false},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(arch::JeSqlText(QString::fromUtf8(p.Text)), p.Sql) << p.Text;
}

// The texts are read as the compiler reads them: pieces joined, comments
// and includes left out, raw literals and quotes inside literals taken.
TEST(SqlVeWidgetech, TextsAreFoundAsTheCompilerReadsThem)
{
    QTemporaryDir src;
    ASSERT_TRUE(src.isValid());
    const auto zapis = [&](const QString& cesta, const QByteArray& obsah) {
        QDir(src.path()).mkpath(QFileInfo(src.filePath(cesta)).path());
        QFile soubor(src.filePath(cesta));
        ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
        soubor.write(obsah);
    };
    zapis(QStringLiteral("a/Okno.cpp"),
          "#include \"a/SELECT FROM WHERE.h\"\n"
          "// SELECT * FROM TOBJCT WHERE ID_OBJCT = 1\n"
          "/* UPDATE TOBJCT SET X = 1\n"
          "   DELETE FROM TOBJCT */\n"
          "const char c = '\"';\n"
          "const int n = 1'000;\n"
          "QString a = QStringLiteral(\"SELECT ID_OBJCT \"\n"
          "                           \"from TOBJCT\");\n"
          "QString b = QStringLiteral(\"Zpráva s \\\"uvozovkami\\\" a SELECT\");\n"
          "QString c2 = QStringLiteral(R\"x(CALL Nastav(\"A\"))x\");\n");
    zapis(QStringLiteral("a/Cisty.h"), "#pragma once\n#include \"x.h\"\nconst char* n = \"ID_OBJCT\";\n");
    zapis(QStringLiteral("b/Dotaz.h"), "const QString s = u8\"DELETE FROM \" \"TVAZBY\";\n");
    zapis(QStringLiteral("b/text.txt"), "SELECT * FROM TOBJCT\n");
    const std::vector<arch::TSqlText> texty = arch::SqlTexty(src.path());
    ASSERT_EQ(texty.size(), 3u) << Popis(texty).toStdString();
    EXPECT_EQ(texty[0].Soubor, QStringLiteral("a/Okno.cpp"));
    EXPECT_EQ(texty[0].Radek, 7);
    EXPECT_EQ(texty[0].Text, QStringLiteral("SELECT ID_OBJCT from TOBJCT"));
    EXPECT_EQ(texty[1].Radek, 10);
    EXPECT_EQ(texty[1].Text, QStringLiteral("CALL Nastav(\"A\")"));
    EXPECT_EQ(texty[2].Soubor, QStringLiteral("b/Dotaz.h"));
    EXPECT_EQ(texty[2].Text, QStringLiteral("DELETE FROM TVAZBY"));
    EXPECT_EQ(arch::JednotkySeSql(src.path()), (QStringList{QStringLiteral("a/Okno.cpp"), QStringLiteral("b/Dotaz.h")}));
    EXPECT_EQ(arch::JednotkySeSql(src.path(), {QStringLiteral("b/Dotaz.h")}), QStringList{QStringLiteral("a/Okno.cpp")});
}

} // namespace
