#include "visual/style/KBarvy.h"

#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKUserLumra.h"

#include <QPalette>
#include <QWidget>

namespace {

// Defaults of the four colours as the user object starts with them; the
// focus a soft yellow, not a glaring full one.
constexpr quint32 Editable = 0xFFFFFF;
constexpr quint32 FocusEditable = 0xCCFFFF;
constexpr quint32 NonEdit = 0xDFDFDF;
constexpr quint32 FocusNonEdit = 0xFFFBF0;
// A light rose, apart from all four.
constexpr quint32 PovinnePrazdne = 0xE6E6FF;

quint32 CisloBarvy(const TKStavPole& stav)
{
    const auto* user = dynamic_cast<const TKUserLumra*>(DejUzivatele());
    if (stav.Editovatelne) {
        if (stav.Fokus)
            return user ? user->BarvaFocusEditable() : FocusEditable;
        if (stav.Povinne)
            return PovinnePrazdne;
        return user ? user->BarvaEditable() : Editable;
    }
    if (stav.Fokus)
        return user ? user->BarvaFocusNonEdit() : FocusNonEdit;
    return user ? user->BarvaNonEdit() : NonEdit;
}

} // namespace

QColor BarvaZCisla(quint32 bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

QColor DejBarvuPole(const TKStavPole& stav)
{
    return BarvaZCisla(CisloBarvy(stav));
}

void NastavBarvuPole(QWidget* control, const TKStavPole& stav)
{
    if (!control)
        return;
    const QColor barva = DejBarvuPole(stav);
    QPalette paleta = control->palette();
    if (paleta.color(QPalette::Base) == barva)
        return;
    paleta.setColor(QPalette::Base, barva);
    control->setPalette(paleta);
}
