/*
 * Shows the tables' row counts before and after an upgrade: each of two actions records one state
 * and reloads the list, and a toggle narrows it to the tables that differ. The filter text is set
 * once in the constructor, and only its on/off state changes later.
 */
#include "app/shell/upgrade/FrmUpgraCtrRec.h"

#include "app/shell/upgrade/KKontrolaTabulek.h"
#include "dbkit/TSQLQuovaDataSet.h"
#include "platform/UserInteraction.h"
#include "platform/data/TField.h"
#include "visual/grid/TKDBGrid.h"

#include <QAction>
#include <QToolBar>
#include <QVBoxLayout>

TFormUpgraCtrRec::TFormUpgraCtrRec(QWidget* owner) : TKOknoKontrolyTabulek(owner, SqlPoctuZaznamu())
{
    setObjectName(QStringLiteral("FormUpgraCtrRec"));
    setWindowTitle(QStringLiteral("Počty záznamů v tabulkách"));
    FActRecCountStart = Lista()->addAction(QStringLiteral("Zachytit stav PŘED"), this, [this] { ZachytStav(false); });
    FActRecCountEnd = Lista()->addAction(QStringLiteral("Zachytit stav PO"), this, [this] { ZachytStav(true); });
    Lista()->addAction(ActViewSMEnt());
    FBtnFiltr = Lista()->addAction(QStringLiteral("Omezit na rozdílné"), this, &TFormUpgraCtrRec::BtnFiltrClick);
    QueSeznam()->SetFilter(FiltrRozdilnych());
    QueSeznam()->AfterOpen = [](TDataSet* data) {
        // FindField returns null when the result has no such column, and the caption is then left
        // alone.
        if (TField* rozdil = data->FindField(QStringLiteral("ROZDIL")))
            rozdil->SetDisplayLabel(QStringLiteral("Rozdíl"));
    };
    connect(GridSeznam(), &QAbstractItemView::doubleClicked, this, &TFormUpgraCtrRec::ActViewSMEntExecute);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Lista());
    layout->addWidget(GridSeznam(), 1);
    resize(640, 480);
    Loaded();
}

void TFormUpgraCtrRec::ZachytStav(bool druhy)
{
    if (!Spojeni())
        return;
    TWaitCursor kurzor(crSQLWait);
    ZachytPoctyZaznamu(*Spojeni(), druhy);
    ObnovSeznam();
}

void TFormUpgraCtrRec::BtnFiltrClick()
{
    // The caption names what the next click does, so it is the opposite of the state just set.
    const bool filtrovat = !QueSeznam()->Filtered();
    QueSeznam()->SetFilteredValue(filtrovat);
    FBtnFiltr->setText(filtrovat ? QStringLiteral("Ukázat všechny") : QStringLiteral("Omezit na rozdílné"));
    AktualizujAkce();
}
