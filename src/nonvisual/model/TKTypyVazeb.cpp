/*
 * Loads the relation types from TROLES into memory and answers lookups by role number or by
 * position. The public Nacti hands the private one to NactiRadky as the row reader, which appends
 * one object per row. The list owns the objects, so the pointers it returns live as long as the
 * list does.
 */
#include "nonvisual/model/TKTypyVazeb.h"

TKTypyVazeb::TKTypyVazeb(TComponent* owner) : TComponent(owner)
{
    SetName(QStringLiteral("TypyVazeb"));
}

TKTypyVazeb::~TKTypyVazeb() = default;

QString TKTypyVazeb::Select()
{
    return QStringLiteral("SELECT * from TROLES");
}

void TKTypyVazeb::Nacti(const TRadkyBokem& bokem)
{
    NactiRadky(FConnection, Select(), bokem, [this](TKRadky& radky) { Nacti(radky); });
}

void TKTypyVazeb::Nacti(TKRadky& radky)
{
    for (; !radky.Eof(); radky.Next()) {
        auto typ = std::make_unique<TKTypVazby>();
        typ->IdRoles = radky.Cislo("ID_ROLES");
        typ->TridaA = radky.Text("TRIDA_A_ROLES");
        typ->TridaB = radky.Text("TRIDA_B_ROLES");
        typ->Nazev = radky.Text("NAZEV_ROLES");
        typ->NazevA = radky.Text("NAZEV_A_ROLES");
        typ->NazevB = radky.Text("NAZEV_B_ROLES");
        typ->Systemova = radky.Ano("SYSTEM_ROLES");
        typ->Kod = radky.Text("KOD_ROLES");
        // This is not read from the table: it follows from the code, and only OZA and AVI set it.
        typ->SRozsirenim = typ->Kod == QLatin1String("OZA") || typ->Kod == QLatin1String("AVI");
        typ->StranaKontrolyData = radky.Znak("DT_CONTROL_SIDE_ROLES");
        typ->DrzetElAdr = radky.Ano("KEEP_ELADR_ROLES");
        ++FPocetTypu;
        FTypy.push_back(std::move(typ));
    }
}

TKTypVazby* TKTypyVazeb::DejTypVazby(int idRoles) const
{
    // A plain search from the front: if the types were appended twice, the first load's object is
    // found.
    for (const auto& typ : FTypy)
        if (typ->IdRoles == idRoles)
            return typ.get();
    return nullptr;
}

TKTypVazby* TKTypyVazeb::DejTypIndex(int index) const
{
    return index >= 0 && index < int(FTypy.size()) ? FTypy[size_t(index)].get() : nullptr;
}

QString TKTypyVazeb::DejNazev(int idRoles) const
{
    // An unknown role number gives an empty name, not an error.
    const TKTypVazby* typ = DejTypVazby(idRoles);
    return typ ? typ->Nazev : QString();
}
