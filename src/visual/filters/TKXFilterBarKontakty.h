#pragma once

#include "visual/filters/TKXFilterBar.h"

class QComboBox;

// The quick bar of the contact filter: the region as three chained combos;
// choosing a country switches the region filter on, "<neurčeno>" off.
class TKXFilterBarKontakty : public TKXFilterBar {
    Q_OBJECT
public:
    explicit TKXFilterBarKontakty(QWidget* parent = nullptr);

    QComboBox* ComboZeme() const { return FZeme; }
    QComboBox* ComboKraj() const { return FKraj; }
    QComboBox* ComboOkres() const { return FOkres; }

protected:
    void VytvorPolozky() override;
    void ParamsToVisual() override;
    void VisualToParams() override;

private:
    QComboBox* PridejCombo(const QString& popisek);
    // Refill the level below; each runs the guarded transfer.
    void ZemeChange();
    void KrajChange();
    void NaplnKraje();
    void NaplnOkresy();

    QComboBox* FZeme = nullptr;
    QComboBox* FKraj = nullptr;
    QComboBox* FOkres = nullptr;
};
