#pragma once

#include "visual/forms/TKForm.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class TKSQLConnection;

// "Vytvoření účtového rozvrhu": fills the chart of accounts of a period
// from the chart of another period (its outline): what the period lacks of
// the classes and groups, the synthetic and, when asked, the analytic
// accounts is added, nothing already there is changed.
class TFormOsnovaRozvrh : public TKForm {
    Q_OBJECT
public:
    TFormOsnovaRozvrh(TKSQLConnection& session, QWidget* owner = nullptr);

    // The period filled; the outlines offered are the other periods with a chart.
    void SetObdobi(int idiUcObd, const QString& nazev);
    // Fills the chart; false (told to the user) when the server refuses.
    bool Vytvor();
    // The accounts the last fill added.
    int Pridano() const { return FPridano; }

    QComboBox* ComboOsnova() const { return FOsnova; }
    QCheckBox* ChBoxAnalyticke() const { return FAnalyticke; }
    QPushButton* BtnVytvorit() const { return FBtnVytvorit; }

private:
    TKSQLConnection& FSession;
    int FObdobi = 0;
    int FPridano = 0;
    QLabel* FLbObdobi;
    QComboBox* FOsnova;
    QCheckBox* FAnalyticke;
    QPushButton* FBtnVytvorit;
};
