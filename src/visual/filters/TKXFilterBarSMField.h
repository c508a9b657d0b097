#pragma once

#include "visual/filters/TKXFilterBarSmlouva.h"

class QComboBox;

// The quick bar of the system model's fields: mandatory, logged, with a
// default value, approved, and the data type.
class TKXFilterBarSMField : public TKXFilterBarZaskrtnuti {
    Q_OBJECT
public:
    explicit TKXFilterBarSMField(QWidget* parent = nullptr);

    QComboBox* ComboDatTyp() const { return FDatTyp; }
    // The data types once; a failure is told and leaves the rows read.
    void NaplnComboDatTyp();

protected:
    void PridejDalsiPolozky() override;
    void ParamsToVisual() override;
    void VisualToParams() override;

private:
    QComboBox* FDatTyp = nullptr;
};
