#pragma once

#include "platform/DateUtils.h"
#include "visual/filters/TKXFilterBar.h"

#include <functional>

class QCheckBox;
class QComboBox;

// The quick bar of the general filter: the date kind and an interval back
// from today, awaited answers and own objects. It takes the first dock row.
class TKXFilterBarObecny : public TKXFilterBar {
    Q_OBJECT
public:
    explicit TKXFilterBarObecny(QWidget* parent = nullptr);

    QComboBox* ComboDatum() const { return FComboDatum; }
    QComboBox* ComboDatumInt() const { return FComboDatumInt; }
    QCheckBox* CheckOdezva() const { return FCheckOdezva; }
    QCheckBox* CheckPouzeVlastni() const { return FCheckPouzeVlastni; }

    // Today, and the current accounting period (none: both 0); the session's
    // unless set.
    std::function<TDateTime()> Dnes;
    std::function<std::pair<TDateTime, TDateTime>()> UcetniObdobi;

    // The start of an interval item counted back from today (0 for none).
    TDateTime ZacatekIntervalu(int polozka) const;

protected:
    void VytvorPolozky() override;
    void ParamsToVisual() override;
    void VisualToParams() override;

private:
    QCheckBox* PridejZaskrtavatko(const QString& popisek, const QString& jmeno);
    void ComboDatumClick();
    void ComboDatumIntClick();
    int IntervalDat(TDateTime od, TDateTime do_) const;

    QComboBox* FComboDatum = nullptr;
    QComboBox* FComboDatumInt = nullptr;
    QCheckBox* FCheckOdezva = nullptr;
    QCheckBox* FCheckPouzeVlastni = nullptr;
};
