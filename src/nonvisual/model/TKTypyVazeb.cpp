#include "nonvisual/model/TKTypyVazeb.h"

#include "nonvisual/model/KModelData.h"

TKTypyVazeb::TKTypyVazeb(TComponent* owner) : TComponent(owner)
{
    SetName(QStringLiteral("TypyVazeb"));
}

TKTypyVazeb::~TKTypyVazeb() = default;

void TKTypyVazeb::Nacti()
{
    TKCteni cteni(FConnection, QStringLiteral("SELECT * from TROLES"));
    for (TSQLQuovaDataSet& data = cteni.Data(); !data.Eof(); data.Next()) {
        auto typ = std::make_unique<TKTypVazby>();
        typ->IdRoles = SloupecInt(data, "ID_ROLES");
        typ->TridaA = SloupecText(data, "TRIDA_A_ROLES");
        typ->TridaB = SloupecText(data, "TRIDA_B_ROLES");
        typ->Nazev = SloupecText(data, "NAZEV_ROLES");
        typ->NazevA = SloupecText(data, "NAZEV_A_ROLES");
        typ->NazevB = SloupecText(data, "NAZEV_B_ROLES");
        typ->Systemova = SloupecBool(data, "SYSTEM_ROLES");
        typ->Kod = SloupecText(data, "KOD_ROLES");
        typ->SRozsirenim = typ->Kod == QLatin1String("OZA") || typ->Kod == QLatin1String("AVI");
        typ->StranaKontrolyData = SloupecZnak(data, "DT_CONTROL_SIDE_ROLES");
        typ->DrzetElAdr = SloupecBool(data, "KEEP_ELADR_ROLES");
        ++FPocetTypu;
        FTypy.push_back(std::move(typ));
    }
}

TKTypVazby* TKTypyVazeb::DejTypVazby(int idRoles) const
{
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
    const TKTypVazby* typ = DejTypVazby(idRoles);
    return typ ? typ->Nazev : QString();
}
