#pragma once

#include "platform/DateUtils.h"
#include "platform/data/TParams.h"

#include <QString>
#include <QVariant>
#include <functional>

// How a filter parameter gets its start value.
enum class TInitValue {
    fivLoaded,             // the stored start value
    fivCurrDate,           // the workstation's date
    fivCurrLumraDate,      // the system date of the logged-in user
    fivCurrLumraTimeStamp, // the system timestamp of the logged-in user
    fivUnchecked,          // a check box cleared (0)
    fivChecked,            // a check box ticked (1)
    fivGrayed,             // a check box undecided (2)
};

class TKFilterParams;

// One choice of a filter panel: its current value, the value a reset
// returns to and the value a cancel returns to.
class TKFilterParam : public TParam {
public:
    explicit TKFilterParam(TKFilterParams* collection = nullptr);

    QVariant ValueStart() const { return FValueStart; }
    void SetValueStart(const QVariant& value) { FValueStart = value; }
    QVariant ValueBackup() const { return FValueBackup; }
    void SetValueBackup(const QVariant& value) { FValueBackup = value; }
    TInitValue InitValueStart() const { return FInitValueStart; }
    void SetInitValueStart(TInitValue value) { FInitValueStart = value; }
    // Whether the values belong into the stored form: only a stored start
    // value does; computed ones are made anew on every run.
    bool HodnotyUkladany() const { return FInitValueStart == TInitValue::fivLoaded; }

    // Computes the start value from InitValueStart.
    void PripravStart();
    // Whole days both ways.
    TDateTime GetAsDate() const;
    void SetAsDate(TDateTime value);
    // A three-state check box: 0 unchecked, 1 checked, 2 grayed.
    quint8 GetAsBool() const;
    void SetAsBool(quint8 value);

    void Assign(const TPersistent* source) override;

private:
    QVariant FValueStart;
    QVariant FValueBackup;
    TInitValue FInitValueStart = TInitValue::fivLoaded;
};

// The parameters of a filter panel. Its bulk operations ignore calls made
// while one of them runs (from their own events, say).
class TKFilterParams : public TParams {
public:
    TKFilterParams();
    ~TKFilterParams() override;

    // Adds a parameter of the name.
    TKFilterParam* PridejParam(const QString& name);
    // The parameter of the name (case ignored), null when there is none.
    TKFilterParam* DejParam(const QString& name) const;
    TKFilterParam* Param(int index) const;

    void ObnovStart();
    void ZalohujHodnoty();
    void ObnovZalohu();

    std::function<void(TKFilterParams* params)> OnObnovenoStart;
    std::function<void(TKFilterParams* params)> OnObnovenaZaloha;

private:
    enum TStav { sKlid, sObnovaZalohy, sZalohovani, sObnovaStartu };
    void Hromadne(TStav stav, const std::function<void(TKFilterParam&)>& krok,
        const std::function<void(TKFilterParams*)>& udalost);

    TStav FStav = sKlid;
};
