/*
 * Lays out the filter with the interface layers and the implementation state, and copies its
 * values to and from the parameters. The common controls come from FZaklad, whose form also takes
 * this frame's rows. The tick box governs whether the state's list is enabled, both after a click
 * and after parameters are shown.
 */
#include "visual/filters/TFrameFiltPanelSMSoucastka.h"

#include "nonvisual/filters/TDruhFiltruSM.h"
#include "nonvisual/model/TKFilterParams.h"
#include "visual/controls/KComboCiselnik.h"
#include "visual/filters/KPrvkyFiltru.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QVBoxLayout>

TFrameFiltPanelSMSoucastka::TFrameFiltPanelSMSoucastka(QWidget* parent)
    : TFrameFiltPanel(TDruhFiltruSM::Soucastka(), parent), FZaklad(this, QStringLiteral("Zodpovídá"), false),
      FKapiLog(CiselnikFiltru(QStringLiteral("KAPI_LOG"), this)),
      FKapiFyz(CiselnikFiltru(QStringLiteral("KAPI_FYZ"), this)),
      FStavBox(new QCheckBox(QStringLiteral("Stav Implementace"), this)),
      FStav(CiselnikFiltru(QStringLiteral("STAV_IMPLEME"), this))
{
    auto* layout = new QVBoxLayout(this);
    FZaklad.Udaje->addRow(QStringLiteral("Logická vrstva API"), FKapiLog);
    FZaklad.Udaje->addRow(QStringLiteral("Fyzická vrstva API"), FKapiFyz);
    FZaklad.Udaje->addRow(FStavBox);
    FZaklad.Udaje->addRow(FStav);
    layout->addLayout(FZaklad.Udaje);
    layout->addStretch();
    // Matches the box, which starts unticked.
    FStav->setEnabled(false);
    for (TKComboCiselnik* combo : {FKapiLog, FKapiFyz, FStav})
        connect(combo, &QComboBox::activated, this, &TFrameFiltPanelSMSoucastka::DoVisualToParams);
    connect(FStavBox, &QCheckBox::clicked, this, &TFrameFiltPanelSMSoucastka::ChBoxStavImplementClick);
    Dokonci();
}

// Pairs each list with its parameter for both directions, so the two loops cannot drift apart.
std::vector<std::pair<TKComboCiselnik*, QString>> TFrameFiltPanelSMSoucastka::Ciselniky() const
{
    return {{FKapiLog, QStringLiteral("KAPI_LOG")},
            {FKapiFyz, QStringLiteral("KAPI_FYZ")},
            {FStav, QStringLiteral("STAV_IMPLEMENT")}};
}

// The list is enabled or disabled first, then the change is passed on like that of any other
// control.
void TFrameFiltPanelSMSoucastka::ChBoxStavImplementClick()
{
    FStav->setEnabled(FStavBox->isChecked());
    DoVisualToParams();
}

void TFrameFiltPanelSMSoucastka::ParamsToVisual()
{
    TKFilterParams* params = GetParams();
    FZaklad.ParamsToVisual(*params);
    for (const auto& [combo, jmeno] : Ciselniky())
        if (const TKFilterParam* p = params->DejParam(jmeno))
            combo->SetHodnota(p->Value().toString());
    if (const TKFilterParam* p = params->DejParam(QStringLiteral("STAV_IMPLEMENT_CHECKED")))
        FStavBox->setChecked(p->Value().toBool());
    // setChecked does not raise clicked, so ChBoxStavImplementClick does not run here and the list
    // has to be matched to the box by hand.
    FStav->setEnabled(FStavBox->isChecked());
}

void TFrameFiltPanelSMSoucastka::VisualToParams()
{
    TKFilterParams* params = GetParams();
    FZaklad.VisualToParams(*params);
    // The state's key is written even while its list is disabled; STAV_IMPLEMENT_CHECKED tells
    // separately whether the box was ticked.
    for (const auto& [combo, jmeno] : Ciselniky())
        if (TKFilterParam* p = params->DejParam(jmeno))
            p->SetValue(KlicNeboStart(*combo, *p));
    if (TKFilterParam* p = params->DejParam(QStringLiteral("STAV_IMPLEMENT_CHECKED")))
        p->SetValue(FStavBox->isChecked());
}
