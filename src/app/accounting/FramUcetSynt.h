#pragma once

#include "app/accounting/EditorUctu.h"

class QCheckBox;
class QComboBox;
class QLabel;
class TKComboCiselnik;

// One synthetic account of a period: shown, made, changed and deleted.
// A new account's mask fixes the class or group chosen in the tree; its
// number says its type (classes 5 and 6 the profit and loss) and whether
// it is a revenue account; nothing is editable in a closed period.
class TFrameUcetSynt : public TEditorUctu {
    Q_OBJECT
public:
    explicit TFrameUcetSynt(QWidget* parent = nullptr);

    void SetPrefixTridy(const QString& prefix);
    void SetUcet(const QString& ucet) override;

    void Novy();
    // Whether the new account asked for its first analytic account.
    bool ChceAnalyticky() const { return FChceAnalyticky; }
    void ZapomenAnalyticky() { FChceAnalyticky = false; }
    // The typed number, as leaving the edit takes it: the type by the class.
    void UcetZadan();

    QComboBox* ComboTyp() const { return FTyp; }
    // The account's kind from the code list "DRUH_UCTU".
    TKComboCiselnik* ComboDruh() const { return FDruh; }
    QCheckBox* ChBoxKorekce() const { return FKorekce; }
    QLabel* LblVynosy() const { return FVynosy; }
    QCheckBox* ChBoxAnalyticky() const { return FAnalyticky; }

protected:
    void NastavStav() override;
    QString Zapis() override;
    void Vymaz() override;

private:
    void TypZmenen();

    QString FPrefix;
    QString FDruhPuvodni;
    bool FChceAnalyticky = false;
    QComboBox* FTyp = nullptr;
    TKComboCiselnik* FDruh = nullptr;
    QCheckBox* FKorekce = nullptr;
    QLabel* FVynosy = nullptr;
    QCheckBox* FAnalyticky = nullptr;
};
