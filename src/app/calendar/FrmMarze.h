#pragma once

#include "app/calendar/model/DotazyDnesFinance.h"
#include "visual/forms/TKForm.h"

class TDataSet;
class TKLabel;

// "Hospodářský výsledek": the turnovers broken down into the margins of
// products and goods, the sales of services, other revenues and costs, and
// the net margin.
class TFormMarze : public TKForm {
    Q_OBJECT
public:
    explicit TFormMarze(QWidget* owner);

    // From the turnovers' rows (DRUH_UROZS, TYP_RV_UROZS, VYNOSY_UROZS,
    // CASTKA_MD, CASTKA_DAL); the set's controls are off for the walk.
    void SpoctiMarze(TDataSet& obraty);
    void Zobraz(const TMarze& marze);
    // The value of a row, by its caption.
    QString Hodnota(const QString& titulek) const;

private:
    std::vector<std::pair<QString, TKLabel*>> FHodnoty;
};
