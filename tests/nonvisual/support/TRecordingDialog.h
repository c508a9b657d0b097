#pragma once

#include "nonvisual/framework/TKBaseDialog.h"

#include <QStringList>

// The user's message dialog for tests: records what the user was told and
// answers warnings with a preset result.
class TRecordingDialog : public TKBaseDialog {
public:
    using TKBaseDialog::TKBaseDialog;

    qint16 MsgInfo(const QString& zprava, const QString&, qint32, qint32, kve_Vaznost, const QString&) override
    {
        Informace << zprava;
        return 1;
    }
    qint16 MsgError(const QString& zprava, const QString&, qint32, kve_Vaznost, const QString&) override
    {
        Chyby << zprava;
        return 1;
    }
    qint16 MsgWarning(const QString& zprava, const QString&, qint32, kve_Vaznost, const QString&) override
    {
        Varovani << zprava;
        return OdpovedVarovani;
    }

    QStringList Informace;
    QStringList Chyby;
    QStringList Varovani;
    qint16 OdpovedVarovani = 7;
};
