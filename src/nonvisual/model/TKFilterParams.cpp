/*
 * Keeps for each filter parameter a current, a start and a backup value and moves them in bulk.
 * PripravStart computes a start value, and ObnovStart later copies it into the current one, so a
 * computed start has to be prepared before the reset. ZalohujHodnoty likewise has to come before
 * ObnovZalohu. The three bulk operations share Hromadne, whose state keeps them from nesting.
 */
#include "nonvisual/model/TKFilterParams.h"

#include "nonvisual/framework/TKBaseUser.h"
#include "nonvisual/framework/TKSQLConnection.h"


namespace {

QVariant Zaskrtnuti(quint8 stav)
{
    // Keeps the variant's type quint8; a bare number would be promoted to int.
    return QVariant::fromValue<quint8>(stav);
}

// The system's date and time come from the user of the global session; the
// workstation's clock only stands in without one.
TDateTime SystemovyCas(bool jenDatum)
{
    if (TKBaseUser* user = DejUzivatele())
        return jenDatum ? user->CurrLumraDate() : user->CurrLumraTimeStamp();
    return jenDatum ? Date() : Now();
}

} // namespace

TKFilterParam::TKFilterParam(TKFilterParams* collection) : TParam(collection) {}

void TKFilterParam::PripravStart()
{
    switch (FInitValueStart) {
    case TInitValue::fivLoaded:
        // A start value never set becomes a string variant; a stored one stays untouched.
        if (FValueStart.isNull())
            FValueStart = QString();
        break;
    case TInitValue::fivCurrDate:
        FValueStart = Date();
        break;
    case TInitValue::fivCurrLumraDate:
        FValueStart = SystemovyCas(true);
        break;
    case TInitValue::fivCurrLumraTimeStamp:
        FValueStart = SystemovyCas(false);
        break;
    case TInitValue::fivUnchecked:
        FValueStart = Zaskrtnuti(0);
        break;
    case TInitValue::fivChecked:
        FValueStart = Zaskrtnuti(1);
        break;
    case TInitValue::fivGrayed:
        FValueStart = Zaskrtnuti(2);
        break;
    }
}

TDateTime TKFilterParam::GetAsDate() const
{
    // The value is read as a day number with the time as its fraction, which DateOf drops:
    // 45000.75 gives day 45000.
    return DateOf(Value().toDouble());
}

void TKFilterParam::SetAsDate(TDateTime value)
{
    SetValue(DateOf(value));
}

quint8 TKFilterParam::GetAsBool() const
{
    // Just the low byte is kept, and a value that is no number reads as 0, unchecked.
    return quint8(Value().toLongLong() & 0xFF);
}

void TKFilterParam::SetAsBool(quint8 value)
{
    SetValue(Zaskrtnuti(value));
}

void TKFilterParam::Assign(const TPersistent* source)
{
    TParam::Assign(source);
    // A source that is a plain TParam has no start or backup, so the target keeps its own.
    if (const auto* param = dynamic_cast<const TKFilterParam*>(source)) {
        FValueStart = param->FValueStart;
        FValueBackup = param->FValueBackup;
        FInitValueStart = param->FInitValueStart;
    }
}

TKFilterParams::TKFilterParams() = default;

TKFilterParams::~TKFilterParams() = default;

TKFilterParam* TKFilterParams::PridejParam(const QString& name)
{
    auto param = std::make_unique<TKFilterParam>(this);
    param->SetName(name);
    // Taken before the move, which leaves the unique pointer empty.
    TKFilterParam* pridany = param.get();
    AddParam(std::move(param));
    return pridany;
}

TKFilterParam* TKFilterParams::DejParam(const QString& name) const
{
    return dynamic_cast<TKFilterParam*>(FindParam(name));
}

TKFilterParam* TKFilterParams::Param(int index) const
{
    return dynamic_cast<TKFilterParam*>(Items(index));
}

void TKFilterParams::ObnovStart()
{
    Hromadne(sObnovaStartu, [](TKFilterParam& p) { p.SetValue(p.ValueStart()); }, OnObnovenoStart);
}

void TKFilterParams::ZalohujHodnoty()
{
    Hromadne(sZalohovani, [](TKFilterParam& p) { p.SetValueBackup(p.Value()); }, nullptr);
}

void TKFilterParams::ObnovZalohu()
{
    Hromadne(sObnovaZalohy, [](TKFilterParam& p) { p.SetValue(p.ValueBackup()); }, OnObnovenaZaloha);
}

void TKFilterParams::Hromadne(TStav stav, const std::function<void(TKFilterParam&)>& krok,
    const std::function<void(TKFilterParams*)>& udalost)
{
    // A call from a step or an event of a running operation ends here, without changing values or
    // raising its event.
    if (FStav != sKlid)
        return;
    FStav = stav;
    try {
        for (int i = 0; i < Count(); ++i) {
            if (TKFilterParam* p = Param(i))
                krok(*p);
        }
        // Raised once after the last parameter, with the state still set, so a handler sees all
        // the new values but cannot start another bulk operation.
        if (udalost)
            udalost(this);
    } catch (...) {
        // Without this reset, one exception would leave every later bulk call ignored.
        FStav = sKlid;
        throw;
    }
    FStav = sKlid;
}
