/*
 * Builds a dialog that lists the given buttons and moves the selected one a row up or down. Each
 * row carries its button's pointer, so the row order is the only state being edited. Posun changes
 * that order and Poradi reads it back; the buttons themselves are not touched here.
 */
#include "visual/bars/TButtonBarCfg.h"

#include "visual/bars/TKButtonBar.h"

#include <QAction>
#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

TButtonBarCfg::TButtonBarCfg(const std::vector<TKButtonBarItem*>& tlacitka, QWidget* parent)
    : QDialog(parent), FItems(new QListWidget), FShortCuts(new QListWidget),
      FUp(new QAction(QStringLiteral("&Nahoru"), this)), FDown(new QAction(QStringLiteral("&Dolů"), this))
{
    setWindowTitle(QStringLiteral("Konfigurace navigačního baru"));
    FItems->setObjectName(QStringLiteral("lbItems"));
    FShortCuts->setObjectName(QStringLiteral("lbShortCuts"));
    for (TKButtonBarItem* t : tlacitka) {
        auto* polozka = new QListWidgetItem(t->icon(), t->text(), FItems);
        // Stored as QObject*, the type Poradi asks for before it casts back.
        polozka->setData(Qt::UserRole, QVariant::fromValue(static_cast<QObject*>(t)));
    }
    if (FItems->count() > 0)
        FItems->setCurrentRow(0);
    connect(FUp, &QAction::triggered, this, [this] { Posun(-1); });
    connect(FDown, &QAction::triggered, this, [this] { Posun(1); });

    auto* seznamy = new QTabWidget;
    seznamy->setDocumentMode(true);
    seznamy->addTab(FItems, QStringLiteral("Definovaná"));
    seznamy->addTab(FShortCuts, QStringLiteral("ShortCuts"));
    auto* posuny = new QVBoxLayout;
    for (QAction* akce : {FUp, FDown}) {
        auto* tlacitko = new QPushButton(akce->text());
        // The push buttons only trigger the actions, so both end in Posun.
        connect(tlacitko, &QPushButton::clicked, akce, &QAction::trigger);
        posuny->addWidget(tlacitko);
    }
    posuny->addStretch();
    auto* poradi = new QWidget;
    auto* radek = new QHBoxLayout(poradi);
    radek->addWidget(seznamy);
    radek->addLayout(posuny);
    auto* stranky = new QTabWidget;
    stranky->addTab(poradi, QStringLiteral("Pořadí tlačítek"));
    stranky->addTab(new QWidget, QStringLiteral("Další"));

    auto* tlacitka2 = new QDialogButtonBox;
    tlacitka2->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    tlacitka2->addButton(QStringLiteral("&Zavřít"), QDialogButtonBox::RejectRole);
    connect(tlacitka2, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(tlacitka2, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* hlavni = new QVBoxLayout(this);
    hlavni->addWidget(stranky);
    hlavni->addWidget(tlacitka2);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

std::vector<TKButtonBarItem*> TButtonBarCfg::Poradi() const
{
    std::vector<TKButtonBarItem*> result;
    for (int i = 0; i < FItems->count(); ++i)
        result.push_back(qobject_cast<TKButtonBarItem*>(FItems->item(i)->data(Qt::UserRole).value<QObject*>()));
    return result;
}

void TButtonBarCfg::Posun(int smer)
{
    const int radek = FItems->currentRow();
    const int cil = radek + smer;
    // Without a current row radek is -1; a move past either end of the list does nothing.
    if (radek < 0 || cil < 0 || cil >= FItems->count())
        return;
    // takeItem releases the item and insertItem gives it back to the list. With rows A, B, C,
    // moving B down leaves A, C and then inserts at 2, giving A, C, B.
    QListWidgetItem* polozka = FItems->takeItem(radek);
    FItems->insertItem(cil, polozka);
    // Keeps the moved row current, so that repeated clicks carry the same button on.
    FItems->setCurrentRow(cil);
}
