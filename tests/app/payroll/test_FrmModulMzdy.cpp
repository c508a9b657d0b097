// The payroll module window over the demonstration branch (periods January
// to June 2026, June open): the start of the agenda in a branch without
// periods, the number-series gate of its dialog and the server's checks,
// the working period changed from the combo and from elsewhere, refused by
// a persons view that may not be left, the period labels by phase, the
// persons page and the state images, and who may open the window.
#include "app/payroll/FrmModulMzdy.h"
#include "app/payroll/FrmMzdStart.h"
#include "app/payroll/IFolderViewMzdyOsoby.h"
#include "app/payroll/RegistrujMzdy.h"
#include "app/viewers/lists/FmeFolderView.h"
#include "app/viewers/support/ProhlizeceFixture.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "visual/controls/KCheckBox.h"
#include "visual/controls/KEditMzdObdobi.h"
#include "visual/grid/TKDBGrid.h"
#include "visual/trees/TKDBTreeFolders.h"
#include "visual/trees/TKTreeNode.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace {

// The payroll persons view as the payroll folder will give it: the persons
// list, and whether its employee card lets it be left.
class TFmOsobyMzdyTest : public TFmFolderView, public IFolderViewMzdyOsoby {
public:
    // The module builds this view itself through the registered factory, so the constructor stores
    // its address in Posledni, which is how a test reaches the instance. The connection and class
    // code are set here, but the list is not read until ZobrazSlozku.
    explicit TFmOsobyMzdyTest(QWidget* owner) : TFmFolderView(owner, QStringLiteral("SYS_MZDY_OSO"))
    {
        Seznam.SetConnection(&TDbZakl::Current().WDbLumravia());
        Seznam.SetKodTridy(QStringLiteral("OBSUOS"));
        DsSeznam()->SetDataSet(&Seznam);
        Posledni = this;
    }
    // Seznam is a member of this class and is destroyed before the base part, so the data source
    // is detached from it first. Posledni is cleared only while it still points here; destroying
    // an older view leaves the address of a newer one alone.
    ~TFmOsobyMzdyTest() override
    {
        DsSeznam()->SetDataSet(nullptr);
        if (Posledni == this)
            Posledni = nullptr;
    }

    // The folder arguments are ignored, as the list is the same for each node. Opening is skipped
    // when the set is already active, so showing the folder again does not reread it.
    void ZobrazSlozku(const TKDatObjekt*, int, QTreeWidgetItem*, const QString&, quint8) override
    {
        if (!Seznam.Active())
            Seznam.Open();
    }
    // Counts the questions besides answering them, so a test can also prove that the window did
    // not ask.
    bool LzeZavrit() override
    {
        ++Dotazu;
        return Zavrit;
    }
    void RefreshData() override { ++Obnoveni; }
    void UkazOsobu() override { ++Ukazani; }
    void SetFiltrOsob(int index) override { Filtr = index; }
    void SetOnZmenaFiltru(std::function<void(int)> zmena) override { ZmenaFiltru = std::move(zmena); }

    static inline TFmOsobyMzdyTest* Posledni = nullptr;
    TKWQuerySezDO Seznam;
    bool Zavrit = true;
    int Dotazu = 0;
    int Obnoveni = 0;
    int Ukazani = 0;
    // Starts at -1, which is not a valid combo index, so a filter sent by the window can be told
    // from none sent.
    int Filtr = -1;
    // Holds the callback handed over through SetOnZmenaFiltru; a test calls it to play a filter
    // change made inside the view.
    std::function<void(int)> ZmenaFiltru;
};

// Deletes before inserting, so it restores the same state whatever rows a test has left. The
// phases are U closed (January to April), O corrective entry (May) and Z entry (June); 202606 is
// also stored as the open period, and the tests' expected labels rest on these values.
const char* const DemoObdobi =
    "DELETE FROM TMZOBD; DELETE FROM TMZPAR;"
    "INSERT INTO TMZOBD (NRM_MZOBD, FAZE_MZOBD) VALUES (202601, 'U'), (202602, 'U'), (202603, 'U'), (202604, 'U'),"
    " (202605, 'O'), (202606, 'Z');"
    "INSERT INTO TMZPAR (NAZEV_MZPAR, NRM_MZOBD_OD_MZPAR, HODNOTA_MZPAR) VALUES ('DOVOL_NAROK_HOD', 202601, 160),"
    " ('PODPORA_PODNIKATELU', 202601, 0), ('TVORIT_UC_DOKLADY', 202601, 1);"
    "CALL GLINF_SetInteger('OBMZ', 'NRM_MZ_OBD_OTEVRENE', 202606);"
    "CALL GLINF_SetString('MZDY', 'CIS_RADA_DOKL', 'MZDY');";

// Tests log in with Prihlas, queue any dialog answer, and only then call Otevri, because the
// window reads the branch and may run the start dialog while it loads.
class FrmModulMzdyTest : public ProhlizeceTest {
protected:
    void SetUp() override
    {
        ProhlizeceTest::SetUp();
        RegistrujFolderView(QStringLiteral("SYS_MZDY_OSO"), QStringLiteral("TFmOsobyMzdyTest"),
                            [](QWidget* vlastnik) -> IFolderView* { return new TFmOsobyMzdyTest(vlastnik); });
    }
    // The window goes first, while the login it works with still exists, then the base fixture
    // cleans up, and last the demonstration periods are written back for the next test.
    void TearDown() override
    {
        okno.reset();
        ProhlizeceTest::TearDown();
        Pg(QString::fromLatin1(DemoObdobi));
    }

    // Loaded is called by hand to finish the opening. Tests that open a second window reset okno
    // first, since make_unique would otherwise build the new window while the old one is still
    // alive.
    TFormModulMzdy& Otevri()
    {
        okno = std::make_unique<TFormModulMzdy>(nullptr);
        okno->Loaded();
        return *okno;
    }
    TKGlobInfo& GlobInfo() const { return TDbZakl::Current().GlobInfo(); }
    // Shows the employees node's content at once (no synchronisation delay).
    TFmOsobyMzdyTest& UkazZamestnance()
    {
        // The node of kind 36 is selected and expanded before kind 37 is looked up. Calling the
        // change handler directly then makes the window create and show the view, which fills
        // Posledni.
        TKDBTreeFolders& strom = *okno->KDBTrViSlozky();
        strom.SelectDruhUzlu(36);
        if (strom.Selected())
            strom.Selected()->setExpanded(true);
        strom.SelectDruhUzlu(37);
        EXPECT_EQ(dynamic_cast<TKTreeFolderNode*>(strom.Selected())->Druh(), 37);
        okno->StromSlozFaktChange(dynamic_cast<TKTreeFolderNode*>(strom.Selected()));
        EXPECT_NE(TFmOsobyMzdyTest::Posledni, nullptr);
        return *TFmOsobyMzdyTest::Posledni;
    }
    QStringList Polozky() const
    {
        QStringList polozky;
        for (int i = 0; i < okno->KLoCoPracMzdObdobi()->count(); ++i)
            polozky << okno->KLoCoPracMzdObdobi()->itemText(i);
        return polozky;
    }
    // Plays a user's choice. A programmatic setCurrentIndex does not emit the activated signal of
    // QComboBox, so the handler is called explicitly. Items carry the period as text, for example
    // "202605" behind the label "05 / 2026".
    void Zvol(int obdobi)
    {
        QComboBox* combo = okno->KLoCoPracMzdObdobi();
        combo->setCurrentIndex(combo->findData(QString::number(obdobi)));
        okno->KLoCoPracMzdObdobiClick();
    }

    std::unique_ptr<TFormModulMzdy> okno;
};

TEST_F(FrmModulMzdyTest, ABranchWithoutPeriodsIsStartedThroughTheDialog)
{
    // Both tables are emptied and the open period set to 0, so that the window finds no agenda and
    // offers the start dialog.
    Pg(QStringLiteral("DELETE FROM TMZOBD; DELETE FROM TMZPAR; CALL GLINF_SetInteger('OBMZ', 'NRM_MZ_OBD_OTEVRENE', 0)"));
    Prihlas(QStringLiteral("DEMOSPRAVCE"));

    // Cancelled: nothing is made and the combo stays empty and disabled.
    runner->Odpovez(mrCancel);
    Otevri();
    EXPECT_EQ(runner->Spustena(), QStringList{"Výchozí údaje pro inicializaci mzdové agendy"});
    EXPECT_EQ(okno->KLoCoPracMzdObdobi()->count(), 0);
    EXPECT_FALSE(okno->KLoCoPracMzdObdobi()->isEnabled());
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TMZOBD"), "0");
    okno.reset();

    // Confirmed: the dialog opened with the current month, 160 hours and
    // the master's series; the agenda starts in the period entered.
    TKVychoziUdajeMezd zobrazeno;
    // The hook runs while the dialog is displayed, before the queued mrOk is applied. The offered
    // values must be copied first, because the edits below overwrite them.
    runner->OnZobrazeno = [&zobrazeno](QDialog& d) {
        auto& start = dynamic_cast<TFormMzdStart&>(d);
        zobrazeno = start.Udaje();
        start.KEditMzdObdStart()->setText(QStringLiteral("3/2026"));
        start.KEditRocniNarokDovol()->setText(QStringLiteral("180"));
        start.KChBoxPodporovatPodnikatele()->setChecked(true);
        start.KEditCisRada()->setText(QStringLiteral("mzdo"));
    };
    runner->Odpovez(mrOk);
    Otevri();
    const QDate dnes = QDate::currentDate();
    // Periods are numbers of the form year * 100 + month, so March 2026 is 2026 * 100 + 3 =
    // 202603.
    EXPECT_EQ(zobrazeno.PrvniObdobi, dnes.year() * 100 + dnes.month());
    EXPECT_EQ(zobrazeno.NarokNaDovolenou, 160);
    EXPECT_EQ(zobrazeno.CisRada, "MZDY");
    EXPECT_TRUE(zobrazeno.TvoritUcDoklady);
    EXPECT_FALSE(zobrazeno.PodporovatPodnikatele);
    // Aggregating all rows into one string also proves their count: "202603P" means a single
    // period, in phase P.
    EXPECT_EQ(Hodnota("SELECT string_agg(NRM_MZOBD || FAZE_MZOBD, ',') FROM TMZOBD"), "202603P");
    EXPECT_EQ(Hodnota("SELECT string_agg(NAZEV_MZPAR || '=' || HODNOTA_MZPAR::integer, ',' ORDER BY NAZEV_MZPAR) "
                      "FROM TMZPAR"),
              "DOVOL_NAROK_HOD=180,PODPORA_PODNIKATELU=1,TVORIT_UC_DOKLADY=1");
    // The series was typed as "mzdo" and is stored in capitals.
    EXPECT_EQ(Hodnota("SELECT GLINF_GetString('MZDY', 'CIS_RADA_DOKL')"), "MZDO");
    EXPECT_EQ(Hodnota("SELECT GLINF_GetInteger('OBMZ', 'NRM_MZ_OBD_OTEVRENE')"), "202603");
    EXPECT_EQ(Polozky(), QStringList{"03 / 2026"});
    EXPECT_TRUE(okno->KLoCoPracMzdObdobi()->isEnabled());
    EXPECT_EQ(GlobInfo().MzdObdPracovni(), 202603);
    EXPECT_EQ(okno->KLblPracMzdObd()->text(), "Pracovní období: 03 / 2026, Fáze: Příprava");
    // The entitlement now comes from the parameter of the period.
    EXPECT_EQ(Session().DejSQLInt(QStringLiteral("SET :Result = Mz_Dej_Glob_Param(\"DOVOL_NAROK_HOD\", 202612, 160, "
                                                 "false, false)")),
              180);
}

TEST_F(FrmModulMzdyTest, OkWaitsForASeriesOfTheAccountingPeriodsLength)
{
    TFormMzdStart dialog(nullptr, {202601, 160, false, true, QStringLiteral("MZDYX")}, 4);
    EXPECT_EQ(dialog.KEditCisRada()->text(), "MZDY") << "cut to the length";
    struct TPripad {
        const char* rada;
        const char* vysledek;
        bool ok;
    };
    // Text set after construction is not cut: "MZDYX" stays five characters long and disables OK,
    // just as the three of "MZD" do. Lower case is raised, so "mz01" becomes "MZ01" and passes.
    for (const TPripad& p : {TPripad{"MZDY", "MZDY", true}, TPripad{"MZD", "MZD", false},
                             TPripad{"MZDYX", "MZDYX", false}, TPripad{"", "", false}, TPripad{"mz01", "MZ01", true}}) {
        dialog.KEditCisRada()->setText(QString::fromUtf8(p.rada));
        EXPECT_EQ(dialog.KEditCisRada()->text(), QString::fromUtf8(p.vysledek)) << p.rada;
        EXPECT_EQ(dialog.BtnOK()->isEnabled(), p.ok) << p.rada;
    }
    EXPECT_EQ(TFormMzdStart(nullptr, {}, 5).KEditCisRada()->text(), "");

    // OK takes a valid period only, and as typed.
    dialog.KEditMzdObdStart()->setText(QStringLiteral("únor"));
    // The last pass of the loop left the valid series "MZ01", so OK is enabled and the click
    // reaches the check of the period. The result stays 0 because "únor" is refused and the dialog
    // is not closed.
    dialog.BtnOK()->click();
    EXPECT_EQ(dialog.result(), 0);
    // The year may come first and the month may lack its zero: "2026 2" gives 202602 and is
    // rewritten as "02 / 2026".
    dialog.KEditMzdObdStart()->setText(QStringLiteral("2026 2"));
    dialog.BtnOK()->click();
    EXPECT_EQ(dialog.result(), int(mrOk));
    EXPECT_EQ(dialog.Udaje().PrvniObdobi, 202602);
    EXPECT_EQ(dialog.KEditMzdObdStart()->text(), "02 / 2026");
}

TEST_F(FrmModulMzdyTest, TheServerRefusesAWrongStartWhateverTheClientSends)
{
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    struct TPripad {
        const char* popis;
        TKVychoziUdajeMezd udaje;
        const char* hlaseni;
    };
    // The order matters. The first case needs the existing periods; "month 13" empties the table,
    // so that the refusal as already started cannot hide the later checks, and the last two cases
    // rely on it staying empty.
    const TPripad pripady[] = {
        {"already started", {202607, 160, false, true, QStringLiteral("MZDY")}, "je již inicializována"},
        {"month 13", {202613, 160, false, true, QStringLiteral("MZDY")}, "není platné mzdové období"},
        {"short series", {202607, 160, false, true, QStringLiteral("MZD")}, "musí mít 4 znaky"},
        {"negative entitlement", {202607, -1, false, true, QStringLiteral("MZDY")}, "nesmí být záporný"},
    };
    for (const TPripad& p : pripady) {
        if (QByteArray(p.popis) == "month 13")
            Pg(QStringLiteral("DELETE FROM TMZOBD"));
        try {
            // Called without the dialog, so values that its OK button would hold back still reach
            // the server. Returning without an exception counts as a failure.
            TFormModulMzdy::InicializujAgendu(Session(), p.udaje);
            ADD_FAILURE() << p.popis;
        } catch (std::exception& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QString::fromUtf8(p.hlaseni))) << p.popis << e.what();
        }
    }
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TMZOBD"), "0");
    // Only accounting administrators start it.
    ProhlizeceTest::TearDown();
    // The base teardown is called by its qualified name to end the first login without running
    // this class's own, which would put the periods back. With an empty table and valid data, the
    // user is the only ground left for refusal.
    Prihlas(QStringLiteral("DEMOOBCHODNIK"));
    EXPECT_THROW(TFormModulMzdy::InicializujAgendu(Session(), {202607, 160, false, true, QStringLiteral("MZDY")}),
                 std::exception);
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TMZOBD"), "0");
}

TEST_F(FrmModulMzdyTest, APersonsViewThatMayNotBeLeftKeepsTheWorkingPeriod)
{
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    Otevri();
    EXPECT_EQ(Polozky(), (QStringList{"01 / 2026", "02 / 2026", "03 / 2026", "04 / 2026", "05 / 2026", "06 / 2026"}));
    EXPECT_EQ(okno->KLoCoPracMzdObdobi()->currentText(), "06 / 2026");
    EXPECT_FALSE(okno->OsobyViditelne());
    TFmOsobyMzdyTest& osoby = UkazZamestnance();
    EXPECT_TRUE(okno->OsobyViditelne());
    // Compares addresses: the window's persons source is attached to the view's own data set, not
    // to a copy.
    EXPECT_EQ(okno->DsOsoby()->DataSet(), &osoby.Seznam);

    osoby.Zavrit = false;
    // Earlier messages are dropped, so the list compared below holds just the one caused by the
    // refusal.
    VymazZpravy();
    // Zvol moves the combo to May before the window asks the view. On refusal the window must put
    // the combo back to June and leave the global period untouched.
    Zvol(202605);
    EXPECT_EQ(Zpravy(), QStringList{"Pracovní období zůstane nezměněno."});
    EXPECT_EQ(okno->KLoCoPracMzdObdobi()->currentText(), "06 / 2026");
    EXPECT_EQ(GlobInfo().MzdObdPracovni(), 202606);
    // The folder stays too.
    bool povolit = true;
    // The flag starts as true, so only the handler can have turned it to false.
    okno->StromSlozekChanging(okno->KDBTrViSlozky(), nullptr, povolit);
    EXPECT_FALSE(povolit);

    osoby.Zavrit = true;
    Zvol(202605);
    EXPECT_EQ(GlobInfo().MzdObdPracovni(), 202605);
    // The server session keeps its own working period, which must change together with the
    // client's.
    EXPECT_EQ(Session().DejSQLInt(QStringLiteral("SET :Result = NrmMzObdPracovni")), 202605);
    EXPECT_EQ(okno->KLoCoPracMzdObdobi()->currentText(), "05 / 2026");

    // Changed elsewhere: the combo follows without asking the view; a
    // period the list lacks makes it read the list again.
    const int dotazu = osoby.Dotazu;
    GlobInfo().SetMzdObdPracovni(202602);
    EXPECT_EQ(okno->KLoCoPracMzdObdobi()->currentText(), "02 / 2026");
    EXPECT_EQ(osoby.Dotazu, dotazu);
    // The row is written straight to the database, so the window learns of July only when the
    // period is set to it; the list then grows from six items to seven.
    Pg(QStringLiteral("INSERT INTO TMZOBD (NRM_MZOBD, FAZE_MZOBD) VALUES (202607, 'P')"));
    GlobInfo().SetMzdObdPracovni(202607);
    EXPECT_EQ(okno->KLoCoPracMzdObdobi()->currentText(), "07 / 2026");
    EXPECT_EQ(okno->KLoCoPracMzdObdobi()->count(), 7);
}

TEST_F(FrmModulMzdyTest, TheLabelsFollowThePhaseOfTheWorkingPeriod)
{
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    Otevri();
    // isVisible is true only when the parents are shown as well, so the window must be on screen
    // before the open-period note is checked.
    okno->show();
    struct TPripad {
        int obdobi;
        const char* pracovni;
        bool otevrene;
        bool prepocet;
    };
    // June is itself the open period, so the note is absent; May and January show it.
    // Recalculation is offered in both entry phases, but not for closed January.
    for (const TPripad& p : {TPripad{202606, "Pracovní období: 06 / 2026, Fáze: Zadávání", false, true},
                             TPripad{202605, "Pracovní období: 05 / 2026, Fáze: Opravné zadávání", true, true},
                             TPripad{202601, "Pracovní období: 01 / 2026, Fáze: Uzavřeno", true, false}}) {
        SCOPED_TRACE(p.obdobi);
        Zvol(p.obdobi);
        EXPECT_EQ(okno->KLblPracMzdObd()->text(), QString::fromUtf8(p.pracovni));
        EXPECT_EQ(okno->KLblOtevreneMzdObd()->isVisible(), p.otevrene);
        // The text names the open period in each case, even for June, when the label is hidden.
        EXPECT_EQ(okno->KLblOtevreneMzdObd()->text(), "( otevřené období je 06 / 2026 )");
        // Both colour checks compare two truth values: blue text and the pale background are
        // required when the working period is the open one, and must be absent otherwise.
        EXPECT_EQ(okno->KLblPracMzdObd()->palette().color(QPalette::WindowText) == QColor(Qt::blue), !p.otevrene);
        EXPECT_EQ(okno->KPnlIndikaceMzdObdobi()->palette().color(QPalette::Window) == QColor(255, 251, 240),
                  !p.otevrene);
        // isHidden looks at the button's own flag, not at its parents, so the check does not
        // depend on what surrounds the button.
        EXPECT_EQ(!okno->BtnRefrVycetky()->isHidden(), p.prepocet);
    }
}

TEST_F(FrmModulMzdyTest, ThePersonsPageListsTheViewsPersonsWithTheirStateImages)
{
    struct TStav {
        int stav;
        int obrazek;
    };
    // States without an image, here 1 and -4, give -1.
    for (const TStav& s : {TStav{0, 7}, TStav{3, 98}, TStav{6, 99}, TStav{8, 89}, TStav{9, 23}, TStav{1, -1},
                           TStav{-4, -1}})
        EXPECT_EQ(TFormModulMzdy::ObrazekStavu(s.stav), s.obrazek) << s.stav;

    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    Otevri();
    // A fixed size gives the page a definite width for the column check below.
    okno->resize(900, 600);
    okno->show();
    TFmOsobyMzdyTest& osoby = UkazZamestnance();
    // Switching to the page makes the window call UkazOsobu on the view, so the view has to exist
    // by then.
    okno->PgCtrStromy()->setCurrentWidget(okno->TabSheetSeznamOsob());
    EXPECT_EQ(osoby.Ukazani, 1);
    // This list has no processing state: only the names are shown.
    TKDBGrid* grid = okno->KDBGridOsoby();
    const int nazev = grid->ColumnByFieldName(QStringLiteral("NAZEV_OBJCT"));
    ASSERT_GE(nazev, 0);
    EXPECT_FALSE(grid->isColumnHidden(nazev));
    for (int sloupec = 0; sloupec < grid->model()->columnCount(); ++sloupec)
        EXPECT_EQ(grid->isColumnHidden(sloupec), sloupec != nazev) << sloupec;
    // The name column fills the page except for 30 pixels; a page 300 wide would give 270.
    EXPECT_EQ(grid->columnWidth(nazev), okno->TabSheetSeznamOsob()->width() - 30);

    // The filter goes to the view and comes back from it.
    okno->KCoBoxFiltrOsoby()->setCurrentIndex(3);
    okno->KCoBoxFiltrOsobyClick();
    EXPECT_EQ(osoby.Filtr, 3);
    // Asserted rather than expected, because calling an empty std::function throws. It also proves
    // that the window registered its callback with the view.
    ASSERT_TRUE(osoby.ZmenaFiltru);
    osoby.ZmenaFiltru(7);
    EXPECT_EQ(okno->KCoBoxFiltrOsoby()->currentText(), "Všechny osoby");
    // The recount of all summaries refreshes the persons view.
    QEvent prepocet(CMMzdObdobiPrepocetVseEvent);
    // sendEvent delivers at once and does not take ownership, so the event can live on the stack
    // and the result be checked on the next line.
    QCoreApplication::sendEvent(okno.get(), &prepocet);
    EXPECT_EQ(osoby.Obnoveni, 1);
}

TEST_F(FrmModulMzdyTest, OnlyPayrollAccountantsOpenTheModule)
{
    RegistrujMzdy();
    EXPECT_NE(DejPopiskuModulu(QStringLiteral("MZD")), nullptr);
    struct TPripad {
        const char* login;
        bool smi;
    };
    for (const TPripad& p : {TPripad{"DEMOOBCHODNIK", false}, TPripad{"DEMOUCETNI", true},
                             TPripad{"DEMOSPRAVCE", true}}) {
        Prihlas(QString::fromLatin1(p.login));
        // The check is static and needs no window. It reports the refusal to the user itself, so
        // the message must appear exactly when the answer is false.
        EXPECT_EQ(TFormModulMzdy::LzeOtevrit(), p.smi) << p.login;
        EXPECT_EQ(Zpravy().contains("Modul je dostupný pouze pro mzdové účetní. To Vy nejste."), !p.smi) << p.login;
        // Ends this login before the next pass logs in as someone else; the refusal message of the
        // first user must not remain for the second. The fixture's own teardown follows once more
        // after the test.
        ProhlizeceTest::TearDown();
    }
}

} // namespace
