/*
 * Puts a class tree into a modal form with OK and Storno. The root goes to the tree first and the
 * current user second, and the chosen class is later read straight from the tree.
 */
#include "visual/dialogs/TFormDialogVyberTridu.h"

#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/UserInteraction.h"
#include "visual/trees/TKTreeVsechnyTridy.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TFormDialogVyberTridu::TFormDialogVyberTridu(QWidget* owner) : TKForm(owner, k_mpsNone)
{
    setObjectName(QStringLiteral("FormDialogVyberTridu"));
    setWindowTitle(QStringLiteral("Vyberte nový druh"));
    resize(357, 220);
    auto* sloupec = new QVBoxLayout(this);
    // The window keeps the size it is given: a top-level minimum from the
    // layout is a size hint the offscreen platform cannot take.
    sloupec->setSizeConstraint(QLayout::SetNoConstraint);
    sloupec->setContentsMargins(10, 10, 10, 10);
    FTree = new TKTreeVsechnyTridy(this);
    FTree->setObjectName(QStringLiteral("TreeTridy"));
    sloupec->addWidget(FTree, 1);
    FPanel = new QWidget(this);
    FPanel->setObjectName(QStringLiteral("PnlButtons"));
    auto* tlacitka = new QHBoxLayout(FPanel);
    tlacitka->setContentsMargins(0, 6, 0, 0);
    tlacitka->addStretch(1);
    FOk = new QPushButton(QStringLiteral("OK"), FPanel);
    FOk->setObjectName(QStringLiteral("BtnOK"));
    // Enter confirms the selection.
    FOk->setDefault(true);
    FCancel = new QPushButton(QStringLiteral("Storno"), FPanel);
    FCancel->setObjectName(QStringLiteral("BtnCancel"));
    tlacitka->addWidget(FOk);
    tlacitka->addWidget(FCancel);
    sloupec->addWidget(FPanel);
    SetCancelButton(FCancel);
    connect(FOk, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(FCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    // The clicked item is not passed on, because GetVybranaTrida asks the tree afterwards.
    connect(FTree, &QTreeWidget::itemDoubleClicked, this, [this] { SetModalResult(mrOk); });
}

void TFormDialogVyberTridu::SetTridaRoot(const QString& kod)
{
    // Set before the tree is filled, so that the filling starts from the new root.
    FTree->SetTridaRoot(kod);
    // Null when the current user is of another kind; null is compared and handed over like any
    // user.
    auto* user = dynamic_cast<TKUserLumra*>(DejUzivatele());
    // An unchanged user gives the tree no reason to refill, so it is filled explicitly for the new
    // root. A different user is handed over instead, without a fill call from here.
    if (user == FTree->UserLumra())
        FTree->NaplnStrom();
    else
        FTree->SetUserLumra(user);
}

TKDatovaTrida* TFormDialogVyberTridu::GetVybranaTrida() const
{
    return FTree->VybranaTrida();
}
