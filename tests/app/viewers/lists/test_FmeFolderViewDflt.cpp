// The default folder view over the demonstration branch: the list each
// node kind selects (run on the server), showing the same folder again, a
// search folder and back, removing one and several rows and their links,
// restoring from the bin, the deadline and urgency colours against a fixed
// day, and the column-layout commands.
#include "app/viewers/RegistrujProhlizece.h"
#include "app/viewers/lists/FmeFolderViewDflt.h"
#include "app/viewers/support/ProhlizeceFixture.h"
#include "common/Napoveda.h"
#include "common/QtPrint.h"
#include "common/WaitUntil.h"
#include "dbkit/TSQLQuovaDataSet.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/KSezDOSql.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKFilter.h"
#include "nonvisual/model/TKIniFile.h"
#include "nonvisual/model/TKMemIniData.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/model/TKVazba.h"
#include "platform/data/DataSetModel.h"
#include "platform/data/TField.h"
#include "visual/controls/KComboTreeView.h"
#include "visual/controls/KPanely.h"
#include "visual/dialogs/FrmDialogAkceHromadna.h"
#include "visual/dialogs/TDeleteDialog.h"
#include "visual/dialogs/TKRadioButtonDialog.h"
#include "visual/forms/TKForm.h"
#include "visual/grid/TKDBGrid.h"
#include "visual/grid/TKFolderNamePanel.h"
#include "visual/trees/TKTreeNode.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QStyleOptionViewItem>
#include <QTreeWidgetItem>
#include <functional>

namespace {

class FmeFolderViewDfltTest : public ProhlizeceTest {
protected:
    void SetUp() override
    {
        ProhlizeceTest::SetUp();
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
        view = std::make_unique<TFmFolderViewDflt>(nullptr);
        Seznam().BeforeOpen = [this](TDataSet*) { ++otevreni; };
        Seznam().BeforeRefresh = [this](TDataSet*) { ++otevreni; };
    }
    void TearDown() override
    {
        view.reset();
        ProhlizeceTest::TearDown();
    }

    TKWQuerySezDO& Seznam() const { return *view->GetQueSeznam(); }
    QString Kontext() const
    {
        const TKFilter* filtr = Seznam().FilterKontext.get();
        return filtr ? filtr->Vyraz() : QString();
    }
    static TKDatObjekt Objekt(const QString& id)
    {
        TKDatObjekt objekt;
        EXPECT_TRUE(objekt.Stabilizuj(id)) << id.toStdString();
        return objekt;
    }
    // A relation made as the client makes one, by the logged-in user.
    void Propoj(const QString& a, const QString& b, int typ)
    {
        Session().ProvedSQL(QStringLiteral("CALL Create_Vazba(:<IdA, :<IdB, :<IdTypu)"),
                            {SQLArgId(QStringLiteral("IdA"), a), SQLArgId(QStringLiteral("IdB"), b),
                             SQLArgInt(QStringLiteral("IdTypu"), typ)});
    }
    // A new folder of documents holding new documents, linked as the folder
    // tree links them (role 101).
    QString SlozkaSDokumenty(const QString& nazev, int pocet, QStringList* dokumenty = nullptr)
    {
        const QString slozka = NovyObjekt(QStringLiteral("OBSLDS"), nazev);
        for (int i = 0; i < pocet; ++i) {
            const QString dokument = NovyObjekt(QStringLiteral("OBDMBE"), nazev + QStringLiteral(" dokument %1").arg(i));
            Pg(QStringLiteral("INSERT INTO TDOKUM (ID_DOKUM) VALUES (%1) ON CONFLICT DO NOTHING").arg(dokument));
            Propoj(dokument, slozka, 101);
            if (dokumenty)
                *dokumenty << dokument;
        }
        return slozka;
    }
    void ZobrazDokumenty(const QString& slozka)
    {
        const TKDatObjekt objekt = Objekt(slozka);
        view->ZobrazSlozku(&objekt, 101, nullptr, QStringLiteral("OBDM"), 3);
        ASSERT_TRUE(Seznam().Active()) << Zpravy().join(u'\n').toStdString();
    }
    void OznacRadky(int pocet)
    {
        view->ItMnZobrMultiselect()->setChecked(true);
        TKDBGrid& grid = *view->Grid();
        grid.Model()->KnowAllRows();
        ASSERT_GE(grid.Model()->rowCount(), pocet);
        for (int i = 0; i < pocet; ++i)
            grid.selectionModel()->select(grid.Model()->index(i, 0),
                                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    std::unique_ptr<TFmFolderViewDflt> view;
    int otevreni = 0;
};

// Each node kind gives the list its master and its condition; the list is
// then read by the server.
TEST_F(FmeFolderViewDfltTest, EachNodeKindSelectsItsListOnTheServer)
{
    const QString smlouvy = IdObjektu(QStringLiteral("OBSLDS"), QStringLiteral("Smlouvy"));
    const QString sablona = NovyObjekt(QStringLiteral("OBDMBE"), QStringLiteral("Šablona dodávky"));
    const QString ja = TDbZakl::Current().UserLumra().IdUzivatele();
    const struct {
        quint8 druh;
        QString slozka;
        int typVazby;
        const char* trida;
        const char* uzel;
        QString master;
        int masterTyp;
        QString kontext;
        const char* popis;
    } pripady[] = {
        {3, smlouvy, 101, "OBDM", nullptr, smlouvy, 101, QString(), ""},
        {32, sablona, 101, "OBDO", nullptr, QString(), 0, QStringLiteral("ID_SABLO_OBJCT = ") + sablona,
         "Šablona dodávky"},
        {40, QString(), 100, "OBSLDK", "Intrastat", QString(), 0, QStringLiteral("IST_SLDOK"), "Intrastat"},
        {41, QString(), 100, "OBSLDK", "Intrastat - měsíce uzavřené", QString(), 0,
         QStringLiteral("IST_SLDOK and IST_UZAVREN_SLDOK"), "Intrastat - uzavřené měsíce"},
        {42, QString(), 100, "OBSLDK", "Intrastat - měsíce otevřené", QString(), 0,
         QStringLiteral("IST_SLDOK and not IST_UZAVREN_SLDOK"), "Intrastat - otevřené měsíce"},
        {43, QString(), 100, "OBSLDK", "2025", QString(), 0,
         QStringLiteral("IST_SLDOK and IST_UZAVREN_SLDOK and IST_ROK_SLDOK = 2025"),
         "Intrastat - uzavřené měsíce 2025"},
        {7, ja, 4, "OBKOEM", "Zásilky k odeslání", ja, 4, *TFmFolderView::FiltrVyberu(7), ""},
    };
    for (const auto& p : pripady) {
        VymazZpravy();
        TFmFolderViewDflt pohled(nullptr);
        TKWQuerySezDO& seznam = *pohled.GetQueSeznam();
        QTreeWidgetItem uzel(QStringList{QString::fromUtf8(p.uzel ? p.uzel : "")});
        const TKDatObjekt slozka = p.slozka.isEmpty() ? TKDatObjekt() : Objekt(p.slozka);
        // The master data has no class of the document folders' own table
        // yet, so the Intrastat lists are checked but not read.
        const bool intrastat = p.druh >= 40 && p.druh <= 43;
        if (intrastat)
            pohled.ZakazRefresh();
        pohled.ZobrazSlozku(&slozka, p.typVazby, p.uzel ? &uzel : nullptr, QString::fromLatin1(p.trida), p.druh);
        const TKFilter* kontext = seznam.FilterKontext.get();
        EXPECT_EQ(kontext ? kontext->Vyraz() : QString(), p.kontext) << int(p.druh);
        if (*p.popis) {
            EXPECT_EQ(kontext ? kontext->Popis() : QString(), QString::fromUtf8(p.popis)) << int(p.druh);
        }
        EXPECT_EQ(seznam.MasterIdObjct(), p.master) << int(p.druh);
        EXPECT_EQ(seznam.MasterTypVazby(), p.masterTyp) << int(p.druh);
        if (intrastat)
            continue;
        EXPECT_TRUE(seznam.CommandText().contains(p.kontext)) << int(p.druh) << seznam.CommandText().toStdString();
        EXPECT_TRUE(seznam.Active()) << int(p.druh) << Zpravy().join(u'\n').toStdString();
        EXPECT_TRUE(Zpravy().isEmpty()) << int(p.druh) << Zpravy().join(u'\n').toStdString();
    }
}

// The strip above the list names the folder by its whole path.
// A wider window widens the list, not the quick view beside it: at 900 px
// the list keeps most of the width.
TEST_F(FmeFolderViewDfltTest, TheListTakesTheWidthBesideTheQuickView)
{
    auto* souhrn = new QWidget;
    souhrn->setMinimumWidth(260);
    view->PanelBocni()->layout()->addWidget(souhrn);
    view->resize(900, 500);
    view->show();
    view->PanelBocni()->show();
    QApplication::processEvents();
    const int seznam = view->Grid()->width();
    const int nahled = view->PanelBocni()->width();
    EXPECT_GE(seznam, 900 - 260 - 40);
    view->resize(1400, 500);
    QApplication::processEvents();
    EXPECT_EQ(view->PanelBocni()->width(), nahled);
    EXPECT_EQ(view->Grid()->width(), seznam + 500);
}

TEST_F(FmeFolderViewDfltTest, TheFolderStripShowsTheFoldersPath)
{
    const TKDatObjekt slozka = Objekt(IdObjektu(QStringLiteral("OBSLDS"), QStringLiteral("Smlouvy 2026")));
    view->ZobrazSlozku(&slozka, 101, nullptr, QStringLiteral("OBDM"), 3);
    view->FolderNamePanel()->Obnov();
    EXPECT_EQ(test::Napoveda(*view->FolderNamePanel()->FolderLabel()), QStringLiteral("Dokumenty\nSmlouvy\nSmlouvy 2026"))
        << Zpravy().join(u'\n').toStdString();
    EXPECT_TRUE(Zpravy().isEmpty()) << Zpravy().join(u'\n').toStdString();
}

// A node that is no folder ("Veškeré ...") names the list in the strip, a
// folder chosen after it and before it its own name.
TEST_F(FmeFolderViewDfltTest, TheFolderStripNamesANodeThatIsNoFolder)
{
    const TKDatObjekt smlouvy = Objekt(IdObjektu(QStringLiteral("OBSLDS"), QStringLiteral("Smlouvy")));
    TKTreeFolderNode vse(&Session());
    vse.SetDruh(1);
    vse.SetKodTridy(QStringLiteral("OBSLDS"));
    vse.setText(0, QStringLiteral("Veškeré dokumenty"));
    const TKDatObjekt zadna;
    const struct {
        const TKDatObjekt* slozka;
        int typVazby;
        QTreeWidgetItem* uzel;
        quint8 druh;
        const char* text;
    } kroky[] = {
        {&smlouvy, 101, nullptr, 3, "Smlouvy"},
        {&zadna, 0, &vse, 1, "Veškeré dokumenty"},
        {&smlouvy, 101, nullptr, 3, "Smlouvy"},
    };
    for (const auto& k : kroky) {
        view->ZobrazSlozku(k.slozka, k.typVazby, k.uzel, QStringLiteral("OBDM"), k.druh);
        view->FolderNamePanel()->Obnov();
        EXPECT_EQ(view->FolderNamePanel()->FolderText(), QString::fromUtf8(k.text));
    }
    EXPECT_TRUE(Zpravy().isEmpty()) << Zpravy().join(u'\n').toStdString();
}

// The year of an Intrastat node goes into the condition only as a number.
TEST_F(FmeFolderViewDfltTest, AnIntrastatYearThatIsNoNumberIsRefused)
{
    QTreeWidgetItem uzel(QStringList{QStringLiteral("2025 or true")});
    const TKDatObjekt zadna;
    EXPECT_THROW(view->ZobrazSlozku(&zadna, 100, &uzel, QStringLiteral("OBSLDK"), 43), ExceptLumravia);
    EXPECT_FALSE(Seznam().Active());
    EXPECT_FALSE(Kontext().contains(QStringLiteral("or true")));
    // The refused node leaves the view able to show the next one.
    EXPECT_EQ(view->PocetZakazuRefresh(), 0);
    uzel.setText(0, QStringLiteral("2024"));
    view->ZakazRefresh();
    view->ZobrazSlozku(&zadna, 100, &uzel, QStringLiteral("OBSLDK"), 43);
    EXPECT_EQ(Kontext(), "IST_SLDOK and IST_UZAVREN_SLDOK and IST_ROK_SLDOK = 2024");
}

// The same folder, class and relation type again reads nothing; mail and
// Intrastat kinds always read their list again.
TEST_F(FmeFolderViewDfltTest, TheSameFolderAgainReadsNothingExceptMailAndIntrastat)
{
    const QString smlouvy = IdObjektu(QStringLiteral("OBSLDS"), QStringLiteral("Smlouvy"));
    const TKDatObjekt slozka = Objekt(smlouvy);
    view->ZobrazSlozku(&slozka, 101, nullptr, QStringLiteral("OBDM"), 3);
    ASSERT_TRUE(Seznam().Active());
    otevreni = 0;
    view->ZobrazSlozku(&slozka, 101, nullptr, QStringLiteral("OBDM"), 3);
    EXPECT_EQ(otevreni, 0);
    view->ZobrazSlozku(&slozka, 105, nullptr, QStringLiteral("OBDM"), 3);
    EXPECT_GT(otevreni, 0) << "another relation type";

    const QString ja = TDbZakl::Current().UserLumra().IdUzivatele();
    const TKDatObjekt uzivatel = Objekt(ja);
    const TKDatObjekt zadna;
    QTreeWidgetItem rok(QStringList{QStringLiteral("2026")});
    const struct {
        const TKDatObjekt* slozka;
        int typVazby;
        QTreeWidgetItem* uzel;
        const char* trida;
        quint8 druh;
    } vzdy[] = {{&uzivatel, 4, nullptr, "OBKOEM", 8}, {&zadna, 100, &rok, "OBSLDK", 43}};
    // The Intrastat list is not read (see above): the lock keeps it closed.
    for (const auto& p : vzdy) {
        if (p.druh == 43)
            view->ZakazRefresh();
        view->ZobrazSlozku(p.slozka, p.typVazby, p.uzel, QString::fromLatin1(p.trida), p.druh);
        const QString kontext = Kontext();
        otevreni = 0;
        Seznam().SetFilterKontext(nullptr);
        view->ZobrazSlozku(p.slozka, p.typVazby, p.uzel, QString::fromLatin1(p.trida), p.druh);
        EXPECT_EQ(Kontext(), kontext) << int(p.druh) << " shown again";
        if (p.druh != 43) {
            EXPECT_GT(otevreni, 0) << int(p.druh);
        }
    }
}

// A kind-1 node whose preference is not "I" leaves its list closed.
TEST_F(FmeFolderViewDfltTest, AnAllObjectsNodeLoadsByThePreference)
{
    TKMemIniData* preference = TDbZakl::Current().UserLumra().Preference();
    ASSERT_TRUE(preference);
    TKTreeFolderNode uzel(&Session());
    uzel.SetDruh(1);
    uzel.SetKodTridy(QStringLiteral("OBSLDS"));
    const TKDatObjekt zadna;
    for (const char* hodnota : {"A", "I"}) {
        preference->WriteString(QStringLiteral("TREE"), QStringLiteral("NODE_ALL_") + DejKodTridyUzlu(&uzel),
                                QString::fromLatin1(hodnota));
        TFmFolderViewDflt pohled(nullptr);
        pohled.ZobrazSlozku(&zadna, 0, &uzel, QStringLiteral("OBDM"), 1);
        EXPECT_EQ(pohled.GetQueSeznam()->Active(), *hodnota == 'I') << hodnota;
    }
}

// A search folder lists its own class with the class choice off and no
// urgency; the ordinary folder after it gets back the class chosen before.
TEST_F(FmeFolderViewDfltTest, ASearchFolderAndBackRestoresTheChosenClass)
{
    const QString hledane = NovyObjekt(QStringLiteral("OBSLVS"), QStringLiteral("Hledané osoby"));
    Pg(QStringLiteral("INSERT INTO TSLVYH (ID_SLVYH, ID_TRIDY_OBSAHU_SLVYH) VALUES (%1, (SELECT ID_SMTRI FROM TSMTRI "
                      "WHERE KOD_TRIDY_SMTRI = 'OBSUOS')) ON CONFLICT (ID_SLVYH) DO UPDATE SET ID_TRIDY_OBSAHU_SLVYH "
                      "= EXCLUDED.ID_TRIDY_OBSAHU_SLVYH")
           .arg(hledane));
    const TKDatObjekt kontakty = Objekt(IdObjektu(QStringLiteral("OBSLDS"), QStringLiteral("Smlouvy")));
    view->show();
    view->ZobrazSlozku(&kontakty, 101, nullptr, QStringLiteral("OBSU"), 3);
    view->SetKodTridyObsahAktual(QStringLiteral("OBSUOR"));
    ASSERT_EQ(view->TridaObsahu()->KodTridy(), "OBSUOR");
    EXPECT_TRUE(view->ComboTridy()->isEnabled());

    const TKDatObjekt vyhledavaci = Objekt(hledane);
    view->ZobrazSlozku(&vyhledavaci, 0, nullptr, QStringLiteral("OBSU"), 3);
    EXPECT_EQ(view->TridaObsahu()->KodTridy(), "OBSUOS");
    EXPECT_EQ(view->PamatovanyKodTridy(), "OBSUOR");
    EXPECT_FALSE(view->ComboTridy()->isEnabled());
    EXPECT_FALSE(view->LabelNalehavost()->isVisible());
    EXPECT_TRUE(Seznam().Active()) << Zpravy().join(u'\n').toStdString();

    view->ZobrazSlozku(&kontakty, 101, nullptr, QStringLiteral("OBSU"), 3);
    EXPECT_EQ(view->TridaObsahu()->KodTridy(), "OBSUOR");
    EXPECT_EQ(view->PamatovanyKodTridy(), "");
    EXPECT_TRUE(view->ComboTridy()->isEnabled());
    EXPECT_TRUE(view->LabelNalehavost()->isVisible());
}

// After a sort and a filter the window is told the row the list stands on
// now, and nothing once the filter emptied the list.
TEST_F(FmeFolderViewDfltTest, TheWindowIsToldTheCurrentRowAfterASortAndAFilter)
{
    const QString slozka = SlozkaSDokumenty(QStringLiteral("Řazení"), 3);
    // What the window was told last: the title it shows.
    QString titulek = QStringLiteral("(nothing told)");
    TKHostitelFolderView hostitel;
    hostitel.OnZmenaAktObjektu = [&] {
        const TKDatObjekt* objekt = view->GetAktObj();
        titulek = objekt ? objekt->Nazev() : QString();
    };
    view->PripojHostitele(hostitel);
    ZobrazDokumenty(slozka);
    view->show();
    QApplication::processEvents();
    TKDBGrid& grid = *view->Grid();
    const int nazev = grid.ColumnByFieldName(QStringLiteral("NAZEV_OBJCT"));
    ASSERT_GE(nazev, 0);
    const QString prvni = QStringLiteral("Řazení dokument 0");
    const QString posledni = QStringLiteral("Řazení dokument 2");
    auto napis = [&](QChar znak) {
        grid.ZpracujZnak(znak);
        grid.NastavNazevZacina();
    };
    const struct {
        const char* krok;
        std::function<void()> proved;
        std::function<QString()> radek;
    } kroky[] = {
        {"sorted", [&] { grid.Setrid(nazev, false); }, [&] { return grid.StavTrideni(nazev) == 2 ? posledni : prvni; }},
        {"sorted back", [&] { grid.Setrid(nazev, false); },
         [&] { return grid.StavTrideni(nazev) == 2 ? posledni : prvni; }},
        {"filtered", [&] { napis(u'Ř'); }, [&] { return grid.StavTrideni(nazev) == 2 ? posledni : prvni; }},
        {"emptied", [&] { napis(u'#'); }, [] { return QString(); }},
    };
    for (const auto& k : kroky) {
        SCOPED_TRACE(k.krok);
        k.proved();
        QApplication::processEvents();
        const QString radek = k.radek();
        EXPECT_EQ(titulek, radek);
        // The grid reads the filtered list's page when it gets to it.
        const auto aktualni = [&] { return grid.Model()->index(grid.currentIndex().row(), nazev).data().toString(); };
        if (!radek.isEmpty()) {
            EXPECT_TRUE(test::WaitUntil([&] { return aktualni() == radek; }, 5000)) << aktualni().toStdString();
        }
    }
    EXPECT_TRUE(Seznam().IsEmpty());
    EXPECT_TRUE(Zpravy().isEmpty()) << Zpravy().join(u'\n').toStdString();
}

// The user's sort goes on to the next folder and, through the module
// window's settings, to the view of the next start.
TEST_F(FmeFolderViewDfltTest, TheSortIsKeptAcrossFoldersAndARestart)
{
    const QString prvni = SlozkaSDokumenty(QStringLiteral("Alfa"), 3);
    const QString druha = SlozkaSDokumenty(QStringLiteral("Beta"), 3);
    TKIniFile nastaveni;
    view->NactiIni(nastaveni, QStringLiteral("OBDM"));
    ZobrazDokumenty(prvni);
    TKDBGrid& grid = *view->Grid();
    const int nazev = grid.ColumnByFieldName(QStringLiteral("NAZEV_OBJCT"));
    ASSERT_GE(nazev, 0);
    // Ascending, then descending: a sort the server refused ends the case,
    // not the suite's time.
    for (int klik = 0; klik < 3 && grid.StavTrideni(nazev) != 2; ++klik)
        grid.Setrid(nazev, false);
    ASSERT_EQ(grid.StavTrideni(nazev), 2) << Zpravy().join(u'\n').toStdString();
    const QString razeni = Seznam().Order();
    EXPECT_EQ(view->RazeniUzivatele(), razeni);
    EXPECT_EQ(Seznam().AktObjekt->Nazev(), QStringLiteral("Alfa dokument 2"));

    ZobrazDokumenty(druha);
    EXPECT_EQ(Seznam().Order(), razeni);
    EXPECT_EQ(grid.StavTrideni(nazev), 2);
    EXPECT_EQ(Seznam().AktObjekt->Nazev(), QStringLiteral("Beta dokument 2"));

    view->UlozIni(nastaveni);
    view = std::make_unique<TFmFolderViewDflt>(nullptr);
    view->NactiIni(nastaveni, QStringLiteral("OBDM"));
    ZobrazDokumenty(prvni);
    EXPECT_EQ(Seznam().Order(), razeni);
    EXPECT_EQ(Seznam().AktObjekt->Nazev(), QStringLiteral("Alfa dokument 2"));
    EXPECT_TRUE(Zpravy().isEmpty()) << Zpravy().join(u'\n').toStdString();
}

// New objects are not offered in the InBox, the mailboxes and the three
// system folders.
TEST_F(FmeFolderViewDfltTest, NewObjectsAreWithheldWhereTheyDoNotBelong)
{
    const QString smlouvy = IdObjektu(QStringLiteral("OBSLDS"), QStringLiteral("Smlouvy"));
    const struct {
        QString slozka;
        int typVazby;
        bool lze;
    } pripady[] = {{smlouvy, 101, true}, {smlouvy, 171, false}, {smlouvy, 4, false}, {smlouvy, 5, false},
                   {QStringLiteral("14497"), 101, false}, {QStringLiteral("469259"), 101, false}};
    for (const auto& p : pripady) {
        view->SlozkaObjekt()->Clear();
        view->SlozkaObjekt()->SetId(p.slozka);
        Seznam().SetMasterTypVazby(p.typVazby);
        EXPECT_EQ(view->LzeVkladat(), p.lze) << p.slozka.toStdString() << " " << p.typVazby;
    }
}

// One row: the delete commands are the base's; several marked rows: the
// batch delete removes every marked object.
TEST_F(FmeFolderViewDfltTest, OneAndSeveralRowsDeleted)
{
    QStringList dokumenty;
    const QString slozka = SlozkaSDokumenty(QStringLiteral("Mazání"), 3, &dokumenty);
    ZobrazDokumenty(slozka);
    EXPECT_EQ(view->PocetVybranych(), 1);
    const QString prvni = Seznam().AktObjekt->Id();
    runner->Odpovez(mrOk);
    view->ActDelObjektExecute();
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TOBJCT WHERE ID_OBJCT = $1", {prvni.toLongLong()}), "0")
        << Zpravy().join(u'\n').toStdString();
    view->ActDelViceObjektuExecute();
    EXPECT_TRUE(Zpravy().join(u'\n').contains(QStringLiteral("Nelze mazat více objektů.")));

    OznacRadky(2);
    EXPECT_EQ(view->PocetVybranych(), 2);
    runner->OnZobrazeno = [](QDialog& okno) {
        auto* davka = dynamic_cast<TFormDialogAkceHromadna*>(&okno);
        ASSERT_TRUE(davka);
        EXPECT_TRUE(davka->windowTitle().startsWith(QStringLiteral("Dávkové mazání"))) << davka->windowTitle().toStdString();
        davka->BtnDelAllClick();
    };
    runner->Odpovez(mrOk);
    view->ActDelObjektExecute();
    runner->OnZobrazeno = nullptr;
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TOBJCT WHERE ID_OBJCT = ANY($1::bigint[])",
                      {QStringLiteral("{%1}").arg(dokumenty.join(u','))}),
              "0")
        << Zpravy().join(u'\n').toStdString();
}

// Several marked rows lose their links to the folder after the user says
// yes; the objects stay.
TEST_F(FmeFolderViewDfltTest, SeveralRowsUnlinkedAfterTheQuestion)
{
    QStringList dokumenty;
    const QString slozka = SlozkaSDokumenty(QStringLiteral("Odpojení"), 3, &dokumenty);
    ZobrazDokumenty(slozka);
    OznacRadky(3);
    dialog->Odpovedi.push_back(mrNo);
    view->ActDelVicePropojeniExecute();
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TVAZBY WHERE ID_B_VAZBY = $1", {slozka.toLongLong()}), "3");
    ASSERT_FALSE(dialog->Zpravy.empty());
    EXPECT_TRUE(dialog->Zpravy.back().Text.startsWith(
        QStringLiteral("Počet vybraných objektů: 3\r\n\r\nChcete opravdu zrušit propojení těchto objektů\r\nk ")))
        << dialog->Zpravy.back().Text.toStdString();

    OznacRadky(3);
    dialog->Odpovedi.push_back(mrYes);
    view->ActDelVicePropojeniExecute();
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TVAZBY WHERE ID_B_VAZBY = $1", {slozka.toLongLong()}), "0")
        << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TOBJCT WHERE ID_OBJCT = ANY($1::bigint[])",
                      {QStringLiteral("{%1}").arg(dokumenty.join(u','))}),
              "3");
}

// Consignments in another user's mailbox cannot be taken out of it: their
// links are counted and told, and stay.
TEST_F(FmeFolderViewDfltTest, ConsignmentsOfAnotherUsersMailboxAreCountedAndKept)
{
    const QString jiny = Hodnota("SELECT ID_UZIVA FROM TUZIVA WHERE WBLOGNM_UZIVA = 'demoucetni'");
    QStringList maily;
    for (int i = 0; i < 2; ++i) {
        maily << NovyObjekt(QStringLiteral("OBKOEM"), QStringLiteral("Zásilka účetní %1").arg(i));
        Pg(QStringLiteral("INSERT INTO TEMAIL (ID_EMAIL) VALUES (%1) ON CONFLICT DO NOTHING").arg(maily.back()));
        Propoj(maily.back(), jiny, 4);
    }
    const TKDatObjekt uzivatel = Objekt(jiny);
    view->ZobrazSlozku(&uzivatel, 4, nullptr, QStringLiteral("OBKOEM"), 0);
    ASSERT_TRUE(Seznam().Active()) << Zpravy().join(u'\n').toStdString();
    OznacRadky(2);
    dialog->Odpovedi.push_back(mrYes);
    view->ActDelVicePropojeniExecute();
    EXPECT_TRUE(Zpravy().join(u'\n').contains(QStringLiteral("Počet propojení, která nelze z důvodu odstranit : 2")))
        << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TVAZBY WHERE ID_B_VAZBY = $1 AND ID_ROLES_VAZBY = 4 AND DT_VALID_VAZBY IS "
                      "NULL AND ID_A_VAZBY = ANY($2::bigint[])",
                      {jiny.toLongLong(), QStringLiteral("{%1}").arg(maily.join(u','))}),
              "2");
}

// In a mix, the other links of another user's mailbox go and the
// consignments' stay, counted and told.
TEST_F(FmeFolderViewDfltTest, AMixOfLinksLosesAllButTheConsignments)
{
    const QString jiny = Hodnota("SELECT ID_UZIVA FROM TUZIVA WHERE WBLOGNM_UZIVA = 'demoucetni'");
    const QString mail = NovyObjekt(QStringLiteral("OBKOEM"), QStringLiteral("Zásilka ve směsi"));
    Pg(QStringLiteral("INSERT INTO TEMAIL (ID_EMAIL) VALUES (%1) ON CONFLICT DO NOTHING").arg(mail));
    Propoj(mail, jiny, 4);
    const QString dokument = NovyObjekt(QStringLiteral("OBDMBE"), QStringLiteral("Dokument ve směsi"));
    // An ordinary link of an object to a user, as an agenda may define one.
    Pg(QStringLiteral("INSERT INTO TROLES (ID_ROLES, KOD_ROLES, NAZEV_ROLES, NAZEV_A_ROLES, NAZEV_B_ROLES, "
                      "TRIDA_A_ROLES, TRIDA_B_ROLES, SYSTEM_ROLES, KEEP_ELADR_ROLES) VALUES (9150, 'TSTU', "
                      "'Objekt uživatele', 'Objekt', 'Uživatel', 'OB', 'OBSUOSUZ', false, false) ON CONFLICT DO NOTHING"));
    Propoj(dokument, jiny, 9150);
    const TKDatObjekt uzivatel = Objekt(jiny);
    view->ZobrazSlozku(&uzivatel, 0, nullptr, QStringLiteral("OB"), 0);
    ASSERT_TRUE(Seznam().Active()) << Zpravy().join(u'\n').toStdString();
    TKDBGrid& grid = *view->Grid();
    view->ItMnZobrMultiselect()->setChecked(true);
    grid.Model()->KnowAllRows();
    // The grid follows the list's moves: the rows are marked after they are found.
    std::vector<int> radky;
    for (int radek = 0; radek < grid.Model()->rowCount(); ++radek) {
        grid.Model()->GotoRow(radek);
        const QString id = Seznam().AktObjekt->Id();
        if (id == mail || id == dokument)
            radky.push_back(radek);
    }
    grid.clearSelection();
    for (int radek : radky)
        grid.selectionModel()->select(grid.Model()->index(radek, 0),
                                      QItemSelectionModel::Select | QItemSelectionModel::Rows);
    ASSERT_EQ(view->PocetVybranych(), 2);
    dialog->Odpovedi.push_back(mrYes);
    view->ActDelVicePropojeniExecute();
    EXPECT_TRUE(Zpravy().join(u'\n').contains(QStringLiteral("Počet propojení, která nelze z důvodu odstranit : 1")))
        << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TVAZBY WHERE ID_A_VAZBY = $1 AND ID_B_VAZBY = $2",
                      {dokument.toLongLong(), jiny.toLongLong()}),
              "0");
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TVAZBY WHERE ID_A_VAZBY = $1 AND DT_VALID_VAZBY IS NULL",
                      {mail.toLongLong()}),
              "1");
}

// The bin's rows come back by ending their bin relation; other rows are
// refused with the relation named.
TEST_F(FmeFolderViewDfltTest, RestoringFromTheBinEndsTheBinRelation)
{
    const QString ja = TDbZakl::Current().UserLumra().IdUzivatele();
    const QString odpad = NovyObjekt(QStringLiteral("OBDMBE"), QStringLiteral("Vyhozený dokument"));
    Propoj(odpad, ja, 177);
    Pg(QStringLiteral("UPDATE TOBJCT SET DELETED_OBJCT = true WHERE ID_OBJCT = %1").arg(odpad));
    const TKDatObjekt uzivatel = Objekt(ja);
    view->ZobrazSlozku(&uzivatel, 177, nullptr, QStringLiteral("OB"), 29);
    ASSERT_TRUE(Seznam().Active()) << Zpravy().join(u'\n').toStdString();
    ASSERT_TRUE(Seznam().Locate(QStringLiteral("ID_OBJCT"), odpad.toLongLong(), {}))
        << Zpravy().join(u'\n').toStdString();
    view->FolderViewPopupMenu()->popup({0, 0});
    EXPECT_TRUE(view->KActQueObnovit()->isVisible());
    view->FolderViewPopupMenu()->hide();
    dialog->Odpovedi.push_back(mrYes);
    view->KActQueObnovitExecute();
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TVAZBY WHERE ID_A_VAZBY = $1 AND ID_ROLES_VAZBY = 177", {odpad.toLongLong()}),
              "0")
        << Zpravy().join(u'\n').toStdString();

    ZobrazDokumenty(SlozkaSDokumenty(QStringLiteral("Neobnovitelné"), 1));
    VymazZpravy();
    view->KActQueObnovitExecute();
    EXPECT_TRUE(Zpravy().join(u'\n').contains(
        QStringLiteral("Objekt nelze obnovit, druh propojení není \"Objekt je v koši\"")))
        << Zpravy().join(u'\n').toStdString();
}

// Deadlines against a fixed day: red once past, fuchsia within the warning
// days, nothing for a row without a stage or at the final one.
TEST(FmeFolderViewDfltBarvy, DeadlineAndUrgencyColours)
{
    const QDate dnes(2026, 12, 19);
    const QColor cervena(255, 0, 0);
    const QColor fuchsie(255, 0, 255);
    const struct {
        QVariant etapa;
        QVariant termin;
        int dny;
        QColor barva;
    } terminy[] = {
        {7, QDateTime(QDate(2026, 12, 18), QTime(23, 59)), 1, cervena},
        {7, QDateTime(QDate(2026, 12, 19), QTime(0, 0)), 1, fuchsie},
        {7, QDateTime(QDate(2026, 12, 19), QTime(0, 0)), 0, QColor()},
        {7, QDateTime(QDate(2026, 12, 20), QTime(8, 0)), 1, QColor()},
        {7, QDateTime(QDate(2026, 12, 20), QTime(8, 0)), 2, fuchsie},
        {QVariant(), QDateTime(QDate(2026, 12, 1), QTime(0, 0)), 1, QColor()},
        {qint64(999999999), QDateTime(QDate(2026, 12, 1), QTime(0, 0)), 1, QColor()},
        {7, QVariant(), 1, QColor()},
    };
    for (const auto& t : terminy)
        EXPECT_EQ(TFmFolderViewDflt::BarvaTerminu(dnes, t.etapa, t.termin, t.dny), t.barva)
            << t.termin.toString().toStdString() << " " << t.dny;

    const struct {
        QVariant stav;
        QColor barva;
    } nalehavosti[] = {{0, cervena},       {1, QColor(0, 0, 255)}, {2, QColor(0, 0, 0)},
                       {3, QColor(128, 128, 128)}, {4, QColor()},  {QVariant(), QColor()}};
    for (const auto& n : nalehavosti)
        EXPECT_EQ(TFmFolderViewDflt::BarvaNalehavosti(n.stav), n.barva) << n.stav.toString().toStdString();
}

// The layouts are a folder's: elsewhere the commands only say so; clearing
// every user's layout empties the folder's stored one.
TEST_F(FmeFolderViewDfltTest, ColumnLayoutsNeedAFolder)
{
    const QString ja = TDbZakl::Current().UserLumra().IdUzivatele();
    const TKDatObjekt uzivatel = Objekt(ja);
    view->ZobrazSlozku(&uzivatel, 171, nullptr, QStringLiteral("OB"), 5);
    view->MnItSloupceSaveClick();
    view->MnItSloupceClearClick();
    const QStringList zpravy = Zpravy();
    EXPECT_TRUE(zpravy.contains(QStringLiteral("Nelze uložit, toto není složka"))) << zpravy.join(u'\n').toStdString();
    EXPECT_TRUE(zpravy.contains(QStringLiteral("Nelze smazat, toto není složka"))) << zpravy.join(u'\n').toStdString();

    const QString slozka = SlozkaSDokumenty(QStringLiteral("Sloupce"), 1);
    ZobrazDokumenty(slozka);
    view->MnItSloupceSaveClick();
    EXPECT_NE(Hodnota("SELECT PORADI_SLOUPCU_SLOZK FROM TSLOZK WHERE ID_SLOZK = $1", {slozka.toLongLong()}), "");
    dialog->Odpovedi.push_back(mrYes);
    view->MnItSloupceClearAllClick();
    EXPECT_EQ(Hodnota("SELECT PORADI_SLOUPCU_SLOZK IS NULL FROM TSLOZK WHERE ID_SLOZK = $1", {slozka.toLongLong()}),
              "t")
        << Zpravy().join(u'\n').toStdString();
}


// A folder's stored layout is applied each time the folder is shown: the
// list reads it with the folder's order and the grid takes that text once;
// the list opened again for the same folder reads it anew, so a layout
// stored meanwhile is the one shown.
TEST_F(FmeFolderViewDfltTest, AFoldersStoredLayoutIsAppliedAtEachShowing)
{
    const QString slozka = SlozkaSDokumenty(QStringLiteral("Rozložení"), 1);
    const QString jina = SlozkaSDokumenty(QStringLiteral("Jiné rozložení"), 1);
    ZobrazDokumenty(slozka);
    TKDBGrid& grid = *view->Grid();
    const QStringList sloupce = grid.VsechnySloupce();
    ASSERT_GE(sloupce.size(), 3);
    // Every column named, the field first: none keeps its place before it.
    // Another user's long section comes first: the text is read whole.
    QString jiny = QStringLiteral("[JINY_UZIVATEL]\r\n");
    for (int i = 0; i < 30; ++i)
        jiny += QStringLiteral("POLE_%1_OBJCT=%2\r\n").arg(i).arg(50 + i);
    ASSERT_GT(jiny.size(), 300);
    const auto uloz = [&](const QString& pole, int sirka) {
        QString text = jiny + QStringLiteral("[GLOBAL]\r\n%1=%2\r\n").arg(pole).arg(sirka);
        for (const QString& sloupec : sloupce)
            if (sloupec != pole)
                text += sloupec + QStringLiteral("=100\r\n");
        Pg(QStringLiteral("UPDATE TSLOZK SET PORADI_SLOUPCU_SLOZK = '%1' WHERE ID_SLOZK = %2").arg(text, slozka));
    };
    const auto prvni = [&](const QString& pole, int sirka) {
        const int sloupec = grid.ColumnByFieldName(pole);
        ASSERT_GE(sloupec, 0) << pole.toStdString();
        EXPECT_EQ(grid.horizontalHeader()->visualIndex(sloupec), 0) << pole.toStdString();
        EXPECT_EQ(grid.SirkaSloupce(pole), sirka) << pole.toStdString();
    };
    uloz(sloupce.last(), 77);
    ZobrazDokumenty(jina);
    ZobrazDokumenty(slozka);
    prvni(sloupce.last(), 77);
    // The same folder under another relation type: the list opens again
    // without taking the folder anew.
    uloz(sloupce[1], 66);
    const TKDatObjekt objekt = Objekt(slozka);
    view->ZobrazSlozku(&objekt, 105, nullptr, QStringLiteral("OBDM"), 3);
    ASSERT_TRUE(Seznam().Active()) << Zpravy().join(u'\n').toStdString();
    // Its list may have other columns, which keep their places: the widths
    // tell which layout it took.
    EXPECT_EQ(grid.SirkaSloupce(sloupce[1]), 66);
    EXPECT_EQ(grid.SirkaSloupce(sloupce.last()), 100);
}

} // namespace

namespace {

// The notice command is offered on the InBox's rows only, while the notice
// is read; it marks the notice unread on the server.
TEST_F(FmeFolderViewDfltTest, ANoticeIsMarkedUnreadOnlyWhileRead)
{
    const QString ja = TDbZakl::Current().UserLumra().IdUzivatele();
    const QString dokument = NovyObjekt(QStringLiteral("OBDMBE"), QStringLiteral("Avizovaný dokument"));
    Propoj(dokument, ja, 171);
    const QString vazba = Hodnota("SELECT ID_VAZBY FROM TVAZBY WHERE ID_A_VAZBY = $1 AND ID_ROLES_VAZBY = 171",
                                  {dokument.toLongLong()});
    Pg(QStringLiteral("INSERT INTO TVAAVI (ID_VAAVI, OTEVRENO_VAAVI) VALUES (%1, true)").arg(vazba));
    const TKDatObjekt uzivatel = Objekt(ja);
    view->ZobrazSlozku(&uzivatel, 171, nullptr, QStringLiteral("OB"), 5);
    ASSERT_TRUE(Seznam().Locate(QStringLiteral("ID_OBJCT"), dokument.toLongLong(), {}))
        << Zpravy().join(u'\n').toStdString();
    auto nabidni = [this] {
        view->KXSubMnPopUpPopup();
        return std::pair{view->ActMarkAsUnread()->isVisible(), view->ActMarkAsUnread()->isEnabled()};
    };
    EXPECT_EQ(nabidni(), std::pair(true, true));
    view->ActMarkAsUnread()->trigger();
    EXPECT_EQ(Hodnota("SELECT OTEVRENO_VAAVI FROM TVAAVI WHERE ID_VAAVI = $1", {vazba.toLongLong()}), "f")
        << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(nabidni(), std::pair(true, false));

    ZobrazDokumenty(SlozkaSDokumenty(QStringLiteral("Bez avíz"), 1));
    EXPECT_FALSE(nabidni().first);
}

// With several marked rows the popup's "Odstranit" offers the commands for
// all of them, named by the InBox where it is one; the dialog's choice of
// the objects deletes them all.
TEST_F(FmeFolderViewDfltTest, SeveralMarkedRowsGetTheirOwnRemoveCommands)
{
    QStringList dokumenty;
    ZobrazDokumenty(SlozkaSDokumenty(QStringLiteral("Více řádků"), 2, &dokumenty));
    view->KXSubMnPopUpPopup();
    EXPECT_EQ(view->ItMenuOdstranit()->menu(), view->SubMnOdstranit());
    OznacRadky(2);
    view->KXSubMnPopUpPopup();
    EXPECT_EQ(view->ItMenuOdstranit()->menu(), view->SubMnOdstranVice());
    EXPECT_EQ(view->ActDelVicePropojeni()->text(), "Odstranit propojení všech označ.objektů s ...");
    EXPECT_EQ(view->ActDelViceObjektu()->text(), "Odstranit ZCELA všechny označené objekty ...");

    QString titulek;
    QStringList polozky;
    runner->OnZobrazeno = [&](QDialog& okno) {
        if (auto* volba = dynamic_cast<TRadioButtonForm*>(&okno)) {
            titulek = volba->windowTitle();
            polozky = volba->RadioGroup()->Items();
        } else if (auto* davka = dynamic_cast<TFormDialogAkceHromadna*>(&okno)) {
            davka->BtnDelAllClick();
        }
    };
    runner->PridejOdpoved({mrOk, 0});
    runner->Odpovez(mrOk);
    view->ActDelDialogExecute();
    runner->OnZobrazeno = nullptr;
    EXPECT_EQ(titulek, "Odstranit objekty/propojení");
    ASSERT_EQ(polozky.size(), 2);
    EXPECT_EQ(polozky[0], "Zvolené objekty");
    EXPECT_TRUE(polozky[1].startsWith(QStringLiteral("Propojení zvolených objektů s "))) << polozky[1].toStdString();
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TOBJCT WHERE ID_OBJCT = ANY($1::bigint[])",
                      {QStringLiteral("{%1}").arg(dokumenty.join(u','))}),
              "0")
        << Zpravy().join(u'\n').toStdString();
}

} // namespace

namespace {

// Every folder without a view of its own gets the default one.
TEST_F(FmeFolderViewDfltTest, TheDefaultViewIsRegisteredForEveryCode)
{
    RegistrujProhlizece();
    for (const char* kod : {"*", "OBSLDS", "SYS_5"}) {
        TKPopiskaFolderView* popiska = DejPopiskuFolderView(QString::fromLatin1(kod));
        ASSERT_TRUE(popiska) << kod;
        EXPECT_EQ(popiska->NazevTridyOkna(), "TFMFOLDERVIEWDFLT") << kod;
        IFolderView* pohled = popiska->VytvorFrame()(nullptr);
        std::unique_ptr<QWidget> ramec(pohled->Ramec());
        EXPECT_TRUE(qobject_cast<TFmFolderViewDflt*>(ramec.get())) << kod;
    }
}

} // namespace

namespace {

// The list paints each row's cells by its link's urgency: an ended link
// grey, a valid one black; the current cell keeps its colours.
TEST_F(FmeFolderViewDfltTest, RowsArePaintedByTheirLinksUrgency)
{
    QStringList dokumenty;
    const QString slozka = SlozkaSDokumenty(QStringLiteral("Barvy"), 2, &dokumenty);
    Pg(QStringLiteral("UPDATE TVAZBY SET DT_VALID_VAZBY = now() - interval '1 day' WHERE ID_A_VAZBY = %1")
           .arg(dokumenty[0]));
    ZobrazDokumenty(slozka);
    view->SetNalehavost(u'3');
    view->RefreshData();
    TKDBGrid& grid = *view->Grid();
    grid.Model()->KnowAllRows();
    ASSERT_EQ(grid.Model()->rowCount(), 2) << Zpravy().join(u'\n').toStdString();
    ASSERT_GE(grid.ColumnByFieldName(QStringLiteral("STAT_AKT_VAZBY")), 0);
    const int nazev = grid.ColumnByFieldName(QStringLiteral("NAZEV_OBJCT"));
    ASSERT_GE(nazev, 0);
    grid.setCurrentIndex(grid.Model()->index(0, grid.ColumnByFieldName(QStringLiteral("STAT_AKT_VAZBY"))));
    // The cells share the grid's palette; another palette is coloured anew,
    // its other colours kept.
    const auto barvy = [&](const QColor& pozadi) {
        QPalette paleta;
        paleta.setColor(QPalette::Text, QColor(1, 2, 3));
        paleta.setColor(QPalette::Base, pozadi);
        QStringList vysledek;
        for (int radek = 0; radek < 2; ++radek) {
            QStyleOptionViewItem volby;
            volby.palette = paleta;
            const QModelIndex index = grid.Model()->index(radek, nazev);
            grid.OnCustomDrawCell(index, volby);
            vysledek << index.data().toString() + u'=' + volby.palette.color(QPalette::Text).name() + u'/' +
                            volby.palette.color(QPalette::Base).name();
        }
        vysledek.sort();
        return vysledek;
    };
    EXPECT_EQ(barvy(QColor(4, 5, 6)), QStringList({QStringLiteral("Barvy dokument 0=#808080/#040506"),
                                                   QStringLiteral("Barvy dokument 1=#000000/#040506")}));
    EXPECT_EQ(barvy(QColor(7, 8, 9)), QStringList({QStringLiteral("Barvy dokument 0=#808080/#070809"),
                                                   QStringLiteral("Barvy dokument 1=#000000/#070809")}));

    QStyleOptionViewItem aktualni;
    aktualni.palette.setColor(QPalette::Text, QColor(1, 2, 3));
    grid.OnCustomDrawCell(grid.currentIndex(), aktualni);
    EXPECT_EQ(aktualni.palette.color(QPalette::Text), QColor(1, 2, 3));
}


// The former statement of a folder's list of any relation type: the two
// sides of the master compared row by row by a union, the far object chosen
// by a CASE, and the rights function asked for every row.
QString DrivejsiPrikaz(QChar nalehavost)
{
    const QString podminky = QStringLiteral(
        "\"OB\" and ( ID_ROLES_VAZBY <> 171 and ID_ROLES_VAZBY <> 182 and ID_ROLES_VAZBY <> 226 and ID_ROLES_VAZBY "
        "<> 225 )") + PodminkaNalehavosti(nalehavost);
    return QStringLiteral(
               "SELECT ID_VAZBY, ID_OBJCT, ID_OBJCT_VAZBY, NAZEV_TYPU_VAZBY, STAT_AKT_VAZBY from\r\n"
               "( SELECT ( case when ID_A_VAZBY = :PAR_MASTER_ID then ID_B_VAZBY else ID_A_VAZBY end) as "
               "ID_OBJCT_VAZBY,\r\n"
               "    ( case when ID_A_VAZBY = :PAR_MASTER_ID then ( SELECT NAZEV_A_ROLES from TROLES where ID_ROLES = "
               "ID_ROLES_VAZBY ) else ( SELECT NAZEV_B_ROLES from TROLES where ID_ROLES = ID_ROLES_VAZBY ) end ) as "
               "NAZEV_TYPU_VAZBY,\r\n")
           + SloupecStavuVazby()
           + QStringLiteral(",\r\n    TVAZBY.* from\r\n"
                            "  ( SELECT * from\r\n     (SELECT * from TVAZBY where ID_A_VAZBY = :PAR_MASTER_ID and "
                            "TRIDA_B_VAZBY .= ")
           + podminky
           + QStringLiteral(")\r\n      union\r\n     (SELECT * from TVAZBY where ID_B_VAZBY = :PAR_MASTER_ID and "
                            "TRIDA_A_VAZBY .= ")
           + podminky
           + QStringLiteral(")\r\n  ) TVAZBY) TVAZBY,\r\n"
                            "(SELECT ID_OBJCT from TOBJCT where (not SABLONA_OBJCT) and (not DELETED_OBJCT) and "
                            "Pravo_Objct_Uziv(ID_OBJCT, \"R\")) O\r\n"
                            "where ID_OBJCT = ID_OBJCT_VAZBY");
}

// The relations as the list's columns give them, sorted.
QStringList RadkyVazeb(TDataSet& data)
{
    QStringList radky;
    for (data.First(); !data.Eof(); data.Next()) {
        QStringList radek;
        for (const char* pole : {"ID_VAZBY", "ID_OBJCT", "ID_OBJCT_VAZBY", "NAZEV_TYPU_VAZBY", "STAT_AKT_VAZBY"})
            radek << data.FieldByName(QLatin1String(pole))->AsString();
        radky << radek.join(u'|');
    }
    radky.sort();
    return radky;
}

// The list of a folder reads the rows its former statement read, for the
// administrator and for a plain user: objects on either side of the folder,
// the folder's relation with itself once, an object only the administrator
// may read (the server leaves it out for the plain user), and a search
// folder over the folder.
TEST_F(FmeFolderViewDfltTest, AFoldersListReadsTheRowsOfItsFormerStatement)
{
    const QString slozka = NovyObjekt(QStringLiteral("OBSLDS"), QStringLiteral("Obě strany"));
    const QString naA = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Složka na straně A"));
    const QString naB = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Složka na straně B"));
    const QString skryta = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Jen pro správce"));
    Vazba(101, naA, slozka);
    Vazba(101, slozka, naB);
    Vazba(101, slozka, slozka);
    const QString skrytaVazba = Vazba(101, skryta, slozka);
    Pg(QStringLiteral("UPDATE TOBJCT SET ID_OWNGRP_OBJCT = NULL, PRAVA_OTH_OBJCT = '' WHERE ID_OBJCT = %1").arg(skryta));
    const QString hledana = NovyObjekt(QStringLiteral("OBSLVS"), QStringLiteral("Hledané v obou stranách"));
    Pg(QStringLiteral("INSERT INTO TSLVYH (ID_SLVYH, ID_TRIDY_OBSAHU_SLVYH, ID_MASTER_SLVYH, DRUH_MASTER_SLVYH, "
                      "NALEHAVOST_SLVYH) VALUES (%1, (SELECT ID_SMTRI FROM TSMTRI WHERE KOD_TRIDY_SMTRI = 'OB'), %2, "
                      "'XX', '3') ON CONFLICT (ID_SLVYH) DO UPDATE SET ID_TRIDY_OBSAHU_SLVYH = "
                      "EXCLUDED.ID_TRIDY_OBSAHU_SLVYH, ID_MASTER_SLVYH = EXCLUDED.ID_MASTER_SLVYH, DRUH_MASTER_SLVYH "
                      "= 'XX', NALEHAVOST_SLVYH = '3'")
           .arg(hledana, slozka));

    for (const char* login : {"DEMOSPRAVCE", "DEMOOBCHODNIK"}) {
        SCOPED_TRACE(login);
        if (login != std::string_view("DEMOSPRAVCE")) {
            view.reset();
            Prihlas(QString::fromLatin1(login));
            view = std::make_unique<TFmFolderViewDflt>(nullptr);
        }
        const bool spravce = login == std::string_view("DEMOSPRAVCE");
        for (const QString& id : {slozka, hledana}) {
            const TKDatObjekt objekt = Objekt(id);
            view->ZobrazSlozku(&objekt, 0, nullptr, QStringLiteral("OB"), 3);
            ASSERT_TRUE(Seznam().Active()) << Zpravy().join(u'\n').toStdString();
            ASSERT_TRUE(Seznam().MaMastera);
            const QStringList radky = RadkyVazeb(Seznam());
            EXPECT_EQ(radky.size(), spravce ? 4 : 3) << radky.join(u'\n').toStdString();
            EXPECT_EQ(radky.filter(skrytaVazba + u'|').size(), spravce ? 1 : 0);
            TKCteni drivejsi(&Session(), DrivejsiPrikaz(Seznam().MasterNalehavost()),
                             {SQLArgId(QStringLiteral("PAR_MASTER_ID"), slozka)});
            EXPECT_EQ(RadkyVazeb(drivejsi.Data()), radky);
        }
    }
}

} // namespace
