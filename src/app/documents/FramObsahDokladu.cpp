#include "app/documents/FramObsahDokladu.h"

#include "app/accounting/FrmDialogRozdelCastkuDoObdobi.h"
#include "app/accounting/FrmRadekDokladu.h"
#include "app/documents/FramQuickRadek.h"
#include "app/documents/FrmRadekDokladuBanVyp.h"
#include "app/documents/FrmRadekDokladuKursRozdil.h"
#include "app/documents/FrmRadekDokladuPokl.h"
#include "app/documents/model/KRadkyDokladu.h"
#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KSystemUtils.h"
#include "nonvisual/framework/TKBaseUser.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKIniFile.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/queries/TKWQueryObsah.h"
#include "nonvisual/queries/TKWQueryRadekObsahu.h"
#include "nonvisual/queries/TKWQueryTridaDokla.h"
#include "platform/AppContext.h"
#include "platform/Exception.h"
#include "platform/UserInteraction.h"
#include "platform/data/DataSetModel.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "visual/controls/KPageControl.h"
#include "visual/grid/KRozlozeniSloupcu.h"
#include "visual/grid/TKDBGrid.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScrollBar>
#include <QKeyEvent>
#include <QMenu>
#include <QStyleOptionViewItem>
#include <QTabWidget>
#include <QTreeWidget>
#include <QToolBar>
#include <QVBoxLayout>
#include <QScopeGuard>

namespace {

// The session's global settings and the user's messages, without the main
// data module (the gallery and tests have none).
TKGlobInfo* GlobObsahu()
{
    return dynamic_cast<TKGlobInfo*>(DejGlobInfo());
}

int InfoObsahu(const QString& text, const QString& idObjct = QString(), const QString& nazev = QString())
{
    TKBaseUser* user = DejKSQLConnection()->UserLumra();
    return user ? user->MsgInfo(text, idObjct, mbOK, 0, kve_Mala, nazev) : mrOk;
}

int DotazObsahu(const QString& text, const QString& idObjct = QString(), const QString& nazev = QString())
{
    TKBaseUser* user = DejKSQLConnection()->UserLumra();
    return user ? user->MsgConfirm(text, idObjct, mbYes | mbNo, 0, kve_Mala, nazev) : mrNo;
}

const QString SekceSloupcuObsahu = QStringLiteral("FrameObsahDokladuDBGridObsahDokl");
const QString PoradiObsahu = QStringLiteral("TYP_POL_DOKOB, DRUH_PRSKA, PORADI_DOKOB");

// The grid's columns in the page's order; a field the list lacks is left out.
const char* const SloupceObsahu[] = {
    "KOD_PRODU",        "NAZEV_DOKOV",     "MNOZ_DOKOB",      "JEDN_ZAKL_DOKOB",  "CASTKA_ZAKL_DOKOB",
    "CASTKA_DPH_DOKOB", "JEDN_DPH_DOKOB",  "JEDN_SLB_DOKOB",  "JEDN_SLV_DOKOB",   "TYP_POL_DOKOB",
    "ZPUS_ZDAN_DOKOB",  "ID_PARDO_DOKOB",  "VYROVNAN_PARDO",  "MNOZ_DL_DOKOV",    "CASTKA_SOUCET_DOKOB",
};

const char* const PenizeSkladu[] = {"CASTKA_ZAKL_DOKOB", "CASTKA_DPH_DOKOB", "CASTKA_Z_NM_DOKOB", "CASTKA_D_NM_DOKOB",
                                    "JEDN_ZAKL_DOKOB",   "JEDN_DPH_DOKOB",   "JEDN_SLB_DOKOB",    "JEDN_SLV_DOKOB"};

void Viditelne(TDataSet& data, const char* jmeno, bool viditelne)
{
    if (TField* pole = data.FindField(QLatin1String(jmeno)))
        pole->SetVisible(viditelne);
}

TKSQLConnection& SessionObsahu()
{
    return *DejKSQLConnection();
}

} // namespace

TFrameObsahDokladu::TFrameObsahDokladu(QWidget* parent)
    : QFrame(parent), FQue(std::make_unique<TKWQueryObsah>()), FDsObsah(std::make_unique<TDataSource>()),
      FDsDoklad(std::make_unique<TDataSource>()), FObjekt(std::make_unique<TKDatObjekt>())
{
    setObjectName(QStringLiteral("FrameObsahDokladu"));
    FQue->SetName(QStringLiteral("QueObsah"));
    FQue->SetConnection(DejKSQLConnection());
    FQue->AfterOpen = [this](TDataSet*) { PoOtevreni(); };
    FQue->AfterScroll = [this](TDataSet*) { PoPosunu(); };
    FQue->AfterClose = [this](TDataSet*) {
        if (FQuick)
            FQuick->SetIdRadku(QString());
        FFldPredkontace = nullptr;
    };
    FQue->AfterRefresh = [this](TDataSet*) {
        if (FQuick)
            FQuick->Obnov();
    };
    // A delete takes the document's lock unless this session holds it.
    FQue->BeforeDelete = [this](TDataSet*) {
        if (!ZamkniDoklad())
            Abort();
    };
    FQue->AfterDelete = [this](TDataSet*) { OdemkniDoklad(); };
    FDsObsah->SetDataSet(FQue.get());
    FDsDoklad->OnStateChange = [this](TDataSource*) { NastavAkce(); };

    auto* rozvrh = new QVBoxLayout(this);
    rozvrh->setContentsMargins(0, 0, 0, 0);
    auto* lista = new QToolBar(this);
    lista->setObjectName(QStringLiteral("KXDbBarObsahDokl"));
    rozvrh->addWidget(lista);
    auto* stred = new QHBoxLayout;
    FGrid = new TKDBGrid(this);
    FGrid->setObjectName(QStringLiteral("DBGridObsahDokl"));
    FGrid->SetDataSource(FDsObsah.get());
    FGrid->SetPovolPrijimat(false);
    FGrid->SetPovolVysilat(false);
    FGrid->SetPovolPresun(false);
    FGrid->OnCustomDrawCell = [this](const QModelIndex& index, QStyleOptionViewItem& volby) {
        ObarviBunku(index, volby);
    };
    FGrid->Model()->SetDoplnkovaPole({QStringLiteral("ID_DOKPU_Z_DOKOB")});
    FGrid->installEventFilter(this);
    stred->addWidget(FGrid, 1);
    FPanel = new QWidget(this);
    FPanel->setObjectName(QStringLiteral("PanelDetail"));
    FPanel->setFixedWidth(300);
    new QVBoxLayout(FPanel);
    FPanel->layout()->setContentsMargins(0, 0, 0, 0);
    stred->addWidget(FPanel);
    rozvrh->addLayout(stred, 1);
    FMenu = new QMenu(this);
    FMenu->setObjectName(QStringLiteral("KXPopMnObsahDokladu"));
    VytvorAkce();
    for (const char* jmeno : {"KActQueInsert", "KActQueInsProd", "KActQueEdit", "KActQueDelete", "ActViewRadek"})
        lista->addAction(Akce(QLatin1String(jmeno)));
    lista->addAction(Akce(QStringLiteral("ActRychlyNahled")));
    for (const char* jmeno : {"KActQueInsert", "KActQueEdit", "KActQueDelete", "KActQueDeleteVse",
                              "ActUpravRadkyDleRozpoctu", "ActVyrovnatVsechnyZL", "ActRefreshData", "ActNahledNaRadek",
                              "ActPosunDolu", "ActPosunNahoru", "ActUlozPoradiSloupcu"})
        FMenu->addAction(Akce(QLatin1String(jmeno)));
    connect(FMenu, &QMenu::aboutToShow, this, [this] { NastavAkce(); });
    FGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(FGrid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& bod) { FMenu->popup(FGrid->viewport()->mapToGlobal(bod)); });
    FGrid->SetActionDblClick(nullptr);
    connect(FGrid, &QAbstractItemView::doubleClicked, this,
            [this] { Proved("ActViewRadekExecute", [this] { ProhlizecRadku(); }); });
    NastavAkce();
}

TFrameObsahDokladu::~TFrameObsahDokladu()
{
    FEditorRadku.Zahod();
    FQue->AfterClose = nullptr;
    FQue->AfterScroll = nullptr;
    FGrid->SetDataSource(nullptr);
    FDsObsah->SetDataSet(nullptr);
    FDsDoklad->OnStateChange = nullptr;
    FDsDoklad->SetDataSet(nullptr);
    FQuick.reset();
}

QAction* TFrameObsahDokladu::NovaAkce(const char* jmeno, const QString& text, const QString& napoveda,
                                      const char* rutina, void (TFrameObsahDokladu::*obsluha)())
{
    auto* akce = new QAction(text, this);
    akce->setObjectName(QLatin1String(jmeno));
    akce->setToolTip(napoveda);
    addAction(akce);
    if (obsluha)
        connect(akce, &QAction::triggered, this, [this, rutina, obsluha] { Proved(rutina, [this, obsluha] { (this->*obsluha)(); }); });
    return akce;
}

void TFrameObsahDokladu::VytvorAkce()
{
    NovaAkce("KActQueInsert", QStringLiteral("Nový řádek"), QStringLiteral("Vložit nový řádek dokladu"),
             "KActQueInsertExecute", nullptr);
    connect(Akce(QStringLiteral("KActQueInsert")), &QAction::triggered, this,
            [this] { Proved("KActQueInsertExecute", [this] { EditujRadek(RezimNovy); }); });
    NovaAkce("KActQueInsProd", QStringLiteral("Nový řádek volbou produktu"),
             QStringLiteral("Vložit nový řádek dokladu volbou produktu ze seznamu produktů"), "KActQueInsProdExecute",
             &TFrameObsahDokladu::NovyRadekProduktem);
    NovaAkce("KActQueEdit", QStringLiteral("Editace řádku"), QStringLiteral("Editovat řádek dokladu"),
             "KActQueEditExecute", nullptr)
        ->setShortcut(QKeySequence(Qt::Key_F2));
    connect(Akce(QStringLiteral("KActQueEdit")), &QAction::triggered, this,
            [this] { Proved("KActQueEditExecute", [this] { EditujRadek(RezimEditace); }); });
    NovaAkce("KActQueDelete", QStringLiteral("Smazání řádku"), QStringLiteral("Smazat řádek dokladu"),
             "KActQueDeleteExecute", &TFrameObsahDokladu::SmazRadek);
    NovaAkce("KActQueDeleteVse", QStringLiteral("Smazání všech řádků"), QStringLiteral("Smazat řádek dokladu"),
             "KActQueDeleteVseExecute", &TFrameObsahDokladu::SmazVse);
    NovaAkce("ActRefreshData", QStringLiteral("Refresh obsahu"), QString(), "ActRefreshDataExecute",
             &TFrameObsahDokladu::ObnovObsah);
    NovaAkce("ActViewRadek", QStringLiteral("Prohlížeč řádku"), QStringLiteral("Otevřít prohlížeč řádku dokladu"),
             "ActViewRadekExecute", &TFrameObsahDokladu::ProhlizecRadku);
    NovaAkce("ActUlozPoradiSloupcu", QStringLiteral("Uložit pořadí sloupců"),
             QStringLiteral("Uložit aktuální pořadí a šířky sloupců, aby se příště v tomto prohlížeči  zobrazily tak, "
                            "jako nyní"),
             "ActUlozPoradiSloupcuExecute", &TFrameObsahDokladu::UlozPoradiSloupcu);
    NovaAkce("ActUpravRadkyDleRozpoctu", QStringLiteral("Upravit řádky dle \"Rozdělení do období \""),
             QStringLiteral("Upravit názvy a částky v řádcích podle aktuálního stavu v dialogu \"Rozdělení částky do "
                            "období\""),
             "ActUpravRadkyDleRozpoctuExecute", &TFrameObsahDokladu::UpravRadkyDleRozpoctu);
    NovaAkce("ActVyrovnatVsechnyZL", QStringLiteral("Vytvořit řádky pro vyúčtování všech záloh"),
             QStringLiteral("Vytvořit řádky pro vyúčtování všech záloh"), "ActVyrovnatVsechnyZLExecute",
             &TFrameObsahDokladu::VyrovnatVsechnyZalohy);
    NovaAkce("ActPosunDolu", QStringLiteral("Posunout řádek dolů (Alt+šipka dolů)"), QString(), "PosunRadek", nullptr);
    connect(Akce(QStringLiteral("ActPosunDolu")), &QAction::triggered, this, [this] { PosunRadek(TSmer::Dolu); });
    NovaAkce("ActPosunNahoru", QStringLiteral("Posunout řádek nahoru (Alt+šipka nahoru)"), QString(), "PosunRadek",
             nullptr);
    connect(Akce(QStringLiteral("ActPosunNahoru")), &QAction::triggered, this, [this] { PosunRadek(TSmer::Nahoru); });
    QAction* rychly = NovaAkce("ActRychlyNahled", QStringLiteral("Rychlý náhled"), QStringLiteral("Rychlý náhled"),
                               "ActRychlyNahled", nullptr);
    QAction* nahled = NovaAkce("ActNahledNaRadek", QStringLiteral("Náhled na řádek"), QString(), "ActNahledNaRadek",
                               nullptr);
    for (QAction* a : {rychly, nahled}) {
        a->setCheckable(true);
        a->setChecked(true);
        connect(a, &QAction::triggered, this, [this](bool zapnuto) { SetRychlyNahled(zapnuto); });
    }
}

QAction* TFrameObsahDokladu::Akce(const QString& jmeno) const
{
    return findChild<QAction*>(jmeno, Qt::FindDirectChildrenOnly);
}

void TFrameObsahDokladu::Proved(const char* rutina, const std::function<void()>& prikaz)
{
    try {
        prikaz();
    } catch (EAbort&) {
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QLatin1String(rutina));
    }
    NastavAkce();
}

// ---- The viewer's calls ------------------------------------------------------------------------------

void TFrameObsahDokladu::SetDoklad(TKWQueryTridaDokla* doklad)
{
    if (doklad != FDoklad)
        FEditorRadku.Zahod();
    FDoklad = doklad;
    FDsDoklad->SetDataSet(doklad);
    if (FQuick)
        FQuick->SetDsDoklad(FDsDoklad.get());
    NastavAkce();
}

void TFrameObsahDokladu::SetKodTridy(const QString& kodTridy)
{
    if (FMaTridu && kodTridy == FKodTridy)
        return;
    Zavri();
    FKodTridy = kodTridy;
    FMaTridu = false;
    try {
        if (!kodTridy.isEmpty()) {
            TKDatoveTridy::DejTriduPodleKodu(DejDatoveTridy(), kodTridy, true);
            FMaTridu = true;
            FQue->SetKodTridy(kodTridy);
            FQuick.reset();
            // The quick view reads through the main data module: a program
            // without one (the gallery) shows the rows alone.
            if (TAppContext::Current().Find<TDbZakl>())
                FQuick = TFrameQuickRadek::Vytvor(kodTridy, FPanel);
            if (FQuick) {
                FPanel->layout()->addWidget(FQuick.get());
                FQuick->SetDsDoklad(FDsDoklad.get());
                FQuick->SetDsObsah(FDsObsah.get());
            }
        }
    } catch (ExceptLumravia& e) {
        e.SetRoutine(QStringLiteral("Create"));
        OhlasVyjimku(e);
    }
    Akce(QStringLiteral("KActQueInsert"))->setVisible(!KObsahDokladu::ZacinaNa(kodTridy.left(6), "OBDOSK"));
    NastavAkce();
}

void TFrameObsahDokladu::SetAktDoklad(const TKDatObjekt* objekt)
{
    if (!FMaTridu) {
        TAppContext::Current().UserInteraction().ShowMessage(
            QStringLiteral("TFrameObsahDokladu.SetAktDoklad - NELZE\rNení definován druh objektu"));
        return;
    }
    if (objekt && !objekt->GetIdObjektu().isEmpty()) {
        if (objekt->GetIdObjektu() != FObjekt->GetIdObjektu()) {
            FObjekt->Assign(objekt);
            Zavri();
            Otevri();
            QAction* zl = Akce(QStringLiteral("ActVyrovnatVsechnyZL"));
            if (KObsahDokladu::ZacinaNa(FKodTridy, "OBDODDPR")) {
                zl->setText(QStringLiteral("Vytvořit řádky pro vyúčtování všech přijatých záloh"));
                zl->setToolTip(QStringLiteral("Vytvořit řádky pro vyúčtování všech záloh,\r\npřijatých na základě "
                                              "vydaných zálohových listů."));
            } else if (KObsahDokladu::ZacinaNa(FKodTridy, "OBDODDNA")) {
                zl->setText(QStringLiteral("Vytvořit řádky pro vyúčtování všech vydaných záloh"));
                zl->setToolTip(QStringLiteral("Vytvořit řádky pro vyúčtování všech záloh,\r\nvydaných na základě "
                                              "přijatých zálohových listů."));
            }
        }
    } else {
        FObjekt->Vymaz();
        Zavri();
        NastavAkce();
    }
    FGrid->setFocus();
}

void TFrameObsahDokladu::Otevri()
{
    FQue->SetIdObjektu(FObjekt->GetIdObjektu());
    {
        // The grid shows the rows once, with their columns set.
        FQue->DisableControls();
        const auto povol = qScopeGuard([this] { FQue->EnableControls(); });
        if (!FQue->Active())
            FQue->Open();
        FQue->First();
    }
    UpravMrizku();
    PoPosunu();
    NastavAkce();
}

void TFrameObsahDokladu::Zavri()
{
    FQue->Close();
}

void TFrameObsahDokladu::ObnovObsah()
{
    if (FEditorOtevren)
        return;
    if (!FMaTridu) {
        TAppContext::Current().UserInteraction().ShowMessage(
            QStringLiteral("TFrameObsahDokladu.SetAktDoklad - NELZE\rNení definován druh objektu"));
        return;
    }
    FQue->SetIdObjektu(FObjekt->GetIdObjektu());
    if (FQue->Active() && !FQue->IsEmpty()) {
        // Read again and back on the row the user stood on.
        const QString radek = FQue->GetIdRadku();
        FQue->Close();
        FQue->Open();
        FQue->SetIdRadku(radek);
    } else if (FQue->Active())
        FQue->Refresh();
    else if (JePlatneId(FObjekt->GetIdObjektu()))
        FQue->Open();
    UpravMrizku();
    NastavAkce();
}

// ---- Actions ---------------------------------------------------------------------------------------------

KObsahDokladu::TStav TFrameObsahDokladu::Stav() const
{
    KObsahDokladu::TStav s;
    s.KodTridy = FKodTridy;
    s.Otevreny = FDoklad && FDoklad->Active() && !FDoklad->IsEmpty();
    if (s.Otevreny) {
        s.Vystaven = FDoklad->GetVystaven();
        s.Zauctovan = FDoklad->GetZauctovan();
        s.Prohlizi = FDoklad->State() == TDataSetState::dsBrowse;
        const TField* oblast = FDoklad->FindField(QStringLiteral("DATOBL_OBJCT"));
        s.DatovaOblast = oblast && !oblast->IsNull() ? oblast->AsInteger() : 0;
        s.Zamceny = KRadkyDokladu::Priznak(FDoklad, QStringLiteral("LOCK_PODOK"));
        s.Jednoradkovy = KRadkyDokladu::Priznak(FDoklad, QStringLiteral("JEDNORADKOVY_PODOK"));
        s.CiziMenaBezKursu = FDoklad->GetMena() != GlobObsahu()->OwnCurrency() && FDoklad->GetKursCisty() == 0;
    }
    if (const auto* user = dynamic_cast<const TKUserLumra*>(DejKSQLConnection()->UserLumra()))
        s.TopAdmin = user->GetTopAdmin();
    // The actions ask only whether the list has rows (a one-row cash
    // document counts its rows below): a long list is not counted for them.
    s.PocetRadku = FQue->Active() && !FQue->IsEmpty() ? 1 : 0;
    if (KObsahDokladu::ZacinaNa(FKodTridy, "OBDOPEPO") && s.Jednoradkovy && FDoklad)
        s.PocetRadku = FDoklad->DejPocetRadku();
    return s;
}

void TFrameObsahDokladu::NastavAkce()
{
    const KObsahDokladu::TAkce a = KObsahDokladu::NastavAkce(Stav());
    const auto nastav = [this](const char* jmeno, bool enabled) {
        if (QAction* akce = Akce(QLatin1String(jmeno)))
            akce->setEnabled(enabled);
    };
    nastav("KActQueInsert", a.Novy);
    nastav("KActQueInsProd", a.NovyProdukt);
    Akce(QStringLiteral("KActQueInsProd"))->setVisible(a.NovyProduktViditelny);
    nastav("KActQueEdit", a.Editace);
    nastav("KActQueDelete", a.Smazani);
    nastav("KActQueDeleteVse", a.SmazaniVse);
    nastav("ActViewRadek", a.Prohlizec);
    Akce(QStringLiteral("ActVyrovnatVsechnyZL"))->setVisible(a.VyrovnatZalohyViditelne);
    nastav("ActVyrovnatVsechnyZL", a.VyrovnatZalohy);
    TFormDialogRozdelCastkuDoObdobi* rozdel = TFormDialogRozdelCastkuDoObdobi::Instance();
    Akce(QStringLiteral("ActUpravRadkyDleRozpoctu"))->setVisible(rozdel && rozdel->isVisible());
    nastav("ActUpravRadkyDleRozpoctu", a.Editace);
    FInsertProduktem = a.InsertProduktem;
}

KObsahDokladu::TEditor TFrameObsahDokladu::Editor() const
{
    const bool ciziMena = FDoklad && FDoklad->Active() && FDoklad->GetMena() != GlobObsahu()->OwnCurrency();
    const double kurs = FDoklad && FDoklad->Active() ? FDoklad->GetKursCisty() : 0;
    const QChar specializace = FDoklad && FDoklad->Active() ? FDoklad->DejSpecializaciInterni() : QChar();
    return KObsahDokladu::DejEditor(FKodTridy, ciziMena, kurs, specializace);
}

void TFrameObsahDokladu::EditujRadek(quint8 rezim)
{
    if (!FDoklad)
        return;
    bool ulozeno = false;
    FEditorOtevren = true;
    try {
        switch (Editor()) {
        case KObsahDokladu::TEditor::Pokladni:
            ulozeno = TFormRadekDokladuPokl::Otevri(window(), FDoklad, FQue.get(), rezim);
            break;
        case KObsahDokladu::TEditor::BankovniVypis:
            ulozeno = OtevriRadekBanVyp(window(), FQue.get(), FDoklad, rezim);
            break;
        case KObsahDokladu::TEditor::KursovyRozdil:
            ulozeno = OtevriRadekKursRozdil(window(), FQue.get(), FDoklad, rezim);
            break;
        case KObsahDokladu::TEditor::Obecny:
            TFormRadekDokladu::Priprav(FEditorRadku, window(), rezim, FQue.get(), FDoklad);
            ulozeno = TFormRadekDokladu::Spust(FEditorRadku);
            break;
        }
    } catch (...) {
        FEditorOtevren = false;
        throw;
    }
    PoEditoru(ulozeno);
}

void TFrameObsahDokladu::PoEditoru(bool ulozeno)
{
    if (FQuick)
        FQuick->Obnov();
    // The list itself is read again by the editor; the other pages reload
    // when they show next.
    if (ulozeno)
        ObnovZalozkyRodice(this);
    FEditorOtevren = false;
}

void TFrameObsahDokladu::NovyRadekProduktem()
{
    if (!FDoklad)
        return;
    if (FDoklad->GetDphAgenda()) {
        const bool vcetne = GlobObsahu()->CenikCenyVcetneDph;
        if ((FDoklad->GetCdph() == u'V') != vcetne) {
            FDoklad->ZpravaChyba(QStringLiteral("Produkty lze vkládat pouze do dokladu,\r\nu kterého se ceny zadávají "
                                                "\"%1\".\r\n\r\nZde je ale nastaveno \"%2\".")
                                     .arg(vcetne ? QStringLiteral("Včetně DPH") : QStringLiteral("Bez DPH"),
                                          vcetne ? QStringLiteral("Bez DPH") : QStringLiteral("Včetně DPH")),
                                 mbOK);
            return;
        }
    }
    FEditorOtevren = true;
    bool ulozeno = false;
    try {
        TFormRadekDokladu& okno = TFormRadekDokladu::Priprav(FEditorRadku, window(), RezimNovy, FQue.get(), FDoklad);
        if (QWidget* produkty = okno.findChild<QWidget*>(QStringLiteral("TabShProdukty")))
            okno.PgCtrl()->setCurrentWidget(produkty);
        ulozeno = TFormRadekDokladu::Spust(FEditorRadku);
    } catch (...) {
        FEditorOtevren = false;
        throw;
    }
    PoEditoru(ulozeno);
}

void TFrameObsahDokladu::ProhlizecRadku()
{
    TField* vybrane = FGrid->SelectedField();
    if (vybrane && vybrane->FieldName().compare(QLatin1String("ID_DOLIS_DOKOV"), Qt::CaseInsensitive) == 0
        && FQue->Active() && !FQue->IsEmpty() && !vybrane->IsNull()) {
        TGlobAkce::Current().OtevriProhlizecId(vybrane->AsString(), window(), false);
        return;
    }
    EditujRadek(RezimProhlizeni);
}

bool TFrameObsahDokladu::ZamkniDoklad()
{
    FZamklJsem = false;
    if (!FDoklad || JeZaznamVSeznamuZamku(FDoklad))
        return true;
    if (!FDoklad->LockCurrentRecord(0))
        return false;
    FZamklJsem = true;
    return true;
}

void TFrameObsahDokladu::OdemkniDoklad()
{
    if (FZamklJsem && FDoklad)
        FDoklad->UnlockCurrentRecord();
    FZamklJsem = false;
}

void TFrameObsahDokladu::SmazRadek()
{
    if (!FQue->Active() || FQue->IsEmpty())
        return;
    if (DotazObsahu(FDotazSmazani) != mrYes)
        return;
    FQue->Delete();
    NastavAkce();
}

void TFrameObsahDokladu::SmazVse()
{
    if (!FQue->Active() || FQue->IsEmpty())
        return;
    if (DotazObsahu(QStringLiteral("Opravdu smazat VŠECHNY ŘÁDKY dokladu?")) != mrYes)
        return;
    if (!ZamkniDoklad())
        return;
    const bool zamklJsem = FZamklJsem;
    FQue->BeforeDelete = nullptr;
    FQue->AfterDelete = nullptr;
    FQue->DisableControls();
    try {
        FQue->First();
        while (!FQue->IsEmpty())
            FQue->Delete();
    } catch (...) {
        FQue->EnableControls();
        FZamklJsem = zamklJsem;
        OdemkniDoklad();
        FQue->BeforeDelete = [this](TDataSet*) {
            if (!ZamkniDoklad())
                Abort();
        };
        FQue->AfterDelete = [this](TDataSet*) { OdemkniDoklad(); };
        throw;
    }
    FQue->EnableControls();
    FZamklJsem = zamklJsem;
    OdemkniDoklad();
    FQue->BeforeDelete = [this](TDataSet*) {
        if (!ZamkniDoklad())
            Abort();
    };
    FQue->AfterDelete = [this](TDataSet*) { OdemkniDoklad(); };
    NastavAkce();
}

// ---- The list's events ---------------------------------------------------------------------------------------

void TFrameObsahDokladu::PoOtevreni()
{
    FFldPredkontace = FQue->FindField(QStringLiteral("ID_DOKPU_Z_DOKOB"));
    TDataSet& d = *FQue;
    // Every field's visibility would lay the grid out anew, its columns
    // measured and placed again: the grid hears of the columns once.
    d.DisableControls();
    const auto povol = qScopeGuard([&d] { d.EnableControls(); });
    for (int i = 0; i < d.FieldCount(); ++i)
        d.Fields()[i]->SetVisible(false);
    for (const char* jmeno : SloupceObsahu)
        Viditelne(d, jmeno, true);
    Viditelne(d, "POHYB_ZAPSAN_SKDOB", KObsahDokladu::ZacinaNa(FKodTridy, "OBDOSK"));
    Viditelne(d, "POHYB_ZAPSAN_PEDOB", KObsahDokladu::ZacinaNa(FKodTridy, "OBDOPE"));
    if (FKodTridy.compare(QLatin1String("OBDOPEBV"), Qt::CaseInsensitive) == 0)
        if (TField* mnozstvi = d.FindField(QStringLiteral("MNOZ_DOKOB")))
            mnozstvi->SetDisplayLabel(QStringLiteral("Částka"));
    Viditelne(d, "MNOZ_DL_DOKOV", !KObsahDokladu::ZacinaNa(FKodTridy, "OBDOPE"));
    Viditelne(d, "ZPUS_ZDAN_DOKOB",
              !KObsahDokladu::ZacinaNa(FKodTridy, "OBDOPE") && !KObsahDokladu::ZacinaNa(FKodTridy, "OBDOSK"));
    if (KObsahDokladu::ZacinaNa(FKodTridy, "OBDOSK")) {
        const bool zisky = FDoklad && FDoklad->UkazInfoZisky();
        for (const char* jmeno : PenizeSkladu)
            Viditelne(d, jmeno, zisky);
    }
    SetRychlyNahled(Akce(QStringLiteral("ActRychlyNahled"))->isChecked());
}

// The grid's columns in the page's order, then the user's stored layout;
// run once the grid has the opened list's columns.
void TFrameObsahDokladu::UpravMrizku()
{
    if (!FQue->Active() || FQue->ControlsDisabled())
        return;
    // The page's own layout first, as a stored one is applied.
    TKIniFile vychozi;
    for (const char* jmeno : SloupceObsahu) {
        const int sirka = FGrid->SirkaSloupce(QLatin1String(jmeno));
        vychozi.WriteInteger(SekceSloupcuObsahu, QLatin1String(jmeno),
                             qstrcmp(jmeno, "NAZEV_DOKOV") == 0 ? 194 : sirka > 0 ? sirka : 100);
    }
    NactiColumnsCfg(*FGrid, &vychozi, SekceSloupcuObsahu);
    if (FIni)
        NactiColumnsCfg(*FGrid, FIni, SekceSloupcuObsahu);
    // The current cell stays in the first column shown, the view at its start.
    const QModelIndex aktualni = FGrid->currentIndex();
    const int prvni = FGrid->horizontalHeader()->logicalIndex(0);
    if (aktualni.isValid() && prvni >= 0)
        FGrid->setCurrentIndex(aktualni.sibling(aktualni.row(), prvni));
    FGrid->horizontalScrollBar()->setValue(0);
}

void TFrameObsahDokladu::PoPosunu()
{
    // Rows passed with the controls disabled (a move, a bulk operation) are
    // not shown; the row they end on is, once they are enabled.
    if (FQue->ControlsDisabled())
        return;
    if (FQuick)
        FQuick->SetIdRadku(FQue->GetIdRadku());
    FDotazSmazani = KObsahDokladu::DotazSmazani(FQue->GetNazevRadku());
    NastavAkce();
}

void TFrameObsahDokladu::SetRychlyNahled(bool zobrazit)
{
    Akce(QStringLiteral("ActRychlyNahled"))->setChecked(zobrazit);
    Akce(QStringLiteral("ActNahledNaRadek"))->setChecked(zobrazit);
    FPanel->setVisible(zobrazit && FQuick);
    if (!FQue->Active())
        return;
    // The quick view shows the product: its columns give way to it.
    for (const char* pole : {"KOD_PRODU", "MNOZ_SKLADEM_PRODU"})
        Viditelne(*FQue, pole, !zobrazit);
}

void TFrameObsahDokladu::UlozPoradiSloupcu()
{
    if (FIni)
        UlozColumnsCfg(*FGrid, FIni, SekceSloupcuObsahu, false);
}

// Rows without a base pre-contation in fuchsia.
void TFrameObsahDokladu::ObarviBunku(const QModelIndex& index, QStyleOptionViewItem& volby) const
{
    if (!FFldPredkontace || !FQue->Active() || !FGrid->Model()->DoplnkovePole(0))
        return;
    const TField* pole = FGrid->Model()->FieldOfColumn(index.column());
    if (!pole || pole->DataType() == TFieldType::ftBoolean
        || pole->FieldName().compare(QLatin1String("IMG_IND_OBJCT"), Qt::CaseInsensitive) == 0)
        return;
    const QVariant predkontace = FGrid->Model()->DoplnkovaHodnota(index.row(), 0);
    if (predkontace.isValid() && predkontace.isNull())
        volby.palette.setColor(QPalette::Text, QColor(Qt::magenta));
}

bool TFrameObsahDokladu::eventFilter(QObject* objekt, QEvent* udalost)
{
    if (objekt == FGrid && udalost->type() == QEvent::KeyPress) {
        auto* klavesa = static_cast<QKeyEvent*>(udalost);
        if (klavesa->modifiers() == Qt::AltModifier && (klavesa->key() == Qt::Key_Up || klavesa->key() == Qt::Key_Down)
            && FQue->Active() && FQue->RecordCount() > 1) {
            PosunRadek(klavesa->key() == Qt::Key_Up ? TSmer::Nahoru : TSmer::Dolu);
            return true;
        }
        // Insert and Delete run the page's actions (a warehouse document's
        // Insert chooses a product).
        if (klavesa->modifiers() == Qt::NoModifier
            && (klavesa->key() == Qt::Key_Insert || klavesa->key() == Qt::Key_Delete)) {
            QAction* akce = Akce(klavesa->key() == Qt::Key_Delete    ? QStringLiteral("KActQueDelete")
                                 : FInsertProduktem ? QStringLiteral("KActQueInsProd")
                                                    : QStringLiteral("KActQueInsert"));
            if (akce->isEnabled() && akce->isVisible())
                akce->trigger();
            return true;
        }
    }
    return QFrame::eventFilter(objekt, udalost);
}

// ---- Moving rows ---------------------------------------------------------------------------------------------

KObsahDokladu::TPoradiRadku TFrameObsahDokladu::PoradiAktualniho() const
{
    KObsahDokladu::TPoradiRadku r;
    r.Id = FQue->FieldByName(QStringLiteral("ID_DOKOB"))->AsLargeInt();
    r.Poradi = FQue->FieldByName(QStringLiteral("PORADI_DOKOB"))->AsInteger();
    if (const TField* druh = FQue->FindField(QStringLiteral("DRUH_PRSKA")))
        r.DruhPrska = druh->AsString().trimmed();
    r.TypPol = FQue->FieldByName(QStringLiteral("TYP_POL_DOKOB"))->AsString().trimmed();
    return r;
}

void TFrameObsahDokladu::PosunRadek(TSmer smer)
{
    if (!FQue->Active() || FQue->IsEmpty() || !FDoklad)
        return;
    try {
        const QString idDokladu = FObjekt->GetIdObjektu();
        if (!KObsahDokladu::SmiMenit(SessionObsahu(), idDokladu)) {
            InfoObsahu(
                QStringLiteral("Řádky nelze posouvat, nemáte právo pro editaci tohoto objektu."), idDokladu,
                FDoklad->FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString());
            return;
        }
        // The order is what the document prints: an issued or posted
        // document keeps it.
        const KObsahDokladu::TStav stav = Stav();
        if (stav.Vystaven || stav.Zauctovan) {
            InfoObsahu(KObsahDokladu::ZpravaNeeditovatelny(), idDokladu,
                                          FDoklad->FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString());
            return;
        }
        if (FQue->Order().compare(PoradiObsahu, Qt::CaseInsensitive) != 0) {
            if (DotazObsahu(QStringLiteral("Řádky nelze posouvat, není nastaveno správné "
                                                             "setřídění.\r\nNastavit setřídění nyní?"))
                == mrYes) {
                FQue->SetOrdered(false);
                FQue->SetOrder(PoradiObsahu);
                FQue->SetOrdered(true);
            }
            return;
        }
        bool znovuOtevreno = false;
        FQue->DisableControls();
        try {
            const KObsahDokladu::TPoradiRadku radek = PoradiAktualniho();
            if (smer == TSmer::Nahoru)
                FQue->Prior();
            else
                FQue->Next();
            const KObsahDokladu::TPoradiRadku soused = PoradiAktualniho();
            const KObsahDokladu::TPosun posun = KObsahDokladu::PosoudPosun(radek, soused);
            const QString zpet = QString::number(radek.Id);
            switch (posun) {
            case KObsahDokladu::TPosun::NaKonci:
                PrehrajZvukUdalosti(6);
                break;
            case KObsahDokladu::TPosun::Zamenit:
                KObsahDokladu::ZamenPoradi(SessionObsahu(), radek.Id, soused.Id);
                FQue->Close();
                FQue->Open();
                FQue->SetIdRadku(zpet);
                znovuOtevreno = true;
                break;
            default:
                FQue->SetIdRadku(zpet);
                InfoObsahu(KObsahDokladu::ZpravaPosunu(posun));
                break;
            }
        } catch (...) {
            FQue->EnableControls();
            throw;
        }
        FQue->EnableControls();
        // The grid has the reopened list's columns only with the controls on.
        if (znovuOtevreno)
            UpravMrizku();
        if (FQue->Active())
            PoPosunu();
    } catch (EAbort&) {
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("PosunRadek"));
    }
    NastavAkce();
}

// ---- Bulk operations ------------------------------------------------------------------------------------------

void TFrameObsahDokladu::UpravRadkyDleRozpoctu()
{
    TFormDialogRozdelCastkuDoObdobi* rozdel = TFormDialogRozdelCastkuDoObdobi::Instance();
    if (!rozdel || !FDoklad || !FQue->Active())
        return;
    const int pocet = rozdel->ListView()->topLevelItemCount();
    const QString nazev = FDoklad->FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString();
    if (DotazObsahu(KObsahDokladu::DotazPrepisu(pocet), FObjekt->GetIdObjektu(), nazev) == mrYes) {
        FQue->DisableControls();
        int prepsano = 0;
        try {
            TKWQueryRadekObsahu radek;
            radek.SetConnection(DejKSQLConnection());
            TDataSource zdroj;
            zdroj.SetDataSet(FDoklad);
            radek.SetDsDoklad(&zdroj);
            radek.SetKodTridy(FKodTridy);
            for (FQue->First(); !FQue->Eof() && prepsano < pocet && prepsano < 12; FQue->Next()) {
                TKCastkaObdobi v{};
                rozdel->DejCastkuMesice(prepsano + 1, v);
                radek.SetIdRadku(FQue->GetIdRadku());
                radek.Open();
                radek.Edit();
                TField* jmeno = radek.FieldByName(QStringLiteral("NAZEV_DOKOV"));
                jmeno->SetAsString(KObsahDokladu::NazevObdobi(jmeno->AsString(), v.Od, v.Do));
                radek.SetMnozstvi(Currency(1));
                radek.SetCkJednBez(v.Castka.ToDouble());
                radek.PostWithoutAsking();
                radek.Close();
                ++prepsano;
            }
        } catch (...) {
            FQue->EnableControls();
            throw;
        }
        FQue->EnableControls();
        if (prepsano < pocet)
            if (auto* user = dynamic_cast<TKUserLumra*>(DejKSQLConnection()->UserLumra()))
                user->HlasHlaseni(false, KObsahDokladu::VarovaniPrepisu(), FObjekt->GetIdObjektu(), nazev, kve_Mala, 0);
    }
    FQue->First();
    FQue->Refresh();
}

void TFrameObsahDokladu::VyrovnatVsechnyZalohy()
{
    if (!FDoklad)
        return;
    const QString trida = KObsahDokladu::TridaZaloh(FKodTridy);
    if (trida.isEmpty()) {
        FDoklad->ZpravaChyba(KObsahDokladu::ChybaTridyZaloh(), mbOK);
        return;
    }
    // The partner as the document names it, which is how its advances are
    // found.
    QString akter = KRadkyDokladu::Text(FDoklad, QStringLiteral("ID_ACTOR_DOKLA"));
    if (akter.isEmpty())
        akter = FDoklad->DejIdActor();
    if (!JePlatneId(akter)) {
        FDoklad->ZpravaChyba(KObsahDokladu::ChybaBezAktera(), mbOK);
        return;
    }
    TKSQLConnection& session = SessionObsahu();
    const QVector<KObsahDokladu::TZaloha> zalohy = KObsahDokladu::ZalohyAktera(session, akter, trida);
    const QString nazev = session.DejNazevObjektu(akter);
    if (zalohy.isEmpty()) {
        FDoklad->ZpravaChyba(KObsahDokladu::ChybaBezZaloh(nazev), mbOK);
        return;
    }
    if (FDoklad->ZpravaDotaz(KObsahDokladu::DotazZaloh(nazev, zalohy.size()), mbYes | mbNo) != mrYes)
        return;
    TKWQueryRadekObsahu radek;
    radek.SetConnection(&session);
    TDataSource zdroj;
    zdroj.SetDataSet(FDoklad);
    radek.SetDsDoklad(&zdroj);
    radek.SetKodTridy(FKodTridy);
    radek.SetIdRadku(QString());
    radek.Open();
    const bool bezDph = FDoklad->GetCdph() == u'B';
    int vytvoreno = 0;
    const auto novy = [&](QChar zdaneni, qint64 idZalohy) {
        radek.Insert();
        radek.FieldByName(QStringLiteral("NAZEV_DOKOV"))->SetAsString(session.DejNazevObjektu(QString::number(idZalohy)));
        radek.SetZpusZdan(zdaneni);
        radek.SetMnozstvi(Currency(1));
        radek.SetIdParDokladu(QString::number(idZalohy));
        radek.SetDphAutoCalc(false);
        if (TField* ucel = radek.FindField(QStringLiteral("UCEL_DODAVKY_DOKOV")))
            ucel->SetAsString(QStringLiteral("XX"));
    };
    const auto uloz = [&] {
        radek.PostWithoutAsking();
        ++vytvoreno;
    };
    for (const KObsahDokladu::TZaloha& z : zalohy) {
        if (z.DphAgenda) {
            for (const KObsahDokladu::TRadekZalohy& r : KObsahDokladu::RadkyZalohy(session, z.Id)) {
                novy(r.Zdaneni, z.Id);
                if (bezDph)
                    radek.SetCkJednBez((-r.Zaklad).ToDouble());
                else
                    radek.SetCkJednVcet((-(r.Zaklad + r.Dph)).ToDouble());
                radek.SetDphCelk(-r.Dph);
                uloz();
            }
        } else {
            const Currency cena = KObsahDokladu::CenaVyrovnani(trida, KObsahDokladu::ZustatekZalohy(session, z.Id));
            novy(u'N', z.Id);
            if (bezDph)
                radek.SetCkJednBez(cena.ToDouble());
            else
                radek.SetCkJednVcet(cena.ToDouble());
            uloz();
        }
    }
    radek.Close();
    FDoklad->ZpravaInfo(KObsahDokladu::InfoHotovo(vytvoreno), mbOK);
    FQue->Refresh();
}
