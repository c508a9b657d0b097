#pragma once

#include "visual/filters/TKXFilterBar.h"

class QComboBox;
class TKComboUzivatel;

// The quick bar of the communication filter: which business opportunities
// and who handles them.
class TKXFilterBarKomunikace : public TKXFilterBar {
    Q_OBJECT
public:
    explicit TKXFilterBarKomunikace(QWidget* parent = nullptr);

    QComboBox* ComboObchod() const { return FComboObchod; }
    TKComboUzivatel* ComboResitel() const { return FComboResitel; }

protected:
    void VytvorPolozky() override;
    void ParamsToVisual() override;
    void VisualToParams() override;

private:
    void PovolResitele();

    QComboBox* FComboObchod = nullptr;
    TKComboUzivatel* FComboResitel = nullptr;
};
