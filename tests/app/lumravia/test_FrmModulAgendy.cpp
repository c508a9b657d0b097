// The agenda module windows over the demonstration branch: each window's
// tree roots and their shared folders, the roots following the module
// settings with the selection kept, the print items and depreciation runs
// by the user's rights, and the runs' messages.
#include "app/assets/FrmModulMajetek.h"
#include "app/calendar/FrmModulKalendar.h"
#include "app/contacts/FrmModulKontakty.h"
#include "app/documents/FrmModulDoklady.h"
#include "app/groupware/FrmModulGW.h"
#include "app/lumravia/RegistraceKlienta.h"
#include "app/products/FrmModulProdukty.h"
#include "app/shell/modules/KModulCW.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/viewers/lists/FmeFolderView.h"
#include "app/viewers/support/ProhlizeceFixture.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKMemIniData.h"
#include "nonvisual/model/TKUserLumra.h"
#include "visual/actions/TKActCinnost.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/dialogs/TKRadioButtonDialog.h"
#include "visual/trees/TKDBTreeFolders.h"
#include "visual/trees/TKDragObject.h"
#include "visual/trees/TKTreeVsechnyTridy.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

namespace {

// The calendar's view in these tests: what it was shown and how often its
// data were read again.
class TFmKalendarTest : public TFmFolderView {
public:
    explicit TFmKalendarTest(QWidget* owner) : TFmFolderView(owner, QStringLiteral("*"))
    {
        Seznam.SetConnection(&TDbZakl::Current().WDbLumravia());
        DsSeznam()->SetDataSet(&Seznam);
    }
    // Seznam is a member of this class and is destroyed before the base part, so the base's data
    // source must let go of it first.
    ~TFmKalendarTest() override { DsSeznam()->SetDataSet(nullptr); }

    // Keeps one line per call in place of drawing anything, for example a user id followed by "182
    // bez uzlu OB 17". A null folder leaves the id empty, so such a line begins with a space.
    void ZobrazSlozku(const TKDatObjekt* slozka, int typVazby, QTreeWidgetItem* uzel, const QString& kodTridy,
                      quint8 druh) override
    {
        Zobrazeno << QStringLiteral("%1 %2 %3 %4 %5")
                         .arg(slozka ? slozka->GetId() : QString())
                         .arg(typVazby)
                         .arg(uzel ? QStringLiteral("uzel") : QStringLiteral("bez uzlu"), kodTridy)
                         .arg(druh);
    }
    // Reads nothing; the calendar test compares the count to see that one change by the user
    // causes one refresh.
    void RefreshData() override { ++Obnoveni; }

    // Real query behind the view's data source; the calendar test reads its Filter to see that the
    // class condition arrived.
    TKWQuerySezDO Seznam;
    QStringList Zobrazeno;
    int Obnoveni = 0;
};

class FrmModulAgendyTest : public ProhlizeceTest {
protected:
    void SetUp() override
    {
        ProhlizeceTest::SetUp();
        RegistrujAgendy();
    }
    void TearDown() override
    {
        // The windows go first, while what the base fixture set up beneath them still stands.
        okna.clear();
        ProhlizeceTest::TearDown();
    }

    // Creates a window without a parent, runs Loaded on it and keeps it in okna. The returned
    // reference holds until okna is cleared: a growing vector moves the owning pointers, not the
    // windows, so several windows can be used side by side.
    template <class T>
    T& Otevri()
    {
        okna.push_back(std::make_unique<T>(nullptr));
        okna.back()->Loaded();
        return static_cast<T&>(*okna.back());
    }

    // The kinds of the tree's top nodes and of the start page's children,
    // in the order of their numbers.
    static QString DruhyKorenu(TKDBTreeFolders& strom)
    {
        QStringList druhy;
        for (int i = 0; i < strom.TopCount(); ++i) {
            auto* uzel = dynamic_cast<TKTreeFolderNode*>(strom.TopItem(i));
            druhy << QString::number(uzel->Druh());
            // Only the start page, kind 4, is looked into; children of other top nodes, such as
            // the shared folders, stay out of the result.
            if (uzel->Druh() == 4)
                for (int j = 0; j < uzel->childCount(); ++j)
                    druhy << QString::number(dynamic_cast<TKTreeFolderNode*>(uzel->child(j))->Druh());
        }
        // Compared as numbers, since as text "13" would come before "5". Sorting also makes the
        // result independent of the order in which the tree shows its roots.
        std::sort(druhy.begin(), druhy.end(), [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
        return druhy.join(u',');
    }
    // What the user was told, without the template's note of a folder
    // kind that no view of these tests shows.
    QStringList Hlaseni() const
    {
        // A copy is filtered, so the recorded messages themselves stay complete.
        QStringList texty = Zpravy();
        texty.removeIf([](const QString& t) { return t.startsWith(u"Pro složky druhu"); });
        return texty;
    }

    // Reads the current user's settings of one module into memory and then overwrites the given
    // keys of the TREE section. Keys not given keep the value that was read, so a call changes
    // just what its test names. The user must be logged in, as the id comes from UserLumra, and
    // the caller owns the result.
    static std::unique_ptr<TKMemIniData> Nastaveni(const QString& modul, const QHash<QString, bool>& hodnoty)
    {
        auto nastaveni = TKMemIniData::Create(&TDbZakl::Current().WDbLumravia(),
                                              PrikazyNastaveniModulu(TDbZakl::Current().UserLumra().IdUzivatele(), modul));
        for (auto it = hodnoty.begin(); it != hodnoty.end(); ++it)
            nastaveni->WriteBool(QStringLiteral("TREE"), it.key(), it.value());
        return nastaveni;
    }

    // Owns the windows opened by Otevri, under their common base type; clearing it ends every
    // reference Otevri returned.
    std::vector<std::unique_ptr<TFormModulAgendy>> okna;
};

TEST_F(FrmModulAgendyTest, EveryModuleIsRegisteredAndBuildsItsRoots)
{
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    struct TPripad {
        const char* kod;
        // Opening is put off until the loop calls it, so a window's checks run right after it is
        // built.
        std::function<TFormModulAgendy&()> otevri;
        const char* koreny;
    };
    // The last column is in the form DruhyKorenu returns: ascending numbers joined by commas. The
    // list of PRJ has a 4, so it also counts the children of its start page.
    const TPripad pripady[] = {
        {"DKL", [&]() -> TFormModulAgendy& { return Otevri<TFormModulDoklady>(); }, "5,20,23,24,25,26,27,28,33"},
        {"PRJ", [&]() -> TFormModulAgendy& { return Otevri<TFormModulGW>(); }, "4,5,6,13,17,19,20,22,23,28"},
        {"KON", [&]() -> TFormModulAgendy& { return Otevri<TFormModulKontakty>(); }, "5,13,15,20,28"},
        {"MAJ", [&]() -> TFormModulAgendy& { return Otevri<TFormModulMajetek>(); }, "5,16,20,24,28"},
        {"PRO", [&]() -> TFormModulAgendy& { return Otevri<TFormModulProdukty>(); }, "5,20,22,28,34,35,45,46,47"},
    };
    // The agendas whose windows are not of this template are registered too.
    for (const char* kod : {"KAL", "MZD", "DOC", "PDP"})
        EXPECT_NE(DejPopiskuModulu(QString::fromLatin1(kod)), nullptr) << kod;
    for (const TPripad& p : pripady) {
        EXPECT_NE(DejPopiskuModulu(QString::fromLatin1(p.kod)), nullptr) << p.kod;
        TFormModulAgendy& okno = p.otevri();
        EXPECT_EQ(okno.KodModulu(), QString::fromLatin1(p.kod));
        EXPECT_EQ(okno.StromSlozek(), okno.KDBTrViSlozky()) << p.kod;
        // The tree's own layout: the shared folders (2) are children of the
        // class roots, the user groups (14) a child of the contacts, and
        // the bin and the products' own nodes come with the tree.
        EXPECT_EQ(DruhyKorenu(*okno.KDBTrViSlozky()), QString::fromLatin1(p.koreny)) << p.kod;
        // The callback answers each setting with its default, so this expects a user who has
        // changed nothing. DruhyUzlu is compared with what the module asked for, which is less
        // than the list above, as some nodes come with the tree.
        EXPECT_EQ(okno.KDBTrViSlozky()->DruhyUzlu(),
                  KoreneModulu(okno.KodModulu(), [](const QString&, const QString&, bool vychozi) { return vychozi; }))
            << p.kod;
        EXPECT_EQ(okno.ZalozkaFiltru(), okno.TabShStdFiltry()) << p.kod;
        EXPECT_EQ(okno.DejPanelDetailu()->objectName(), "PnlCtrFolderView");
        EXPECT_EQ(okno.DejSplitterDetailu()->objectName(), "SplitterTabShSlozky");
    }
}

// An activity without its row of the class's activities gets no rights and
// is reported to the user at every start.
TEST_F(FrmModulAgendyTest, EveryRegisteredActivityHasItsRowInTheBranch)
{
    // Collected over the whole registry, so one failing run names every activity concerned.
    QStringList bezZaznamu;
    for (const TKActCinnost* cinnost : TRegistryShellu::Current().Cinnosti) {
        // Activities that do not take rights into account need no row.
        if (!cinnost->AkceptovatPrava())
            continue;
        const QString pocet = Hodnota("SELECT count(*) FROM TTRCIN WHERE KOD_TRIDY_TRCIN = $1 AND KOD_CINNOSTI_TRCIN = $2",
                                      {cinnost->KodTridy(), cinnost->KodCinnosti()});
        // Exactly one row is wanted; a duplicate is reported just like a missing row.
        if (pocet != QLatin1String("1"))
            bezZaznamu << cinnost->KodTridy() + u'/' + cinnost->KodCinnosti();
    }
    // With an empty registry the loop would check nothing and the test would pass.
    EXPECT_FALSE(TRegistryShellu::Current().Cinnosti.empty());
    EXPECT_TRUE(bezZaznamu.isEmpty()) << bezZaznamu.join(u' ').toStdString();
}

TEST_F(FrmModulAgendyTest, SwitchingTheStoresOffKeepsTheSelection)
{
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    TFormModulDoklady& okno = Otevri<TFormModulDoklady>();
    TKDBTreeFolders& strom = *okno.KDBTrViSlozky();
    strom.SelectDruhUzlu(26);
    // The selection is remembered as a path, a text that can still be compared after the tree has
    // rebuilt its nodes.
    const QString pokladny = strom.GetNodePath();
    ASSERT_TRUE(pokladny.startsWith("26:")) << pokladny.toStdString();
    // Only kind 25 disappears from the list; the selected kind 26 stays, and its path must not
    // change.
    okno.ZmenaPreferenci(Nastaveni("DKL", {{"NODE_SKLADY", false}}).get(), QStringLiteral("DKL"));
    EXPECT_EQ(DruhyKorenu(strom), "5,20,23,24,26,27,28,33");
    EXPECT_EQ(strom.GetNodePath(), pokladny);

    // The removed all-documents root gives way to the document folders.
    strom.SelectDruhUzlu(24);
    ASSERT_EQ(strom.GetNodePath(), "24:418");
    // Both keys are given because Nastaveni starts from freshly read settings; with NODE_ALL_DOKL
    // alone, the stores would be decided by the stored value again.
    okno.ZmenaPreferenci(Nastaveni("DKL", {{"NODE_SKLADY", false}, {"NODE_ALL_DOKL", false}}).get(),
                         QStringLiteral("DKL"));
    EXPECT_EQ(DruhyKorenu(strom), "5,20,23,26,27,28,33");
    EXPECT_TRUE(strom.GetNodePath().startsWith("23:")) << strom.GetNodePath().toStdString();
    // Another module's settings change nothing.
    okno.ZmenaPreferenci(Nastaveni("PRJ", {{"NODE_SKLADY", true}}).get(), QStringLiteral("PRJ"));
    EXPECT_EQ(DruhyKorenu(strom), "5,20,23,26,27,28,33");
}

TEST_F(FrmModulAgendyTest, TheReportsAndRunsFollowTheAccountingAdministrator)
{
    struct TPripad {
        const char* login;
        bool spravce;
    };
    // The same windows are opened for a user without and a user with the administration of
    // accounting, so p.spravce serves directly as the expected state.
    for (const TPripad& p : {TPripad{"DEMOOBCHODNIK", false}, TPripad{"DEMOUCETNI", true}}) {
        Prihlas(QString::fromLatin1(p.login));
        TFormModulKontakty& kontakty = Otevri<TFormModulKontakty>();
        // These two reports are open to both users; the three in the next loop only to the
        // administrator.
        for (const char* id : {"377776", "X_PK_POH_PASMA_ROZP"}) {
            ASSERT_NE(kontakty.PolozkaTisku(id), nullptr) << id;
            EXPECT_TRUE(kontakty.PolozkaTisku(id)->isEnabled()) << p.login << id;
        }
        for (const char* id : {"377775", "X_PK_ZAV_POHL_PASMA", "X_PK_ZAV_PASMA_ROZP"})
            EXPECT_EQ(kontakty.PolozkaTisku(id)->isEnabled(), p.spravce) << p.login << id;
        // One print menu holds the window's prints and the module's reports.
        QStringList tisky;
        // The ampersand marking the shortcut key is removed before the caption is compared.
        // Collecting the object names shows both that there is just one such menu and which one it
        // is.
        for (const QAction* a : kontakty.TBXMenuModul()->actions())
            if (a->menu() && a->text().remove(u'&') == QLatin1String("Tisk"))
                tisky << a->menu()->objectName();
        EXPECT_EQ(tisky, QStringList{QStringLiteral("SubMnTisk")});
        TFormModulMajetek& majetek = Otevri<TFormModulMajetek>();
        // Asks the action that stands for the submenu, because a QMenu itself is visible only
        // while it is popped up.
        EXPECT_EQ(majetek.SubMnGenerovaniOdpisu()->menuAction()->isVisible(), p.spravce) << p.login;
        EXPECT_TRUE(majetek.PolozkaTisku("S_OBPRMJ_INVENTURA_MAJ")->isVisible());
        TFormModulProdukty& produkty = Otevri<TFormModulProdukty>();
        ASSERT_NE(produkty.PolozkaTisku("X_SKLAD_REGLETA_MES_ALL"), nullptr);
        EXPECT_TRUE(produkty.PolozkaTisku("X_SKLAD_REGLETA_MES_ALL")->isVisible());
        // The windows of this user are closed before the next login. The base TearDown is called
        // by hand here and runs once more from the fixture after the last pass, so it has to bear
        // being repeated.
        okna.clear();
        ProhlizeceTest::TearDown();
    }
}

TEST_F(FrmModulAgendyTest, TheDepreciationRunsTellTheirOutcome)
{
    // Put to use in the period the runs work in: today's open one.
    const QString rok = Hodnota("SELECT Dej_IDI_Akt_UcObd(current_date)");
    const QString id = NovyObjekt(QStringLiteral("OBPRMJ"), QStringLiteral("Soustruh"));
    // Emptying TMAJOD makes the count at the end of the test cover these runs alone. Id and year
    // are filled in by one arg call, in which the id is %1 although %2 stands first in the text.
    Pg(QStringLiteral("DELETE FROM TMAJOD; UPDATE TMAJET SET DAT_ZARAZENI_MAJET = '%2-03-15', "
                      "VSTUPNI_CENA_MAJET = 120000, SKUPINA_MAJET = 2, ZPUSOB_DAN_MAJET = 'R', DOBA_UCET_MES_MAJET = 60 "
                      "WHERE ID_MAJET = %1")
           .arg(id, rok));
    Prihlas(QStringLiteral("DEMOUCETNI"));
    TFormModulMajetek& okno = Otevri<TFormModulMajetek>();
    QStringList dialogy;
    // Captured by reference below, so assigning to it between the runs changes the next answer.
    QString volba = QStringLiteral("R");
    // Answers in place of the user: notes what the dialog offered, selects volba and returns
    // whether the run may go on. An empty volba plays the user who cancels.
    okno.OnVolbaOdpisu = [&](TKRadioButtonDialog& dialog) {
        // Title, explanation and items in one text separated by bars; the items themselves
        // alternate between a description and its code, as in "...|R|...|E".
        dialogy << dialog.Title() + u'|' + dialog.InfoText() + u'|' + dialog.Items().join(u'|');
        dialog.SetSelectedItem(volba);
        return !volba.isEmpty();
    };
    okno.ActGenOdpUcetniExecute();
    volba = QStringLiteral("E");
    okno.ActGenOdpUcetniExecute();
    okno.ActGenOdpDanoveExecute();
    // The fourth run is cancelled: its dialog still counts among the four, but it adds no message
    // and no rows.
    volba.clear();
    okno.ActGenOdpDanoveExecute();
    ASSERT_EQ(dialogy.size(), 4);
    EXPECT_EQ(dialogy[0], QStringLiteral("Generování účetních odpisů|Generování účetních odpisů pro období Účetní období %1|"
                                         "Vygenerovat nový plán v návaznosti na předchozí období, zrušit přitom všechny "
                                         "dosavadní záznamy v odpisovém plánu (pokud existují)|R|Přepočítat existující "
                                         "záznamy s respektováním zaznamenané metody a koeficientu, případně doplnit "
                                         "chybějící|E")
                              .arg(rok));
    EXPECT_TRUE(dialogy[2].startsWith(
        QStringLiteral("Generování daňových odpisů|Generování daňových odpisů pro období Účetní období %1|").arg(rok)));
    // Three messages for four runs: the new plan, its recalculation and the tax total. The total
    // of 13 200 is 11 % of the price of 120000 set above.
    EXPECT_EQ(Hlaseni(),
              (QStringList{"Vygenerováno", "Přepočítáno",
                           QStringLiteral("Celková částka daňových odpisů za období Účetní období %1: 13 200,00 CZK").arg(rok)}));
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TMAJOD"), "2");
}

TEST_F(FrmModulAgendyTest, TheNewObjectCommandsFollowTheMailOnTheToolbar)
{
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    // Captions of the first three toolbar actions only, so commands added further along do not
    // disturb the comparison.
    const auto popisky = [](TFormModulAgendy& okno) {
        QStringList texty;
        for (QAction* a : okno.findChild<QToolBar*>(QStringLiteral("TBarZobraz"))->actions())
            texty << a->text();
        return texty.mid(0, 3).join(u'|');
    };
    EXPECT_EQ(popisky(Otevri<TFormModulMajetek>()), "Nová zásilka (e-mail)|Nový majetek|Nový předmět");
    EXPECT_TRUE(popisky(Otevri<TFormModulDoklady>()).startsWith("Nová zásilka (e-mail)|Nový interní doklad"));
    TFormModulGW& gw = Otevri<TFormModulGW>();
    // Not a developer: no product adjustment on the toolbar.
    EXPECT_EQ(popisky(gw).section(u'|', 0, 1), "Nová zásilka (e-mail)|Nový kontakt");
    EXPECT_FALSE(popisky(gw).contains("Nová úprava produktu"));
    EXPECT_EQ(gw.KActQueInsOsoba()->text(), "Nová osoba");
    EXPECT_TRUE(gw.KActQueInsOrgan()->isEnabled());
}

// The workgroup agenda's drop on another user's tasks and calendar nodes:
// both questions for a notice, and the server's refusal reported.
TEST_F(FrmModulAgendyTest, TheWorkgroupAgendaPutsADroppedObjectIntoAnotherUsersTasks)
{
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    TFormModulGW& okno = Otevri<TFormModulGW>();
    TKSQLConnection& session = TDbZakl::Current().WDbLumravia();
    // The dropped-on nodes belong to this user and not to the one logged in, which is what brings
    // up the question about another user's tasks.
    const QString ucetni = Hodnota("SELECT ID_UZIVA FROM TUZIVA WHERE WBLOGNM_UZIVA = 'demoucetni'");
    const QString objekt = NovyObjekt(QStringLiteral("OBDMSM"), QStringLiteral("Smlouva z InBoxu"));
    // Creates a notice of the contract for the logged-in user and keeps its id; the drag carries
    // it below, and the last query on it proves that the notice is gone.
    const QString avizo = QString::number(session.DejSQLInt64(
        QStringLiteral("SET :Result = Create_Avizo(:<Komu, :<Objekt)"), 0,
        {SQLArgId(QStringLiteral("Komu"), TDbZakl::Current().UserLumra().IdUzivatele()),
         SQLArgId(QStringLiteral("Objekt"), objekt)}));
    // Performs one drop on a node that is in no tree: its kind and its owner are all it is given.
    // Each call makes a new drag object, so the returned Zpracovano belongs to that drop alone.
    const auto upust = [&](TKFolderType druh) {
        TKTreeFolderNode uzel(&session);
        uzel.SetDruh(druh);
        uzel.SetIdObjektu(ucetni);
        TKDragObject tazeni;
        tazeni.DejPrvniObjekt()->SetIdObjektu(objekt);
        // Tells the handler which notice the object was dragged from, so that it can offer to
        // remove it from the InBox.
        tazeni.IdVazby = avizo;
        okno.KDBTrViSlozkyDragDrop(tazeni, &uzel);
        return tazeni.Zpracovano;
    };
    // The answers follow the order of the questions: first the other user's tasks, then the
    // removal from the InBox.
    dialog->Odpovedi = {mrYes, mrYes};
    EXPECT_TRUE(upust(18));
    const QStringList dotazy = dialog->Texty(test::TRecordingDialog::dDotaz);
    ASSERT_EQ(dotazy.size(), 2) << dotazy.join(u'\n').toStdString();
    EXPECT_TRUE(dotazy[0].startsWith(u"Nejste ve vlastních úkolech, toto jsou úkoly uživatele "));
    EXPECT_EQ(dotazy[1], "Odstranit objekt z InBoxu?");
    // The two counts belong together: the object gained its new link, and the notice it was
    // dragged by was deleted after the second yes.
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TVAZBY WHERE ID_ROLES_VAZBY = 172 AND ID_B_VAZBY = $1", {objekt}), "1");
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TVAZBY WHERE ID_VAZBY = $1", {avizo}), "0");
    // A contract is no activity: the calendar refuses it and the user is told.
    VymazZpravy();
    dialog->Odpovedi = {mrYes};
    // Same object, other kind of node: the drop must come back as not processed, besides the
    // message to the user.
    EXPECT_FALSE(upust(17));
    EXPECT_TRUE(Zpravy().join(u'\n').contains(u"Do kalendáře lze vložit jen aktivitu.")) << Zpravy().join(u'\n').toStdString();
}

TEST_F(FrmModulAgendyTest, UncheckingAClassHidesItAndItsSubclassesFromTheCalendar)
{
    // The calendar's own view gives way to the one that records.
    std::erase_if(TRegistryShellu::Current().FolderViews,
                  [](const auto& popiska) { return popiska->Kod() == QStringLiteral("SYS_KALENDAR"); });
    // Takes over the code "*" so that the window under test is given the recording view; the cast
    // of AktFolderView below fails if another view was chosen.
    RegistrujFolderView(QStringLiteral("*"), QStringLiteral("TFmKalendarTest"),
                        [](QWidget* o) { return new TFmKalendarTest(o); });
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    okna.clear();
    // Held in a local and not in okna, which takes only windows of the agenda template; it is
    // destroyed at the end of the test body, before TearDown runs.
    auto kalendar = std::make_unique<TFormModulKalendar>(nullptr);
    kalendar->Loaded();
    auto* frame = dynamic_cast<TFmKalendarTest*>(kalendar->AktFolderView());
    ASSERT_NE(frame, nullptr);
    // Loaded shows the calendar exactly once: the user's own id, link type 182, no tree node,
    // class OB and kind 17.
    EXPECT_EQ(frame->Zobrazeno, QStringList{TDbZakl::Current().UserLumra().IdUzivatele() + " 182 bez uzlu OB 17"});
    EXPECT_FALSE(kalendar->TBarSeznam()->isVisible());
    EXPECT_EQ(kalendar->StromSlozek(), nullptr);
    TKTreeVsechnyTridy& tridy = *kalendar->KTreeTridyZobraz();
    ASSERT_GT(tridy.Uzly().size(), 1);
    // Everything starts checked, and because the condition names only excluded classes it is empty
    // at this point.
    for (TKTreeNodePopisTridy* uzel : tridy.Uzly())
        EXPECT_EQ(uzel->checkState(0), Qt::Checked) << uzel->KodTridy().toStdString();
    EXPECT_EQ(kalendar->PodminkaTrid(), "");
    // The first class with subclasses, unchecked by the user.
    TKTreeNodePopisTridy* rodic = nullptr;
    // The test on rodic keeps the first match. Nodes without a class code are passed over, since
    // the checks below work with codes.
    for (TKTreeNodePopisTridy* uzel : tridy.Uzly())
        if (!rodic && uzel->childCount() > 0 && !uzel->KodTridy().isEmpty())
            rodic = uzel;
    ASSERT_NE(rodic, nullptr);
    rodic->setCheckState(0, Qt::Unchecked);
    // One refresh although several nodes change: unchecking the subclasses along with their parent
    // must not read the list again for each of them.
    EXPECT_EQ(frame->Obnoveni, 1);
    QStringList vyloucene;
    for (TKTreeNodePopisTridy* uzel : tridy.Uzly())
        if (uzel == rodic || JePredkem(rodic, uzel)) {
            EXPECT_EQ(uzel->checkState(0), Qt::Unchecked) << uzel->KodTridy().toStdString();
            EXPECT_FALSE(kalendar->ZobrazitTridu(uzel->KodTridy()));
            vyloucene << uzel->KodTridy();
        }
    // More than one means that at least one subclass was unchecked along with the parent.
    ASSERT_GT(vyloucene.size(), 1);
    EXPECT_EQ(kalendar->PodminkaTrid(), PodminkaVyloucenychTrid(vyloucene));
    // The window's condition has to reach the query of the view as well, otherwise the excluded
    // classes would still be listed.
    EXPECT_EQ(frame->Seznam.Filter(), kalendar->PodminkaTrid());
    // A class that is not in the tree is not excluded, so it counts as shown.
    EXPECT_TRUE(kalendar->ZobrazitTridu(QStringLiteral("NEEXISTUJE")));
    // Checked again: every class shown, the list read once more.
    rodic->setCheckState(0, Qt::Checked);
    EXPECT_EQ(frame->Obnoveni, 2);
    EXPECT_EQ(kalendar->PodminkaTrid(), "");
}

// Every root of every agenda module opens with its folders and its shared
// folders: the demonstration branch has the shared root of each folder
// class the trees show, and a class the branch lacks is no missing root.
TEST_F(FrmModulAgendyTest, EveryRootOpensWithItsSharedFolders)
{
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    const std::function<TFormModulAgendy&()> moduly[] = {
        [&]() -> TFormModulAgendy& { return Otevri<TFormModulDoklady>(); },
        [&]() -> TFormModulAgendy& { return Otevri<TFormModulGW>(); },
        [&]() -> TFormModulAgendy& { return Otevri<TFormModulKontakty>(); },
        [&]() -> TFormModulAgendy& { return Otevri<TFormModulMajetek>(); },
        [&]() -> TFormModulAgendy& { return Otevri<TFormModulProdukty>(); },
    };
    // The roots and, under the start page, its roots.
    const std::function<void(QTreeWidgetItem*, int)> rozbal = [&](QTreeWidgetItem* uzel, int hloubka) {
        // Expanded before its children are counted, so nodes that appear through the expansion are
        // visited too. With a depth of 1 a root and its direct children open, but nothing deeper.
        uzel->setExpanded(true);
        for (int i = 0; hloubka > 0 && i < uzel->childCount(); ++i)
            rozbal(uzel->child(i), hloubka - 1);
    };
    for (const auto& otevri : moduly) {
        TFormModulAgendy& okno = otevri();
        SCOPED_TRACE(okno.KodModulu().toStdString());
        // Drops what was reported while the window opened, so the check after the loop concerns
        // the expansion alone.
        VymazZpravy();
        TKDBTreeFolders& strom = *okno.KDBTrViSlozky();
        for (int i = 0; i < strom.TopCount(); ++i)
            rozbal(strom.TopItem(i), 1);
        EXPECT_EQ(Hlaseni(), QStringList());
        const TKDatoveTridy& tridy = *TDbZakl::Current().UserLumra().DatoveTridy();
        for (TKTreeFolderNode* uzel : strom.FolderItems()) {
            // Only shared-folder nodes, kind 2, are compared, and of those only the ones whose
            // class the branch knows; for the others there is no root to expect.
            if (uzel->Druh() != 2 || !tridy.DejTriduPodleKodu(uzel->KodTridy(), false))
                continue;
            // The server function gives the expected root, so no ids of the demonstration data are
            // fixed here.
            EXPECT_EQ(uzel->IdObjektu(), Hodnota("SELECT Dej_id_root_shared($1)", {uzel->KodTridy()}))
                << uzel->KodTridy().toStdString();
        }
    }
}

} // namespace
