#include "visual/controls/KComboEtapyTridy.h"

#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/KEtapyProcesu.h"
#include "platform/AppContext.h"
#include "platform/UserInteraction.h"
#include "platform/data/TField.h"
#include "visual/controls/KHodnotyPoli.h"
#include "visual/controls/KPanely.h"

TKComboEtapyTridy::TKComboEtapyTridy(QWidget* parent) : TKLookupCombo(parent) {}

void TKComboEtapyTridy::SetStyle(TComboBoxStyle)
{
    TKLookupCombo::SetStyle(csDropDownList);
}

void TKComboEtapyTridy::Loaded()
{
    NaplnData();
    SetStyle(csDropDownList);
}

void TKComboEtapyTridy::SetDatabase(TKSQLConnection* value)
{
    FDatabase = value;
    NaplnData();
}

void TKComboEtapyTridy::SetKodTridy(const QString& value)
{
    if (value == FKodTridy)
        return;
    FKodTridy = value;
    NaplnData();
}

void TKComboEtapyTridy::SetIdProces(const QString& value)
{
    if (value == FIdProces)
        return;
    FIdProces = value;
    NaplnData();
}

void TKComboEtapyTridy::NaplnData()
{
    if (!FDatabase || FKodTridy.isEmpty() || !FDatabase->Connected())
        return;
    clear();
    if (!FPovinnyUdaj)
        PridejPolozku(QStringLiteral("0"), QStringLiteral("<cokoliv>"));
    int vybrany = -1;
    for (const TEtapa& etapa : EtapyProcesu(*FDatabase, FDruh, FKodTridy, FIdProces)) {
        PridejPolozku(etapa.Id, etapa.Nazev);
        if (etapa.Id == FIdAktual && vybrany < 0)
            vybrany = count() - 1;
    }
    VyberTise(vybrany < 0 && count() > 0 ? 0 : vybrany);
    FIdAktual = Hodnota();
}

void TKComboEtapyTridy::Click()
{
    if (currentIndex() >= 0)
        FIdAktual = Hodnota();
    TKLookupCombo::Click();
}

void TKComboEtapyTridy::SetIdAktual(const QString& value)
{
    if (value.isEmpty() || value == PrazdneCislo) {
        VyberTise(-1);
        FIdAktual.clear();
        return;
    }
    const int index = findData(value);
    if (index < 0) {
        TAppContext::Current().UserInteraction().ShowMessage(QStringLiteral("TKComboEtapyTridy.SetIdAktual: Hodnota ") +
                                                             value + QStringLiteral(" nenalezena"));
        return;
    }
    VyberTise(index);
    FIdAktual = value;
    TKLookupCombo::Click();
}

// A failing statement is reported and gives the moment of asking.
TDateTime TKComboEtapyTridy::Termin(const std::function<TDateTime(TKSQLConnection&, TDateTime)>& konec,
                                    const QString& rutina)
{
    const TDateTime ted = Now();
    if (!FDatabase)
        return ted;
    try {
        return konec(*FDatabase, ted);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, rutina);
        return ted;
    }
}

TDateTime TKComboEtapyTridy::DfltEndStage()
{
    return Termin([this](TKSQLConnection& s, TDateTime ted) { return KonecEtapy(s, FDruh, FIdAktual, FIdProces, ted); },
                  QStringLiteral("GetDfltEndStage"));
}

TDateTime TKComboEtapyTridy::DfltEndProces()
{
    if (FDruh != k_ScenareProcesu)
        return Now();
    return Termin([this](TKSQLConnection& s, TDateTime ted) { return KonecProcesu(s, FIdAktual, ted); },
                  QStringLiteral("GetDfltEndProces"));
}

void TKComboEtapyTridy::mouseDoubleClickEvent(QMouseEvent* event)
{
    TKLookupCombo::mouseDoubleClickEvent(event);
    if (OnDblClick)
        OnDblClick(this);
    else
        PredejDvojklikVys(this, TKPravidloDvojkliku::Memo);
}
