/*
 * Runs the life of an object viewer, from taking over a request to hiding, docking or freeing the
 * window. Pripojit leads to PripojitZadost, which stores the object, master, link and list, opens
 * the query and loads what depends on the object; CMViewerInit later starts an edit or an insert.
 * SetAktObj repeats the load for another object after ending the previous open log.
 * FInicializovan, FInicializuje and FZavira tell the methods which phase they are in. Several
 * answers come from one SQL statement, whose columns, targets and reads must keep the same order.
 */
#include "app/viewers/base/FmeView.h"

#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/modules/KPrikazyModulu.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/viewers/base/FmeViewProces.h"
#include "app/viewers/base/KKartaSouvisi.h"
#include "dbkit/TSQLQuovaEvent.h"
#include "kernel/KernelSql.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/datasets/TKWQueryTrida.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/KSystemUtils.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKMemIniData.h"
#include "nonvisual/model/TKTypyVazeb.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/model/TKVazba.h"
#include "platform/AppContext.h"
#include "platform/DateUtils.h"
#include "platform/FormatUtils.h"
#include "platform/UserInteraction.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "report/KWQueryTisk.h"
#include "visual/actions/TKActCinnost.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/controls/KMemo.h"
#include "visual/controls/KPrepinaniStranek.h"
#include "visual/controls/TKDBRichEdit.h"
#include "visual/dialogs/TCopyMoveDialog.h"
#include "visual/dialogs/TDeleteDialog.h"
#include "visual/forms/KStavOken.h"
#include "visual/trees/TKDragObject.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QScopedValueRollback>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

namespace {

// The sound kind of the exclamation.
constexpr int ZvukVykricnik = 8;

// Overdue amounts above this (currency units) are told.
const Currency PrahVarovaniZP = 10;

// In these texts ":<" marks a value that goes in and ":>" one that comes back; the names after
// them must match the arguments and outputs given with the statement.
const QString SqlLogOtevreni = QStringLiteral(
    "SET :Result = OBJCT_LOG_EVENT( :<IdObjct, \"D\", \"VIW\", \"OPEN\", NULL, 1, :<Routine )");
const QString SqlLogOtevreniOd =
    QStringLiteral("SET :Result = Objct_Log_Open_Since( :<IdObjct, :<Routine, :<Zacatek )");
const QString SqlLogZavreni = QStringLiteral("CALL Objct_Log_End( :<Id )");
// Whether the object has a default data-box address and is in the user's
// crossroads: one question for both; within a save it brings the read
// right that the activities without rights of their own share, and after
// the save of a new object it logs its open.
const QString SqlSchrankaARozcestnik = QStringLiteral(
    "coalesce(Dej_Id_Dflt_El_Adr(NULL, :<Id, \"D\"), 0) > 0, Objct_V_Rozcestniku( :<Id, IdUserLumra, :<Role )");
// SqlSchrankyARozcestniku glues these pieces together. This one ends with a comma because it
// stands before the fixed columns; the next three begin with one because they follow them.
const QString SqlOtevreniOd = QStringLiteral("Objct_Log_Open_Since( :<Id, :<Routine, :<Zacatek ), ");
const QString SqlPravoCteni = QStringLiteral(", Pravo_Objct_Uziv( :<Id, \"R\", NULL, NULL )");
const QString SqlByloTisteno = QStringLiteral(", Objct_Tisteno( :<Id )");
const QString SqlVyvojar = QStringLiteral(", Je_Vyvojar()");
// The order is shared with PridejVystupySalda, PrevezmiSaldo and the columns of the
// SloupceSaldaKontaktu hook: receivables before payables, the total before the overdue part. It
// has no leading comma, since CtiSaldo uses it alone.
const QString CileSalda = QStringLiteral(":>PohlNormal, :>PohlPoSplat, :>ZavazNormal, :>ZavazPoSplat");

// The open log's end is not waited for: its failure comes later, reported
// as one at once.
void OhlasChybuZavreni(std::exception& e)
{
    ZpracujVyjimku(e, nullptr, QStringLiteral("LogujZavreni"));
}

QString Castka(Currency castka)
{
    return FormatCurr(QStringLiteral("#,##0.00"), castka);
}

} // namespace

TDbZakl& TFmView::DbZakl()
{
    return TDbZakl::Current();
}

TKSQLConnection& TFmView::Session()
{
    return DbZakl().WDbLumravia();
}

// Reads a user preference of the section PROB; def also applies when the user has no preferences
// object at all.
bool TFmView::PrefBool(const QString& nazev, bool def)
{
    const TKMemIniData* pref = DbZakl().UserLumra().Preference();
    return pref ? pref->ReadBool(QStringLiteral("PROB"), nazev, def) : def;
}

// ---- Receivables ---------------------------------------------------------------------

void TKSaldoKontaktu::Zapocti()
{
    const Currency nula;
    const auto presun = [&](Currency& zaporna, Currency& druha) {
        if (zaporna < nula) {
            druha -= zaporna;
            zaporna = nula;
        }
    };
    // Receivables of -50 against payables of 100 become 0 and 150. The opposite direction runs
    // afterwards, so two negative sides also work out: -20 and -50 first give 0 and -30, then 30
    // and 0. Nothing negative remains.
    presun(PohlNormal, ZavazNormal);
    presun(PohlPoSplat, ZavazPoSplat);
    presun(ZavazNormal, PohlNormal);
    presun(ZavazPoSplat, PohlPoSplat);
}

QString TKSaldoKontaktu::Varovani() const
{
    // The comparison is strict: exactly 10 gives no warning, 10.01 does.
    const bool pohledavky = PohlPoSplat > PrahVarovaniZP;
    const bool zavazky = ZavazPoSplat > PrahVarovaniZP;
    if (pohledavky && zavazky)
        return QStringLiteral("P/Z po splatnosti");
    if (pohledavky)
        return QStringLiteral("Pohledávky po splatnosti");
    if (zavazky)
        return QStringLiteral("Závazky po splatnosti");
    return {};
}

QString TKSaldoKontaktu::Napoveda(bool infoEkonom, bool infoProdej, bool infoNakup) const
{
    QString text;
    // The overdue amount decides whether a side is listed, though its total is listed too. With
    // 500 overdue in receivables, 20 in payables and infoNakup alone, the hint shows the payables
    // only, while Varovani, which ignores the rights, names both.
    if (PohlPoSplat > PrahVarovaniZP && (infoEkonom || infoProdej))
        text = QStringLiteral("Pohledávky\r\n* celkem %1\r\n* po splatnosti %2").arg(Castka(PohlNormal),
                                                                                   Castka(PohlPoSplat));
    if (ZavazPoSplat > PrahVarovaniZP && (infoEkonom || infoNakup)) {
        if (!text.isEmpty())
            text += QStringLiteral("\r\n\r\n");
        text += QStringLiteral("Závazky\r\n* celkem %1\r\n* po splatnosti %2").arg(Castka(ZavazNormal),
                                                                                 Castka(ZavazPoSplat));
    }
    return text;
}

std::function<QString(const QString& idActor, const QString& akter)>& TFmView::SloupceSaldaKontaktu()
{
    // One hook for the whole program; as long as it is empty, ZacniSaldo asks for no amounts.
    static std::function<QString(const QString&, const QString&)> sloupce;
    return sloupce;
}

// ---- Construction --------------------------------------------------------------------

TFmView::TFmView(QWidget* owner, const QString& kodTridyVieweru, bool zalozkaText, bool panelProcesu,
                 const TTextZalozky& text)
    : TKForm(owner, k_mpsNone),
      FDsObjekt(std::make_unique<TDataSource>()),
      FAktObj(std::make_unique<TKDatObjekt>()),
      FMasterObj(std::make_unique<TKDatObjekt>()),
      FVazba(std::make_unique<TKVazba>(&Session())),
      FVazbaAvi(std::make_unique<TKVazba>(&Session())),
      FAvizo(std::make_unique<TKAppVazbaAVI>())
{
    // Settled before a widget is built, because NactiObjekt checks objects against this class and
    // the caption and the insert right fall back to it. Throwing here means that the opener gets
    // no viewer without a class.
    FTridaVieweru = kodTridyVieweru.isEmpty()
                        ? nullptr
                        : TKDatoveTridy::DejTriduPodleKodu(DbZakl().UserLumra().DatoveTridy(), kodTridyVieweru, false);
    if (!FTridaVieweru)
        throw ExceptLumravia(QStringLiteral("Programátor nezavolal v TFmView.Create přiřazení do FTridaVieweru"), {}, kve_0, nullptr,
                             QStringLiteral("Create"));
    resize(601, 476);
    setMinimumSize(500, 420);
    if (const QScreen* obrazovka = QGuiApplication::primaryScreen()) {
        // The limit is 90 % of the free area of the primary screen but at least 800 by 600: a free
        // width of 1920 allows 1728, a free width of 800 still allows 800.
        const QSize plocha = obrazovka->availableSize();
        setMaximumSize(std::max(800, qRound(0.9 * plocha.width())), std::max(600, qRound(0.9 * plocha.height())));
    }
    auto* rozvrh = new QVBoxLayout(this);
    auto* znacky = new QHBoxLayout;
    znacky->addStretch();
    FLblZPwarning = new QLabel(this);
    FLblZPwarning->setObjectName(QStringLiteral("LblZPwarning"));
    FLblZPwarning->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    FLblZPwarning->hide();
    znacky->addWidget(FLblZPwarning);
    FLblModalWarning = new QLabel(QStringLiteral("MODAL"), this);
    FLblModalWarning->setObjectName(QStringLiteral("LblModalWarning"));
    FLblModalWarning->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    FLblModalWarning->setToolTip(
        QStringLiteral("Prohlížeč je v tzv. \"modálním režimu\" - nelze přepínat do jiných již otevřených oken.\r\n"
                       "Neotvírejte mnoho dalších oken, raději zavřete naposledy otevřená okna,\r\n"
                       "vrátíte se tím do běžného režimu práce."));
    FLblModalWarning->hide();
    znacky->addWidget(FLblModalWarning);
    rozvrh->addLayout(znacky);
    FPgCtrViewObjct = new QTabWidget(this);
    FPgCtrViewObjct->setObjectName(QStringLiteral("PgCtrViewObjct"));
    PrepinejStrankyKlavesami(*FPgCtrViewObjct);
    rozvrh->addWidget(FPgCtrViewObjct);
    VytvorZalozky(zalozkaText, panelProcesu, text);
    VytvorAkce();
    VytvorAkcePropojeni();
    VytvorAkceAviza();
    VytvorMenu();
    // Set after the tabs, actions and menus exist, because the handler refreshes them. Until
    // FInicializovan is set, a state change leaves the commands alone; the first
    // NactiDataPoZmeneObjektu sets them.
    FDsObjekt->OnStateChange = [this](TDataSource*) {
        // A save that posted its row sets the commands after the post, by
        // the saved object.
        const bool ulozeno = FUkladaSe && FQueObjekt->State() == TDataSetState::dsBrowse;
        if (!FZavira)
            ObnovRamceEditace();
        if (FInicializovan && !FZavira && !ulozeno)
            RefrEnabEdit();
    };
    // Work for a tab is done when it comes to the front. The postponed editor is built even before
    // initialisation, whereas the refreshes wait for an initialised viewer that is not closing.
    connect(FPgCtrViewObjct, &QTabWidget::currentChanged, this, [this] {
        if (FPgCtrViewObjct->currentWidget() == FTabShText)
            VytvorTextZalozky();
        if (FInicializovan && !FZavira) {
            ObnovZalozkuText();
            RefrEnabEdit();
            ObnovKartuSouvisi();
        }
    });
}

void TFmView::VytvorZalozky(bool zalozkaText, bool panelProcesu, const TTextZalozky& druhTextu)
{
    FTabShDetail = new QWidget(FPgCtrViewObjct);
    FTabShDetail->setObjectName(QStringLiteral("TabShDetail"));
    FPgCtrViewObjct->addTab(FTabShDetail, QStringLiteral("&Detail"));
    if (zalozkaText) {
        FTabShText = new QWidget(FPgCtrViewObjct);
        FTabShText->setObjectName(QStringLiteral("TabShText"));
        auto* rozvrh = new QVBoxLayout(FTabShText);
        rozvrh->setContentsMargins(0, 0, 0, 0);
        FPgCtrViewObjct->addTab(FTabShText, QStringLiteral("T&ext"));
        // The editor is put off until the tab is first shown. A process panel cannot wait for
        // that, since its constructor is given the editor widget.
        FOdlozenyText = druhTextu;
        if (panelProcesu) {
            VytvorTextZalozky();
            // The layout was empty, so item 0 is the editor that VytvorTextZalozky has just added.
            FPanelProcesu = new TPanelProcesu(*this, FTabShText->layout()->itemAt(0)->widget());
        }
    }
    FTabShSouvisi = new QWidget(FPgCtrViewObjct);
    FTabShSouvisi->setObjectName(QStringLiteral("TabShSouvisi"));
    FPgCtrViewObjct->addTab(FTabShSouvisi, QStringLiteral("Sou&visí"));
    FKartaSouvisi = new TKartaSouvisi(FTabShSouvisi);
}

void TFmView::VytvorTextZalozky()
{
    if (!FOdlozenyText)
        return;
    // The exchange empties the stored kind first, so a later call returns above and the editor is
    // made once.
    const TTextZalozky druhTextu = *std::exchange(FOdlozenyText, std::nullopt);
    FTabShText->layout()->addWidget(VytvorEditText(druhTextu));
}

QWidget* TFmView::VytvorEditText(const TTextZalozky& druhTextu)
{
    // Generic, so that both editor types get the same name, source and field, while the caller
    // keeps the concrete type it needs for the settings below.
    auto svaz = [&](auto* edit) {
        edit->setObjectName(QStringLiteral("KDBRiEdText"));
        edit->SetDataSource(FDsObjekt.get());
        edit->SetDataField(druhTextu.Pole);
        return edit;
    };
    if (!druhTextu.Bohaty)
        return svaz(new TKDBMemo(FTabShText));
    auto* text = svaz(new TKDBRichEdit(FTabShText));
    text->setLocale(QLocale(QLocale::Czech));
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return text;
}

// Undoes what an earlier close may have left. The query is not owned and its handlers capture
// this, so they are taken off here; the source loses its handler before its dataset, so that
// detaching cannot call into a viewer being destroyed.
TFmView::~TFmView()
{
    // A viewer freed without closing still leaves the "Objekty" menu.
    if (!FZavira) {
        if (TGlobAkce* globAkce = TGlobAkce::Find())
            globAkce->OdeberProhlizecZMenu(this);
    }
    if (FQueObjekt)
        OdpojUdalostiQuery();
    NavazSeznam(nullptr);
    FDsObjekt->OnStateChange = nullptr;
    FDsObjekt->SetDataSet(nullptr);
}

// Mirrors PripojUdalostiQuery: a handler added there but not cleared here could still call a
// viewer that is hidden or gone.
void TFmView::OdpojUdalostiQuery()
{
    FQueObjekt->OnSQLQuovaEvent = nullptr;
    FQueObjekt->OnNewRecord = nullptr;
    FQueObjekt->BeforePost = nullptr;
    FQueObjekt->OnPostDependent = nullptr;
    FQueObjekt->AfterPost = nullptr;
    FQueObjekt->OnGenerujCislo = nullptr;
}

void TFmView::SetQueObjekt(TKWQueryTrida* query)
{
    FQueObjekt = query;
    FDsObjekt->SetDataSet(query);
}

QString TFmView::DejKodTridy() const
{
    return FAktObj->KodTridy();
}

// True tells the caller to stop, because the viewer is being torn down. The name of the refused
// operation is added to the warning to show where it happened.
bool TFmView::VarujPriZavirani(const QString& operace) const
{
    if (!FZavira)
        return false;
    DbZakl().ZpravaVarovani(QStringLiteral("Pokus o aktivitu prohlížeče během zavírání.\r\n"
                                           "Kontaktujte prosím dodavatele a popište situaci, ve které to nastává.\r\n")
                                + operace,
                            FAktObj->Id(), FAktObj->Nazev(), kve_Stredni);
    return true;
}

// ---- Taking a request over -----------------------------------------------------------

void TFmView::Pripojit(TKBaseZadostOprohlizec& zadost)
{
    // A second request is turned away here; a kept viewer comes back through PripojitZnovu, which
    // clears FInicializovan itself.
    if (FInicializovan) {
        DbZakl().ZpravaInfo(QStringLiteral("Pokud o vícenásobnou inicializaci prohlížeče"));
        return;
    }
    // The pages are noted before the request can switch them, so that ZobrazVychoziStranky can
    // return to them when the viewer is used again.
    for (QTabWidget* zalozky : findChildren<QTabWidget*>())
        FVychoziStranky.emplace_back(zalozky, zalozky->currentIndex());
    PripojitZadost(zadost);
}

// PonechejPoZavreni stores the viewer under this pair. Without a code LzePonechatPoZavreni
// refuses, and the viewer is freed on closing.
void TFmView::SetRegistrace(const QString& kod, const void* popiska)
{
    FKodRegistrace = kod;
    FRegistrace = popiska;
}

void TFmView::PripojitZnovu(QWidget* vlastnik, TKBaseZadostOprohlizec& zadost)
{
    if (parentWidget() != vlastnik)
        setParent(vlastnik, windowFlags());
    // What belonged to the last opening: asked again as by a new viewer.
    FInicializovan = false;
    FZmenen = false;
    FSchrankaZjistena.clear();
    FVyvojarskyRezim.reset();
    FPraveZalozeny = false;
    FCasZalozeni = 0;
    // A query that stayed open still holds the row of the last opening. The flag makes the next
    // NactiObjekt read the row anew instead of just setting the id.
    FCistZnovu = FQueObjekt && FQueObjekt->Active();
    // Takes back the silence set by PonechejPoZavreni; the handlers themselves are attached again
    // in OtevritQuery.
    if (FQueObjekt)
        FQueObjekt->BezUdalosti = false;
    ZapomenPosledniObjekt();
    ZobrazVychoziStranky();
    NactiFormProperty();
    PripojitZadost(zadost);
}

void TFmView::ZobrazVychoziStranky()
{
    for (const auto& [zalozky, index] : FVychoziStranky)
        if (zalozky)
            zalozky->setCurrentIndex(index);
}

bool TFmView::PrebiraObjekt() const
{
    // During initialisation whatever the request brings is accepted. Later a different object,
    // master or link gets in only while FPrispendlen is set and the window is visible; otherwise
    // SetAktObj just reloads the object it has.
    return !FInicializovan || (FPrispendlen && isVisible());
}

void TFmView::PripojitZadost(TKBaseZadostOprohlizec& zadost)
{
    // While this is set, CloseQuery refuses. A standard exception below is shown to the user and
    // the flag is cleared afterwards; if it came before FInicializovan was set, the viewer stays
    // uninitialised.
    FInicializuje = true;
    try {
        if (!FQueObjekt)
            throw ExceptLumravia(QStringLiteral("Není přiřazen QueObjekt do DsObjekt"), {}, kve_0, nullptr,
                             QStringLiteral("Pripojit"));
        FModalni = zadost.PredatZadost() != 0;
        FPriznakyZadosti = zadost.Priznak();
        auto* zadostOkna = dynamic_cast<TKZadostOprohlizec*>(&zadost);
        // In a modal run the caller waits, so its own request can be used in place. Otherwise the
        // viewer may outlive the caller and works on a copy. A modal request of another kind is
        // copied too, since FZadost has to be a TKZadostOprohlizec.
        if (FModalni && zadostOkna) {
            FZadost = zadostOkna;
        } else {
            FVlastniZadost = std::make_unique<TKZadostOprohlizec>();
            FVlastniZadost->Assign(&zadost);
            // A copy drops the caller's wishes for the save; the viewer keeps them.
            if (zadostOkna) {
                FVlastniZadost->SetZavritPoUlozeni(zadostOkna->ZavritPoUlozeni());
                FVlastniZadost->SetFiltrProVolbuSablony(zadostOkna->FiltrProVolbuSablony());
            }
            FZadost = FVlastniZadost.get();
        }
        const quint8 rezim = FZadost->GetRezim();
        // Relies on the modes for new objects being consecutive, the same four that CMViewerInit
        // lists one by one.
        FNovyObjekt = rezim >= kzp_Novy && rezim <= kzp_Import;
        // The class code is changed in the request itself and before SetAktObj, so the query, the
        // caption and the insert right all work with "OBSUOS". In a modal run this is the caller's
        // request.
        if (FNovyObjekt && FZadost->Objekt() && FZadost->Objekt()->KodTridy() == QLatin1String("OBSUOSUZ")) {
            FZadost->Objekt()->SetKodTridy(QStringLiteral("OBSUOS"));
            DbZakl().ZpravaInfo(QStringLiteral("Nový uživatel bude založen jako osoba. Po uložení údajů spusťte "
                                               "akci \"%1\"")
                                    .arg(QStringLiteral("Administrace uživatele")));
        }
        // With FInicializovan still false, SetAktObj stores the object without a caption or a
        // reload, so the load happens once, below. The id has to be in the query before
        // OtevritQuery opens it.
        SetAktObj(FZadost->Objekt());
        SetMasterObj(FZadost->MasterObjekt());
        SetAktVazba(FZadost->Vazba());
        SetSeznam(FZadost->DataSource());
        OtevritQuery();
        QString titulek;
        ObnovTitulek(titulek);
        if (TGlobAkce* globAkce = TGlobAkce::Find()) {
            // The caption had to be built first, because the menu item takes its text from
            // windowTitle().
            FPolozkaOkna = globAkce->PridejProhlizecDoMenu(this, windowTitle(), FVazba->Id(), FAktObj->Id());
            FPolozkaOkna->SetViewer(this);
        }
        // Set before the load: from here on state changes set the commands, and the caption may
        // ask for the developer mode.
        FInicializovan = true;
        {
            // For this first load the open log is written by the data-box statement, which saves a
            // call. The rollback ends that even if the load throws, and TimerOtevreni logs
            // separately only if no log id came back.
            const QScopedValueRollback<bool> sOtazkou(FLogovatSOtazkou, true);
            // The check is remembered by the object's id, so ZjistiSchrankuARozcestnik relies on
            // it only while that very object is current.
            const QScopedValueRollback<QString> cteni(FCteniOvereno,
                                                      zadost.CteniOvereno() ? zadost.Objekt()->Id() : QString());
            NactiDataPoZmeneObjektu();
        }
        TimerOtevreni();
    } catch (const std::exception& e) {
        TAppContext::Current().UserInteraction().ShowMessage(DejTextVyjimky(e));
    }
    FInicializuje = false;
}

void TFmView::OtevritQuery()
{
    if (!FQueObjekt)
        throw ExceptLumravia(QStringLiteral("TFmView.OtevritQuery - není přiřazen QueObjekt"), {}, kve_0, nullptr,
                             QStringLiteral("OtevritQuery"));
    PripojUdalostiQuery();
    // A new object has no row to read yet; CMViewerInit starts its insert later.
    if (!FNovyObjekt)
        FQueObjekt->Open();
}

void TFmView::PripojUdalostiQuery()
{
    FQueObjekt->OnSQLQuovaEvent = [this](TSQLQuovaDataSet* dataSet, TSQLQuovaEvent* event) {
        QueObjektSQLQuovaEvent(dataSet, event);
    };
    FQueObjekt->OnNewRecord = [this](TDataSet* dataSet) { QueObjektNewRecord(dataSet); };
    FQueObjekt->BeforePost = [this](TDataSet* dataSet) { QueObjektBeforePost(dataSet); };
    FQueObjekt->OnPostDependent = [this](TDataSet* dataSet) { QueObjektPostDependent(dataSet); };
    FQueObjekt->AfterPost = [this](TDataSet* dataSet) { QueObjektAfterPost(dataSet); };
    FQueObjekt->OnGenerujCislo = [this](TKWQueryTrida* query, TField* field) { QueObjektGenerujCislo(query, field); };
}

void TFmView::CMViewerInit()
{
    // The call arrives from the event loop, so the viewer may have begun to close meanwhile, or
    // the take-over may have failed before a request was stored.
    if (FZavira || !FZadost)
        return;
    try {
        switch (FZadost->GetRezim()) {
        case kzp_Editovat:
            if (FQueObjekt->Active())
                KActQueEditObjektExecute();
            break;
        case kzp_Novy:
        case kzp_Kopie:
        case kzp_ZeSablony:
        case kzp_Import: {
            // The object's own class decides about the right, as it can be a descendant of the
            // viewer's class; the viewer's class stands in when the object has none.
            const TKDatovaTrida* trida = FAktObj->DatovaTrida() ? FAktObj->DatovaTrida() : FTridaVieweru;
            if (!trida->PravoIns()) {
                DbZakl().ZpravaInfo(
                    QStringLiteral("Pro zakládání nového objektu tohoto druhu\r\nnemáte dostatečná práva"));
                done(mrCancel);
                return;
            }
            InsertExecute(this);
            break;
        }
        default:
            break;
        }
    } catch (const EAbort&) {
    } catch (std::exception& e) {
        // EAbort above ends the start quietly. Other exceptions are reported here, because they
        // must not travel on through Qt's event loop.
        ZpracujVyjimku(e, nullptr, QStringLiteral("CMViewerInit"));
    }
}

// ---- The current object, master, link and list ---------------------------------------

void TFmView::SetAktObj(const TKDatObjekt* objekt)
{
    if (VarujPriZavirani(QStringLiteral("SetAktObj")))
        return;
    // The viewer may not close while it loads another object.
    const QScopedValueRollback<bool> nastavuje(FNastavujeAktObj, true);
    // Ends the log of the object shown so far, even when the viewer keeps that object and only
    // reloads it; RestartujTimer then prepares a new entry.
    LogujZavreni();
    if (PrebiraObjekt()) {
        // A null argument is treated as an empty object, so clearing the viewer takes the same
        // path as loading.
        TKDatObjekt prazdny;
        const TKDatObjekt& novy = objekt ? *objekt : prazdny;
        // When the object is refused, dropping FPrispendlen makes PrebiraObjekt false in an
        // initialised viewer, so later calls no longer try to replace its object.
        if (!NactiObjekt(novy) || FAktObj->Id() != novy.Id()) {
            SetPrispendlen(false);
            return;
        }
    }
    if (FInicializovan) {
        NactiDataPoZmeneObjektu();
        RestartujTimer();
    }
    // The first tab bears the class name instead of the general "Detail" once the class is known.
    if (objekt && FAktObj->DatovaTrida())
        FPgCtrViewObjct->setTabText(FPgCtrViewObjct->indexOf(FTabShDetail), FAktObj->DatovaTrida()->Nazev());
}

bool TFmView::NactiObjekt(const TKDatObjekt& objekt)
{
    // A descendant's class code begins with its ancestor's: a viewer for "OBSUOS" accepts
    // "OBSUOSUZ" but refuses "OBDM". An empty object passes without the check.
    if (!TKBaseDatObjekt::JePrazdny(&objekt) && !objekt.KodTridy().startsWith(FTridaVieweru->KodTridy())) {
        const QString trida = objekt.DatovaTrida() ? objekt.DatovaTrida()->Nazev() : QStringLiteral("???");
        DbZakl().ZpravaInfo(
            QStringLiteral("Nelze zobrazit objekt \"%1\".\r\nTento prohlížeč není určen pro druh \"%2\"")
                .arg(objekt.Nazev(), trida));
        return false;
    }
    FAktObj->Assign(&objekt);
    if (FQueObjekt) {
        // The exchange clears the flag, so one load after PripojitZnovu reads the row anew and the
        // following ones go by the id.
        if (std::exchange(FCistZnovu, false))
            FQueObjekt->NactiObjekt(objekt.Id());
        else
            FQueObjekt->SetIdObjektu(objekt.Id());
        // During initialisation OtevritQuery does the opening. Later a query found closed is
        // opened here, unless there is no id to read.
        if (!FQueObjekt->Active() && FInicializovan && !objekt.Id().isEmpty())
            FQueObjekt->Open();
    }
    if (FInicializovan) {
        QString titulek;
        ObnovTitulek(titulek);
    }
    if (FPolozkaOkna)
        FPolozkaOkna->SetIdObjektu(objekt.Id());
    return true;
}

void TFmView::SetMasterObj(const TKDatObjekt* objekt)
{
    if (!PrebiraObjekt())
        return;
    if (objekt)
        FMasterObj->Assign(objekt);
    else
        FMasterObj->Vymaz();
}

void TFmView::SetAktVazba(const TKVazba* vazba)
{
    if (VarujPriZavirani(QStringLiteral("SetAktVazba")))
        return;
    if (!PrebiraObjekt())
        return;
    if (vazba)
        FVazba->Assign(vazba);
    else
        FVazba->Vymaz();
    // A new object has no notice to take until the viewer stands.
    if (!(FNovyObjekt && !FInicializovan))
        RefrActAvi(false);
}

void TFmView::SetSeznam(TDataSource* seznam)
{
    FSeznam = seznam;
    NavazSeznam(seznam);
    // Without a list there is nothing left for the viewer to follow.
    if (!seznam)
        SetPrispendlen(false);
}

bool TFmView::JeObjektEditovan(const QString& id)
{
    if (!FQueObjekt || FAktObj->Id() != id)
        return false;
    // An insert counts as editing, too.
    const TDataSetState stav = FQueObjekt->State();
    return stav == TDataSetState::dsEdit || stav == TDataSetState::dsInsert;
}

// ---- Showing, activating, closing ----------------------------------------------------

int TFmView::ShowProhlizec(bool modalne)
{
    if (JeZadokovan()) {
        // A docked viewer shows its window and its page.
        show();
        if (QTabWidget* zalozky = ZalozkyStranky(this))
            zalozky->setCurrentWidget(this);
        if (!window()->isVisible())
            window()->show();
        // A docked viewer is a page of another window, so it is only brought forward; a wish for a
        // modal run has no effect on it.
        return 1;
    }
    // Either the caller or the request can make the run modal, and the label is set before the
    // window appears.
    FLblModalWarning->setVisible(modalne || FModalni);
    return ZobrazFormular(this, modalne || FModalni);
}

void TFmView::DoShow()
{
    TKForm::DoShow();
    if (FZadost && !FZadost->Zalozka().isEmpty()) {
        // The tab is found by its object name. findChild searches all depths, so indexOf then
        // confirms that the widget is a page and not something inside one.
        QWidget* zalozka = FPgCtrViewObjct->findChild<QWidget*>(FZadost->Zalozka());
        if (zalozka && FPgCtrViewObjct->indexOf(zalozka) >= 0)
            FPgCtrViewObjct->setCurrentWidget(zalozka);
        else
            DbZakl().ZpravaInfo(QStringLiteral("Požadovaná karta \"%1\" nebyla nalezena").arg(FZadost->Zalozka()));
    }
    if (TGlobAkce* globAkce = TGlobAkce::Find())
        globAkce->ZaznamenejZobrazeniOkna();
    activateWindow();
}

void TFmView::Activate()
{
    TKForm::Activate();
    ZaznamenejPosledni(true);
}

// ---- Close query and save --------------------------------------------------------------

bool TFmView::CloseQuery()
{
    if (FTiskStitku) {
        DbZakl().ZpravaVarovani(QStringLiteral("Nejprve ukočete tiskový režim."));
        return false;
    }
    // Closing is also refused while SetAktObj or PripojitZadost is still on the stack; otherwise
    // the viewer could vanish beneath the code that is loading it.
    if ((FTiskQuery && !FTiskQuery->KontrolaTiskRezimu(true)) || FNastavujeAktObj || FPresunSeznamu || FInicializuje)
        return false;
    if (UkladaSe()) {
        PrehrajZvukUdalosti(ZvukVykricnik);
        return false;
    }
    // The focused control hands its pending value to the dataset.
    if (isActiveWindow())
        setFocus();
    if (Edituje() && TKStavOken::Current().ZaviraniProbiha()) {
        // Only the server's forced end drops the edit, and it says which
        // object lost its changes; any other closing of all windows stops
        // at this viewer and leaves it open.
        if (!TKStavOken::Current().Konci())
            return false;
        Session().LogWriteLumraKlient(
            QStringLiteral("Vynucené ukončení programu: neuložené změny objektu \"%1\" (id %2) byly zahozeny")
                .arg(FAktObj->Nazev(), FAktObj->Id()),
            Now());
        ActCancelObjektExecute();
        // Returns without ZkontrolujUlozeni and the base check, so that no further question can
        // hold up a forced end.
        return true;
    }
    if (Edituje()) {
        FQueObjekt->ZpravaChyba(
            QStringLiteral("OBJEKT JE EDITOVÁN !! Nejprve, prosím,\r\n"
                           "- buďto uložte data (Ctrl+S)\r\n"
                           "- nebo zrušte editaci (Ctrl+BackSpace), \r\n"
                           "a teprve potom zavírejte prohlížeč (Alt+F4).\r\n"
                           "\r\n"
                           "Dříve bylo možno prohlížeč zavírat a až \"na poslední chvíli\" rozhodnout,\r\n"
                           "zda data uložit nebo odvolat.  Je to však technicky problematické a těžko\r\n"
                           "důsledně řešitelné, působilo to problémy a chybová hlášení.\r\n"
                           "\r\n"
                           "Změňte, prosím, způsob práce a před zavíráním prohlížeče vždy nejprve\r\n"
                           "ukončete editaci jednou z možností ULOŽIT nebo ODVOLAT."),
            0);
        return false;
    }
    return ZkontrolujUlozeni() && TKForm::CloseQuery();
}

void TFmView::ActSaveObjektExecute(bool zavrit)
{
    if (!Edituje())
        return;
    UlozObjekt();
    // Asked again because a save that did not go through leaves the viewer editing; the window
    // then stays open with the typed data.
    if (zavrit && !Edituje())
        close();
}

// Picks one of four ends: a viewer already kept stays hidden, a docked one returns to its host, a
// reusable one is hidden and kept, and the rest are torn down and freed. The teardown alone leaves
// FZavira set; the others can be shown again.
void TFmView::DoClose(TCloseAction& action)
{
    // A late close of a viewer kept hidden (a queued one) leaves it kept.
    if (JePonechan()) {
        action = TCloseAction::caHide;
        return;
    }
    TKForm::DoClose(action);
    ZaznamenejPosledni(false);
    LogujZavreni();
    if (TGlobAkce* globAkce = TGlobAkce::Find())
        globAkce->OdeberProhlizecZMenu(this);
    if (FDockHost) {
        // A docked viewer goes back to its host and lives on.
        Zadokuj();
        action = TCloseAction::caNone;
        return;
    }
    if (LzePonechatPoZavreni() && PonechejPoZavreni()) {
        action = TCloseAction::caHide;
        return;
    }
    // Set before the query closes, so that the state change this raises leaves the edit frames and
    // commands alone.
    FZavira = true;
    FKartaSouvisi->Zavri();
    if (FQueObjekt) {
        OdpojUdalostiQuery();
        FQueObjekt->Close();
    }
    SetSeznam(nullptr);
    action = TCloseAction::caFree;
}

void TFmView::closeEvent(QCloseEvent* event)
{
    // An accepted close lets Qt finish in its own way, which deletes a widget that has
    // WA_DeleteOnClose. Ignoring the event leaves a kept viewer alive for the next opening.
    TKForm::closeEvent(event);
    if (event->isAccepted() && JePonechan())
        event->ignore();
}

bool TFmView::JePonechan() const
{
    // The store itself is asked, so there is no second flag to hold in step with it; without
    // TGlobAkce nothing counts as kept.
    TGlobAkce* globAkce = TGlobAkce::Find();
    return globAkce && globAkce->PonechanaOkna().Drzi(this);
}

bool TFmView::LzePonechatPoZavreni() const
{
    // A viewer without a request counts as mode 0. Only plain viewing qualifies: a modal run, a
    // new or changed object, an edit, docking or a special mode would leave state that the next
    // opening would inherit.
    const quint8 rezim = FZadost ? FZadost->GetRezim() : quint8(0);
    const TGlobAkce* globAkce = TGlobAkce::Find();
    return LzePonechat() && globAkce && !globAkce->JeKonec() && !FKodRegistrace.isEmpty() && !FModalni
           && !FNovyObjekt && (rezim == 0 || rezim == kzp_Zobrazit || rezim == kzp_Primo) && !FPrispendlen
           && !FZmenen && !FRezimAviza && !FMediaPlayer && !FTiskStitku && isWindow() && FQueObjekt
           && FQueObjekt->Active() && !Edituje() && !TKStavOken::Current().ZaviraniProbiha()
           && !Session().IsServerDown();
}

bool TFmView::PonechejPoZavreni()
{
    // When the store refuses, nothing has been changed yet, so DoClose goes on to free the viewer
    // as usual.
    if (!TGlobAkce::Find()->PonechanaOkna().Ponechej(FKodRegistrace, FRegistrace, this))
        return false;
    // Hidden, it neither follows the server's events nor a list, and keeps
    // no page of related objects. A query its class lets stay open keeps
    // its fields for the next opening, which reads its row again; another
    // closes as a closing viewer's does: the commands are not set again
    // (nor their rights asked) for an object no longer shown; the next
    // opening sets them for its own.
    FKartaSouvisi->Zavri();
    OdpojUdalostiQuery();
    if (PonechatQueryOtevrenou()) {
        FQueObjekt->BezUdalosti = true;
    } else {
        // FZavira is borrowed for this one Close; the rollback takes it back, because the viewer
        // lives on.
        const QScopedValueRollback<bool> zavira(FZavira, true);
        FQueObjekt->Close();
    }
    SetSeznam(nullptr);
    TKStavOken& stav = TKStavOken::Current();
    // A hidden viewer must not remain the last active one.
    if (stav.PosledniAktivni() == this)
        stav.SetPosledniAktivni(nullptr);
    return true;
}

// Another session changed or deleted the current object. Ignored while
// it is being edited, so that nothing typed is lost.
void TFmView::QueObjektSQLQuovaEvent(TSQLQuovaDataSet* dataSet, TSQLQuovaEvent* event)
{
    const QString parametr = event->ReceivedParam();
    if (FZavira || dataSet->State() != TDataSetState::dsBrowse || !parametr.contains(QLatin1Char(':')))
        return;
    // section counts from 0, so the id is the second part: "1:250" concerns object 250. Events
    // about other objects are ignored.
    if (parametr.section(QLatin1Char(':'), 1, 1) != FAktObj->Id())
        return;
    // A reload runs at once, but the close after a delete is queued: this handler is called by the
    // query, which the closing would shut down beneath it.
    if (event->EventName() == QLatin1String("@UK_UPD_OBJCT"))
        NactiDataPoZmeneObjektu();
    else if (event->EventName() == QLatin1String("@UK_DEL_OBJCT"))
        QMetaObject::invokeMethod(this, [this] { done(mrCancel); }, Qt::QueuedConnection);
}

// ---- Displayed state -----------------------------------------------------------------

void TFmView::NactiDataPoZmeneObjektu()
{
    if (VarujPriZavirani(QStringLiteral("NactiDataPoZmeneObjektu")))
        return;
    // The commands without activity rights share one read right of the
    // object for this load; the next load asks again.
    const TKPravoCteniJednou pravoCteni;
    // Prepared before the data-box question so that both can travel in one statement; it also
    // hides the old warning. When NactiSchrankuARozcestnik answers false it has asked nothing, and
    // CtiSaldo reads the amounts alone.
    const std::optional<TCteniSalda> saldo = FSaldoPlati ? std::nullopt : ZacniSaldo();
    // Before the caption: the question brings the developer mode too, and
    // the receivables when both are due.
    if (!NactiSchrankuARozcestnik(saldo ? &*saldo : nullptr) && saldo)
        CtiSaldo(*saldo);
    QString titulek;
    ObnovTitulek(titulek);
    FAkce.ActPrintStd->setToolTip(NapovedaTisku());
    {
        // The activities' own rights on the object come in one statement.
        const TKPravaCinnostiNaJednou pravaCinnosti;
        NastavCinnostiObjektu();
    }
    // Marked whichever tab is in front; ObnovZalozkuText below refreshes the contents only if it
    // is the text tab.
    if (FPanelProcesu)
        FPanelProcesu->OznacRefresh();
    ObnovZalozkuText();
    RefrEnabEdit();
    ObnovKartuSouvisi();
}

// Asked once per object: the command state follows every state change.
bool TFmView::NactiSchrankuARozcestnik(const TCteniSalda* saldo)
{
    if (!FSchrankaZjistena.isEmpty() && FSchrankaZjistena == FAktObj->Id())
        return false;
    // A start of 0 asks for an open log from the server's own time, nullopt leaves the log out.
    // The true below means that the question was put, not that it succeeded; the amounts have then
    // been handled as well.
    ZjistiSchrankuARozcestnik(FLogovatSOtazkou ? std::optional<TDateTime>(0) : std::nullopt, saldo);
    return true;
}

bool TFmView::ZjistiSchrankuARozcestnik(std::optional<TDateTime> otevreniOd, const TCteniSalda* saldo)
{
    // Cleared before anything can return, so that an empty object or a failed question does not
    // show the answers of the previous object.
    FMaDatovouSchranku = false;
    FByloTisteno = false;
    FOdpovedSchranky = {};
    FAkce.ItMnObjRozcestnik->setChecked(false);
    if (FAktObj->Id().isEmpty())
        return false;
    const bool sOtevrenim = otevreniOd.has_value();
    // The read right is asked for only if it is being shared at the moment and some activity has
    // no rights of its own.
    const bool sPravemCteni = TKPravoCteniJednou::Sdili() && CinnostBezPrav();
    // The opening's check has just read it on the server.
    const bool cteniOvereno = sPravemCteni && FCteniOvereno == FAktObj->Id();
    const bool sTiskem = !FPraveZalozeny;
    if (!FVyvojarskyRezim && DbZakl().UserLumra().GetVyvojar())
        FVyvojarskyRezim = true;
    // Tests whether the mode is known, not whether it is on: a known "no" is not asked again
    // either.
    const bool sVyvojarem = !FVyvojarskyRezim;
    TKSQLArgs vstupy{SQLArgId(QStringLiteral("Id"), FAktObj->Id()), SQLArgInt(QStringLiteral("Role"), TKTypVazby::RoleRozcestniku)};
    if (saldo)
        vstupy.push_back(SQLArgId(QStringLiteral("Akter"), saldo->IdActor));
    if (sOtevrenim) {
        vstupy.push_back(SQLArgText(QStringLiteral("Routine"), QString::fromLatin1(metaObject()->className())));
        // No start: the server's own time.
        vstupy.push_back({QStringLiteral("Zacatek"), *otevreniOd > 0 ? QVariant(ToQDateTime(*otevreniOd)) : QVariant(),
                          KT_TIMESTAMP});
    }
    TKHostVars vars(vstupy);
    // From here the outputs are declared in the order of the targets in SqlSchrankyARozcestniku
    // and of the reads at the end, which go by position. A new answer has to be added in all three
    // places under the same condition.
    if (sOtevrenim)
        vars.AddOutput(QStringLiteral("Log"), KT_INT64);
    vars.AddOutput(QStringLiteral("Schranka"), KT_BOOLEAN);
    vars.AddOutput(QStringLiteral("Rozcestnik"), KT_BOOLEAN);
    if (sPravemCteni && !cteniOvereno)
        vars.AddOutput(QStringLiteral("Cist"), KT_BOOLEAN);
    if (sTiskem)
        vars.AddOutput(QStringLiteral("Tisteno"), KT_BOOLEAN);
    if (sVyvojarem)
        vars.AddOutput(QStringLiteral("Vyvojar"), KT_BOOLEAN);
    const QString fakt = SqlChybejicihoFaktu();
    if (!fakt.isEmpty())
        vars.AddOutput(QStringLiteral("Fakt"), KT_INT32);
    if (saldo)
        PridejVystupySalda(vars);
    if (!ProvedHostSQL(&Session(),
                       SqlSchrankyARozcestniku(sPravemCteni && !cteniOvereno, sOtevrenim, sTiskem, sVyvojarem, fakt,
                                               saldo ? saldo->Sloupce : QString()),
                       vars)) {
        // The amounts' columns may be what failed, so the other answers are asked for again
        // without them and the amounts then on their own. The second call has no saldo, so the
        // recursion ends there.
        if (saldo) {
            // Each answer fails as it did alone.
            const bool zjisteno = ZjistiSchrankuARozcestnik(otevreniOd);
            CtiSaldo(*saldo);
            return zjisteno;
        }
        OhlasChybuJadra(&Session(), QStringLiteral("NactiSchrankuARozcestnik"));
        return false;
    }
    // The inputs come first, then the answers in the order of the question.
    int odpoved = int(vstupy.size());
    // With the log, the inputs are Id, Role, Routine and Zacatek, so the log id is read at
    // position 4; when the receivables are asked too, Akter is a fifth input and it is read at 5.
    if (sOtevrenim)
        FIdLogOtevreni = vars.Value(odpoved++).toLongLong();
    TOdpovedSchranky odpovedi{FAktObj->Id(), vars.Value(odpoved++).toBool(), std::nullopt, SloupcePravaCteni()};
    // During an edit the field stays false whatever the server said; the plain answer is kept in
    // FOdpovedSchranky.
    FMaDatovouSchranku = !Edituje() && odpovedi.Schranka;
    FAkce.ItMnObjRozcestnik->setChecked(vars.Value(odpoved++).toBool());
    if (sPravemCteni) {
        odpovedi.Cist = cteniOvereno ? true : vars.Value(odpoved++).toBool();
        // Passed on to the shared read right, so that the activities set later in the same load
        // can use this answer.
        TKPravoCteniJednou::Pamatuj(FAktObj->Id(), *odpovedi.Cist);
    }
    FOdpovedSchranky = std::move(odpovedi);
    if (sTiskem)
        FByloTisteno = vars.Value(odpoved++).toBool();
    if (sVyvojarem)
        FVyvojarskyRezim = vars.Value(odpoved++).toBool();
    if (!fakt.isEmpty())
        PrevezmiFakt(vars.Value(odpoved++).toInt());
    if (saldo)
        PrevezmiSaldo(vars, odpoved);
    return true;
}

// Columns and targets grow side by side, so that each column keeps its target at the same
// position. With the log and the developer mode alone added, the targets read ":>Log, :>Schranka,
// :>Rozcestnik, :>Vyvojar".
QString TFmView::SqlSchrankyARozcestniku(bool sPravemCteni, bool sOtevrenim, bool sTiskem, bool sVyvojarem,
                                         const QString& fakt, const QString& saldo)
{
    QString sloupce = QStringLiteral("SELECT ");
    QString cile = QStringLiteral(" into ");
    if (sOtevrenim) {
        sloupce += SqlOtevreniOd;
        cile += QStringLiteral(":>Log, ");
    }
    sloupce += SqlSchrankaARozcestnik;
    cile += QStringLiteral(":>Schranka, :>Rozcestnik");
    if (sPravemCteni) {
        sloupce += SqlPravoCteni;
        cile += QStringLiteral(", :>Cist");
    }
    if (sTiskem) {
        sloupce += SqlByloTisteno;
        cile += QStringLiteral(", :>Tisteno");
    }
    if (sVyvojarem) {
        sloupce += SqlVyvojar;
        cile += QStringLiteral(", :>Vyvojar");
    }
    if (!fakt.isEmpty()) {
        sloupce += QStringLiteral(", ") + fakt;
        cile += QStringLiteral(", :>Fakt");
    }
    if (!saldo.isEmpty()) {
        sloupce += QStringLiteral(", ") + saldo;
        cile += QStringLiteral(", ") + CileSalda;
    }
    return sloupce + cile;
}

// An activity of the object that takes the object's read right for its own.
bool TFmView::CinnostBezPrav() const
{
    // Without activities this is false, and the read right is left out of the question.
    return std::any_of(FCinnostiObjektu.begin(), FCinnostiObjektu.end(),
                       [](const TKActCinnost* cinnost) { return !cinnost->AkceptovatPrava(); });
}

IFrameSouvisi* TFmView::FrameSouvisi() const
{
    return FKartaSouvisi->Frame();
}

void TFmView::ObnovKartuSouvisi()
{
    // The related objects are loaded only while their tab is in front; the tab change calls this
    // again, so a hidden tab costs no query.
    if (FPgCtrViewObjct->currentWidget() == FTabShSouvisi)
        FKartaSouvisi->Zobraz(FQueObjekt, [this] { return UlozenaNalehavostSouvisi(); });
}

void TFmView::ObnovZalozkuText()
{
    if (FPanelProcesu && FPgCtrViewObjct->currentWidget() == FTabShText)
        FPanelProcesu->TabShTextRefreshObsahu();
}

QString TFmView::IdAkteraObjektu() const
{
    return FAktObj->DejIdActor();
}

std::optional<TFmView::TCteniSalda> TFmView::ZacniSaldo()
{
    // Reset before the first return, so that an object without amounts does not show the warning
    // of the previous one.
    FSaldo = TKSaldoKontaktu();
    FLblZPwarning->hide();
    if (FAktObj->Id().isEmpty() || !FQueObjekt || !FQueObjekt->Active())
        return std::nullopt;
    const QString idActor = IdAkteraObjektu();
    const TKGlobInfo& globInfo = DbZakl().GlobInfo();
    // An actor equal to either of the two no-name ids is skipped just like an empty one.
    if (idActor.isEmpty() || idActor == globInfo.IdNoNameOrgan || idActor == globInfo.IdNoNameOsoba)
        return std::nullopt;
    // Without a reader of the amounts there is nothing to ask the class for.
    const auto& sloupce = SloupceSaldaKontaktu();
    if (!sloupce)
        return std::nullopt;
    // Asked once per class (the object's own data class knows it).
    if (!(FAktObj->GetInfoEkonom() || FAktObj->GetInfoProdej() || FAktObj->GetInfoNakup()))
        return std::nullopt;
    // The columns are built with the variable :<Akter instead of the id itself, so the same text
    // fits the joint statement and CtiSaldo. Both have to supply an input of that name.
    return TCteniSalda{idActor, sloupce(idActor, QStringLiteral(":<Akter"))};
}

void TFmView::PridejVystupySalda(TKHostVars& vars)
{
    for (const char* castka : {"PohlNormal", "PohlPoSplat", "ZavazNormal", "ZavazPoSplat"})
        vars.AddOutput(QLatin1String(castka), KT_FLOAT);
}

void TFmView::CtiSaldo(const TCteniSalda& cteni)
{
    const TKSQLArgs vstupy{SQLArgId(QStringLiteral("Akter"), cteni.IdActor)};
    TKHostVars vars(vstupy);
    PridejVystupySalda(vars);
    if (!ProvedHostSQL(&Session(), QStringLiteral("SELECT ") + cteni.Sloupce + QStringLiteral(" into ") + CileSalda,
                       vars)) {
        // After a failure the amounts stay reset and the label hidden, as ZacniSaldo left them.
        OhlasChybuJadra(&Session(), QStringLiteral("NactiSaldo"));
        return;
    }
    PrevezmiSaldo(vars, int(vstupy.size()));
}

void TFmView::PrevezmiSaldo(const TKHostVars& vars, int odpoved)
{
    // Each call moves odpoved on by one, so the order of the four assignments is the order of the
    // answers.
    const auto castka = [&] { return Currency::FromDouble(vars.Value(odpoved++).toDouble()); };
    FSaldo.PohlNormal = castka();
    FSaldo.PohlPoSplat = castka();
    FSaldo.ZavazNormal = castka();
    FSaldo.ZavazPoSplat = castka();
    // Netted before the warning is worked out: overdue receivables of -5 and payables of 8 become
    // 0 and 13, which is above the limit of 10.
    FSaldo.Zapocti();
    const bool ekonom = FAktObj->GetInfoEkonom();
    const bool prodej = FAktObj->GetInfoProdej();
    const bool nakup = FAktObj->GetInfoNakup();
    const QString varovani = FSaldo.Varovani();
    FLblZPwarning->setText(varovani);
    FLblZPwarning->setToolTip(FSaldo.Napoveda(ekonom, prodej, nakup));
    FLblZPwarning->setVisible(!varovani.isEmpty());
}

QString TFmView::SestavTitulek() const
{
    const bool vklada = FQueObjekt && FQueObjekt->State() == TDataSetState::dsInsert;
    // Without an id and without an insert there is nothing to name, so the caption is empty.
    if (FAktObj->Id().isEmpty() && !vklada)
        return {};
    const TKDatovaTrida* trida = FAktObj->DatovaTrida() ? FAktObj->DatovaTrida() : FTridaVieweru;
    const bool otevreny = FQueObjekt && FQueObjekt->Active() && !FQueObjekt->IsEmpty();
    // Reads from the open row, so that the caption follows its current values. Null, for a closed
    // or empty query or a column it lacks, sends the callers back to the values in FAktObj.
    const auto pole = [&](const char* jmeno) -> TField* {
        return otevreny ? FQueObjekt->FindField(QLatin1String(jmeno)) : nullptr;
    };
    const bool sablona = pole("SABLONA_OBJCT") && pole("SABLONA_OBJCT")->AsBoolean();
    const QString druh = sablona ? QStringLiteral("Šablona druhu ") + trida->Nazev() : trida->Nazev();
    QString titulek;
    if (vklada) {
        titulek = QStringLiteral("[nový objekt] - ") + druh;
    } else {
        const QString nazev = pole("NAZEV_OBJCT") ? pole("NAZEV_OBJCT")->AsString() : FAktObj->Nazev();
        QString cislo;
        if (PrefBool(QStringLiteral("UVADET_CISLO_OBJCT"), false)) {
            const QString text = pole("CISLO_OBJCT") ? pole("CISLO_OBJCT")->AsString() : FAktObj->Cislo();
            cislo = QStringLiteral(" [%1]").arg(text);
        }
        // An object "Alfa" with number 12 and class name "Dokument" gives "Alfa [12] - Dokument",
        // or "Alfa - Dokument" when the preference is off.
        titulek = nazev + cislo + QStringLiteral(" - ") + druh;
    }
    if (!isWindow())
        titulek.prepend(QStringLiteral("&Prohlížeč - "));
    TKSQLConnection& session = Session();
    // The developer mode holds while the window is open: asked once, by
    // the first load's question unless that was not asked (the caption
    // before the first load goes without it).
    if (!FVyvojarskyRezim && FInicializovan)
        FVyvojarskyRezim = DbZakl().UserLumra().GetVyvojarskyRezim();
    if (FVyvojarskyRezim.value_or(false) && !session.JeMasterServer())
        titulek += QStringLiteral("  [SQL: %1]").arg(session.ServerName());
    return titulek;
}

void TFmView::ObnovTitulek(QString& titulek)
{
    // A failure is shown and goes no further, so a problem with the caption does not stop the load
    // that asked for it.
    try {
        titulek = SestavTitulek();
        setWindowTitle(titulek);
        if (QTabWidget* zalozky = ZalozkyStranky(this))
            zalozky->setTabText(zalozky->indexOf(this), titulek);
        // A new, unsaved object has no id for the "Objekty" menu yet.
        const bool vklada = FQueObjekt && FQueObjekt->State() == TDataSetState::dsInsert;
        if (FPolozkaOkna) {
            FPolozkaOkna->setText(titulek);
            FPolozkaOkna->SetObjekt(vklada ? QString() : FAktObj->Id(), FAktObj->KodTridy());
        }
    } catch (const std::exception& e) {
        TAppContext::Current().UserInteraction().ShowMessage(DejTextVyjimky(e));
    }
}

// ---- Open log ------------------------------------------------------------------------

void TFmView::RestartujTimer()
{
    if (FAktObj->Id().isEmpty())
        return;
    // The open is logged after the object has stayed for the set time, 3 seconds by default, so
    // quick movement through a list logs just the object where the user stops. The preference is
    // read once, when the timer is made.
    if (!FTimerOtevreni) {
        FTimerOtevreni = new QTimer(this);
        FTimerOtevreni->setSingleShot(true);
        const TKMemIniData* pref = DbZakl().UserLumra().Preference();
        const int sekundy = pref ? pref->ReadInteger(QStringLiteral("PROB"), QStringLiteral("OBJ_OPENED_TIMEOUT"), 3) : 3;
        FTimerOtevreni->setInterval(sekundy * 1000);
        connect(FTimerOtevreni, &QTimer::timeout, this, &TFmView::TimerOtevreni);
    }
    // Zero tells TimerOtevreni that this object has no log row yet.
    FIdLogOtevreni = 0;
    FTimerOtevreni->start();
}

void TFmView::TimerOtevreni()
{
    // PripojitZadost also calls this directly, when there may be no timer at all.
    if (FTimerOtevreni)
        FTimerOtevreni->stop();
    // Logged already by the load's data-box question.
    if (FIdLogOtevreni <= 0)
        FIdLogOtevreni = LogujOtevreni();
    if (FOznacitOtevreni)
        OznacAvizoOtevrene();
}

qint64 TFmView::LogujOtevreni(TDateTime zacatek)
{
    if (FAktObj->Id().isEmpty())
        return 0;
    try {
        TKSQLArgs argumenty{SQLArgId(QStringLiteral("IdObjct"), FAktObj->Id()),
                            SQLArgText(QStringLiteral("Routine"), QString::fromLatin1(metaObject()->className()))};
        // A start of 0 or less logs the open as of now; a positive one is sent along as the
        // beginning.
        if (zacatek <= 0)
            return Session().DejSQLInt64(SqlLogOtevreni, 0, argumenty);
        argumenty.push_back({QStringLiteral("Zacatek"), ToQDateTime(zacatek), KT_TIMESTAMP});
        return Session().DejSQLInt64(SqlLogOtevreniOd, 0, argumenty);
    } catch (std::exception& e) {
        // A failed log is reported but does not disturb the viewing; the 0 means that LogujZavreni
        // has no row to end.
        ZpracujVyjimku(e, nullptr, QStringLiteral("LogujOtevreni"));
        return 0;
    }
}

void TFmView::LogujZavreni()
{
    // Stopped first, so that an object left before the time ran out is not logged afterwards.
    if (FTimerOtevreni)
        FTimerOtevreni->stop();
    if (FIdLogOtevreni <= 0)
        return;
    // The id is cleared before the call, so a second call, such as DoClose after SetAktObj, cannot
    // end the same row again, even if this one fails.
    const qint64 id = std::exchange(FIdLogOtevreni, 0);
    try {
        Session().ProvedSQLBezCekani(SqlLogZavreni, {SQLArgId(QStringLiteral("Id"), QString::number(id))},
                                     OhlasChybuZavreni);
    } catch (std::exception& e) {
        OhlasChybuZavreni(e);
    }
}

void TFmView::VlozPodDetail(QWidget* detail, QLayout* rozvrh)
{
    if (auto* mrizka = qobject_cast<QGridLayout*>(detail->layout())) {
        // The count is taken before the layout is added, so it is the index of the row after the
        // last one. The -1 spans all columns, and the stretch gives the spare height to the new
        // row instead of the fields above.
        const int radek = mrizka->rowCount();
        mrizka->addLayout(rozvrh, radek, 0, 1, -1);
        mrizka->setRowStretch(radek, 1);
    } else {
        (new QVBoxLayout(detail))->addLayout(rozvrh);
    }
}
