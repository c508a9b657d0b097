/*
 * Holds the controls that contract and production order filters have in common and moves their
 * values to and from the parameters. The descendant passes in a list of three-state boxes, and
 * each box is kept in FBoxy beside the name of its parameter, so the transfer methods handle them
 * in a loop without knowing their meaning.
 */
#include "visual/filters/TFrameFiltPanelPartnera.h"

#include "nonvisual/model/TKFilterParams.h"
#include "visual/controls/KEditObjekt.h"
#include "visual/filters/KPrvkyFiltru.h"
#include "visual/filters/TKXFilterBarSmlouva.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

// Dokonci is not called here, because the descendant still has to set TridaFilterBaru. A
// descendant that adds no controls needs no transfer methods of its own.
TFrameFiltPanelPartnera::TFrameFiltPanelPartnera(const TDruhFiltru& druh, const std::vector<TBox>& boxy,
                                                 QWidget* parent)
    : TFrameFiltPanel(druh, parent), FPartner(new TKEditObjekt(this)),
      FPredUkoncenim(new QCheckBox(QStringLiteral("Před ukončením"), this)), FVaseCislo(new QLineEdit(this))
{
    FPartner->SetKodTridy(QStringLiteral("OBSU"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Smluvní partner"), this));
    layout->addWidget(FPartner);
    layout->addWidget(FPredUkoncenim);
    // FBoxy keeps the order of the list given, which is what Box relies on. An index beyond the
    // list makes it throw std::out_of_range.
    for (const TBox& box : boxy) {
        QCheckBox* zaskrtnuti = TristavovyBox(box.Popisek, this);
        FBoxy.emplace_back(zaskrtnuti, box.Parametr);
        layout->addWidget(zaskrtnuti);
        connect(zaskrtnuti, &QCheckBox::stateChanged, this, &TFrameFiltPanelPartnera::DoVisualToParams);
    }
    layout->addWidget(new QLabel(QStringLiteral("Vaše číslo"), this));
    layout->addWidget(FVaseCislo);
    layout->addStretch();
    FPartner->OnChangeOnExit = [this](QWidget*) { DoVisualToParams(); };
    connect(FPredUkoncenim, &QCheckBox::clicked, this, &TFrameFiltPanelPartnera::DoVisualToParams);
    connect(FVaseCislo, &QLineEdit::editingFinished, this, &TFrameFiltPanelPartnera::DoVisualToParams);
}

void TFrameFiltPanelPartnera::ParamsToVisual()
{
    TKFilterParams* params = GetParams();
    FPartner->SetIdObjektu(params->DejParam(QStringLiteral("SMLUVNI_PARTNER"))->Value().toString());
    FPredUkoncenim->setChecked(params->DejParam(QStringLiteral("PRED_UKONCENIM"))->Value().toBool());
    // A box whose parameter is not found keeps its current state. The fixed parameters around this
    // loop are used without such a test, so every filter kind built on this panel has to define
    // them.
    for (const auto& [box, jmeno] : FBoxy)
        if (const TKFilterParam* p = params->DejParam(jmeno))
            box->setCheckState(TKXFilterBarZaskrtnuti::StavBoxu(p->Value()));
    FVaseCislo->setText(params->DejParam(QStringLiteral("VASE_CISLO"))->Value().toString());
}

void TFrameFiltPanelPartnera::VisualToParams()
{
    TKFilterParams* params = GetParams();
    params->DejParam(QStringLiteral("SMLUVNI_PARTNER"))->SetValue(FPartner->IdObjektu());
    params->DejParam(QStringLiteral("PRED_UKONCENIM"))->SetValue(FPredUkoncenim->isChecked());
    // StavParametru turns the three-state value into the form that StavBoxu reads when loading, so
    // the two calls have to stay a matching pair.
    for (const auto& [box, jmeno] : FBoxy)
        if (TKFilterParam* p = params->DejParam(jmeno))
            p->SetValue(TKXFilterBarZaskrtnuti::StavParametru(box->checkState()));
    params->DejParam(QStringLiteral("VASE_CISLO"))->SetValue(FVaseCislo->text());
}
