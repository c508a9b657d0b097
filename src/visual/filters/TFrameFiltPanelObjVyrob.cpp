#include "visual/filters/TFrameFiltPanelObjVyrob.h"

#include "nonvisual/filters/TDruhFiltruObjednavky.h"
#include "nonvisual/model/TKFilterParams.h"
#include "visual/controls/KEditObjekt.h"
#include "visual/filters/KPrvkyFiltru.h"
#include "visual/filters/TKXFilterBarSmlouva.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

TFrameFiltPanelObjVyrob::TFrameFiltPanelObjVyrob(QWidget* parent)
    : TFrameFiltPanel(TDruhFiltruObjednavky::ObjVyrob(), parent), FPartner(new TKEditObjekt(this)),
      FPredUkoncenim(new QCheckBox(QStringLiteral("Před ukončením"), this)),
      FZadani(TristavovyBox(QStringLiteral("Zadání položek kompletní"), this)),
      FSchvaleni(TristavovyBox(QStringLiteral("Schválení výroby"), this)),
      FVyporadano(TristavovyBox(QStringLiteral("Vypořádáno"), this)), FVaseCislo(new QLineEdit(this))
{
    FPartner->SetKodTridy(QStringLiteral("OBSU"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Smluvní partner"), this));
    layout->addWidget(FPartner);
    for (QCheckBox* box : {FPredUkoncenim, FZadani, FSchvaleni, FVyporadano})
        layout->addWidget(box);
    layout->addWidget(new QLabel(QStringLiteral("Vaše číslo"), this));
    layout->addWidget(FVaseCislo);
    layout->addStretch();
    FPartner->OnChangeOnExit = [this](QWidget*) { DoVisualToParams(); };
    for (QCheckBox* box : {FPredUkoncenim, FZadani, FSchvaleni, FVyporadano})
        connect(box, &QCheckBox::clicked, this, &TFrameFiltPanelObjVyrob::DoVisualToParams);
    connect(FVaseCislo, &QLineEdit::editingFinished, this, &TFrameFiltPanelObjVyrob::DoVisualToParams);
    TridaFilterBaru = [](QWidget* p) -> TKXFilterBar* { return new TKXFilterBarObjVyrob(p); };
    Dokonci();
}

std::vector<std::pair<QCheckBox*, QString>> TFrameFiltPanelObjVyrob::TristavoveBoxy() const
{
    return {{FZadani, QStringLiteral("ZADANI_KOMPLET")},
            {FSchvaleni, QStringLiteral("SCHVALENI_VYROBY")},
            {FVyporadano, QStringLiteral("VYPORADANO")}};
}

void TFrameFiltPanelObjVyrob::ParamsToVisual()
{
    TKFilterParams* params = GetParams();
    FPartner->SetIdObjektu(params->DejParam(QStringLiteral("SMLUVNI_PARTNER"))->Value().toString());
    FPredUkoncenim->setChecked(params->DejParam(QStringLiteral("PRED_UKONCENIM"))->Value().toBool());
    for (const auto& [box, jmeno] : TristavoveBoxy())
        if (const TKFilterParam* p = params->DejParam(jmeno))
            box->setCheckState(TKXFilterBarZaskrtnuti::StavBoxu(p->Value()));
    FVaseCislo->setText(params->DejParam(QStringLiteral("VASE_CISLO"))->Value().toString());
}

void TFrameFiltPanelObjVyrob::VisualToParams()
{
    TKFilterParams* params = GetParams();
    params->DejParam(QStringLiteral("SMLUVNI_PARTNER"))->SetValue(FPartner->IdObjektu());
    params->DejParam(QStringLiteral("PRED_UKONCENIM"))->SetValue(FPredUkoncenim->isChecked());
    for (const auto& [box, jmeno] : TristavoveBoxy())
        if (TKFilterParam* p = params->DejParam(jmeno))
            p->SetValue(TKXFilterBarZaskrtnuti::StavParametru(box->checkState()));
    params->DejParam(QStringLiteral("VASE_CISLO"))->SetValue(FVaseCislo->text());
}
