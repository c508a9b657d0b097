/*
 * Builds the context menu of a folder tree, wires it to the tree's context-menu request and
 * forwards each choice to the tree or to the given callback. Items that need a real folder are
 * collected in a list while the menu is built, and Povol switches them on or off just before each
 * showing. The tree has to outlive the menu's use, as its selection is read at the moment of each
 * action.
 */
#include "visual/trees/KNabidkaKategorii.h"

#include "nonvisual/framework/ZpracujVyjimku.h"
#include "visual/trees/TKDBTreeFolders.h"
#include "visual/trees/TKTreeNode.h"

TKNabidkaKategorii::TKNabidkaKategorii(TKDBTreeFolders* strom, std::function<void(const QString& idSlozky)> otevriSlozku)
    : QMenu(strom), FStrom(strom), FOtevriSlozku(std::move(otevriSlozku))
{
    setObjectName(QStringLiteral("PopupStrom"));
    FSlozkove << Polozka(this, "MnItemInfoSlozka", QStringLiteral("Informace o složce (kategorii )"), [this] {
        // The selection is read when the item is triggered, and nothing happens without a folder
        // node, an object ID or a callback.
        const auto* uzel = dynamic_cast<const TKTreeFolderNode*>(FStrom->currentItem());
        if (uzel && !uzel->IdObjektu().isEmpty() && FOtevriSlozku)
            FOtevriSlozku(uzel->IdObjektu());
    });
    QMenu* poradi = addMenu(QStringLiteral("Přepis pořadí položek"));
    poradi->menuAction()->setObjectName(QStringLiteral("MnItemPoradi"));
    // Disabling the submenu's own action makes its three items unreachable, so they need no entry
    // of their own.
    FSlozkove << poradi->menuAction();
    Polozka(poradi, "MnItemPoradiStrom", QStringLiteral("Celý strom"), [this] { FStrom->RefreshPoradi(0); });
    Polozka(poradi, "MnItemPoradiPodvetve", QStringLiteral("Větev včetně podvětví"), [this] { FStrom->RefreshPoradi(1); });
    Polozka(poradi, "MnItemPoradiVetev", QStringLiteral("Větev"), [this] { FStrom->RefreshPoradi(2); });
    FSlozkove << Polozka(this, "MnItemNovaSlozka", QStringLiteral("Nová složka"), [this] { FStrom->CreateSlozka(); });
    addSeparator();
    Polozka(this, "MnItemRozbalit", QStringLiteral("Rozbalení všech větví"), [this] { FStrom->expandAll(); });
    Polozka(this, "MnItemSbalit", QStringLiteral("Sbalení všech větví"), [this] { FStrom->collapseAll(); });
    connect(this, &QMenu::aboutToShow, this, &TKNabidkaKategorii::Povol);
    // Without this policy the tree would not emit the request signal connected below.
    strom->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(strom, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& kde) { popup(FStrom->viewport()->mapToGlobal(kde)); });
}

QAction* TKNabidkaKategorii::Polozka(QMenu* menu, const char* jmeno, const QString& text, std::function<void()> akce)
{
    QAction* a = menu->addAction(text);
    a->setObjectName(QLatin1String(jmeno));
    connect(a, &QAction::triggered, this, [akce = std::move(akce)] {
        // An exception must not leave a slot and pass through Qt's event loop, so it is reported
        // here.
        try {
            akce();
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QStringLiteral("PopupStrom"));
        }
    });
    return a;
}

bool TKNabidkaKategorii::JeSlozka() const
{
    const auto* uzel = dynamic_cast<const TKTreeFolderNode*>(FStrom->currentItem());
    return uzel && uzel->Druh() >= 3 && uzel->Druh() <= 5;
}

void TKNabidkaKategorii::Povol()
{
    const bool slozka = JeSlozka();
    for (QAction* a : FSlozkove)
        a->setEnabled(slozka);
}
