/*
 * Builds the start page: a tab with the signpost, its notes, birthdays, mail figures and inbox,
 * and five further sheets wrapped in TKZalozkaProhlizece. Loading is driven by marks:
 * RefreshData() marks everything as stale and ZobrazZalozku() loads just the visible sheet, so the
 * others wait until they are shown. The selection in the signpost sets FAktObjekt and FAktVazba,
 * which the menu, the note and the inherited actions work with. Changes to the signpost go to the
 * server first and the list is then read again. Server events about its links cause a reload at
 * once or, while the view is out of sight, on the return to it.
 */
#include "app/calendar/FmeFolderViewDnes.h"

#include "app/calendar/FramDnesFinance.h"
#include "app/calendar/FramDnesPrehledy.h"
#include "app/calendar/FramDnesSqlDocs.h"
#include "app/calendar/FramDnesUcty.h"
#include "app/accounting/FramUcetniDenik.h"
#include "app/calendar/KDnesComps.h"
#include "app/calendar/model/DotazyDnes.h"
#include "app/viewers/base/KZalozkaProhlizece.h"
#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/start/DmDbZakl.h"
#include "dbkit/TSQLQuovaEvent.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/KUtils.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKSeznamObdobi.h"
#include "nonvisual/model/TKIniFile.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/model/TKVazba.h"
#include "nonvisual/model/TKZadostOVyhledavac.h"
#include "platform/FormatUtils.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"
#include "visual/actions/TKFormBaseSearch.h"
#include "visual/bars/TKTBImageList.h"
#include "visual/controls/KLabely.h"
#include "visual/trees/TKDragObject.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QDropEvent>
#include <QEvent>
#include <QMimeData>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QScopeGuard>
#include <QSplitter>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// The section under which the settings are stored; with another text here, NactiIni() would no
// longer find the values saved so far.
const QString SekceDnes = QStringLiteral("TFmFolderViewDnes");
// Each signpost item carries two ids: that of the object, and that of the link which put it here.
// The note belongs to the link.
constexpr int RoleSignpostObjektu = Qt::UserRole;
constexpr int RoleSignpostVazby = Qt::UserRole + 1;
// The role that marks a link as belonging to the signpost. ZpracujUdalost() filters events by it
// and VyradZRozcestniku() finds the link to remove by it.
constexpr int RoleRozcestniku = 226;

TKSQLConnection& SpojeniDnes()
{
    return TDbZakl::Current().WDbLumravia();
}

// In the order of FMail; PostavPravySloupec() pairs the two by index, and NactiMailSystem() fills
// the values by the same positions.
const char* const TitulkyMailu[] = {"Celkem zásilek", "Celkový objem", "Největší zásilka", "5% zabírá objem",
                                    "V rámci firmy obsazuji"};

} // namespace

TFmFolderViewDnes::TFmFolderViewDnes(QWidget* owner)
    : TFmFolderView(owner, QStringLiteral("SYS_START")),
      FAktObjekt(std::make_unique<TKDatObjekt>()),
      FAktVazba(std::make_unique<TKVazba>(&SpojeniDnes()))
{
    setObjectName(QStringLiteral("FmFolderViewDnes"));
    Postav();
}

TFmFolderViewDnes::~TFmFolderViewDnes()
{
    // The list is a child widget and is deleted after the members of this class. A selection
    // signal sent while it goes down would call ZmenaVyberu() on FAktObjekt and FAktVazba, which
    // no longer exist.
    disconnect(FRozcestnik, nullptr, this, nullptr);
}

TKTridaFolderView TFmFolderViewDnes::Trida()
{
    return [](QWidget* vlastnik) -> IFolderView* { return new TFmFolderViewDnes(vlastnik); };
}

void TFmFolderViewDnes::Registruj()
{
    RegistrujFolderView(QStringLiteral("SYS_START"), QStringLiteral("TFmFolderViewDnes"), Trida());
}

QAction* TFmFolderViewDnes::Akce(const char* jmeno) const
{
    // Searches by object name through all descendants, so it finds menu actions only once
    // VytvorMenu() has named them, and gives null for an unknown name.
    return findChild<QAction*>(QLatin1String(jmeno));
}

// ---- Building -------------------------------------------------------------------

void TFmFolderViewDnes::Postav()
{
    auto* sloupec = new QVBoxLayout(this);
    sloupec->setContentsMargins(0, 0, 0, 0);
    sloupec->setSpacing(0);
    // The day comes from the server's clock, as it does for the birthdays, so a wrong clock on the
    // workstation does not shift it.
    FRadekDne = new QLabel(::RadekDne(DateOf(SpojeniDnes().DejCasServeru())), this);
    FRadekDne->setObjectName(QStringLiteral("StatTextVrsek"));
    QFont tucne = FRadekDne->font();
    tucne.setBold(true);
    FRadekDne->setFont(tucne);
    FRadekDne->setStyleSheet(QStringLiteral("background: #fff8dc; color: #800080"));
    sloupec->addWidget(FRadekDne);

    FZalozky = new QTabWidget(this);
    FZalozky->setObjectName(QStringLiteral("PgCtrRozcestnik"));
    FTabRozcestnik = new QWidget(FZalozky);
    FTabRozcestnik->setObjectName(QStringLiteral("TabShRozcestnik"));
    auto* rozvrh = new QHBoxLayout(FTabRozcestnik);
    rozvrh->setContentsMargins(0, 0, 0, 0);
    auto* delic = new QSplitter(Qt::Horizontal, FTabRozcestnik);
    delic->addWidget(PostavRozcestnik());
    delic->addWidget(PostavPravySloupec());
    delic->setStretchFactor(0, 1);
    delic->setSizes({600, 225});
    rozvrh->addWidget(delic);
    FZalozky->addTab(FTabRozcestnik, QStringLiteral("Rozcestník"));

    PostavZalozky();
    // Connected only after the pages are in: adding the first page makes it current and emits
    // currentChanged, which would call ZobrazZalozku() on a half-built view.
    connect(FZalozky, &QTabWidget::currentChanged, this, [this](int index) { ZobrazZalozku(index); });
    sloupec->addWidget(FZalozky, 1);
    // Comes last because it attaches to FRozcestnik and sets its display style.
    VytvorMenu();
}

void TFmFolderViewDnes::PostavZalozky()
{
    // Each sheet gets three functions: one makes the frame, one shows it for the folder, one
    // refreshes it. The latter two reach the frame through the accessors such as Finance(), so
    // they need it to be built.
    FZalozkaFinance = std::make_unique<TKZalozkaProhlizece>(
        FZalozky, QStringLiteral("TabShFinance"), QStringLiteral("Finance ..."),
        [this](QWidget* stranka) -> QWidget* {
            auto* ramec = new TFrameDnesFinance(stranka, SpojeniDnes());
            // Settings and frame can come in either order. If NactiIni() has already run, the
            // frame gets them here; otherwise NactiIni() passes them to the frame when it finds
            // one.
            if (FIni)
                ramec->NactiNastaveni(*FIni);
            return ramec;
        },
        [this](const TKDatObjekt& vlastnik) { Finance()->ZobrazPro(&vlastnik); },
        [this] { Finance()->Obnov(); });
    FZalozkaUcty = std::make_unique<TKZalozkaProhlizece>(
        FZalozky, QStringLiteral("TabShUcty"), QStringLiteral("Účty"),
        [this](QWidget* stranka) -> QWidget* {
            auto* ramec = new TFrameDnesUcty(stranka, SpojeniDnes());
            ramec->NactiIni(FIni);
            return ramec;
        },
        [this](const TKDatObjekt&) { Ucty()->Obnov(); }, [this] { Ucty()->Obnov(); });
    FZalozkaDenik = std::make_unique<TKZalozkaProhlizece>(
        FZalozky, QStringLiteral("TabShUDenik"), QStringLiteral("Úč.deník"),
        [this](QWidget* stranka) -> QWidget* {
            auto* ramec = new TFrameUcetniDenik(stranka);
            // The whole current accounting period, every account.
            if (const TKUcetniObdobi* obdobi = TDbZakl::Current().GlobInfo().UcetniObdobi) {
                // A bound whose part period is missing is set to 0; with no current accounting
                // period, neither bound is set.
                ramec->SetObdobiOd(obdobi->PrvniDilci ? obdobi->PrvniDilci->Idi : 0);
                ramec->SetObdobiDo(obdobi->PosledniDilci ? obdobi->PosledniDilci->Idi : 0);
            }
            ramec->SetUcet(QString());
            ramec->NactiFormProperty(FIni);
            return ramec;
        },
        [this](const TKDatObjekt&) { UcetniDenik()->NactiDenik(); }, [this] { UcetniDenik()->NactiDenik(); });
    // The accounting overviews only for users who see them.
    const bool ucetni = TDbZakl::Current().UserLumra().UcetniZalozkyViditelne();
    // The pages are hidden, not left out. LineZalozky() and the accessors can thus go through all
    // the sheets without asking about the user's rights.
    for (TKZalozkaProhlizece* z : {FZalozkaFinance.get(), FZalozkaUcty.get(), FZalozkaDenik.get()})
        FZalozky->setTabVisible(FZalozky->indexOf(z->Stranka()), ucetni);
    FZalozkaSlozek = std::make_unique<TKZalozkaProhlizece>(
        FZalozky, QStringLiteral("TabShOblibeneSlozky"), QStringLiteral("Oblíbené složky"),
        [this](QWidget* stranka) -> QWidget* {
            auto* ramec = new TFrameDnesPrehledy(stranka, SpojeniDnes());
            ramec->NastavIni(FIni);
            return ramec;
        },
        [this](const TKDatObjekt& vlastnik) { OblibeneSlozky()->ZobrazPro(&vlastnik); },
        [this] { OblibeneSlozky()->Obnov(); });
    FZalozkaPrehledy = std::make_unique<TKZalozkaProhlizece>(
        FZalozky, QStringLiteral("TabShSqlDocs"), QStringLiteral("Přehledy"),
        [this](QWidget* stranka) -> QWidget* { return new TFrameDnesSqlDocs(stranka, SpojeniDnes()); },
        [this](const TKDatObjekt&) { SqlPrehledy()->NactiDokumenty(false); },
        [this] { SqlPrehledy()->NactiDokumenty(true); });
}

std::vector<TKZalozkaProhlizece*> TFmFolderViewDnes::LineZalozky() const
{
    // The signpost tab is missing here on purpose: it has no TKZalozkaProhlizece and keeps its own
    // mark, FRozcestnikKObnove. The pointers are borrowed from the unique_ptr members.
    return {FZalozkaFinance.get(), FZalozkaUcty.get(), FZalozkaDenik.get(), FZalozkaSlozek.get(),
            FZalozkaPrehledy.get()};
}

QWidget* TFmFolderViewDnes::PostavRozcestnik()
{
    // Made without a parent; the splitter in Postav() takes ownership when this widget is added to
    // it.
    auto* levy = new QSplitter(Qt::Vertical);
    auto* horni = new QGroupBox(QStringLiteral("Rozcestník"));
    auto* horniRozvrh = new QVBoxLayout(horni);
    horniRozvrh->setContentsMargins(2, 2, 2, 2);
    FRozcestnik = new QListWidget(horni);
    FRozcestnik->setObjectName(QStringLiteral("ListViewPlocha"));
    FRozcestnik->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(FRozcestnik, &QListWidget::itemSelectionChanged, this, [this] { ZmenaVyberu(); });
    // Objects dragged from the program's lists and trees are linked in.
    FRozcestnik->setAcceptDrops(true);
    FRozcestnik->viewport()->setAcceptDrops(true);
    FRozcestnik->setDragDropMode(QAbstractItemView::DropOnly);
    // Drag events go to the viewport, not to the list itself, so that is where eventFilter() has
    // to listen.
    FRozcestnik->viewport()->installEventFilter(this);
    connect(FRozcestnik, &QListWidget::itemActivated, this, [this] {
        if (!FAktObjekt->Id().isEmpty())
            ActProhlizecExecute();
    });
    horniRozvrh->addWidget(FRozcestnik);
    levy->addWidget(horni);

    auto* dolni = new QGroupBox(QStringLiteral("Poznámka k propojení do rozcestníku"));
    dolni->setObjectName(QStringLiteral("PnlPoznamka"));
    auto* dolniRozvrh = new QVBoxLayout(dolni);
    dolniRozvrh->setContentsMargins(2, 2, 2, 2);
    FPoznamka = new QTextEdit(dolni);
    FPoznamka->setObjectName(QStringLiteral("RiEdPoznamka"));
    FPoznamka->setReadOnly(true);
    FPoznamka->setContextMenuPolicy(Qt::CustomContextMenu);
    auto* propojeni = new QAction(QStringLiteral("Zobrazit propojení"), FPoznamka);
    propojeni->setObjectName(QStringLiteral("MnItemViewVazba"));
    propojeni->setShortcuts({QKeySequence(Qt::Key_F2), QKeySequence(Qt::Key_Return)});
    // Limits F2 and Return to the moments when the note has the focus, so that they keep their
    // usual meaning elsewhere, such as in the list. The addAction() below is what makes the
    // shortcuts work on the note at all.
    propojeni->setShortcutContext(Qt::WidgetShortcut);
    FPoznamka->addAction(propojeni);
    connect(propojeni, &QAction::triggered, this, [this] { ZobrazPropojeni(); });
    connect(FPoznamka, &QWidget::customContextMenuRequested, this, [this, propojeni](const QPoint& bod) {
        propojeni->setEnabled(!FAktObjekt->Id().isEmpty());
        QMenu menu;
        menu.addAction(propojeni);
        menu.exec(FPoznamka->viewport()->mapToGlobal(bod));
    });
    dolniRozvrh->addWidget(FPoznamka);
    levy->addWidget(dolni);
    levy->setStretchFactor(0, 1);
    levy->setSizes({400, 75});
    return levy;
}

QWidget* TFmFolderViewDnes::PostavPravySloupec()
{
    auto* pravy = new QSplitter(Qt::Vertical);
    pravy->setObjectName(QStringLiteral("PnlRight"));

    auto* narozeniny = new QGroupBox(QStringLiteral("Blízké narozeniny"));
    narozeniny->setObjectName(QStringLiteral("PnlNarozeniny"));
    auto* narRozvrh = new QVBoxLayout(narozeniny);
    narRozvrh->setContentsMargins(2, 2, 2, 2);
    auto* volby = new QHBoxLayout;
    FOsoby = new QCheckBox(QStringLiteral("Osoby"), narozeniny);
    FOsoby->setObjectName(QStringLiteral("ChBoxOsoby"));
    // The starting state of both boxes equals the defaults read by NactiIni(): persons on,
    // organisations off.
    FOsoby->setChecked(true);
    FOrgan = new QCheckBox(QStringLiteral("Organizace"), narozeniny);
    FOrgan->setObjectName(QStringLiteral("ChBoxOrgan"));
    volby->addWidget(FOsoby);
    volby->addWidget(FOrgan);
    narRozvrh->addLayout(volby);
    FNarozeniny = new TKTreeViewNarozeniny(narozeniny, SpojeniDnes());
    FNarozeniny->Dnes = [] { return DateOf(SpojeniDnes().DejCasServeru()); };
    FNarozeniny->OnOtevriKontakt = [this](const QString& id) { OtevriObjekt(id); };
    narRozvrh->addWidget(FNarozeniny);
    // Connected after FNarozeniny exists, since the handlers use it. toggled is sent only on a
    // change, so a stored value equal to the box's present state does not reach the tree; the
    // tree's own starting state has to agree with the boxes.
    connect(FOsoby, &QCheckBox::toggled, this, [this](bool ano) { FNarozeniny->SetOsoby(ano); });
    connect(FOrgan, &QCheckBox::toggled, this, [this](bool ano) { FNarozeniny->SetOrganizace(ano); });
    pravy->addWidget(narozeniny);

    auto* mail = new QGroupBox(QStringLiteral("Vlastní zásilky"));
    mail->setObjectName(QStringLiteral("PnlMailSystem"));
    mail->setToolTip(QStringLiteral("Dvojklikem se údaje přepočtou"));
    auto* mailRozvrh = new QFormLayout(mail);
    mailRozvrh->setContentsMargins(4, 2, 4, 2);
    for (int i = 0; i < 5; ++i) {
        // All five values are made as TKLabel; the casts of FMail items here and in
        // NactiMailSystem() rely on that.
        auto* hodnota = new TKLabel(mail);
        hodnota->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        FMail[i] = hodnota;
        mailRozvrh->addRow(QString::fromUtf8(TitulkyMailu[i]), hodnota);
    }
    FMail[2]->setObjectName(QStringLiteral("LbZasilkaMax"));
    static_cast<TKLabel*>(FMail[2])->OnClick = [this](QWidget*) {
        try {
            // The id is empty until the figures are loaded, and also when the user has no
            // messages; a click then does nothing.
            if (FIdMaxZasilky.isEmpty())
                return;
            // The id comes from stored counters and the message may be gone since. The figures are
            // then recounted and the user told, but nothing is opened; another click opens the new
            // largest message.
            if (!SpojeniDnes().ExistsLumraObj(FIdMaxZasilky)) {
                ZobrazZpravu(QStringLiteral("Data nebyla platná, byla občerstvena."));
                NactiMailSystem(true);
                return;
            }
            OtevriObjekt(FIdMaxZasilky);
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QStringLiteral("LbZasilkaMaxClick"));
        }
    };
    FPanelMail = mail;
    mail->installEventFilter(this);
    pravy->addWidget(mail);

    auto* inbox = new QGroupBox(QStringLiteral("Obsah Inboxu"));
    inbox->setObjectName(QStringLiteral("PnlInbox"));
    auto* inboxRozvrh = new QVBoxLayout(inbox);
    inboxRozvrh->setContentsMargins(2, 2, 2, 2);
    FInbox = new TKListViewInbox(inbox, SpojeniDnes(), TDbZakl::Current().UserLumra());
    FInbox->OnJdiNaInbox = [](const QString& kodTridy) { TGlobAkce::Current().UkazAvizaTridy(kodTridy); };
    inboxRozvrh->addWidget(FInbox);
    pravy->addWidget(inbox);
    pravy->setSizes({200, 120, 200});
    pravy->setMinimumWidth(225);
    return pravy;
}

void TFmFolderViewDnes::VytvorMenu()
{
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("PopMnRozcestnik"));
    // One row for each menu command. Jmeno becomes the object name by which Akce() finds the
    // action later.
    struct TPolozka {
        const char* Jmeno;
        QString Titulek;
        std::function<void()> Obsluha;
    };
    const TPolozka polozky[] = {
        {"MnItRozcZaradit", QStringLiteral("Zařadit objekt do rozcestníku"), [this] { ZaradZVyhledavace(); }},
        {"MnItRozcVyradit", QStringLiteral("Vyřadit objekt z rozcestníku"), [this] { VyradZRozcestniku(); }},
        {"MnItRozcProhlizec", QStringLiteral("Prohlížeč objektu"),
         [this] {
             if (!FAktObjekt->Id().isEmpty())
                 OtevriObjekt(FAktObjekt->Id());
         }},
        {"MnItRozcCasteObjekty", QStringLiteral("Správa objektů v rozcestníku"),
         [] { ZobrazZpravu(QStringLiteral("Tato funkce je dočasně vyřazena z provozu.")); }},
    };
    for (const TPolozka& p : polozky) {
        QAction* a = menu->addAction(p.Titulek);
        a->setObjectName(QLatin1String(p.Jmeno));
        // The handler is copied into the connection because the table is local and ends with this
        // method.
        connect(a, &QAction::triggered, this, [obsluha = p.Obsluha] { obsluha(); });
    }
    menu->addSeparator();
    QMenu* zobrazeni = menu->addMenu(QStringLiteral("Způsob zobrazení"));
    auto* skupina = new QActionGroup(zobrazeni);
    const QString styly[] = {QStringLiteral("Velké ikony"), QStringLiteral("Malé ikony"), QStringLiteral("Seznam")};
    const char* jmena[] = {"MnItRozcZobrIconsLarge", "MnItRozcZobrIconsSmall", "MnItRozcZobrList"};
    // The index is the style number stored in the settings, so the order of both arrays has to
    // stay as it is and agree with the names in NastavZobrazeni().
    for (int typ = 0; typ < 3; ++typ) {
        QAction* a = zobrazeni->addAction(styly[typ]);
        a->setObjectName(QLatin1String(jmena[typ]));
        a->setCheckable(true);
        skupina->addAction(a);
        connect(a, &QAction::triggered, this, [this, typ] { NastavZobrazeni(typ); });
    }
    // Removing and viewing need a selected object. The state is set each time the menu opens, so
    // changes of selection need not care about it.
    connect(menu, &QMenu::aboutToShow, this, [this] {
        const bool vybrano = !FAktObjekt->Id().isEmpty();
        Akce("MnItRozcVyradit")->setEnabled(vybrano);
        Akce("MnItRozcProhlizec")->setEnabled(vybrano);
    });
    connect(FRozcestnik, &QWidget::customContextMenuRequested, this,
            [this, menu](const QPoint& bod) { menu->popup(FRozcestnik->viewport()->mapToGlobal(bod)); });
    // Only now do the style actions have their names, so only now can the right one be checked.
    NastavZobrazeni(0);
}

void TFmFolderViewDnes::NastavZobrazeni(int typ)
{
    // The number may come from the settings, so it is forced into range: 7 becomes 2 and -1
    // becomes 0. This also keeps the index into jmena valid.
    FTypZobrazeni = std::clamp(typ, 0, 2);
    // Style 0 gives icon mode at 32 pixels, 1 icon mode at 16 and 2 a list at 16.
    FRozcestnik->setViewMode(FTypZobrazeni == 2 ? QListView::ListMode : QListView::IconMode);
    FRozcestnik->setIconSize(FTypZobrazeni == 0 ? QSize(32, 32) : QSize(16, 16));
    FRozcestnik->setResizeMode(QListView::Adjust);
    FRozcestnik->setMovement(QListView::Static);
    FRozcestnik->setWordWrap(true);
    const char* jmena[] = {"MnItRozcZobrIconsLarge", "MnItRozcZobrIconsSmall", "MnItRozcZobrList"};
    if (QAction* a = Akce(jmena[FTypZobrazeni]))
        a->setChecked(true);
}

TFrameDnesFinance* TFmFolderViewDnes::Finance() const
{
    // The cast holds because the sheet's factory in PostavZalozky() makes exactly this type; the
    // same goes for the four accessors below. Code that may run before the frame is built has to
    // test the result for null.
    return static_cast<TFrameDnesFinance*>(FZalozkaFinance->Ramec());
}

TFrameDnesPrehledy* TFmFolderViewDnes::OblibeneSlozky() const
{
    return static_cast<TFrameDnesPrehledy*>(FZalozkaSlozek->Ramec());
}

TFrameDnesUcty* TFmFolderViewDnes::Ucty() const
{
    return static_cast<TFrameDnesUcty*>(FZalozkaUcty->Ramec());
}

TFrameUcetniDenik* TFmFolderViewDnes::UcetniDenik() const
{
    return static_cast<TFrameUcetniDenik*>(FZalozkaDenik->Ramec());
}

TFrameDnesSqlDocs* TFmFolderViewDnes::SqlPrehledy() const
{
    return static_cast<TFrameDnesSqlDocs*>(FZalozkaPrehledy->Ramec());
}

// ---- The folder-view slots ------------------------------------------------------

TKVazba* TFmFolderViewDnes::GetVazba()
{
    return FAktVazba.get();
}

TKDatObjekt* TFmFolderViewDnes::GetAktObj()
{
    return FAktObjekt.get();
}

void TFmFolderViewDnes::ZobrazSlozku(const TKDatObjekt* slozka, int typVazby, QTreeWidgetItem* uzel,
                                     const QString& kodTridy, quint8 rezimVyberu)
{
    const QString id = slozka ? slozka->Id() : QString();
    // Showing the same folder again is ignored, which keeps the selection and spares the queries.
    // An empty id goes on, so that the view can also be switched to no folder.
    if (id == SlozkaObjekt()->Id() && !id.isEmpty())
        return;
    TFmFolderView::ZobrazSlozku(slozka, typVazby, uzel, kodTridy, rezimVyberu);
    RefreshData();
}

// Every sheet reloads when next shown; the visible one at once.
void TFmFolderViewDnes::RefreshData()
{
    // The signpost's own mark, the counterpart of OznacKObnove() on the other sheets.
    FRozcestnikKObnove = true;
    for (TKZalozkaProhlizece* z : LineZalozky())
        z->OznacKObnove();
    ZobrazZalozku(FZalozky->currentIndex());
}

void TFmFolderViewDnes::ZrusFiltry()
{
    TFmFolderView::ZrusFiltry();
    // Only frames already built have anything to close; the accessors give null for the others.
    if (TFrameUcetniDenik* denik = UcetniDenik())
        denik->Zavri();
    if (TFrameDnesUcty* ucty = Ucty())
        ucty->Zavri();
}

void TFmFolderViewDnes::ZobrazZalozku(int index)
{
    QWidget* stranka = FZalozky->widget(index);
    // An index of -1 gives no page. With no folder nothing is loaded and the marks stay set, so
    // the sheet loads once a folder comes.
    if (!stranka || SlozkaObjekt()->Id().isEmpty())
        return;
    if (stranka == FTabRozcestnik) {
        // Returning to an unmarked signpost costs no query and keeps its selection.
        if (FRozcestnikKObnove)
            ObnovRozcestnik();
        return;
    }
    for (TKZalozkaProhlizece* z : LineZalozky())
        if (stranka == z->Stranka())
            z->Zobraz(*SlozkaObjekt());
}

void TFmFolderViewDnes::ObnovRozcestnik()
{
    FRozcestnikKObnove = false;
    // A full reload also covers an event that was waiting for the user's return.
    FCekaRefresh = false;
    const QString id = SlozkaObjekt()->Id();
    FInbox->NastavVlastnika(id);
    NactiRozcestnik();
    FNarozeniny->NastavVlastnika(id);
    NactiMailSystem(false);
}

void TFmFolderViewDnes::ObnovPoNavratu()
{
    // If another sheet is in front, the signpost only gets marked here and FCekaRefresh stays set
    // until ObnovRozcestnik() runs.
    if (FCekaRefresh) {
        FRozcestnikKObnove = true;
        ZobrazZalozku(FZalozky->currentIndex());
    }
}

void TFmFolderViewDnes::ZpracujUdalost(TSQLQuovaEvent* udalost, bool oknoAktivni, bool zobrazeny)
{
    if (!udalost)
        return;
    const QString jmeno = udalost->EventName();
    // Only the insertion and deletion of links matter here; event names are compared without
    // regard to case.
    if (jmeno.compare(QLatin1String("@UK_INS_VAZBA"), Qt::CaseInsensitive) != 0 &&
        jmeno.compare(QLatin1String("@UK_DEL_VAZBA"), Qt::CaseInsensitive) != 0)
        return;
    const QString parametr = udalost->ReceivedParam();
    // The parameter is a text divided by colons. Part 2 must be the role, 226, and part 4 the id
    // of the folder shown. The test for an empty id keeps a missing part 4 from matching a view
    // with no folder.
    if (DejCastRetezce(parametr, u':', 2) != QString::number(RoleRozcestniku) ||
        DejCastRetezce(parametr, u':', 4) != SlozkaObjekt()->Id() || SlozkaObjekt()->Id().isEmpty())
        return;
    if (oknoAktivni && zobrazeny) {
        FRozcestnikKObnove = true;
        ZobrazZalozku(FZalozky->currentIndex());
    } else {
        // Nobody is looking, so the reload is put off; several events that come meanwhile end in
        // one reload by ObnovPoNavratu().
        FCekaRefresh = true;
    }
}

void TFmFolderViewDnes::NactiIni(TKIniFile& nastaveni, const QString&)
{
    // The pointer is kept, as sheets built later read their settings through it; the object must
    // therefore outlive this view's use of it.
    FIni = &nastaveni;
    NastavZobrazeni(nastaveni.ReadInteger(SekceDnes, QStringLiteral("TypRozc"), 0));
    FOsoby->setChecked(nastaveni.ReadBool(SekceDnes, QStringLiteral("NarozOsoby"), true));
    FOrgan->setChecked(nastaveni.ReadBool(SekceDnes, QStringLiteral("NarozOrgan"), false));
    // Frames that already exist get the settings now; those built later take them from FIni in
    // their factories.
    if (TFrameDnesPrehledy* slozky = OblibeneSlozky())
        slozky->NastavIni(FIni);
    if (TFrameDnesFinance* finance = Finance())
        finance->NactiNastaveni(nastaveni);
    if (TFrameDnesUcty* ucty = Ucty())
        ucty->NactiIni(FIni);
}

void TFmFolderViewDnes::UlozIni(TKIniFile& nastaveni)
{
    nastaveni.WriteInteger(SekceDnes, QStringLiteral("TypRozc"), FTypZobrazeni);
    nastaveni.WriteBool(SekceDnes, QStringLiteral("NarozOsoby"), FOsoby->isChecked());
    nastaveni.WriteBool(SekceDnes, QStringLiteral("NarozOrgan"), FOrgan->isChecked());
    // When the finance sheet was never opened, nothing is written for it and its stored settings
    // stay as they were.
    if (TFrameDnesFinance* finance = Finance())
        finance->UlozNastaveni(nastaveni);
}

// ---- The signpost ---------------------------------------------------------------

void TFmFolderViewDnes::NactiRozcestnik()
{
    // Clearing a list with a selection would emit itemSelectionChanged and call ZmenaVyberu(),
    // with its query for the note, in the middle of loading. It is called once at the end instead.
    const QSignalBlocker ticho(FRozcestnik);
    FRozcestnik->clear();
    const QString vlastnik = SlozkaObjekt()->Id();
    if (!vlastnik.isEmpty()) {
        TKWQuery dotaz;
        dotaz.SetConnection(&SpojeniDnes());
        dotaz.SetReadOnly(true);
        dotaz.SetCommandText(SqlRozcestniku());
        dotaz.ParamByName(QStringLiteral("IdVlastnika"))->SetAsLargeInt(vlastnik.toLongLong());
        dotaz.Open();
        const TKDatoveTridy* tridy = TDbZakl::Current().UserLumra().DatoveTridy();
        for (dotaz.First(); !dotaz.Eof(); dotaz.Next()) {
            const QString trida = dotaz.FieldByName(QStringLiteral("TRIDA_OBJCT"))->AsString();
            const QString nazev = dotaz.FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString();
            // Items of class OBSMMO get a prefix: one named "Sklad" is shown as "Modul Sklad".
            auto* polozka = new QListWidgetItem(
                trida == QLatin1String("OBSMMO") ? QStringLiteral("Modul ") + nazev : nazev, FRozcestnik);
            const QString id = dotaz.FieldByName(QStringLiteral("ID_OBJCT"))->AsString();
            polozka->setData(RoleSignpostObjektu, id);
            polozka->setData(RoleSignpostVazby, dotaz.FieldByName(QStringLiteral("ID_VAZBY"))->AsString());
            const int typ = dotaz.FieldByName(QStringLiteral("TYP_OBJCT"))->AsInteger();
            const TKDatovaTrida* t = TKDatoveTridy::DejTriduPodleKodu(tridy, trida, false);
            if (t)
                polozka->setToolTip(t->Nazev());
            // Without a known class there is no tooltip, and the object's type number itself
            // serves as the icon number: type 7 takes icon 7.
            if (TKTBImageList* obrazky = ImageListGlobal())
                polozka->setIcon(obrazky->Icon(t ? t->DejCisloIkony(id, typ) : typ));
        }
        dotaz.Close();
    }
    if (FRozcestnik->count() > 0)
        FRozcestnik->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    ZmenaVyberu();
}

void TFmFolderViewDnes::ZmenaVyberu()
{
    const QList<QListWidgetItem*> vybrane = FRozcestnik->selectedItems();
    if (vybrane.isEmpty()) {
        // Both are replaced by new empty ones, and the old ones are deleted. Pointers taken from
        // GetAktObj() or GetVazba() do not survive this, so they have to be fetched anew.
        FAktObjekt = std::make_unique<TKDatObjekt>();
        FAktVazba = std::make_unique<TKVazba>(&SpojeniDnes());
    } else {
        // Only the first selected item counts. Object and link are set together so that the note
        // and the actions speak of the same item.
        FAktObjekt->Stabilizuj(vybrane.first()->data(RoleSignpostObjektu).toString(), QString(), false);
        FAktVazba->Stabilizuj(vybrane.first()->data(RoleSignpostVazby).toString());
    }
    // The note and the enabling of actions both read the object and link just set, so they come
    // after them.
    ZobrazPoznamku();
    RefrEnabAkce();
}

void TFmFolderViewDnes::ZobrazPoznamku()
{
    const QString idVazby = FAktVazba->Id();
    if (idVazby.isEmpty()) {
        FPoznamka->clear();
        return;
    }
    // The text is read from the server at each change of selection; the empty string is the
    // default passed for a link without a note.
    const QString text = SpojeniDnes().DejSQLStr(SqlPoznamkyVazby(), QString(),
                                                 {SQLArgId(QStringLiteral("IdVazby"), idVazby)});
    FPoznamka->setPlainText(text);
}

// The link's window; the note is read again afterwards.
void TFmFolderViewDnes::ZobrazPropojeni()
{
    // The shortcut can get here without the context menu, where the action is disabled for an
    // empty selection, so the check is repeated.
    if (FAktVazba->Id().isEmpty())
        return;
    ActUkazPropojeniExecute();
    ZobrazPoznamku();
}

void TFmFolderViewDnes::ZaradZVyhledavace()
{
    TKZadostOVyhledavac zadost(1, 2, QStringLiteral("OB"), 1, 0);
    if (!OtevriVyhledavac(zadost, true) || !zadost.Vysledek())
        return;
    // One object is linked per search: the first found, even if the finder returns more.
    if (TKDatObjList* nalezene = zadost.DejNalezene(); nalezene && nalezene->Count() > 0)
        ZaradDoRozcestniku(nalezene->Objekt(0)->Id());
}

void TFmFolderViewDnes::ZaradDoRozcestniku(const QString& idObjektu)
{
    if (idObjektu.isEmpty() || SlozkaObjekt()->Id().isEmpty())
        return;
    // The link is made on the server and the list then read back, so the new item arrives with its
    // link id, name and icon.
    ZaradDoRozcestnikuNaServeru(SpojeniDnes(), idObjektu, SlozkaObjekt()->Id());
    NactiRozcestnik();
}

void TFmFolderViewDnes::VyradZRozcestniku()
{
    if (FAktObjekt->Id().isEmpty())
        return;
    const TKDatovaTrida* trida = FAktObjekt->DatovaTrida();
    // The class name is asked for in the fourth case, which the Czech verb "Vyřadit" governs, and
    // is left out when the class is unknown.
    const QString otazka = QStringLiteral("Vyřadit ") + (trida ? trida->DejNazevVPadu(4) : QString()) +
                           QStringLiteral(" \"") + FAktObjekt->Nazev() + QStringLiteral("\" z rozcestníku?");
    // OnDotaz, when set, answers in place of the dialog. From the dialog, only the result 6 is
    // taken as consent.
    const bool ano = OnDotaz ? OnDotaz(otazka) : TDbZakl::Current().DotazAnoNe(otazka) == 6;
    if (!ano)
        return;
    // The link is looked up afresh by object, folder and role. Null means there is no such link
    // any more, and the method ends with nothing to remove.
    const QVariant idVazby = SpojeniDnes().DejIdVazby(FAktObjekt->Id(), SlozkaObjekt()->Id(), RoleRozcestniku, QVariant());
    if (idVazby.isNull())
        return;
    VyradVazbuPrehledu(SpojeniDnes(), idVazby.toString());
    NactiRozcestnik();
}

void TFmFolderViewDnes::OtevriObjekt(const QString& id)
{
    // When set, the hook replaces the program's own way of opening. The object and the request are
    // locals of this call, so the hook must not keep their addresses.
    if (OnOtevriProhlizec) {
        TKDatObjekt objekt;
        if (!objekt.Stabilizuj(id, QString(), false))
            return;
        TKZadostOprohlizec zadost;
        zadost.SetObjekt(&objekt);
        zadost.SetRezim(kzp_Zobrazit);
        OnOtevriProhlizec(zadost, true);
        return;
    }
    TGlobAkce::Current().OtevriProhlizecId(id, window(), true);
}

// ---- The user's mail ------------------------------------------------------------

bool TFmFolderViewDnes::eventFilter(QObject* objekt, QEvent* udalost)
{
    // The only way for the user to force a recount of the figures; the ordinary loading passes
    // false.
    if (objekt == FPanelMail && udalost->type() == QEvent::MouseButtonDblClick) {
        NactiMailSystem(true);
        ZobrazZpravu(QStringLiteral("Údaje o zásilkách byly přepočteny"));
        return true;
    }
    if (objekt == FRozcestnik->viewport()) {
        const auto typ = udalost->type();
        if (typ == QEvent::DragEnter || typ == QEvent::DragMove) {
            // One cast serves both events, because QDragEnterEvent is derived from QDragMoveEvent.
            auto* tazeni = static_cast<QDragMoveEvent*>(udalost);
            // The format alone is not enough: the objects are taken from TKDragObject::Aktivni,
            // which must be set as well. Anything else is refused.
            if (TKDragObject::Aktivni && tazeni->mimeData()->hasFormat(TKDragObject::MimeTyp))
                tazeni->acceptProposedAction();
            else
                tazeni->ignore();
            return true;
        }
        if (typ == QEvent::Drop) {
            auto* upusteni = static_cast<QDropEvent*>(udalost);
            if (TKDragObject::Aktivni && upusteni->mimeData()->hasFormat(TKDragObject::MimeTyp)) {
                upusteni->acceptProposedAction();
                try {
                    UpustDoRozcestniku(*TKDragObject::Aktivni);
                } catch (std::exception& e) {
                    ZpracujVyjimku(e, nullptr, QStringLiteral("ListViewPlochaDragDrop"));
                }
            }
            // Returned for a refused drop too, so that the list's own drop handling, which could
            // insert items of its own, never sees the event.
            return true;
        }
    }
    return TFmFolderView::eventFilter(objekt, udalost);
}

void TFmFolderViewDnes::UpustDoRozcestniku(TKDragObject& tazeni)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Restores the cursor on every way out, also when a server call throws.
    const auto obnovKurzor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    // Calls the server directly and not through ZaradDoRozcestniku(), which would reload the list
    // after each object: five objects make five calls and one reload. Objects without an id are
    // passed over.
    for (int i = 0; i < tazeni.Objekty().Count(); ++i)
        if (const QString id = tazeni.Objekty().Objekt(i)->Id(); !id.isEmpty())
            ZaradDoRozcestnikuNaServeru(SpojeniDnes(), id, SlozkaObjekt()->Id());
    NactiRozcestnik();
}

void TFmFolderViewDnes::NactiMailSystem(bool prepocitat)
{
    // Placeholders come first, so figures that cannot be read show as question marks and not as
    // old numbers.
    FMail[0]->setText(QStringLiteral("???"));
    FMail[1]->setText(QStringLiteral("??? MB"));
    FMail[2]->setText(QStringLiteral("??? MB"));
    FMail[3]->setText(QStringLiteral("??? %"));
    FMail[4]->setText(QStringLiteral("??? %"));
    auto* nejvetsi = static_cast<TKLabel*>(FMail[2]);
    try {
        TKSQLConnection& session = SpojeniDnes();
        // The recount has to precede the query, which only reads the stored counters.
        if (prepocitat)
            session.ProvedSQL(SqlPrepoctiMailSystem());
        TKWQuery dotaz;
        dotaz.SetConnection(&session);
        dotaz.SetReadOnly(true);
        dotaz.SetCommandText(SqlMailSystemu());
        dotaz.Open();
        // Closes the query on the early return and on an exception. Declared after the query, it
        // runs before the query is destroyed.
        const auto zavri = qScopeGuard([&dotaz] { dotaz.Close(); });
        if (dotaz.Eof())
            return;
        // Counters never counted are counted at the first showing.
        if (dotaz.FieldByName(QStringLiteral("EML_POCET_UZIVA"))->IsNull() && !prepocitat) {
            // The open query still holds the empty counters, so it is closed, the count is run and
            // the row read again. The test of prepocitat above avoids a second count right after
            // the first.
            dotaz.Close();
            session.ProvedSQL(SqlPrepoctiMailSystem());
            dotaz.Open();
        }
        const int pocet = dotaz.FieldByName(QStringLiteral("EML_POCET_UZIVA"))->AsInteger();
        FMail[0]->setText(FormatFloat(QStringLiteral(",0"), pocet));
        static_cast<TKLabel*>(FMail[1])->SetVelikost(
            NaKilobajty(dotaz.FieldByName(QStringLiteral("EML_OBJEM_CELK_UZIVA"))->AsLargeInt()));
        // With messages, the largest size becomes a link and its id is kept for the click. With
        // none, the look of a link is taken away and the id cleared, which turns the click handler
        // off.
        if (pocet != 0) {
            nejvetsi->SetVelikost(NaKilobajty(dotaz.FieldByName(QStringLiteral("EML_OBJEM_MAX_UZIVA"))->AsLargeInt()));
            nejvetsi->SetColorLabelTyp(cltObjectLink);
            nejvetsi->setCursor(Qt::PointingHandCursor);
            FIdMaxZasilky = dotaz.FieldByName(QStringLiteral("EML_ID_OBJEM_MAX_UZIVA"))->AsString();
        } else {
            nejvetsi->setText(QStringLiteral("0 kB"));
            nejvetsi->SetColorLabelTyp(cltUserBackGround);
            nejvetsi->unsetCursor();
            FIdMaxZasilky.clear();
        }
        // The column already holds a percentage, not a fraction: 12.5 is shown with two decimals
        // as 12.50 % and is not multiplied.
        FMail[3]->setText(FormatFloat(QStringLiteral("0.00"),
                                      dotaz.FieldByName(QStringLiteral("EML_OBJEM_5PROC_UZIVA"))->AsFloat()) +
                          QStringLiteral(" %"));
        FMail[4]->setText(FormatFloat(QStringLiteral("0.00"),
                                      dotaz.FieldByName(QStringLiteral("EML_PROC_Z_FIRMY_UZIVA"))->AsFloat()) +
                          QStringLiteral(" %"));
    } catch (std::exception& e) {
        // An error is dealt with here, so the rest of the start page still loads; labels not yet
        // filled keep their question marks.
        ZpracujVyjimku(e, nullptr, QStringLiteral("NactiMailSystem"), QStringLiteral("Informace o mých zásilkách"));
    }
}
