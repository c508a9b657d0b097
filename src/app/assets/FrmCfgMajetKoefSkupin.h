#pragma once

#include "visual/forms/TKForm.h"

class QPushButton;
class QTableWidget;
class TKSQLConnection;

// "Koeficienty odpisových skupin": the tax depreciation groups with their
// years, straight-line rates and accelerated coefficients, which the
// depreciation runs read. Accounting administrators change them (the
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
    QPushButton* BtnUlozit() const { return FBtnUlozit; }
    bool LzeMenit() const { return FLzeMenit; }

private:
    void Vytvor();
    void Nacti();
    void Chyba(const QString& text);

    TKSQLConnection& FSession;
    QTableWidget* FMrizka = nullptr;
    QPushButton* FBtnUlozit = nullptr;
    bool FLzeMenit = false;
};
