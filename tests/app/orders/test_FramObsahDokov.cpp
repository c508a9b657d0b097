// The rows frame over orders of the demonstration branch: the rows with
// their computed columns and related kinds, the enabled actions and the
// visible columns by document, the four filters run on the server, moving
// rows and saving their shown order, the tree over the parent rows, and
// the row operations: delete by the document's state, delete all under the
// document's lock, split, clone, the object basket, and the link of a
// row with its counter-order row.
#include "app/orders/FramObsahDokov.h"
#include "app/orders/FrmDialogPropojDokovProtiObjed.h"
#include "app/orders/NahledRadkuDokov.h"
#include "app/orders/FramDokovUcty.h"
#include "app/orders/FramObjDlRekapitulace.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include <QTabWidget>
#include "app/documents/FrmDoklZapisDavka.h"
#include "app/documents/FrmRadekDokladuDokov.h"
#include "app/documents/FrmVyrCisCreate.h"
#include "app/orders/model/KOperaceRadku.h"

#include "app/viewers/support/NovyObjektFixture.h"
#include "common/PdfText.h"
#include "common/QtPrint.h"
#include "common/WaitUntil.h"
#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/KSystemUtils.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "nonvisual/model/KExportStitku.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/support/PrihlaseniVetve.h"
#include "nonvisual/model/TKFilter.h"
#include "nonvisual/model/TKFilterParams.h"
#include "nonvisual/model/TKIniFile.h"
#include "nonvisual/model/TKSetFilterParams.h"
#include "nonvisual/model/TKZadostOVyhledavac.h"
#include "nonvisual/queries/TKWQueryObsDokov.h"
#include "nonvisual/queries/TKWQueryRadekDokov.h"
#include "nonvisual/queries/TKWQueryTridaDodavka.h"
#include "platform/Exception.h"
#include "platform/data/DataSetModel.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"
#include "report/KWQueryTisk.h"
#include "visual/controls/KEdit.h"
#include "visual/controls/KEditObjekt.h"
#include "visual/controls/KLabely.h"
#include "visual/forms/KModalRunner.h"
#include "visual/grid/TKDBGrid.h"
#include "visual/trees/TKDBTreeView.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QLocale>
#include <QMap>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStyleOptionViewItem>

namespace {

// A sound service that notes the name of each event instead of playing it, so a test can count the
// beeps and see which one was asked for.
struct TZvukyObsahu : IKZvukovaSluzba {
    void Prehraj(const QString& udalost, bool) override { Prehrane << udalost; }
    QStringList Prehrane;
};

class FramObsahDokovTest : public NovyObjektTest {
protected:
    // The context takes ownership of the recorder through the unique_ptr and returns a reference
    // to it. The fixture keeps only a plain pointer, which is valid as long as the context holds
    // that service.
    void SetUp() override
    {
        NovyObjektTest::SetUp();
        zvuky = &static_cast<TZvukyObsahu&>(context.Context().Set<IKZvukovaSluzba>(std::make_unique<TZvukyObsahu>()));
    }
    // The frame goes first because it works over the raw pointer handed to SetMasterQuery; the
    // other way round it would outlive its master query.
    void TearDown() override
    {
        frame.reset();
        master.reset();
        ProhlizeceTest::TearDown();
    }

    // A customer order of its own with the rows of the demo one: sequence
    // 1-6, the last with three rows under it, in states N O P V X N.
    static QString Objednavka(const QString& kod = QStringLiteral("OBDMSMBZ"))
    {
        const QString id = NovyObjekt(kod, QStringLiteral("Objednávka testu"));
        const QString vzor = Hodnota("SELECT ID_OBJCT FROM TOBJCT WHERE CISLO_OBJCT = 'OBZ-2026-101'");
        // Only the top rows of the demonstration order are copied, with their products,
        // quantities, prices and states. The tests can then delete, split and renumber without
        // touching the order that other tests read.
        Pg(QStringLiteral("INSERT INTO TDOKOV (ID_OBJED_DOKOV, ID_PRODU_DOKOV, NAZEV_DOKOV, PORADI_DOKOV, MNOZ_DL_DOKOV, "
                          "CENA_OBJED_DOKOV, KALK_NAKLAD_DOKOV, MER_JED_DOKOV, STAV_OBJED_DOKOV, UCEL_DODAVKY_DOKOV) "
                          "SELECT %1, ID_PRODU_DOKOV, NAZEV_DOKOV, PORADI_DOKOV, MNOZ_DL_DOKOV, CENA_OBJED_DOKOV, "
                          "KALK_NAKLAD_DOKOV, MER_JED_DOKOV, STAV_OBJED_DOKOV, UCEL_DODAVKY_DOKOV FROM TDOKOV "
                          "WHERE ID_OBJED_DOKOV = %2 AND ID_MASTER_DOKOV IS NULL")
               .arg(id, vzor));
        // The three steps hang under the row numbered 6 and take the numbers 7 to 9, so this
        // insert has to come after the one that makes row 6. Six top rows and three steps give the
        // 9 rows that the tests count on.
        Pg(QStringLiteral("INSERT INTO TDOKOV (ID_OBJED_DOKOV, ID_MASTER_DOKOV, NAZEV_DOKOV, PORADI_DOKOV, STAV_OBJED_DOKOV, "
                          "UCEL_DODAVKY_DOKOV) SELECT %1, (SELECT ID_DOKOV FROM TDOKOV WHERE ID_OBJED_DOKOV = %1 AND "
                          "PORADI_DOKOV = 6), n, p, 'N', 'SL' FROM (VALUES ('Krok 1', 7), ('Krok 2', 8), ('Krok 3', 9)) "
                          "AS x(n, p)")
               .arg(id));
        return id;
    }

    // Opens a document the way its viewer does: a master query positioned on it, then a new frame
    // over that query. Both members are replaced by every call, so a reference returned earlier
    // must not be used once Otevri has been called again.
    TFrameObsahDokov& Otevri(const QString& id, const QString& kod = QStringLiteral("OBDMSMBZ"))
    {
        // Classes beginning with OBDMSM, the orders, are read through the delivery query; a
        // delivery note such as OBDODLVY goes through the plain class query.
        if (kod.startsWith(QLatin1String("OBDMSM")))
            master = std::make_unique<TKWQueryTridaDodavka>();
        else
            master = std::make_unique<TKWQueryTrida>();
        master->SetConnection(&Session());
        master->SetKodTridy(kod);
        master->SetIdObjektu(id);
        master->Open();
        frame = std::make_unique<TFrameObsahDokov>();
        frame->SetMasterQuery(master.get());
        frame->SetMasterObj(true);
        return *frame;
    }

    // Returns the names in the order the frame lists them, so an active filter or sort shows in
    // the result. The walk moves the shared cursor and leaves it on the first row; a test that
    // needs another row has to choose it again.
    QStringList Nazvy() const
    {
        QStringList nazvy;
        TKWQueryObsDokov* q = frame->QueObsDokov();
        for (q->First(); !q->Eof(); q->Next())
            nazvy << q->FieldByName(QStringLiteral("NAZEV_DOKOV"))->AsString();
        q->First();
        return nazvy;
    }

    // Puts the frame's cursor on the row with this number, which is how the tests choose the row
    // an action works on. The row must be among those listed now. A missing one is reported as a
    // failure but does not stop the test, and the cursor is then past the last row.
    void NaRadek(int poradi) const
    {
        TKWQueryObsDokov* q = frame->QueObsDokov();
        for (q->First(); !q->Eof(); q->Next())
            if (q->FieldByName(QStringLiteral("PORADI_DOKOV"))->AsInteger() == poradi)
                return;
        ADD_FAILURE() << "no row " << poradi;
    }

    // Reads names and numbers straight from the table, as in "Editor 1=1,Editor 2=2", so a test
    // sees what was saved and not what the frame displays.
    static QString PoradiNaServeru(const QString& id)
    {
        return Hodnota("SELECT string_agg(NAZEV_DOKOV || '=' || PORADI_DOKOV, ',' ORDER BY PORADI_DOKOV) FROM TDOKOV "
                       "WHERE ID_OBJED_DOKOV = $1",
                       {id});
    }

    // Not owned: the service belongs to the context that SetUp registered it in.
    TZvukyObsahu* zvuky = nullptr;
    std::unique_ptr<TKWQueryTrida> master;
    // Declared after the master, so it is also destroyed before it if TearDown has not released
    // the two already.
    std::unique_ptr<TFrameObsahDokov> frame;
};

// The frame keeps its row editor between openings: the next opening shows
// the same window on the row now current; it goes with the frame.
TEST_F(FramObsahDokovTest, TheFrameKeepsItsRowEditorForTheNextOpening)
{
    const QString id = Hodnota("SELECT ID_OBJCT FROM TOBJCT WHERE CISLO_OBJCT = 'OBZ-2026-101'");
    ASSERT_FALSE(id.isEmpty());
    Otevri(id);
    QAction* zobrazit = frame->findChild<QAction*>(QStringLiteral("KActQueViewRadek"));
    ASSERT_NE(zobrazit, nullptr);
    // QPointers turn null when their window is deleted. That lets the test tell a kept editor from
    // a deleted one without touching freed memory.
    QList<QPointer<TFormRadekDokladuDokov>> okna;
    QStringList radky;
    // The hook runs while the editor is on the screen, so it records the row shown at that moment
    // and not the one the editor holds after closing.
    runner->OnZobrazeno = [&](QDialog& okno) {
        if (auto* editor = qobject_cast<TFormRadekDokladuDokov*>(&okno)) {
            okna << editor;
            radky << editor->QueRadek()->IdRadku();
        }
    };
    QStringList aktualni;
    for (int poradi : {1, 5}) {
        NaRadek(poradi);
        aktualni << frame->QueObsDokov()->IdDokov();
        // The answer is queued before the trigger because the modal window does not return control
        // until it has been closed.
        runner->Odpovez(mrCancel);
        zobrazit->trigger();
    }
    runner->OnZobrazeno = nullptr;
    ASSERT_EQ(okna.size(), 2) << Zpravy().join(u'|').toStdString();
    // The same window must show a different row each time: the ids seen in the editor have to
    // match the rows that were current in the frame.
    EXPECT_EQ(radky, aktualni);
    ASSERT_FALSE(okna[0].isNull()) << "kept";
    EXPECT_EQ(okna[0], okna[1]);
    frame.reset();
    EXPECT_TRUE(okna[0].isNull()) << "it goes with the frame";
}

TEST_F(FramObsahDokovTest, TheDemoCustomerOrderShowsItsRowsWithTheirComputedColumnsAndRelatedKinds)
{
    const QString id = Hodnota("SELECT ID_OBJCT FROM TOBJCT WHERE CISLO_OBJCT = 'OBZ-2026-101'");
    ASSERT_FALSE(id.isEmpty());
    TFrameObsahDokov& f = Otevri(id);
    ASSERT_TRUE(f.QueObsDokov()->Active()) << Zpravy().join(u'|').toStdString();
    // Six top rows and the three steps under the last of them, the same shape that Objednavka()
    // reproduces for the other tests.
    EXPECT_EQ(f.QueObsDokov()->RecordCount(), 9);
    EXPECT_EQ(f.PovoleniStromu(), QLatin1Char('D'));
    EXPECT_TRUE(f.ActPrepniTabStrom()->isVisible());
    // Each field is only looked up, so a column missing from the query fails with its own name and
    // the others are still checked.
    for (const char* pole : {"VYPORADAN_DOKOV", "MNOZ_BLOKOV_DOKOV", "DOPORUCENI_DOKOV", "PRIJMY_BUDOU_DOKOV",
                             "CENA_OBJ_CELK_DOKOV", "CASTKA_SKLAD_DOKOV", "MNOZ_SKLADEM_PRODU"})
        EXPECT_NE(f.QueObsDokov()->FindField(QLatin1String(pole)), nullptr) << pole;
    // The paper for sale goes on to an issued delivery note and an invoice.
    NaRadek(1);
    EXPECT_TRUE(f.QueDruhyRadky()->Active());
    QStringList druhy;
    for (f.QueDruhyRadky()->First(); !f.QueDruhyRadky()->Eof(); f.QueDruhyRadky()->Next())
        druhy << f.QueDruhyRadky()->FieldByName(QStringLiteral("TRIDA_UDOTR"))->AsString();
    EXPECT_TRUE(druhy.contains(QStringLiteral("OBDOSKVY"))) << druhy.join(u',').toStdString();
    EXPECT_FALSE(druhy.contains(QStringLiteral("OBDODLVY"))) << "delivery notes are left out";
    EXPECT_EQ(f.KLabelSouvRadky()->text(), QStringLiteral("Řádek \"Kancelářský papír A4, 500 listů\" souvisí s doklady/řádky"));
    // A cancelled row goes nowhere; a service never through stock documents.
    NaRadek(5);
    EXPECT_TRUE(f.QueDruhyRadky()->IsEmpty());
    NaRadek(6);
    for (f.QueDruhyRadky()->First(); !f.QueDruhyRadky()->Eof(); f.QueDruhyRadky()->Next())
        EXPECT_FALSE(f.QueDruhyRadky()->FieldByName(QStringLiteral("TRIDA_UDOTR"))->AsString().startsWith(u"OBDOSK"));
}

// Each case starts from an unfiltered frame, toggles the listed fields in turn and compares the
// row count, the description and the panel. Two cases set the same pair of filters in opposite
// order and expect the same text, so the description must not depend on the order of toggling.
TEST_F(FramObsahDokovTest, FiltersNarrowTheRowsOnTheServerAndSayWhatTheyKeep)
{
    TFrameObsahDokov& f = Otevri(Objednavka());
    // The counts follow from the copied rows. Of 9, one is covered (V) and one cancelled (X), so
    // hiding both leaves 7. One row is in a delivery note, which leaves 8 without it. Both filters
    // together still give 7, so that row is one of the two already hidden. Toggling a filter twice
    // brings back all 9.
    const struct {
        const char* Pripad;
        QStringList Prepnout;
        int Radku;
        const char* Popis;
    } pripady[] = {
        {"skrýt zrušené", {"STAV_OBJED_DOKOV"}, 7, "Položka není zrušena ani vykryta"},
        {"bez DL", {"ID_DOLIS_DOKOV"}, 8, "Položka nefiguruje v DL"},
        {"skrýt zrušené, pak bez DL", {"STAV_OBJED_DOKOV", "ID_DOLIS_DOKOV"}, 7,
         "Položka není zrušena ani vykryta  a zároveň  Položka nefiguruje v DL"},
        {"bez DL, pak skrýt zrušené", {"ID_DOLIS_DOKOV", "STAV_OBJED_DOKOV"}, 7,
         "Položka není zrušena ani vykryta  a zároveň  Položka nefiguruje v DL"},
        {"účel prvního řádku", {"UCEL_DODAVKY_DOKOV"}, 3, "Účel dodávky je \"PZ\""},
        {"dvakrát vypne", {"STAV_OBJED_DOKOV", "STAV_OBJED_DOKOV"}, 9, ""},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Pripad);
        f.ZrusFiltry();
        // The purpose filter takes its value from the current row. Row 1 has the purpose PZ, hence
        // the expected text and the 3 rows; on another row the same toggle would filter by
        // something else.
        NaRadek(1);
        for (const QString& pole : p.Prepnout)
            f.PrepniFiltr(pole);
        EXPECT_EQ(f.QueObsDokov()->RecordCount(), p.Radku) << f.QueObsDokov()->Filter().toStdString();
        EXPECT_EQ(f.LbFiltrObsah()->text(), QString::fromUtf8(p.Popis));
        // Nine rows mean that no filter is set. Each real filter in the table hides at least one
        // row, so the count can stand for the expected state of the panel and of the menu item.
        EXPECT_EQ(f.PnlFiltr()->isVisibleTo(&f), p.Radku != 9);
        EXPECT_EQ(f.KXItmVypniFiltr()->isEnabled(), p.Radku != 9);
    }
    f.ZrusFiltry();
    EXPECT_FALSE(f.PnlFiltr()->isVisibleTo(&f));
    EXPECT_FALSE(f.KXItmVypniFiltr()->isEnabled());
    EXPECT_EQ(f.QueObsDokov()->RecordCount(), 9);
}

TEST_F(FramObsahDokovTest, ARowValueHoldingQuotesFiltersAndNeverBreaksTheStatement)
{
    const QString id = Objednavka();
    // The value itself ends with a double quote, the character that would close a quoted text in
    // the filter expression.
    Pg(QStringLiteral("UPDATE TDOKOV SET UCEL_DODAVKY_DOKOV = 'P\"' WHERE ID_OBJED_DOKOV = %1 AND PORADI_DOKOV = 1").arg(id));
    TFrameObsahDokov& f = Otevri(id);
    NaRadek(1);
    f.PrepniFiltr(QStringLiteral("UCEL_DODAVKY_DOKOV"));
    // One row found means that the quote was matched as part of the value. Had it ended the text
    // early, the statement would have failed or found other rows.
    EXPECT_EQ(f.QueObsDokov()->RecordCount(), 1) << Zpravy().join(u'|').toStdString();
    TKFiltryObsahu filtry;
    // Here the value is shaped like the end of an expression followed by a condition that is true
    // for each row. As plain text it matches no purpose and yields 0 rows; read as an expression
    // it would let all of them through.
    filtry.Prepni(QStringLiteral("UCEL_DODAVKY_DOKOV"), QStringLiteral("X\") or (1=1"), QStringLiteral("x"));
    f.QueObsDokov()->SetFilter(filtry.Filtr());
    f.QueObsDokov()->SetFilteredValue(true);
    EXPECT_EQ(f.QueObsDokov()->RecordCount(), 0);
}

// Rows may change places only with a neighbour of the same DRUH_PRSKA. The test goes through both
// refusals, at the top of the list and at the border between two kinds, before the one move that
// succeeds, so the untouched numbering can be compared with pred in both.
TEST_F(FramObsahDokovTest, MovingARowSwapsItsNumberWithinItsKindAndRefusesTheRest)
{
    const QString id = Objednavka();
    // The toner and the book keep another kind of stock card.
    Pg(QStringLiteral("INSERT INTO TPRSKA (ID_PRSKA, DRUH_PRSKA) SELECT ID_PRODU, 'Z' FROM TPRODU WHERE KOD_PRODU IN "
                      "('TON-01', 'KNI-UC') ON CONFLICT (ID_PRSKA) DO UPDATE SET DRUH_PRSKA = 'Z'"));
    TFrameObsahDokov& f = Otevri(id);
    const QString pred = PoradiNaServeru(id);
    // The first row up: a beep, nothing changes.
    f.QueObsDokov()->First();
    f.PosunRadek(-1);
    // At the edge of the list the only sign is the sound; the numbers on the server stay as they
    // were.
    EXPECT_EQ(zvuky->Prehrane, QStringList{QStringLiteral(".Default")});
    EXPECT_EQ(PoradiNaServeru(id), pred);
    // The last row of the first kind down meets the other kind: refused.
    TKWQueryObsDokov* q = f.QueObsDokov();
    // Both lambdas read the row that is current when they are called, so their results change as
    // the cursor moves.
    const auto druh = [q] { return q->FieldByName(QStringLiteral("DRUH_PRSKA"))->AsString(); };
    const auto nazev = [q] { return q->FieldByName(QStringLiteral("NAZEV_DOKOV"))->AsString(); };
    q->First();
    const QString prvniDruh = druh();
    QString posledni;
    // The loop stops on the first row of the second kind, with posledni holding the name of the
    // row before it. Prior() then steps back to that row, the one whose move down must be refused.
    for (; !q->Eof() && druh() == prvniDruh; q->Next())
        posledni = nazev();
    ASSERT_FALSE(q->Eof()) << "both kinds are listed";
    q->Prior();
    ASSERT_EQ(nazev(), posledni);
    VymazZpravy();
    f.PosunRadek(1);
    EXPECT_EQ(PoradiNaServeru(id), pred);
    EXPECT_TRUE(Zpravy().join(u'|').contains(QStringLiteral("pouze v rámci řádků se stejnými druhy produktů")))
        << Zpravy().join(u'|').toStdString();
    EXPECT_EQ(nazev(), posledni);
    // The first row down swaps its number with the second.
    q->First();
    const QString prvni = nazev();
    q->Next();
    const QString druhyRadek = nazev();
    // Both numbers are read and not assumed to be 1 and 2. The list keeps the kinds together, so
    // two neighbours may carry numbers that are further apart.
    const QString cisloDruheho = q->FieldByName(QStringLiteral("PORADI_DOKOV"))->AsString();
    q->First();
    const QString cisloPrvniho = q->FieldByName(QStringLiteral("PORADI_DOKOV"))->AsString();
    f.PosunRadek(1);
    const char* cislo = "SELECT PORADI_DOKOV FROM TDOKOV WHERE ID_OBJED_DOKOV = $1 AND NAZEV_DOKOV = $2";
    // The two rows must have exchanged their numbers exactly; no third number may appear.
    EXPECT_EQ(Hodnota(cislo, {id, prvni}), cisloDruheho);
    EXPECT_EQ(Hodnota(cislo, {id, druhyRadek}), cisloPrvniho);
    EXPECT_EQ(nazev(), prvni) << "the list stays on the moved row";
    // The kinds were set on demonstration products, not on the order made for this test, so they
    // are taken away again at the end.
    Pg(QStringLiteral("DELETE FROM TPRSKA WHERE DRUH_PRSKA = 'Z'"));
}

// The row editor writes an item without its number: the server numbers it
// after the last, as its own routines do, so the list keeps the order the
// items were written in and moving one swaps two real numbers.
TEST_F(FramObsahDokovTest, ItemsOfTheRowEditorAreNumberedAfterTheLastAndMove)
{
    const QString id = NovyObjekt(QStringLiteral("OBDMSMBZ"), QStringLiteral("Objednávka testu"));
    TFrameObsahDokov& f = Otevri(id);
    // The row query finds its document through a data source, as it does in the row editor; here
    // the source points at the frame's open master.
    TDataSource zdroj;
    zdroj.SetDataSet(master.get());
    QString prvni;
    for (const QString& nazev : {QStringLiteral("Editor 1"), QStringLiteral("Editor 2")}) {
        // A fresh query for each item, like two separate openings of the editor. PORADI_DOKOV is
        // never set here, so the numbers compared later were given by the server.
        TKWQueryRadekDokov radek;
        radek.SetConnection(&Session());
        radek.SetDsMasterObj(&zdroj);
        radek.Open();
        radek.Insert();
        radek.FieldByName(QStringLiteral("NAZEV_DOKOV"))->SetAsString(nazev);
        radek.FieldByName(QStringLiteral("UCEL_DODAVKY_DOKOV"))->SetAsString(QStringLiteral("PR"));
        radek.PostWithoutAsking();
        if (prvni.isEmpty())
            prvni = radek.IdRadku();
    }
    // The third row comes from the server's own routine, which is given the first item and the
    // order. Numbers 1, 2 and 3 in one run prove that both ways of adding a row continue the same
    // sequence.
    const QString serverovy =
        Hodnota("SELECT Novy_Radek_Proti_Obj($1::bigint, $2::bigint, 100, 'CZK', 'PR', NULL)", {prvni, id});
    Pg(QStringLiteral("UPDATE TDOKOV SET NAZEV_DOKOV = 'Server' WHERE ID_DOKOV = %1").arg(serverovy));
    EXPECT_EQ(PoradiNaServeru(id), QStringLiteral("Editor 1=1,Editor 2=2,Server=3"));
    // The rows were written past the frame's query, which still holds the empty list from its
    // opening; it shows them only after being reopened.
    f.QueObsDokov()->Close();
    f.QueObsDokov()->Open();
    EXPECT_EQ(Nazvy(), (QStringList{QStringLiteral("Editor 1"), QStringLiteral("Editor 2"), QStringLiteral("Server")}));
    NaRadek(3);
    // Moving row 3 up swaps the numbers 3 and 2: "Server" becomes 2 and "Editor 2" becomes 3, on
    // the server and in the list alike. Without real numbers there would be nothing to swap.
    f.PosunRadek(-1);
    EXPECT_EQ(PoradiNaServeru(id), QStringLiteral("Editor 1=1,Server=2,Editor 2=3"));
    EXPECT_EQ(Nazvy(), (QStringList{QStringLiteral("Editor 1"), QStringLiteral("Server"), QStringLiteral("Editor 2")}));
}

TEST_F(FramObsahDokovTest, AnOrderTheUserMayNotWriteIsNeitherMovedNorReordered)
{
    const QString id = Objednavka();
    // Group and others are left with reading and the order loses its owner, so the user signed in
    // below has no way to a write right. It has to happen before that sign-in, while the test
    // still acts as the user who made the order.
    Pg(QStringLiteral("UPDATE TOBJCT SET PRAVA_GRP_OBJCT = 'R', PRAVA_OTH_OBJCT = 'R', ID_OWNUSR_OBJCT = NULL "
                      "WHERE ID_OBJCT = %1").arg(id));
    Prihlas(QStringLiteral("DEMOOBCHODNIK"));
    TFrameObsahDokov& f = Otevri(id);
    ASSERT_TRUE(f.QueObsDokov()->Active());
    const QString pred = PoradiNaServeru(id);
    VymazZpravy();
    f.QueObsDokov()->First();
    f.PosunRadek(1);
    EXPECT_TRUE(Zpravy().contains(TextBezPravaPosunu)) << Zpravy().join(u'|').toStdString();
    // Listed by name, the order differs from the stored one, so saving it would change numbers if
    // it were allowed. The unchanged result is therefore a real refusal.
    f.QueObsDokov()->SetOrder(QStringLiteral("NAZEV_DOKOV"));
    f.UlozPoradiZaznamu();
    EXPECT_EQ(PoradiNaServeru(id), pred);
    EXPECT_TRUE(Zpravy().join(u'|').contains(TextBezPravaPosunu)) << Zpravy().join(u'|').toStdString();
}

// Saving the order reuses the numbers the rows already have and only deals them out anew. The two
// comparisons at the end check the halves separately: the set of numbers stays, and the names
// follow the listed order.
TEST_F(FramObsahDokovTest, SavingTheShownOrderGivesTheRowsTheSameNumbersInThatOrder)
{
    const QString id = Objednavka();
    // Numbers 10 to 90 instead of 1 to 9 leave gaps. A save that simply counted from 1 would pass
    // with the original numbers and fails with these.
    Pg(QStringLiteral("UPDATE TDOKOV SET PORADI_DOKOV = PORADI_DOKOV * 10 WHERE ID_OBJED_DOKOV = %1").arg(id));
    const QString cisla = Hodnota("SELECT string_agg(PORADI_DOKOV::text, ',' ORDER BY PORADI_DOKOV) FROM TDOKOV "
                                  "WHERE ID_OBJED_DOKOV = $1", {id});
    TFrameObsahDokov& f = Otevri(id);
    // The sort is changed on a closed query, so the reopening reads the rows in the new order.
    f.QueObsDokov()->Close();
    f.QueObsDokov()->SetOrder(QStringLiteral("NAZEV_DOKOV"));
    f.QueObsDokov()->Open();
    const QStringList podleNazvu = Nazvy();
    f.UlozPoradiZaznamu();
    EXPECT_EQ(Hodnota("SELECT string_agg(PORADI_DOKOV::text, ',' ORDER BY PORADI_DOKOV) FROM TDOKOV "
                      "WHERE ID_OBJED_DOKOV = $1", {id}),
              cisla);
    // The names are joined with "|" because one of them contains a comma; with a comma as
    // separator the borders between names would be lost.
    EXPECT_EQ(Hodnota("SELECT string_agg(NAZEV_DOKOV, '|' ORDER BY PORADI_DOKOV) FROM TDOKOV WHERE ID_OBJED_DOKOV = $1",
                      {id}),
              podleNazvu.join(u'|'));
}

TEST_F(FramObsahDokovTest, TheTreeShowsTheRowsUnderTheirParentsWithoutTheCancelledOnes)
{
    const QString id = Objednavka();
    TFrameObsahDokov& f = Otevri(id);
    EXPECT_TRUE(f.ActRadekNahoru()->isVisible());
    f.PrepniTabStrom();
    ASSERT_TRUE(f.RezimStromu());
    ASSERT_NE(f.Strom(), nullptr);
    EXPECT_EQ(f.Strom()->Filtr(), FiltrStromu(QStringLiteral("OBDMSMBZ"), id));
    EXPECT_EQ(f.ActPrepniTabStrom()->text(), QStringLiteral("Přepnout zobrazení obsahu jako tabulku"));
    // In the tree, neither moving nor inserting rows is offered; switching back to the table turns
    // the caption over again.
    EXPECT_FALSE(f.ActRadekNahoru()->isVisible());
    EXPECT_FALSE(f.Akce().Vlozit);
    QStringList koreny;
    QTreeWidgetItem* sestava = nullptr;
    for (int i = 0; i < f.Strom()->topLevelItemCount(); ++i) {
        koreny << f.Strom()->topLevelItem(i)->text(0);
        if (f.Strom()->topLevelItem(i)->text(0) == QStringLiteral("Instalace a servis (hodina)"))
            sestava = f.Strom()->topLevelItem(i);
    }
    // Six top rows without the cancelled one leave 5 roots. The three steps must not be among
    // them, as they belong under the installation row.
    EXPECT_EQ(koreny.size(), 5) << koreny.join(u'|').toStdString();
    EXPECT_FALSE(koreny.contains(QStringLiteral("Toner – zrušená položka")));
    ASSERT_NE(sestava, nullptr);
    // Expanded before the count, so that children which the tree adds only on expansion are there
    // as well.
    sestava->setExpanded(true);
    EXPECT_EQ(sestava->childCount(), 3);
    f.PrepniTabStrom();
    EXPECT_EQ(f.ActPrepniTabStrom()->text(), QStringLiteral("Přepnout zobrazení obsahu jako strom"));
}

TEST_F(FramObsahDokovTest, TheRememberedFiltersOfTheClassComeBackFromTheViewersFile)
{
    const QString id = Objednavka();
    TKIniFile ini;
    {
        TFrameObsahDokov& f = Otevri(id);
        // The settings are loaded before the filter is switched, as the viewer does on opening.
        // The file is empty at this point, so the frame starts without a filter.
        f.NactiFormProperty(&ini);
        f.PrepniFiltr(QStringLiteral("STAV_OBJED_DOKOV"));
        f.UlozFormProperty(&ini);
    }
    // The key ends with the class code, so each document class remembers its filters on its own.
    // The default is false, and a missing key would fail the check.
    EXPECT_TRUE(ini.ReadBool(QStringLiteral("TFrameObsahDokov"), QStringLiteral("KXItmFiltrSkrytZrusene-Chk-OBDMSMBZ"),
                             false));
    TFrameObsahDokov& f = Otevri(id);
    // This is a new frame; the only thing it shares with the first is the ini object. The filter
    // must act as well as be ticked, and the 7 rows are the ones left without the covered and the
    // cancelled one.
    f.NactiFormProperty(&ini);
    EXPECT_TRUE(f.Filtry().JeNastaven(TFiltrObsahu::SkrytZrusene));
    EXPECT_EQ(f.QueObsDokov()->RecordCount(), 7);
}

// The colouring is called directly for each row of the grid, without painting. Green stands for N,
// blue for O and P, and V and X keep the colour they came with; only X is struck out.
TEST_F(FramObsahDokovTest, RowsAreColouredByTheirStateAndCancelledOnesStruckOut)
{
    TFrameObsahDokov& f = Otevri(Objednavka());
    TKDBGrid* grid = f.KDBGridRadky();
    const int sloupec = grid->ColumnByFieldName(QStringLiteral("NAZEV_DOKOV"));
    ASSERT_GE(sloupec, 0);
    QStringList videno;
    for (int r = 0; r < grid->Model()->rowCount(); ++r) {
        // The state is read from the model's first additional value and trimmed before it is
        // compared with single letters.
        const QString stav = grid->Model()->DoplnkovaHodnota(r, 0).toString().trimmed();
        QStyleOptionViewItem volby;
        // The text colour is preset to black, so an untouched colour can be recognised afterwards.
        volby.palette.setColor(QPalette::Text, Qt::black);
        f.ObarviRadek(grid->Model()->index(r, sloupec), volby);
        const QColor barva = volby.palette.color(QPalette::Text);
        if (stav == QLatin1String("N"))
            EXPECT_EQ(barva, QColor(0, 128, 0));
        else if (stav == QLatin1String("O") || stav == QLatin1String("P"))
            EXPECT_EQ(barva, QColor(0, 0, 255));
        else
            EXPECT_EQ(barva, QColor(Qt::black)) << stav.toStdString();
        EXPECT_EQ(volby.font.strikeOut(), stav == QLatin1String("X")) << stav.toStdString();
        videno << stav;
    }
    videno.removeDuplicates();
    videno.sort();
    // All five states have to occur among the rows, otherwise one of the branches above would pass
    // without having been tried.
    EXPECT_EQ(videno, (QStringList{"N", "O", "P", "V", "X"}));
}

TEST_F(FramObsahDokovTest, ADocumentsStateDecidesTheRowActionsAndItsKindTheColumns)
{
    // A finished order is still viewed, never changed. The class's display
    // settings come with the document's state: a padded "ano" counts, and
    // they are the order class's, not the note's.
    const QString objednavka = Objednavka();
    Pg(QStringLiteral("UPDATE TSMLOU SET UKONCENA_SMLOU = true WHERE ID_SMLOU = %1").arg(objednavka));
    // Two settings at two levels: one is stored under the order class OBDMSMBZ, the other under
    // the product class OBPD. The first may show its column on the order only, the second works on
    // the order and on the note.
    Pg(QStringLiteral("CALL GLINF_SetString('OBDMSMBZ', 'ZOBR_PRIM_DODAV_V_OBSAHU', ' ano ');"
                      "CALL GLINF_SetString('OBPD', 'ZPUSOB_BLOKACI', 'r')"));
    // The settings live in the database beyond this test. The guard puts them back on each way
    // out, including a failed ASSERT, which returns from the test at once.
    const auto vrat = qScopeGuard([this] {
        Pg(QStringLiteral("DELETE FROM TGLINF WHERE SEKCE_GLINF = 'OBDMSMBZ' AND PROMENNA_GLINF = 'ZOBR_PRIM_DODAV_V_OBSAHU';"
                          "CALL GLINF_SetString('OBPD', 'ZPUSOB_BLOKACI', 'N')"));
    });
    // Checks that the column exists before asking whether it is hidden, so a wrong field name
    // shows up as a failure naming that field.
    const auto skryty = [](TFrameObsahDokov& f, const char* pole) {
        TKDBGrid* grid = f.KDBGridRadky();
        const int sloupec = grid->ColumnByFieldName(QLatin1String(pole));
        EXPECT_GE(sloupec, 0) << pole;
        return grid->isColumnHidden(sloupec);
    };
    {
        TFrameObsahDokov& f = Otevri(objednavka);
        EXPECT_FALSE(skryty(f, "ID_PRIM_DODAVATEL_PRODU"));
        EXPECT_FALSE(skryty(f, "MNOZ_BLOKOV_DOKOV"));
        EXPECT_TRUE(f.Ukoncena());
        EXPECT_TRUE(f.Akce().Zobrazit);
        EXPECT_FALSE(f.Akce().Vlozit);
        EXPECT_FALSE(f.Akce().Upravit);
        EXPECT_FALSE(f.Akce().Smazat);
        TKDBGrid* grid = f.KDBGridRadky();
        // A document hides the column that would only repeat its own id and shows its counterpart:
        // an order shows the delivery note, and the note below shows the order.
        EXPECT_FALSE(grid->isColumnHidden(grid->ColumnByFieldName(QStringLiteral("ID_DOLIS_DOKOV"))));
        EXPECT_TRUE(grid->isColumnHidden(grid->ColumnByFieldName(QStringLiteral("ID_OBJED_DOKOV"))));
        EXPECT_FALSE(grid->isColumnHidden(grid->ColumnByFieldName(QStringLiteral("DOPORUCENI_DOKOV"))));
    }
    // An issued delivery note offers no insert, edit or delete, and shows no tree.
    const QString dodaci = NovyObjekt(QStringLiteral("OBDODLVY"), QStringLiteral("Dodací list testu"));
    Pg(QStringLiteral("UPDATE TDOKLA SET VYSTAVEN_DOKLA = true WHERE ID_DOKLA = %1;"
                      "INSERT INTO TDOKOV (ID_DOLIS_DOKOV, NAZEV_DOKOV, PORADI_DOKOV, STAV_OBJED_DOKOV, UCEL_DODAVKY_DOKOV) "
                      "VALUES (%1, 'Řádek listu', 1, 'N', 'PZ')")
           .arg(dodaci));
    TFrameObsahDokov& f = Otevri(dodaci, QStringLiteral("OBDODLVY"));
    ASSERT_EQ(f.QueObsDokov()->RecordCount(), 1);
    // On an issued note changing is closed even though the document has a row; the caption of the
    // delete action is still set, so it is checked as well.
    EXPECT_FALSE(f.Akce().Vlozit);
    EXPECT_FALSE(f.Akce().Upravit);
    EXPECT_FALSE(f.Akce().Smazat);
    EXPECT_FALSE(f.Akce().SmazatVseViditelne);
    EXPECT_EQ(f.Akce().SmazatTitulek, QStringLiteral("Zrušit položku"));
    EXPECT_EQ(f.PovoleniStromu(), QLatin1Char('N'));
    EXPECT_FALSE(f.ActPrepniTabStrom()->isVisible());
    TKDBGrid* grid = f.KDBGridRadky();
    EXPECT_TRUE(grid->isColumnHidden(grid->ColumnByFieldName(QStringLiteral("ID_DOLIS_DOKOV"))));
    EXPECT_FALSE(grid->isColumnHidden(grid->ColumnByFieldName(QStringLiteral("ID_OBJED_DOKOV"))));
    EXPECT_TRUE(grid->isColumnHidden(grid->ColumnByFieldName(QStringLiteral("DOPORUCENI_DOKOV"))));
    // The same column was visible on the order. It is hidden here because its setting belongs to
    // the order class, while the blocked quantity in the next check stays visible, as its setting
    // does not.
    EXPECT_TRUE(skryty(f, "ID_PRIM_DODAVATEL_PRODU"));
    EXPECT_FALSE(skryty(f, "MNOZ_BLOKOV_DOKOV"));
}

TEST_F(FramObsahDokovTest, DoubleClickingThePurposeTogglesItsFilterAndTheBreakdownNamesTheKind)
{
    TFrameObsahDokov& f = Otevri(Objednavka());
    NaRadek(1);
    // The menu text carries the purpose of the current row, so it names the value that the filter
    // would use.
    EXPECT_EQ(f.KXItmFiltr(TFiltrObsahu::Ucel)->text(), QStringLiteral("Pouze účel \"PZ\""));
    // The result says whether the double click was used up. On the name column it is false and
    // nothing is filtered, on the purpose column true, and a second one there switches the filter
    // off again.
    EXPECT_FALSE(f.ActGridDblClick(QStringLiteral("NAZEV_DOKOV")));
    EXPECT_TRUE(f.ActGridDblClick(QStringLiteral("UCEL_DODAVKY_DOKOV")));
    EXPECT_EQ(f.QueObsDokov()->RecordCount(), 3);
    EXPECT_TRUE(f.KXItmFiltr(TFiltrObsahu::Ucel)->isChecked());
    EXPECT_TRUE(f.ActGridDblClick(QStringLiteral("UCEL_DODAVKY_DOKOV")));
    EXPECT_EQ(f.QueObsDokov()->RecordCount(), 9);
    NaRadek(1);
    ASSERT_FALSE(f.QueDruhyRadky()->IsEmpty());
    EXPECT_TRUE(f.KLabelRozpis()->text().startsWith(QStringLiteral("Podrobný rozpis řádků pro ")))
        << f.KLabelRozpis()->text().toStdString();
    EXPECT_TRUE(f.QueRozpis()->Active());
}

TEST_F(FramObsahDokovTest, TheQuickViewFollowsTheRowAndHidingItShowsTheProductColumns)
{
    const QString id = Hodnota("SELECT ID_OBJCT FROM TOBJCT WHERE CISLO_OBJCT = 'OBZ-2026-101'");
    TKIniFile ini;
    TFrameObsahDokov& f = Otevri(id);
    f.NactiFormProperty(&ini);
    // The first screen waits for neither the view's widgets nor its reads:
    // the view comes from the event loop once the frame shows, filled for
    // the first row.
    // Nor for the lists below the rows: the row's related kinds are read
    // once their panel shows.
    EXPECT_EQ(f.KPanelRadkyPravy(), nullptr);
    // The grid of related kinds has no row yet although the order is open, which shows that
    // reading it was put off.
    EXPECT_EQ(f.KDBGridDruhy()->Model()->rowCount(), 0);
    f.resize(1000, 700);
    f.show();
    // The two waits are separate because the view and the lists below the rows come from the event
    // loop independently of each other.
    ASSERT_TRUE(test::WaitUntil([&] { return f.KPanelRadkyPravy() != nullptr; }));
    ASSERT_TRUE(test::WaitUntil([&] { return f.KDBGridDruhy()->Model()->rowCount() > 0; }));
    TNahledRadkuDokov* nahled = f.KPanelRadkyPravy();
    ASSERT_TRUE(nahled && !nahled->isHidden());
    EXPECT_EQ(nahled->currentWidget(), nahled->TabShZaklUdaje());
    EXPECT_EQ(nahled->KLbOdkazKodProdu()->text(), QStringLiteral("PAP-A4"));
    // The paper is a stock product of the order's warehouse.
    NaRadek(1);
    EXPECT_EQ(nahled->KLbOdkazKodProdu()->text(), QStringLiteral("PAP-A4"));
    EXPECT_EQ(nahled->LbDlObj()->text(), QStringLiteral("Dodací list"));
    // The expected stock is worked out by SQL: the balance on the relation of role 178 between the
    // product and the order's own warehouse, or 0 when the product is not kept there.
    const double zustatek =
        Hodnota("SELECT coalesce((SELECT ZUST_MNOZ_VASKL FROM TVAZBY, TVASKL, TSMLOU WHERE ID_ROLES_VAZBY = 178 AND "
                "ID_A_VAZBY = (SELECT ID_PRODU FROM TPRODU WHERE KOD_PRODU = 'PAP-A4') AND ID_B_VAZBY = ID_SKLAD_SMLOU AND "
                "ID_SMLOU = $1 AND ID_VASKL = ID_VAZBY), 0)",
                {id})
            .toDouble();
    bool cislo = false;
    // The label is text in Czech notation with a decimal comma, so it is read back with a Czech
    // locale. A failed conversion also returns 0 and could pass for an empty stock, which is why
    // the flag is checked too.
    EXPECT_DOUBLE_EQ(QLocale(QLocale::Czech).toDouble(nahled->LbNaSklade()->text(), &cislo), zustatek);
    EXPECT_TRUE(cislo) << nahled->LbNaSklade()->text().toStdString();
    auto* nazev = nahled->findChild<QLabel*>(QStringLiteral("DBTextNAZEV_DOKOV"));
    ASSERT_TRUE(nazev);
    EXPECT_EQ(nazev->text(), QStringLiteral("Kancelářský papír A4, 500 listů"));
    // The row's product opens in its viewer.
    const QString papir = Hodnota("SELECT ID_PRODU FROM TPRODU WHERE KOD_PRODU = 'PAP-A4'");
    // No viewer of the paper is open yet, so the one found after the trigger was opened by it.
    EXPECT_EQ(Prohlizec(papir), nullptr);
    f.ActViewProdukt()->trigger();
    EXPECT_TRUE(test::WaitUntil([&] { return Prohlizec(papir) != nullptr; })) << Zpravy().join(u'|').toStdString();
    ZavriProhlizece();
    NaRadek(6);
    EXPECT_EQ(nahled->LbNaSklade()->text(), QStringLiteral("<neskladovatelné>"));
    EXPECT_EQ(nazev->text(), QStringLiteral("Instalace a servis (hodina)"));
    // The toner is bought by the demo supplier order, not yet binding.
    NaRadek(2);
    // The counter-order group sits on the supplementary page, so that page is made current before
    // its contents are read.
    nahled->setCurrentWidget(nahled->TabShDoplUdaje());
    EXPECT_FALSE(nahled->GrBoxProtiObj()->isHidden());
    EXPECT_EQ(nahled->KLbOdkazProtiObj()->text(), QStringLiteral("OBD-2026-015"));
    EXPECT_EQ(nahled->LbStavProtiObj()->text(), QStringLiteral("Předběžná"));
    EXPECT_TRUE(f.ActUkazRadekProtiObj()->isEnabled());
    EXPECT_TRUE(nahled->GrBoxRealizator()->isHidden()) << "no commission on the row";
    // The bottom lists print under the row's and the order's names.
    EXPECT_EQ(f.QueDruhyRadky()->TiskSestNadpis(),
              QStringLiteral("Rekapitulace řádku Toner do laserové tiskárny dokladu OBZ-2026-101 podle druhů"));
    NaRadek(1);
    EXPECT_TRUE(nahled->GrBoxProtiObj()->isHidden());
    EXPECT_FALSE(f.ActUkazRadekProtiObj()->isEnabled());
    EXPECT_EQ(f.QueRozpis()->TiskSestNadpis(),
              QStringLiteral("Související řádky s řádkem Kancelářský papír A4, 500 listů dokladu OBZ-2026-101"));

    // Hidden, the view gives the grid the product's code and stock; both
    // come back hidden with the next frame of the viewer.
    const auto skryty = [&](const char* pole) {
        // Evaluated on each call, so the same lambda shows the columns before and after the quick
        // view is hidden.
        return f.KDBGridRadky()->isColumnHidden(f.KDBGridRadky()->ColumnByFieldName(QLatin1String(pole)));
    };
    EXPECT_TRUE(skryty("KOD_PRODU"));
    f.KXItemPanelDetailVisible()->trigger();
    EXPECT_TRUE(nahled->isHidden());
    // With the view gone the grid has to carry the product's code and stock itself; while the view
    // is up they would only repeat it.
    EXPECT_FALSE(skryty("KOD_PRODU"));
    EXPECT_FALSE(skryty("MNOZ_SKLADEM_PRODU"));
    f.ActUlozPoradiSloupcu()->trigger();
    // The default of -1 is no possible width, so a column that was not saved fails the comparison.
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("FrameObsahDokovKDBGridRadky"), QStringLiteral("NAZEV_DOKOV"), -1),
              f.KDBGridRadky()->SirkaSloupce(QStringLiteral("NAZEV_DOKOV")));
    f.UlozFormProperty(&ini);
    // From here on f and nahled refer to a destroyed frame, because Otevri has replaced it. Only
    // the ini object carries the hidden state over to the new one.
    TFrameObsahDokov& znovu = Otevri(id);
    znovu.NactiFormProperty(&ini);
    znovu.show();
    // The absence of something cannot be waited for, so the event loop gets 200 ms in which a view
    // would have been made.
    test::Idle(200);
    EXPECT_EQ(znovu.KPanelRadkyPravy(), nullptr) << "a hidden view is not made";
    EXPECT_FALSE(znovu.KXItemPanelDetailVisible()->isChecked());
    // On request the view is made within the call itself and filled for the current row; no wait
    // is needed here.
    znovu.KXItemPanelDetailVisible()->trigger();
    ASSERT_NE(znovu.KPanelRadkyPravy(), nullptr);
    EXPECT_FALSE(znovu.KPanelRadkyPravy()->isHidden());
    EXPECT_EQ(znovu.KPanelRadkyPravy()->KLbOdkazKodProdu()->text(), QStringLiteral("PAP-A4"));

    // The supplier order's "NS" row is bought for the started, so binding,
    // customer order.
    TFrameObsahDokov& nakup = Otevri(Hodnota("SELECT ID_OBJCT FROM TOBJCT WHERE CISLO_OBJCT = 'OBD-2026-015'"),
                                     QStringLiteral("OBDMSMBD"));
    nakup.show();
    ASSERT_TRUE(test::WaitUntil([&] { return nakup.KPanelRadkyPravy() != nullptr; }));
    // NaRadek works on the fixture's current frame, which is now the supplier order's. Its row
    // points back to the customer order, the reverse of the link checked above.
    NaRadek(1);
    nakup.KPanelRadkyPravy()->setCurrentWidget(nakup.KPanelRadkyPravy()->TabShDoplUdaje());
    EXPECT_EQ(nakup.KPanelRadkyPravy()->KLbOdkazProtiObj()->text(), QStringLiteral("OBZ-2026-101"));
    EXPECT_EQ(nakup.KPanelRadkyPravy()->LbStavProtiObj()->text(), QStringLiteral("Závazná"));
}

} // namespace

namespace {

// Adds server-side readings of single rows to the rows fixture, so the tests of row operations can
// compare the table with what the frame shows.
class RadkyObsahuTest : public FramObsahDokovTest {
protected:
    // Gives the row's state, "-" for a row without one, and an empty text when there is no such
    // row. The tests use the last case to recognise a deleted row.
    static QString Stav(const QString& id, int poradi)
    {
        return Hodnota("SELECT coalesce(STAV_OBJED_DOKOV, '-') FROM TDOKOV WHERE ID_OBJED_DOKOV = $1 AND PORADI_DOKOV = $2",
                       {id, poradi});
    }
    // Counts the order's rows on the server, all of them when no name is given, otherwise those of
    // that name.
    static int PocetRadku(const QString& id, const QString& nazev = QString())
    {
        return Hodnota("SELECT count(*) FROM TDOKOV WHERE ID_OBJED_DOKOV = $1 AND ($2 = '' OR NAZEV_DOKOV = $2)",
                       {id, nazev})
            .toInt();
    }
    // The quantities of the rows of the name, highest first.
    static QString Mnozstvi(const QString& id, const QString& nazev)
    {
        // trim_scale drops trailing zeros, so quantities compare as "25,10,5" whatever scale the
        // column has. Sorting them by size makes the result independent of the order in which rows
        // were made.
        return Hodnota("SELECT string_agg(trim_scale(MNOZ_DL_DOKOV)::text, ',' ORDER BY MNOZ_DL_DOKOV DESC) FROM TDOKOV "
                       "WHERE ID_OBJED_DOKOV = $1 AND NAZEV_DOKOV = $2",
                       {id, nazev});
    }
    // Read from the frame's current row and not from the server, so it also shows whether the
    // frame refreshed itself and stayed on the row.
    double MnozstviRadku() const
    {
        return frame->QueObsDokov()->FieldByName(QStringLiteral("MNOZ_DL_DOKOV"))->AsFloat();
    }
    // The latest question the program asked, or a null string if it has asked none.
    QString PosledniDotaz() const
    {
        const QStringList dotazy = dialog->Texty(test::TRecordingDialog::dDotaz);
        return dotazy.isEmpty() ? QString() : dotazy.last();
    }

    const QString Papir = QStringLiteral("Kancelářský papír A4, 500 listů");
};

// The same command does three things depending on the document and the row: it deletes on an open
// order, cancels on a started one, and restores a cancelled row. Caption, question and resulting
// state are checked together so that they cannot drift apart.
TEST_F(RadkyObsahuTest, DeletingARowDeletesItOrOnAStartedOrderCancelsAndRestoresIt)
{
    const QString id = Objednavka();
    // The cases share one order and run in turn, so each takes a row of its own: 1 is deleted, 2
    // goes to X, and 5 goes from X back to N.
    const struct {
        const char* Pripad;
        bool Zahajena;
        int Poradi;
        const char* Titulek;
        const char* Dotaz;
        const char* Potom; // the row's state afterwards, empty when deleted
    } pripady[] = {
        {"open order", false, 1, "Smazat položku", "Opravdu chcete tento řádek smazat ?", ""},
        {"started, open row", true, 2, "Zrušit položku", "Opravdu chcete tento řádek zrušit ?", "X"},
        {"started, cancelled row", true, 5, "Obnovit zrušenou položku", "Opravdu chcete tento řádek obnovit ?", "N"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Pripad);
        Pg(QStringLiteral("UPDATE TSMLOU SET START_SMLOU = %1 WHERE ID_SMLOU = %2")
               .arg(p.Zahajena ? QStringLiteral("localtimestamp") : QStringLiteral("NULL"), id));
        // Opened anew after the change on the server, since the frame learns from its master
        // whether the order has started.
        TFrameObsahDokov& f = Otevri(id);
        NaRadek(p.Poradi);
        ASSERT_TRUE(f.KActQueDeleteRadek()->isEnabled());
        EXPECT_EQ(f.KActQueDeleteRadek()->text(), QString::fromUtf8(p.Titulek));
        dialog->Odpovedi.push_back(6);
        f.KActQueDeleteRadekExecute();
        EXPECT_TRUE(PosledniDotaz().endsWith(QString::fromUtf8(p.Dotaz))) << PosledniDotaz().toStdString();
        EXPECT_EQ(Stav(id, p.Poradi), QString::fromUtf8(p.Potom)) << Zpravy().join(u'|').toStdString();
    }
    // A covered row is neither deleted nor cancelled, by the frame or the server.
    NaRadek(4);
    EXPECT_FALSE(frame->KActQueDeleteRadek()->isEnabled());
    const QString radek = Hodnota("SELECT ID_DOKOV FROM TDOKOV WHERE ID_OBJED_DOKOV = $1 AND PORADI_DOKOV = 4", {id});
    // The server's procedure refuses by itself, so the rule holds for a caller that does not go
    // through the frame's disabled action.
    EXPECT_THROW(Session().ProvedSQL(QStringLiteral("CALL Delete_Radek_Dokov(%1, %2)").arg(radek, id)), std::exception);
    EXPECT_EQ(Stav(id, 4), QStringLiteral("V"));
}

TEST_F(RadkyObsahuTest, DeletingAllRowsWaitsForTheDocumentAnotherSessionHolds)
{
    const QString id = Objednavka();
    TFrameObsahDokov& f = Otevri(id);
    // A lock only matters between sessions, so a second connection to the same server is made and
    // acts as the other user.
    std::unique_ptr<TKSQLConnection> druha = test::NoveSpojeni(Db->ServerName());
    druha->SetApplication(Demo->Application());
    druha->SetConnected(true);
    ASSERT_TRUE(druha->Connected());
    // The second session reads the document as the frame's master does.
    TKWQuery drzitel;
    drzitel.SetConnection(druha.get());
    drzitel.SetCommandText(master->CommandText());
    // The parameters are copied by name, so the second session stands on the very record the
    // frame's master has open and its lock meets the frame's.
    for (int i = 0; i < master->Params()->Count(); ++i)
        drzitel.ParamByName(master->Params()->Items(i)->Name())->SetValue(master->Params()->Items(i)->Value());
    drzitel.Open();
    ASSERT_TRUE(drzitel.LockCurrentRecord(0));
    dialog->Odpovedi.push_back(6);
    // The user gives up waiting for the lock. The question has already been confirmed, yet all 9
    // rows must still be there.
    interaction->AnswerLockWait(false);
    f.KActQueDeleteVsechnyRadkyExecute();
    EXPECT_EQ(PosledniDotaz(), QStringLiteral("Opravdu smazat všechny řádky tohoto dokladu?"));
    EXPECT_EQ(PocetRadku(id), 9);
    drzitel.UnlockCurrentRecord();
    // The rows under a row go with it: the run still deletes every row.
    dialog->Odpovedi.push_back(6);
    f.KActQueDeleteVsechnyRadkyExecute();
    EXPECT_EQ(PocetRadku(id), 0) << Zpravy().join(u'|').toStdString();
    EXPECT_TRUE(f.QueObsDokov()->IsEmpty());
    // The depth is back at 0 after one run that was given up and one that went through, so both
    // have taken back the wait cursors they had set.
    EXPECT_EQ(interaction->WaitCursorDepth(), 0);

    // A row the server refuses to delete (an invoice row came of it) keeps
    // every row of the order, those deleted before it included.
    const QString zamitnuta = Objednavka();
    Pg(QStringLiteral("INSERT INTO TDOKOB (ID_DOKLA_DOKOB, ID_DOKOV_DOKOB, MNOZ_DOKOB) SELECT (SELECT min(ID_DOKLA) FROM "
                      "TDOKLA), ID_DOKOV, 1 FROM TDOKOV WHERE ID_OBJED_DOKOV = %1 AND PORADI_DOKOV = 3")
           .arg(zamitnuta));
    TFrameObsahDokov& g = Otevri(zamitnuta);
    VymazZpravy();
    dialog->Odpovedi.push_back(6);
    g.KActQueDeleteVsechnyRadkyExecute();
    // The count is checked on the server and in the frame: the rows must neither be lost in the
    // table nor disappear from the list after the refusal.
    EXPECT_EQ(PocetRadku(zamitnuta), 9);
    EXPECT_EQ(g.QueObsDokov()->RecordCount(), 9);
    EXPECT_TRUE(Zpravy().join(u'|').contains(QStringLiteral("nelze ji smazat"))) << Zpravy().join(u'|').toStdString();
}

TEST_F(RadkyObsahuTest, ANotesRelatedKindFillsADocumentOfThatKindFromTheNote)
{
    // An issued note of its own with a row of a purpose that needs a
    // document beyond delivery notes.
    const QString ucel = Hodnota("SELECT min(UCEL_DODAV_UDOTR) FROM TUDOTR WHERE NUTNY_UDOTR AND TRIDA_UDOTR NOT LIKE 'OBDODL%'");
    ASSERT_FALSE(ucel.isEmpty());
    const QString dl = NovyObjekt(QStringLiteral("OBDODLVY"), QStringLiteral("Dodací list plnění"));
    // The row names the note in both ID_DOKLA_DOKOV and ID_DOLIS_DOKOV. The note is marked as
    // issued only after the row has been inserted.
    Pg(QStringLiteral("INSERT INTO TDOKOV (ID_DOKLA_DOKOV, ID_DOLIS_DOKOV, ID_PRODU_DOKOV, NAZEV_DOKOV, MNOZ_DL_DOKOV, "
                      "UCEL_DODAVKY_DOKOV) SELECT %1, %1, ID_PRODU, 'Řádek plnění', 2, '%2' FROM TPRODU WHERE KOD_PRODU = "
                      "'PAP-A4'; UPDATE TDOKLA SET VYSTAVEN_DOKLA = true WHERE ID_DOKLA = %1")
           .arg(dl, ucel));
    TFrameObsahDokov& f = Otevri(dl, QStringLiteral("OBDODLVY"));
    ASSERT_TRUE(f.QueDruhyRadky()->Active() && !f.QueDruhyRadky()->IsEmpty()) << Zpravy().join(u'|').toStdString();
    EXPECT_TRUE(f.ActPlneniDokladu()->isEnabled());
    // The class of the related kind is read from the current row before the action starts, and it
    // must be the class of the document that the dialog offers to fill.
    const QString trida = f.QueDruhyRadky()->FieldByName(QStringLiteral("TRIDA_UDOTR"))->AsString().trimmed();
    QString zdroj, cil;
    // The dialog is inspected while it is shown and then cancelled, so the test proves which
    // source and target it was opened with and no document is filled.
    runner->OnZobrazeno = [&](QDialog& okno) {
        if (auto* davka = qobject_cast<TFormDoklZapisDavka*>(&okno)) {
            zdroj = davka->ZdrojovyDoklad().Id();
            cil = davka->CilovyDoklad().KodTridy();
        }
    };
    runner->Odpovez(mrCancel);
    f.ActPlneniDokladuExecute();
    runner->OnZobrazeno = nullptr;
    EXPECT_EQ(zdroj, dl) << Zpravy().join(u'|').toStdString();
    EXPECT_EQ(cil, trida);
    // An order's rows fill nothing from the frame: orders have their own ways.
    TFrameObsahDokov& o = Otevri(Objednavka());
    NaRadek(1);
    ASSERT_FALSE(o.QueDruhyRadky()->IsEmpty());
    EXPECT_FALSE(o.ActPlneniDokladu()->isEnabled());
}

TEST_F(RadkyObsahuTest, TheExpeditionNoteOfARowsProductPrintsTheOrdersRowsOfIt)
{
    TFrameObsahDokov& f =
        Otevri(Hodnota("SELECT ID_OBJCT FROM TOBJCT WHERE CISLO_OBJCT = 'VZ-2026-003'"), QStringLiteral("OBDMSMBV"));
    NaRadek(1);
    EXPECT_TRUE(f.ActTiskExpedPruvodky()->isEnabled());
    QTemporaryDir slozka;
    TKWQueryTisk dotaz;
    // The definition dialog is replaced by a function that agrees at once, so the printing runs
    // without waiting for a user and goes to the PDF file named below.
    dotaz.OnDialogDefinice = [](TKWQueryTisk&, bool, bool&) { return true; };
    dotaz.SetExportPDF(true);
    dotaz.PdfSoubor = slozka.filePath(QStringLiteral("pruvodka.pdf"));
    // The method returns 1 for the printed note and 0 further down, where there is nothing to
    // print.
    ASSERT_EQ(f.TiskExpedPruvodky(dotaz, false), 1) << Zpravy().join(u'\n').toStdString();
    const QString text = test::PdfText(dotaz.PdfSoubor);
    // The text is taken back out of the finished PDF, so the check covers the product, the
    // quantity in Czech notation, the order's number and its name as they were really printed.
    for (const char* hledany : {"Poznámkové bloky A4", "50,00", "VZ-2026-003", "Papír do výroby"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(hledany))) << hledany << "\n" << text.toStdString();
    // A row of no product prints nothing and says why.
    NaRadek(3);
    EXPECT_FALSE(f.ActTiskExpedPruvodky()->isEnabled());
    VymazZpravy();
    TKWQueryTisk nic;
    EXPECT_EQ(f.TiskExpedPruvodky(nic, false), 0);
    // The messages were cleared before the call, so comparing the whole list proves that this is
    // the only thing the user is told.
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Řádek nepředstavuje produkt, nelze tisknout průvodku")});
}

// Prices can be edited in the grid only after the order has started, only in the price column, and
// only on rows that still allow it. The test checks these limits one after another and then
// switches the mode off again.
TEST_F(RadkyObsahuTest, TheGridsPriceModeOfAnIssuedSupplierOrderEditsOnlyPricesRowsAllow)
{
    const QString id = Objednavka(QStringLiteral("OBDMSMBD"));
    // The second row went into a delivery note already.
    Pg(QStringLiteral("UPDATE TDOKOV SET ID_DOLIS_DOKOV = (SELECT min(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT = "
                      "'OBDODLPR') WHERE ID_OBJED_DOKOV = %1 AND PORADI_DOKOV = 2")
           .arg(id));
    // A pointer and not a reference, because the order is opened a second time after it has
    // started and the variable has to move to the new frame.
    TFrameObsahDokov* f = &Otevri(id, QStringLiteral("OBDMSMBD"));
    EXPECT_FALSE(f->ActPrepniEditaciCenyGridu()->isVisible()) << "offered for issued orders only";
    Pg(QStringLiteral("UPDATE TSMLOU SET START_SMLOU = localtimestamp WHERE ID_SMLOU = %1").arg(id));
    f = &Otevri(id, QStringLiteral("OBDMSMBD"));
    ASSERT_TRUE(f->ActPrepniEditaciCenyGridu()->isVisible());
    f->ActPrepniEditaciCenyGridu()->trigger();
    ASSERT_TRUE(f->ActPrepniEditaciCenyGridu()->isChecked());
    TDataSetModel* model = f->KDBGridRadky()->Model();
    const int cena = f->KDBGridRadky()->ColumnByFieldName(QStringLiteral("CENA_OBJED_DOKOV"));
    const int nazev = f->KDBGridRadky()->ColumnByFieldName(QStringLiteral("NAZEV_DOKOV"));
    const auto cenaNaServeru = [&](int poradi) {
        return Hodnota("SELECT trim_scale(CENA_OBJED_DOKOV)::text FROM TDOKOV WHERE ID_OBJED_DOKOV = $1 AND "
                       "PORADI_DOKOV = $2",
                       {id, poradi});
    };
    // Turns a row's number into its position in the grid: the dataset cursor is moved and the
    // grid's current index follows. The position is looked up for each case, as it need not equal
    // the number.
    const auto radekGridu = [&](int poradi) {
        NaRadek(poradi);
        return f->KDBGridRadky()->currentIndex().row() >= 0 ? f->KDBGridRadky()->currentIndex().row() : 0;
    };
    // Rows 1 and 3 are open. Row 2 is already in a delivery note, row 4 is covered and row 5 is
    // cancelled, so these three must keep their price. Row 3 comes last to show that refusals do
    // not block the following edit.
    const struct {
        int Poradi;
        bool Prijme;
    } pripady[] = {{1, true}, {2, false}, {4, false}, {5, false}, {3, true}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Poradi);
        const QString pred = cenaNaServeru(p.Poradi);
        const int radek = radekGridu(p.Poradi);
        EXPECT_FALSE(model->flags(model->index(radek, nazev)) & Qt::ItemIsEditable);
        // setData reports whether the model took the value, and the server is read straight
        // afterwards: an accepted price is already saved at that point, a refused one has left the
        // old price in place.
        EXPECT_EQ(model->setData(model->index(radek, cena), QStringLiteral("77")), p.Prijme);
        EXPECT_EQ(cenaNaServeru(p.Poradi), p.Prijme ? QStringLiteral("77") : pred);
    }
    // While prices are edited in the grid no row may be added, so Append is aborted with EAbort,
    // an exception that ends the operation quietly.
    EXPECT_THROW(f->QueObsDokov()->Append(), EAbort);
    f->ActPrepniEditaciCenyGridu()->trigger();
    EXPECT_FALSE(model->flags(model->index(0, cena)) & Qt::ItemIsEditable);
}

// The consumption is generated from the bill of material three times over the same production row:
// for the first time, after a change of quantity, and as a reset from the tree. Each step relies
// on the rows left by the previous one.
TEST_F(RadkyObsahuTest, AProductionRowGetsTheConsumptionOfItsBillOfMaterialOnTheServer)
{
    const QString vyrobek = NovyObjekt(QStringLiteral("OBPDSK"), QStringLiteral("Výrobek spotřeby"));
    const QString polotovar = NovyObjekt(QStringLiteral("OBPDSK"), QStringLiteral("Polotovar spotřeby"));
    const QString material = NovyObjekt(QStringLiteral("OBPDSK"), QStringLiteral("Materiál spotřeby"));
    const QString zbytek = NovyObjekt(QStringLiteral("OBPDSK"), QStringLiteral("Vypuštěný materiál"));
    // Two half-products a piece, three of the material for two pieces; the
    // half-product is made from its own bill.
    Pg(QStringLiteral("INSERT INTO TPRKUS (ID_PRODU_PRKUS, ID_POLOZ_PRODU_PRKUS, MNOZ_PRKUS, DAVKA_PRKUS, PORADI_PRKUS) "
                      "VALUES (%1, %2, 2, NULL, 1), (%1, %3, 3, 2, 2), (%2, %3, 1, NULL, 1)")
           .arg(vyrobek, polotovar, material));
    const QString id = NovyObjekt(QStringLiteral("OBDMSMBV"), QStringLiteral("Výroba spotřeby"));
    // Row 1 makes 4 pieces for stock. Row 2 stands beside it with another purpose and must be
    // refused. Row 3 lies under row 1 with a product that is not in the bill, so the first run has
    // to remove it.
    Pg(QStringLiteral("INSERT INTO TDOKOV (ID_OBJED_DOKOV, ID_PRODU_DOKOV, NAZEV_DOKOV, PORADI_DOKOV, MNOZ_DL_DOKOV, "
                      "STAV_OBJED_DOKOV, UCEL_DODAVKY_DOKOV) VALUES (%1, %2, 'Výrobek', 1, 4, 'N', 'VS'), "
                      "(%1, %3, 'Materiál navíc', 2, 1, 'N', 'PS'); "
                      "INSERT INTO TDOKOV (ID_OBJED_DOKOV, ID_MASTER_DOKOV, ID_PRODU_DOKOV, NAZEV_DOKOV, PORADI_DOKOV, "
                      "MNOZ_DL_DOKOV, STAV_OBJED_DOKOV, UCEL_DODAVKY_DOKOV) SELECT %1, ID_DOKOV, %4, 'Vypuštěný', 3, 9, "
                      "'N', 'PS' FROM TDOKOV WHERE ID_OBJED_DOKOV = %1 AND PORADI_DOKOV = 1")
           .arg(id, vyrobek, material, zbytek));
    // Lists the rows directly under row 1 as product:quantity:purpose in their order, so a wrong
    // quantity, a wrong purpose or a surplus row shows in the same comparison.
    const auto spotreba = [&] {
        return Hodnota("SELECT string_agg(o.NAZEV_OBJCT || ':' || trim_scale(d.MNOZ_DL_DOKOV) || ':' || "
                       "d.UCEL_DODAVKY_DOKOV, ',' ORDER BY d.PORADI_DOKOV) FROM TDOKOV d JOIN TOBJCT o ON o.ID_OBJCT = "
                       "d.ID_PRODU_DOKOV WHERE d.ID_MASTER_DOKOV = (SELECT ID_DOKOV FROM TDOKOV WHERE ID_OBJED_DOKOV = $1 "
                       "AND PORADI_DOKOV = 1)",
                       {id});
    };
    TFrameObsahDokov& f = Otevri(id, QStringLiteral("OBDMSMBV"));
    EXPECT_TRUE(f.KActQueGenVyrobSpotrebu()->isVisible());
    // Only a row made for stock has a consumption.
    NaRadek(2);
    EXPECT_FALSE(f.KActQueGenVyrobSpotrebu()->isEnabled());
    VymazZpravy();
    f.KActQueGenVyrobSpotrebuExecute();
    EXPECT_EQ(Zpravy(), QStringList{OperaceRadkuText::NeniVyrobaNaSklad(QStringLiteral("Materiál navíc"))});
    NaRadek(1);
    ASSERT_TRUE(f.KActQueGenVyrobSpotrebu()->isEnabled());
    dialog->Odpovedi.push_back(6);
    VymazZpravy();
    f.KActQueGenVyrobSpotrebuExecute();
    EXPECT_EQ(PosledniDotaz(), OperaceRadkuText::DotazSpotreby(QStringLiteral("Výrobek")));
    // Two rows are made and one is removed, the leftover product; none is changed. value(1) yields
    // an empty text when there is no second message, so a missing message fails the check without
    // reading past the list.
    EXPECT_EQ(Zpravy().value(1), OperaceRadkuText::VysledekSpotreby(2, 1, 0)) << Zpravy().join(u'|').toStdString();
    // For 4 pieces the bill asks for 2 half-products each, which makes 8, and 3 of the material
    // for every 2 pieces, which makes 6. The half-product has a bill of its own and gets the
    // purpose PE, the material PS.
    EXPECT_EQ(spotreba(), QStringLiteral("Polotovar spotřeby:8:PE,Materiál spotřeby:6:PS"));
    EXPECT_EQ(f.QueObsDokov()->RecordCount(), 4) << "the frame shows the new rows";
    // Half the quantity: the same rows, changed.
    Pg(QStringLiteral("UPDATE TDOKOV SET MNOZ_DL_DOKOV = 2 WHERE ID_OBJED_DOKOV = %1 AND PORADI_DOKOV = 1").arg(id));
    NaRadek(1);
    dialog->Odpovedi.push_back(6);
    VymazZpravy();
    f.KActQueGenVyrobSpotrebuExecute();
    // For 2 pieces the needs are 2 times 2 = 4 and 3 times 2/2 = 3. Both rows exist already, so
    // the result counts two changed and none made or removed.
    EXPECT_EQ(Zpravy().value(1), OperaceRadkuText::VysledekSpotreby(0, 0, 2)) << Zpravy().join(u'|').toStdString();
    EXPECT_EQ(spotreba(), QStringLiteral("Polotovar spotřeby:4:PE,Materiál spotřeby:3:PS"));

    // The subtree reset works in the tree only, on a row with rows under it.
    NaRadek(1);
    VymazZpravy();
    f.KActQueResetPodStromExecute();
    EXPECT_EQ(Zpravy(), QStringList{OperaceRadkuText::ResetMimoStrom});
    f.PrepniTabStrom();
    ASSERT_TRUE(f.RezimStromu());
    // The tree is showing, but the operation takes its row from the same dataset cursor, so
    // NaRadek chooses it here too. Row 2 has nothing under it and is refused.
    NaRadek(2);
    VymazZpravy();
    f.KActQueResetPodStromExecute();
    EXPECT_EQ(Zpravy(), QStringList{OperaceRadkuText::ResetBezVetveni});
    // "U" gives the subtree's rows their purposes back and nothing else.
    Pg(QStringLiteral("UPDATE TDOKOV SET UCEL_DODAVKY_DOKOV = 'PS' WHERE ID_PRODU_DOKOV = %1 AND ID_OBJED_DOKOV = %2")
           .arg(polotovar, id));
    NaRadek(1);
    EXPECT_TRUE(f.KActQueResetPodStrom()->isVisible());
    ASSERT_TRUE(f.KActQueResetPodStrom()->isEnabled());
    // The answer carries the chosen option beside mrOk: index 0 is the choice that restores
    // purposes only, index 1, used below, the one that rebuilds the level.
    runner->PridejOdpoved({mrOk, 0});
    VymazZpravy();
    f.KActQueResetPodStromExecute();
    EXPECT_EQ(Zpravy(), QStringList{OperaceRadkuText::VysledekResetu(true, 1, 0, 0)});
    // The half-product has its purpose PE back, after it was overwritten with PS on the server;
    // the quantities are what they were.
    EXPECT_EQ(spotreba(), QStringLiteral("Polotovar spotřeby:4:PE,Materiál spotřeby:3:PS"));
    // "P" rebuilds the level: a component gone from the bill goes.
    Pg(QStringLiteral("DELETE FROM TPRKUS WHERE ID_PRODU_PRKUS = %1 AND ID_POLOZ_PRODU_PRKUS = %2").arg(vyrobek, material));
    NaRadek(1);
    runner->PridejOdpoved({mrOk, 1});
    VymazZpravy();
    f.KActQueResetPodStromExecute();
    EXPECT_EQ(Zpravy(), QStringList{OperaceRadkuText::VysledekResetu(false, 0, 0, 1)});
    // The material has left the bill and its row goes with it, while the half-product's row stays
    // as it was.
    EXPECT_EQ(spotreba(), QStringLiteral("Polotovar spotřeby:4:PE"));

    // The server refuses a row that is not made for stock.
    const QString navic = Hodnota("SELECT ID_DOKOV FROM TDOKOV WHERE ID_OBJED_DOKOV = $1 AND PORADI_DOKOV = 2", {id});
    EXPECT_THROW(Session().ProvedSQL(QStringLiteral("CALL Delej_Dokov_Spotrebu_Obj_vyr(%1, %2, null, null, null)").arg(id, navic)),
                 std::exception);
}

TEST_F(RadkyObsahuTest, ItemsFromStockGoOntoTheFreeRowsInTheirOrderAndNoFurther)
{
    const QString produkt = NovyObjekt(QStringLiteral("OBPDSK"), QStringLiteral("Sledovaný produkt"));
    Pg(QStringLiteral("UPDATE TPRODU SET TYP_ZARUKY_PRODU = 'I' WHERE ID_PRODU = %1").arg(produkt));
    const QString id = NovyObjekt(QStringLiteral("OBDMSMBZ"), QStringLiteral("Objednávka předmětů"));
    // The second row is inserted before the first, so the order of the ids is opposite to
    // PORADI_DOKOV. Only a frame that fills the rows by their numbers passes the comparison below.
    Pg(QStringLiteral("UPDATE TSMLOU SET UCEL_DODAV_SMLOU = 'PZ' WHERE ID_SMLOU = %1; "
                      "INSERT INTO TDOKOV (ID_OBJED_DOKOV, ID_PRODU_DOKOV, NAZEV_DOKOV, PORADI_DOKOV, MNOZ_DL_DOKOV, "
                      "STAV_OBJED_DOKOV, UCEL_DODAVKY_DOKOV) VALUES (%1, %2, 'Druhý', 2, 1, 'N', 'PZ'), "
                      "(%1, %2, 'První', 1, 1, 'N', 'PZ')")
           .arg(id, produkt));
    QStringList predmety;
    for (int i = 0; i < 3; ++i) {
        // The id is drawn from the sequence beforehand because the same value is needed in both
        // tables, and the test later refers to the item by it.
        predmety << Hodnota("SELECT nextval('seq_id_objct')");
        Pg(QStringLiteral("INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, NAZEV_OBJCT) VALUES (%1, 'OBPR', 'Předmět %2'); "
                          "INSERT INTO TPREDM (ID_PREDM, ID_PRODU_PREDM, SERIAL_NO_PREDM, TYP_UMISTENI_PREDM) VALUES "
                          "(%1, %3, 'SN-%2', 'SK')")
               .arg(predmety.last())
               .arg(i + 1)
               .arg(produkt));
    }
    TFrameObsahDokov& f = Otevri(id);
    NaRadek(1);
    f.PopMnRadkyPopup();
    EXPECT_TRUE(f.ActPripojitPredmety()->isVisible());
    EXPECT_TRUE(f.ActPripojitPredmety()->isEnabled());
    // With Shift the search takes every item of the product; nothing chosen
    // is told.
    QString filtr, typUmisteni, vzor;
    int vybrat = 0;
    // Takes the place of the search window: it notes the filter and the parameters of the request
    // and puts the first "vybrat" items into the result. The counter is captured by reference, so
    // changing it later changes what the same function chooses.
    f.VyberPredmety = [&](TKZadostOVyhledavac& zadost) {
        filtr = zadost.Filter() ? zadost.Filter()->Vyraz() : QString();
        typUmisteni = zadost.DejFilterParams()->Sekce(kfs_Trida)->DejParam(QStringLiteral("TYP_UMISTENI"))->Value().toString();
        vzor = zadost.DejFilterParams()->Sekce(kfs_Trida)->DejParam(QStringLiteral("ID_VZOR_PRODUKT"))->Value().toString();
        for (int i = 0; i < vybrat; ++i) {
            TKDatObjekt predmet;
            predmet.Stabilizuj(predmety[i], QString(), false);
            zadost.DejNalezene()->PridejObjekt(predmet, false);
        }
        return true;
    };
    interaction->AnswerInput(true, QStringLiteral("2"));
    VymazZpravy();
    // The argument tells whether Shift was held. With it the request carries no filter, but it is
    // still limited to the product and to items placed with TYP_UMISTENI "SK".
    f.ActPripojitPredmetyExecute(true);
    EXPECT_TRUE(filtr.isEmpty()) << filtr.toStdString();
    EXPECT_EQ(typUmisteni, QStringLiteral("SK"));
    EXPECT_EQ(vzor, produkt);
    EXPECT_TRUE(Zpravy().contains(OperaceRadkuText::NicNevybrano)) << Zpravy().join(u'|').toStdString();
    // Without Shift only items on no open row of the order's purpose; three
    // chosen for two free rows: the rows in their order get the first two.
    vybrat = 3;
    QString vyraz;
    // The capture copies the earlier function before the assignment replaces it, so the new one
    // can note the expression and then hand over to the old. Without the copy it would call
    // itself.
    f.VyberPredmety = [&, puvodni = f.VyberPredmety](TKZadostOVyhledavac& zadost) {
        vyraz = zadost.Filter() ? zadost.Filter()->Vyraz() : QString();
        return puvodni(zadost);
    };
    interaction->AnswerInput(true, QStringLiteral("2"));
    VymazZpravy();
    f.ActPripojitPredmetyExecute(false);
    EXPECT_EQ(vyraz, PodminkaVolnychPredmetu(produkt, QStringLiteral("PZ")));
    // Three items meet two free rows: the row numbered 1 gets the first item, row 2 the second,
    // and the third stays unattached. The following message tells the user that the rows ran out.
    EXPECT_EQ(Hodnota("SELECT string_agg(NAZEV_DOKOV || '=' || coalesce(ID_PREDM_DOKOV::text, '-'), ',' ORDER BY "
                      "PORADI_DOKOV) FROM TDOKOV WHERE ID_OBJED_DOKOV = $1",
                      {id}),
              QStringLiteral("První=%1,Druhý=%2").arg(predmety[0], predmety[1]));
    EXPECT_TRUE(Zpravy().contains(OperaceRadkuText::VycerpaneRadky(3))) << Zpravy().join(u'|').toStdString();
    // No free row is left.
    VymazZpravy();
    // Both rows now have their item, so the operation ends with a message before any number is
    // asked for; no input answer is prepared here.
    f.ActPripojitPredmetyExecute(false);
    EXPECT_TRUE(Zpravy().contains(OperaceRadkuText::ZadneVolneRadky)) << Zpravy().join(u'|').toStdString();
}

TEST_F(RadkyObsahuTest, SplitAndCloneMakeRowsOnTheServerAndTheFrameShowsThemAtOnce)
{
    const QString id = Objednavka();
    TFrameObsahDokov& f = Otevri(id);
    NaRadek(1);
    f.PopMnRadkyPopup();
    EXPECT_TRUE(f.ActOddelitMnozstvi()->isEnabled());
    EXPECT_TRUE(f.ActKlonovatRadek()->isEnabled());
    // 10 off the 40, then with Ctrl keep 25 of the 30 left: 5 off.
    interaction->AnswerInput(true, QStringLiteral("10"));
    f.ActOddelitMnozstviExecute(false);
    // 40 less 10 leaves 30, and the frame still stands on the original row, so the next split
    // works on that one.
    EXPECT_DOUBLE_EQ(MnozstviRadku(), 30);
    interaction->AnswerInput(true, QStringLiteral("25"));
    // With true the number typed is the quantity to keep: 25 of 30 stay and 5 go to the new row.
    // The order then has 9 + 2 = 11 rows.
    f.ActOddelitMnozstviExecute(true);
    EXPECT_EQ(Mnozstvi(id, Papir), QStringLiteral("25,10,5"));
    EXPECT_EQ(f.QueObsDokov()->RecordCount(), 11);
    // Not a number, or all of the row: nothing is split, the user is told.
    for (const char* text : {"abc", "25"}) {
        // Cleared in each round, so the message belongs to the text just entered. The last text,
        // 25, equals the row's whole quantity and would leave nothing on the original row.
        VymazZpravy();
        interaction->AnswerInput(true, QString::fromUtf8(text));
        f.ActOddelitMnozstviExecute(false);
        EXPECT_FALSE(Zpravy().isEmpty()) << text;
    }
    EXPECT_TRUE(Zpravy().join(u'|').contains(QStringLiteral("Oddělované množství musí být větší než 0")))
        << Zpravy().join(u'|').toStdString();
    EXPECT_EQ(Mnozstvi(id, Papir), QStringLiteral("25,10,5"));

    // Two clones ask nothing; twenty-one ask first, and no keeps the rows.
    const std::size_t dotazu = dialog->Texty(3).size();
    interaction->AnswerInput(true, QStringLiteral("2"));
    f.ActKlonovatRadekExecute();
    // The number of recorded questions has not grown, so two clones were made without asking. Each
    // clone takes over the full quantity of 25.
    EXPECT_EQ(dialog->Texty(3).size(), dotazu);
    EXPECT_EQ(Mnozstvi(id, Papir), QStringLiteral("25,25,25,10,5"));
    interaction->AnswerInput(true, QStringLiteral("21"));
    dialog->Odpovedi.push_back(7);
    f.ActKlonovatRadekExecute();
    // The question names the number and the product. It was answered with no, so the 21 clones
    // were not made; the counts at the end still show 5 rows of the paper and 11 + 2 = 13 in all.
    EXPECT_EQ(PosledniDotaz(), DotazKlonovani(21, Papir));
    interaction->AnswerInput(true, QStringLiteral("abc"));
    f.ActKlonovatRadekExecute();
    EXPECT_TRUE(Zpravy().contains(OperaceRadkuText::NeniCislo)) << Zpravy().join(u'|').toStdString();
    EXPECT_EQ(PocetRadku(id, Papir), 5);
    EXPECT_EQ(f.QueObsDokov()->RecordCount(), 13);
    // A cancelled row is neither split nor cloned.
    NaRadek(5);
    // The popup handler is what works out which actions are enabled, so it is called after each
    // move to another row.
    f.PopMnRadkyPopup();
    EXPECT_FALSE(f.ActOddelitMnozstvi()->isEnabled());
    EXPECT_FALSE(f.ActKlonovatRadek()->isEnabled());
}

TEST_F(RadkyObsahuTest, TheRowsProductGoesIntoTheBasketAndTheBasketsProductsBecomeRows)
{
    const QString id = Objednavka();
    // New rows take the order's purpose.
    Pg(QStringLiteral("UPDATE TSMLOU SET UCEL_DODAV_SMLOU = 'PZ' WHERE ID_SMLOU = %1").arg(id));
    TFrameObsahDokov& f = Otevri(id);
    // The basket belongs to the program's shared information and not to the frame, so it may hold
    // products from elsewhere; it is emptied before the test and again at the end.
    TKLumraObjBasket* kos = TDbZakl::Current().GlobInfo().DejObjBasket();
    kos->Vymaz();
    const QString papir = Hodnota("SELECT ID_PRODU FROM TPRODU WHERE KOD_PRODU = 'PAP-A4'");
    // Returns -100 when the product is not in the basket. No quantity in this test comes near that
    // value, so a missing product cannot be mistaken for one with zero pieces.
    const auto vKosi = [&] { return kos->DejObjekt(papir) ? kos->DejObjekt(papir)->Realne() : -100.0; };
    NaRadek(1);
    // The product is not in the basket yet, so it goes in with the row's 40 without a choice box,
    // confirmed by one beep. Later calls find it there and have to ask first.
    f.ProduktDoSchranky(false);
    EXPECT_DOUBLE_EQ(vKosi(), 40);
    EXPECT_EQ(zvuky->Prehrane.size(), 1);
    // Cancelled in the choice box: nothing changes, no beep.
    zvuky->Prehrane.clear();
    runner->Odpovez(mrCancel);
    f.ProduktDoSchranky(false);
    EXPECT_DOUBLE_EQ(vKosi(), 40);
    EXPECT_TRUE(zvuky->Prehrane.isEmpty());
    // "N" adds the row's quantity; with Shift "R" takes a typed one, asked
    // again after a text that is no number.
    runner->PridejOdpoved({mrOk, 3});
    f.ProduktDoSchranky(false);
    // The row's 40 are added to the 40 already there.
    EXPECT_DOUBLE_EQ(vKosi(), 80);
    runner->PridejOdpoved({mrOk, 2});
    // Two answers are queued: the first is refused with a message and the prompt returns, the
    // second is accepted. The typed 5 replaces the 80 instead of being added to it.
    interaction->AnswerInput(true, QStringLiteral("abc"));
    interaction->AnswerInput(true, QStringLiteral("5"));
    f.ProduktDoSchranky(true);
    EXPECT_DOUBLE_EQ(vKosi(), 5);
    EXPECT_TRUE(Zpravy().contains(OperaceRadkuText::NeplatneCislo(QStringLiteral("abc")))) << Zpravy().join(u'|').toStdString();
    EXPECT_TRUE(zvuky->Prehrane.isEmpty());
    // A row without a product has nothing to put in.
    NaRadek(7);
    f.ProduktDoSchranky(false);
    EXPECT_TRUE(Zpravy().contains(OperaceRadkuText::BezProduktu));
    // The row without a product has left the basket as it was, with the paper as its only entry.
    EXPECT_EQ(kos->Count(), 1);

    // The basket's product becomes a row with its quantity.
    dialog->Odpovedi.push_back(6);
    f.ActRadkyZeSchrankyExecute();
    EXPECT_EQ(PosledniDotaz(), OperaceRadkuText::DotazZeSchranky(1));
    EXPECT_EQ(PocetRadku(id), 10) << Zpravy().join(u'|').toStdString();
    // The newest row of the product is the one with the highest id. Its quantity of 5 comes from
    // the basket and not from the order's earlier row of the same product, which has 40.
    EXPECT_EQ(Hodnota("SELECT trim_scale(MNOZ_DL_DOKOV)::text FROM TDOKOV WHERE ID_OBJED_DOKOV = $1 AND ID_PRODU_DOKOV = $2 "
                      "ORDER BY ID_DOKOV DESC LIMIT 1",
                      {id, papir}),
              QStringLiteral("5"));
    EXPECT_EQ(f.QueObsDokov()->RecordCount(), 10);
    kos->Vymaz();
    f.ActRadkyZeSchrankyExecute();
    EXPECT_TRUE(Zpravy().contains(OperaceRadkuText::ZadneProdukty));
}


TEST_F(RadkyObsahuTest, AnItemLeavesItsRowOnlyAfterTheQuestion)
{
    const QString id = Objednavka();
    // The product belongs to the demonstration data, so its tracking setting is remembered here
    // and written back in the last statement, where NULLIF turns an empty text into null again.
    const QString zaruka = Hodnota("SELECT coalesce(TYP_ZARUKY_PRODU, '') FROM TPRODU WHERE KOD_PRODU = 'TON-01'");
    Pg(QStringLiteral("UPDATE TPRODU SET TYP_ZARUKY_PRODU = 'I' WHERE KOD_PRODU = 'TON-01'"));
    const QString predmet = Hodnota("SELECT coalesce(min(ID_PREDM), 1)::text FROM TPREDM");
    Pg(QStringLiteral("UPDATE TDOKOV SET ID_PREDM_DOKOV = %1, MNOZ_DL_DOKOV = 1 WHERE ID_OBJED_DOKOV = %2 AND PORADI_DOKOV = 2")
           .arg(predmet, id));
    const char* naRadku = "SELECT coalesce(ID_PREDM_DOKOV::text, '-') FROM TDOKOV WHERE ID_OBJED_DOKOV = $1 AND PORADI_DOKOV = 2";
    TFrameObsahDokov& f = Otevri(id);
    NaRadek(2);
    f.PopMnRadkyPopup();
    EXPECT_TRUE(f.ActOdpojitPredmet()->isEnabled());
    // The refusal comes first, because the confirmed run takes the item off the row and would
    // leave nothing to ask about. After 7 the item is still there, after 6 it is gone.
    for (const qint16 odpoved : {qint16(7), qint16(6)}) {
        dialog->Odpovedi.push_back(odpoved);
        f.ActOdpojitPredmetExecute();
        EXPECT_EQ(PosledniDotaz(), OperaceRadkuText::DotazOdpojeniPredmetu);
        EXPECT_EQ(Hodnota(naRadku, {id}), odpoved == 6 ? QStringLiteral("-") : predmet) << Zpravy().join(u'|').toStdString();
    }
    f.PopMnRadkyPopup();
    // The row still exists and its product is still tracked; the action is disabled only because
    // there is no item left to detach.
    EXPECT_FALSE(f.ActOdpojitPredmet()->isEnabled());
    // A product not tracked piece by piece has no item to detach.
    NaRadek(1);
    f.PopMnRadkyPopup();
    EXPECT_FALSE(f.ActOdpojitPredmet()->isEnabled());
    Pg(QStringLiteral("UPDATE TPRODU SET TYP_ZARUKY_PRODU = NULLIF('%1', '') WHERE KOD_PRODU = 'TON-01'").arg(zaruka));
}

// The postings of an accounting document realising a row, per account, and
// the own work of a realiser as the cost on "Práce".
TEST_F(RadkyObsahuTest, TheAccountsSumThePostingsOfTheRowsAndOwnWorkIsACost)
{
    const QString id = Objednavka();
    // A demo accounting document gets a row realising row 1, posted from a
    // receivable to a revenue account of its accounting period.
    const QString dokla = Hodnota(
        "SELECT min(d.ID_DOKLA) FROM TDOKLA d JOIN TOBJCT o ON o.ID_OBJCT = d.ID_DOKLA WHERE o.DUCOB_OBJCT IS NOT NULL "
        "AND EXISTS (SELECT 1 FROM TUROZA WHERE IDI_UCOBD_UROZA = o.IDI_UCOBD_OBJCT AND UCET_UROZA LIKE '6%') "
        "AND EXISTS (SELECT 1 FROM TUROZA WHERE IDI_UCOBD_UROZA = o.IDI_UCOBD_OBJCT AND UCET_UROZA LIKE '3%')");
    ASSERT_FALSE(dokla.isEmpty()) << "a demo document in a period with a chart of accounts";
    // Finds the lowest account with the given prefix in the accounting period of the document, so
    // the test does not depend on particular account numbers.
    const char* ucet = "SELECT min(UCET_UROZA) FROM TUROZA WHERE UCET_UROZA LIKE $2 AND IDI_UCOBD_UROZA = "
                       "(SELECT IDI_UCOBD_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1)";
    const QString md = Hodnota(ucet, {dokla, QStringLiteral("3%")});
    const QString dal = Hodnota(ucet, {dokla, QStringLiteral("6%")});
    const double castka = 500;
    // A posting from md to dal is made first. The second statement then ties it to row 1 of the
    // order with the amount 500, taking the highest posting id of the document, which is the one
    // just inserted.
    Pg(QStringLiteral("INSERT INTO TDOKPU (ID_DOKLA_DOKPU, UCET_MD_DOKPU, UCET_DAL_DOKPU) VALUES (%1, '%2', '%3'); "
                      "INSERT INTO TDOKOB (ID_DOKLA_DOKOB, ID_DOKOV_DOKOB, ID_DOKPU_Z_DOKOB, CASTKA_Z_NM_DOKOB) "
                      "SELECT %1, (SELECT ID_DOKOV FROM TDOKOV WHERE ID_OBJED_DOKOV = %4 AND PORADI_DOKOV = 1), "
                      "max(ID_DOKPU), 500 FROM TDOKPU WHERE ID_DOKLA_DOKPU = %1")
           .arg(dokla, md, dal, id));
    // Four hours of the installation at the cost of 400 by a realiser.
    const QString instalace = Hodnota("SELECT ID_DOKOV FROM TDOKOV WHERE ID_OBJED_DOKOV = $1 AND PORADI_DOKOV = 6", {id});
    Pg(QStringLiteral("UPDATE TDOKOV SET VLASTNI_PRACE_DOKOV = true WHERE ID_DOKOV = %1").arg(instalace));
    // The row may already have its extension, so the insert turns into an update of the realiser
    // on conflict. Any one subject of the demonstration data will do.
    Pg(QStringLiteral("INSERT INTO TDOKOW (ID_DOKOW, ID_REALIZATOR_DOKOW) VALUES (%1, (SELECT min(ID_OBJCT) FROM TOBJCT "
                      "WHERE TRIDA_OBJCT LIKE 'OBSU%')) ON CONFLICT (ID_DOKOW) DO UPDATE SET ID_REALIZATOR_DOKOW = "
                      "EXCLUDED.ID_REALIZATOR_DOKOW")
           .arg(instalace));
    TKDatObjekt doklad;
    ASSERT_TRUE(doklad.Stabilizuj(id));
    TFrameDokovUcty f;
    f.SetAktObj(&doklad);
    ASSERT_TRUE(f.QueMaster()->Active()) << Zpravy().join(u'|').toStdString();
    QMap<QString, QStringList> ucty;
    // The result is collected by account, each with its debit, its credit and its status, so the
    // checks below do not depend on the order of the rows.
    for (f.QueMaster()->First(); !f.QueMaster()->Eof(); f.QueMaster()->Next()) {
        const auto pole = [&f](const char* jmeno) { return f.QueMaster()->FieldByName(QLatin1String(jmeno))->AsString().trimmed(); };
        ucty.insert(pole("UCET_UROZA"), {pole("CASTKA_NM_MD_DOKOB"), pole("CASTKA_NM_DAL_DOKOB"), pole("STATUS")});
    }
    // Three entries: the debit account, the credit account and the line "Práce" for the realiser's
    // own work, which has no account behind it.
    ASSERT_EQ(ucty.size(), 3) << QStringList(ucty.keys()).join(u',').toStdString();
    EXPECT_DOUBLE_EQ(ucty.value(md).value(0).toDouble(), castka);
    EXPECT_DOUBLE_EQ(ucty.value(dal).value(1).toDouble(), castka);
    EXPECT_TRUE(ucty.value(md).value(2).startsWith(QStringLiteral("A:"))) << ucty.value(md).value(2).toStdString();
    EXPECT_TRUE(ucty.value(dal).value(2).startsWith(QStringLiteral("P:"))) << ucty.value(dal).value(2).toStdString();
    // Four hours at 400 make 1600, entered on the debit side as a cost; the status repeats the
    // amount after the "A:" mark.
    EXPECT_DOUBLE_EQ(ucty.value(QStringLiteral("Práce")).value(0).toDouble(), 1600);
    EXPECT_EQ(ucty.value(QStringLiteral("Práce")).value(2), QStringLiteral("A:1600"));
    EXPECT_NE(f.LblNaklady()->text(), QStringLiteral("0,00"));
    // The detail of an account lists its postings.
    f.KChBoxZobrazitRozpis()->setChecked(true);
    EXPECT_TRUE(f.QueDetail()->Active()) << Zpravy().join(u'|').toStdString();
    EXPECT_FALSE(f.QueDetail()->IsEmpty());
    // Only documents not posted: the document's accounts go, the work stays.
    const bool zauctovan = Hodnota("SELECT ZAUCTOVAN_DOKLA FROM TDOKLA WHERE ID_DOKLA = $1", {dokla}) == QLatin1String("t");
    // The box is set to the opposite of the document's own state, so the filter is bound to leave
    // that document out whichever state the demonstration data gives it.
    f.ChBStavZauctovano()->setCheckState(zauctovan ? Qt::Unchecked : Qt::Checked);
    f.Obnov();
    EXPECT_EQ(f.QueMaster()->RecordCount(), 1);

    // The order's recapitulation lists that document once, under its class
    // and under all documents; its accounting page keeps its settings.
    TFrameObjDlRekapitulace r;
    TKIniFile ini;
    // The setting is written before the frame loads it, and it has to come back as a checked box
    // on the accounting page. Later the unchecked box must be stored as 0.
    ini.WriteInteger(QStringLiteral("TFrameDokovUcty"), QStringLiteral("ChBStavVystaveno"), 1);
    r.SetAktObj(&doklad);
    r.NactiFormProperty(&ini);
    ASSERT_TRUE(r.QueSezDokl()->Active()) << Zpravy().join(u'|').toStdString();
    EXPECT_EQ(r.QueSezDokl()->RecordCount(), 1);
    EXPECT_EQ(r.QueSezDokl()->FieldByName(QStringLiteral("ID_OBJCT"))->AsString(), dokla);
    ASSERT_TRUE(r.Stranky()->isTabVisible(1)) << "the administrator sees the economy";
    // The accounting frame is asked for only after its page has been selected, and the pointer is
    // checked before use.
    r.Stranky()->setCurrentIndex(1);
    ASSERT_NE(r.FrameUcty(), nullptr);
    EXPECT_EQ(r.FrameUcty()->ChBStavVystaveno()->checkState(), Qt::Checked);
    r.FrameUcty()->ChBStavVystaveno()->setCheckState(Qt::Unchecked);
    r.UlozFormProperty(&ini);
    // The page index is stored under a section that includes the class code, so each class returns
    // to its own page. The accounting frame's settings are shared under a section without it.
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("TFrameObjDlRekapitulaceOBDMSMBZ"), QStringLiteral("PAGE_INDEX"), -1), 1);
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("TFrameDokovUcty"), QStringLiteral("ChBStavVystaveno"), -1), 0);
    // A plain user sees the documents only.
    Prihlas(QStringLiteral("DEMOOBCHODNIK"));
    // The frame is made after the sign-in and needs no document: whether the accounting page is
    // offered depends on the user alone.
    TFrameObjDlRekapitulace bezUctu;
    EXPECT_FALSE(bezUctu.Stranky()->isTabVisible(1));
}

// The labels of a row's product: the partner's kind, as many as the row's
// quantity, written by the program's label printing as it writes its own.
TEST_F(RadkyObsahuTest, TheLabelsOfARowAreThoseOfItsProductForThePartner)
{
    QTemporaryDir dir;
    // The export settings are stored per workstation and looked up by this name, so the variable
    // and the name passed to UlozExportStitku have to agree. It is removed again at the end.
    qputenv("COMPUTERNAME", "STANICE-RADKY");
    ASSERT_TRUE(UlozExportStitku(TDbZakl::Current().GlobInfo(), QStringLiteral("STANICE-RADKY"),
                                 {dir.path(), QStringLiteral("stitky_%s.csv"), QString(), QString()}));
    const QString id = Objednavka();
    const QString pekarna = Hodnota("SELECT ID_ORGAN FROM TORGAN WHERE ICO_ORGAN = '31415920'");
    // The order's actor is the partner for whom the labels are printed, and so decides the kind of
    // label and the partner's code in the file.
    Pg(QStringLiteral("UPDATE TOBJCT SET ID_ACTOR_OBJCT = %1 WHERE ID_OBJCT = %2").arg(pekarna, id));
    TFrameObsahDokov& f = Otevri(id);
    NaRadek(1);
    f.PopMnRadkyPopup();
    EXPECT_TRUE(f.ActTiskStitku()->isVisible());
    const QString soubor = dir.filePath(QStringLiteral("stitky_MALY.csv"));
    // Runs one print with the same answers each time and returns the file's content. The old file
    // is removed first, so the content can only come from this run, and a marker text is returned
    // if nothing was written.
    const auto tiskni = [&](const std::function<void()>& tisk) {
        QFile::remove(soubor);
        interaction->AnswerInput(true, QStringLiteral("2"));
        runner->Odpovez(mrOk);
        tisk();
        QFile file(soubor);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(nezapsáno)");
    };
    const QByteArray zRadku = tiskni([&] { f.ActTiskStitkuExecute(); });
    // Searching from the end finds the latest input prompt. Its Value is the number that was
    // offered, 40, as opposed to the 2 that was answered.
    const auto dotaz = std::find_if(interaction->Requests().rbegin(), interaction->Requests().rend(),
                                    [](const TUserRequest& r) { return r.Kind == TUserRequestKind::InputQuery; });
    ASSERT_NE(dotaz, interaction->Requests().rend());
    EXPECT_EQ(dotaz->Value, QStringLiteral("40")) << "the row's quantity";
    TKDatObjekt papir;
    ASSERT_TRUE(papir.Stabilizuj(Hodnota("SELECT ID_PRODU FROM TPRODU WHERE KOD_PRODU = 'PAP-A4'")));
    // The same labels are printed straight through the program's own command. Equal bytes prove
    // that the row's action adds nothing of its own and leaves nothing out.
    const QByteArray primo = tiskni([&] { GlobAkce().TiskStitkuProduktu(papir, pekarna, 40, QStringLiteral("MALY")); });
    EXPECT_EQ(zRadku, primo);
    // The record opens with 2, the number typed into the prompt, which shows that the offered 40
    // can be overridden.
    EXPECT_TRUE(zRadku.contains("2;PAP-A4;Kancelářský papír A4, 500 listů;;bal;129;USP-PAPIR;Pekárna U Splavu s.r.o."))
        << zRadku.toStdString();
    qunsetenv("COMPUTERNAME");
}

// The customer order's toner ("EF", row 2) is bought by a row of a supplier
// order of its own.
class ProtiObjednavkaTest : public RadkyObsahuTest {
protected:
    // Makes an empty supplier order in the given currency; the rows come from RadekNakupu or from
    // the operation being tested.
    static QString Nakup(const QString& mena = QStringLiteral("CZK"))
    {
        const QString id = NovyObjekt(QStringLiteral("OBDMSMBD"), QStringLiteral("Nákup testu"));
        Pg(QStringLiteral("UPDATE TSMLOU SET MENA_SMLOU = '%1' WHERE ID_SMLOU = %2").arg(mena, id));
        return id;
    }
    // Adds a purchase row, linked to the given customer row through ID_MASTER_DOKOV, or free when
    // no master is given. The id returned is the highest in the order, which is the row just
    // inserted.
    static QString RadekNakupu(const QString& nakup, const QString& master)
    {
        Pg(QStringLiteral("INSERT INTO TDOKOV (ID_OBJED_DOKOV, ID_MASTER_DOKOV, NAZEV_DOKOV, PORADI_DOKOV, MNOZ_DL_DOKOV, "
                          "STAV_OBJED_DOKOV, UCEL_DODAVKY_DOKOV) VALUES (%1, %2, 'Toner nákup', 1, 3, 'N', 'NS')")
               .arg(nakup, master.isEmpty() ? QStringLiteral("NULL") : master));
        return Hodnota("SELECT max(ID_DOKOV) FROM TDOKOV WHERE ID_OBJED_DOKOV = $1", {nakup});
    }
    static QString Radek(const QString& objednavka, int poradi)
    {
        return Hodnota("SELECT ID_DOKOV FROM TDOKOV WHERE ID_OBJED_DOKOV = $1 AND PORADI_DOKOV = $2", {objednavka, poradi});
    }
    // The id of the row this one is bought for, or "-" when it is not linked.
    static QString Master(const QString& radek)
    {
        return Hodnota("SELECT coalesce(ID_MASTER_DOKOV::text, '-') FROM TDOKOV WHERE ID_DOKOV = $1", {radek});
    }
    // Prepares the dialog as its caller does before showing it: loaded first, then the order, then
    // the row, which is looked up within that order. It is never shown; the tests work with its
    // controls directly.
    std::unique_ptr<TFormDialogPropojDokovProtiObjed> Dialog(const QString& objednavka, const QString& radek)
    {
        auto d = std::make_unique<TFormDialogPropojDokovProtiObjed>();
        d->Loaded();
        TKDatObjekt obj;
        obj.Stabilizuj(objednavka, QString(), false);
        d->NastavObjednavku(&obj);
        d->NastavRadek(radek);
        return d;
    }
    // Setting the id alone does not stand for leaving the field, so the exit handler is called by
    // hand; the currency, the price and the free rows follow from it.
    static void ZvolProti(TFormDialogPropojDokovProtiObjed& d, const QString& proti)
    {
        d.KEdObjProtiObjedn()->SetIdObjektu(proti);
        d.KEdObjProtiObjednChangeOnExit();
    }
    static double Cena(TFormDialogPropojDokovProtiObjed& d) { return d.KEditCenaObjed()->UserValue().toDouble(); }
};

TEST_F(ProtiObjednavkaTest, OnlyTheTopAdministratorDetachesARowAndOnlyInASupplierOrder)
{
    const QString zak = Objednavka();
    const QString nak = Nakup();
    const QString toner = Radek(zak, 2);
    const QString nakup = RadekNakupu(nak, toner);
    // The successful detaching stands last, since it removes the link the other two cases need. In
    // these the link must survive, and the counter row is shown instead.
    const struct {
        const char* Pripad;
        const char* Login;
        bool VNakupu;
        const char* Zprava; // empty: detached without showing the row
    } pripady[] = {
        {"plain user", "DEMOOBCHODNIK", true, "Odpojovat může pouze vrcholový administrátor"},
        {"customer order", "DEMOSPRAVCE", false,
         "! Odpojení (z moci administrátora) NELZE PROVÉST !\r\nNejsme v dodavatelské objednávce"},
        {"administrator in the supplier order", "DEMOSPRAVCE", true, ""},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Pripad);
        Prihlas(QString::fromUtf8(p.Login));
        // The sign-in comes before the frame is opened, so the frame is built for that user. The
        // linked row is number 1 in the supplier order and number 2 in the customer order.
        TFrameObsahDokov& f = Otevri(p.VNakupu ? nak : zak, p.VNakupu ? QStringLiteral("OBDMSMBD") : QStringLiteral("OBDMSMBZ"));
        NaRadek(p.VNakupu ? 1 : 2);
        f.PopMnRadkyPopup();
        EXPECT_TRUE(f.ActUkazRadekProtiObj()->isVisible());
        EXPECT_TRUE(f.ActUkazRadekProtiObj()->isEnabled());
        EXPECT_FALSE(f.ActGenRadekProtiObj()->isEnabled()) << "the row is linked";
        VymazZpravy();
        // Windows already opened are counted, so the checks below can tell whether this one call
        // opened another.
        const qsizetype oken = runner->Spustena().size();
        const QString zprava = QString::fromUtf8(p.Zprava);
        if (zprava.isEmpty())
            dialog->Odpovedi.push_back(6);
        else
            runner->Odpovez(mrCancel);
        // The argument asks for detaching instead of showing. When that is refused the call falls
        // back to showing the counter row, which is why an answer for the window was queued in
        // those cases.
        f.ActUkazRadekProtiObjExecute(true);
        if (zprava.isEmpty()) {
            EXPECT_EQ(PosledniDotaz(), OperaceRadkuText::DotazOdpojeni);
            EXPECT_EQ(Master(nakup), QStringLiteral("-"));
            EXPECT_EQ(runner->Spustena().size(), oken);
        } else {
            EXPECT_TRUE(Zpravy().contains(zprava)) << Zpravy().join(u'|').toStdString();
            EXPECT_EQ(Master(nakup), toner);
            EXPECT_EQ(runner->Spustena().size(), oken + 1) << "the counter row shows";
        }
        if (QString::fromUtf8(p.Login) == QLatin1String("DEMOOBCHODNIK")) {
            // The server refuses this user as well, so the rule does not rest on the frame alone.
            EXPECT_THROW(Session().ProvedSQL(QStringLiteral("CALL Odpoj_Radek_Proti_Obj(%1)").arg(nakup)), std::exception);
        }
    }
    // Detached, the supplier row may be linked again.
    frame->PopMnRadkyPopup();
    // The frame is the one from the last case, standing on the supplier row. Linking was disabled
    // for it before the detaching and is offered again now.
    EXPECT_TRUE(frame->ActGenRadekProtiObj()->isEnabled());
}

TEST_F(ProtiObjednavkaTest, TheDialogPairsRowsBothWaysInTheCounterOrdersCurrency)
{
    const QString zak = Objednavka();
    const QString toner = Radek(zak, 2);
    // Another currency: the row's cost converted at the order's day.
    {
        const QString eur = Nakup(QStringLiteral("EUR"));
        auto d = Dialog(zak, toner);
        EXPECT_DOUBLE_EQ(Cena(*d), 1100);
        EXPECT_EQ(d->LblMena()->text(), QStringLiteral("CZK"));
        ZvolProti(*d, eur);
        EXPECT_EQ(d->LblMena()->text(), QStringLiteral("EUR"));
        // The expected price is converted by the server's own function for the day the order was
        // made, so the test holds whatever rate is stored for that day.
        const double ocekavana = Hodnota("SELECT Dej_Castku_v_mene(1100, 'CZK', 'EUR', DAT_VZNIK_OBJCT, 'D', NULL) FROM "
                                         "TOBJCT WHERE ID_OBJCT = $1",
                                         {zak})
                                     .toDouble();
        EXPECT_NEAR(Cena(*d), ocekavana, 0.01);
        // A second, coarse check: it fails if the price stayed at 1100 and only the currency label
        // changed.
        EXPECT_LT(Cena(*d), 100.0);
    }
    // A customer-order row: a new row bought for it; no free rows to link.
    const QString nak = Nakup();
    auto d = Dialog(zak, toner);
    EXPECT_EQ(d->KCoBoxUcelDodavky()->count(), 1);
    // A new counter order is offered only for a chosen actor, named in its hint.
    d->KEdObjAkter()->SetIdObjektu(QString());
    d->KEdObjAkterChangeOnExit();
    EXPECT_FALSE(d->BtnObjVytvorit()->isEnabled());
    d->KEdObjAkter()->SetIdObjektu(Hodnota("SELECT ID_ORGAN FROM TORGAN WHERE ICO_ORGAN = '14142139'"));
    d->KEdObjAkterChangeOnExit();
    EXPECT_TRUE(d->BtnObjVytvorit()->isEnabled());
    EXPECT_EQ(d->BtnObjVytvorit()->toolTip(),
              QStringLiteral("Vytvořit novou objednávku\r\n\r\nAktér nové objednávky:") + d->KEdObjAkter()->text());
    // The search for a counter order starts at that actor's uncovered orders.
    {
        // The request is only filled in, no search is started. Both the value and the starting
        // value are checked for the two parameters.
        TKZadostOVyhledavac zadost;
        d->KEdObjProtiObjednUpresniZadost(zadost);
        const TKFilterParam* akter = zadost.DejFilterParams()->Sekce(kfs_Standard)->DejParam(QStringLiteral("ID_AKTER"));
        const TKFilterParam* vykryta = zadost.DejFilterParams()->Sekce(kfs_Trida)->DejParam(QStringLiteral("VYKRYTA"));
        ASSERT_TRUE(akter && vykryta);
        EXPECT_EQ(akter->Value().toString(), d->KEdObjAkter()->IdObjektu());
        EXPECT_EQ(akter->ValueStart().toInt(), 0);
        EXPECT_EQ(vykryta->Value().toInt(), 0);
        EXPECT_EQ(vykryta->ValueStart().toInt(), 2);
    }
    // False means that the dialog stays open: without a counter order there is nothing to write a
    // row into.
    EXPECT_FALSE(d->BitBtnOkClick()) << "no counter order yet";
    EXPECT_TRUE(Zpravy().contains(QStringLiteral("Není zvolena objednávka, akci nelze provést")));
    // "Vytvořit obj." makes the counter order in a modal viewer under the
    // actor; the saved order becomes the dialog's counter order.
    {
        QString vytvorena;
        // The hook works inside the modal viewer. It waits until the new order can be written and
        // saves it under a name, because the code after the click runs only when the viewer has
        // closed.
        runner->OnZobrazeno = [&](QDialog& okno) {
            auto* prohlizec = dynamic_cast<TFmView*>(&okno);
            if (!prohlizec)
                return;
            test::WaitUntil([&] { return Vklada(prohlizec); });
            vytvorena = UlozPodNazvem(*prohlizec, QStringLiteral("Nákup z dialogu"));
        };
        // The runner is told to let the window close by its own doing, for at most 5000 ms, so a
        // viewer that never closes fails the test and does not block it.
        TKModalniOdpoved zavreni;
        zavreni.CekatNaZavreni = true;
        zavreni.MaxCekaniMs = 5000;
        runner->PridejOdpoved(zavreni);
        d->BtnObjVytvorit()->click();
        runner->OnZobrazeno = nullptr;
        ASSERT_FALSE(vytvorena.isEmpty()) << Zpravy().join(u'|').toStdString();
        EXPECT_EQ(d->KEdObjProtiObjedn()->IdObjektu(), vytvorena);
        // The class and the actor are read in one text: a supplier order, made for the actor
        // chosen in the dialog.
        EXPECT_EQ(Hodnota("SELECT TRIDA_OBJCT || ':' || coalesce(ID_ACTOR_OBJCT::text, '-') FROM TOBJCT "
                          "WHERE ID_OBJCT = $1",
                          {vytvorena}),
                  QStringLiteral("OBDMSMBD:") + d->KEdObjAkter()->IdObjektu());
    }
    ZvolProti(*d, nak);
    // The counter order has no rows yet, so linking is not offered and the choice rests on a new
    // row.
    EXPECT_FALSE(d->RBtnRadekPropojit()->isEnabled());
    EXPECT_TRUE(d->RBtnRadekNovy()->isChecked());
    ASSERT_TRUE(d->BitBtnOkClick());
    const QString novy = Hodnota("SELECT ID_DOKOV FROM TDOKOV WHERE ID_OBJED_DOKOV = $1", {nak});
    EXPECT_EQ(Master(novy), toner);
    // The new row is priced at 1100 without conversion, because both orders are in CZK here, and
    // has the purpose NS that the dialog offered as its only one.
    EXPECT_EQ(Hodnota("SELECT UCEL_DODAVKY_DOKOV || ':' || trim_scale(CENA_OBJED_DOKOV) FROM TDOKOV WHERE ID_DOKOV = $1",
                      {novy}),
              QStringLiteral("NS:1100"));
    // A second pairing of the same row is refused by the server.
    auto znovu = Dialog(zak, toner);
    ZvolProti(*znovu, nak);
    // The dialog is prepared without complaint and the refusal comes from the server on
    // confirming, as an exception and not as a false result.
    EXPECT_THROW(znovu->BitBtnOkClick(), std::exception);

    // A supplier-order row: linked with the free "ER" row of the customer
    // order (the toner is bought already).
    const QString volny = RadekNakupu(nak, QString());
    auto n = Dialog(nak, volny);
    EXPECT_EQ(n->KCoBoxUcelDodavky()->count(), 2);
    ZvolProti(*n, zak);
    ASSERT_TRUE(n->RBtnRadekPropojit()->isEnabled());
    // Only one customer row can still be linked. The toner has been bought by the pairing above,
    // so the book remains, and the option's text names it.
    EXPECT_EQ(n->QueRadky()->RecordCount(), 1);
    EXPECT_EQ(n->RBtnRadekPropojit()->text(), QStringLiteral("Propojit s existujícím řádkem ( Kniha Účetnictví pro začátečníky )"));
    n->VyberPropojeni(true);
    // Linking joins two rows that exist already, so there is no price to enter and its field is
    // hidden.
    EXPECT_FALSE(n->KEditCenaObjed()->isVisibleTo(n.get()));
    ASSERT_TRUE(n->BitBtnOkClick()) << Zpravy().join(u'|').toStdString();
    // The link is stored on the supplier's row and points to row 3 of the customer order, the
    // direction used for a newly made row as well.
    EXPECT_EQ(Master(volny), Radek(zak, 3));
}

TEST_F(ProtiObjednavkaTest, TheLastChoicesComeBackOnlyForTheSameOrder)
{
    const QString zak = Objednavka();
    const QString nak = Nakup();
    const QString dodavatel = Hodnota("SELECT ID_ORGAN FROM TORGAN WHERE ICO_ORGAN = '14142139'");
    {
        auto d = Dialog(zak, Radek(zak, 2));
        d->KEdObjAkter()->SetIdObjektu(dodavatel);
        ZvolProti(*d, nak);
        // The choices are first collected from the controls and then stored; the dialog is
        // destroyed at the end of the block, so the next one can know them only from storage.
        d->UlozFormProperty();
        d->SaveIniToField();
    }
    auto stejna = Dialog(zak, Radek(zak, 2));
    EXPECT_EQ(stejna->KEdObjAkter()->IdObjektu(), dodavatel);
    EXPECT_EQ(stejna->KEdObjProtiObjedn()->IdObjektu(), nak);
    const QString jina = Objednavka();
    auto jine = Dialog(jina, Radek(jina, 2));
    // Another order starts with both fields empty, so an actor or a counter order chosen for one
    // order is not carried into the next.
    EXPECT_TRUE(jine->KEdObjAkter()->IdObjektu().isEmpty());
    EXPECT_TRUE(jine->KEdObjProtiObjedn()->IdObjektu().isEmpty());
}


TEST_F(ProtiObjednavkaTest, ItemsAreMadeForNoMoreRowsThanAreFree)
{
    const QString zaruka = Hodnota("SELECT coalesce(TYP_ZARUKY_PRODU, '') FROM TPRODU WHERE KOD_PRODU = 'TON-01'");
    Pg(QStringLiteral("UPDATE TPRODU SET TYP_ZARUKY_PRODU = 'I' WHERE KOD_PRODU = 'TON-01'"));
    const QString nak = Nakup();
    // Two rows of one piece each, neither with an item, so exactly 2 rows are free. The cases
    // below ask for more than that, for text, and for exactly that many.
    Pg(QStringLiteral("INSERT INTO TDOKOV (ID_OBJED_DOKOV, ID_PRODU_DOKOV, NAZEV_DOKOV, PORADI_DOKOV, MNOZ_DL_DOKOV, "
                      "CENA_OBJED_DOKOV, STAV_OBJED_DOKOV, UCEL_DODAVKY_DOKOV) SELECT %1, ID_PRODU, 'Toner', n, 1, 1100, "
                      "'N', 'NZ' FROM TPRODU, generate_series(1, 2) n WHERE KOD_PRODU = 'TON-01'")
           .arg(nak));
    TFrameObsahDokov& f = Otevri(nak, QStringLiteral("OBDMSMBD"));
    NaRadek(1);
    f.PopMnRadkyPopup();
    EXPECT_TRUE(f.ActVytvoritPredmety()->isVisible());
    EXPECT_TRUE(f.ActVytvoritPredmety()->isEnabled());
    // The refused entries come first. The valid one ends at the serial-number dialog, which is
    // cancelled, so no case uses up a free row and the offered number is 2 in each round.
    const struct {
        const char* Zadano;
        QString Zprava; // empty: the serial-number dialog shows
    } pripady[] = {{"3", OperaceRadkuText::ViceNezVolnych}, {"abc", OperaceRadkuText::NeniCislo}, {"2", QString()}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Zadano);
        VymazZpravy();
        const qsizetype oken = runner->Spustena().size();
        interaction->AnswerInput(true, QString::fromUtf8(p.Zadano));
        if (p.Zprava.isEmpty())
            runner->Odpovez(mrCancel);
        f.ActVytvoritPredmetyExecute();
        // The latest prompt is looked up from the end of the recorded requests, because earlier
        // rounds have left theirs in the list.
        const auto dotaz = std::find_if(interaction->Requests().rbegin(), interaction->Requests().rend(),
                                        [](const TUserRequest& r) { return r.Kind == TUserRequestKind::InputQuery; });
        ASSERT_NE(dotaz, interaction->Requests().rend());
        EXPECT_EQ(dotaz->Value, QStringLiteral("2")) << "the free rows";
        if (p.Zprava.isEmpty()) {
            EXPECT_EQ(runner->Spustena().size(), oken + 1);
            ASSERT_NE(f.FormVyrCis(), nullptr);
            // The dialog is opened for the row's product; in the refused cases no window may
            // appear at all.
            EXPECT_EQ(f.FormVyrCis()->DejIdProduktu(), Hodnota("SELECT ID_PRODU FROM TPRODU WHERE KOD_PRODU = 'TON-01'"));
            EXPECT_EQ(f.FormVyrCis()->Rezim(), 1);
        } else {
            EXPECT_TRUE(Zpravy().contains(p.Zprava)) << Zpravy().join(u'|').toStdString();
            EXPECT_EQ(runner->Spustena().size(), oken);
        }
    }
    // Every row with its item: nothing is free.
    Pg(QStringLiteral("UPDATE TDOKOV SET ID_PREDM_DOKOV = 1 WHERE ID_OBJED_DOKOV = %1").arg(nak));
    VymazZpravy();
    f.ActVytvoritPredmetyExecute();
    EXPECT_TRUE(Zpravy().contains(OperaceRadkuText::ZadneVolneRadky)) << Zpravy().join(u'|').toStdString();
    // A customer order's rows get their items from stock, not made here.
    TFrameObsahDokov& zakaznik = Otevri(Objednavka());
    // The customer order has replaced the supplier order as the fixture's frame, so f is no longer
    // valid and NaRadek moves in the new one.
    NaRadek(1);
    zakaznik.PopMnRadkyPopup();
    EXPECT_FALSE(zakaznik.ActVytvoritPredmety()->isVisible());
    // The action is hidden for this class but is called directly all the same, and it must answer
    // with a message of its own instead of making items.
    zakaznik.ActVytvoritPredmetyExecute();
    EXPECT_TRUE(Zpravy().contains(OperaceRadkuText::NeznamyDoklad)) << Zpravy().join(u'|').toStdString();
    Pg(QStringLiteral("UPDATE TPRODU SET TYP_ZARUKY_PRODU = NULLIF('%1', '') WHERE KOD_PRODU = 'TON-01'").arg(zaruka));
}

} // namespace
