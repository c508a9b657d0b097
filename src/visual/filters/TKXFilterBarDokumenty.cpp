/*
 * Binds a kind combo and an extension edit to the parameters DRUH_DOKUM and FILE_EXT.
 * VytvorPolozky connects both controls to the guarded DoVisualToParams, and the two overrides copy
 * the values each way. The combo's index is itself the stored kind, so the order of its items is
 * part of the data.
 */
#include "visual/filters/TKXFilterBarDokumenty.h"

#include "nonvisual/model/TKFilterParams.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

// Index of "<neurčeno>" in ComboDruh; the extension edit is enabled at this index only.
constexpr int neurceno = 2;

} // namespace

TKXFilterBarDokumenty::TKXFilterBarDokumenty(QWidget* parent) : TKXFilterBar(parent) {}

void TKXFilterBarDokumenty::VytvorPolozky()
{
    PridejPopisek(QStringLiteral("Druh"));
    FComboDruh = new QComboBox(this);
    FComboDruh->setObjectName(QStringLiteral("ComboDruh"));
    FComboDruh->addItems({QStringLiteral("Interní"), QStringLiteral("Externí"), QStringLiteral("<neurčeno>")});
    // As wide as its longest item, so "<neurčeno>" is read whole.
    FComboDruh->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Connected after addItems, which moves the index from -1 to 0. The signal also fires on
    // setCurrentIndex; without the guard in Prenes, ParamsToVisual would write the edit's old text
    // into FILE_EXT before reading it.
    connect(FComboDruh, &QComboBox::currentIndexChanged, this, &TKXFilterBarDokumenty::DoVisualToParams);
    addWidget(FComboDruh);
    PridejOddelovac();
    PridejPopisek(QStringLiteral("Přípona"));
    FEdtPripona = new QLineEdit(this);
    FEdtPripona->setObjectName(QStringLiteral("EdtPripona"));
    FEdtPripona->setFixedWidth(60);
    connect(FEdtPripona, &QLineEdit::editingFinished, this, &TKXFilterBarDokumenty::DoVisualToParams);
    addWidget(FEdtPripona);
    TKXFilterBar::VytvorPolozky();
}

void TKXFilterBarDokumenty::ParamsToVisual()
{
    FComboDruh->setCurrentIndex(GetParams()->DejParam(QStringLiteral("DRUH_DOKUM"))->Value().toInt());
    FEdtPripona->setText(GetParams()->DejParam(QStringLiteral("FILE_EXT"))->Value().toString());
    FEdtPripona->setEnabled(FComboDruh->currentIndex() == neurceno);
}

void TKXFilterBarDokumenty::VisualToParams()
{
    GetParams()->DejParam(QStringLiteral("DRUH_DOKUM"))->SetValue(FComboDruh->currentIndex());
    GetParams()->DejParam(QStringLiteral("FILE_EXT"))->SetValue(FEdtPripona->text());
    // Repeated here because a refresh through ParamsToVisual is blocked while this transfer runs.
    FEdtPripona->setEnabled(FComboDruh->currentIndex() == neurceno);
    TKXFilterBar::VisualToParams();
}
