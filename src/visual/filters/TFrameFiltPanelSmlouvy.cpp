#include "visual/filters/TFrameFiltPanelSmlouvy.h"

#include "nonvisual/filters/TDruhFiltruSmlouvy.h"
#include "visual/controls/KEditObjekt.h"
#include "visual/filters/KPrvkyFiltru.h"
#include "visual/filters/TKXFilterBarSmlouva.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

TFrameFiltPanelSmlouvy::TFrameFiltPanelSmlouvy(QWidget* parent)
    : TFrameFiltPanel(TDruhFiltruSmlouvy::Druh(), parent), FPartner(new TKEditObjekt(this)),
      FPredUkoncenim(new QCheckBox(QStringLiteral("Před ukončením"), this)),
      FStart(TristavovyBox(QStringLiteral("Vstoupila v platnost"), this)),
      FKonec(TristavovyBox(QStringLiteral("Ukončena smlouva"), this)),
      FOdeslan(TristavovyBox(QStringLiteral("Odeslán příkaz"), this)),
      FOdvolavka(TristavovyBox(QStringLiteral("Odvolávka již byla zpracována"), this)), FVaseCislo(new QLineEdit(this))
{
    FPartner->SetKodTridy(QStringLiteral("OBSU"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Smluvní partner"), this));
    layout->addWidget(FPartner);
    for (QCheckBox* box : {FPredUkoncenim, FStart, FKonec, FOdeslan, FOdvolavka})
        layout->addWidget(box);
    layout->addWidget(new QLabel(QStringLiteral("Vaše číslo"), this));
    layout->addWidget(FVaseCislo);
    layout->addStretch();
    FPartner->OnChangeOnExit = [this](QWidget*) { DoVisualToParams(); };
    connect(FPredUkoncenim, &QCheckBox::clicked, this, &TFrameFiltPanelSmlouvy::DoVisualToParams);
    for (QCheckBox* box : {FStart, FKonec, FOdeslan, FOdvolavka})
        connect(box, &QCheckBox::stateChanged, this, &TFrameFiltPanelSmlouvy::DoVisualToParams);
    connect(FVaseCislo, &QLineEdit::editingFinished, this, &TFrameFiltPanelSmlouvy::DoVisualToParams);
    TridaFilterBaru = [](QWidget* p) -> TKXFilterBar* { return new TKXFilterBarSmlouva(p); };
    SetKodTridy(QString());
    Dokonci();
}

std::vector<std::pair<QCheckBox*, QString>> TFrameFiltPanelSmlouvy::TristavoveBoxy() const
{
    return {{FStart, QStringLiteral("START_SMLOU")},
            {FKonec, QStringLiteral("UKONCENA_SMLOU")},
            {FOdeslan, QStringLiteral("ODESLAN_PLAPR")},
            {FOdvolavka, QStringLiteral("ZPRACOVANA_ODVOL")}};
}

void TFrameFiltPanelSmlouvy::SetKodTridy(const QString& kodTridy)
{
    TFrameFiltPanel::SetKodTridy(kodTridy);
    FOdeslan->setVisible(TDruhFiltruSmlouvy::MaOdeslaniPrikazu(kodTridy));
    FOdvolavka->setVisible(TDruhFiltruSmlouvy::MaZpracovaniOdvolavky(kodTridy));
}

void TFrameFiltPanelSmlouvy::ParamsToVisual()
{
    TKFilterParams* params = GetParams();
    FPartner->SetIdObjektu(params->DejParam(QStringLiteral("SMLUVNI_PARTNER"))->Value().toString());
    FPredUkoncenim->setChecked(params->DejParam(QStringLiteral("PRED_UKONCENIM"))->Value().toBool());
    for (const auto& [box, jmeno] : TristavoveBoxy())
        if (const TKFilterParam* p = params->DejParam(jmeno))
            box->setCheckState(TKXFilterBarZaskrtnuti::StavBoxu(p->Value()));
    FVaseCislo->setText(params->DejParam(QStringLiteral("VASE_CISLO"))->Value().toString());
}

void TFrameFiltPanelSmlouvy::VisualToParams()
{
    TKFilterParams* params = GetParams();
    params->DejParam(QStringLiteral("SMLUVNI_PARTNER"))->SetValue(FPartner->IdObjektu());
    params->DejParam(QStringLiteral("PRED_UKONCENIM"))->SetValue(FPredUkoncenim->isChecked());
    for (const auto& [box, jmeno] : TristavoveBoxy())
        if (TKFilterParam* p = params->DejParam(jmeno))
            p->SetValue(TKXFilterBarZaskrtnuti::StavParametru(box->checkState()));
    params->DejParam(QStringLiteral("VASE_CISLO"))->SetValue(FVaseCislo->text());
}
