#pragma once

#include "visual/filters/TFrameFiltPanel.h"

class QComboBox;
class QLineEdit;

// The filter of document lists: kind, extension, reference number.
class TFrameFiltPanelDokum : public TFrameFiltPanel {
    Q_OBJECT
public:
    explicit TFrameFiltPanelDokum(QWidget* parent = nullptr);

    QComboBox* ComboBoxDruhDokum() const { return FComboBoxDruhDokum; }
    QLineEdit* EdtPripona() const { return FEdtPripona; }
    QLineEdit* EdVaseCislo() const { return FEdVaseCislo; }
    // An internal document is an RTF text: its extension is fixed.
    void ComboBoxDruhDokumChange();

protected:
    void ParamsToVisual() override;
    void VisualToParams() override;

private:
    QComboBox* FComboBoxDruhDokum;
    QLineEdit* FEdtPripona;
    QLineEdit* FEdVaseCislo;
};
