/*
 * Gives programs without windows a dialog that only keeps the state of the last message and
 * answers with constants, so calling code needs no branch for them. The constructor builds the
 * object record before calling Reset, because Reset clears that record.
 */
#include "nonvisual/framework/TKBaseDialog.h"

TKBaseDialog::TKBaseDialog(TComponent* owner) : TComponent(owner), FObjekt(std::make_unique<TKBaseDatObjekt>())
{
    Reset();
}

TKBaseDialog::~TKBaseDialog() = default;

void TKBaseDialog::SetConnection(TKSQLConnection* session)
{
    FConnection = session;
}

void TKBaseDialog::Uloz() {}

void TKBaseDialog::Zobraz() {}

qint16 TKBaseDialog::MsgInfo(const QString&, const QString&, qint32, qint32, kve_Vaznost, const QString&)
{
    return 0;
}

qint16 TKBaseDialog::MsgConfirm(const QString&, const QString&, qint32, qint32, kve_Vaznost, const QString&)
{
    return 0;
}

qint16 TKBaseDialog::MsgWarning(const QString&, const QString&, qint32, kve_Vaznost, const QString&)
{
    return 0;
}

qint16 TKBaseDialog::MsgError(const QString&, const QString&, qint32, kve_Vaznost, const QString&)
{
    return 0;
}

int TKBaseDialog::DlgListChoice(const QStringList&, const QString&, bool, const QString&)
{
    return -1;
}

bool TKBaseDialog::DefiniceExportu(const QString&)
{
    return true;
}

void TKBaseDialog::Reset()
{
    FVaznost = kve_0;
    FText.clear();
    FRoutine.clear();
    FVysledek = 0;
    FHodnota = 0;
    FDruh = 2;
    // The record is emptied in place and not replaced, so a reference taken earlier from Objekt()
    // stays valid; NastavObjekt keeps to this as well.
    FObjekt->Clear();
}

void TKBaseDialog::NastavObjekt(const TKBaseDatObjekt* objekt)
{
    if (objekt)
        FObjekt->Assign(objekt);
    else
        FObjekt->Clear();
}
