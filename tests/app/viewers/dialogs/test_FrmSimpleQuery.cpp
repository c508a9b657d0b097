// The simple query window and the deleted-object information over the
// demonstration branch.
#include "app/shell/errors/KHakyChybovychOken.h"
#include "app/viewers/dialogs/FrmDeletedObjInfo.h"
#include "app/viewers/dialogs/FrmSimpleQuery.h"
#include "app/viewers/support/ProhlizeceFixture.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "visual/forms/KModalRunner.h"
#include "visual/grid/TKDBGrid.h"

#include <QDialog>
#include <QLabel>
#include <QTest>

namespace {

// Checks two windows against real rows in the database. Before each test the fixture runs the base
// set-up and then logs in as DEMOSPRAVCE, and the tests create their own objects and build
// statements from the returned ids. The query window is driven directly through its grid, and also
// through the hook the error dialogs use, where a scripted modal runner closes it. The
// deleted-object window gets one id at a time and must show either a message or the details of the
// deleted object.
class FrmSimpleQueryTest : public ProhlizeceTest {
protected:
    void SetUp() override
    {
        ProhlizeceTest::SetUp();
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
    }
};

TEST_F(FrmSimpleQueryTest, TheViewerOpensTheSecondColumnsObjectOnlyFromThatColumn)
{
    const QString prvni = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Dotazovaná s.r.o."));
    const QString druhy = NovyObjekt(QStringLiteral("OBSUOS"), QStringLiteral("Dotazovaný Jan"));
    TFormSimpleQuery form(nullptr);
    QStringList otevrene;
    // Records the id handed to the callback, so the test can tell which object would be opened
    // without opening another viewer.
    form.OnOtevriProhlizec = [&otevrene](const QString& id) { otevrene << id; };
    form.SetKomentar(QStringLiteral("Záznamy k problému"));
    // The second id is written into the select list as a literal, so a single row carries two ids:
    // column 0 holds prvni, column 1 holds druhy and column 2 holds the name. The two-argument
    // arg() puts druhy in %1 and prvni in %2.
    form.SetSQL(QStringLiteral("SELECT ID_OBJCT, %1 AS DRUHY, NAZEV_OBJCT FROM TOBJCT WHERE ID_OBJCT = %2")
                    .arg(druhy, prvni));
    ASSERT_TRUE(form.Query()->Active());
    EXPECT_EQ(form.KStatTextComment()->text(), QStringLiteral("Záznamy k problému"));
    struct TPripad {
        int Sloupec;
        QString Id;
    };
    // Column 2 holds a name, not an id, so it must lead to the row's first id just as column 0
    // does. Only column 1 leads to druhy.
    const TPripad pripady[] = {{0, prvni}, {1, druhy}, {2, prvni}};
    for (const TPripad& p : pripady) {
        SCOPED_TRACE(p.Sloupec);
        otevrene.clear();
        // The column of the current cell decides which id is opened, so it is set before the
        // action runs.
        form.KDBGrid()->setCurrentIndex(form.KDBGrid()->model()->index(0, p.Sloupec));
        form.ActViewKontaktABExecute();
        EXPECT_EQ(otevrene, QStringList{p.Id});
    }
    // A null second id falls back to the first column.
    form.SetSQL(QStringLiteral("SELECT ID_OBJCT, CAST(NULL AS bigint) AS DRUHY FROM TOBJCT WHERE ID_OBJCT = %1").arg(prvni));
    // The current cell is put on the column whose value is null. The expected list holds prvni, so
    // neither an empty id nor silence would pass.
    form.KDBGrid()->setCurrentIndex(form.KDBGrid()->model()->index(0, 1));
    otevrene.clear();
    form.ActViewKontaktABExecute();
    EXPECT_EQ(otevrene, QStringList{prvni});
    // F5 on a closed query does nothing.
    form.Query()->Close();
    QTest::keyClick(&form, Qt::Key_F5);
    EXPECT_FALSE(form.Query()->Active());
}

// The error dialogs show the records of a problem through their hook: the
// statement's values bound, a quote in one only a value.
TEST_F(FrmSimpleQueryTest, TheErrorDialogsShowARecordsStatementWithItsBoundValues)
{
    // The apostrophe in the name matters: the row is found below only if the bound value reaches
    // the comparison unchanged.
    const QString firma = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("O'Brien s.r.o."));
    const TKHakyChybovychOken* haky = TKHakyChybovychOken::Najdi();
    ASSERT_TRUE(haky && haky->OnUkazZaznamy);
    TKModalRunner& runner = TKModalRunner::Current();
    runner.SetRezim(TKModalRunner::TRezim::Skriptovany);
    // Calls the hook once with the given arguments and returns the ID_OBJCT values of the rows the
    // window showed, an empty list when there were none.
    const auto ukaz = [&](const TKSQLArgs& args) {
        QStringList radky;
        QString titulek;
        // The rows are read while the window is displayed, because the query is reached through
        // the form. The static_cast is unchecked and relies on the hook opening a
        // TFormSimpleQuery.
        runner.OnZobrazeno = [&](QDialog& okno) {
            titulek = okno.windowTitle();
            auto& form = static_cast<TFormSimpleQuery&>(okno);
            for (TKWQuery* q = form.Query(); !q->Eof(); q->Next())
                radky << q->FieldByName(QStringLiteral("ID_OBJCT"))->AsString();
        };
        TKModalniOdpoved zavrit;
        zavrit.Vysledek = mrOk;
        // The answer is queued before the hook is called, since the modal window has to be closed
        // during that call.
        runner.PridejOdpoved(zavrit);
        haky->OnUkazZaznamy(nullptr, QStringLiteral("Záznamy související s problémem"), QStringLiteral("Komentář"),
                            QStringLiteral("SELECT ID_OBJCT from TOBJCT where NAZEV_OBJCT = :<Nazev"), args);
        // The callback captures titulek and radky by reference, so it is removed before these
        // locals go out of scope.
        runner.OnZobrazeno = nullptr;
        EXPECT_EQ(titulek, QStringLiteral("Záznamy související s problémem"));
        return radky;
    };
    EXPECT_EQ(ukaz({SQLArgText(QStringLiteral("Nazev"), QStringLiteral("O'Brien s.r.o."))}), QStringList{firma});
    // Pasted into the statement, this text would give NAZEV_OBJCT = 'x' or '1'='1', which is true
    // for every row. Bound as a value it is just a name that no object has, so the list is empty.
    EXPECT_EQ(ukaz({SQLArgText(QStringLiteral("Nazev"), QStringLiteral("x' or '1'='1"))}), QStringList());
}

TEST_F(FrmSimpleQueryTest, TheDeletedObjectWindowTellsALivingADeletedAndAnUnknownId)
{
    const QString zivy = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Živá s.r.o."));
    const QString smazany = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Smazaná s.r.o."));
    // The number and the creation date are set while the object still exists, so that the window
    // can be checked for SM-1 and 4.3.2025 after the deletion.
    Pg(QStringLiteral("UPDATE TOBJCT SET CISLO_OBJCT = 'SM-1', DAT_VZNIK_OBJCT = date '2025-03-04' WHERE ID_OBJCT = %1")
           .arg(smazany));
    // The client deletes it: its user is recorded.
    Session().ProvedSQL(QStringLiteral("CALL Delete_Objct(%1)").arg(smazany));
    // A living object stays living even when the table of deleted ones lists it.
    Pg(QStringLiteral("INSERT INTO TOBJDE (ID_OBJCT_OBJDE, TRIDA_OBJDE) VALUES (%1, 'OBSUOR')").arg(zivy));
    struct TPripad {
        QString Id;
        // Null marks the case where the details are expected in place of a message.
        const char* Zprava;
    };
    // An empty id has a message of its own, while a number without an object and a text that is no
    // number share the "never existed" message.
    const TPripad pripady[] = {
        {QString(), "ID objektu nesmí být prázdné!"},
        {zivy, "Objekt v Lumravii existuje a nebyl smazán"},
        {QStringLiteral("987654321987"), "Pokoušíte se zobrazit informace o objektu, \r\nkterý v Lumravii nikdy neexistoval."},
        {QStringLiteral("12; DROP"), "Pokoušíte se zobrazit informace o objektu, \r\nkterý v Lumravii nikdy neexistoval."},
        {smazany, nullptr},
    };
    for (const TPripad& p : pripady) {
        SCOPED_TRACE(p.Id.toStdString());
        TFormDeletedObjInfo form(nullptr);
        form.NastavIdObjektu(p.Id);
        // The form is never shown, so isVisible() would be false for both labels. isVisibleTo()
        // tells whether a label would appear along with the form.
        EXPECT_EQ(form.KStatTxtNeexist()->isVisibleTo(&form), p.Zprava != nullptr);
        EXPECT_EQ(form.KStatTxtCmntSmazObj()->isVisibleTo(&form), p.Zprava == nullptr);
        if (p.Zprava) {
            EXPECT_EQ(form.KStatTxtNeexist()->text(), QString::fromUtf8(p.Zprava));
            continue;
        }
        EXPECT_EQ(form.LblNazev()->text(), QStringLiteral("Smazaná s.r.o."));
        EXPECT_EQ(form.LblCislo()->text(), QStringLiteral("SM-1"));
        EXPECT_EQ(form.LblDatumVzniku()->text(), QStringLiteral("4.3.2025"));
        EXPECT_EQ(form.LblDruh()->text(), QStringLiteral("Organizace"));
        // The client's user is recorded as the one who deleted it.
        EXPECT_FALSE(form.LblSmazal()->text().isEmpty());
        // The expected name is looked up through the deleter's id in TOBJDE. The non-empty check
        // before it keeps two empty texts from passing as equal.
        EXPECT_EQ(form.LblSmazal()->text(),
                  Hodnota("SELECT NAZEV_OBJCT FROM TOBJCT WHERE ID_OBJCT = (SELECT ID_DELETER_OBJDE FROM TOBJDE "
                          "WHERE ID_OBJCT_OBJDE = $1)",
                          {smazany.toLongLong()}));
        EXPECT_FALSE(form.LblDatum()->text().isEmpty());
        EXPECT_EQ(form.Objekt()->KodTridy(), QStringLiteral("OBSUOR"));
    }
}

} // namespace
