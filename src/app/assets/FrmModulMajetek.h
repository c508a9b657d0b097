#pragma once

#include "app/shell/modules/FrmModulAgendy.h"

#include <functional>

class TKRadioButtonDialog;

// The fixed assets module ("MAJ"): the items and the assets (the
// all-documents root lists them) beside the shared roots; new assets and
// objects, the inventories and depreciation overviews in its print menu,
// the two depreciation runs of the current period for accounting
// administrators and the group coefficients.
class TFormModulMajetek : public TFormModulAgendy {
    Q_OBJECT
public:
    explicit TFormModulMajetek(QWidget* owner);

    QAction* KActQueInsMajetek() const { return FInsMajetek; }
    QAction* KActQueInsPredmet() const { return FInsPredmet; }
    QMenu* SubMnGenerovaniOdpisu() const { return FSubMnOdpisy; }
    QAction* ActGenOdpUcetni() const { return FGenUcetni; }
    QAction* ActGenOdpDanove() const { return FGenDanove; }
    QAction* KActKoeficientySkupin() const { return FKoeficienty; }

    // The choice of a run ("R" or "E"); unset, the radio dialog asks.
    std::function<bool(TKRadioButtonDialog& dialog)> OnVolbaOdpisu;

    void ActGenOdpUcetniExecute();
    void ActGenOdpDanoveExecute();
    void KActKoeficientySkupinExecute();

private:
    // The run's choice for the period, "" when cancelled.
    QString VolbaOdpisu(const QString& titulek, const QString& text);
    QString NazevObdobi() const;

    QAction* FInsMajetek = nullptr;
    QAction* FInsPredmet = nullptr;
    QMenu* FSubMnOdpisy = nullptr;
    QAction* FGenUcetni = nullptr;
    QAction* FGenDanove = nullptr;
    QAction* FKoeficienty = nullptr;
};
