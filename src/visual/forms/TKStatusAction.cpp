/*
 * Holds the status values in one action per application context. The setters store a value and go
 * through Zmeneno, which executes the action so that the bus can offer it to a target.
 */
#include "visual/forms/TKStatusAction.h"

#include "platform/AppContext.h"
#include "visual/forms/TKActionBus.h"

#include <QDate>

TKStatusAction::TKStatusAction(TComponent* owner) : TBasicAction(owner) {}

TKStatusAction& TKStatusAction::Globalni()
{
    TAppContext& context = TAppContext::Current();
    if (auto* akce = context.Find<TKStatusAction>())
        return *akce;
    return context.Set(std::make_unique<TKStatusAction>());
}

void TKStatusAction::SetText(const QString& value)
{
    // An equal value stops here, so repeating a hint does not run the targets again.
    if (FTextHint == value)
        return;
    FTextHint = value;
    Zmeneno();
}

void TKStatusAction::SetLogName(const QString& value)
{
    if (FLogName == value)
        return;
    FLogName = value;
    Zmeneno();
}

// Always stored and executed: an editor that gains the focus re-announces
// its state.
void TKStatusAction::SetEditState(TEditState value)
{
    FEditState = value;
    Zmeneno();
}

void TKStatusAction::SetPocetKurzoru(int value)
{
    if (FPocetKurzoru == value)
        return;
    FPocetKurzoru = value;
    Zmeneno();
}

void TKStatusAction::Zmeneno()
{
    if (FSpoustetPriZmene)
        Execute();
}

bool TKStatusAction::Execute()
{
    // The base's result is dropped; the caller learns only what the bus returned.
    TBasicAction::Execute();
    return TKActionBus::Current().Nabidni(this);
}

QString DejDatumDenMesic()
{
    const QDate dnes = QDate::currentDate();
    // No zero padding: 5 March gives "5.3.".
    return QStringLiteral("%1.%2.").arg(dnes.day()).arg(dnes.month());
}
