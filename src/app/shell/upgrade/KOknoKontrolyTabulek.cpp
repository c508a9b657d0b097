/*
 * Ties one list query to a grid and to the action that opens the current row's entity. Setting the
 * session opens or closes the list, and the action's state is then worked out again from the
 * list's content and the wizard flag. The SELECT given to the constructor must supply
 * NAZEV_TECH_SMKOM and ID_SMKOM, because the current table's name and the viewer's ID are read
 * from them.
 */
#include "app/shell/upgrade/KOknoKontrolyTabulek.h"

#include "app/shell/errors/OtevreniObjektu.h"
#include "dbkit/TSQLQuovaDataSet.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "visual/forms/KModalRunner.h"
#include "visual/grid/TKDBGrid.h"

#include <QAction>
#include <QToolBar>

TKOknoKontrolyTabulek::TKOknoKontrolyTabulek(QWidget* owner, const QString& sqlSeznamu)
    : TKForm(owner)
    , FQueSeznam(std::make_unique<TSQLQuovaDataSet>())
    , FZdrojSeznamu(std::make_unique<TDataSource>())
    , FGridSeznam(new TKDBGrid)
    , FLista(new QToolBar)
{
    FQueSeznam->SetName(QStringLiteral("QueSeznam"));
    FQueSeznam->SetCommandText(sqlSeznamu);
    FZdrojSeznamu->SetDataSet(FQueSeznam.get());
    FGridSeznam->setObjectName(QStringLiteral("GridSeznam"));
    FGridSeznam->SetDataSource(FZdrojSeznamu.get());
    FGridSeznam->setSelectionBehavior(QAbstractItemView::SelectRows);
    FLista->setToolButtonStyle(Qt::ToolButtonTextOnly);
    FActViewSMEnt = new QAction(QStringLiteral("SM-Entita"), this);
    FActViewSMEnt->setEnabled(false);
    connect(FActViewSMEnt, &QAction::triggered, this, &TKOknoKontrolyTabulek::ActViewSMEntExecute);
}

TKOknoKontrolyTabulek::~TKOknoKontrolyTabulek()
{
    // The data set and its source are members, destroyed before the QWidget base deletes child
    // widgets, so a grid placed in the window would outlive them; it is detached first.
    FGridSeznam->SetDataSource(nullptr);
    FQueSeznam->Close();
}

int TKOknoKontrolyTabulek::Spust()
{
    return TKModalRunner::Current().Spust(*this);
}

void TKOknoKontrolyTabulek::SetSpojeni(TKSQLConnection* spojeni)
{
    FQueSeznam->Close();
    FSpojeni = spojeni;
    FQueSeznam->SetConnection(spojeni);
    if (spojeni)
        ObnovSeznam();
    // Comes after the list is opened or closed, since the action's state depends on whether there
    // is a row.
    AktualizujAkce();
}

void TKOknoKontrolyTabulek::NastavPruvodce(bool pruvodce)
{
    FPruvodce = pruvodce;
    AktualizujAkce();
}

void TKOknoKontrolyTabulek::AktualizujAkce()
{
    FActViewSMEnt->setEnabled(!SeznamPrazdny() && !FPruvodce);
}

void TKOknoKontrolyTabulek::ObnovSeznam()
{
    // The name is read before Close, because Tabulka returns an empty text for a closed list and
    // the position would be lost.
    const QString tabulka = Tabulka();
    FQueSeznam->Close();
    FQueSeznam->Open();
    if (!tabulka.isEmpty())
        FQueSeznam->Locate(QStringLiteral("NAZEV_TECH_SMKOM"), tabulka, {});
    FGridSeznam->setColumnWidth(0, 210);
    FGridSeznam->setColumnWidth(1, 95);
}

bool TKOknoKontrolyTabulek::SeznamPrazdny() const
{
    // A closed list counts as empty, and IsEmpty is asked only of an open one.
    return !FQueSeznam->Active() || FQueSeznam->IsEmpty();
}

QString TKOknoKontrolyTabulek::Tabulka() const
{
    return SeznamPrazdny() ? QString() : FQueSeznam->FieldByName(QStringLiteral("NAZEV_TECH_SMKOM"))->AsString();
}

void TKOknoKontrolyTabulek::ActViewSMEntExecute()
{
    // The method is public and can be called without the action, so it repeats the condition under
    // which the action is enabled.
    if (SeznamPrazdny() || FPruvodce)
        return;
    OtevriProhlizecObjektu(FQueSeznam->FieldByName(QStringLiteral("ID_SMKOM"))->AsString(), this, true);
}

void TKOknoKontrolyTabulek::DoClose(TCloseAction& action)
{
    FQueSeznam->Close();
    TKForm::DoClose(action);
}
