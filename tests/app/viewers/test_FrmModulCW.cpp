// The module window template over the demonstration branch: one cached
// view per view class, the content following the tree after the
// synchronisation delay, the start folder, the first opening's geometry,
// the module settings and the log, and the lists following another
// session's changes.
#include "app/shell/modules/FrmModulCW.h"

#include "app/shell/frame/KBehAplikace.h"
#include "app/shell/modules/KModulCW.h"
#include "app/shell/modules/KPrikazyModulu.h"
#include "app/viewers/lists/FmeFolderView.h"
#include "app/viewers/support/FakeCasovac.h"
#include "app/viewers/support/ProhlizeceFixture.h"
#include "common/QtPrint.h"
#include "common/WaitUntil.h"
#include "dbkit/TSQLQuovaEvent.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKIniFile.h"
#include "nonvisual/model/TKMemIniData.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/bars/TKXToolBar.h"
#include "visual/filters/TKPanelFiltry.h"
#include "visual/trees/TKDBTreeFolders.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QLayout>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>

namespace {

// A folder view standing in for the default one: the list of the shown
// folder's content, and what the window asked of it.
class TFmSeznamTest : public TFmFolderView {
public:
    TFmSeznamTest(QWidget* owner, const QString& kod) : TFmFolderView(owner, kod)
    {
        Seznam.SetConnection(&TDbZakl::Current().WDbLumravia());
        DsSeznam()->SetDataSet(&Seznam);
    }
    ~TFmSeznamTest() override { DsSeznam()->SetDataSet(nullptr); }

    void ZobrazSlozku(const TKDatObjekt* slozka, int typVazby, QTreeWidgetItem* uzel, const QString& kodTridy,
                      quint8 rezimVyberu) override
    {
        ++Zobrazeni;
        if (Selhat)
            throw ExceptLumravia(QStringLiteral("Složku nelze zobrazit."));
        Seznam.SetMasterIdObjct(slozka ? slozka->GetId() : QString());
        TFmFolderView::ZobrazSlozku(slozka, typVazby, uzel, kodTridy, rezimVyberu);
    }
    void ZpracujUdalost(TSQLQuovaEvent* udalost, bool, bool zobrazeny) override
    {
        Udalosti << udalost->EventName() + (zobrazeny ? QStringLiteral("+") : QStringLiteral("-"));
    }
    void ObnovPoNavratu() override { ++Navratu; }
    bool LzeZavrit() override { return Zavrit; }

    QStringList Nazvy()
    {
        QStringList nazvy;
        if (!Seznam.Active() || Seznam.IsEmpty())
            return nazvy;
        // The user's current row stays where it was.
        const int radek = Seznam.RecNo();
        for (Seznam.First(); !Seznam.Eof(); Seznam.Next())
            nazvy << Seznam.FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString();
        Seznam.SetRecNo(radek);
        return nazvy;
    }

    TKWQuerySezDO Seznam;
    int Zobrazeni = 0;
    int Navratu = 0;
    bool Zavrit = true;
    bool Selhat = false;
    QStringList Udalosti;
};

// A second view class, for the journal, which the filter panel does not serve.
class TFmDenikTest : public TFmSeznamTest {
public:
    using TFmSeznamTest::TFmSeznamTest;
    bool LzeFiltrovat() override { return false; }
};

// A small module window: the contacts' code (not the start module) over a tree of the
// start page, InBox, calendar, documents and journal, the documents first.
class TFormModulTest : public TFormModulCW {
    Q_OBJECT
public:
    explicit TFormModulTest(QWidget* owner) : TFormModulCW(owner, QStringLiteral("KON"), QStringLiteral("OB"), 19)
    {
        Stromy = new QTabWidget(NavigacniPanel());
        FStromTestu = new TKDBTreeFolders;
        FStromTestu->setObjectName(QStringLiteral("KDBTrViSlozky"));
        TKFolderTypes druhy;
        for (int d : {4, 5, 17, 19, 28})
            druhy.set(d);
        FStromTestu->SetDruhyUzlu(druhy);
        Stromy->addTab(FStromTestu, QStringLiteral("Složky"));
        Filtry = new QWidget;
        Stromy->addTab(Filtry, QStringLiteral("Filtry"));
        SetZalozkaFiltru(Filtry);
        NavigacniPanel()->layout()->addWidget(Stromy);
    }

    QTabWidget* Stromy;
    QWidget* Filtry;

    void PripojilSeServer() override
    {
        FStromTestu->SetDataBase(&TDbZakl::Current().WDbLumravia());
        PripojStrom(FStromTestu);
        TFormModulCW::PripojilSeServer();
    }

private:
    TKDBTreeFolders* FStromTestu;
};

// A documents module over the start page, the document folders and all
// documents.
class TFormModulDokladuTest : public TFormModulCW {
    Q_OBJECT
public:
    explicit TFormModulDokladuTest(QWidget* owner)
        : TFormModulCW(owner, QStringLiteral("DKL"), QStringLiteral("OBDO"))
    {
        Strom = new TKDBTreeFolders(NavigacniPanel());
        Strom->setObjectName(QStringLiteral("KDBTrViSlozky"));
        TKFolderTypes druhy;
        for (int d : {4, 23, 24})
            druhy.set(d);
        Strom->SetDruhyUzlu(druhy);
        Strom->SetModulName(QStringLiteral("DKL"));
        NavigacniPanel()->layout()->addWidget(Strom);
    }
    void PripojilSeServer() override
    {
        Strom->SetDataBase(&TDbZakl::Current().WDbLumravia());
        PripojStrom(Strom);
        TFormModulCW::PripojilSeServer();
    }
    TKDBTreeFolders* Strom;
};

// A module of a code the branch's module table does not have.
class TFormModulMimo : public TFormModulCW {
    Q_OBJECT
public:
    explicit TFormModulMimo(QWidget* owner) : TFormModulCW(owner, QStringLiteral("XYZ"), QStringLiteral("OB")) {}
};

class FrmModulCWTest : public ProhlizeceTest {
protected:
    void SetUp() override
    {
        ProhlizeceTest::SetUp();
        RegistrujFolderView(QStringLiteral("*"), QStringLiteral("TFmSeznamTest"),
                            [](QWidget* o) { return new TFmSeznamTest(o, QStringLiteral("*")); });
        RegistrujFolderView(QStringLiteral("OBSLDO"), QStringLiteral("TFmSeznamTest"),
                            [](QWidget* o) { return new TFmSeznamTest(o, QStringLiteral("OBSLDO")); });
        RegistrujFolderView(QStringLiteral("SYS_JOURNAL"), QStringLiteral("TFmDenikTest"),
                            [](QWidget* o) { return new TFmDenikTest(o, QStringLiteral("SYS_JOURNAL")); });
        // The test's windows stand in for whatever the shell registered.
        std::erase_if(TRegistryShellu::Current().Moduly, [](const auto& popiska) {
            return popiska->Kod() == QLatin1String("KON") || popiska->Kod() == QLatin1String("DKL");
        });
        RegistrujModulCW<TFormModulTest>(QStringLiteral("KON"));
        RegistrujModulCW<TFormModulDokladuTest>(QStringLiteral("DKL"));
        RegistrujModulCW<TFormModulMimo>(QStringLiteral("XYZ"));
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
        // Closing the module window does not end the program.
        mainForm->SetSamostatneOkno(true);
        Pg(QStringLiteral("DELETE FROM TGLIFK WHERE FORM_NAME_GLIFK = 'TFormModulTest'"));
    }
    void TearDown() override
    {
        // Every module window goes before the session, the start module's too.
        for (const auto& popiska : TRegistryShellu::Current().Moduly)
            delete popiska->Okno();
        ProhlizeceTest::TearDown();
    }

    // The module opened through its descriptor, as the module tree does.
    TFormModulTest& Otevri()
    {
        EXPECT_TRUE(OtevriModul(QStringLiteral("KON"), false)) << Zpravy().join(u'\n').toStdString();
        okno = dynamic_cast<TFormModulTest*>(DejPopiskuModulu(QStringLiteral("KON"))->Okno());
        EXPECT_NE(okno, nullptr);
        return *okno;
    }

    static TFmSeznamTest* Frame(IFolderView* v) { return dynamic_cast<TFmSeznamTest*>(v); }
    // The toggle of "Panely nástrojů" of the toolbar's name.
    static QAction* Prepinac(const TFormModulCW& modul, const char* jmeno)
    {
        for (QAction* prepinac : modul.PrepinaceListu())
            if (prepinac->objectName() == QLatin1String(jmeno))
                return prepinac;
        ADD_FAILURE() << jmeno;
        return nullptr;
    }

    // The folder of the name, reached through the tree.
    TKTreeFolderNode* Slozka(TFormModulCW& modul, const QString& nazev)
    {
        modul.StromSlozek()->JdiNaUzel(IdObjektu(QStringLiteral("OBSLDS"), nazev));
        auto* uzel = dynamic_cast<TKTreeFolderNode*>(modul.StromSlozek()->Selected());
        EXPECT_TRUE(uzel && uzel->Text() == nazev) << nazev.toStdString();
        return uzel;
    }

    QPointer<TFormModulTest> okno;
};

TEST_F(FrmModulCWTest, TheDescriptorMakesTheWindowOnceAndASecondRequestBringsItBack)
{
    TFormModulTest& modul = Otevri();
    EXPECT_TRUE(modul.isVisible());
    EXPECT_EQ(modul.windowTitle(), QStringLiteral("Modul Kontakty"));
    ASSERT_NE(modul.AktFolderView(), nullptr);
    modul.showMinimized();
    EXPECT_TRUE(OtevriModul(QStringLiteral("KON"), false));
    EXPECT_EQ(DejPopiskuModulu(QStringLiteral("KON"))->Okno(), &modul);
    EXPECT_FALSE(modul.isMinimized());
    EXPECT_EQ(modul.FolderViews().size(), 1u);
}

// Which view a folder-view code makes current: a code shown already does
// nothing, an unknown one the default view, a code of the same class keeps
// the frame, and a cached frame comes back with its events and hook.
TEST_F(FrmModulCWTest, TheFrameSwitchKeepsOneFramePerViewClass)
{
    TFormModulTest& modul = Otevri();
    modul.ZobrazFolderView(QStringLiteral("NEZNAMY"));
    ASSERT_NE(modul.AktFolderView(), nullptr);
    IFolderView* vychozi = modul.AktFolderView();
    struct TKrok {
        const char* Kod;
        std::size_t Framu;
        bool Vychozi;
        const char* KodFramu;
        int NavratuVychoziho;
    };
    const TKrok kroky[] = {
        {"NEZNAMY", 1, true, "*", 0},
        {"OBSLDO", 1, true, "*", 0},
        {"SYS_JOURNAL", 2, false, "SYS_JOURNAL", 0},
        {"SYS_JOURNAL", 2, false, "SYS_JOURNAL", 0},
        {"JINY", 2, true, "*", 1},
        {"SYS_JOURNAL", 2, false, "SYS_JOURNAL", 1},
    };
    int zmenObjektu = 0;
    for (const TKrok& k : kroky) {
        SCOPED_TRACE(k.Kod);
        const int predtim = Frame(vychozi)->Navratu;
        auto* sledovany = Frame(vychozi);
        sledovany->OnZmenaAktObjektu = [&zmenObjektu, puvodni = sledovany->OnZmenaAktObjektu] {
            ++zmenObjektu;
            puvodni();
        };
        modul.ZobrazFolderView(QLatin1String(k.Kod));
        EXPECT_EQ(modul.FolderViews().size(), k.Framu);
        EXPECT_EQ(modul.AktFolderView() == vychozi, k.Vychozi);
        EXPECT_EQ(modul.AktFolderCode(), QLatin1String(k.KodFramu));
        EXPECT_EQ(vychozi->Ramec()->isVisible(), k.Vychozi);
        EXPECT_EQ(Frame(vychozi)->Navratu, k.NavratuVychoziho);
        // A frame shown again tells its current object again.
        if (Frame(vychozi)->Navratu > predtim) {
            EXPECT_GT(zmenObjektu, 0);
        }
    }
    // The cached frame still hears the server's events, as not shown.
    TSQLQuovaEvent udalost;
    udalost.SetEventName(QStringLiteral("@UK_INS_VAZBA"));
    modul.CMSqlEvent(&udalost);
    EXPECT_EQ(Frame(vychozi)->Udalosti, QStringList{QStringLiteral("@UK_INS_VAZBA-")});
    EXPECT_EQ(Frame(modul.AktFolderView())->Udalosti, QStringList{QStringLiteral("@UK_INS_VAZBA+")});
}

// Moving through the tree faster than the delay shows only the folder
// where the selection rests; with no delay each step shows at once.
TEST_F(FrmModulCWTest, TheContentFollowsTheTreeOnlyWhenTheSelectionRests)
{
    TFormModulTest& modul = Otevri();
    auto casovac = std::make_unique<TFakeCasovac>();
    TFakeCasovac& fake = *casovac;
    modul.SetCasovacSync(std::move(casovac));
    EXPECT_EQ(fake.Interval(), 500);
    TFmSeznamTest* frame = Frame(modul.AktFolderView());
    ASSERT_NE(frame, nullptr);
    const QStringList slozky{QStringLiteral("Smlouvy"), QStringLiteral("Faktury došlé"),
                             QStringLiteral("Ceníky dodavatelů")};
    for (const int prodleva : {500, 0}) {
        SCOPED_TRACE(prodleva);
        fake.SetInterval(prodleva);
        const int predtim = frame->Zobrazeni;
        for (const QString& nazev : slozky) {
            ASSERT_NE(Slozka(modul, nazev), nullptr);
            if (prodleva == 0) {
                EXPECT_EQ(modul.AktSlozka()->Nazev(), nazev);
            }
        }
        if (prodleva != 0) {
            EXPECT_TRUE(fake.Bezi());
            EXPECT_EQ(frame->Zobrazeni, predtim);
            fake.Uplyne();
            EXPECT_FALSE(fake.Bezi());
            EXPECT_EQ(frame->Zobrazeni, predtim + 1);
            // The folder already shown: the delay runs out to nothing.
            modul.StromSlozekChange(modul.StromSlozek(),
                                    dynamic_cast<TKTreeFolderNode*>(modul.StromSlozek()->Selected()));
            fake.Uplyne();
            EXPECT_EQ(frame->Zobrazeni, predtim + 1);
        } else {
            EXPECT_EQ(frame->Zobrazeni, predtim + slozky.size());
        }
        EXPECT_EQ(modul.AktSlozka()->Nazev(), slozky.last());
        EXPECT_EQ(frame->SlozkaObjekt()->GetId(), IdObjektu(QStringLiteral("OBSLDS"), slozky.last()));
    }
}

// A view that fails to show a folder is reported; the window goes on with
// the next folder.
TEST_F(FrmModulCWTest, AFolderTheViewCannotShowIsReportedAndTheWindowGoesOn)
{
    TFormModulTest& modul = Otevri();
    modul.CasovacSync().SetInterval(0);
    TFmSeznamTest* frame = Frame(modul.AktFolderView());
    ASSERT_NE(frame, nullptr);
    VymazZpravy();
    frame->Selhat = true;
    ASSERT_NE(Slozka(modul, QStringLiteral("Smlouvy")), nullptr);
    EXPECT_TRUE(Zpravy().join(u'\n').contains(QStringLiteral("Složku nelze zobrazit.")))
        << Zpravy().join(u'\n').toStdString();
    EXPECT_TRUE(modul.isVisible());
    frame->Selhat = false;
    ASSERT_NE(Slozka(modul, QStringLiteral("Faktury došlé")), nullptr);
    EXPECT_EQ(frame->SlozkaObjekt()->Nazev(), QStringLiteral("Faktury došlé"));
}

// The module setting of the start folder picks the root the window opens
// on; without one the last folder, else the module's first root.
TEST_F(FrmModulCWTest, TheStartLetterChoosesTheFirstFolder)
{
    const QString uzivatel = Hodnota("SELECT ID_UZIVA FROM TUZIVA WHERE WBLOGNM_UZIVA = 'demospravce'");
    const struct {
        const char* Pismeno;
        int Druh;
    } pripady[] = {{"R", 4}, {"I", 5}, {"K", 17}, {"P", 19}, {"X", -1}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Pismeno);
        Pg(QStringLiteral("DELETE FROM TPREUS WHERE KOD_MOD_PREUS = 'KON'; INSERT INTO TPREUS (ID_UZIVA_PREUS, "
                          "KOD_MOD_PREUS, KOD_SKUP_PREUS, KOD_VLAST_PREUS, HODNOTA_PREUS) VALUES (%1, 'KON', 'GLOA', "
                          "'START_AGENDY', '%2')")
               .arg(uzivatel, QLatin1String(p.Pismeno)));
        TFormModulTest& modul = Otevri();
        EXPECT_EQ(modul.StartAgendy(), QChar::fromLatin1(*p.Pismeno));
        auto* uzel = dynamic_cast<TKTreeFolderNode*>(modul.StromSlozek()->Selected());
        ASSERT_NE(uzel, nullptr);
        // Another letter leaves the node the tree began with.
        if (p.Druh < 0)
            EXPECT_EQ(uzel, modul.StromSlozek()->TopItem(0));
        else
            EXPECT_EQ(uzel->Druh(), p.Druh);
        EXPECT_EQ(modul.AktSlozka()->GetId(), uzel->IdObjektu());
        modul.SetRezimUkladani(k_ruPonechat);
        modul.close();
        delete okno.data();
    }
    Pg(QStringLiteral("DELETE FROM TPREUS WHERE KOD_MOD_PREUS = 'KON'"));
}

TEST_F(FrmModulCWTest, TheLastFolderAndTheToolbarsComeBackAndAFirstOpeningFillsMostOfTheScreen)
{
    TFormModulTest& modul = Otevri();
    const QRect plocha = QGuiApplication::primaryScreen()->geometry();
    const QRect ram = modul.frameGeometry();
    EXPECT_GE(ram.width(), plocha.width() * 9 / 10 - 1);
    EXPECT_GE(ram.height(), std::min(plocha.height() * 9 / 10, plocha.height()) - 40);
    EXPECT_NEAR(modul.PanelLevy()->width(), modul.width() * 23 / 100, 10);
    ASSERT_NE(Slozka(modul, QStringLiteral("Smlouvy 2025")), nullptr);
    modul.CasovacSync().SetInterval(0);
    modul.StromSlozekChange(modul.StromSlozek(), dynamic_cast<TKTreeFolderNode*>(modul.StromSlozek()->Selected()));
    const QString cesta = modul.StromSlozek()->GetNodePath();
    Prepinac(modul, "TglTBarSearch")->trigger();
    ASSERT_TRUE(modul.TBarSearch()->isHidden());
    modul.ActUlozitStav()->trigger();
    modul.close();
    delete okno.data();
    TFormModulTest& znovu = Otevri();
    EXPECT_EQ(znovu.StromSlozek()->GetNodePath(), cesta);
    EXPECT_EQ(znovu.AktSlozka()->Nazev(), QStringLiteral("Smlouvy 2025"));
    EXPECT_TRUE(znovu.TBarSearch()->isHidden());
    EXPECT_FALSE(znovu.TBarSoubor()->isHidden());
}

// Ctrl+F4 closes a module window from wherever the focus is in it; Ctrl+W
// is its "Prohlížeč" and leaves it open.
TEST_F(FrmModulCWTest, CtrlF4ClosesTheModuleWindowCtrlWDoesNot)
{
    QPointer<TFormModulTest> modul = &Otevri();
    modul->show();
    modul->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(modul));
    modul->StromSlozek()->setFocus();
    ASSERT_TRUE(modul->StromSlozek()->hasFocus());
    const auto cil = [&]() -> QWidget* {
        return QApplication::focusWidget() ? QApplication::focusWidget() : modul.data();
    };
    QTest::keyClick(cil(), Qt::Key_W, Qt::ControlModifier);
    EXPECT_TRUE(modul && modul->isVisible());
    QTest::keyClick(cil(), Qt::Key_F4, Qt::ControlModifier);
    EXPECT_TRUE(test::WaitUntil([&] { return !modul || !modul->isVisible(); }));
}

// A user who chose nothing finds the window as he left it after a
// restart: its size, place and folder (it came back at 90 % of the screen
// on the default folder).
TEST_F(FrmModulCWTest, WithoutAChoiceTheSizePlaceAndFolderComeBackAfterARestart)
{
    TFormModulTest& modul = Otevri();
    EXPECT_TRUE(modul.ActUlozitStav()->isChecked());
    modul.CasovacSync().SetInterval(0);
    ASSERT_NE(Slozka(modul, QStringLiteral("Smlouvy 2025")), nullptr);
    modul.StromSlozekChange(modul.StromSlozek(), dynamic_cast<TKTreeFolderNode*>(modul.StromSlozek()->Selected()));
    const QString cesta = modul.StromSlozek()->GetNodePath();
    modul.SetBounds(30, 20, 640, 560);
    const QRect ram = modul.RamOkna();
    modul.close();
    delete okno.data();
    TFormModulTest& znovu = Otevri();
    EXPECT_EQ(znovu.RamOkna().size(), ram.size());
    // The offscreen platform places a window by its inside, not its frame:
    // the place comes back to within the frame's width.
    const QMargins okraje = znovu.OkrajeOkna();
    EXPECT_LE(std::abs(znovu.RamOkna().x() - ram.x()), okraje.left());
    EXPECT_LE(std::abs(znovu.RamOkna().y() - ram.y()), okraje.top());
    EXPECT_EQ(znovu.StromSlozek()->GetNodePath(), cesta);
    EXPECT_EQ(znovu.AktSlozka()->Nazev(), QStringLiteral("Smlouvy 2025"));
}

// "Zamknout" is kept with the layout; "Výchozí nastavení" closes the
// window without saving its toolbars, so the next opening shows the
// designed ones, "Nástroje" hidden.
TEST_F(FrmModulCWTest, TheToolbarLockIsKeptAndTheDefaultSettingsBringBackTheDesignedBars)
{
    TFormModulTest& modul = Otevri();
    ASSERT_EQ(modul.Listy().size(), 7u);
    QAction* zamknout = modul.Prikazy().Akce(QStringLiteral("KXItemZamknout"));
    zamknout->trigger();
    EXPECT_FALSE(modul.TBarSoubor()->isMovable());
    Prepinac(modul, "TglTBarSearch")->trigger();
    modul.ActUlozitStav()->trigger();
    modul.close();
    delete okno.data();

    TFormModulTest& zamceny = Otevri();
    EXPECT_TRUE(zamceny.Prikazy().Akce(QStringLiteral("KXItemZamknout"))->isChecked());
    EXPECT_FALSE(zamceny.TBarSoubor()->isMovable());
    EXPECT_TRUE(zamceny.TBarSearch()->isHidden());
    EXPECT_FALSE(Prepinac(zamceny, "TglTBarSearch")->isChecked());
    zamceny.ActUlozitStav()->trigger();
    zamceny.Prikazy().Akce(QStringLiteral("KXItemVychNastaveni"))->trigger();
    delete okno.data();

    TFormModulTest& vychozi = Otevri();
    EXPECT_FALSE(vychozi.TBarSearch()->isHidden());
    EXPECT_TRUE(Prepinac(vychozi, "TglTBarSearch")->isChecked());
    EXPECT_TRUE(vychozi.Listy()[2]->isHidden()) << vychozi.Listy()[2]->objectName().toStdString();
    EXPECT_FALSE(Prepinac(vychozi, "TglTBarNastroje")->isChecked());
}

// A module window stands in the windows menu while it is open: the
// contacts by the fixed item, another module by an item of its own that
// brings the window back.
TEST_F(FrmModulCWTest, AModuleWindowHasItsItemInTheWindowsMenuWhileItIsOpen)
{
    TFormModulTest& kontakty = Otevri();
    QMenu* okna = GlobAkce().SubMnOkna();
    ASSERT_NE(kontakty.PolozkaOkna(), nullptr);
    EXPECT_EQ(kontakty.PolozkaOkna()->objectName(), QStringLiteral("ItMnModulKON"));
    ASSERT_TRUE(OtevriModul(QStringLiteral("DKL"), false)) << Zpravy().join(u'\n').toStdString();
    auto* doklady = dynamic_cast<TFormModulCW*>(DejPopiskuModulu(QStringLiteral("DKL"))->Okno());
    ASSERT_NE(doklady, nullptr);
    QAction* polozka = doklady->PolozkaOkna();
    ASSERT_NE(polozka, nullptr);
    EXPECT_TRUE(okna->actions().contains(polozka));
    EXPECT_EQ(polozka->text(), doklady->windowTitle());
    doklady->showMinimized();
    polozka->trigger();
    EXPECT_FALSE(doklady->isMinimized());
    delete doklady;
    for (const QAction* a : okna->actions())
        EXPECT_NE(a->objectName(), QStringLiteral("ItMnOknoDKL"));
}

// "Webový portál" is the top administrator's once the portal has a web system,
// and opens the portal's configuration.
TEST_F(FrmModulCWTest, TheLumraRSButtonNeedsAWebSystem)
{
    ASSERT_TRUE(TDbZakl::Current().UserLumra().GetTopAdmin());
    QAction* tlacitko = Otevri().findChild<QAction*>(QStringLiteral("TBXItemLumraRS"));
    ASSERT_NE(tlacitko, nullptr);
    EXPECT_EQ(tlacitko->text(), QStringLiteral("Webový portál"));
    EXPECT_TRUE(tlacitko->isVisible());
    GlobAkce().RefreshActions();
    GlobAkce().BehAplikace().ZastavKontroler();
    tlacitko->trigger();
    bool portal = false;
    for (QWidget* w : QApplication::topLevelWidgets())
        portal = portal || (w->objectName() == QLatin1String("FormCfgLumraRS") && w->isVisible());
    EXPECT_TRUE(portal);

    delete okno;
    Pg(QStringLiteral("DELETE FROM TWBSYS"));
    const bool bezSystemu = Otevri().findChild<QAction*>(QStringLiteral("TBXItemLumraRS"))->isVisible();
    Pg(QStringLiteral("INSERT INTO TWBSYS (KOD_WBSYS, NAZEV_WBSYS) VALUES ('DEMO', 'Portál demonstrační firmy'); "
                      "INSERT INTO TWPROF (KOD_WBSYS_WPROF, KOD_WPROF, NAZEV_WPROF) "
                      "VALUES ('DEMO', 'VEREJNY', 'Veřejný profil')"));
    EXPECT_FALSE(bezSystemu);
}

// The object menu and "Export" stand for the shown view's commands and
// follow their state.
TEST_F(FrmModulCWTest, TheObjectMenuFollowsTheShownViewsCommands)
{
    TFormModulTest& modul = Otevri();
    IFolderView* view = modul.AktFolderView();
    ASSERT_NE(view, nullptr);
    for (const char* jmeno : {"ItMenuHistorieObjct", "ItMenuSpravceProcesu", "ItMenuAvizovat", "ItMenuVlastnObjektu"}) {
        QAction* polozka = modul.ItMenuObjektu(QLatin1String(jmeno));
        QAction* akce = view->AkceObjektu(QLatin1String(jmeno));
        ASSERT_NE(polozka, nullptr) << jmeno;
        ASSERT_NE(akce, nullptr) << jmeno;
        EXPECT_EQ(polozka->text(), akce->text()) << jmeno;
        akce->setEnabled(true);
        EXPECT_TRUE(polozka->isEnabled()) << jmeno;
        akce->setEnabled(false);
        EXPECT_FALSE(polozka->isEnabled()) << jmeno;
    }
    QAction* export_ = modul.findChild<QAction*>(QStringLiteral("ItMenuExport"));
    ASSERT_NE(export_, nullptr);
    view->ActObjExport()->setEnabled(true);
    EXPECT_TRUE(export_->isEnabled());
    // No current object: no standard document print, never a placeholder.
    EXPECT_FALSE(modul.ActTiskDokladStd()->isVisible());
    // The test view fills no view items of its own: the place stays hidden.
    EXPECT_FALSE(modul.findChild<QAction*>(QStringLiteral("ItZobrazeniFrame"))->isVisible());
}

// The documents module opens on the document folders when nothing is
// stored, and when the stored folder is all documents.
TEST_F(FrmModulCWTest, TheDocumentsModuleOpensOnTheDocumentFoldersRatherThanAllDocuments)
{
    Pg(QStringLiteral("DELETE FROM TGLIFK WHERE FORM_NAME_GLIFK = 'TFormModulDokladuTest'"));
    const auto druhVybraneho = [](const TFormModulDokladuTest& modul) {
        auto* uzel = dynamic_cast<TKTreeFolderNode*>(modul.Strom->Selected());
        return uzel ? int(uzel->Druh()) : -1;
    };
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(OtevriModul(QStringLiteral("DKL"), false));
        auto* modul = dynamic_cast<TFormModulDokladuTest*>(DejPopiskuModulu(QStringLiteral("DKL"))->Okno());
        ASSERT_NE(modul, nullptr);
        EXPECT_EQ(druhVybraneho(*modul), 23);
        modul->Strom->SelectDruhUzlu(24);
        ASSERT_EQ(druhVybraneho(*modul), 24);
        modul->ActUlozitStav()->trigger();
        modul->close();
        delete modul;
    }
    EXPECT_TRUE(Hodnota("SELECT COMP_PROP_GLIFK FROM TGLIFK WHERE FORM_NAME_GLIFK = 'TFormModulDokladuTest'")
                    .contains(QStringLiteral("FOLDER_PATH=4:")));
}

TEST_F(FrmModulCWTest, OpeningAndClosingAreLogged)
{
    TFormModulTest& modul = Otevri();
    const qint64 id = modul.IdLoguOtevreni();
    ASSERT_GT(id, 0) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(Hodnota("SELECT concat_ws('|', ID_OBJCT_OBJES, TYPE_OBJES, SUBSYS_OBJES, EXCODE_OBJES, MESSAGE_OBJES, "
                      "RESP_OBJES, ROUTINE_OBJES, DT_END_OBJES IS NULL) FROM TOBJES WHERE ID_OBJES = $1",
                      {id}),
              DejPopiskuModulu(QStringLiteral("KON"))->IdObjektu()
                  + QStringLiteral("|D|VIW|OPEN|M|1|TFormModulTest|t"));
    // A view that refuses keeps the window open and logs nothing.
    Frame(modul.AktFolderView())->Zavrit = false;
    modul.close();
    EXPECT_TRUE(modul.isVisible());
    EXPECT_EQ(Hodnota("SELECT DT_END_OBJES IS NULL FROM TOBJES WHERE ID_OBJES = $1", {id}), QStringLiteral("t"));
    Frame(modul.AktFolderView())->Zavrit = true;
    modul.close();
    EXPECT_EQ(Hodnota("SELECT DT_END_OBJES IS NULL FROM TOBJES WHERE ID_OBJES = $1", {id}), QStringLiteral("f"));
}

// A module missing from the module table is told once, however often it
// opens; its window keeps the template's caption, shows each change at
// once and logs nothing.
// The filter page serves the current view's list and class, and hides for
// a view that takes no filters.
TEST_F(FrmModulCWTest, TheFilterPanelFollowsTheCurrentView)
{
    TFormModulTest& modul = Otevri();
    modul.CasovacSync().SetInterval(0);
    ASSERT_NE(Slozka(modul, QStringLiteral("Smlouvy")), nullptr);
    TFmSeznamTest* seznam = Frame(modul.AktFolderView());
    ASSERT_NE(seznam, nullptr);
    ASSERT_NE(modul.PanelFiltry(), nullptr);
    EXPECT_EQ(modul.PanelFiltry()->QueData(), &seznam->Seznam);
    EXPECT_EQ(modul.PanelFiltry()->KodTridy(), seznam->TridaObsahu()->KodTridy());
    EXPECT_TRUE(modul.Stromy->isTabVisible(1));
    modul.ZobrazFolderView(QStringLiteral("SYS_JOURNAL"));
    seznam = Frame(modul.AktFolderView());
    seznam->ZobrazSlozku(nullptr, -1, nullptr, QStringLiteral("OB"), 28);
    EXPECT_FALSE(modul.Stromy->isTabVisible(1));
    EXPECT_EQ(modul.DejKodTridy(), QStringLiteral("OB"));
}

TEST_F(FrmModulCWTest, AModuleMissingFromTheModuleTableIsToldOnce)
{
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(OtevriModul(QStringLiteral("XYZ"), false));
        auto* mimo = dynamic_cast<TFormModulMimo*>(DejPopiskuModulu(QStringLiteral("XYZ"))->Okno());
        ASSERT_NE(mimo, nullptr);
        EXPECT_EQ(mimo->windowTitle(), QStringLiteral("Vzor pro moduly"));
        EXPECT_EQ(mimo->CasovacSync().Interval(), 0);
        EXPECT_EQ(mimo->IdLoguOtevreni(), 0);
        delete mimo;
    }
    EXPECT_EQ(Zpravy().count(QStringLiteral("Tento modul (\"XYZ\") není registrován v tabulce MODULY")), 1)
        << Zpravy().join(u'\n').toStdString();
}

TEST_F(FrmModulCWTest, TheModuleSettingsStatementsReadTheUsersOwnRows)
{
    const TKMemIniData::TPrikazy p = PrikazyNastaveniModulu(QStringLiteral("12"), QStringLiteral("KON"));
    EXPECT_EQ(p.Select, QStringLiteral("SELECT ID_UZIVA_PREUS, KOD_MOD_PREUS, KOD_SKUP_PREUS as SEKCE, KOD_VLAST_PREUS as "
                                       "VLASTNOST, CAST(USER_PREF_READ_STRING (\"KON\", KOD_SKUP_PREUS, KOD_VLAST_PREUS, "
                                       "\"\") AS VARCHAR(254)) as HODNOTA from TPREUS where ID_UZIVA_PREUS=12 and "
                                       "KOD_MOD_PREUS=\"KON\""));
    EXPECT_EQ(p.Update, QStringLiteral("update TPREUS set HODNOTA_PREUS = :PARHODNOTA where ID_UZIVA_PREUS=12 and "
                                       "KOD_MOD_PREUS=\"KON\" and KOD_SKUP_PREUS = :PARSEKCE and KOD_VLAST_PREUS = "
                                       ":PARVLASTNOST"));
    // Written through the store and read back by a fresh one.
    const QString uzivatel = TDbZakl::Current().UserLumra().IdUzivatele();
    auto zapis = TKMemIniData::Create(&Session(), PrikazyNastaveniModulu(uzivatel, QStringLiteral("KON")));
    zapis->WriteString(QStringLiteral("GLOA"), QStringLiteral("START_AGENDY"), QStringLiteral("I"));
    zapis->WriteString(QStringLiteral("GLOA"), QStringLiteral("START_AGENDY"), QStringLiteral("R"));
    auto cteni = TKMemIniData::Create(&Session(), PrikazyNastaveniModulu(uzivatel, QStringLiteral("KON")));
    EXPECT_EQ(cteni->ReadString(QStringLiteral("GLOA"), QStringLiteral("START_AGENDY"), QString()),
              QStringLiteral("R"));
    EXPECT_TRUE(Zpravy().isEmpty()) << Zpravy().join(u'\n').toStdString();
    Pg(QStringLiteral("DELETE FROM TPREUS WHERE KOD_MOD_PREUS = 'KON'"));
}

// Another session adds an object to the shown folder, renames it and
// deletes it: the list follows each change without a refresh and keeps
// its current row while that row exists.
TEST_F(FrmModulCWTest, TheListFollowsAnotherSessionsChangesOfTheShownFolder)
{
    TFormModulTest& modul = Otevri();
    modul.CasovacSync().SetInterval(0);
    ASSERT_NE(Slozka(modul, QStringLiteral("Smlouvy 2026")), nullptr);
    TFmSeznamTest* frame = Frame(modul.AktFolderView());
    ASSERT_NE(frame, nullptr);
    const QString slozka = IdObjektu(QStringLiteral("OBSLDS"), QStringLiteral("Smlouvy 2026"));
    const QString uzivatel = TDbZakl::Current().UserLumra().IdUzivatele();
    const auto pridej = [&](const char* nazev) {
        const QString id =
            Hodnota("SELECT CREATE_OBJCT('OBDMBE', $1, $2)", {QString::fromUtf8(nazev), uzivatel.toLongLong()});
        Pg(QStringLiteral("CALL Create_Vazba(%1, %2, 101)").arg(id, slozka));
        return id;
    };
    const QString prvni = pridej("Smlouva o dílo");
    ASSERT_TRUE(test::WaitUntil([&] { return frame->Nazvy().contains(QStringLiteral("Smlouva o dílo")); }))
        << frame->Nazvy().join(u',').toStdString();
    const QString druha = pridej("Smlouva o nájmu");
    ASSERT_TRUE(test::WaitUntil([&] { return frame->Nazvy().size() == 2; })) << frame->Nazvy().join(u',').toStdString();
    for (frame->Seznam.First();
         !frame->Seznam.Eof() && frame->Seznam.FieldByName(QStringLiteral("ID_OBJCT"))->AsString() != druha;)
        frame->Seznam.Next();
    ASSERT_FALSE(frame->Seznam.Eof());
    Pg(QStringLiteral("UPDATE TOBJCT SET NAZEV_OBJCT = 'Nájemní smlouva' WHERE ID_OBJCT = %1").arg(druha));
    ASSERT_TRUE(test::WaitUntil([&] {
        const QString nazev = frame->Seznam.FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString();
        return nazev == QStringLiteral("Nájemní smlouva");
    })) << frame->Nazvy().join(u',').toStdString();
    Pg(QStringLiteral("DELETE FROM TOBJCT WHERE ID_OBJCT = %1").arg(prvni));
    ASSERT_TRUE(test::WaitUntil([&] { return frame->Nazvy().size() == 1; })) << frame->Nazvy().join(u',').toStdString();
    EXPECT_EQ(frame->Seznam.FieldByName(QStringLiteral("ID_OBJCT"))->AsString(), druha);
    EXPECT_TRUE(frame->Udalosti.contains(QStringLiteral("@UK_INS_VAZBA+"))) << frame->Udalosti.join(u',').toStdString();
}

} // namespace

#include "test_FrmModulCW.moc"
