#pragma once

#include "visual/filters/TKXFilterBar.h"

class QComboBox;
class QLineEdit;

// The quick bar of the document filter: the document kind and, for an
// undetermined kind, the file extension.
class TKXFilterBarDokumenty : public TKXFilterBar {
    Q_OBJECT
public:
    explicit TKXFilterBarDokumenty(QWidget* parent = nullptr);

    QComboBox* ComboDruh() const { return FComboDruh; }
    QLineEdit* EdtPripona() const { return FEdtPripona; }

protected:
    void VytvorPolozky() override;
    void ParamsToVisual() override;
    void VisualToParams() override;

private:
    QComboBox* FComboDruh = nullptr;
    QLineEdit* FEdtPripona = nullptr;
};
