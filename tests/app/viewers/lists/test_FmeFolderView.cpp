// The folder content frame over the demonstration branch: the class switch,
// the selection modes run on the server, the urgency, the refresh lock, the
// quick view of an object's text and the caption of the unlink command.
#include "app/viewers/lists/FmeFolderView.h"
#include "app/viewers/summary/FramRP.h"
#include "app/viewers/support/ProhlizeceFixture.h"
#include "common/QtPrint.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKFilter.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/model/TKVazba.h"
#include "platform/data/TDataSource.h"
#include "visual/actions/TKActCinnost.h"
#include "visual/bars/TKXItemAkce.h"
#include "visual/dialogs/TDeleteDialog.h"
#include "visual/forms/KModalRunner.h"
#include "visual/trees/TKTreeNode.h"

#include <QAction>
#include <QFileDialog>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextBrowser>
#include <optional>

namespace {

// A folder view with a list, a quick-view panel and, when a test gives
// them, its own current object and link.
class TFmFolderViewTest : public TFmFolderView {
public:
    explicit TFmFolderViewTest(TKSQLConnection& session)
        : TFmFolderView(nullptr, QStringLiteral("TEST"))
    {
        Seznam.SetConnection(&session);
        DsSeznam()->SetDataSet(&Seznam);
    }
    ~TFmFolderViewTest() override { DsSeznam()->SetDataSet(nullptr); }

    QWidget* DejPanelNahledu() override { return &Panel; }
    TKVazba* GetVazba() override { return Vazba ? &*Vazba : TFmFolderView::GetVazba(); }
    TKDatObjekt* GetAktObj() override { return Objekt ? &*Objekt : TFmFolderView::GetAktObj(); }

    TKWQuerySezDO Seznam;
    QWidget Panel;
    std::optional<TKVazba> Vazba;
    std::optional<TKDatObjekt> Objekt;
};

class FmeFolderViewTest : public ProhlizeceTest {
protected:
    void SetUp() override
    {
        ProhlizeceTest::SetUp();
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
        view = std::make_unique<TFmFolderViewTest>(Session());
        view->OnZmenaTridy = [this] { ++zmenTridy; };
    }
    void TearDown() override
    {
        view.reset();
        ProhlizeceTest::TearDown();
    }
    QString Kontext() const
    {
        const TKFilter* filtr = view->Seznam.FilterKontext.get();
        return filtr ? filtr->Vyraz() : QString();
    }

    std::unique_ptr<TFmFolderViewTest> view;
    int zmenTridy = 0;
};

TEST_F(FmeFolderViewTest, AViewWithoutItsFolderViewCodeCannotBeMade)
{
    try {
        TFmFolderView bezKodu(nullptr, QString());
        FAIL() << "made without a code";
    } catch (const ExceptLumravia& e) {
        EXPECT_EQ(e.Routine(), "Create");
        EXPECT_TRUE((e.MsgStd() + e.Message()).contains(
            QStringLiteral("Programátor nezavolal v TFmFolderViewXxxx.Create přiřazení do FFolderCode")))
            << e.MsgStd().toStdString();
    }
}

// Each folder-tree node kind puts its condition on the list, and the list
// with it is read by the server; kinds without one leave the filter empty.
TEST_F(FmeFolderViewTest, EachSelectionModeFiltersTheListOnTheServer)
{
    const struct {
        quint8 rezim;
        const char* trida;
        const char* vyraz;
    } pripady[] = {
        {7, "OBKOEM", "(SELECT STAV_EMAIL from TEMAIL where ID_EMAIL = ID_OBJCT) > 0"},
        {8, "OBKOEM", "(SELECT STAV_EMAIL from TEMAIL where ID_EMAIL = ID_OBJCT) = 0"},
        {10, "OBKOEM", "(SELECT SPAM_EMAIL from TEMAIL where ID_EMAIL = ID_OBJCT) =  true"},
        {11, "OBKOEM", "(SELECT SPAM_EMAIL from TEMAIL where ID_EMAIL = ID_OBJCT) <> true"},
        {12, "OBKOEM", ""},
        {32, "OBSLDK", "(SELECT DODAVKA_SLDOK from TSLDOK where ID_SLDOK = ID_OBJCT)"},
        {0, "OBSUOR", ""},
        {9, "OBKOEM", ""},
    };
    for (const auto& p : pripady) {
        EXPECT_EQ(TFmFolderView::FiltrVyberu(p.rezim).value_or(QStringLiteral("<none>")),
                  p.rezim == 12 || *p.vyraz ? QString::fromUtf8(p.vyraz) : QStringLiteral("<none>"))
            << int(p.rezim);
        TFmFolderViewTest pohled(Session());
        pohled.ZobrazSlozku(nullptr, 0, nullptr, QString::fromLatin1(p.trida), p.rezim);
        const TKFilter* filtr = pohled.Seznam.FilterKontext.get();
        EXPECT_EQ(filtr ? filtr->Vyraz() : QString(), QString::fromUtf8(p.vyraz)) << int(p.rezim);
        EXPECT_NO_THROW(pohled.RefreshData()) << int(p.rezim);
        EXPECT_TRUE(pohled.Seznam.Active()) << int(p.rezim) << Zpravy().join(u'\n').toStdString();
    }
}

// The demonstration users have no root folder of their own for products or
// for mail: the node of their own folders lists none of the class's objects,
// which the node of all of them lists.
TEST_F(FmeFolderViewTest, TheNodeOfTheUsersOwnFoldersWithoutHisRootListsNothing)
{
    for (const TKFolderType druh : {TKFolderType(22), TKFolderType(6)}) {
        TKTreeFolderNode uzel(&Session());
        uzel.SetDruh(druh);
        ASSERT_EQ(uzel.IdObjektu(), QString()) << int(druh);
        ASSERT_GT(uzel.RoleVazby(), 0) << int(druh);
        const QString obsah = DejKodTridyUzlu(&uzel);
        TFmFolderViewTest vlastni(Session());
        vlastni.ZobrazSlozku(nullptr, uzel.RoleVazby(), &uzel, obsah, quint8(druh));
        vlastni.RefreshData();
        ASSERT_TRUE(vlastni.Seznam.Active()) << int(druh) << Zpravy().join(u'\n').toStdString();
        EXPECT_TRUE(vlastni.Seznam.IsEmpty()) << int(druh);

        TFmFolderViewTest vse(Session());
        vse.ZobrazSlozku(nullptr, 0, nullptr, obsah, 1);
        vse.RefreshData();
        ASSERT_TRUE(vse.Seznam.Active()) << int(druh);
        EXPECT_FALSE(vse.Seznam.IsEmpty()) << int(druh) << obsah.toStdString();
    }
}

// The first folder of a class keeps its selection although the class switch
// clears the filters; a later folder of the same class keeps the user's
// filters and changes only the selection.
TEST_F(FmeFolderViewTest, TheSelectionOutlivesTheClassSwitchAndTheSameClassKeepsTheFilters)
{
    view->ZobrazSlozku(nullptr, 0, nullptr, QStringLiteral("OBKOEM"), 7);
    EXPECT_EQ(Kontext(), *TFmFolderView::FiltrVyberu(7));
    EXPECT_EQ(zmenTridy, 1);
    EXPECT_TRUE(view->Seznam.Active());

    TKFilter uzivatelsky;
    uzivatelsky.SetVyraz(QStringLiteral("ID_OBJCT > 0"));
    view->Seznam.SetFilterUziv(&uzivatelsky);
    view->ZobrazSlozku(nullptr, 0, nullptr, QStringLiteral("OBKOEM"), 10);
    EXPECT_EQ(Kontext(), *TFmFolderView::FiltrVyberu(10));
    EXPECT_EQ(view->Seznam.FilterUziv->Vyraz(), "ID_OBJCT > 0");
    EXPECT_EQ(zmenTridy, 1);

    view->ZobrazSlozku(nullptr, 0, nullptr, QStringLiteral("OBSUOR"), 0);
    EXPECT_TRUE(TKFilter::JePrazdny(view->Seznam.FilterUziv.get()));
    EXPECT_EQ(Kontext(), QString());
    EXPECT_EQ(view->TridaObsahu()->KodTridy(), "OBSUOR");
    EXPECT_EQ(zmenTridy, 2);
}

// Only descendants of the base class may be listed; a code that shares the
// first letters but is shorter is outside as well.
TEST_F(FmeFolderViewTest, AClassOutsideTheBaseClassIsToldAndTheListKeepsItsClass)
{
    view->SetKodTridyObsahZaklad(QStringLiteral("OBSU"));
    view->SetKodTridyObsahAktual(QStringLiteral("OBSUOR"));
    ASSERT_EQ(view->TridaObsahu()->KodTridy(), "OBSUOR");
    EXPECT_EQ(zmenTridy, 2);
    for (const char* mimo : {"OBDO", "OBS", "OB"}) {
        VymazZpravy();
        view->SetKodTridyObsahAktual(QString::fromLatin1(mimo));
        EXPECT_EQ(view->TridaObsahu()->KodTridy(), "OBSUOR") << mimo;
        EXPECT_TRUE(Zpravy().join(u'\n').contains(QStringLiteral("Pokus o přepnutí KodTridyObsahZaklad=\"") +
                                                  QString::fromLatin1(mimo) +
                                                  QStringLiteral("\" mimo potomky druhu KodTridyObsahZaklad=\"OBSU\"")))
            << mimo << Zpravy().join(u'\n').toStdString();
    }
    EXPECT_EQ(zmenTridy, 2);
}

TEST_F(FmeFolderViewTest, AfterTheSelectionTheUrgencyIsTwoWhateverItWas)
{
    view->Seznam.SetMasterNalehavost(u'1');
    view->NastavVyber(0);
    EXPECT_EQ(view->DejNalehavost(), u'2');

    view->DsSeznam()->SetDataSet(nullptr);
    EXPECT_EQ(view->DejNalehavost(), u'2');
    view->SetNalehavost(u'1');
    EXPECT_EQ(view->Seznam.MasterNalehavost(), u'2');
}

TEST_F(FmeFolderViewTest, TheRefreshLockNeverGoesBelowZero)
{
    EXPECT_TRUE(view->PovolRefresh());
    EXPECT_TRUE(view->PovolRefresh());
    EXPECT_EQ(view->PocetZakazuRefresh(), 0);
    EXPECT_TRUE(view->Seznam.RefrPovolen);

    view->ZakazRefresh();
    view->ZakazRefresh();
    EXPECT_FALSE(view->PovolRefresh());
    EXPECT_FALSE(view->Seznam.RefrPovolen);
    EXPECT_TRUE(view->PovolRefresh());
    EXPECT_TRUE(view->Seznam.RefrPovolen);
    EXPECT_TRUE(view->PovolRefresh());
    EXPECT_EQ(view->PocetZakazuRefresh(), 0);

    // One lock taken after the excess releases is released by one call.
    view->ZakazRefresh();
    EXPECT_TRUE(view->PovolRefresh());
    EXPECT_TRUE(view->Seznam.RefrPovolen);
}

// The unlink command names the user's own InBox on his notice links only.
TEST_F(FmeFolderViewTest, TheUnlinkCaptionNamesOnlyTheUsersOwnInBox)
{
    const QString ja = TDbZakl::Current().UserLumra().IdUzivatele();
    const QString jiny = ja + u'0';
    const struct {
        int typ;
        QString stranaB;
        const char* titulek;
        const char* napoveda;
    } pripady[] = {
        {171, ja, "Odstranit z mého InBoxu (Alt+Del)", ""},
        {171, jiny, "Odstranit propojení (Alt+Del)", "Odstranit propojení se souvisejícím objektem"},
        {105, ja, "Odstranit propojení (Alt+Del)", "Odstranit propojení se souvisejícím objektem"},
    };
    for (const auto& p : pripady) {
        view->Vazba.emplace(&Session());
        view->Vazba->SetIdTypu(p.typ);
        view->Vazba->SetIdB(p.stranaB);
        view->RefrEnabAkce();
        EXPECT_EQ(view->ActDelPropojeni()->text(), QString::fromUtf8(p.titulek)) << p.typ;
        EXPECT_EQ(view->ActDelPropojeni()->statusTip(), QString::fromUtf8(p.napoveda)) << p.typ;
    }
}

// The text quick view shows plain text in the memo, HTML in the HTML view,
// and a mail's HTML by its plain text.
TEST_F(FmeFolderViewTest, TheTextQuickViewShowsEachFormInItsControl)
{
    const QString dokument = NovyObjekt(QStringLiteral("OBDMBE"), QStringLiteral("Náhled textu"));
    const QString mail = NovyObjekt(QStringLiteral("OBKOEM"), QStringLiteral("Náhled mailu"));
    Pg(QStringLiteral("INSERT INTO TEMAIL (ID_EMAIL, PLAIN_TXT_EMAIL) VALUES (%1, 'Prostý text mailu') "
                      "ON CONFLICT (ID_EMAIL) DO UPDATE SET PLAIN_TXT_EMAIL = EXCLUDED.PLAIN_TXT_EMAIL")
           .arg(mail));
    Pg(QStringLiteral("UPDATE TOBJCT SET TEXT_FORM_OBJCT = 'H', TEXT_OBJCT = '<p>HTML mailu</p>' WHERE ID_OBJCT = %1")
           .arg(mail));
    view->Panel.resize(300, 200);

    Pg(QStringLiteral("UPDATE TOBJCT SET TEXT_FORM_OBJCT = 'T', TEXT_OBJCT = 'Prostý text' WHERE ID_OBJCT = %1")
           .arg(dokument));
    view->ZobrazTextObjektu(dokument);
    ASSERT_TRUE(view->Memo());
    EXPECT_EQ(view->Memo()->toPlainText(), "Prostý text");
    EXPECT_TRUE(view->Memo()->isReadOnly());

    Pg(QStringLiteral("UPDATE TOBJCT SET TEXT_FORM_OBJCT = 'H', TEXT_OBJCT = '<p>Tučný <b>text</b></p>' "
                      "WHERE ID_OBJCT = %1")
           .arg(dokument));
    view->ZobrazTextObjektu(dokument);
    ASSERT_TRUE(view->HtmlEdit());
    EXPECT_EQ(view->HtmlEdit()->objectName(), "KHTMLEdit");
    EXPECT_EQ(view->HtmlEdit()->toPlainText(), "Tučný text");
    EXPECT_FALSE(view->HtmlEdit()->isHidden());
    EXPECT_TRUE(view->Memo()->isHidden());

    view->ZobrazTextObjektu(mail);
    EXPECT_EQ(view->Memo()->toPlainText(), "Prostý text mailu");
    EXPECT_FALSE(view->Memo()->isHidden());
    EXPECT_TRUE(view->HtmlEdit()->isHidden());

    view->ZobrazTextObjektu(QString());
    EXPECT_EQ(view->Memo()->toPlainText(), "");
    EXPECT_EQ(view->HtmlEdit()->toPlainText(), "");
}

// The summary mode shows the current object in a cached summary frame; the
// text mode drops the cache.
TEST_F(FmeFolderViewTest, TheSummaryModeUsesTheCacheAndTheTextModeDropsIt)
{
    view->Objekt.emplace();
    ASSERT_TRUE(view->Objekt->Stabilizuj(IdObjektu(QStringLiteral("OBSUOR"), QStringLiteral("Modrásek s.r.o."))))
        << Zpravy().join(u'\n').toStdString();
    view->SetRezimNahledu(krnSouhrn);
    ASSERT_TRUE(view->CacheSouhrnu());
    EXPECT_EQ(view->CacheSouhrnu()->Kapacita(), 20);
    EXPECT_EQ(view->CacheSouhrnu()->Rodic(), &view->Panel);
    ASSERT_TRUE(view->CacheSouhrnu()->DejAktObjekt());
    EXPECT_EQ(view->CacheSouhrnu()->DejAktObjekt()->Id(), view->Objekt->Id());

    view->SetRezimNahledu(krnText);
    EXPECT_FALSE(view->CacheSouhrnu());
    view->SetRezimNahledu(krnZadny);
    EXPECT_TRUE(view->Panel.isHidden());
    EXPECT_EQ(view->GetRezimNahledu(), krnZadny);
}

} // namespace

namespace {

// The delete command removes the object after the user confirms and reads
// the list again; a delete the server refuses reaches the user.
TEST_F(FmeFolderViewTest, DeletingTheCurrentObjectConfirmedRemovesItAndAFailureIsTold)
{
    const QString id = NovyObjekt(QStringLiteral("OBSUOS"), QStringLiteral("Karel Odstraněný"));
    view->Seznam.SetKodTridy(QStringLiteral("OBSUOS"));
    view->Seznam.Open();
    view->Objekt.emplace();
    ASSERT_TRUE(view->Objekt->Stabilizuj(id)) << Zpravy().join(u'\n').toStdString();
    runner->Odpovez(mrOk);
    view->ActDelObjektExecute();
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TOBJCT WHERE ID_OBJCT = $1", {id.toLongLong()}), "0")
        << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(view->DelDialog()->Volba(), 1);

    VymazZpravy();
    runner->Odpovez(mrOk);
    view->ActDelObjektExecute();
    EXPECT_FALSE(Zpravy().isEmpty());
}

} // namespace

namespace {

// The related-new commands ask for a viewer of a new object linked to the
// current one: a mail (not modal) to a contact without a relation, a call by
// type 176, the others by 105; a chosen subclass
// is created in the shown folder by the folder's link type.
TEST_F(FmeFolderViewTest, NewObjectRequestsCarryTheClassTheLinkAndTheOtherSide)
{
    view->Objekt.emplace();
    ASSERT_TRUE(view->Objekt->Stabilizuj(IdObjektu(QStringLiteral("OBSUOR"), QStringLiteral("Modrásek s.r.o."))));
    struct TOtevreni {
        quint8 rezim;
        QString kodTridy;
        int typVazby;
        QString idProti;
        bool modalne;
    };
    std::vector<TOtevreni> otevreni;
    view->OnOtevriProhlizec = [&](TKZadostOprohlizec& zadost, bool modalne) {
        otevreni.push_back({zadost.GetRezim(), zadost.DejKodTridy(), zadost.Vazba() ? zadost.Vazba()->IdTypu() : -1,
                            zadost.MasterObjekt() ? zadost.MasterObjekt()->Id() : QString(), modalne});
    };
    view->RefrEnabAkce();
    view->KActQueInsZprava()->trigger();
    view->KActQueInsHovor()->trigger();
    view->KActQueInsDokum()->trigger();
    view->KActQueInsPostaBezna()->trigger();
    view->NastavVyber(105);
    view->NewObjSubMnPrimo(QStringLiteral("OBSUOS"));
    const QString firma = view->Objekt->Id();
    const struct {
        const char* kodTridy;
        int typVazby;
        QString idProti;
        bool modalne;
    } ocekavane[] = {
        {"OBKOEM", 0, firma, false}, {"OBKOHV", 176, firma, true},    {"OBDMBE", 105, firma, true},
        {"OBKOBP", 105, firma, true}, {"OBSUOS", 105, QString(), true},
    };
    ASSERT_EQ(otevreni.size(), std::size(ocekavane));
    for (std::size_t i = 0; i < otevreni.size(); ++i) {
        EXPECT_EQ(otevreni[i].rezim, 4) << i;
        EXPECT_EQ(otevreni[i].kodTridy, QString::fromLatin1(ocekavane[i].kodTridy)) << i;
        EXPECT_EQ(otevreni[i].typVazby, ocekavane[i].typVazby) << i;
        EXPECT_EQ(otevreni[i].idProti, ocekavane[i].idProti) << i;
        EXPECT_EQ(otevreni[i].modalne, ocekavane[i].modalne) << i;
    }
}

} // namespace

namespace {

// "Vlastnosti propojení" is enabled by a link with an id and named after
// its type: task and calendar links their own.
TEST_F(FmeFolderViewTest, TheLinkPropertiesCommandIsNamedAfterTheLinkType)
{
    const struct {
        const char* id;
        int typ;
        bool povoleno;
        const char* titulek;
    } pripady[] = {
        {"", 172, false, "Vlastnosti propojení"},
        {"1", 172, true, "Vlastnosti zařazení do úkolů"},
        {"1", 182, true, "Vlastnosti propojení do kalendáře"},
        {"1", 105, true, "Vlastnosti propojení"},
    };
    for (const auto& p : pripady) {
        view->Vazba.emplace(&Session());
        view->Vazba->SetId(QString::fromLatin1(p.id));
        view->Vazba->SetIdTypu(p.typ);
        view->KXSubMnPopUpPopup();
        EXPECT_EQ(view->ActUkazPropojeni()->isEnabled(), p.povoleno) << p.id << p.typ;
        EXPECT_EQ(view->ActUkazPropojeni()->text(), QString::fromUtf8(p.titulek)) << p.id << p.typ;
    }
}

// The row's export offers the definitions of its class whose condition
// holds for it, and an object without any is told so.
TEST_F(FmeFolderViewTest, TheExportOffersTheClassDefinitionsOrTellsThereAreNone)
{
    Pg(QStringLiteral("DELETE FROM TDEFPR WHERE ID_DEFPR LIKE 'TFVE%'"));
    Pg(QStringLiteral("INSERT INTO TDEFPR (ID_DEFPR, KOD_TRIDY_DEFPR, NAZEV_DEFPR, TYP_DEFPR, PORADI_DEFPR, "
                      "QVNM_POHLED_DEFPR, EXP_TYPE_DEFPR, FNM_EXT_DEFPR, ENAB_EXPR_DEFPR) VALUES "
                      "('TFVE1', 'OBSUOS', 'Test osoby', 4, 1, 'Pkvs_faktura', 'D', 'XML', NULL), "
                      "('TFVE2', 'OBSUOS', 'Test nikdy', 4, 2, 'Pkvs_faktura', 'D', 'XML', 'ID_OBJCT < 0')"));
    view->Objekt.emplace();
    ASSERT_TRUE(view->Objekt->Stabilizuj(NovyObjekt(QStringLiteral("OBSUOS"), QStringLiteral("Eva Exportovaná"))))
        << Zpravy().join(u'\n').toStdString();
    view->RefrEnabAkce();
    EXPECT_TRUE(view->ActObjExport()->isEnabled());
    QStringList filtry;
    runner->OnZobrazeno = [&](QDialog& okno) {
        if (auto* dialog = qobject_cast<QFileDialog*>(&okno))
            filtry = dialog->nameFilters();
    };
    runner->Odpovez(mrCancel);
    view->ActObjExport()->trigger();
    runner->OnZobrazeno = nullptr;
    EXPECT_EQ(filtry.filter(QStringLiteral("Test ")), QStringList{QStringLiteral("Test osoby (*.XML)")});

    Pg(QStringLiteral("DELETE FROM TDEFPR WHERE ID_DEFPR LIKE 'TFVE%'"));
    view->Objekt.emplace();
    ASSERT_TRUE(view->Objekt->Stabilizuj(NovyObjekt(QStringLiteral("OBPCTS"), QStringLiteral("Úkol bez exportu"))));
    VymazZpravy();
    view->ActObjExport()->trigger();
    EXPECT_TRUE(Zpravy().join(u'\n').contains(QStringLiteral("Pro tento druh objektu není určen žádný druh exportu")))
        << Zpravy().join(u'\n').toStdString();
}

// The registered activities stand in the popup and learn the current row;
// the hidden ones serve only the module window's menu.
// The viewer command follows the row's object as the user may reach it;
// its question comes with the activities' rights (sent past the statement
// trace), and it says what the object's own question says.
TEST_F(FmeFolderViewTest, TheViewerCommandFollowsTheRowsRightInTheActivitiesStatement)
{
    view.reset();
    Prihlas(QStringLiteral("DEMOOBCHODNIK"));
    view = std::make_unique<TFmFolderViewTest>(Session());
    const QString id = NovyObjekt(QStringLiteral("OBSUOS"), QStringLiteral("Jan Prohlížený"));
    const auto prava = [&](const char* skupiny) {
        Pg(QStringLiteral("UPDATE TOBJCT SET PRAVA_GRP_OBJCT = '%1', PRAVA_OTH_OBJCT = '' WHERE ID_OBJCT = %2")
               .arg(QLatin1String(skupiny), id));
    };
    prava("R");
    view->Objekt.emplace();
    ASSERT_TRUE(view->Objekt->Stabilizuj(id));
    QStringList odeslane;
    Session().OnTraceSQL = [&](const QString& prikaz) { odeslane << prikaz; };
    for (const auto& [skupiny, smi] : {std::pair{"R", true}, {"", false}}) {
        SCOPED_TRACE(skupiny);
        prava(skupiny);
        odeslane.clear();
        view->RefrEnabAkce();
        EXPECT_FALSE(odeslane.join(u'\n').contains(QStringLiteral("Has_update_privil"), Qt::CaseInsensitive))
            << odeslane.join(u'\n').toStdString();
        EXPECT_EQ(view->ActProhlizec()->isEnabled(), smi);
        EXPECT_EQ(view->Objekt->JeDostupny(), smi) << "its own question";
        EXPECT_TRUE(odeslane.join(u'\n').contains(QStringLiteral("Has_update_privil"), Qt::CaseInsensitive))
            << "asked alone, the right is a statement of its own";
    }
    Session().OnTraceSQL = nullptr;
    view->Objekt.reset();
    view->RefrEnabAkce();
    EXPECT_FALSE(view->ActProhlizec()->isEnabled()) << "no row";
}

TEST_F(FmeFolderViewTest, TheObjectActivitiesFollowTheCurrentRow)
{
    for (const char* jmeno : {"ItMenuHistorieObjct", "ItMenuSpravceProcesu", "ItMenuAvizovat", "ItMenuVlastnObjektu"}) {
        ASSERT_NE(view->AkceObjektu(QLatin1String(jmeno)), nullptr) << jmeno;
        EXPECT_TRUE(view->AkceObjektu(QLatin1String(jmeno))->isVisible()) << jmeno;
        EXPECT_TRUE(view->FolderViewPopupMenu()->actions().contains(view->AkceObjektu(QLatin1String(jmeno)))) << jmeno;
    }
    EXPECT_FALSE(view->AkceObjektu(QStringLiteral("ItMenuNastavJazyk"))->isVisible());
    view->Objekt.emplace();
    ASSERT_TRUE(view->Objekt->Stabilizuj(NovyObjekt(QStringLiteral("OBSUOS"), QStringLiteral("Jan Historický"))));
    view->RefrEnabAkce();
    auto* historie = static_cast<TKXItemAkce*>(view->AkceObjektu(QStringLiteral("ItMenuHistorieObjct")));
    const auto* cinnost = static_cast<const TKActCinnost*>(historie->Akce());
    ASSERT_NE(cinnost->AktObjekt(), nullptr);
    EXPECT_EQ(cinnost->AktObjekt()->Id(), view->Objekt->Id());
}

} // namespace
