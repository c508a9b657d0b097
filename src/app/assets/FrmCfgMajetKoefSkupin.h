#pragma once

#include "visual/forms/TKForm.h"

class QCheckBox;
class QPushButton;
class QTableWidget;
class TKComboCiselnik;
class TKComboUcObdobi;
class TKSQLConnection;
struct TKoeficientObdobi;

// "Koeficienty odpisových skupin": the coefficients of the tax depreciation
// per accounting period, method and group, shown by period, method and
// group, and the groups of the law with their years, straight-line rates
// and accelerated coefficients, for a period without its own; the
// depreciation runs read them. Accounting administrators change them (the
// server refuses anybody else); the others see them only. Shown modally.
class TFormCfgMajetKoefSkupin : public TKForm {
    Q_OBJECT
public:
    TFormCfgMajetKoefSkupin(QWidget* owner, TKSQLConnection& session);

    // Runs the window through the modal runner; its modal result.
    int Spust();
    // Writes every row; false (and the user told why) when a value is not
    // a number or the server refuses it.
    bool Uloz();

    QTableWidget* Mrizka() const { return FMrizka; }
    QTableWidget* MrizkaObdobi() const { return FMrizkaObdobi; }
    TKComboUcObdobi* CoObdobi() const { return FCoObdobi; }
    TKComboCiselnik* CoMetoda() const { return FCoMetoda; }
    TKComboCiselnik* CoSkupina() const { return FCoSkupina; }
    QCheckBox* ChbFiltrObdobi() const { return FChbObdobi; }
    // The rows of the period coefficients under the filter controls.
    void DelejFiltr();
    // A new row with the period and method of the row current before.
    void PridejRadek();
    // The current row goes when saved.
    void SmazRadek();
    QPushButton* BtnUlozit() const { return FBtnUlozit; }
    bool LzeMenit() const { return FLzeMenit; }

private:
    void Vytvor();
    QWidget* VytvorObdobi();
    void Nacti();
    bool UlozSkupiny();
    bool UlozObdobi();
    TKoeficientObdobi Radek(int r) const;
    void Chyba(const QString& text);

    TKSQLConnection& FSession;
    QTableWidget* FMrizka = nullptr;
    QTableWidget* FMrizkaObdobi = nullptr;
    TKComboUcObdobi* FCoObdobi = nullptr;
    TKComboCiselnik* FCoMetoda = nullptr;
    TKComboCiselnik* FCoSkupina = nullptr;
    QCheckBox* FChbObdobi = nullptr;
    QStringList FSmazane;
    QPushButton* FBtnUlozit = nullptr;
    bool FLzeMenit = false;
};
