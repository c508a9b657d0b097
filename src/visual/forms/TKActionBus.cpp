#include "visual/forms/TKActionBus.h"

#include "platform/AppContext.h"
#include "visual/forms/KStavOken.h"
#include "visual/forms/TKForm.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Every target alive; not owned. Kept past the end of the program's
// statics, since a widget may outlive them.
std::vector<IKActionTarget*>& ZiveCile()
{
    static auto* cile = new std::vector<IKActionTarget*>;
    return *cile;
}

// The child indexes from the window down to the object; empty when the
// object is not the window's descendant.
std::vector<qsizetype> CestaOdOkna(const QObject* objekt, const QWidget* okno)
{
    std::vector<qsizetype> cesta;
    for (const QObject* rodic = objekt->parent(); rodic; objekt = rodic, rodic = rodic->parent()) {
        cesta.push_back(rodic->children().indexOf(objekt));
        if (rodic == okno) {
            std::reverse(cesta.begin(), cesta.end());
            return cesta;
        }
    }
    return {};
}

} // namespace

IKActionTarget::IKActionTarget()
{
    ZiveCile().push_back(this);
}

IKActionTarget::~IKActionTarget()
{
    std::erase(ZiveCile(), this);
}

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
    for (const QPointer<QWidget>& widget : CileOkna(okno))
        if (auto* cil = dynamic_cast<IKActionTarget*>(widget.data()); cil && cil->ExecuteAction(action))
            return true;
    return false;
}

QList<QPointer<QWidget>> TKActionBus::CileOkna(const QWidget* okno)
{
    std::vector<std::pair<std::vector<qsizetype>, QWidget*>> cile;
    for (IKActionTarget* cil : ZiveCile())
        if (auto* widget = dynamic_cast<QWidget*>(cil))
            if (std::vector<qsizetype> cesta = CestaOdOkna(widget, okno); !cesta.empty())
                cile.emplace_back(std::move(cesta), widget);
    std::sort(cile.begin(), cile.end());
    QList<QPointer<QWidget>> widgety;
    for (const auto& [cesta, widget] : cile)
        widgety << widget;
    return widgety;
}
