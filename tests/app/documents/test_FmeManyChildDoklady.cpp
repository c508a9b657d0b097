// The document lists of the demonstration firm's books: the receipt and
// expense toggles, the documents after the last closing of the cash desk
// and the warehouse, the row the list stands on, the quick view of a cash
// document without rows, the stored after-closing choice, the cash count
// of a desk, and the books' viewers with their documents tab.
#include "app/documents/FmeManyChildBanVyp.h"
#include "app/documents/FmeManyChildDoklPokl.h"
#include "app/documents/FmeManyChildDoklSkl.h"
#include "app/documents/FmeViewKnihaDokladu.h"
#include "app/documents/FrmDialogPenVyc.h"
#include "app/documents/RegistrujDoklady.h"
#include "app/viewers/support/ProhlizeceFixture.h"
#include "common/WaitUntil.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/filters/TKFilterAL.h"
#include "nonvisual/model/TKFilter.h"
#include "nonvisual/model/TKFilterParams.h"
#include "nonvisual/model/TKIniFile.h"
#include "platform/FormatUtils.h"
#include "platform/data/TField.h"
#include "visual/controls/KLabely.h"
#include "visual/filters/KFramyFiltru.h"
#include "visual/filters/TFormPanelFiltry.h"
#include "visual/filters/TKPanelFiltry.h"
#include "visual/forms/KModalRunner.h"

#include <QAction>
#include <QLabel>
#include <QTabWidget>

namespace {

// Fixture for the document lists: it gives a test a cash desk, a warehouse and a bank account of
// its own, writes documents straight into the database, and reads back what a list frame shows.
// Documents have to be written before Ukaz() attaches a frame to their book, because the tests
// read the list as it was loaded then.
class FmeManyChildDokladyTest : public ProhlizeceTest {
protected:
    void SetUp() override
    {
        ProhlizeceTest::SetUp();
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
        // Books of their own: the suite's branch keeps every test's documents.
        const QString test = QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The running test's name goes into the book's name, so documents left by one test do not
        // change the row counts of another.
        pokladna = NovyObjekt(QStringLiteral("OBSLDKPO"), QStringLiteral("Pokladna ") + test);
        sklad = NovyObjekt(QStringLiteral("OBSLDKSK"), QStringLiteral("Sklad ") + test);
        ucet = NovyObjekt(QStringLiteral("OBSLDKBU"), QStringLiteral("Účet ") + test);
    }

    // A document of the class under the book, of the day, issued or not.
    static QString Doklad(const QString& kodTridy, const QString& nazev, const QString& kniha, const char* den,
                          bool vystaven, const char* pv = "P")
    {
        // The database function makes the object from class and name alone; parent book, creation
        // time and issued flag follow in the updates below. The returned id is the key in TOBJCT,
        // TDOKLA and, for cash documents, TPODOK.
        const QString id = Hodnota("SELECT CREATE_OBJCT($1, $2)", {kodTridy, nazev});
        Pg(QStringLiteral("UPDATE TOBJCT SET OTEC_OBJCT = %1, DAT_VZNIK_OBJCT = '%2 10:00' WHERE ID_OBJCT = %3; "
                          "UPDATE TDOKLA SET VYSTAVEN_DOKLA = %4 WHERE ID_DOKLA = %3")
               .arg(kniha, QLatin1String(den), id, vystaven ? QStringLiteral("true") : QStringLiteral("false")));
        // Only cash documents carry the receipt or expense mark, "P" or "V"; for other classes pv
        // is ignored.
        if (kodTridy == QLatin1String("OBDOPEPO"))
            Pg(QStringLiteral("UPDATE TPODOK SET PV_PODOK = '%1' WHERE ID_PODOK = %2").arg(QLatin1String(pv), id));
        return id;
    }
    // An ASSERT in a helper leaves the helper, not the test. If the book cannot be loaded, the
    // failure is recorded, the frame stays without a parent, and the caller carries on.
    static void Ukaz(TFmManyChild& frame, const QString& id)
    {
        TKDatObjekt rodic;
        ASSERT_TRUE(rodic.Stabilizuj(id));
        frame.SetParentObjekt(&rodic);
    }
    // Reads the names by walking the rows, numbered from 1, and so leaves the list on its last
    // row. A test that cares about the row the list chose must call Aktualni() first or use
    // another frame. An inactive list gives the same empty result as one without rows, hence the
    // messages printed by many callers.
    static QStringList Nazvy(TFmManyChild& frame)
    {
        QStringList nazvy;
        TKWQuerySezDO* seznam = frame.GetQueSeznamDO();
        for (int radek = 1; seznam->Active() && radek <= seznam->RecordCount(); ++radek) {
            seznam->SetRecNo(radek);
            nazvy << seznam->FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString();
        }
        return nazvy;
    }
    // Reads the current row without moving it.
    static QString Aktualni(TFmManyChild& frame)
    {
        return frame.GetQueSeznamDO()->FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString();
    }

    QString pokladna;
    QString sklad;
    QString ucet;
};

TEST_F(FmeManyChildDokladyTest, TheTypeTogglesAreNeverBothOffAndNarrowTheCashList)
{
    Doklad(QStringLiteral("OBDOPEPO"), QStringLiteral("Příjem hotovosti"), pokladna, "2026-02-02", false, "P");
    Doklad(QStringLiteral("OBDOPEPO"), QStringLiteral("Výdej hotovosti"), pokladna, "2026-02-03", false, "V");
    TFmManyChildDoklPokl frame(nullptr);
    TKIniFile ini;
    frame.NactiIni(&ini);
    // With the after-closing choice off, the type toggles alone decide which documents show.
    frame.KXItemPoUzaverce()->setChecked(false);
    Ukaz(frame, pokladna);
    ASSERT_EQ(Nazvy(frame).size(), 2) << Zpravy().join(u'\n').toStdString();
    struct TKrok {
        QAction* Polozka;
        bool Prijmovy;
        bool Vydajovy;
        const char* Vyraz;
        const char* Nazev;
    };
    // The steps build on each other, starting with both toggles on. Turning expenses off leaves
    // receipts; turning receipts off as well would leave neither, so expenses come back on;
    // turning receipts on again gives both and an empty expression. A null Nazev means that both
    // documents are expected.
    const TKrok kroky[] = {
        {frame.KXItemVydajovy(), true, false, "PV_PODOK=\"P\"", "Příjem hotovosti"},
        // Unchecking the one left checks the other again.
        {frame.KXItemPrijmovy(), false, true, "PV_PODOK=\"V\"", "Výdej hotovosti"},
        {frame.KXItemPrijmovy(), true, true, "", nullptr},
    };
    for (const TKrok& k : kroky) {
        // trigger() acts like a click: it flips the checkable action and emits triggered, which
        // setChecked() does not.
        k.Polozka->trigger();
        EXPECT_EQ(frame.KXItemPrijmovy()->isChecked(), k.Prijmovy);
        EXPECT_EQ(frame.KXItemVydajovy()->isChecked(), k.Vydajovy);
        EXPECT_EQ(frame.GetQueSeznamDO()->FilterPanel->Vyraz(), QLatin1String(k.Vyraz));
        if (k.Nazev)
            EXPECT_EQ(Nazvy(frame), QStringList{QString::fromUtf8(k.Nazev)});
        else
            EXPECT_EQ(Nazvy(frame).size(), 2);
    }
}

TEST_F(FmeManyChildDokladyTest, TheAfterClosingFilterStartsTheDayAfterTheBooksClosing)
{
    // Two unissued documents and one issued, in three months, so that moving the start date
    // changes both the count and the row the list stands on.
    Doklad(QStringLiteral("OBDOPEPO"), QStringLiteral("Lednový doklad"), pokladna, "2026-01-20", false);
    Doklad(QStringLiteral("OBDOPEPO"), QStringLiteral("Únorový doklad"), pokladna, "2026-02-05", false);
    Doklad(QStringLiteral("OBDOPEPO"), QStringLiteral("Březnový doklad"), pokladna, "2026-03-02", true);
    struct TPripad {
        const char* Nazev;
        bool Pokladna;
        const char* Uzaverka;
        QString Od;
        int Pocet;
        // The unissued document the list stands on: the filter may hide the
        // first one of the desk.
        QString Aktualni;
    };
    // For the desk closed on 31 January at 18:00 the time of day is dropped and the filter starts
    // on 1 February: the February and March documents pass, and the list stands on February, the
    // first unissued one left. Without a closing all three pass and it stands on January. The
    // warehouse gets no documents, so its cases check the filter's date and an empty list.
    const TPripad pripady[] = {
        {"a desk closed at the end of January", true, "UPDATE TSLPOK SET DAT_UZAV_SLPOK = '2026-01-31 18:00' WHERE ID_SLPOK = %1",
         QStringLiteral("2026-02-01"), 2, QStringLiteral("Únorový doklad")},
        // A zero closing date lets every document through.
        {"a desk never closed", true, "UPDATE TSLPOK SET DAT_UZAV_SLPOK = NULL WHERE ID_SLPOK = %1", QStringLiteral("1899-12-31"), 3,
         QStringLiteral("Lednový doklad")},
        {"a warehouse closed with January", false, "UPDATE TSLSKL SET IDI_DUCOB_UZAV_SLSKL = 202601 WHERE ID_SLSKL = %1",
         QStringLiteral("2026-02-01"), 0, QString()},
        // No closed period counts as period 1, which this branch's numbering lacks.
        {"a warehouse without a closed period", false, "UPDATE TSLSKL SET IDI_DUCOB_UZAV_SLSKL = NULL WHERE ID_SLSKL = %1",
         QStringLiteral("1899-12-31"), 0, QString()},
    };
    for (const TPripad& p : pripady) {
        SCOPED_TRACE(p.Nazev);
        // Both desk cases change the same desk, so the closing has to be set before this round's
        // new frame is attached.
        Pg(QString::fromUtf8(p.Uzaverka).arg(p.Pokladna ? pokladna : sklad));
        std::unique_ptr<TFmManyChild> frame;
        if (p.Pokladna)
            frame = std::make_unique<TFmManyChildDoklPokl>(nullptr);
        else
            frame = std::make_unique<TFmManyChildDoklSkl>(nullptr);
        // Nothing is stored in this ini, which leaves the after-closing choice on; the filter is
        // therefore active without touching the toggle.
        TKIniFile ini;
        frame->NactiIni(&ini);
        Ukaz(*frame, p.Pokladna ? pokladna : sklad);
        EXPECT_EQ(frame->GetQueSeznamDO()->FilterFullTxt->Vyraz(),
                  QStringLiteral("DAT_VZNIK_OBJCT >= DATE'") + p.Od + u'\'');
        EXPECT_EQ(frame->GetQueSeznamDO()->FilterFullTxt->Popis(), QStringLiteral("Doklady po uzávěrce"));
        // The current row is checked before Nazvy() below, which would move it. An empty name
        // means there is no row to stand on.
        if (!p.Aktualni.isEmpty()) {
            EXPECT_EQ(Aktualni(*frame), p.Aktualni);
        }
        // Zero is a real expectation here; only a negative count would skip the check.
        if (p.Pocet >= 0) {
            EXPECT_EQ(Nazvy(*frame).size(), p.Pocet) << Zpravy().join(u'\n').toStdString();
        }
    }
}

TEST_F(FmeManyChildDokladyTest, TheListStandsOnTheFirstDocumentNotIssuedOrOnTheLast)
{
    // An unissued statement the list does not show (deleted) is passed over.
    const QString smazany = Doklad(QStringLiteral("OBDOPEBV"), QStringLiteral("Výpis 0"), ucet, "2026-01-31", false);
    Pg(QStringLiteral("UPDATE TOBJCT SET DELETED_OBJCT = true WHERE ID_OBJCT = %1").arg(smazany));
    Doklad(QStringLiteral("OBDOPEBV"), QStringLiteral("Výpis 1"), ucet, "2026-02-01", true);
    const QString druhy = Doklad(QStringLiteral("OBDOPEBV"), QStringLiteral("Výpis 2"), ucet, "2026-02-02", false);
    Doklad(QStringLiteral("OBDOPEBV"), QStringLiteral("Výpis 3"), ucet, "2026-02-03", false);
    {
        // The count is taken on a frame of its own, since Nazvy() moves the row. The frame below
        // is attached afresh and still stands where the list put itself.
        TFmManyChildBanVyp frame(nullptr);
        Ukaz(frame, ucet);
        ASSERT_EQ(Nazvy(frame).size(), 3) << Zpravy().join(u'\n').toStdString();
    }
    TFmManyChildBanVyp frame(nullptr);
    Ukaz(frame, ucet);
    EXPECT_EQ(Aktualni(frame), QStringLiteral("Výpis 2"));
    // Issues every statement of the account, so there is no unissued one to stop at and the next
    // frame falls back to the last row, "Výpis 3".
    Pg(QStringLiteral("UPDATE TDOKLA SET VYSTAVEN_DOKLA = true WHERE ID_DOKLA IN (SELECT ID_OBJCT FROM TOBJCT WHERE "
                      "OTEC_OBJCT = %1)")
           .arg(ucet));
    TFmManyChildBanVyp vsechnyVystavene(nullptr);
    Ukaz(vsechnyVystavene, ucet);
    EXPECT_EQ(Aktualni(vsechnyVystavene), QStringLiteral("Výpis 3"));
    EXPECT_FALSE(druhy.isEmpty());
}

TEST_F(FmeManyChildDokladyTest, ACashDocumentWithoutRowsShowsAZeroAmountAndNoPaidDocuments)
{
    Doklad(QStringLiteral("OBDOPEPO"), QStringLiteral("Prázdný doklad"), pokladna, "2026-02-10", false);
    TFmManyChildDoklPokl frame(nullptr);
    Ukaz(frame, pokladna);
    ASSERT_EQ(Nazvy(frame), QStringList{QStringLiteral("Prázdný doklad")}) << Zpravy().join(u'\n').toStdString();
    // The expected text comes from a label of the same kind set to zero, so the test does not
    // depend on how amounts are formatted.
    TKLabel nula;
    nula.SetCislo(0);
    EXPECT_EQ(frame.LblCastka()->text(), nula.text());
    // An active but empty query shows that it was run and found nothing, which IsEmpty() alone
    // would not tell apart from a query never opened.
    ASSERT_TRUE(frame.QueParovani()->Active());
    EXPECT_TRUE(frame.QueParovani()->IsEmpty());
    EXPECT_FALSE(frame.ActParovaniView()->isEnabled());
}

TEST_F(FmeManyChildDokladyTest, TheStoredAfterClosingChoiceIsHonoured)
{
    // Both values are needed: true is also the default, so only the false round proves that the
    // stored choice is read.
    for (const bool ulozeno : {false, true}) {
        SCOPED_TRACE(ulozeno);
        TKIniFile ini;
        {
            // The frame that stores the choice is gone before the next one is created, so the ini
            // is the only thing that carries it over.
            TFmManyChildDoklSkl frame(nullptr);
            frame.KXItemPoUzaverce()->setChecked(ulozeno);
            frame.UlozIni(&ini);
        }
        TFmManyChildDoklSkl frame(nullptr);
        frame.NactiIni(&ini);
        EXPECT_EQ(frame.KXItemPoUzaverce()->isChecked(), ulozeno);
    }
    // Nothing stored: the documents after the closing.
    TKIniFile prazdny;
    TFmManyChildDoklPokl frame(nullptr);
    frame.NactiIni(&prazdny);
    EXPECT_TRUE(frame.KXItemPoUzaverce()->isChecked());
}

TEST_F(FmeManyChildDokladyTest, TheFilterWindowTakesOverTheToolbarsChoicesAndTheToolbarFollowsIt)
{
    // The filter window's sections as the program registers them.
    RegistrujFramyFiltru();
    RegistrujDoklady();
    Pg(QStringLiteral("UPDATE TSLPOK SET DAT_UZAV_SLPOK = '2026-01-31' WHERE ID_SLPOK = %1").arg(pokladna));
    TFmManyChildDoklPokl frame(nullptr);
    TKIniFile ini;
    frame.NactiIni(&ini);
    Ukaz(frame, pokladna);
    frame.KXItemVydajovy()->trigger();
    ASSERT_EQ(frame.Smer(), 1);
    // The answer must be queued before the trigger, because the window is modal and is answered
    // while the trigger is still running.
    runner->Odpovez(mrOk);
    frame.ActZaznFiltrPanel()->trigger();
    ASSERT_NE(frame.PanelFiltry(), nullptr);
    TKPanelFiltry* panel = frame.PanelFiltry()->KPanelFiltry();
    // A missing section or parameter gives an invalid QVariant, whose toInt() is 0, so the checks
    // below fail instead of crashing on a null pointer.
    const auto hodnota = [panel](quint8 sekce, const char* jmeno) {
        const TKFilterAL* filtr = panel->DejFilterAL(sekce);
        const TKFilterParam* param = filtr ? filtr->Params()->DejParam(QLatin1String(jmeno)) : nullptr;
        return param ? param->Value() : QVariant();
    };
    // Receipts only is 1 here, the same value Smer() gave before the window opened.
    EXPECT_EQ(hodnota(2, "DRUH_DOKLADU").toInt(), 1);
    EXPECT_EQ(hodnota(0, "DATUM_VOLBA").toInt(), 3);
    EXPECT_FALSE(frame.KXItemPoUzaverce()->isEnabled());
    // The toolbar followed the window: receipts only, after the closing.
    EXPECT_TRUE(frame.KXItemPrijmovy()->isChecked());
    // With expenses off, the toggle that follows turns them on beside receipts, and the window's
    // value goes from 1 to 3.
    EXPECT_FALSE(frame.KXItemVydajovy()->isChecked());
    EXPECT_TRUE(frame.KXItemPoUzaverce()->isChecked());
    // From now on a toggle goes into the window, not into the list's filter.
    frame.KXItemVydajovy()->trigger();
    EXPECT_EQ(hodnota(2, "DRUH_DOKLADU").toInt(), 3);
}

TEST_F(FmeManyChildDokladyTest, TheCashDesksViewerListsItsDocumentsOnItsTab)
{
    RegistrujDoklady();
    // This test works on a desk of the demonstration data instead of its own. Other documents may
    // be listed there, so the check below looks for the name among them and not for an exact list.
    pokladna = IdObjektu(QStringLiteral("OBSLDKPO"), QStringLiteral("Pokladna Brno"));
    Doklad(QStringLiteral("OBDOPEPO"), QStringLiteral("Doklad v prohlížeči"), pokladna, "2026-02-11", false);
    GlobAkce().OtevriProhlizecId(pokladna, nullptr, false);
    auto* prohlizec = dynamic_cast<TFmViewKnihaDokladu*>(Prohlizec(pokladna));
    ASSERT_NE(prohlizec, nullptr) << Zpravy().join(u'\n').toStdString();
    // The viewer finishes its initialisation after the opening call returns, so its tabs are used
    // only once it reports ready.
    ASSERT_TRUE(test::WaitUntil([&] { return prohlizec->Inicializovan(); }));
    // The document list does not exist until its tab is first shown; switching to the tab below
    // creates it.
    EXPECT_EQ(prohlizec->FmManyChild(), nullptr);
    prohlizec->PgCtrViewObjct()->setCurrentWidget(prohlizec->TabShDoklady());
    auto* seznam = dynamic_cast<TFmManyChildDoklPokl*>(prohlizec->FmManyChild());
    ASSERT_NE(seznam, nullptr);
    EXPECT_TRUE(Nazvy(*seznam).contains(QStringLiteral("Doklad v prohlížeči"))) << Nazvy(*seznam).join(u',').toStdString();
    prohlizec->close();
}

} // namespace

namespace {

// The count of the cash desk's default currency is one per currency for the
// list's life; a desk without means of payment is told so.
TEST_F(FmeManyChildDokladyTest, TheCashCountOfTheDeskIsKeptPerCurrency)
{
    // The test's own desk has no means of payment, so the count ends in a message and no window
    // opens. No answer is queued for that trigger.
    TFmManyChildDoklPokl frame(nullptr);
    TKIniFile ini;
    frame.NactiIni(&ini);
    Ukaz(frame, pokladna);
    ASSERT_TRUE(frame.ActPenVyc()->isEnabled());
    frame.ActPenVyc()->trigger();
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Pokladna nemá žádné platidlo.")});

    const QString brno = IdObjektu(QStringLiteral("OBSLDKPO"), QStringLiteral("Pokladna Brno"));
    const QString koruna = IdObjektu(QStringLiteral("OBPDNS"), QStringLiteral("Česká koruna (hotovost)"));
    // The same frame moves on to another desk, one for which the count can open.
    Ukaz(frame, brno);
    runner->Odpovez(mrCancel);
    frame.ActPenVyc()->trigger();
    // The window is kept under the currency's id and can still be fetched after it was cancelled.
    TFormDialogPenVyc* dialog = frame.PenVyc(koruna);
    ASSERT_TRUE(dialog) << Zpravy().join(u'|').toStdString();
    EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("LblPokladna"))->text(), QStringLiteral("Pokladna Brno"));
    // The expected total is computed from the desk's movements at run time, because the
    // demonstration desk's balance is not fixed. With no movements the sum is NULL, which coalesce
    // turns into 0.
    EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("LblCelkemMaByt"))->text(),
              FormatFloat(QStringLiteral("#,##0.00"),
                          Hodnota("SELECT coalesce(sum(castka), 0) FROM Pohyby_Meny_Pokladny($1, 'CZK')", {brno.toLongLong()})
                              .toDouble()));
    runner->Odpovez(mrCancel);
    frame.ActPenVyc()->trigger();
    // The same pointer means the second count reused the window. The check below adds that both
    // queued answers were used, so the window really was shown twice.
    EXPECT_EQ(frame.PenVyc(koruna), dialog);
    EXPECT_EQ(runner->ZbyvaOdpovedi(), 0);
}

} // namespace
