/*
 * Builds the navigation column with its folder tree, filter page and detail panel, and adds
 * new-object commands and stored reports to the window's toolbar and print menu. The constructor
 * leaves the tree inactive; NastavStromPodlePreferenci then gives it its roots and options and
 * activates it, on the first pass and again whenever it is called later. PridejAkciNovehoObjektu
 * and VytvorTisky are called separately, and the position of a new command depends on the one
 * added before it. Report items all print through one query, made at the first print.
 */
#include "app/shell/modules/FrmModulAgendy.h"

#include "app/shell/frame/DmGlobAkce.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKIniFile.h"
#include "nonvisual/model/TKMemIniData.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/AppContext.h"
#include "report/KWQueryTisk.h"
#include "visual/actions/TKActQue.h"
#include "visual/bars/TKXItemAkce.h"
#include "visual/trees/TKDBTreeFolders.h"

#include <QMenu>
#include <QMenuBar>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// This text is both the detail panel's object name and the section its height is stored under, so
// changing it also loses the heights already saved.
const QString SekceDetailu = QStringLiteral("PnlCtrFolderView");
const QString KlicVysky = QStringLiteral("HEIGHT");

// addTab hands the page over to the tab widget, which then owns it. Callers reach the margin-free
// layout through the page's layout().
QWidget* Stranka(QTabWidget* stranky, const char* jmeno, const QString& titulek)
{
    auto* stranka = new QWidget;
    stranka->setObjectName(QLatin1String(jmeno));
    auto* layout = new QVBoxLayout(stranka);
    layout->setContentsMargins(0, 0, 0, 0);
    stranky->addTab(stranka, titulek);
    return stranka;
}

} // namespace

TFormModulAgendy::TFormModulAgendy(QWidget* owner, const QString& kodModulu, const QString& kodTridyZaklad,
                                   quint8 vychoziDruhKorene)
    : TFormModulCW(owner, kodModulu, kodTridyZaklad, vychoziDruhKorene)
{
    FSloupec = new QWidget(NavigacniPanel());
    FSloupec->setObjectName(QStringLiteral("PnlNavigace"));
    auto* sloupec = new QVBoxLayout(FSloupec);
    sloupec->setContentsMargins(0, 0, 0, 0);
    sloupec->setSpacing(0);
    // A widget can have only one layout, so one that the template has already installed is reused.
    if (!NavigacniPanel()->layout())
        new QVBoxLayout(NavigacniPanel());
    NavigacniPanel()->layout()->setContentsMargins(0, 0, 0, 0);
    NavigacniPanel()->layout()->addWidget(FSloupec);

    FSplitter = new QSplitter(Qt::Vertical, FSloupec);
    FSplitter->setChildrenCollapsible(false);
    sloupec->addWidget(FSplitter, 1);
    FStranky = new QTabWidget;
    FStranky->setObjectName(QStringLiteral("PgCtrStromy"));
    FStranky->setDocumentMode(true);
    FTabShSlozky = Stranka(FStranky, "TabShSlozky", QStringLiteral("Složky"));
    FTabShStdFiltry = Stranka(FStranky, "TabShStdFiltry", QStringLiteral("Filtry"));
    FSplitter->addWidget(FStranky);
    FPanelDetailu = new QWidget;
    FPanelDetailu->setObjectName(SekceDetailu);
    FSplitter->addWidget(FPanelDetailu);
    // The handle with index 1 belongs to the second widget, so it can be fetched only after both
    // have been added.
    FSplitter->handle(1)->setObjectName(QStringLiteral("SplitterTabShSlozky"));
    FPanelDetailu->hide();
    FSplitter->handle(1)->hide();

    FStromSlozek = new TKDBTreeFolders(FTabShSlozky);
    FStromSlozek->setObjectName(QStringLiteral("KDBTrViSlozky"));
    FStromSlozek->setDragEnabled(true);
    FStromSlozek->setRootIsDecorated(false);
    FStromSlozek->setAutoScroll(true);
    FTabShSlozky->layout()->addWidget(FStromSlozek);
    // The roots are built once the module settings are read.
    FStromSlozek->SetActive(false);
    if (TDbZakl* zakl = TAppContext::Current().Find<TDbZakl>())
        FStromSlozek->SetDataBase(&zakl->WDbLumravia());
    // The open folder view may be null, in which case a content change has nothing to refresh.
    FStromSlozek->OnChangeContent = [this](QObject*, TKTreeFolderNode*) {
        if (AktFolderView())
            AktFolderView()->RefreshData();
    };
    SetZalozkaFiltru(FTabShStdFiltry);
}

// Defined here because the header only forward-declares TKWQueryTisk, and the unique_ptr needs the
// complete type to delete it.
TFormModulAgendy::~TFormModulAgendy() = default;

// Until the settings store exists, the caller's default is returned.
bool TFormModulAgendy::CtiNastaveni(const QString& sekce, const QString& klic, bool vychozi) const
{
    const TKMemIniData* nastaveni = NastaveniModulu();
    return nastaveni ? nastaveni->ReadBool(sekce, klic, vychozi) : vychozi;
}

// On the first pass the roots are only built. On later passes the selection is also restored, and
// a changed path is reported by hand.
void TFormModulAgendy::NastavStromPodlePreferenci(bool poprve)
{
    TFormModulCW::NastavStromPodlePreferenci(poprve);
    // The path has to be read before the tree is deactivated below, since it is what the selection
    // is restored from.
    const QString cesta = poprve ? QString() : FStromSlozek->GetNodePath();
    SetSledujStrom(false);
    FStromSlozek->SetActive(false);
    const TKFolderTypes koreny = KoreneModulu(
        KodModulu(), [this](const QString& sekce, const QString& klic, bool vychozi) {
            return CtiNastaveni(sekce, klic, vychozi);
        });
    FStromSlozek->SetDruhyUzlu(koreny);
    TKTreeSlozkyOptions volby = TKTreeSlozkyOptions(tsoDelatRoot) | tsoDelatUzelInBox | tsoDelatUzelKalen |
                                tsoDelatUzelUkoly | tsoDelatUzelDenik | tsoDelatUzelOdpad | tsoVetevDelatVzdy |
                                tsoPovolPrijimat | tsoPovolVysilat | tsoPovolPresun;
    // Descendants get the shared options by reference, so they can add flags as well as clear
    // them.
    NastavVolbyStromu(volby);
    FStromSlozek->SetOptions(volby);
    FStromSlozek->SetActive(true);
    if (!poprve) {
        const QString nahradni = CestaPoZmeneKorenu(cesta, koreny);
        FStromSlozek->SelectNodePath(nahradni.isEmpty() ? cesta : nahradni);
        // If the path selected nothing, for example because its root is no longer among the kinds,
        // the first top node takes its place.
        if (!FStromSlozek->Selected() && FStromSlozek->TopCount() > 0)
            FStromSlozek->SetSelected(FStromSlozek->TopItem(0));
    }
    SetSledujStrom(true);
    // Compared with the old path so that an unchanged selection does not run the change handler
    // again. The node passed is null when nothing is selected.
    if (!poprve && FStromSlozek->GetNodePath() != cesta)
        StromSlozekChange(FStromSlozek, dynamic_cast<TKTreeFolderNode*>(FStromSlozek->Selected()));
}

void TFormModulAgendy::PripojilSeServer()
{
    PripojStrom(FStromSlozek);
    TFormModulCW::PripojilSeServer();
}

QWidget* TFormModulAgendy::DejPanelDetailu()
{
    return FPanelDetailu;
}

QWidget* TFormModulAgendy::DejSplitterDetailu()
{
    return FSplitter->handle(1);
}

void TFormModulAgendy::NactiFormProperty()
{
    TFormModulCW::NactiFormProperty();
    if (TKIniFile* ini = GetFormProperty()) {
        // A missing height reads as 0 and leaves the splitter as it is. With a splitter 600 high
        // and 200 saved, the pages get 400 and the panel 200; the lower bound of 1 keeps the
        // pages' share positive when the saved height exceeds the window's.
        const int vyska = ini->ReadInteger(SekceDetailu, KlicVysky, 0);
        if (vyska > 0)
            FSplitter->setSizes({std::max(1, FSplitter->height() - vyska), vyska});
    }
}

void TFormModulAgendy::UlozFormProperty()
{
    TFormModulCW::UlozFormProperty();
    if (TKIniFile* ini = GetFormProperty())
        ini->WriteInteger(SekceDetailu, KlicVysky, FPanelDetailu->height());
}

void TFormModulAgendy::DoShow()
{
    TFormModulCW::DoShow();
    // The tree is not visible while another page is in front, and then the focus stays where the
    // template put it.
    if (FStromSlozek->isVisible() && FStromSlozek->isEnabled())
        FStromSlozek->setFocus();
}

QAction* TFormModulAgendy::PridejAkciNovehoObjektu(const char* jmeno, const QString& titulek, const QString& kodTridy,
                                                  TInsertRezim rezim)
{
    auto nova = std::make_unique<TKActQueInsert>();
    // The reference stays valid after the pointer is moved into the toolbar item below, because
    // the action object itself does not move.
    TKActQueInsert& akce = *nova;
    akce.SetName(QLatin1String(jmeno));
    akce.SetAutoCaption(false);
    akce.SetUserLumra(&TDbZakl::Current().UserLumra());
    akce.SetInsertRezim(rezim);
    SetKodTridyAkce(akce, kodTridy);
    akce.SetCaption(titulek);
    akce.OnExecute = [](TObject* sender) { TGlobAkce::Current().ActQueInsExecute(sender); };
    akce.Update();
    auto* polozka = new TKXItemAkce(std::move(nova), this);
    polozka->setObjectName(QLatin1String(jmeno));
    // Without the toolbar the command is still created and returned, just not placed.
    if (auto* lista = findChild<QToolBar*>(QStringLiteral("TBarZobraz"))) {
        // Only the first command brings the global new mail with it, at the front; on an empty
        // toolbar the null position appends it.
        QAction* pred = FPosledniNova ? nullptr : lista->actions().value(0);
        if (!FPosledniNova)
            lista->insertAction(pred, TGlobAkce::Current().KActQueNewMail());
        // Read again because the insertion above may have changed the list. From A, B the first
        // command X gives mail, X, A, B, and the next command Y goes after X: mail, X, Y, A, B.
        const QList<QAction*> akce = lista->actions();
        const int za = akce.indexOf(FPosledniNova ? FPosledniNova : TGlobAkce::Current().KActQueNewMail());
        lista->insertAction(akce.value(za + 1), polozka);
    }
    FPosledniNova = polozka;
    return polozka;
}

void TFormModulAgendy::VytvorTisky()
{
    const std::vector<TKTiskModulu>& tisky = TiskyModulu(KodModulu());
    if (tisky.empty())
        return;
    // The ids are collected first so that their existence is asked for in one call.
    QStringList ids;
    for (const TKTiskModulu& t : tisky)
        ids << QString::fromLatin1(t.IdDefinice);
    const QStringList existujici = ExistujiciSestavy(TDbZakl::Current().WDbLumravia(), ids);
    const bool spravceUctu = TDbZakl::Current().UserLumra().GetAccountAdmin();
    // The module's reports join the window's one print menu: a second
    // "Tisk" beside it left the user to guess which one printed what.
    FTiskyModulu = SubMnTisk()->addSection(QStringLiteral("Sestavy modulu"));
    for (const TKTiskModulu& t : tisky) {
        QMenu* menu = SubMnTisk();
        QString nazev = QString::fromUtf8(t.Nazev);
        // Only the first slash splits the name: "A/B/C" becomes the item "B/C" in submenu "A". A
        // leading slash makes no submenu.
        if (const int lomitko = nazev.indexOf(u'/'); lomitko > 0) {
            const QString podmenu = nazev.left(lomitko);
            nazev = nazev.mid(lomitko + 1);
            menu = nullptr;
            // Reports with the same prefix share one submenu, including one already in the print
            // menu under that text.
            for (QAction* a : SubMnTisk()->actions())
                if (a->menu() && a->text() == podmenu)
                    menu = a->menu();
            if (!menu)
                menu = SubMnTisk()->addMenu(podmenu);
        }
        // The item keeps a reference to its entry, so the list from TiskyModulu must outlive the
        // menu. The object name set next is what PolozkaTisku searches by.
        QAction* polozka = menu->addAction(nazev, this, [this, &t] { Tiskni(t); });
        polozka->setObjectName(QString::fromLatin1(t.IdDefinice));
        polozka->setVisible(existujici.contains(polozka->objectName()));
        polozka->setEnabled(!t.JenSpravceUctu || spravceUctu);
    }
}

QString TFormModulAgendy::CestaKorene(TKFolderType druh) const
{
    for (int i = 0; i < FStromSlozek->TopCount(); ++i)
        if (auto* uzel = dynamic_cast<TKTreeFolderNode*>(FStromSlozek->TopItem(i)); uzel && uzel->Druh() == druh)
            return FStromSlozek->GetNodePath(uzel);
    return QString();
}

QAction* TFormModulAgendy::PolozkaTisku(const QString& idDefinice) const
{
    // The search is recursive, so items inside submenus are found too.
    return FTiskyModulu ? SubMnTisk()->findChild<QAction*>(idDefinice) : nullptr;
}

void TFormModulAgendy::Tiskni(const TKTiskModulu& tisk)
{
    // Called from a menu item's signal, so standard exceptions are handled here and do not escape
    // into Qt's event handling.
    try {
        if (!FQueTisk) {
            FQueTisk = std::make_unique<TKWQueryTisk>();
            FQueTisk->SetConnection(&TDbZakl::Current().WDbLumravia());
        }
        TiskniSestavu(*FQueTisk, nullptr, tisk);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("Tiskni"));
    }
}
