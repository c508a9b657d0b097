/*
 * Extends the check box rows with a combo of data types bound to the parameter TYP. The base
 * class's VytvorPolozky calls PridejDalsiPolozky once the boxes exist, and both transfers handle
 * the combo here and leave the boxes to the base.
 */
#include "visual/filters/TKXFilterBarSMField.h"

#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKFilterParams.h"
#include "visual/filters/TFrameFiltPanelSMField.h"

#include <QComboBox>

TKXFilterBarSMField::TKXFilterBarSMField(QWidget* parent)
    : TKXFilterBarZaskrtnuti(
          {{QStringLiteral("Je field povinný"), QStringLiteral("CheckPovinny"), QStringLiteral("POVINNY")},
           {QStringLiteral("Má se logovat"), QStringLiteral("CheckLogovat"), QStringLiteral("LOGOVAT")},
           {QStringLiteral("Existuje impl. hodnota"), QStringLiteral("CheckImlHodn"), QStringLiteral("DEFAULT_VALUE")},
           {QStringLiteral("Schválen"), QStringLiteral("CheckSchvalen"), QStringLiteral("SCHVALENO")}},
          parent)
{
}

void TKXFilterBarSMField::NaplnComboDatTyp()
{
    try {
        TFrameFiltPanelSMField::NaplnDatoveTypy(FDatTyp);
    } catch (std::exception& e) {
        // The exception stops here, so the bar is still built when the types cannot be loaded.
        ZpracujVyjimku(e, nullptr, QStringLiteral("NaplnComboDatTyp"));
    }
}

void TKXFilterBarSMField::PridejDalsiPolozky()
{
    PridejOddelovac();
    PridejPopisek(QStringLiteral("Datový typ"));
    FDatTyp = new QComboBox(this);
    FDatTyp->setObjectName(QStringLiteral("ComboDatTyp"));
    FDatTyp->setFixedWidth(120);
    NaplnComboDatTyp();
    // Qt emits activated only for a user's choice, so a row selected by ParamsToVisual does not
    // write back.
    connect(FDatTyp, &QComboBox::activated, this, &TKXFilterBarSMField::DoVisualToParams);
    addWidget(FDatTyp);
}

void TKXFilterBarSMField::ParamsToVisual()
{
    TKXFilterBarZaskrtnuti::ParamsToVisual();
    if (const TKFilterParam* p = GetParams()->DejParam(QStringLiteral("TYP")))
        TFrameFiltPanelSMField::VyberDatovyTyp(FDatTyp, p->Value());
}

void TKXFilterBarSMField::VisualToParams()
{
    // With no row selected (index -1) TYP becomes 0; a row whose data is 3 gives 3.
    if (TKFilterParam* p = GetParams()->DejParam(QStringLiteral("TYP")))
        p->SetValue(FDatTyp->currentIndex() < 0 ? 0 : FDatTyp->currentData().toInt());
    TKXFilterBarZaskrtnuti::VisualToParams();
}
