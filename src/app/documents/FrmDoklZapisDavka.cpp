#include "app/documents/FrmDoklZapisDavka.h"

#include "app/accounting/FrmRadekDokladu.h"
#include "app/documents/FrmRadekDokladuDokov.h"
#include "app/documents/model/KZapisDavka.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/shell/frame/DmGlobAkce.h"
#include "app/viewers/base/KOtviracProhlizecu.h"
#include "app/viewers/boxes/KBoxDokladInfo.h"
#include "app/viewers/dialogs/FrmHistObjektu.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKFilter.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKIniFile.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/queries/TKWQueryObsDokov.h"
#include "nonvisual/queries/TKWQueryObsah.h"
#include "nonvisual/queries/TKWQueryRadekObsahu.h"
#include "nonvisual/queries/TKWQueryTridaDokla.h"
#include "platform/AppContext.h"
#include "platform/UserInteraction.h"
#include "platform/data/DataSetModel.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/actions/TKSubMnCinnosti.h"
#include "visual/bars/TKXSubMenuVsechnyTridy.h"
#include "visual/bars/TKXItem.h"
#include "visual/controls/KComboTreeView.h"
#include "visual/controls/KEdit.h"
#include "visual/dialogs/TAviDialog.h"
#include "visual/dialogs/TKRadioButtonDialog.h"
#include "visual/grid/TKDBGrid.h"
#include "visual/grid/TKFolderNamePanel.h"
#include "visual/filters/TKFiltrSection.h"
#include "visual/filters/TKPanelFiltry.h"
#include "visual/forms/IMainWindow.h"
#include "visual/forms/IViewObjct.h"
#include "visual/forms/KModalRunner.h"
#include "visual/trees/TKTreeVsechnyTridy.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QSet>
#include <QSplitter>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {

const QString RadekPoradi = QStringLiteral("TimeStamp2Date(DAT_VZNIK_OBJCT) desc, CISLO_OBJCT");

TKSQLConnection& Session()
{
    return TDbZakl::Current().WDbLumravia();
}

TKDatovaTrida* Trida(const QString& kod)
{
    return kod.isEmpty() ? nullptr
                         : TKDatoveTridy::DejTriduPodleKodu(TDbZakl::Current().UserLumra().DatoveTridy(), kod, false);
}

QString Text(const TDataSet* data, const char* jmeno)
{
    const TField* pole = data && data->Active() ? data->FindField(QLatin1String(jmeno)) : nullptr;
    return pole && !pole->IsNull() ? pole->AsString().trimmed() : QString();
}

Currency Castka(const TDataSet* data, const char* jmeno)
{
    const TField* pole = data && data->Active() ? data->FindField(QLatin1String(jmeno)) : nullptr;
    return pole && !pole->IsNull() ? Currency::FromDouble(pole->AsFloat()) : Currency();
}

// The header of a document for its row editors.
void OtevriDoklad(TKWQueryTridaDokla& doklad, const TKDatObjekt& objekt)
{
    doklad.SetConnection(&Session());
    doklad.SetKodTridy(objekt.KodTridy());
    doklad.SetIdObjektu(objekt.Id());
    doklad.Open();
}

// What a row editor left pending on the header is not the window's to save.
void ZrusUpravy(TKWQueryTridaDokla& doklad)
{
    if (doklad.State() == TDataSetState::dsEdit || doklad.State() == TDataSetState::dsInsert)
        doklad.Cancel();
}

bool JeDodaciList(const QString& kod)
{
    return kod.startsWith(QLatin1String("OBDODL"));
}

// The columns a side's rows show, with their captions: a delivery note's
// items carry their quantity and ordered price, a document's rows their
// own; the source adds what goes over (its costs not for a sale invoice).
void UkazSloupceRadku(TDataSet& radky, bool zdroj, bool bezNakladu)
{
    struct TSloupec {
        const char* Pole;
        const char* Popis;
    };
    static constexpr TSloupec radkyDokladu[] = {
        {"NAZEV_DOKOV", "Název"}, {"MNOZ_DOKOB", "Množství"}, {"MER_JED_DOKOV", "MJ"},
        {"JEDN_ZAKL_DOKOB", "Cena bez DPH"}, {"CASTKA_ZAKL_DOKOB", "Celkem bez DPH"}};
    static constexpr TSloupec polozky[] = {
        {"NAZEV_DOKOV", "Název"}, {"MNOZ_DL_DOKOV", "Množství"}, {"MER_JED_DOKOV", "MJ"}, {"CENA_OBJED_DOKOV", "Cena"}};
    static constexpr TSloupec prenos[] = {
        {"MNOZ_USER_DOKXX", "Přenést"}, {"CENA_USER_DOKXX", "Cena k přenosu"}, {"CENA_USR_NAK_DOKXX", "Do nákladů"}};
    for (int i = 0; i < radky.FieldCount(); ++i)
        radky.Fields()[i]->SetVisible(false);
    const auto ukaz = [&](const auto& sloupce) {
        for (const TSloupec& s : sloupce) {
            TField* pole = radky.FindField(QLatin1String(s.Pole));
            if (!pole || (bezNakladu && QLatin1String(s.Pole) == QLatin1String("CENA_USR_NAK_DOKXX")))
                continue;
            pole->SetDisplayLabel(QString::fromUtf8(s.Popis));
            pole->SetVisible(true);
        }
    };
    if (radky.FindField(QStringLiteral("MNOZ_DOKOB")))
        ukaz(radkyDokladu);
    else
        ukaz(polozky);
    if (zdroj)
        ukaz(prenos);
}

} // namespace

TFormDoklZapisDavka::TFormDoklZapisDavka(QWidget* owner) : TKForm(owner)
{
    setObjectName(QStringLiteral("FormDoklZapisDavka"));
    setWindowTitle(QStringLiteral("Dávkové zpracování řádků dokladů"));
    SetPosition(TPosition::poOwnerFormCenter);
    SetBorderStyle(TFormBorderStyle::bsSizeable);
    resize(1100, 680);
    FLevy.Objekt = &FZdroj;
    FLevy.Pevna = &ZdrojPevny;
    FPravy.Cilova = true;
    FPravy.Objekt = &FCil;
    FPravy.Pevna = &CilPevny;
    FZadost = std::make_unique<TKZadostOprohlizec>();

    FAvi = std::make_unique<TAviDialog>();
    FAvi->SetUserLumra(&TDbZakl::Current().UserLumra());
    FAvi->SetTypAviza(QStringLiteral("INF"));
    FAvi->SetPovolZmeny(pzmAdresat | pzmVazba | pzmTypAviza);
    FAvi->Loaded();

    auto* rozvrh = new QVBoxLayout(this);
    FSplitter = new QSplitter(Qt::Horizontal, this);
    FSplitter->setObjectName(QStringLiteral("SplitterStrany"));
    FSplitter->addWidget(VytvorStranu(FLevy, FSplitter));
    FSplitter->addWidget(VytvorNastroje(FSplitter));
    FSplitter->addWidget(VytvorStranu(FPravy, FSplitter));
    FSplitter->setStretchFactor(0, 1);
    FSplitter->setStretchFactor(2, 1);
    FSplitter->setCollapsible(1, false);
    rozvrh->addWidget(FSplitter, 1);
    rozvrh->addWidget(VytvorPanelRezimu(this));
    rozvrh->addWidget(VytvorStatus());
    SetRezimPrenosu(0);
}

TFormDoklZapisDavka::~TFormDoklZapisDavka()
{
    for (TStrana* strana : {&FLevy, &FPravy}) {
        strana->GridSeznamu->SetDataSource(nullptr);
        strana->GridRadku->SetDataSource(nullptr);
    }
}

QWidget* TFormDoklZapisDavka::VytvorStranu(TStrana& strana, QWidget* rodic)
{
    const QString pripona = strana.Cilova ? QStringLiteral("Right") : QStringLiteral("Left");
    auto* panel = new QWidget(rodic);
    auto* rozvrh = new QVBoxLayout(panel);
    rozvrh->setContentsMargins(0, 0, 0, 0);
    strana.Strom = new TKTreeVsechnyTridy(this);
    strana.Strom->setObjectName(QStringLiteral("KTreeTridy") + pripona);
    strana.Strom->SetTridaRoot(QStringLiteral("OBDO"));
    strana.Strom->hide();
    strana.Strom->SetUserLumra(&TDbZakl::Current().UserLumra());
    // Cash and bank documents and advance invoices take no transferred rows.
    strana.Strom->DeleteKodTridy(QStringLiteral("OBDOPE"));
    strana.Strom->DeleteKodTridy(QStringLiteral("OBDOZL"));
    strana.Kombo = new TKComboTreeView(panel);
    strana.Kombo->setObjectName(QStringLiteral("ComboTree") + pripona);
    strana.Kombo->SetTreeView(strana.Strom);
    strana.Kombo->OnChangeNode = [this, &strana](TKComboTreeView*, TKWTreeNode*) { ZmenaTridy(strana); };
    rozvrh->addWidget(strana.Kombo);
    strana.Info = new TKBoxDokladInfo(panel);
    strana.Info->setObjectName(QStringLiteral("KBoxDokladInfo") + pripona);
    strana.Info->setFixedHeight(87);
    strana.Info->hide();
    rozvrh->addWidget(strana.Info);

    strana.Seznam = std::make_unique<TKWQuerySezDO>();
    strana.Seznam->setObjectName(QStringLiteral("Que") + pripona);
    strana.Seznam->SetConnection(&Session());
    strana.Seznam->SetMasterNalehavost(u'3');
    strana.Seznam->SetStranaSeskup(QStringLiteral("B"));
    strana.Seznam->SetKodTridy(strana.Cilova ? QStringLiteral("OBDODL") : QStringLiteral("OBDO"));
    strana.Seznam->AfterScroll = [this, &strana](TDataSet* data) {
        if (!data->ControlsDisabled() && data->State() != TDataSetState::dsOpening)
            ZmenaDokladu(strana);
    };
    strana.DsSeznam = std::make_unique<TDataSource>();
    strana.DsSeznam->SetDataSet(strana.Seznam.get());
    rozvrh->addWidget(VytvorStranky(strana, panel), 1);
    VytvorMenuSeznamu(strana);

    strana.LblObsah = new QLabel(QStringLiteral("Obsah dokladu"), panel);
    rozvrh->addWidget(strana.LblObsah);
    strana.Obsah = std::make_unique<TKWQueryObsah>();
    strana.Obsah->setObjectName(QStringLiteral("QueObsah") + pripona);
    strana.Polozky = std::make_unique<TKWQueryObsDokov>();
    strana.Polozky->setObjectName(QStringLiteral("QuePolozky") + pripona);
    for (TKWQuerySeznamObsahu* radky : {static_cast<TKWQuerySeznamObsahu*>(strana.Obsah.get()),
                                        static_cast<TKWQuerySeznamObsahu*>(strana.Polozky.get())})
        radky->SetConnection(&Session());
    strana.DsRadky = std::make_unique<TDataSource>();
    strana.GridRadku = new TKDBGrid(panel);
    strana.GridRadku->setObjectName(strana.Cilova ? QStringLiteral("DbGrDoklDetailRight")
                                                  : QStringLiteral("DbGrDLDetailLeft"));
    strana.GridRadku->SetDataSource(strana.DsRadky.get());
    strana.GridRadku->setEditTriggers(QAbstractItemView::NoEditTriggers);
    if (!strana.Cilova) {
        strana.GridRadku->Model()->SetDoplnkovaPole({QStringLiteral("MNOZ_USER_DOKXX"),
                                                     QStringLiteral("MNOZ_POZAD_DOKXX"),
                                                     QStringLiteral("MNOZ_SKUT_DOKXX"),
                                                     QStringLiteral("CENA_USER_DOKXX")});
        strana.GridRadku->OnCustomDrawCell = [this](const QModelIndex& index, QStyleOptionViewItem& volby) {
            auto* model = FLevy.GridRadku->Model();
            const TField* pole = model->FieldOfColumn(index.column());
            if (!pole || pole->DataType() == TFieldType::ftBoolean)
                return;
            const auto cislo = [&](int i) { return model->DoplnkoveCislo(index.row(), i); };
            QColor barva = palette().color(QPalette::WindowText);
            switch (KZapisDavka::BarvaRadku(FRezim, cislo(0), cislo(1), cislo(2), cislo(3))) {
            case KZapisDavka::TBarvaRadku::Modra:
                barva = QColor(Qt::blue);
                break;
            case KZapisDavka::TBarvaRadku::Cervena:
                barva = QColor(Qt::red);
                break;
            case KZapisDavka::TBarvaRadku::Stribrna:
                barva = QColor(192, 192, 192);
                break;
            case KZapisDavka::TBarvaRadku::Vychozi:
                break;
            }
            volby.palette.setColor(QPalette::Text, barva);
        };
        strana.GridRadku->installEventFilter(this);
    }
    connect(strana.GridRadku, &QAbstractItemView::doubleClicked, this,
            [this, cilova = strana.Cilova] { ActViewRadek(cilova); });
    VytvorMenuRadku(strana);
    rozvrh->addWidget(strana.GridRadku, 1);
    return panel;
}

QWidget* TFormDoklZapisDavka::VytvorStranky(TStrana& strana, QWidget* rodic)
{
    const QString pripona = strana.Cilova ? QStringLiteral("Right") : QStringLiteral("Left");
    strana.Stranky = new QTabWidget(rodic);
    strana.Stranky->setObjectName(QStringLiteral("PageControl") + pripona);
    auto* doklady = new QWidget(strana.Stranky);
    doklady->setObjectName(QStringLiteral("TabShDokl") + pripona);
    auto* rozvrh = new QVBoxLayout(doklady);
    rozvrh->setContentsMargins(0, 0, 0, 0);
    rozvrh->setSpacing(0);
    strana.InfoFiltru = new TKFolderNamePanel(doklady);
    strana.InfoFiltru->setObjectName(strana.Cilova ? QStringLiteral("KFolderNamePanelPravy")
                                                   : QStringLiteral("KFolderNamePanelLevy"));
    strana.InfoFiltru->SetViewOptions({TKFolderViewOption::foFilter});
    strana.InfoFiltru->SetDataSource(strana.DsSeznam.get());
    rozvrh->addWidget(strana.InfoFiltru);
    strana.GridSeznamu = new TKDBGrid(doklady);
    strana.GridSeznamu->setObjectName(QStringLiteral("DbGrDokl") + pripona);
    strana.GridSeznamu->SetDataSource(strana.DsSeznam.get());
    strana.GridSeznamu->setEditTriggers(QAbstractItemView::NoEditTriggers);
    rozvrh->addWidget(strana.GridSeznamu, 1);
    strana.Stranky->addTab(doklady, strana.Cilova ? QStringLiteral("Trida vpravo") : QStringLiteral("Trida vlevo"));

    strana.TabShFiltry = new QWidget(strana.Stranky);
    strana.TabShFiltry->setObjectName(QStringLiteral("TabShFiltry") + pripona);
    auto* rozvrhFiltru = new QVBoxLayout(strana.TabShFiltry);
    rozvrhFiltru->setContentsMargins(0, 0, 0, 0);
    auto* aplikuj = new QPushButton(QStringLiteral("Aplikuj filtry"), strana.TabShFiltry);
    aplikuj->setObjectName(QStringLiteral("BtnAplikuj") + pripona);
    aplikuj->setToolTip(QStringLiteral("Aplikovat filtry"));
    connect(aplikuj, &QPushButton::clicked, this, [this, cilova = strana.Cilova] { AplikujFiltry(cilova); });
    rozvrhFiltru->addWidget(aplikuj, 0, Qt::AlignBottom);
    strana.Stranky->addTab(strana.TabShFiltry, QStringLiteral("Filtry"));
    connect(strana.Stranky, &QTabWidget::currentChanged, this, [this, &strana](int stranka) {
        if (strana.Stranky->widget(stranka) == strana.TabShFiltry)
            TabShFiltryShow(strana.Cilova);
    });
    return strana.Stranky;
}

void TFormDoklZapisDavka::VytvorMenuRadku(TStrana& strana)
{
    const bool cilova = strana.Cilova;
    strana.GridRadku->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* prohlizec = new QAction(QStringLiteral("Prohlížeč řádku dokladu"), strana.GridRadku);
    connect(prohlizec, &QAction::triggered, this, [this, cilova] { ActViewRadek(cilova); });
    strana.GridRadku->addAction(prohlizec);
    if (cilova)
        return;
    auto* zmenit = new QAction(QStringLiteral("Změnit množství k převodu"), strana.GridRadku);
    zmenit->setToolTip(QStringLiteral("Změnit množství, které se má převést do dokladu na druhé straně"));
    connect(zmenit, &QAction::triggered, this, [this] { ActZmenitZbyva(); });
    strana.GridRadku->addAction(zmenit);
}

// Four panels as wide as the window's other lists show them; the second
// carries the hint of the control under the mouse.
QStatusBar* TFormDoklZapisDavka::VytvorStatus()
{
    FStatus = new QStatusBar(this);
    FStatus->setObjectName(QStringLiteral("KStBarDokl"));
    FStatus->setSizeGripEnabled(false);
    const int sirky[] = {70, 522, 190};
    for (int i = 0; i < 3; ++i) {
        auto* panel = new QLabel(FStatus);
        panel->setObjectName(QStringLiteral("KStBarDoklPanel%1").arg(i));
        panel->setFixedWidth(sirky[i]);
        FStatus->addWidget(panel);
    }
    auto* posledni = new QLabel(QStringLiteral("..."), FStatus);
    posledni->setObjectName(QStringLiteral("KStBarDoklPanel3"));
    FStatus->addWidget(posledni, 1);
    return FStatus;
}

void TFormDoklZapisDavka::VytvorMenuSeznamu(TStrana& strana)
{
    const bool cilova = strana.Cilova;
    strana.GridSeznamu->setContextMenuPolicy(Qt::ActionsContextMenu);
    const auto akce = [&](const QString& text, auto provest) {
        auto* a = new QAction(text, strana.GridSeznamu);
        connect(a, &QAction::triggered, this, provest);
        strana.GridSeznamu->addAction(a);
    };
    akce(QStringLiteral("Prohlížeč dokladu"), [this, cilova] { ActViewDoklad(cilova); });
    akce(QStringLiteral("Historie dokladu"), [this, cilova] { ActHist(cilova); });
    akce(QStringLiteral("Avízovat doklad"), [this, cilova] { ActAvi(cilova); });
    strana.ActInfoFiltru = new QAction(QStringLiteral("Informace o filtru"), strana.GridSeznamu);
    strana.ActInfoFiltru->setObjectName(QStringLiteral("ItMnInfoFiltru") + QString(cilova ? u'R' : u'L'));
    strana.ActInfoFiltru->setCheckable(true);
    strana.ActInfoFiltru->setChecked(true);
    connect(strana.ActInfoFiltru, &QAction::toggled, strana.InfoFiltru, &QWidget::setVisible);
    strana.GridSeznamu->addAction(strana.ActInfoFiltru);
    akce(QStringLiteral("Součet všech záznamů"), [this, cilova] { ActSectiVsechno(cilova); });
    if (cilova)
        VytvorMenuNovy();
}

void TFormDoklZapisDavka::VytvorMenuNovy()
{
    FSubMnNovy = new QMenu(QStringLiteral("Nový"), this);
    FSubMnNovy->setObjectName(QStringLiteral("SubMnInsert"));
    FActDoklNew = FSubMnNovy->addAction(QStringLiteral("Založit nový doklad"));
    FActDoklNew->setObjectName(QStringLiteral("ActDoklNew"));
    connect(FActDoklNew, &QAction::triggered, this, [this] { ActDoklNew(); });
    FTridyNovy = std::make_unique<TKXSubMenuVsechnyTridy>();
    FTridyNovy->SetUserLumra(&TDbZakl::Current().UserLumra());
    FTridyNovy->SetActionCanCreate(true);
    FTridyNovy->SetDelatUzivatele(false);
    FTridyNovy->OnItemClick = [this](TKXMenuItemTrida*, TKDatovaTrida* trida) {
        if (trida)
            ActDoklNew(trida->KodTridy());
    };
    FItMnNovyDalsi = FSubMnNovy->addMenu(FTridyNovy->Items()->Menu());
    FItMnNovyDalsi->setText(QStringLiteral("Nový - další druhy ..."));
    FItMnNovyDalsi->setObjectName(QStringLiteral("ItMnNovyDalsi"));
    connect(FSubMnNovy, &QMenu::aboutToShow, this, [this] { NaplnMenuNovy(); });
    FPravy.GridSeznamu->insertAction(FPravy.GridSeznamu->actions().value(1), FSubMnNovy->menuAction());
    FSubMnCinnosti = new TKSubMnCinnosti(this);
    FSubMnCinnosti->setObjectName(QStringLiteral("SubMnCinnosti"));
    FSubMnCinnosti->setTitle(QStringLiteral("Činnosti"));
    FSubMnCinnosti->SetPopisekZObjektu(false);
    FSubMnCinnosti->menuAction()->setVisible(false);
    FPravy.GridSeznamu->insertAction(FPravy.GridSeznamu->actions().value(2), FSubMnCinnosti->menuAction());
}

// The subclasses of the target class, once per class.
void TFormDoklZapisDavka::NaplnMenuNovy()
{
    const QString kod = TridaStrany(FPravy);
    if (kod != FTridaMenuNovy) {
        FTridaMenuNovy = kod;
        FTridyNovy->SetTridaRoot(kod);
        FTridyNovy->Sestav();
    }
    FItMnNovyDalsi->setVisible(!FTridyNovy->Items()->Menu()->actions().isEmpty());
}

QWidget* TFormDoklZapisDavka::VytvorNastroje(QWidget* rodic)
{
    auto* panel = new QWidget(rodic);
    panel->setFixedWidth(56);
    auto* rozvrh = new QVBoxLayout(panel);
    rozvrh->addStretch(1);
    const auto tlacitko = [&](const char* jmeno, const QString& text, auto akce) {
        auto* b = new QPushButton(text, panel);
        b->setObjectName(QLatin1String(jmeno));
        connect(b, &QPushButton::clicked, this, akce);
        b->setStatusTip(text);
        rozvrh->addWidget(b);
        return b;
    };
    FBtnPrenesRadek = tlacitko("BtnPrenesRadek", QStringLiteral(">"), [this] { ActPrenesJeden(); });
    FBtnPrenesVsechno = tlacitko("BtnPrenesVsechno", QStringLiteral(">>"), [this] { ActPrenesVsechny(); });
    FBtnOtoc = tlacitko("BtnOtoc", QStringLiteral("<<"), [this] { BtnOtocClick(); });
    FBtnOtoc->setToolTip(QStringLiteral("Přesunout doklad do levého okna"));
    FBtnOtoc->setStatusTip(FBtnOtoc->toolTip());
    FBtnOtoc->hide();
    FBtnZmenit = tlacitko("BtnZmenitZbyva", QStringLiteral("f"), [this] { ActZmenitZbyva(); });
    FBtnZmenit->setToolTip(QStringLiteral("Změnit množství k převodu"));
    FBtnZmenit->setStatusTip(FBtnZmenit->toolTip());
    FBtnGenRadekNakl = tlacitko("BtnGenRadekNakl", QStringLiteral("N"), [this] { ActGenRadekNakl(); });
    FBtnGenRadekNakl->setToolTip(QStringLiteral(
        "Vytvořit v cílovém dokladu řádek s částkou, která se má zúčtovat přímo do nákladů, nikoliv na konto "
        "jednotlivých skladových položek."));
    FBtnGenRadekNakl->setStatusTip(FBtnGenRadekNakl->toolTip());
    FBtnGenRadekNakl->hide();
    auto* popis = new QLabel(QStringLiteral("Filtr\naktér"), panel);
    popis->setObjectName(QStringLiteral("LblAkt1"));
    rozvrh->addWidget(popis);
    FChBoxChciAktera = new QCheckBox(panel);
    FChBoxChciAktera->setObjectName(QStringLiteral("ChBoxChciAktera"));
    FChBoxChciAktera->setChecked(true);
    FChBoxChciAktera->setToolTip(QStringLiteral("Zapnout/vypnout filtr na aktéra"));
    connect(FChBoxChciAktera, &QCheckBox::clicked, this, [this] { ChBoxChciAkteraClick(); });
    rozvrh->addWidget(FChBoxChciAktera);
    rozvrh->addStretch(1);
    return panel;
}

QWidget* TFormDoklZapisDavka::VytvorPanelRezimu(QWidget* rodic)
{
    FPnlRezim = new QWidget(rodic);
    FPnlRezim->setObjectName(QStringLiteral("PnlRezimPrenosu"));
    auto* rozvrh = new QVBoxLayout(FPnlRezim);
    rozvrh->setContentsMargins(4, 2, 4, 2);
    FLblRezim = new QLabel(FPnlRezim);
    FLblRezim->setObjectName(QStringLiteral("KLblRezim"));
    rozvrh->addWidget(FLblRezim);
    FPnlRozdel = new QWidget(FPnlRezim);
    auto* radek = new QHBoxLayout(FPnlRozdel);
    radek->setContentsMargins(0, 0, 0, 0);
    radek->addWidget(new QLabel(QStringLiteral("Částka"), FPnlRozdel));
    FEditCastka = new TKEdit(FPnlRozdel);
    FEditCastka->setObjectName(QStringLiteral("KEditCastkaRozdel"));
    connect(FEditCastka, &QLineEdit::editingFinished, this, [this] {
        // A negative amount cannot be split off into costs.
        const bool zaporna = FEditCastka->text().trimmed().startsWith(QLatin1Char('-'));
        if (zaporna)
            FChBoxOddelDoNakladu->setChecked(false);
        FChBoxOddelDoNakladu->setEnabled(!zaporna);
    });
    radek->addWidget(FEditCastka);
    auto* rozdelit = new QPushButton(QStringLiteral("Rozdělit"), FPnlRozdel);
    rozdelit->setObjectName(QStringLiteral("BtnRozdelit"));
    connect(rozdelit, &QPushButton::clicked, this, [this] { BtnRozdelitClick(); });
    radek->addWidget(rozdelit);
    radek->addWidget(new QLabel(QStringLiteral("Podle"), FPnlRozdel));
    FComboPodle = new QComboBox(FPnlRozdel);
    FComboPodle->setObjectName(QStringLiteral("KComboMetoda"));
    FComboPodle->addItems({QStringLiteral("Částky"), QStringLiteral("Množství")});
    radek->addWidget(FComboPodle);
    FChBoxOddelDoNakladu = new QCheckBox(QStringLiteral("Přebytky do nákladů"), FPnlRozdel);
    FChBoxOddelDoNakladu->setObjectName(QStringLiteral("KChBoxOddelDoNakladu"));
    FChBoxOddelDoNakladu->setToolTip(QStringLiteral(
        "Oddělit přebytky do nákladů, pokud\r\n- na skladě již není původní množství a zároveň\r\n- částka na straně "
        "MD účtu poř. převýší stranu DAL"));
    radek->addWidget(FChBoxOddelDoNakladu);
    radek->addWidget(new QLabel(QStringLiteral("Pořízení:"), FPnlRozdel));
    FLblValPorizeni = new QLabel(FPnlRozdel);
    FLblValPorizeni->setObjectName(QStringLiteral("KLblValPorizeni"));
    radek->addWidget(FLblValPorizeni);
    radek->addWidget(new QLabel(QStringLiteral("Náklady:"), FPnlRozdel));
    FLblValNaklady = new QLabel(FPnlRozdel);
    FLblValNaklady->setObjectName(QStringLiteral("KLblValNaklady"));
    radek->addWidget(FLblValNaklady);
    radek->addStretch(1);
    rozvrh->addWidget(FPnlRozdel);
    return FPnlRezim;
}

// ---- Set-up --------------------------------------------------------------------------------

void TFormDoklZapisDavka::SetZdrojovyDoklad(const TKDatObjekt* objekt)
{
    PriradObjekt(FZdroj, objekt);
}

void TFormDoklZapisDavka::SetCilovyDoklad(const TKDatObjekt* objekt)
{
    PriradObjekt(FCil, objekt);
}

void TFormDoklZapisDavka::PriradObjekt(TKDatObjekt& strana, const TKDatObjekt* objekt)
{
    if (isVisible()) {
        TDbZakl::Current().ZpravaVarovani(
            QStringLiteral("Objekt nelze přiřadit, form již byl otevřen. Musí se to udělat před Show(modal)"));
        return;
    }
    objekt ? strana.Assign(objekt) : strana.Clear();
}

TKWQuerySeznamObsahu* TFormDoklZapisDavka::RadkyStrany(const TStrana& strana)
{
    return qobject_cast<TKWQuerySeznamObsahu*>(strana.DsRadky ? strana.DsRadky->DataSet() : nullptr);
}

TKWQuerySeznamObsahu* TFormDoklZapisDavka::VyberRadky(TStrana& strana, const QString& kodTridy)
{
    TKWQuerySeznamObsahu* radky = JeDodaciList(kodTridy) ? static_cast<TKWQuerySeznamObsahu*>(strana.Polozky.get())
                                                         : static_cast<TKWQuerySeznamObsahu*>(strana.Obsah.get());
    if (strana.DsRadky->DataSet() != radky) {
        if (TKWQuerySeznamObsahu* stare = RadkyStrany(strana))
            stare->Close();
        strana.DsRadky->SetDataSet(radky);
    }
    return radky;
}

QString TFormDoklZapisDavka::TridaStrany(const TStrana& strana) const
{
    if (!strana.Objekt->KodTridy().isEmpty())
        return strana.Objekt->KodTridy();
    const TStrana& druha = strana.Cilova ? FLevy : FPravy;
    const QString jina = druha.Objekt->KodTridy();
    return jina.isEmpty() ? QStringLiteral("OBDO") : KZapisDavka::DejProtejsiTridu(jina, strana.Cilova);
}

bool TFormDoklZapisDavka::event(QEvent* udalost)
{
    if (udalost->type() == QEvent::StatusTip) {
        if (auto* panel = FStatus->findChild<QLabel*>(QStringLiteral("KStBarDoklPanel1")))
            panel->setText(static_cast<QStatusTipEvent*>(udalost)->tip());
        return true;
    }
    const bool vysledek = TKForm::event(udalost);
    if (udalost->type() == QEvent::WindowActivate && !FZaneprazdnen)
        Inicializace();
    return vysledek;
}

void TFormDoklZapisDavka::closeEvent(QCloseEvent* udalost)
{
    for (TStrana* strana : {&FLevy, &FPravy}) {
        strana->Seznam->Close();
        if (TKWQuerySeznamObsahu* radky = RadkyStrany(*strana))
            radky->Close();
    }
    TKForm::closeEvent(udalost);
}


// ---- Both sides ----------------------------------------------------------------------------

bool TFormDoklZapisDavka::KontrolaObjektu()
{
    TDbZakl& db = TDbZakl::Current();
    const TKDatObjekt& ridici = *Ridici().Objekt;
    const TKDatObjekt& ridena = *Ridena().Objekt;
    if (ridici.KodTridy().isEmpty()) {
        db.ZpravaVarovani(QStringLiteral("U řídícího objektu není určena datová třída!"), ridici.Id(), ridici.Nazev());
        return false;
    }
    if (!ridici.KodTridy().startsWith(QLatin1String("OBDO"))) {
        db.ZpravaVarovani(QStringLiteral("Řídící objekt má nepřípustnou třídu (") + ridici.KodTridy()
                              + QStringLiteral(")!"),
                          ridici.Id(), ridici.Nazev());
        return false;
    }
    if (!ridena.KodTridy().isEmpty() && !ridena.KodTridy().startsWith(QLatin1String("OBDO"))) {
        db.ZpravaVarovani(QStringLiteral("Podřízený objekt má nepřípustnou třídu (") + ridena.KodTridy()
                              + QStringLiteral(")!"),
                          ridena.Id(), ridena.Nazev());
        return false;
    }
    return true;
}

void TFormDoklZapisDavka::Inicializace()
{
    {
        const QScopedValueRollback<bool> zaneprazdnen(FZaneprazdnen, true);
        *Ridici().Pevna = true;
        if (!KontrolaObjektu())
            return;
        try {
            NastavStranu(Ridici());
            NastavStranu(Ridena());
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QStringLiteral("Inicializace"));
            return;
        }
    }
    ZmenaDokladu(FLevy);
    ZmenaDokladu(FPravy);
}

void TFormDoklZapisDavka::NastavStranu(TStrana& strana)
{
    const QString kod = TridaStrany(strana);
    strana.Strom->SelectKodTridy(kod);
    strana.Kombo->SelectNode(strana.Strom->Selected());
    const bool pevna = *strana.Pevna;
    const bool sDokladem = JePlatneId(strana.Objekt->Id());
    strana.Kombo->setVisible(!pevna);
    // A fixed side keeps the list it was given: no filters, nothing told of them.
    strana.Stranky->setTabVisible(strana.Stranky->indexOf(strana.TabShFiltry), !pevna);
    strana.Stranky->tabBar()->setVisible(!pevna);
    strana.Stranky->setDocumentMode(pevna);
    if (pevna)
        strana.Stranky->setCurrentIndex(0);
    strana.InfoFiltru->setVisible(!pevna && strana.ActInfoFiltru->isChecked());
    strana.ActInfoFiltru->setVisible(!pevna);
    strana.Info->setVisible(pevna && sDokladem);
    strana.Stranky->setVisible(!(pevna && sDokladem));
    if (pevna && sDokladem)
        strana.Info->SetObjekt(strana.Objekt);
    strana.Seznam->Close();
    strana.Seznam->SetKodTridy(kod);
    if (strana.PanelFiltry)
        strana.PanelFiltry->SetKodTridy(kod);
    NastavFiltrSeznamu(strana, kod);
    if (&strana == &Ridena())
        NastavFiltrAktera();
    OtevriSeznam(strana);
}


void TFormDoklZapisDavka::NastavFiltrSeznamu(TStrana& strana, const QString& kod)
{
    const KZapisDavka::TFiltrStrany standardni =
        KZapisDavka::FiltrStrany(strana.Cilova, kod, TDbZakl::Current().GlobInfo().DlVystavitProPrenos);
    TKFilter filtr;
    filtr.SetVyraz(standardni.Vyraz);
    filtr.SetPopis(standardni.Popis);
    strana.Seznam->SetFilterKontext(&filtr);
}

void TFormDoklZapisDavka::OtevriSeznam(TStrana& strana)
{
    TKWQuerySezDO& seznam = *strana.Seznam;
    const QString id = strana.Objekt->Id();
    const bool sDokladem = JePlatneId(id);
    if (*strana.Pevna && sDokladem) {
        TKFilter jen;
        jen.SetVyraz(KZapisDavka::FiltrDokladu(id));
        seznam.SetFilterPanel(&jen);
    } else if (strana.FiltryPouzity) {
        strana.PanelFiltry->PredejFiltry(&seznam);
        if (&strana == &Ridena())
            NastavFiltrAktera();
    } else {
        seznam.SetFilterPanel(nullptr);
    }
    seznam.Open();
    // The list's own order for documents is mostly this one already: a
    // second order would read the list again.
    if (seznam.Order() != RadekPoradi)
        seznam.SetOrder(RadekPoradi);
    bool nalezen = !seznam.IsEmpty();
    if (sDokladem && nalezen)
        nalezen = seznam.Locate(QStringLiteral("ID_OBJCT"), QVariant(IdNaCislo(id)), {});
    if (!nalezen)
        ZpravaPrazdnaStrana(strana);
}

void TFormDoklZapisDavka::ZpravaPrazdnaStrana(TStrana& strana)
{
    const auto popis = [&](const TKDatObjekt& o, const QString& kod) {
        const TKDatovaTrida* trida = Trida(kod);
        return KZapisDavka::TStrana{NazevTridy(kod, 1), trida ? int(trida->Rod()) : 0, o.Cislo()};
    };
    KZapisDavka::TPrazdnaStrana p;
    p.Cilova = strana.Cilova;
    p.DokladExistuje = JePlatneId(strana.Objekt->Id());
    p.FiltrAktera =
        &strana == &Ridena() && FChBoxChciAktera->isChecked() && JePlatneId(Ridici().Objekt->DejIdActor());
    p.NevystavenyDodaciList = !strana.Cilova && JeDodaciList(TridaStrany(strana)) && p.DokladExistuje
                              && !FZdroj.GetJeVystaven() && TDbZakl::Current().GlobInfo().DlVystavitProPrenos;
    p.Zdroj = popis(FZdroj, TridaStrany(FLevy));
    p.Cil = popis(FCil, TridaStrany(FPravy));
    const QString text = KZapisDavka::ZpravaPrazdnaStrana(p);
    if (!KZapisDavka::JeDialogCile(p)) {
        TDbZakl::Current().ZpravaInfo(text);
        return;
    }
    TKRadioButtonDialog dialog;
    dialog.SetTitle(QStringLiteral("Cílový doklad nenalezen"));
    dialog.SetRadioGroupTitle(text);
    dialog.SetItems({QStringLiteral("Pokračovat s tímto nastavením|P"),
                     QStringLiteral("Ponechat \"") + NazevTridy(TridaStrany(FPravy), 4)
                         + QStringLiteral("\", ale neomezovat na stejného aktéra|A"),
                     QStringLiteral("Zvolit jiný druh cílového dokladu|D")});
    dialog.SetSelectedItem(QStringLiteral("P"));
    if (!dialog.Execute())
        return;
    const QString volba = dialog.SelectedItem();
    if (volba == QLatin1String("A")) {
        FChBoxChciAktera->setChecked(!FChBoxChciAktera->isChecked());
        PouzijFiltrAktera();
    } else if (volba == QLatin1String("D")) {
        FPravy.Kombo->DropDown();
    }
}

void TFormDoklZapisDavka::NastavFiltrAktera()
{
    const QString tridaZdroje = TridaStrany(FLevy);
    const QString tridaCile = TridaStrany(FPravy);
    const TKDatovaTrida* zdroj = Trida(tridaZdroje);
    const TKDatovaTrida* cil = Trida(tridaCile);
    const bool oba = zdroj && cil && !zdroj->PoleActor().isEmpty() && !cil->PoleActor().isEmpty();
    const TKDatObjekt& ridici = *Ridici().Objekt;
    const QString actor = ridici.DejIdActor();
    FChBoxChciAktera->setToolTip(QStringLiteral("Zapnout/vypnout filtr na aktéra"));
    if (!oba)
        FChBoxChciAktera->setChecked(false);
    TKWQuerySezDO& seznam = *Ridena().Seznam;
    if (FChBoxChciAktera->isChecked() && oba && JePlatneId(actor)) {
        TKFilter filtr;
        filtr.SetVyraz(KZapisDavka::FiltrAktera(Trida(TridaStrany(Ridena()))->PoleActor(), actor));
        filtr.SetPopis(QStringLiteral("Aktér je ") + KZapisDavka::NazevObjektu(Session(), actor));
        seznam.SetFilterUziv(&filtr);
        return;
    }
    seznam.SetFilterUziv(UlozenyFiltr(Ridena()));
    FChBoxChciAktera->setChecked(false);
}

TKFilter* TFormDoklZapisDavka::UlozenyFiltr(const TStrana& strana)
{
    const TKPanelFiltry* panel = strana.PanelFiltry;
    return strana.FiltryPouzity && panel->Sekce(kfsUlozeny)->OnDejFiltr ? panel->DejFiltr(kfsUlozeny) : nullptr;
}

void TFormDoklZapisDavka::ChBoxChciAkteraClick()
{
    if (!FZaneprazdnen)
        PouzijFiltrAktera();
}

void TFormDoklZapisDavka::PouzijFiltrAktera()
{
    TStrana& ridena = Ridena();
    ridena.Seznam->Close();
    NastavFiltrAktera();
    OtevriSeznam(ridena);
    ZmenaDokladu(ridena);
}

void TFormDoklZapisDavka::ZmenaTridy(TStrana& strana)
{
    const TKTreeNodePopisTridy* uzel = strana.Kombo->GetSelected();
    if (FZaneprazdnen || !uzel)
        return;
    const QString kod = uzel->KodTridy();
    if (kod.isEmpty() || kod == strana.Seznam->GetKodTridy())
        return;
    strana.Objekt->Clear();
    strana.Objekt->SetKodTridy(kod);
    strana.Seznam->Close();
    strana.Seznam->SetKodTridy(kod);
    if (strana.PanelFiltry)
        strana.PanelFiltry->SetKodTridy(kod);
    NastavFiltrSeznamu(strana, kod);
    if (&strana == &Ridena())
        NastavFiltrAktera();
    OtevriSeznam(strana);
    ZmenaDokladu(strana);
    ZmenaDokladu(strana.Cilova ? FLevy : FPravy);
}

void TFormDoklZapisDavka::ZmenaDokladu(TStrana& strana)
{
    if (FZaneprazdnen)
        return;
    TKWQuerySezDO& seznam = *strana.Seznam;
    const QString kod = seznam.GetKodTridy();
    if (seznam.Active() && !seznam.IsEmpty()) {
        const QString id = Text(&seznam, "ID_OBJCT");
        // A fixed side lists its own document only, read already.
        if (!(*strana.Pevna && strana.Objekt->Stabilni() && strana.Objekt->Id() == id))
            strana.Objekt->Stabilizuj(id);
    } else if (!(*strana.Pevna && JePlatneId(strana.Objekt->Id()))) {
        strana.Objekt->Clear();
        strana.Objekt->SetKodTridy(kod);
    }
    strana.LblObsah->setText(QStringLiteral("Obsah dokladu ") + strana.Objekt->Cislo());
    try {
        TKWQuerySeznamObsahu* radky = VyberRadky(strana, strana.Objekt->KodTridy().isEmpty() ? kod
                                                                                            : strana.Objekt->KodTridy());
        radky->Close();
        radky->SetKodTridy(strana.Objekt->KodTridy().isEmpty() ? kod : strana.Objekt->KodTridy());
        const QString id = strana.Objekt->Id();
        radky->SetIdObjektu(JePlatneId(id) ? id : QStringLiteral("0"));
        if (!strana.Cilova) {
            radky->Rezim = static_cast<qint8>(FRezim);
            radky->SetTridaCilDokl(TridaStrany(FPravy));
        }
        {
            // Every field's visibility would lay the grid out anew over all
            // its rows: the grid hears of the rows and columns once.
            radky->DisableControls();
            const auto povol = qScopeGuard([radky] { radky->EnableControls(); });
            radky->Open();
            UkazSloupceRadku(*radky, !strana.Cilova, TridaStrany(FPravy) == QLatin1String("OBDODDPR"));
        }
        if (strana.Cilova) {
            FBtnOtoc->setVisible(FCil.GetJeVystaven());
            const bool sDokladem = JePlatneId(FCil.Id());
            FSubMnCinnosti->SetKodTridy(sDokladem ? FCil.KodTridy() : QString());
            FSubMnCinnosti->SetAktObjekt(sDokladem ? &FCil : nullptr);
            FSubMnCinnosti->menuAction()->setVisible(sDokladem);
            if (TKWQuerySeznamObsahu* leve = RadkyStrany(FLevy); leve && leve->TridaCilDokl() != TridaStrany(FPravy))
                ZmenaDokladu(FLevy);
        }
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("RefreshDokXX"));
    }
    RefrAkcePrenosu();
}

void TFormDoklZapisDavka::ObnovRadky(TStrana& strana)
{
    TKWQuerySeznamObsahu* radky = RadkyStrany(strana);
    if (!radky || !radky->Active())
        return;
    const QString klic = Text(radky, "ID_DOKOV");
    radky->Close();
    radky->Open();
    if (!klic.isEmpty())
        radky->Locate(QStringLiteral("ID_DOKOV"), QVariant(IdNaCislo(klic)), {});
}

void TFormDoklZapisDavka::SynchronizujLeve(bool vsechnyRadky)
{
    const bool oddelit = FChBoxOddelDoNakladu->isChecked();
    if (FLevy.Obsah.get() == RadkyStrany(FLevy))
        FLevy.Obsah->RefreshDokXX(vsechnyRadky, true, oddelit, false);
    else if (FLevy.Polozky.get() == RadkyStrany(FLevy))
        FLevy.Polozky->RefreshDokXX(vsechnyRadky, true);
}

void TFormDoklZapisDavka::RefrAkcePrenosu()
{
    FDruhDvojice = KZapisDavka::DruhDvojice(TridaStrany(FLevy), TridaStrany(FPravy));
    const TKWQuerySeznamObsahu* leve = RadkyStrany(FLevy);
    const bool vsechny = leve && leve->Active() && !leve->IsEmpty() && FDruhDvojice != 0;
    FBtnPrenesVsechno->setEnabled(vsechny);
    FActDoklNew->setEnabled(!CilPevny && Trida(TridaStrany(FPravy)));
    FBtnPrenesRadek->setEnabled(vsechny && JeKPrenosu());
    const QString cil = NazevTridy(TridaStrany(FPravy), 2) + QLatin1Char(' ') + FCil.Cislo()
        + QStringLiteral("\r\nnebo do zcela nového dokladu");
    FBtnPrenesRadek->setToolTip(QStringLiteral("Přenést řádek do ") + cil);
    FBtnPrenesVsechno->setToolTip(QStringLiteral("Přenést všechny řádky do ") + cil);
    for (QPushButton* tlacitko : {FBtnPrenesRadek, FBtnPrenesVsechno})
        tlacitko->setStatusTip(tlacitko->toolTip().replace(QStringLiteral("\r\n"), QStringLiteral(" ")));
}

QString TFormDoklZapisDavka::NazevTridy(const QString& kodTridy, int pad)
{
    const QString klic = kodTridy + u'|' + QString::number(pad);
    auto nalez = FNazvyTrid.constFind(klic);
    if (nalez == FNazvyTrid.constEnd())
        nalez = FNazvyTrid.insert(klic, Session().DejNazevTridy(kodTridy, pad));
    return *nalez;
}

bool TFormDoklZapisDavka::JeKPrenosu() const
{
    const TKWQuerySeznamObsahu* leve = RadkyStrany(FLevy);
    if (!leve || !leve->Active() || leve->IsEmpty())
        return false;
    return FRezim == 0 ? leve->DejMnozUser() != Currency() : leve->DejCenuUserBezDph() != Currency();
}

// ---- Modes ---------------------------------------------------------------------------------

void TFormDoklZapisDavka::SetRezimPrenosu(int rezim)
{
    FRezim = rezim;
    // A revaluation goes into a stock receipt: the controlled side, beside
    // the delivery that controls it.
    TStrana& ridena = Ridena();
    if (rezim == 1 && !JePlatneId(ridena.Objekt->Id()))
        ridena.Objekt->SetKodTridy(QStringLiteral("OBDOSKPR"));
    if (TKWQuerySeznamObsahu* leve = RadkyStrany(FLevy))
        leve->Rezim = static_cast<qint8>(rezim);
    FLevy.Obsah->Rezim = FLevy.Polozky->Rezim = static_cast<qint8>(rezim);
    RefrRezimPrenosu();
    if (rezim == 1 && ridena.Objekt->KodTridy() != QLatin1String("OBDOSKPR")) {
        ridena.Objekt->Clear();
        ridena.Objekt->SetKodTridy(QStringLiteral("OBDOSKPR"));
        *ridena.Pevna = true;
    }
}

void TFormDoklZapisDavka::RefrRezimPrenosu()
{
    static const char* const texty[] = {"Běžný přenos řádků", "Docenění - do příjemky", "Rozdělení dalších nákladů"};
    const QString text = QStringLiteral("Režim přenosu : ") + QString::fromUtf8(texty[std::clamp(FRezim, 0, 2)]);
    FLblRezim->setText(FRezim == 2 ? QStringLiteral("  ") + text : text);
    FLblRezim->setAlignment(FRezim == 2 ? Qt::AlignLeft : Qt::AlignHCenter);
    const QColor barva = FRezim == 0 ? palette().color(QPalette::WindowText)
                                     : (FRezim == 1 ? QColor(Qt::blue) : QColor(Qt::magenta));
    QPalette paleta = FLblRezim->palette();
    paleta.setColor(QPalette::WindowText, barva);
    FLblRezim->setPalette(paleta);
    FEditCastka->setText(QStringLiteral("0"));
    FLevy.Obsah->Castka = FLevy.Polozky->Castka = Currency();
    FPnlRozdel->setVisible(FRezim == 2);
    FLblValPorizeni->setText(QStringLiteral("<nebylo rozděleno>"));
    FLblValNaklady->setText(QStringLiteral("<nebylo rozděleno>"));
    FPnlRezim->setFixedHeight(FRezim == 2 ? 100 : 40);
}

void TFormDoklZapisDavka::BtnRozdelitClick()
{
    TKWQuerySeznamObsahu* leve = RadkyStrany(FLevy);
    if (!leve)
        return;
    try {
        QString text = FEditCastka->text().trimmed();
        text.replace(QLatin1Char(','), QLatin1Char('.'));
        leve->Castka = Currency::FromString(text.isEmpty() ? QStringLiteral("0") : text.replace(QLatin1Char('.'), QLatin1Char(',')));
        leve->MetodaRozdel = FComboPodle->currentIndex() == 1 ? QLatin1Char('M') : QLatin1Char('C');
        SynchronizujLeve(true);
        ObnovRadky(FLevy);
        RefrSoucty();
    } catch (std::exception& e) {
        TDbZakl::Current().ZpravaInfo(QString::fromUtf8(e.what()));
    }
}

void TFormDoklZapisDavka::RefrSoucty()
{
    if (FRezim != 2 || !JePlatneId(FZdroj.Id()))
        return;
    const Currency porizeni = KZapisDavka::SoucetCen(Session(), FZdroj.Id(), false);
    const Currency naklady = KZapisDavka::SoucetCen(Session(), FZdroj.Id(), true);
    FLblValPorizeni->setText(QString::number(porizeni.ToDouble(), 'f', 2));
    FLblValNaklady->setText(QString::number(naklady.ToDouble(), 'f', 2));
    FBtnGenRadekNakl->setVisible(naklady != Currency());
    // The amount split is the sums times the quantities; what the rows show
    // is per unit, so the check is on the split amount of the whole source.
    const TKWQuerySeznamObsahu* leve = RadkyStrany(FLevy);
    const Currency rozdeleno = KZapisDavka::RozdelenaCastka(Session(), FZdroj.Id());
    FCastkaNesedi = leve && std::abs((rozdeleno + naklady - leve->Castka).ToDouble()) > 0.01;
    QPalette paleta = FEditCastka->palette();
    paleta.setColor(QPalette::Text, FCastkaNesedi ? QColor(Qt::red) : palette().color(QPalette::WindowText));
    FEditCastka->setPalette(paleta);
}

// ---- The quantity to transfer --------------------------------------------------------------

void TFormDoklZapisDavka::ActZmenitZbyva()
{
    TKWQuerySeznamObsahu* leve = RadkyStrany(FLevy);
    if (!leve || !leve->Active() || leve->IsEmpty())
        return;
    const double maximum = Castka(leve, "MNOZ_POZAD_DOKXX").ToDouble();
    if (maximum <= 0)
        return;
    const QString idDokov = Text(leve, "ID_DOKOV");
    QString text = KZapisDavka::CisloText(leve->DejMnozUser().ToDouble());
    const QString dotaz =
        QStringLiteral("Jaké množství se má přenést? (max. ") + KZapisDavka::CisloText(maximum) + QStringLiteral(")");
    TUserInteraction& ui = TAppContext::Current().UserInteraction();
    while (ui.InputQuery(QStringLiteral("Změna množství"), dotaz, text)) {
        const KZapisDavka::TMnozstvi mnozstvi = KZapisDavka::OverMnozstvi(text, maximum);
        if (!mnozstvi.Platne) {
            TDbZakl::Current().ZpravaVarovani(mnozstvi.Chyba);
            continue;
        }
        try {
            KZapisDavka::ZapisMnozstvi(Session(), FZdroj.Id(), idDokov, mnozstvi.Hodnota);
            // The row joins the proposals: a record refresh reads the
            // cursor's old join, so the rows are read again.
            ObnovRadky(FLevy);
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QStringLiteral("ActZmenitZbyvaExecute"));
        }
        break;
    }
    RefrAkcePrenosu();
}

// ---- The target ----------------------------------------------------------------------------

QString TFormDoklZapisDavka::IdObjednavkyRadku(bool vsechnyRadky)
{
    TKWQuerySeznamObsahu* leve = RadkyStrany(FLevy);
    if (!leve || !leve->Active() || leve->IsEmpty())
        return {};
    if (!vsechnyRadky)
        return Text(leve, "ID_OBJED_DOKOV");
    QString objednavka;
    bool prvni = true;
    const QString zpet = Text(leve, "ID_DOKOV");
    leve->DisableControls();
    for (leve->First(); !leve->Eof(); leve->Next()) {
        if (!prvni && !(FRezim == 0 ? leve->DejMnozUser() != Currency() : leve->DejCenuUserBezDph() != Currency()))
            continue;
        const QString tato = Text(leve, "ID_OBJED_DOKOV");
        if (prvni) {
            objednavka = tato;
            prvni = false;
        } else if (tato != objednavka) {
            objednavka.clear();
            break;
        }
    }
    if (!zpet.isEmpty())
        leve->Locate(QStringLiteral("ID_DOKOV"), QVariant(IdNaCislo(zpet)), {});
    leve->EnableControls();
    return objednavka;
}

bool TFormDoklZapisDavka::NovyCilovyDoklad(bool vsechnyRadky)
{
    const QString objednavka = JeDodaciList(TridaStrany(FLevy)) ? IdObjednavkyRadku(vsechnyRadky) : QString();
    FZadost->Vycistit();
    TKDatObjekt novy;
    novy.SetKodTridy(TridaStrany(FPravy));
    FZadost->SetObjekt(&novy);
    FZadost->SetRezim(kzp_Novy);
    FZadost->SetMasterObjekt(&FZdroj);
    FZadost->SetZavritPoUlozeni(true);
    FZadost->SetPriznak(2);
    // The viewer hands the saved document back in this very request.
    FZadost->SetPredatZadost(1);
    FZadost->ZrusParams();
    if (JePlatneId(objednavka)) {
        TParam* par = FZadost->DejParams()->CreateParam(TFieldType::ftLargeint, QStringLiteral("IdObjednavky"),
                                                        TParamType::ptInput);
        par->SetValue(IdNaCislo(objednavka));
    }
    IViewObjct* prohlizec = CreateProhlizec(this, *FZadost);
    if (!prohlizec)
        return false;
    {
        // The window re-initialises on activation; not in the middle of this.
        const QScopedValueRollback<bool> zaneprazdnen(FZaneprazdnen, true);
        prohlizec->ShowProhlizec(true);
    }
    const TKDatObjekt* ulozeny = FZadost->Objekt();
    if (!ulozeny || !JePlatneId(ulozeny->Id()))
        return false;
    FCil.Stabilizuj(ulozeny->Id());
    return true;
}

void TFormDoklZapisDavka::OtevriCil()
{
    TKDatovaTrida* trida = Trida(FCil.KodTridy());
    FQueDoklRight = std::make_unique<TKWQueryTridaDokla>();
    FQueDoklRight->setObjectName(QStringLiteral("QueDoklRight"));
    FQueDoklRight->SetConnection(&Session());
    FQueDoklRight->SetKodTridy(FCil.KodTridy());
    // The class's own text reads a derived table, whose records cannot be
    // locked: the header is read from its base tables.
    if (trida && !trida->Tabulky().isEmpty() && !trida->IdSloupce().isEmpty())
        FQueDoklRight->SetCommandText(KZapisDavka::TextHlavicky(trida->Tabulky(), trida->IdSloupce()));
    FQueDoklRight->SetIdObjektu(FCil.Id());
    FQueDoklRight->Open();
    FDsDoklRight = std::make_unique<TDataSource>();
    FDsDoklRight->SetDataSet(FQueDoklRight.get());
    OtevriRadkyCile();
}

void TFormDoklZapisDavka::OtevriRadkyCile()
{
    FQueRadekPravy = std::make_unique<TKWQueryRadekObsahu>();
    FQueRadekPravy->setObjectName(QStringLiteral("QueRadekPravy"));
    FQueRadekPravy->SetConnection(&Session());
    FQueRadekPravy->SetDsDoklad(FDsDoklRight.get());
    FQueRadekPravy->SetKodTridy(FCil.KodTridy());
    FQueRadekPravy->Open();
}

bool TFormDoklZapisDavka::PripravCilovyDoklad(bool vsechnyRadky, double& faktor)
{
    faktor = 1;
    TDbZakl& db = TDbZakl::Current();
    TKSQLConnection& session = Session();
    const QString nazevCile = NazevTridy(TridaStrany(FPravy), 1);
    QStringList polozky;
    QString vybrana;
    if (!RidiciJeCil) {
        const TKDatovaTrida* trida = Trida(TridaStrany(FPravy));
        polozky << QStringLiteral("Nov") + KZapisDavka::Koncovky(trida ? trida->Rod() : 0).Prvni
                       + QLatin1Char(' ') + nazevCile + QStringLiteral("|N");
        vybrana = QStringLiteral("N");
    }
    if (JePlatneId(FCil.Id())) {
        QString akter = KZapisDavka::NazevObjektu(session, FCil.DejIdActor());
        if (akter.size() > 26)
            akter = akter.left(23) + QStringLiteral("...");
        polozky << QStringLiteral("Existující ") + nazevCile + QLatin1Char(' ') + FCil.Cislo() + QStringLiteral(" (")
                       + akter + QStringLiteral(") |E");
        if (FCil.Id() == FIdPoslednihoCile || vybrana.isEmpty())
            vybrana = QStringLiteral("E");
    }
    polozky << QStringLiteral("Zpět - nic nepřenášet|Z");
    if (vybrana.isEmpty())
        vybrana = QStringLiteral("Z");
    TKRadioButtonDialog dialog;
    dialog.SetTitle(QStringLiteral("Cílový doklad"));
    dialog.SetRadioGroupTitle(QStringLiteral("Kam přenést řádky"));
    dialog.SetItems(polozky);
    dialog.SetSelectedItem(vybrana);
    if (!dialog.Execute())
        return false;
    const QString volba = dialog.SelectedItem();
    if (volba == QLatin1String("N")) {
        if (!NovyCilovyDoklad(vsechnyRadky))
            return false;
    } else if (volba != QLatin1String("E")) {
        return false;
    }
    if (KZapisDavka::JeVystaven(session, FCil.Id())) {
        db.ZpravaVarovani(QStringLiteral("Do dokladu nelze vkládat řádky - je již vystaven !"), FCil.Id(),
                          FCil.Nazev());
        return false;
    }
    if (JeDodaciList(FCil.KodTridy()))
        return true;
    FIdPoslednihoCile = FCil.Id();
    OtevriCil();
    const QString chyba = KZapisDavka::ChybaRezimuCen(FQueDoklRight->GetDphAgenda(),
                                                      Text(FQueDoklRight.get(), "CDPH_DOKLA"),
                                                      db.GlobInfo().CenikCenyVcetneDph);
    if (!chyba.isEmpty()) {
        db.ZpravaVarovani(chyba, FCil.Id(), FCil.Nazev());
        UvolniCilovyDoklad();
        return false;
    }
    const QString vlastni = db.GlobInfo().OwnCurrency();
    const QString menaZdroje = KZapisDavka::MenaDokladu(session, FZdroj.Id());
    const double kursZdroje = menaZdroje == vlastni ? 1 : KZapisDavka::KursDokladu(session, FZdroj.Id());
    const KZapisDavka::TFaktor f = KZapisDavka::FaktorKurzu(menaZdroje, kursZdroje, FQueDoklRight->GetMena().trimmed(),
                                                            FQueDoklRight->GetKursCisty(), vlastni);
    if (!f.Chyba.isEmpty()) {
        db.ZpravaVarovani(f.Chyba, FCil.Id(), FCil.Nazev());
        faktor = 0;
        UvolniCilovyDoklad();
        return false;
    }
    faktor = f.Hodnota;
    return true;
}

void TFormDoklZapisDavka::UvolniCilovyDoklad()
{
    if (FQueRadekPravy && (FQueRadekPravy->State() == TDataSetState::dsEdit
                           || FQueRadekPravy->State() == TDataSetState::dsInsert))
        FQueRadekPravy->Cancel();
    FQueRadekPravy.reset();
    FDsDoklRight.reset();
    FQueDoklRight.reset();
}

// ---- Rows ----------------------------------------------------------------------------------

TFormDoklZapisDavka::TCenaVlozeni TFormDoklZapisDavka::CenaVlozeni(double faktor)
{
    TKWQuerySeznamObsahu* leve = RadkyStrany(FLevy);
    const KZapisDavka::TCenaRadku cena = KZapisDavka::CenaRadku(TridaStrany(FLevy), FCil.KodTridy(), FRezim,
                                                                Text(leve, "UCEL_DODAVKY_DOKOV"));
    TCenaVlozeni vlozeni;
    vlozeni.Druh = cena.Druh;
    if (cena.Zdroj == KZapisDavka::TZdrojCen::JednotkoveSFaktorem) {
        vlozeni.Mena = FQueDoklRight->GetMena().trimmed();
        vlozeni.Zaklad = KZapisDavka::PrepoctenaCena(Castka(leve, "JEDN_ZAKL_DOKOB"), faktor);
        vlozeni.Dph = KZapisDavka::PrepoctenaCena(Castka(leve, "JEDN_DPH_DOKOB"), faktor);
    } else if (cena.Zdroj == KZapisDavka::TZdrojCen::KPrenosu) {
        vlozeni.Mena = FRezim == 1 ? TDbZakl::Current().GlobInfo().OwnCurrency()
                                   : (FRezim == 2 ? FQueDoklRight->GetMena().trimmed() : Text(leve, "MENA_DOKXX"));
        vlozeni.Zaklad = leve->DejCenuUserBezDph();
        if (FLevy.Obsah.get() == leve)
            vlozeni.Dph = FLevy.Obsah->DejDphCenyUser();
        else
            vlozeni.Dph = FLevy.Polozky->DejDphCenyUser();
    }
    return vlozeni;
}

bool TFormDoklZapisDavka::VlozRadek(const TCenaVlozeni& cena)
{
    TKWQuerySeznamObsahu* leve = RadkyStrany(FLevy);
    return FQueRadekPravy->InsertByJoin(Text(leve, "ID_DOKOV"), cena.Mena, leve->DejMnozUser().ToDouble(),
                                        cena.Zaklad, cena.Dph, cena.Druh);
}

// A price given per unit replaces whatever the product's own prices gave
// (kind 1), so a row's amounts follow from its quantity and price alone;
// its pre-contations and VAT kind come from its product and purpose, which
// the pattern of the same key got from the row query. Prices with VAT, a
// conversion of the currency and the money and internal documents' own
// rules stay with the row query.
QString TFormDoklZapisDavka::KlicVzoru(const TCenaVlozeni& cena)
{
    const QString rodina = FCil.KodTridy().mid(4, 2);
    if (!FDavkou || !ZapisNaServeru || cena.Druh != 1 || !FQueRadekPravy || FQueRadekPravy->RezimCen() != u'B'
        || (rodina != QLatin1String("DD") && rodina != QLatin1String("SK"))
        || !(cena.Mena.isEmpty() || cena.Mena == FQueRadekPravy->DejMenuObjednavky()))
        return {};
    TKWQuerySeznamObsahu* leve = RadkyStrany(FLevy);
    // The row query gives an ordered item without a delivered quantity the
    // row's quantity: the server copies no item, so such rows stay with it.
    if (!Text(leve, "ID_OBJED_DOKOV").isEmpty() && Text(leve, "MNOZ_DL_DOKOV").isEmpty())
        return {};
    return Text(leve, "ID_PRODU_DOKOV") + u'|' + Text(leve, "UCEL_DODAVKY_DOKOV");
}

void TFormDoklZapisDavka::ZapisDavku(int& chybnych)
{
    if (FDavka.isEmpty())
        return;
    QList<KZapisDavka::TRadekDavky> davka;
    davka.swap(FDavka);
    QStringList chyby;
    try {
        const QList<KZapisDavka::TChybaRadku> odmitnute =
            KZapisDavka::ZapisRadky(Session(), FCil.Id(), FQueRadekPravy->Ceny().ZakladnaCen, davka);
        for (const KZapisDavka::TChybaRadku& chyba : odmitnute) {
            const auto radek = std::find_if(davka.cbegin(), davka.cend(), [&](const KZapisDavka::TRadekDavky& r) {
                return QString::number(IdNaCislo(r.IdDokov)) == chyba.IdDokov;
            });
            chyby << (radek != davka.cend() ? radek->Nazev : chyba.IdDokov) + QStringLiteral(": ") + chyba.Chyba;
        }
    } catch (std::exception& e) {
        // The call as a whole was refused (the target's lock or right): no
        // row of it went in.
        ZpracujVyjimku(e, nullptr, QStringLiteral("ZapisDavku"));
        FOdmitnuto += int(davka.size());
        chybnych += int(davka.size());
        return;
    }
    FOdmitnuto += int(chyby.size());
    chybnych += int(chyby.size());
    if (!chyby.isEmpty())
        TDbZakl::Current().ZpravaVarovani(QStringLiteral("Řádky nepřenesené pro chybu:\r\n")
                                          + chyby.join(QStringLiteral("\r\n")));
}

bool TFormDoklZapisDavka::VytvorRadek(double faktor, QStringList& souhrn, int& chybnych, bool synchronizovat)
{
    TKWQuerySeznamObsahu* leve = RadkyStrany(FLevy);
    bool prenesen = false;
    TKSQLConnection& session = Session();
    try {
        if (FCil.KodTridy().startsWith(QLatin1String("OBDOSK")) && !JeSkladovyProdukt(Text(leve, "ID_PRODU_DOKOV")))
            return false;
        const Currency mnozstvi = leve->DejMnozUser();
        if (FDruhDvojice == 1) {
            if (Text(leve, "ID_DOLIS_DOKOV").isEmpty()) {
                KZapisDavka::PripojKDodacimuListu(session, FCil.Id(), Text(leve, "ID_DOKOV"), mnozstvi);
                souhrn << KZapisDavka::RadekSouhrnu(Text(leve, "NAZEV_DOKOV"), mnozstvi);
                prenesen = true;
            }
        } else {
            souhrn << KZapisDavka::RadekSouhrnu(Text(leve, "NAZEV_DOKOV"), mnozstvi);
            if (JeKPrenosu()) {
                const TCenaVlozeni cena = CenaVlozeni(faktor);
                const QString klic = KlicVzoru(cena);
                if (const auto vzor = FVzory.constFind(klic); !klic.isEmpty() && vzor != FVzory.constEnd()) {
                    FDavka.append({Text(leve, "ID_DOKOV"), Text(leve, "NAZEV_DOKOV"), mnozstvi.RoundTo(4),
                                   cena.Zaklad, *vzor});
                    return true;
                }
                // The rows waiting go first, so that the target's rows
                // follow the source's order.
                ZapisDavku(chybnych);
                // The row is one change: a row that fails leaves nothing.
                session.StartTransaction();
                try {
                    prenesen = VlozRadek(cena);
                    prenesen ? session.Commit() : session.Rollback();
                } catch (...) {
                    session.Rollback();
                    ZapomenRadekCile();
                    throw;
                }
                if (!prenesen) {
                    ++chybnych;
                    ZapomenRadekCile();
                } else if (!klic.isEmpty()) {
                    FVzory.insert(klic, FQueRadekPravy->IdRadku());
                }
            }
        }
    } catch (std::exception& e) {
        ++chybnych;
        prenesen = false;
        ZpracujVyjimku(e, nullptr, QStringLiteral("VytvorRadek"));
    }
    if (FDruhDvojice != 0 && synchronizovat)
        SynchronizujLeve(false);
    return prenesen;
}

bool TFormDoklZapisDavka::JeSkladovyProdukt(const QString& idProdu)
{
    if (!JePlatneId(idProdu))
        return false;
    const auto znamy = FSkladoveProdukty.constFind(idProdu);
    if (znamy != FSkladoveProdukty.constEnd())
        return *znamy;
    const bool skladovy = Session().DejTriduObjektu(idProdu).startsWith(QLatin1String("OBPDSK"));
    FSkladoveProdukty.insert(idProdu, skladovy);
    return skladovy;
}

// The target's rows as the server has them after a row rolled back: the
// query still holds the row it could not post, which neither cancels nor
// reads any more; a new query takes its place.
void TFormDoklZapisDavka::ZapomenRadekCile()
{
    if (FQueRadekPravy)
        OtevriRadkyCile();
}

void TFormDoklZapisDavka::PolohujCil()
{
    TKWQuerySezDO& seznam = *FPravy.Seznam;
    if (!JePlatneId(FCil.Id()))
        return;
    if (!seznam.Active() || Text(&seznam, "ID_OBJCT") != FCil.Id()) {
        const QScopedValueRollback<bool> zaneprazdnen(FZaneprazdnen, true);
        seznam.Close();
        seznam.Open();
        seznam.Locate(QStringLiteral("ID_OBJCT"), QVariant(IdNaCislo(FCil.Id())), {});
    }
    ZmenaDokladu(FPravy);
}

void TFormDoklZapisDavka::ActPrenesJeden()
{
    TKWQuerySeznamObsahu* leve = RadkyStrany(FLevy);
    if (!leve || !leve->Active() || leve->IsEmpty())
        return;
    FSkladoveProdukty.clear();
    if (TridaStrany(FPravy).startsWith(QLatin1String("OBDOSK")) && !JeSkladovyProdukt(Text(leve, "ID_PRODU_DOKOV"))) {
        TDbZakl::Current().ZpravaVarovani(QStringLiteral("Řádek nelze přenést, řádek neobsahuje skladovatelný produkt"));
        return;
    }
    double faktor = 1;
    try {
        if (PripravCilovyDoklad(false, faktor)) {
            QStringList souhrn;
            int chybnych = 0;
            VytvorRadek(faktor, souhrn, chybnych, true);
            leve->Next();
            PolohujCil();
        }
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActPrenesJedenExecute"));
    }
    UvolniCilovyDoklad();
    ObnovRadky(FLevy);
    RefrAkcePrenosu();
}

void TFormDoklZapisDavka::ActPrenesVsechny()
{
    TKWQuerySeznamObsahu* leve = RadkyStrany(FLevy);
    if (!leve || !leve->Active() || leve->IsEmpty())
        return;
    double faktor = 1;
    if (!PripravCilovyDoklad(true, faktor))
        return;
    // The target stays locked for the whole run; its rows' own locks of the
    // header are then this session's and never refuse.
    TSQLQuovaDataSet* zamykany = FQueDoklRight ? static_cast<TSQLQuovaDataSet*>(FQueDoklRight.get()) : FPravy.Seznam.get();
    if (!FQueDoklRight)
        PolohujCil();
    if (!zamykany->Active() || zamykany->IsEmpty() || !zamykany->LockCurrentRecord(0)) {
        UvolniCilovyDoklad();
        return;
    }
    int prenesenych = 0;
    int chybnych = 0;
    QStringList souhrn;
    leve->DisableControls();
    FPravy.DsRadky->SetEnabled(false);
    FSkladoveProdukty.clear();
    FVzory.clear();
    FDavka.clear();
    FOdmitnuto = 0;
    FDavkou = true;
    try {
        // The proposals are synchronised once after the run: a row changes
        // only its own item's proposal, which a later row reads only when it
        // shares the item (the rows waiting for the server written first).
        QSet<QString> polozky;
        for (leve->First(); !leve->Eof(); leve->Next()) {
            const QString polozka = Text(leve, "ID_DOKOV");
            if (polozky.contains(polozka)) {
                ZapisDavku(chybnych);
                SynchronizujLeve(false);
            }
            if (VytvorRadek(faktor, souhrn, chybnych, false))
                ++prenesenych;
            polozky.insert(polozka);
        }
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActPrenesVsechnyExecute"));
    }
    ZapisDavku(chybnych);
    prenesenych -= FOdmitnuto;
    FDavkou = false;
    if (TDbZakl::Current().GlobInfo().ZpravaPoPrenosuRadku)
        TAppContext::Current().UserInteraction().ShowMessage(
            KZapisDavka::TextSouhrnu(prenesenych, chybnych, souhrn));
    zamykany->UnlockCurrentRecord();
    leve->EnableControls();
    FPravy.DsRadky->SetEnabled(true);
    UvolniCilovyDoklad();
    if (FRezim == 2) {
        FEditCastka->setText(QStringLiteral("0"));
        leve->Castka = Currency();
    }
    if (FDruhDvojice != 0)
        SynchronizujLeve(true);
    ObnovRadky(FLevy);
    PolohujCil();
}

// ---- The lists' actions -------------------------------------------------------------------

void TFormDoklZapisDavka::ActViewDoklad(bool cilova)
{
    TStrana& strana = cilova ? FPravy : FLevy;
    const QString id = strana.Objekt->Id();
    if (!JePlatneId(id))
        return;
    {
        const QScopedValueRollback<bool> zaneprazdnen(FZaneprazdnen, true);
        TGlobAkce::Current().OtevriProhlizecId(id, this, true);
    }
    // What the viewer changed shows in both sides' rows.
    if (strana.Seznam->Active() && !strana.Seznam->IsEmpty())
        strana.Seznam->RefreshRecord();
    SynchronizujLeve(true);
    ObnovRadky(FLevy);
    ObnovRadky(FPravy);
    RefrAkcePrenosu();
}

void TFormDoklZapisDavka::ActHist(bool cilova)
{
    const TStrana& strana = cilova ? FPravy : FLevy;
    if (JePlatneId(strana.Objekt->Id()))
        ZobrazHistoriiObjektu(strana.Objekt->Id(), this);
}

void TFormDoklZapisDavka::TabShFiltryShow(bool cilova)
{
    TStrana& strana = cilova ? FPravy : FLevy;
    if (!strana.PanelFiltry) {
        // Not bound to the list: the filters reach it only when applied,
        // beside the side's standard and actor filters.
        strana.PanelFiltry = new TKPanelFiltry(strana.TabShFiltry);
        strana.PanelFiltry->setObjectName(QStringLiteral("KPanelFiltry")
                                          + (cilova ? QStringLiteral("Right") : QStringLiteral("Left")));
        strana.PanelFiltry->SetActiveSection(strana.PanelFiltry->Sekce(kfsObecny));
        static_cast<QVBoxLayout*>(strana.TabShFiltry->layout())->insertWidget(0, strana.PanelFiltry, 1);
    }
    strana.PanelFiltry->SetKodTridy(strana.Seznam->GetKodTridy());
}

void TFormDoklZapisDavka::AplikujFiltry(bool cilova)
{
    TStrana& strana = cilova ? FPravy : FLevy;
    if (!strana.PanelFiltry || *strana.Pevna)
        return;
    strana.FiltryPouzity = true;
    {
        const QScopedValueRollback<bool> zaneprazdnen(FZaneprazdnen, true);
        strana.Seznam->Close();
        OtevriSeznam(strana);
    }
    strana.Stranky->setCurrentIndex(0);
    ZmenaDokladu(strana);
}

void TFormDoklZapisDavka::ActSectiVsechno(bool cilova)
{
    TStrana& strana = cilova ? FPravy : FLevy;
    if (TField* pole = strana.GridSeznamu->SelectedField())
        DejHlavniOkno().SumRecords(pole, 0);
}

void TFormDoklZapisDavka::BtnOtocClick()
{
    FZdroj.Assign(&FCil);
    const QString trida = FCil.KodTridy();
    FCil.Clear();
    FCil.SetKodTridy(KZapisDavka::DejProtejsiTridu(trida, true));
    // The words and dates of the general filter were meant for the old
    // sides: turned off in the panels too, or the lists would take them
    // again when they reopen.
    for (TStrana* strana : {&FLevy, &FPravy}) {
        strana->Seznam->Close();
        strana->Seznam->SetFilterFullText(nullptr);
        if (strana->PanelFiltry)
            strana->PanelFiltry->ObnovSekce(1);
    }
    RidiciJeCil = false;
    Inicializace();
    FBtnOtoc->hide();
}

void TFormDoklZapisDavka::ActDoklNew(const QString& kodTridy)
{
    if (CilPevny)
        return;
    TKDatObjekt novy;
    novy.SetKodTridy(kodTridy.isEmpty() ? TridaStrany(FPravy) : kodTridy);
    TKZadostOprohlizec zadost;
    zadost.SetObjekt(&novy);
    zadost.SetRezim(kzp_Novy);
    zadost.SetMasterObjekt(&FZdroj);
    zadost.SetPriznak(2);
    TGlobAkce::Current().OtevriProhlizec(zadost, this);
}

void TFormDoklZapisDavka::ActAvi(bool cilova)
{
    TStrana& strana = cilova ? FPravy : FLevy;
    if (!JePlatneId(strana.Objekt->Id()))
        return;
    try {
        const QScopedValueRollback<bool> zaneprazdnen(FZaneprazdnen, true);
        FAvi->Priprav();
        FAvi->Objekt = strana.Objekt;
        FAvi->SetTypAviza(QStringLiteral("INF"));
        FAvi->Execute();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActAviExecute"));
    }
}

void TFormDoklZapisDavka::ActViewRadek(bool cilova)
{
    TStrana& strana = cilova ? FPravy : FLevy;
    TKWQuerySeznamObsahu* radky = RadkyStrany(strana);
    if (!radky || !radky->Active() || radky->IsEmpty() || !JePlatneId(strana.Objekt->Id()))
        return;
    try {
        const QScopedValueRollback<bool> zaneprazdnen(FZaneprazdnen, true);
        TKWQueryTridaDokla doklad;
        OtevriDoklad(doklad, *strana.Objekt);
        if (radky == strana.Polozky.get()) {
            TFormRadekDokladuDokov::Otevri(this, &doklad, strana.Polozky.get(), TFormRadekDokladuDokov::RezimProhlizeni,
                                           Text(radky, "ID_DOKOV"), {});
        } else {
            TFormRadekDokladu okno(this, QString(), TFormRadekDokladu::RezimProhlizeni, strana.Obsah.get(), &doklad);
            okno.Loaded();
            TKModalRunner::Current().Spust(okno);
        }
        ZrusUpravy(doklad);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ViewRadekDokl"));
    }
    // A target row changed in its editor changes what is left to transfer.
    if (cilova)
        SynchronizujLeve(true);
    ObnovRadky(FLevy);
    ObnovRadky(FPravy);
    RefrAkcePrenosu();
}

void TFormDoklZapisDavka::ActGenRadekNakl()
{
    if (!JePlatneId(FCil.Id()) || RadkyStrany(FPravy) != FPravy.Obsah.get())
        return;
    try {
        const QScopedValueRollback<bool> zaneprazdnen(FZaneprazdnen, true);
        TKWQueryTridaDokla doklad;
        OtevriDoklad(doklad, FCil);
        TFormRadekDokladu okno(this, QString(), TFormRadekDokladu::RezimNovy, FPravy.Obsah.get(), &doklad);
        okno.Loaded();
        if (TKWQueryRadekObsahu* radek = okno.QueRadek(); radek && radek->State() == TDataSetState::dsInsert) {
            radek->SetCkJednBez(KZapisDavka::CastkaZTextu(FLblValNaklady->text()).ToDouble());
            radek->SetUcelDodavky(QStringLiteral("NA"));
            okno.RefrAll();
        }
        TKModalRunner::Current().Spust(okno);
        ZrusUpravy(doklad);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActGenRadekNaklExecute"));
    }
    ObnovRadky(FPravy);
}

// ---- Settings ------------------------------------------------------------------------------

int TFormDoklZapisDavka::SirkaLeveho() const
{
    return FSplitter->isVisible() ? FSplitter->sizes().value(0) : FSirkaLeveho;
}

void TFormDoklZapisDavka::NactiFormProperty()
{
    TKForm::NactiFormProperty();
    if (TKIniFile* ini = GetFormProperty())
        FSirkaLeveho = ini->ReadInteger(DejJmenoFormProperty(), QStringLiteral("PnlLeft-WIDTH"), -1);
}

// The halves get their widths once the splitter has its own: half of what
// the tool column leaves unless the user kept another.
void TFormDoklZapisDavka::showEvent(QShowEvent* udalost)
{
    TKForm::showEvent(udalost);
    if (FSirkaUplatnena)
        return;
    FSirkaUplatnena = true;
    const int nastroje = FSplitter->widget(1)->width();
    const int volno = std::max(FSplitter->width() - nastroje - 2 * FSplitter->handleWidth(), 0);
    const int levy = FSirkaLeveho >= 0 ? std::min(FSirkaLeveho, volno) : volno / 2;
    FSplitter->setSizes({levy, nastroje, volno - levy});
    FSirkaLeveho = levy;
}

void TFormDoklZapisDavka::UlozFormProperty()
{
    TKForm::UlozFormProperty();
    if (TKIniFile* ini = GetFormProperty())
        ini->WriteInteger(DejJmenoFormProperty(), QStringLiteral("PnlLeft-WIDTH"), SirkaLeveho());
}

bool TFormDoklZapisDavka::eventFilter(QObject* objekt, QEvent* udalost)
{
    if (objekt == FLevy.GridRadku && udalost->type() == QEvent::KeyPress) {
        const auto* klavesa = static_cast<QKeyEvent*>(udalost);
        if (klavesa->text() == QLatin1String("f")) {
            ActZmenitZbyva();
            return true;
        }
        // Enter opens the row, except in the quantity to transfer.
        const TField* pole = FLevy.GridRadku->SelectedField();
        if ((klavesa->key() == Qt::Key_Return || klavesa->key() == Qt::Key_Enter)
            && !(pole && pole->FieldName().compare(QLatin1String("MNOZ_USER_DOKXX"), Qt::CaseInsensitive) == 0)) {
            ActViewRadek(false);
            return true;
        }
    }
    return TKForm::eventFilter(objekt, udalost);
}
