#include "visual/forms/TKActionBus.h"

#include "platform/AppContext.h"
#include "visual/forms/KStavOken.h"
#include "visual/forms/TKForm.h"

IKActionTarget::~IKActionTarget() = default;

TKActionBus& TKActionBus::Current()
{
    TAppContext& context = TAppContext::Current();
    if (auto* bus = context.Find<TKActionBus>())
        return *bus;
    return context.Set(std::make_unique<TKActionBus>());
}

void TKActionBus::Registruj(QWidget* okno)
{
    if (okno && !FOkna.contains(okno))
        FOkna << okno;
}

void TKActionBus::Odregistruj(QWidget* okno)
{
    FOkna.removeAll(okno);
}

bool TKActionBus::Nabidni(TBasicAction* action, TRozsah rozsah)
{
    const TKStavOken& stav = TKStavOken::Current();
    TKForm* aktivni = stav.PosledniAktivni();
    if (aktivni && NabidniOknu(aktivni, action))
        return true;
    if (rozsah == rAktivniFormular)
        return false;
    // A copy: a target may open or close windows.
    const std::vector<TKForm*> formulare = stav.Formulare();
    for (TKForm* form : formulare)
        if (form != aktivni && NabidniOknu(form, action))
            return true;
    const QList<QPointer<QWidget>> okna = FOkna;
    for (const QPointer<QWidget>& okno : okna)
        if (okno && NabidniOknu(okno, action))
            return true;
    return false;
}

// The window itself, then its widgets depth first in creation order.
bool TKActionBus::NabidniOknu(QWidget* okno, TBasicAction* action)
{
    if (auto* cil = dynamic_cast<IKActionTarget*>(okno); cil && cil->ExecuteAction(action))
        return true;
    // A target may close widgets that are still to come.
    QList<QPointer<QWidget>> widgety;
    for (QWidget* widget : okno->findChildren<QWidget*>())
        widgety << widget;
    for (const QPointer<QWidget>& widget : widgety)
        if (auto* cil = dynamic_cast<IKActionTarget*>(widget.data()); cil && cil->ExecuteAction(action))
            return true;
    return false;
}
