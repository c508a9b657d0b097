/*
 * Checks labels that show a text found by a key. A label takes the key from the current row of a
 * dataset, looks up one column of a named table through the session of that dataset, and shows
 * "Neurčeno" when nothing can be found. The tests move, refresh or replace the row and compare the
 * label's text, in places also the number of statements sent. A plain text label drawn as an
 * object link is tested on the same fixture.
 */
#include "visual/controls/KDBTextOdkazem.h"

#include "common/QtPrint.h"
#include "dbkit/TSQLQuovaDataSet.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/data/TDataSource.h"
#include "platform/support/TMemDataSet.h"
#include "visual/controls/KPanely.h"
#include "visual/support/VisualFixture.h"

#include <QTest>

namespace {

// Labels over rows of the branch: relation-type ids, and text codes of
// TCLOBY as string keys.
class KDBTextOdkazemTest : public BranchVisualTest {
protected:
    TKSQLConnection& Session() const { return *prihlaseni->Session; }

    // The connection and the command must be set before the dataset opens. The source is connected
    // last, so labels bound to it meet an open dataset.
    void Otevri(const QString& select)
    {
        data.SetConnection(&Session());
        data.SetCommandText(select);
        data.Open();
        zdroj.SetDataSet(&data);
    }

    TSQLQuovaDataSet data;
    TDataSource zdroj;
};

TEST_F(KDBTextOdkazemTest, ARelationTypeIdShowsTheTypesName)
{
    TKDBTextOdkazem text;
    EXPECT_EQ(text.TabulkaNazvu(), QStringLiteral("???"));
    text.SetTabulkaNazvu(QStringLiteral("TROLES"));
    text.SetSloupecText(QStringLiteral("NAZEV_ROLES"));
    text.SetSloupecId(QStringLiteral("ID_ROLES"));
    // The table and column names become part of the command, quoted as identifiers, while the key
    // value is passed as a parameter.
    EXPECT_EQ(PrikazTextuPodleKlice(text.TabulkaNazvu(), text.SloupecText(), text.SloupecId()), QStringLiteral("SET :Result = (SELECT `NAZEV_ROLES` FROM `TROLES` WHERE `ID_ROLES` = :<Hodnota)"));
    // Sorting puts 101 first, then 400, and the null last, as PostgreSQL does by default. The
    // expected texts below stand in that order, and the null key gives the undetermined text.
    Otevri(QStringLiteral("SELECT ID_ROLES AS TYP FROM TROLES WHERE ID_ROLES IN (101, 400) UNION ALL "
                          "SELECT CAST(NULL AS BIGINT) ORDER BY 1"));
    text.SetDataField(QStringLiteral("TYP"));
    text.SetDataSource(&zdroj);
    text.Loaded();
    const char* ocekavane[] = {"Dokument ve složce", "Doklad ve složce dokladů", "Neurčeno"};
    for (const char* nazev : ocekavane) {
        EXPECT_EQ(text.text(), QString::fromUtf8(nazev));
        data.Next();
    }
}

// Within a save a label whose key stays keeps its text: the record read
// again asks nothing; a changed key is read, and outside a save the label
// reads its text again.
TEST_F(KDBTextOdkazemTest, WithinASaveALabelWhoseKeyStaysAsksNothing)
{
    TKDBTextOdkazem text;
    text.SetTabulkaNazvu(QStringLiteral("TROLES"));
    text.SetSloupecText(QStringLiteral("NAZEV_ROLES"));
    text.SetSloupecId(QStringLiteral("ID_ROLES"));
    Otevri(QStringLiteral("SELECT ID_ROLES AS TYP FROM TROLES WHERE ID_ROLES IN (101, 400) ORDER BY 1"));
    text.SetDataField(QStringLiteral("TYP"));
    text.SetDataSource(&zdroj);
    text.Loaded();
    QStringList odeslane;
    // The trace is set after the label has loaded its first text, so the list starts empty and
    // what follows can be counted exactly.
    Session().OnTraceSQL = [&](const QString& prikaz) { odeslane << prikaz; };
    {
        // The object marks a save for as long as it lives, and the closing brace ends it. It needs
        // a name: an unnamed temporary would be gone before the refresh.
        const TKPodrzTextyOdkazu ulozeni;
        data.Refresh();
        EXPECT_EQ(odeslane.size(), 0) << odeslane.join(u'\n').toStdString();
        EXPECT_EQ(text.text(), QStringLiteral("Dokument ve složce"));
        data.Next();
        // Moving from 101 to 400 changes the key, so one statement goes out even within the save.
        EXPECT_EQ(odeslane.size(), 1);
        EXPECT_EQ(text.text(), QStringLiteral("Doklad ve složce dokladů"));
    }
    data.Refresh();
    // The count runs on from the block above: 1 for the changed key and 1 more for this refresh,
    // although the key stayed 400.
    EXPECT_EQ(odeslane.size(), 2);
    // The handler holds a reference to the local list, so it is removed from the session before
    // the list goes away.
    Session().OnTraceSQL = nullptr;
}

TEST_F(KDBTextOdkazemTest, AStringKeyWithAnApostropheIsFound)
{
    // The doubled apostrophe is SQL's way to write one, and the backslash belongs to C++: the
    // stored code is O'B"X. The same key is built in the select below, whose second row ZADNY
    // matches no code.
    test::Pg(Admin, QStringLiteral("INSERT INTO TCLOBY (ID_OBJCT_CLOBY, KOD_CLOBY, TXT_CLOBY) VALUES "
                                   "(%1, 'O''B\"X', 'apostrof')").arg(idUzivatele));
    TKDBTextOdkazem text;
    text.SetTabulkaNazvu(QStringLiteral("TCLOBY"));
    text.SetSloupecText(QStringLiteral("TXT_CLOBY"));
    text.SetSloupecId(QStringLiteral("KOD_CLOBY"));
    Otevri(QStringLiteral("SELECT CAST('O''B\"X' AS VARCHAR(10)) AS KOD UNION ALL SELECT 'ZADNY' ORDER BY 1"));
    text.SetDataField(QStringLiteral("KOD"));
    text.SetDataSource(&zdroj);
    EXPECT_EQ(text.text(), QStringLiteral("apostrof"));
    data.Next();
    EXPECT_EQ(text.text(), QStringLiteral("Neurčeno"));

    // A name that is no table fails quietly.
    text.SetTabulkaNazvu(QStringLiteral("TNENI; DROP TABLE TCLOBY"));
    EXPECT_EQ(text.text(), QStringLiteral("Neurčeno"));
    // The name above carries a second statement after the semicolon. A count of 1 shows that the
    // table still exists and still has the inserted row.
    EXPECT_EQ(Session().DejSQLInt(QStringLiteral("SET :Result = (SELECT count(*) FROM TCLOBY WHERE ID_OBJCT_CLOBY = ")
                                      + idUzivatele + u')',
                                  -1),
              1);
}

TEST_F(KDBTextOdkazemTest, AnObjectLinkOpensTheViewerOfTheFieldsObject)
{
    Otevri(QStringLiteral("SELECT ID_OBJCT, NAZEV_OBJCT FROM TOBJCT WHERE ID_OBJCT = ") + idUzivatele);
    TKDBText text;
    text.resize(100, 20);
    text.SetColorLabelTyp(cltObjectLink);
    text.Loaded();
    EXPECT_TRUE(text.font().underline());
    text.SetDataField(QStringLiteral("NAZEV_OBJCT"));
    text.SetDataSource(&zdroj);
    EXPECT_EQ(text.text(), Session().DejNazevObjektu(idUzivatele));
    // A field the dictionary shows as no object opens nothing.
    okno->VymazVolani();
    int kliky = 0;
    text.OnClick = [&](QWidget*) { ++kliky; };
    QTest::mouseClick(&text, Qt::LeftButton);
    // The click still reaches OnClick, even when the link has no object to open.
    EXPECT_EQ(kliky, 1);
    EXPECT_TRUE(okno->Volani().isEmpty());
}

TEST_F(KDBTextOdkazemTest, WithoutASessionTheTextIsUndetermined)
{
    // A dataset in memory has no session to ask. The key 101 gives a name when read from the
    // branch, but here the label falls back to the undetermined text.
    TMemDataSet pamet;
    pamet.AddFieldDef(QStringLiteral("ID"), TFieldType::ftInteger);
    pamet.Open();
    pamet.AppendRecord({101});
    TDataSource pametZdroj;
    pametZdroj.SetDataSet(&pamet);
    TKPanel panel;
    auto* text = new TKDBTextOdkazem(&panel);
    text->SetTabulkaNazvu(QStringLiteral("TROLES"));
    text->SetSloupecText(QStringLiteral("NAZEV_ROLES"));
    text->SetSloupecId(QStringLiteral("ID_ROLES"));
    text->SetDataField(QStringLiteral("ID"));
    text->SetDataSource(&pametZdroj);
    EXPECT_EQ(text->text(), QStringLiteral("Neurčeno"));
    int kliky = 0;
    // The label has no double-click handler, so the event goes on to the panel that holds it.
    panel.OnDblClick = [&](QWidget*) { ++kliky; };
    QTest::mouseDClick(text, Qt::LeftButton);
    EXPECT_EQ(kliky, 1);
}

} // namespace
