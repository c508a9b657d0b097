/*
 * Holds a list's condition with its description, and a variant that adds full-text words and the
 * place to look for them. Setters compare first and call OnChange only for a real change, by which
 * time the fields already hold their new values. The full-text variant shares the base's condition
 * and description fields and drops the description only when neither condition nor words remain.
 */
#include "nonvisual/model/TKFilter.h"

namespace {

const QString SpojkaVyrazu = QStringLiteral("\r\nand\r\n");
const QString SpojkaPopisu = QStringLiteral("\r\n a zároveň \r\n");

} // namespace

TKFilter::TKFilter() = default;

TKFilter::~TKFilter() = default;

void TKFilter::SetVyraz(const QString& value)
{
    if (value == FVyraz)
        return;
    FVyraz = value;
    if (FVyraz.isEmpty())
        FPopis.clear();
    DoChange();
}

void TKFilter::Vymaz(bool notify)
{
    const bool bylVyraz = !FVyraz.isEmpty();
    FVyraz.clear();
    FPopis.clear();
    if (bylVyraz && notify)
        DoChange();
}

bool TKFilter::JePrazdny() const
{
    return FVyraz.isEmpty();
}

bool TKFilter::JePrazdny(const TKFilter* filter)
{
    return !filter || filter->JePrazdny();
}

void TKFilter::PridejVyraz(const QString& vyraz, const QString& popis)
{
    if (vyraz.isEmpty())
        return;
    const bool prvni = FVyraz.isEmpty();
    // Each piece gets its own parentheses, so an "or" inside it cannot mix with the joining "and":
    // adding A=1 and then B=2 to an empty filter gives (A=1), and, (B=2) on three lines.
    FVyraz += (prvni ? QString() : SpojkaVyrazu) + QLatin1Char('(') + vyraz + QLatin1Char(')');
    FPopis += (prvni ? QString() : SpojkaPopisu) + popis;
}

void TKFilter::AssignTo(TPersistent* dest) const
{
    auto* cil = dynamic_cast<TKFilter*>(dest);
    if (!cil) {
        TPersistent::AssignTo(dest);
        return;
    }
    // The description goes first because SetVyraz may call OnChange, whose handler then sees both
    // parts new. With an equal condition only the description is copied, without a notice.
    cil->FPopis = FPopis;
    cil->SetVyraz(FVyraz);
}

void TKFilter::DoChange()
{
    if (OnChange)
        OnChange(this);
}

TKFilterFullText::TKFilterFullText() = default;

TKFilterFullText::~TKFilterFullText() = default;

void TKFilterFullText::SetVyraz(const QString& value)
{
    if (value == Vyraz())
        return;
    FVyraz = value;
    if (FVyraz.isEmpty() && FSlova.isEmpty())
        FPopis.clear();
    DoChange();
}

void TKFilterFullText::SetSlova(const QString& value)
{
    if (value == FSlova)
        return;
    FSlova = value;
    if (FVyraz.isEmpty() && FSlova.isEmpty())
        FPopis.clear();
    DoChange();
}

void TKFilterFullText::SetKde(quint8 value)
{
    if (value == FKde)
        return;
    FKde = value;
    if (!FSlova.isEmpty())
        DoChange();
}

void TKFilterFullText::Vymaz(bool notify)
{
    // Taken before the clearing, which would otherwise hide that there was something to report.
    const bool bylObsah = !FVyraz.isEmpty() || !FSlova.isEmpty();
    FVyraz.clear();
    FPopis.clear();
    FSlova.clear();
    if (bylObsah && notify)
        DoChange();
}

bool TKFilterFullText::JePrazdny() const
{
    return FVyraz.isEmpty() && FSlova.isEmpty();
}

// Copies without the setters' notices, so that the target's owner hears of
// the whole change once.
void TKFilterFullText::AssignTo(TPersistent* dest) const
{
    auto* cil = dynamic_cast<TKFilter*>(dest);
    if (!cil) {
        TPersistent::AssignTo(dest);
        return;
    }
    // Compared before the target is overwritten; a plain TKFilter target gets just the condition
    // and description.
    bool zmena = cil->FVyraz != FVyraz;
    cil->FPopis = FPopis;
    cil->FVyraz = FVyraz;
    if (auto* cilFt = dynamic_cast<TKFilterFullText*>(dest)) {
        // A different place counts only when the source has words: without them, going from 0 to 1
        // is copied but raises no notice by itself.
        zmena = zmena || cilFt->FSlova != FSlova || (!FSlova.isEmpty() && cilFt->FKde != FKde);
        cilFt->FSlova = FSlova;
        cilFt->FKde = FKde;
    }
    if (zmena)
        cil->DoChange();
}
