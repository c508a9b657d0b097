/*
 * Builds the client's main window and carries out the calls that reach the program through it. The
 * constructor makes the actions, the menus, the module tree and the status bar; CMInitTree fills
 * the tree later from the module rows of the connected branch. Each node carries its module
 * descriptor and its image number, and the opening, closing and enabling code reads the state of
 * the modules back from these two. Exceptions are first sorted into a way of showing them and then
 * sent to a dialog or a message. Viewer and window calls go to TGlobAkce where it exists,
 * otherwise to the null window FZbytek. Closing asks the viewers and module windows first and ends
 * the program if all of them agree.
 */
#include "app/shell/frame/Main.h"

#include "app/shell/errors/IChyboveDialogy.h"
#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/frame/KNapovedaKOknu.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/shell/start/KModuly.h"
#include "kernel/TServerRegistry.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "platform/AppContext.h"
#include "platform/TRegistry.h"
#include "platform/UserInteraction.h"
#include "platform/widgets/WidgetUserInteraction.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/bars/TKTBImageList.h"
#include "visual/dialogs/FrmExportOpisem.h"
#include "visual/forms/IViewObjct.h"
#include "visual/forms/KModalRunner.h"
#include "visual/forms/KStavOken.h"
#include "visual/grid/IMrizkaTisku.h"
#include "visual/report/TiskMrizky.h"
#include "visual/report/TiskStitku.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <map>

namespace {

// Holds the descriptor's pointer as an integer, zero when the node has none. The tree does not own
// the descriptor.
constexpr int RolePopiska = Qt::UserRole;
// Holds the image number, which doubles as the kind of the node: group, module or open module.
constexpr int RoleObrazek = Qt::UserRole + 1;
constexpr int ObrazekZavreniModulu = 79;
constexpr int ObrazekKonfiguraceModulu = 74;
// Serves both to recognise a number error and to find the part to translate, so the two places
// cannot drift apart.
const QString FrazeCisla = QStringLiteral("is not a valid floating point value for field");

// An error box or a dialog belongs to the window the user is in: owned by
// the main window it would bring the main window in front of a module
// window.
QWidget* OknoUzivatele(QWidget* hlavni)
{
    QWidget* okno = TWidgetUserInteraction::DialogParent();
    return okno ? okno : hlavni;
}

// The makers' own production server and branch, settings of the
// installation (empty by default: no pair).
bool JeOstraVetev(const TKSQLConnection& session)
{
    // Both names are compared in capitals, so "Prod1" in the settings matches a session on
    // "PROD1". A pair with one half missing counts as no pair, otherwise an empty setting could
    // match an empty session name.
    TRegistry reg(KEY_READ);
    reg.SetRootKey(HKEY_LOCAL_MACHINE);
    if (!reg.OpenKeyReadOnly(QStringLiteral("\\Software\\Zornetsoft\\Lumravia")))
        return false;
    const QString server = reg.ReadString(QStringLiteral("ProductionServer")).toUpper();
    const QString vetev = reg.ReadString(QStringLiteral("ProductionBranch")).toUpper();
    return !server.isEmpty() && !vetev.isEmpty() && server == session.ServerName().toUpper()
           && vetev == session.Application().toUpper();
}

// A node's image number, and its picture from the program's image list.
void NastavObrazek(QTreeWidgetItem* uzel, int obrazek)
{
    // The number is stored even when there is no image list, because JeNeregistrovany and
    // TreeModulyChange decide by it and not by the icon.
    uzel->setData(0, RoleObrazek, obrazek);
    if (const TKTBImageList* ikony = ImageListGlobal())
        uzel->setIcon(0, ikony->Icon(obrazek));
}

} // namespace

// The tests run from top to bottom and the first match wins, so their order decides for an
// exception that would fit more than one of them. ZobrazVyjimku relies on the result for its
// casts.
TZobrazeniVyjimky DejZobrazeniVyjimky(const std::exception& e)
{
    if (dynamic_cast<const EAbort*>(&e))
        return TZobrazeniVyjimky::Nic;
    // The code "*DLG*" marks a message meant for the user; any other code leads to the system's
    // exception dialog.
    if (const auto* lumra = dynamic_cast<const ExceptLumravia*>(&e))
        return lumra->ExCode() == QLatin1String("*DLG*") ? TZobrazeniVyjimky::ZpravaUzivatele
                                                          : TZobrazeniVyjimky::DialogLumravia;
    if (dynamic_cast<const ELumraSQLException*>(&e))
        return TZobrazeniVyjimky::DialogSQL;
    // This error is known by its wording alone, so the test comes after those by class.
    if (QString::fromUtf8(e.what()).contains(FrazeCisla))
        return TZobrazeniVyjimky::DesetinneCislo;
    return TZobrazeniVyjimky::InterniChyba;
}

// The value before the phrase stays on the first line; the replacement holds a line break, so the
// name of the field moves to the second. A text without the phrase comes back unchanged.
QString PrelozChybuCisla(const QString& text)
{
    QString preklad = text;
    const qsizetype pozice = preklad.indexOf(FrazeCisla);
    if (pozice >= 0)
        preklad.replace(pozice, FrazeCisla.size(), QStringLiteral("není platné desetinné číslo\r\npro údaj "));
    return preklad;
}

TMainForm::TMainForm(TDbZakl& dbZakl, std::unique_ptr<IChyboveDialogy> dialogy, QWidget* owner)
    : TKForm(owner, k_mpsHiWiPos), FDbZakl(dbZakl), FDialogy(std::move(dialogy))
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Lumravia"));
    setWindowFlags(Qt::Window);
    SetHelpKeyword(QStringLiteral("MainForm_H"));
    auto* sloupec = new QVBoxLayout(this);
    sloupec->setContentsMargins(0, 0, 0, 0);
    sloupec->setSpacing(0);
    // The actions come first: both the menu and the tree's context menu take them over, and before
    // this call their pointers are not set.
    VytvorAkce();
    VytvorMenu();
    auto* delic = new QSplitter(Qt::Horizontal, this);
    FPanelLevy = new QWidget(delic);
    FPanelLevy->setObjectName(QStringLiteral("PanelLevy"));
    auto* levy = new QVBoxLayout(FPanelLevy);
    levy->setContentsMargins(0, 0, 0, 0);
    FTreeModuly = new QTreeWidget(FPanelLevy);
    FTreeModuly->setObjectName(QStringLiteral("TreeModuly"));
    FTreeModuly->setHeaderHidden(true);
    // With this policy Qt builds the tree's context menu from the actions added to the widget on
    // the next line.
    FTreeModuly->setContextMenuPolicy(Qt::ActionsContextMenu);
    FTreeModuly->addActions({FActTreeOpenModul, FActTreeCloseModul, FActTreeCfgModul});
    FTreeModuly->setStyleSheet(QStringLiteral("QTreeWidget { background: #f0fdff; }"));
    levy->addWidget(FTreeModuly);
    FPanelPravy = new QWidget(delic);
    FPanelPravy->setObjectName(QStringLiteral("PanelPravy"));
    delic->addWidget(FPanelLevy);
    delic->addWidget(FPanelPravy);
    // The two widths add up to the 800 that the window is given below.
    delic->setSizes({193, 607});
    sloupec->addWidget(delic, 1);
    auto* stav = new QStatusBar(this);
    stav->setObjectName(QStringLiteral("KXStatusBar1"));
    stav->setSizeGripEnabled(false);
    // Four panels: 70, where the program runs, who works for which firm
    // (after the first login of the run) and the rest. The two texts keep
    // their whole width; the firm's name takes what is left.
    auto* prvni = new QLabel(stav);
    prvni->setMinimumWidth(70);
    stav->addWidget(prvni);
    FStavServer = new QLabel(stav);
    FStavServer->setObjectName(QStringLiteral("StavServer"));
    stav->addWidget(FStavServer);
    FStavUzivatel = new QLabel(stav);
    FStavUzivatel->setObjectName(QStringLiteral("StavUzivatel"));
    FStavUzivatel->setMinimumWidth(190);
    stav->addWidget(FStavUzivatel, 1);
    stav->addWidget(new QLabel(QStringLiteral("..."), stav));
    sloupec->addWidget(stav);
    connect(FTreeModuly, &QTreeWidget::currentItemChanged, this, [this] { TreeModulyChange(); });
    connect(FTreeModuly, &QTreeWidget::itemActivated, this, [this] { ActTreeOpenModulExecute(); });
    // No node is current yet, so this starts the three tree actions disabled.
    TreeModulyChange();
    // A fixed least size: the menu bar's, which it learns only when shown,
    // would change the size hints of the shown window.
    setMinimumSize(400, 300);
    sloupec->activate();
    resize(800, 572);
    // Handed over last, when the widget pointers are set, so that a call coming back through the
    // main window meets a finished one.
    dbZakl.SetHlavniOkno(this);
}

TMainForm::~TMainForm()
{
    // Cleared only while it still points here; a main window that has taken over in the meantime
    // keeps its place.
    if (TAppContext::Current().MainWindow() == this)
        TAppContext::Current().SetMainWindow(nullptr);
}

void TMainForm::VytvorAkce()
{
    const TKTBImageList* ikony = ImageListGlobal();
    // The actions belong to the window, which deletes them. Without an image list they are made
    // with no icon.
    const auto akce = [this, ikony](const QString& text, const QString& jmeno, int obrazek) {
        auto* a = new QAction(text, this);
        a->setObjectName(jmeno);
        if (ikony)
            a->setIcon(ikony->Icon(obrazek));
        return a;
    };
    FActTreeVisible = akce(QStringLiteral("Nabídka (strom) modulů"), QStringLiteral("ActTreeVisible"), k_uzSkupina);
    FActTreeVisible->setCheckable(true);
    // Checked before the signal is connected: the handler uses FPanelLevy, which the constructor
    // creates only after this method has returned.
    FActTreeVisible->setChecked(true);
    FActTreeOpenModul = akce(QStringLiteral("Otevření modulu"), QStringLiteral("ActTreeOpenModul"), k_uzModul);
    FActTreeCloseModul = akce(QStringLiteral("Zavření modulu"), QStringLiteral("ActTreeCloseModul"), ObrazekZavreniModulu);
    FActTreeCfgModul = akce(QStringLiteral("Konfigurace modulu"), QStringLiteral("ActTreeCfgModul"), ObrazekKonfiguraceModulu);
    connect(FActTreeVisible, &QAction::toggled, this, [this](bool zobrazit) { FPanelLevy->setVisible(zobrazit); });
    connect(FActTreeOpenModul, &QAction::triggered, this, &TMainForm::ActTreeOpenModulExecute);
    connect(FActTreeCloseModul, &QAction::triggered, this, &TMainForm::ActTreeCloseModulExecute);
}

void TMainForm::VytvorMenu()
{
    // Needs the window's QVBoxLayout to exist, since the menu bar and the toolbars are put into
    // it. As the constructor calls this before it adds the splitter, the toolbars end up above the
    // tree.
    auto* menu = new QMenuBar(this);
    menu->setObjectName(QStringLiteral("TBXMainMenu"));
    QMenu* lumravia = menu->addMenu(QStringLiteral("&Lumravia"));
    lumravia->addSeparator();
    lumravia->addAction(QStringLiteral("Konec"), this, &TMainForm::close);
    // May be null; the window then gets just its own menus and the tree toolbar.
    TGlobAkce* globAkce = TGlobAkce::Find();
    if (globAkce)
        menu->addMenu(globAkce->SubMnNastroje());
    menu->addMenu(QStringLiteral("&Zobrazení"))->addAction(FActTreeVisible);
    if (globAkce) {
        menu->addMenu(globAkce->SubMnKonfigurace());
        menu->addMenu(globAkce->SubMnOkna());
    }
    menu->addMenu(VytvorMenuNapovedy(this));
    layout()->setMenuBar(menu);
    if (globAkce) {
        auto* moduly = new QToolBar(QStringLiteral("Moduly"), this);
        moduly->setObjectName(QStringLiteral("TBModuly"));
        for (const char* jmeno : {"ActModulInfoCent", "ActModulKalendar", "ActModulKontakty", "ActVyhledavac"})
            moduly->addAction(globAkce->Akce(QLatin1String(jmeno)));
        static_cast<QVBoxLayout*>(layout())->addWidget(moduly);
    }
    auto* strom = new QToolBar(QStringLiteral("Strom"), this);
    strom->setObjectName(QStringLiteral("TBStrom"));
    strom->addActions({FActTreeVisible, FActTreeOpenModul, FActTreeCloseModul, FActTreeCfgModul});
    static_cast<QVBoxLayout*>(layout())->addWidget(strom);
}

TKPopiskaModulu* TMainForm::Popiska(const QTreeWidgetItem* uzel)
{
    // A node on which nothing was stored yields zero and so a null pointer, the same as a null
    // node.
    return uzel ? reinterpret_cast<TKPopiskaModulu*>(uzel->data(0, RolePopiska).value<quintptr>()) : nullptr;
}

bool TMainForm::JeNeregistrovany(const QTreeWidgetItem* uzel)
{
    // Right only after NastavObrazek has run for the node: without a stored number a grouping node
    // would read as 0, not as k_uzSkupina, and pass for an unregistered module.
    return uzel && uzel->data(0, RoleObrazek).toInt() != k_uzSkupina && !Popiska(uzel);
}

void TMainForm::CMInitTree()
{
    // Clearing deletes the nodes, so node pointers kept from an earlier build are no longer valid.
    // The descriptors live on and are looked up again by code.
    FTreeModuly->clear();
    std::map<QString, std::vector<TRadekModulu>> deti;
    // Rows are grouped by their parent and the tree is then built downwards from the root, so a
    // row whose chain of parents does not lead to the root gets no node.
    for (TRadekModulu& radek : NactiModuly(FDbZakl.WDbLumravia()))
        deti[radek.IdOtce].push_back(std::move(radek));
    // A module not enabled for the user is left out with its children.
    std::function<void(const QString&, QTreeWidgetItem*)> napln = [&](const QString& otec, QTreeWidgetItem* rodic) {
        // Asking for the children of a leaf adds an empty entry to the map in the middle of the
        // recursion. std::map leaves references to its other entries valid, so the loops of the
        // outer levels can go on.
        for (const TRadekModulu& radek : deti[otec]) {
            TKPopiskaModulu* popiska = radek.Skupina ? nullptr : DejPopiskuModulu(radek.Kod);
            if (popiska && !popiska->Povolen())
                continue;
            auto* uzel = rodic ? new QTreeWidgetItem(rodic) : new QTreeWidgetItem(FTreeModuly);
            uzel->setText(0, radek.Nazev);
            uzel->setData(0, RolePopiska, QVariant::fromValue(reinterpret_cast<quintptr>(popiska)));
            // A module window may already be open when the tree is rebuilt; its node gets the open
            // image at once, so that closing from the tree still works.
            NastavObrazek(uzel, radek.Skupina ? k_uzSkupina
                                              : (popiska && popiska->Okno() ? k_uzOtevreny : k_uzModul));
            // Must follow NastavObrazek, whose stored number the test reads.
            if (JeNeregistrovany(uzel))
                uzel->setForeground(0, QColor(192, 192, 192));
            napln(radek.Id, uzel);
        }
    };
    napln(QString::fromLatin1(IdKorenModulu), nullptr);
    FTreeModuly->expandAll();
    NastavBarvuOkna();
    FStavServer->setText(TextSpojeni(FDbZakl.WDbLumravia().ServerName(), FDbZakl.WDbLumravia().Application(),
                                     FDbZakl.WDbLumravia().UserName()));
    TreeModulyChange();
    if (TGlobAkce* globAkce = TGlobAkce::Find())
        globAkce->NaplnOstatniModuly(FTreeModuly);
    // The new texts settle the window's size hints before it is shown.
    layout()->activate();
}

void TMainForm::SetTextUzivatele(const QString& text)
{
    FStavUzivatel->setText(text);
}

QString TMainForm::TextUzivatele() const
{
    return FStavUzivatel->text();
}

// With "Srv1" registered, the input "srv1", "main", "user" gives "Srv1 / MAIN / USER". A server
// that is not registered is shown as it was given.
QString TMainForm::TextSpojeni(const QString& server, const QString& vetev, const QString& uzivatel)
{
    QString registrovany = server;
    for (const QString& jmeno : TServerRegistry::Names())
        if (jmeno.compare(server, Qt::CaseInsensitive) == 0)
            registrovany = jmeno;
    // One call with three arguments fills all places at once, so a "%2" inside a name would not be
    // taken for a place.
    return QStringLiteral("%1 / %2 / %3").arg(registrovany, vetev.toUpper(), uzivatel.toUpper());
}

QString TMainForm::TextServeru() const
{
    return FStavServer->text();
}

void TMainForm::NastavBarvuOkna()
{
    // Runs with each build of the tree, so the ordinary palette has to be put back: an earlier
    // connection may have turned the window red.
    if (!JeOstraVetev(FDbZakl.WDbLumravia())) {
        setPalette(QApplication::palette(this));
        return;
    }
    TAppContext::Current().UserInteraction().ShowMessage(QStringLiteral("BACHA DELAS NAD OSTRYMI DATY"));
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, Qt::red);
    setPalette(paleta);
    setAutoFillBackground(true);
}

void TMainForm::TreeModulyChange()
{
    const QTreeWidgetItem* uzel = FTreeModuly->currentItem();
    const TKPopiskaModulu* popiska = Popiska(uzel);
    // A descriptor alone is not enough to open a module; it must also have a window class.
    const bool otevritelny = popiska && popiska->TridaOkna();
    FActTreeOpenModul->setEnabled(otevritelny);
    FActTreeCfgModul->setEnabled(otevritelny);
    // Both signs are asked for: the node shows the open image and the descriptor really has a
    // window. The image alone could be out of date.
    FActTreeCloseModul->setEnabled(uzel && uzel->data(0, RoleObrazek).toInt() == k_uzOtevreny && popiska
                                   && popiska->Okno());
}

QTreeWidgetItem* TMainForm::UzelPopisky(const TKPopiskaModulu* popiska) const
{
    for (QTreeWidgetItemIterator it(FTreeModuly); *it; ++it)
        if (popiska && Popiska(*it) == popiska)
            return *it;
    return nullptr;
}

// A module without a node, for example one left out of the tree, still has its code passed to
// TGlobAkce; a null descriptor passes an empty code.
void TMainForm::CMOtevrelSeModul(TKPopiskaModulu* popiska)
{
    if (QTreeWidgetItem* uzel = UzelPopisky(popiska))
        NastavObrazek(uzel, k_uzOtevreny);
    TreeModulyChange();
    if (TGlobAkce* globAkce = TGlobAkce::Find()) {
        globAkce->OznacModulyOken(popiska ? popiska->Kod() : QString());
        // Queued as the window message was: the module window finishes opening first.
        QMetaObject::invokeMethod(globAkce, &TGlobAkce::PoOtevreniModulu, Qt::QueuedConnection);
    }
}

void TMainForm::CMZavrelSeModul(TKPopiskaModulu* popiska)
{
    if (QTreeWidgetItem* uzel = UzelPopisky(popiska))
        NastavObrazek(uzel, k_uzModul);
    TreeModulyChange();
}

void TMainForm::ActTreeOpenModulExecute()
{
    if (TKPopiskaModulu* popiska = Popiska(FTreeModuly->currentItem()); popiska && popiska->TridaOkna())
        if (popiska->OtevriOkno())
            CMOtevrelSeModul(popiska);
}

void TMainForm::ActTreeCloseModulExecute()
{
    TKPopiskaModulu* popiska = Popiska(FTreeModuly->currentItem());
    // The window may refuse to close, for example when its user cancels, and the node then keeps
    // the open image.
    if (popiska && popiska->Okno() && popiska->Okno()->close())
        CMZavrelSeModul(popiska);
}

void TMainForm::ZobrazVyjimku(const std::exception& e)
{
    // The casts below cannot fail, since DejZobrazeniVyjimky has chosen the case by testing for
    // the same class.
    try {
        switch (DejZobrazeniVyjimky(e)) {
        case TZobrazeniVyjimky::Nic: return;
        case TZobrazeniVyjimky::DialogLumravia:
            FDialogy->VyjimkaLumravia(static_cast<const ExceptLumravia&>(e), OknoUzivatele(this));
            return;
        case TZobrazeniVyjimky::ZpravaUzivatele: {
            const auto& lumra = static_cast<const ExceptLumravia&>(e);
            // The standard text is preferred; the exception's own message steps in when that is
            // empty.
            FDbZakl.ZpravaVarovani(lumra.MsgStd().isEmpty() ? lumra.Message() : lumra.MsgStd(), lumra.Objekt().Id(),
                                   lumra.Objekt().Nazev(),
                                   static_cast<kve_Vaznost>(DejZavaznostVyjimky(lumra)));
            return;
        }
        case TZobrazeniVyjimky::DialogSQL:
            FDialogy->VyjimkaSQL(dynamic_cast<const ELumraSQLException&>(e), OknoUzivatele(this));
            return;
        case TZobrazeniVyjimky::DesetinneCislo:
            FDbZakl.ZpravaVarovani(PrelozChybuCisla(QString::fromUtf8(e.what())));
            return;
        case TZobrazeniVyjimky::InterniChyba: FDialogy->InterniChyba(e, OknoUzivatele(this)); return;
        }
    } catch (...) {
        // Showing an exception must not raise another one.
    }
}

void TMainForm::SkryjAZavri()
{
    hide();
    // Queued, because a quit called before the event loop runs has no effect in Qt; the timer
    // fires once the loop is running.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
}

void TMainForm::CMWievExcept(const std::exception& e)
{
    ZobrazVyjimku(e);
}

void TMainForm::CMWievInternalError(TObject* message)
{
    // A message of another type is ignored. The object is only read here and not deleted.
    if (const auto* zprava = dynamic_cast<const TKEObj_MsgInternalError*>(message))
        FDialogy->InterniZprava(*zprava, OknoUzivatele(this));
}

void TMainForm::CMOnNewRecObjct(TComponent* query)
{
    FZbytek.CMOnNewRecObjct(query);
}

void TMainForm::CMRefrBoxAdresa(TComponent* query)
{
    FZbytek.CMRefrBoxAdresa(query);
}

void TMainForm::CloseLumra()
{
    // A closing window may run an event loop of its own, for instance for a question, and this
    // call could then come again; the flag drops the second one.
    if (FZavirani)
        return;
    FZavirani = true;
    TKStavOken& stav = TKStavOken::Current();
    stav.SetZaviraniProbiha(true);
    // One window is asked per call: the active one or, if the program has none, the first form in
    // the list.
    QWidget* okno = QApplication::activeWindow();
    if (!okno && !stav.Formulare().empty())
        okno = stav.Formulare().front();
    // A refusal ends the closing of all windows and counts as activity of the user. When the
    // window closes, the state stays set, and ZaviraVsechnaOkna goes on reporting it.
    if (okno && !okno->close()) {
        stav.SetZaviraniProbiha(false);
        stav.ZaznamenejAktivitu();
    }
    FZavirani = false;
}

void TMainForm::ZavriProgram()
{
    close();
}

void TMainForm::AutoInitObj(TKDatObjekt& objekt, TWbField* pole)
{
    FZbytek.AutoInitObj(objekt, pole);
}

void TMainForm::SearchObjekt(TKDatObjekt& objekt)
{
    FZbytek.SearchObjekt(objekt);
}

std::vector<TAction*> TMainForm::DejActNastr()
{
    return FZbytek.DejActNastr();
}

void TMainForm::ProhlZadost(TKBaseZadostOprohlizec& zadost, QWidget* vlastnik)
{
    // A request of another class cannot be handed to TGlobAkce and goes to the null window.
    auto* zadostOkna = dynamic_cast<TKZadostOprohlizec*>(&zadost);
    TGlobAkce* globAkce = TGlobAkce::Find();
    if (!globAkce || !zadostOkna) {
        FZbytek.ProhlZadost(zadost, vlastnik);
        return;
    }
    globAkce->OtevriProhlizec(*zadostOkna, vlastnik);
}

void TMainForm::ProhlObjct(const TKDatObjekt& objekt, QWidget* vlastnik)
{
    if (TGlobAkce* globAkce = TGlobAkce::Find())
        globAkce->OtevriProhlizecObjektu(objekt, vlastnik);
    else
        FZbytek.ProhlObjct(objekt, vlastnik);
}

void TMainForm::ShowLumraWin()
{
    if (TGlobAkce* globAkce = TGlobAkce::Find())
        globAkce->ActWindowListExecute();
    else
        FZbytek.ShowLumraWin();
}

QList<TOtevrenyObjekt> TMainForm::OtevreneObjekty()
{
    QList<TOtevrenyObjekt> objekty;
    for (QWidget* widget : QApplication::allWidgets()) {
        auto* prohlizec = dynamic_cast<IViewObjct*>(widget);
        // Widgets that are not viewers, viewers without an object and objects with an empty id are
        // left out.
        const TKDatObjekt* objekt = prohlizec ? prohlizec->GetAktObj() : nullptr;
        if (objekt && !objekt->GetId().isEmpty())
            objekty.append({prohlizec->GetForm()->windowTitle(), objekt->GetId()});
    }
    // Captions are compared by character code, so "Zeta" comes before "alfa"; the order among
    // equal captions is not fixed.
    std::sort(objekty.begin(), objekty.end(),
              [](const TOtevrenyObjekt& a, const TOtevrenyObjekt& b) { return a.Titulek < b.Titulek; });
    return objekty;
}

void TMainForm::ProhlUcet(QWidget* control)
{
    FZbytek.ProhlUcet(control);
}

void TMainForm::SumRecords(TField* pole, int rezim)
{
    FZbytek.SumRecords(pole, rezim);
}

void TMainForm::ExportOpisem(TDataSet* dataSet)
{
    TFormExportOpisem okno(OknoUzivatele(this));
    okno.SetDataSet(dataSet);
    // The dialog lives on the stack, so the modal run has to be over before this method returns.
    TKModalRunner::Current().Spust(okno);
}

// Only a grid that can be printed gets its listing; any other control is
// refused as before.
void TMainForm::TiskMrizky(QWidget* grid)
{
    // The leading :: on the next line picks the free function; the bare name would find this
    // method first.
    if (auto* mrizka = dynamic_cast<IMrizkaTisku*>(grid))
        ::TiskMrizky(*mrizka);
    else
        FZbytek.TiskMrizky(grid);
}

void TMainForm::TiskStitku(QWidget* grid)
{
    if (auto* mrizka = dynamic_cast<IMrizkaTisku*>(grid))
        ::TiskStitku(*mrizka);
    else
        FZbytek.TiskStitku(grid);
}

bool TMainForm::ZaviraVsechnaOkna() const
{
    return TKStavOken::Current().ZaviraniProbiha();
}

// The run ends with its viewers and module windows; a window that refuses
// keeps the program open and the run running.
bool TMainForm::CloseQuery()
{
    // The base class has the first say; if it refuses, no other window has been touched yet.
    if (!TKForm::CloseQuery())
        return false;
    TGlobAkce* globAkce = TGlobAkce::Find();
    if (globAkce)
        globAkce->NastavKonec(true);
    // Viewers go before modules, and the first refusal stops the rest: if a viewer stays open, no
    // module window is asked. Windows that have already closed are not opened again; only the end
    // flag is taken back.
    if (globAkce && (!globAkce->ZavriProhlizece() || !globAkce->ZavriModuly())) {
        globAkce->NastavKonec(false);
        TAppContext::Current().UserInteraction().ShowMessage(
            QStringLiteral("Nezavřela se všechna okna, zavření aplikace nelze provést"));
        return false;
    }
    // The program ends with its main window, not with its last window.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    return true;
}

void TMainForm::DoShow()
{
    TKForm::DoShow();
    // Done after the base class has shown the form, so that the keyboard starts in the module
    // tree.
    FTreeModuly->setFocus();
}
