/*
 * Edits the three document parameters: the kind, the file extension and the customer-side number
 * field labelled "Vaše číslo". The kind governs the extension, which is fixed to RTF for internal
 * documents and free otherwise. Changes go to the parameters through the base class's guarded
 * DoVisualToParams, and the same guard keeps loading the controls from writing back.
 */
#include "visual/filters/TFrameFiltPanelDokum.h"

#include "nonvisual/filters/TDruhFiltruDokum.h"
#include "visual/filters/TKXFilterBarDokumenty.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

TFrameFiltPanelDokum::TFrameFiltPanelDokum(QWidget* parent)
    : TFrameFiltPanel(TDruhFiltruDokum::Druh(), parent), FComboBoxDruhDokum(new QComboBox), FEdtPripona(new QLineEdit),
      FEdVaseCislo(new QLineEdit)
{
    auto* layout = new QVBoxLayout(this);
    auto* druh = new QGroupBox(QStringLiteral("Druh dokumentu"), this);
    auto* druhLayout = new QVBoxLayout(druh);
    // The position is the value of DRUH_DOKUM: 0 internal, 1 external, 2 not specified. The order
    // must therefore stay. The items are added before the signal is connected, because the first
    // one becomes current and would write the empty controls over the start values.
    FComboBoxDruhDokum->addItems(
        {QStringLiteral("Interní dokument"), QStringLiteral("Externí dokument"), QStringLiteral("<neurčeno>")});
    druhLayout->addWidget(FComboBoxDruhDokum);
    druhLayout->addWidget(new QLabel(QStringLiteral("Přípona"), druh));
    druhLayout->addWidget(FEdtPripona);
    auto* cislo = new QGroupBox(QStringLiteral("Vaše číslo"), this);
    (new QVBoxLayout(cislo))->addWidget(FEdVaseCislo);
    layout->addWidget(druh);
    layout->addWidget(cislo);
    layout->addStretch();
    connect(FComboBoxDruhDokum, &QComboBox::currentIndexChanged, this, &TFrameFiltPanelDokum::ComboBoxDruhDokumChange);
    // The extension is typed in upper case, as the documents store it.
    connect(FEdtPripona, &QLineEdit::textEdited, this, [this](const QString& text) {
        // setText does not emit textEdited, so the handler does not call itself.
        if (text != text.toUpper())
            FEdtPripona->setText(text.toUpper());
    });
    // Emitted on Enter or when the focus leaves, so the filter is not rebuilt at each keystroke.
    connect(FEdtPripona, &QLineEdit::editingFinished, this, &TFrameFiltPanelDokum::DoVisualToParams);
    connect(FEdVaseCislo, &QLineEdit::editingFinished, this, &TFrameFiltPanelDokum::DoVisualToParams);
    TridaFilterBaru = [](QWidget* p) -> TKXFilterBar* { return new TKXFilterBarDokumenty(p); };
    Dokonci();
}

void TFrameFiltPanelDokum::ComboBoxDruhDokumChange()
{
    // No selection (-1) is treated like an internal document. Going from 0 to 1 only unlocks the
    // box: "RTF" stays there until the user types another extension.
    if (FComboBoxDruhDokum->currentIndex() <= 0) {
        FEdtPripona->setText(QStringLiteral("RTF"));
        FEdtPripona->setEnabled(false);
    } else {
        FEdtPripona->setEnabled(true);
    }
    DoVisualToParams();
}

void TFrameFiltPanelDokum::ParamsToVisual()
{
    TKFilterParams* params = GetParams();
    if (const TKFilterParam* p = params->DejParam(QStringLiteral("DRUH_DOKUM"))) {
        FComboBoxDruhDokum->setCurrentIndex(p->Value().toInt());
        // Called directly because setCurrentIndex emits nothing when the index stays the same: at
        // the start both are 0, and the extension box would stay unlocked.
        ComboBoxDruhDokumChange();
    }
    // Must follow the kind, whose handler may write "RTF" into the box; the stored extension then
    // has the last word.
    if (const TKFilterParam* p = params->DejParam(QStringLiteral("FILE_EXT")))
        FEdtPripona->setText(p->Value().toString());
    if (const TKFilterParam* p = params->DejParam(QStringLiteral("VASE_CISLO")))
        FEdVaseCislo->setText(p->Value().toString());
}

void TFrameFiltPanelDokum::VisualToParams()
{
    TKFilterParams* params = GetParams();
    // A parameter that is not declared is skipped. The base class holds its flag during these
    // writes, so a change callback cannot reload the controls that have not been read yet.
    if (TKFilterParam* p = params->DejParam(QStringLiteral("DRUH_DOKUM")))
        p->SetValue(FComboBoxDruhDokum->currentIndex());
    if (TKFilterParam* p = params->DejParam(QStringLiteral("FILE_EXT")))
        p->SetValue(FEdtPripona->text());
    if (TKFilterParam* p = params->DejParam(QStringLiteral("VASE_CISLO")))
        p->SetValue(FEdVaseCislo->text());
}
