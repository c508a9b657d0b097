/*
 * Lists the supply purposes in a grid where their switches are edited in place, over a query and a
 * data source that the frame owns. The same locking step runs when the list is opened and after a
 * scroll, so the fixed switches follow the current row. Otevri keeps a query that is already open;
 * Zavri closes it, and the next Otevri reads it again.
 */
#include "app/accounting/FramUcelyDodavky.h"

#include "app/accounting/model/KUctyUcelu.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/Exception.h"
#include "platform/data/DataSetModel.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "visual/grid/TKDBGrid.h"

#include <QVBoxLayout>

namespace {

const char* const PevneSpinace[] = {"OZA_UDORE", "ODO_UDORE", "OVA_UDORE", "PRODUKT_UDORE", "SKLAD_PRODU_UDORE"};

} // namespace

TFrameUcelyDodavky::TFrameUcelyDodavky(QWidget* parent)
    : QWidget(parent), FQue(std::make_unique<TKWQuery>()), FDs(std::make_unique<TDataSource>())
{
    setObjectName(QStringLiteral("FrameUcelyDodavky"));
    FQue->SetName(QStringLiteral("QueUcelyDodav"));
    FQue->SetConnection(DejKSQLConnection());
    FQue->SetCommandText(TKUctyUcelu::SqlUcelu());
    FQue->AfterOpen = [this](TDataSet*) {
        for (const char* jmeno : {"UD", "NAZEV_UDORE"})
            FQue->FieldByName(QLatin1String(jmeno))->SetReadOnly(true);
    };
    FQue->AfterScroll = [this](TDataSet*) { NastavZamceni(); };
    // New purposes come with the system, not from this list.
    FQue->BeforeInsert = [](TDataSet*) { Abort(); };
    FDs->SetDataSet(FQue.get());
    FGrid = new TKDBGrid(this);
    FGrid->setObjectName(QStringLiteral("GridUcelyDodav"));
    FGrid->SetDataSource(FDs.get());
    FGrid->Model()->SetEditInPlace(true);
    (new QVBoxLayout(this))->addWidget(FGrid);
}

TFrameUcelyDodavky::~TFrameUcelyDodavky()
{
    // The members are destroyed before the QWidget base deletes the child grid, so the data source
    // lets go of the query first.
    FDs->SetDataSet(nullptr);
}

void TFrameUcelyDodavky::Otevri()
{
    if (!FQue->Active())
        FQue->Open();
    NastavZamceni();
}

void TFrameUcelyDodavky::Zavri()
{
    FQue->Close();
}

void TFrameUcelyDodavky::NastavZamceni()
{
    if (!FQue->Active())
        return;
    // Read-only belongs to the field, not to the row, so the lock has to be worked out again for
    // the row now current.
    const bool pevne = TKUctyUcelu::MaPevneSpinace(FQue->FieldByName(QStringLiteral("UD"))->AsString());
    for (const char* jmeno : PevneSpinace)
        FQue->FieldByName(QLatin1String(jmeno))->SetReadOnly(pevne);
}
