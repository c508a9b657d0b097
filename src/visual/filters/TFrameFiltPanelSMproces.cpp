/*
 * Lays out the process filter and copies its values to and from the parameters. FZaklad supplies
 * the common controls and the form, to which the process kind and the critical box are added. User
 * changes go to DoVisualToParams, while ParamsToVisual and VisualToParams handle the common values
 * first and then KRITICKY and DRUH.
 */
#include "visual/filters/TFrameFiltPanelSMproces.h"

#include "nonvisual/filters/TDruhFiltruSM.h"
#include "nonvisual/model/TKFilterParams.h"
#include "visual/controls/KComboCiselnik.h"
#include "visual/filters/KPrvkyFiltru.h"
#include "visual/filters/TKXFilterBarSmlouva.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QVBoxLayout>

TFrameFiltPanelSMproces::TFrameFiltPanelSMproces(QWidget* parent)
    : TFrameFiltPanel(TDruhFiltruSM::Proces(), parent),
      FZaklad(this, QStringLiteral("Odpověd.osoba za objekt"), true),
      FDruh(CiselnikFiltru(QStringLiteral("DRUHSMPROC"), this)),
      FKriticky(TristavovyBox(QStringLiteral("Kritický (scénář)"), this))
{
    auto* layout = new QVBoxLayout(this);
    FZaklad.Udaje->addRow(QStringLiteral("Druh procesu"), FDruh);
    FZaklad.Udaje->addRow(FKriticky);
    layout->addLayout(FZaklad.Udaje);
    layout->addStretch();
    // Both signals answer the user only, so values set by ParamsToVisual do not start a write.
    connect(FDruh, &QComboBox::activated, this, &TFrameFiltPanelSMproces::DoVisualToParams);
    connect(FKriticky, &QCheckBox::clicked, this, &TFrameFiltPanelSMproces::DoVisualToParams);
    Dokonci();
}

void TFrameFiltPanelSMproces::ParamsToVisual()
{
    TKFilterParams* params = GetParams();
    FZaklad.ParamsToVisual(*params);
    // StavBoxu here and StavParametru in VisualToParams convert opposite ways and have to be
    // changed together. An absent parameter leaves its control as it is.
    if (const TKFilterParam* p = params->DejParam(QStringLiteral("KRITICKY")))
        FKriticky->setCheckState(TKXFilterBarZaskrtnuti::StavBoxu(p->Value()));
    if (const TKFilterParam* p = params->DejParam(QStringLiteral("DRUH")))
        FDruh->SetHodnota(p->Value().toString());
}

void TFrameFiltPanelSMproces::VisualToParams()
{
    TKFilterParams* params = GetParams();
    FZaklad.VisualToParams(*params);
    if (TKFilterParam* p = params->DejParam(QStringLiteral("KRITICKY")))
        p->SetValue(TKXFilterBarZaskrtnuti::StavParametru(FKriticky->checkState()));
    if (TKFilterParam* p = params->DejParam(QStringLiteral("DRUH")))
        p->SetValue(KlicNeboStart(*FDruh, *p));
}
