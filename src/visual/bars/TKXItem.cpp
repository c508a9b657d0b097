/*
 * Builds the menu and toolbar items and the free functions that clone, store, move and describe
 * them. An item is a QAction with a second, non-QObject base for the extra fields, so code holding
 * a bare QAction reaches those fields through VlastnostiPolozky, which gives null for a foreign
 * action. Cloning, loading and saving, icons and menu hints all go through that lookup and skip
 * what a foreign action lacks.
 */
#include "visual/bars/TKXItem.h"

#include "platform/TCustomIniFile.h"
#include "platform/widgets/TCustomImageList.h"
#include "visual/forms/TKStatusAction.h"

#include <QMenu>
#include <QVariant>
#include <algorithm>
#include <QWidget>

namespace {

const QString KlicChecked = QStringLiteral("CHECKED");
const QString KlicPosition = QStringLiteral("POSITION");

} // namespace

TKXItem::TKXItem(QObject* owner) : QAction(owner) {}

TKXItem::TKXItem(const QString& caption, QObject* owner) : QAction(caption, owner) {}

TKXSubmenuItem::TKXSubmenuItem(QObject* owner) : TKXSubmenuItem(QString(), owner) {}

TKXSubmenuItem::TKXSubmenuItem(const QString& caption, QObject* owner)
    : QAction(caption, owner), FMenu(new QMenu(caption)), FCasSestaveni(QDateTime::currentDateTime())
{
    setMenu(FMenu);
    SledujNapovedu(FMenu);
    connect(this, &QAction::changed, FMenu, [this] { FMenu->setTitle(text()); });
}

TKXSubmenuItem::~TKXSubmenuItem()
{
    // setMenu does not take ownership and the menu was made without a parent, so the item must
    // delete it itself.
    delete FMenu;
}

// With the tag at indexes 2, 5 and 7 it gives 2 and 5; with the tag only at 2 it gives 2 and -1
// and returns false.
bool TKXSubmenuItem::NajdiOddelovace(int tag, int& prvni, int& druhy) const
{
    prvni = -1;
    druhy = -1;
    const QList<QAction*> polozky = FMenu->actions();
    for (int i = 0; i < polozky.size(); ++i) {
        // A missing property would convert to 0, so without the validity test every untagged
        // action would match tag 0.
        const QVariant znacka = polozky.at(i)->property("Tag");
        if (!znacka.isValid() || znacka.toInt() != tag)
            continue;
        if (prvni < 0) {
            prvni = i;
        } else {
            druhy = i;
            break;
        }
    }
    return prvni >= 0 && druhy >= 0;
}

TKXItemVlastnosti* VlastnostiPolozky(QAction* polozka)
{
    if (auto* item = qobject_cast<TKXItem*>(polozka))
        return item;
    if (auto* submenu = qobject_cast<TKXSubmenuItem*>(polozka))
        return submenu;
    return nullptr;
}

const TKXItemVlastnosti* VlastnostiPolozky(const QAction* polozka)
{
    return VlastnostiPolozky(const_cast<QAction*>(polozka));
}

bool ObnovujeSeZNastaveni(QAction* polozka)
{
    const auto* item = qobject_cast<TKXItem*>(polozka);
    return item ? !item->LumraDynamicItem() : qobject_cast<TKXSubmenuItem*>(polozka) != nullptr;
}

// An empty hint makes the caption the tool tip, copied as it is now, so callers set the caption
// first.
void NastavNapovedu(QAction* polozka, const QString& text)
{
    polozka->setStatusTip(text);
    polozka->setToolTip(text.isEmpty() ? polozka->text() : text);
}

// Position, source link and clone mode are not copied; they stay the clone's own.
void PrevezmiVlastnosti(QAction* cil, const QAction* zdroj)
{
    cil->setText(zdroj->text());
    NastavNapovedu(cil, zdroj->statusTip());
    cil->setIcon(zdroj->icon());
    cil->setCheckable(zdroj->isCheckable());
    cil->setChecked(zdroj->isChecked());
    cil->setEnabled(zdroj->isEnabled());
    cil->setVisible(zdroj->isVisible());
    const auto* z = VlastnostiPolozky(zdroj);
    if (auto* c = VlastnostiPolozky(cil); c && z) {
        c->SetImageIndex(z->ImageIndex());
        c->SetDisplayModeToolbar(z->DisplayModeToolbar());
        // Both modes get the source's toolbar mode, so a clone made from this clone shows the same
        // way.
        c->SetDisplayMode(z->DisplayModeToolbar());
    }
    auto* item = qobject_cast<TKXItem*>(cil);
    if (const auto* zdrojItem = qobject_cast<const TKXItem*>(zdroj); item && zdrojItem)
        item->SetLumraDynamicItem(zdrojItem->LumraDynamicItem());
}

void NactiPolozku(QAction* polozka, const TCustomIniFile& ini)
{
    const QString sekce = polozka->objectName();
    // The current state is the default, so a key absent from the file changes nothing.
    polozka->setChecked(ini.ReadBool(sekce, KlicChecked, polozka->isChecked()));
    polozka->setVisible(ini.ReadBool(sekce, KlicVisible, polozka->isVisible()));
    if (auto* v = VlastnostiPolozky(polozka))
        v->SetPozice(ini.ReadInteger(sekce, KlicPosition, v->Pozice()));
}

void UlozPolozku(const QAction* polozka, TCustomIniFile& ini)
{
    const QString sekce = polozka->objectName();
    ini.WriteBool(sekce, KlicChecked, polozka->isChecked());
    ini.WriteBool(sekce, KlicVisible, polozka->isVisible());
    if (const auto* v = VlastnostiPolozky(polozka))
        ini.WriteInteger(sekce, KlicPosition, v->Pozice());
}

// The index counts the siblings without the moved item. With A B C D, moving A to 2 leaves B C D
// and inserts before D, giving B C A D; moving it to 3 or beyond finds no sibling to precede, and
// the null appends it. A negative index means the front.
void PresunPolozku(QWidget* kontejner, QAction* polozka, int index)
{
    QList<QAction*> polozky = kontejner->actions();
    if (!polozky.removeOne(polozka))
        return;
    index = std::clamp(index, 0, static_cast<int>(polozky.size()));
    if (kontejner->actions().indexOf(polozka) == index)
        return;
    kontejner->removeAction(polozka);
    kontejner->insertAction(index < polozky.size() ? polozky.at(index) : nullptr, polozka);
}

void NastavIkonu(QAction* polozka, const TCustomImageList* ikony)
{
    const auto* v = VlastnostiPolozky(polozka);
    if (ikony && v && v->ImageIndex() >= 0)
        polozka->setIcon(ikony->Icon(v->ImageIndex()));
}

void SledujNapovedu(QMenu* menu)
{
    QObject::connect(menu, &QMenu::hovered, menu, [](QAction* polozka) {
        // A foreign action empties the text, so the hint of the item hovered before it does not
        // linger.
        TKStatusAction::Globalni().SetText(VlastnostiPolozky(polozka) ? polozka->statusTip() : QString());
    });
    QObject::connect(menu, &QMenu::aboutToHide, menu, [] { TKStatusAction::Globalni().SetText(QString()); });
}
