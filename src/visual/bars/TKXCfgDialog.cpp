/*
 * Shows a dock's toolbars in one checkable list and the chosen toolbar's actions in another, and
 * writes the edits back to the live objects. Checking a toolbar takes effect at once, while edits
 * of the items only set FZmeneno until Pouzij moves the actions and then sets their visibility.
 * Filling the item list also takes a snapshot, which Puvodni replays. While raised, FPlni keeps
 * item changes made by code from being taken for the user's.
 */
#include "visual/bars/TKXCfgDialog.h"

#include "platform/UserInteraction.h"
#include "visual/bars/TKXDBToolBar.h"
#include "visual/bars/TKXItem.h"
#include "visual/bars/TKXToolBar.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidgetAction>
#include <algorithm>

namespace {

// Holds a pointer as a plain number: a TKXToolBar in the toolbar list, a QAction in the item list.
// The entry neither owns nor tracks the object, which must outlive it.
constexpr int RolePolozky = Qt::UserRole;
// Set on the one entry that stands for all four standard buttons; entries without it read as
// false.
constexpr int RoleStdButtons = Qt::UserRole + 1;

QAction* PolozkaZaznamu(const QListWidgetItem* entry)
{
    // Null for the StdButtons entry, so callers test for null or for that role before using the
    // action.
    return reinterpret_cast<QAction*>(entry->data(RolePolozky).value<quintptr>());
}

bool JeStdButtons(const QListWidgetItem* entry)
{
    return entry->data(RoleStdButtons).toBool();
}

bool JeDynamicka(const QAction* polozka)
{
    // qobject_cast passes null through, so null and actions of other classes both give false.
    const auto* item = qobject_cast<const TKXItem*>(polozka);
    return item && item->LumraDynamicItem();
}

// Separators and activity items cannot be unchecked.
bool VzdyZaskrtnuta(const QListWidgetItem* entry)
{
    const QAction* polozka = PolozkaZaznamu(entry);
    return !JeStdButtons(entry) && polozka && (polozka->isSeparator() || JeDynamicka(polozka));
}

// The text a control item shows.
QString TextOvladace(const QWidgetAction* polozka)
{
    // The action's own text serves only when there is no control at all; a control of another kind
    // is listed by its object name.
    QWidget* ovladac = polozka->defaultWidget();
    if (const auto* popisek = qobject_cast<QLabel*>(ovladac))
        return popisek->text();
    if (const auto* combo = qobject_cast<QComboBox*>(ovladac))
        return combo->currentText();
    if (const auto* edit = qobject_cast<QLineEdit*>(ovladac))
        return edit->text();
    return ovladac ? ovladac->objectName() : polozka->text();
}

QString TextPolozky(const QAction* polozka)
{
    if (polozka->isSeparator())
        return TKXFormCfgDialog::TextOddelovace;
    if (const auto* ovladac = qobject_cast<const QWidgetAction*>(polozka))
        return TextOvladace(ovladac);
    return polozka->text();
}

// Activity items in red, lime while selected.
class TKreslitPolozky : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        const auto* polozka = reinterpret_cast<const QAction*>(index.data(RolePolozky).value<quintptr>());
        if (!index.data(RoleStdButtons).toBool() && polozka && JeDynamicka(polozka)) {
            // The colours go into this entry's own option, so the other entries and the list's
            // palette keep theirs.
            option->palette.setColor(QPalette::Text, Qt::red);
            option->palette.setColor(QPalette::HighlightedText, QColor(0, 255, 0));
        }
    }
};

QToolButton* Tlacitko(QAction* akce, QWidget* parent)
{
    auto* tlacitko = new QToolButton(parent);
    // The button follows its action's text and enabled state and triggers it when clicked, so
    // ObnovAkce needs to touch only the actions.
    tlacitko->setDefaultAction(akce);
    tlacitko->setToolButtonStyle(Qt::ToolButtonTextOnly);
    tlacitko->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return tlacitko;
}

} // namespace

const QString TKXFormCfgDialog::TextOddelovace = QString(36, QLatin1Char('-'));
const QString TKXFormCfgDialog::TextStdButtons = QStringLiteral("StdButtons");

TKXFormCfgDialog::TKXFormCfgDialog(QWidget* owner) : TKForm(owner)
{
    setObjectName(QStringLiteral("KXFormCfgDialog"));
    setWindowTitle(QStringLiteral("Nastavení panelů nástrojů"));
    SetBorderStyle(TFormBorderStyle::bsDialog);
    VytvorOvladani();
    // Sized before a window exists: the platform then needs no new hints.
    layout()->activate();
    resize(358, 234);
}

void TKXFormCfgDialog::VytvorOvladani()
{
    auto* hlavni = new QVBoxLayout(this);
    hlavni->setContentsMargins(4, 4, 4, 4);
    auto* radek = new QHBoxLayout;
    hlavni->addLayout(radek, 1);

    auto* panel = new QGroupBox(QStringLiteral("ToolBary"), this);
    auto* panelLayout = new QVBoxLayout(panel);
    FToolBarsList = new QListWidget(panel);
    panelLayout->addWidget(FToolBarsList);
    radek->addWidget(panel, 2);

    auto* zalozky = new QTabWidget(this);
    auto* tlacitka = new QWidget(zalozky);
    auto* tlacitkaLayout = new QHBoxLayout(tlacitka);
    FPolozky = new QListWidget(tlacitka);
    FPolozky->setDragDropMode(QAbstractItemView::InternalMove);
    FPolozky->setItemDelegate(new TKreslitPolozky(FPolozky));
    tlacitkaLayout->addWidget(FPolozky, 1);
    auto* sloupec = new QVBoxLayout;
    FNahoru = new QAction(QStringLiteral("Nahoru"), this);
    FDolu = new QAction(QStringLiteral("Dolu"), this);
    FSelectAll = new QAction(QStringLiteral("Vybrat vše"), this);
    FUnSelectAll = new QAction(QStringLiteral("Odebrat vše"), this);
    FUse = new QAction(QStringLiteral("Použít"), this);
    FReset = new QAction(QStringLiteral("Původní"), this);
    for (QAction* akce : {FNahoru, FDolu, FSelectAll, FUnSelectAll, FUse, FReset})
        sloupec->addWidget(Tlacitko(akce, tlacitka));
    sloupec->addStretch();
    tlacitkaLayout->addLayout(sloupec);
    zalozky->addTab(tlacitka, QStringLiteral("Tlačítka"));
    radek->addWidget(zalozky, 3);

    auto* zavrit = new QDialogButtonBox(QDialogButtonBox::Close, this);
    zavrit->button(QDialogButtonBox::Close)->setText(QStringLiteral("Zavřít"));
    // Closing only sets the modal result; item edits still waiting for Použít are not written.
    connect(zavrit, &QDialogButtonBox::rejected, this, [this] { SetModalResult(mrOk); });
    hlavni->addWidget(zavrit);

    connect(FNahoru, &QAction::triggered, this, [this] { Posun(-1); });
    connect(FDolu, &QAction::triggered, this, [this] { Posun(1); });
    connect(FSelectAll, &QAction::triggered, this, [this] { ZaskrtniVse(true); });
    connect(FUnSelectAll, &QAction::triggered, this, [this] { ZaskrtniVse(false); });
    connect(FUse, &QAction::triggered, this, [this] { Pouzij(); });
    connect(FReset, &QAction::triggered, this, [this] { Puvodni(); });
    connect(FToolBarsList, &QListWidget::itemChanged, this, [this](QListWidgetItem* e) { ToolbarZaskrtnut(e); });
    connect(FToolBarsList, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* e) {
        // e is null when no entry is current. While PridejToolbar adds an entry FPlni is raised,
        // and that method shows the first toolbar's items itself.
        if (e && !FPlni)
            ZobrazToolbar(reinterpret_cast<TKXToolBar*>(e->data(RolePolozky).value<quintptr>()));
    });
    connect(FPolozky, &QListWidget::itemChanged, this, [this](QListWidgetItem* e) { PolozkaZaskrtnuta(e); });
    connect(FPolozky, &QListWidget::currentRowChanged, this, [this] { ObnovAkce(); });
    // A reorder by dragging arrives here. Posun takes the entry out and inserts it again, which
    // does not raise rowsMoved, so it calls Zmena itself.
    connect(FPolozky->model(), &QAbstractItemModel::rowsMoved, this, [this] { Zmena(); });
    // Sets the first state of the commands: nothing has changed yet, so Použít starts disabled.
    ObnovAkce();
}

// ---- toolbars

void TKXFormCfgDialog::SetDock(TKXDock* dock)
{
    FDock = dock;
    NaplnToolbary();
}

void TKXFormCfgDialog::NaplnToolbary()
{
    FToolBarsList->clear();
    // Without a dock only the toolbar list is emptied; the item list and FAktualniToolbar stay as
    // they were.
    if (!FDock)
        return;
    for (TKXToolBar* toolbar : FDock->DockList())
        PridejToolbar(toolbar);
    if (FToolBarsList->count() > 0)
        FToolBarsList->setCurrentRow(0);
}

void TKXFormCfgDialog::PridejToolbar(TKXToolBar* toolbar)
{
    FPlni = true;
    QString text = toolbar->windowTitle();
    if (const qsizetype ampersand = text.indexOf(QLatin1Char('&')); ampersand >= 0)
        text.remove(ampersand, 1);
    auto* entry = new QListWidgetItem(text);
    entry->setData(RolePolozky, QVariant::fromValue(reinterpret_cast<quintptr>(toolbar)));
    entry->setFlags(entry->flags() | Qt::ItemIsUserCheckable);
    // isHidden looks at the toolbar itself, not at its window: a shown toolbar in a hidden window
    // is still checked, where isVisible would give false.
    entry->setCheckState(toolbar->isHidden() ? Qt::Unchecked : Qt::Checked);
    FToolBarsList->addItem(entry);
    FPlni = false;
    // The first toolbar added brings up its items; later ones only join the list.
    if (FToolBarsList->count() == 1)
        ZobrazToolbar(toolbar);
}

void TKXFormCfgDialog::VyberToolbar(TKXToolBar* toolbar)
{
    for (int i = 0; i < FToolBarsList->count(); ++i)
        if (reinterpret_cast<TKXToolBar*>(FToolBarsList->item(i)->data(RolePolozky).value<quintptr>()) == toolbar)
            FToolBarsList->setCurrentRow(i);
    // Called directly because setCurrentRow raises no signal when the row is already current. It
    // also shows the items of a toolbar that is not in the list.
    ZobrazToolbar(toolbar);
}

void TKXFormCfgDialog::ToolbarZaskrtnut(QListWidgetItem* entry)
{
    if (FPlni)
        return;
    if (auto* toolbar = reinterpret_cast<TKXToolBar*>(entry->data(RolePolozky).value<quintptr>()))
        toolbar->setVisible(entry->checkState() == Qt::Checked);
}

void TKXFormCfgDialog::ZobrazToolbar(TKXToolBar* toolbar)
{
    FAktualniToolbar = toolbar;
    NaplnPolozky();
}

// ---- items

QListWidgetItem* TKXFormCfgDialog::PridejPolozku(QAction* polozka, const QString& text, bool zaskrtnuta)
{
    auto* entry = new QListWidgetItem(text);
    entry->setData(RolePolozky, QVariant::fromValue(reinterpret_cast<quintptr>(polozka)));
    // An entry that accepts no drops makes a dragged one land between entries instead of on top of
    // another.
    Qt::ItemFlags flags = (entry->flags() | Qt::ItemIsUserCheckable) & ~Qt::ItemIsDropEnabled;
    if (polozka && polozka->isSeparator())
        flags &= ~Qt::ItemIsDragEnabled;
    entry->setFlags(flags);
    entry->setCheckState(zaskrtnuta ? Qt::Checked : Qt::Unchecked);
    // Flags and check state are set before the entry joins the list, so they raise no itemChanged.
    FPolozky->addItem(entry);
    return entry;
}

void TKXFormCfgDialog::NaplnPolozky()
{
    FPlni = true;
    FPolozky->clear();
    if (FAktualniToolbar) {
        // Must come before actions() is read, so that whatever it adds is listed too.
        FAktualniToolbar->NaplnOdlozene();
        // The standard buttons get a single entry without an action, placed first. Its role is set
        // after it has joined the list, which raises itemChanged, so FPlni must still be up.
        if (auto* db = qobject_cast<TKXDBToolBar*>(FAktualniToolbar.data()))
            PridejPolozku(nullptr, TextStdButtons, db->StdButtons())->setData(RoleStdButtons, true);
        for (QAction* polozka : FAktualniToolbar->actions())
            if (!qobject_cast<TKXDesignItem*>(polozka))
                PridejPolozku(polozka, TextPolozky(polozka), polozka->isVisible());
    }
    FPlni = false;
    // The snapshot is renewed here and not in Pouzij, so Původní also takes back edits that were
    // already applied since the list was filled.
    ZalohujPolozky();
    ObnovAkce();
}

void TKXFormCfgDialog::ZalohujPolozky()
{
    FZaloha.clear();
    // A null action in the snapshot means the StdButtons entry; ObnovZalohu relies on this to give
    // it back its text and role.
    for (int i = 0; i < FPolozky->count(); ++i)
        FZaloha.push_back({PolozkaZaznamu(FPolozky->item(i)), FPolozky->item(i)->checkState() == Qt::Checked});
}

void TKXFormCfgDialog::ObnovZalohu()
{
    FPlni = true;
    FPolozky->clear();
    for (const TZaloha& z : FZaloha) {
        QListWidgetItem* entry =
            PridejPolozku(z.Polozka, z.Polozka ? TextPolozky(z.Polozka) : TextStdButtons, z.Zaskrtnuta);
        if (!z.Polozka)
            entry->setData(RoleStdButtons, true);
    }
    FPlni = false;
}

void TKXFormCfgDialog::Posun(int smer)
{
    if (FPolozky->count() == 0)
        return;
    if (FPolozky->currentRow() < 0)
        FPolozky->setCurrentRow(0);
    const int z = FPolozky->currentRow();
    // With five entries and row 4 current, a step down is clamped to 4 and the method ends without
    // marking a change.
    const int na = std::clamp(z + smer, 0, FPolozky->count() - 1);
    if (na == z)
        return;
    FPlni = true;
    // takeItem hands the entry over without deleting it, so its pointer, role and check state
    // survive the move.
    QListWidgetItem* entry = FPolozky->takeItem(z);
    FPolozky->insertItem(na, entry);
    FPlni = false;
    // Taking the entry out made another row current. Selecting it again lets repeated clicks carry
    // the same entry further.
    FPolozky->setCurrentRow(na);
    Zmena();
}

void TKXFormCfgDialog::ZaskrtniVse(bool zaskrtnout)
{
    FPlni = true;
    for (int i = 0; i < FPolozky->count(); ++i) {
        QListWidgetItem* entry = FPolozky->item(i);
        // When everything is unchecked, separators and activity items stay checked. With FPlni up,
        // the whole pass ends in a single Zmena.
        entry->setCheckState(zaskrtnout || VzdyZaskrtnuta(entry) ? Qt::Checked : Qt::Unchecked);
    }
    FPlni = false;
    Zmena();
}

void TKXFormCfgDialog::PolozkaZaskrtnuta(QListWidgetItem* entry)
{
    if (FPlni)
        return;
    if (entry->checkState() != Qt::Checked && VzdyZaskrtnuta(entry)) {
        FPlni = true;
        // Puts the mark back at once. setCheckState raises itemChanged and so enters this method
        // again, where FPlni ends the inner call.
        entry->setCheckState(Qt::Checked);
        FPlni = false;
    }
    Zmena();
}

void TKXFormCfgDialog::Zmena()
{
    FZmeneno = true;
    ObnovAkce();
}

void TKXFormCfgDialog::ObnovAkce()
{
    FUse->setEnabled(FZmeneno);
    const QListWidgetItem* vybrana = FPolozky->currentItem();
    const bool oddelovac = vybrana && PolozkaZaznamu(vybrana) && PolozkaZaznamu(vybrana)->isSeparator();
    // With nothing selected both commands stay on, and Posun then starts from the first row.
    FNahoru->setEnabled(!oddelovac);
    FDolu->setEnabled(!oddelovac);
}

void TKXFormCfgDialog::Pouzij()
{
    if (!FZmeneno)
        return;
    // Order comes first: UlozPoradi numbers the actions by row, and Aplikuj afterwards puts the
    // standard buttons back at the front.
    UlozPoradi();
    Aplikuj();
    FZmeneno = false;
    ObnovAkce();
}

void TKXFormCfgDialog::Puvodni()
{
    ObnovZalohu();
    UlozPoradi();
    Aplikuj();
    // Reads the list again from the toolbar, so the entries and the new snapshot match what was
    // really applied.
    NaplnPolozky();
    FZmeneno = false;
    // NaplnPolozky already ran ObnovAkce with the old flag, so Použít has to be refreshed once
    // more.
    ObnovAkce();
}

void TKXFormCfgDialog::UlozPoradi()
{
    if (!FAktualniToolbar)
        return;
    for (int i = 0; i < FPolozky->count(); ++i) {
        QAction* polozka = PolozkaZaznamu(FPolozky->item(i));
        if (!polozka)
            continue;
        // i counts the StdButtons entry too, though it has no action to move: with that entry in
        // row 0, the action in row 1 is sent to place 1.
        PresunPolozku(FAktualniToolbar, polozka, i);
        if (TKXItemVlastnosti* v = VlastnostiPolozky(polozka))
            v->SetPozice(i);
    }
}

void TKXFormCfgDialog::Aplikuj()
{
    if (!FAktualniToolbar)
        return;
    for (int i = 0; i < FPolozky->count(); ++i) {
        const QListWidgetItem* entry = FPolozky->item(i);
        const bool zaskrtnuta = entry->checkState() == Qt::Checked;
        if (!JeStdButtons(entry)) {
            // The action is not null here, since the only entry without one was told apart by its
            // role.
            PolozkaZaznamu(entry)->setVisible(zaskrtnuta);
            continue;
        }
        // The cast holds because NaplnPolozky adds this entry only for a TKXDBToolBar.
        auto* db = qobject_cast<TKXDBToolBar*>(FAktualniToolbar.data());
        // Switching the buttons on also makes them if they do not exist yet, so this must precede
        // moving them to places 0 to 3.
        db->SetStdButtons(zaskrtnuta);
        if (zaskrtnuta)
            for (int k = 0; k < 4; ++k)
                PresunPolozku(db, db->Tlacitko(static_cast<TKXDBToolBar::TTlacitko>(k)), k);
    }
}

// ---- component

TKXCfgDialog::TKXCfgDialog(QObject* owner) : QObject(owner) {}

TKXCfgDialog::~TKXCfgDialog() = default;

void TKXCfgDialog::SetDock(TKXDock* value)
{
    FDock = value;
    // The old form goes before a new one is built. After null, Execute can still build one if a
    // toolbar is set.
    FFormular.reset();
    if (value)
        Sestav();
}

// Over the dock, else the dock the toolbar sits in, else the toolbar alone.
void TKXCfgDialog::Sestav()
{
    FFormular = std::make_unique<TKXFormCfgDialog>();
    FFormular->Loaded();
    TKXDock* dock = FDock ? FDock.data() : (FToolbar ? FToolbar->Dock() : nullptr);
    if (dock)
        FFormular->SetDock(dock);
    else if (FToolbar)
        FFormular->PridejToolbar(FToolbar);
    // Comes last, because VyberToolbar looks for the toolbar among the entries added above.
    if (FToolbar)
        FFormular->VyberToolbar(FToolbar);
}

int TKXCfgDialog::Execute()
{
    // Builds only when there is no form yet; later calls show the same form, its lists as they
    // were last filled.
    if (!FFormular && FToolbar)
        Sestav();
    return FFormular ? ZobrazFormular(FFormular.get(), true) : 0;
}
