#include "visual/bars/TKXToolBar.h"

#include "platform/TCustomIniFile.h"
#include "visual/bars/TKXItem.h"

#include <QActionEvent>
#include <QToolButton>
#include <algorithm>
#include <map>
#include <utility>

namespace {

const QString KlicDockPos = QStringLiteral("DOCKPOS");
const QString KlicDockRow = QStringLiteral("DOCKROW");
const QString KlicWidth = QStringLiteral("WIDTH");

Qt::ToolButtonStyle StylTlacitka(TTBItemDisplayMode rezim, Qt::ToolButtonStyle vychozi)
{
    switch (rezim) {
    case nbdmImageAndText: return Qt::ToolButtonTextBesideIcon;
    case nbdmTextOnly: return Qt::ToolButtonTextOnly;
    case nbdmTextOnlyInMenus: return Qt::ToolButtonIconOnly;
    case nbdmDefault: break;
    }
    return vychozi;
}

bool JeKlonovatelna(const QAction* polozka)
{
    const QMetaObject* trida = polozka->metaObject();
    if (trida != &TKXItem::staticMetaObject && trida != &TKXSubmenuItem::staticMetaObject)
        return false;
    return VlastnostiPolozky(polozka)->CloneMode() != acNotAllowClone;
}

// Removes the items; those the toolbar owns (clones) go with them.
void Vyprazdni(QWidget* kontejner, const TKXToolBar* toolbar)
{
    for (QAction* polozka : kontejner->actions()) {
        kontejner->removeAction(polozka);
        if (polozka->parent() == toolbar)
            delete polozka;
    }
}

QAction* Klon(TKXToolBar* toolbar, QAction* zdroj, const QString& jmeno, bool rekurzivne, const QString& prefix,
              int& cislo);

void Klonuj(TKXToolBar* toolbar, const TKXSubmenuItem* zdroj, QWidget* cil, bool rekurzivne, const QString& prefix,
            int& cislo)
{
    for (QAction* polozka : zdroj->Menu()->actions()) {
        if (polozka->isSeparator()) {
            auto* oddelovac = new QAction(toolbar);
            oddelovac->setSeparator(true);
            cil->addAction(oddelovac);
        } else if (JeKlonovatelna(polozka)) {
            const QString jmeno = polozka->objectName().isEmpty() ? QString::number(cislo++) : polozka->objectName();
            cil->addAction(Klon(toolbar, polozka, prefix + jmeno, rekurzivne, prefix, cislo));
        }
    }
}

QAction* Klon(TKXToolBar* toolbar, QAction* zdroj, const QString& jmeno, bool rekurzivne, const QString& prefix,
              int& cislo)
{
    QAction* klon = nullptr;
    if (auto* submenu = qobject_cast<TKXSubmenuItem*>(zdroj)) {
        auto* novy = new TKXSubmenuItem(toolbar);
        if (rekurzivne)
            Klonuj(toolbar, submenu, novy->Menu(), true, prefix, cislo);
        klon = novy;
    } else {
        klon = new TKXItem(toolbar);
        QObject::connect(klon, &QAction::triggered, zdroj, [zdroj] { zdroj->trigger(); });
    }
    klon->setObjectName(jmeno);
    PrevezmiVlastnosti(klon, zdroj);
    TKXItemVlastnosti* v = VlastnostiPolozky(klon);
    v->SetZdroj(zdroj);
    klon->setVisible(VlastnostiPolozky(zdroj)->CloneMode() == acAllowCloneVis);
    return klon;
}

} // namespace

// ---- toolbar

TKXToolBar::TKXToolBar(QWidget* parent) : TKXToolBar(QString(), parent) {}

TKXToolBar::TKXToolBar(const QString& caption, QWidget* parent) : QToolBar(caption, parent)
{
    // The dock places the toolbar; Qt's own dragging needs a main window.
    setMovable(false);
    setFloatable(false);
}

TKXDock* TKXToolBar::Dock() const
{
    return qobject_cast<TKXDock*>(parentWidget());
}

// The dock lays its toolbars out again only for a changed place (a kept
// window's settings applied again at each opening leave it as it is).
void TKXToolBar::SetDockRow(int value)
{
    if (FDockRow == value)
        return;
    FDockRow = value;
    Preusporadej();
}

void TKXToolBar::SetDockPos(int value)
{
    value = std::max(0, value);
    if (FDockPos == value)
        return;
    FDockPos = value;
    Preusporadej();
}

void TKXToolBar::SetSirka(int value)
{
    FSirka = std::max(0, value);
}

void TKXToolBar::SetImages(const TCustomImageList* value)
{
    FImages = value;
    for (QAction* polozka : actions())
        UpravTlacitko(polozka);
}

void TKXToolBar::setVisible(bool visible)
{
    // Asked again as it is (a kept window's settings applied at each
    // opening), it changes nothing: no layout of the dock.
    if (testAttribute(Qt::WA_WState_ExplicitShowHide) && isHidden() == !visible)
        return;
    if (visible)
        NaplnOdlozene();
    QToolBar::setVisible(visible);
    Preusporadej();
}

void TKXToolBar::OdlozPolozky(const QList<QAction*>& polozky)
{
    if (isHidden())
        FOdlozene += polozky;
    else
        addActions(polozky);
}

void TKXToolBar::NaplnOdlozene()
{
    if (FOdlozene.isEmpty())
        return;
    addActions(std::exchange(FOdlozene, {}));
}

void TKXToolBar::Preusporadej()
{
    if (TKXDock* dock = Dock())
        dock->Rozmisti();
}

TKXToolBar::TPodoba::TPodoba(const QAction* polozka)
    : Viditelna(polozka->isVisible()), Oddelovac(polozka->isSeparator()), Text(polozka->text()),
      TextTlacitka(polozka->iconText()), Ikona(polozka->icon().cacheKey()), Pismo(polozka->font()),
      Menu(polozka->menu()), Priorita(polozka->priority())
{
}

bool TKXToolBar::ZmenilaSePodoba(TPodoby& podoby, const QAction* polozka)
{
    const TPodoba nova(polozka);
    const auto [it, pridana] = podoby.try_emplace(polozka, nova);
    if (pridana || it->second == nova)
        return pridana;
    it->second = nova;
    return true;
}

// Qt lays the toolbar out again and refills its overflow menu at every
// change of an item, and its button takes the item's icon again, which
// lays the toolbar out once more: an item enabled or disabled (a viewer's
// activities at each load) changes neither the button's size nor its
// place, so it only changes the button's state. The overflow menu holds
// the items themselves and follows their state on its own.
void TKXToolBar::actionEvent(QActionEvent* event)
{
    QAction* polozka = event->action();
    switch (event->type()) {
    case QEvent::ActionChanged:
        if (ZmenilaSePodoba(FRozvrzene, polozka))
            QToolBar::actionEvent(event);
        return;
    case QEvent::ActionAdded:
        QToolBar::actionEvent(event);
        FRozvrzene.insert_or_assign(polozka, TPodoba(polozka));
        UpravTlacitko(polozka);
        SledujTlacitko(polozka);
        return;
    case QEvent::ActionRemoved:
        FRozvrzene.erase(polozka);
        FTlacitek.erase(polozka);
        break;
    default:
        break;
    }
    QToolBar::actionEvent(event);
}

void TKXToolBar::SledujTlacitko(QAction* polozka)
{
    auto* tlacitko = qobject_cast<QToolButton*>(widgetForAction(polozka));
    if (!tlacitko || tlacitko->defaultAction() != polozka)
        return;
    FTlacitek.insert_or_assign(polozka, TPodoba(polozka));
    tlacitko->installEventFilter(this);
}

// The button's part of a state change: what QToolButton takes from its
// item, but its text, icon, font and menu, which have not changed.
bool TKXToolBar::eventFilter(QObject* objekt, QEvent* event)
{
    auto* tlacitko = event->type() == QEvent::ActionChanged ? qobject_cast<QToolButton*>(objekt) : nullptr;
    if (!tlacitko)
        return QToolBar::eventFilter(objekt, event);
    const QAction* polozka = static_cast<QActionEvent*>(event)->action();
    if (polozka != tlacitko->defaultAction() || ZmenilaSePodoba(FTlacitek, polozka))
        return false;
    tlacitko->setToolTip(polozka->toolTip());
    tlacitko->setStatusTip(polozka->statusTip());
    tlacitko->setWhatsThis(polozka->whatsThis());
    tlacitko->setCheckable(polozka->isCheckable());
    tlacitko->setChecked(polozka->isChecked());
    tlacitko->setEnabled(polozka->isEnabled());
    return true;
}

void TKXToolBar::UpravTlacitko(QAction* polozka)
{
    NastavIkonu(polozka, FImages);
    const TKXItemVlastnosti* v = VlastnostiPolozky(polozka);
    if (auto* tlacitko = qobject_cast<QToolButton*>(widgetForAction(polozka)); tlacitko && v)
        tlacitko->setToolButtonStyle(StylTlacitka(v->DisplayMode(), toolButtonStyle()));
}

// ---- dock

TKXDock::TKXDock(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void TKXDock::Pridej(TKXToolBar* toolbar, int radek)
{
    int konec = 0;
    for (const TKXToolBar* jiny : DockList())
        if (jiny->DockRow() == radek && !jiny->isHidden())
            konec = std::max(konec, jiny->DockPos() + jiny->sizeHint().width());
    FToolbary.push_back(toolbar);
    toolbar->setParent(this);
    toolbar->SetDockRow(radek);
    toolbar->SetDockPos(konec);
    Rozmisti();
    toolbar->show();
}

std::vector<TKXToolBar*> TKXDock::DockList() const
{
    std::vector<TKXToolBar*> toolbary;
    for (TKXToolBar* toolbar : FToolbary)
        if (toolbar)
            toolbary.push_back(toolbar);
    return toolbary;
}

// The shown toolbars by row, each row in the order along it.
std::map<int, std::vector<TKXToolBar*>> TKXDock::Radky() const
{
    std::map<int, std::vector<TKXToolBar*>> radky;
    for (TKXToolBar* toolbar : DockList())
        if (!toolbar->isHidden())
            radky[toolbar->DockRow()].push_back(toolbar);
    for (auto& [cislo, toolbary] : radky)
        std::stable_sort(toolbary.begin(), toolbary.end(),
                         [](const TKXToolBar* a, const TKXToolBar* b) { return a->DockPos() < b->DockPos(); });
    return radky;
}

int TKXDock::VyskaRadku(const std::vector<TKXToolBar*>& toolbary)
{
    int vyska = 0;
    for (const TKXToolBar* toolbar : toolbary)
        vyska = std::max(vyska, toolbar->sizeHint().height());
    return vyska;
}

// Where a row's toolbars go along it and how wide: each at its position,
// as wide as its buttons need. A row longer than the dock shown (or shown
// before: a kept window hidden keeps its width, and a row laid out wide
// while it is hidden would be narrowed again at its next showing, every
// button shown and hidden again and the overflow menu filled twice) is
// packed and its toolbars narrowed from the row's end back, so that the
// row ends at the dock's edge and the narrowed ones show their overflow
// arrow instead of buttons cut off by the window.
std::vector<TKXDock::TMisto> TKXDock::RozvrhRadku(const std::vector<TKXToolBar*>& toolbary) const
{
    std::vector<TMisto> mista;
    int x = 0;
    for (const TKXToolBar* toolbar : toolbary) {
        mista.push_back({std::max(x, toolbar->DockPos()), toolbar->sizeHint().width()});
        x = mista.back().X + mista.back().Sirka;
    }
    if (!(isVisible() || FZobrazen) || x <= width())
        return mista;
    int presah = -width();
    for (const TMisto& misto : mista)
        presah += misto.Sirka;
    for (std::size_t i = mista.size(); i-- > 0 && presah > 0;) {
        const int ubrat = std::min(presah, mista[i].Sirka - toolbary[i]->minimumSizeHint().width());
        if (ubrat > 0) {
            mista[i].Sirka -= ubrat;
            presah -= ubrat;
        }
    }
    x = 0;
    for (TMisto& misto : mista) {
        misto.X = x;
        x += misto.Sirka;
    }
    return mista;
}

void TKXDock::Rozmisti()
{
    if (FRozmistuje)
        return;
    FRozmistuje = true;
    int y = 0;
    for (const auto& [cislo, toolbary] : Radky()) {
        const int vyska = VyskaRadku(toolbary);
        const std::vector<TMisto> mista = RozvrhRadku(toolbary);
        for (std::size_t i = 0; i < toolbary.size(); ++i)
            toolbary[i]->setGeometry(mista[i].X, y, mista[i].Sirka, vyska);
        y += vyska;
    }
    FRozmistuje = false;
    updateGeometry();
}

// Every toolbar as wide as its buttons need.
QSize TKXDock::sizeHint() const
{
    int sirka = 0;
    int vyska = 0;
    for (const auto& [cislo, toolbary] : Radky()) {
        int x = 0;
        for (const TKXToolBar* toolbar : toolbary)
            x = std::max(x, toolbar->DockPos()) + toolbar->sizeHint().width();
        sirka = std::max(sirka, x);
        vyska += VyskaRadku(toolbary);
    }
    return {sirka, vyska};
}

// As narrow as the widest toolbar's overflow arrow needs: the toolbars do
// not hold their window wider than the screen.
QSize TKXDock::minimumSizeHint() const
{
    int sirka = 0;
    for (const TKXToolBar* toolbar : DockList())
        if (!toolbar->isHidden())
            sirka = std::max(sirka, toolbar->minimumSizeHint().width());
    return {sirka, sizeHint().height()};
}

void TKXDock::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Rozmisti();
}

void TKXDock::showEvent(QShowEvent* event)
{
    FZobrazen = true;
    QWidget::showEvent(event);
}

bool TKXDock::event(QEvent* event)
{
    if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::ChildRemoved)
        Rozmisti();
    return QWidget::event(event);
}

TKXPopupMenu::TKXPopupMenu(QWidget* parent) : QMenu(parent)
{
    SledujNapovedu(this);
}

// ---- layout and clones

void NactiToolBar(TKXToolBar* toolbar, const TCustomIniFile* ini)
{
    if (!ini)
        return;
    const QString sekce = toolbar->objectName();
    toolbar->SetDockPos(ini->ReadInteger(sekce, KlicDockPos, toolbar->DockPos()));
    toolbar->SetDockRow(ini->ReadInteger(sekce, KlicDockRow, toolbar->DockRow()));
    toolbar->setVisible(ini->ReadBool(sekce, KlicVisible, !toolbar->isHidden()));
    toolbar->SetSirka(ini->ReadInteger(sekce, KlicWidth, toolbar->Sirka()));
    // Hidden items the stored settings speak of are made now, to take them.
    const QList<QAction*>& odlozene = toolbar->Odlozene();
    if (std::any_of(odlozene.cbegin(), odlozene.cend(),
                    [ini](const QAction* a) { return !a->objectName().isEmpty() && ini->SectionExists(a->objectName()); }))
        toolbar->NaplnOdlozene();
    const QList<QAction*> polozky = toolbar->actions();
    for (QAction* polozka : polozky)
        if (ObnovujeSeZNastaveni(polozka) && !polozka->objectName().isEmpty())
            NactiPolozku(polozka, *ini);
    for (auto it = polozky.crbegin(); it != polozky.crend(); ++it)
        if (const TKXItemVlastnosti* v = VlastnostiPolozky(*it); v && v->Pozice() != -1)
            PresunPolozku(toolbar, *it, v->Pozice());
}

void UlozToolBar(const TKXToolBar* toolbar, TCustomIniFile* ini)
{
    if (!ini)
        return;
    const QString sekce = toolbar->objectName();
    ini->WriteInteger(sekce, KlicDockPos, toolbar->DockPos());
    ini->WriteInteger(sekce, KlicDockRow, toolbar->DockRow());
    ini->WriteBool(sekce, KlicVisible, !toolbar->isHidden());
    ini->WriteInteger(sekce, KlicWidth, toolbar->Dock() ? toolbar->width() : toolbar->Sirka());
    for (const QAction* polozka : toolbar->actions())
        if (VlastnostiPolozky(polozka) && !polozka->objectName().isEmpty())
            UlozPolozku(polozka, *ini);
}

void PresunPolozkyToolBaru(TKXToolBar* toolbar, const TKXSubmenuItem* zdroj, TKXSubmenuItem* cil, bool smazat,
                           bool rekurzivne, const QString& prefix)
{
    QWidget* kam = cil ? static_cast<QWidget*>(cil->Menu()) : toolbar;
    if (cil || smazat)
        Vyprazdni(kam, toolbar);
    int cislo = 0;
    Klonuj(toolbar, zdroj, kam, rekurzivne, prefix, cislo);
}

void ObnovKlony(QWidget* kontejner, bool rekurzivne)
{
    bool viditelna = true;
    for (QAction* polozka : kontejner->actions()) {
        TKXItemVlastnosti* v = VlastnostiPolozky(polozka);
        if (!v)
            continue;
        if (QAction* zdroj = v->Zdroj()) {
            viditelna = polozka->isVisible();
            PrevezmiVlastnosti(polozka, zdroj);
        }
        polozka->setVisible(viditelna);
        if (auto* submenu = qobject_cast<TKXSubmenuItem*>(polozka); submenu && rekurzivne)
            ObnovKlony(submenu->Menu(), true);
    }
}
