#pragma once

#include <QGroupBox>
#include <QString>
#include <functional>

class QBoxLayout;
class QComboBox;
class QRadioButton;
class TKForm;
class TKComboDilciObdobi;
class TKComboUcObdobi;

// What the books module hands its ledger print dialogs: the period, the
// range of part periods and the scope.
struct TObdobiTisku {
    int Obdobi = 0;
    int DucobOd = 0; // 0 none
    int DucobDo = 0;
    int Rozsah = 0;  // 0 whole organisation, 1 division, 2 cost centre
    QString Hodnota; // the division or cost centre
};

// And the chosen node or account: 0 root, 1 class, 2 group, 3 synthetic
// account, 4 analytic account; the root's key is "-".
struct TVyberUctu {
    int Druh = 0;
    QString UzelText;
    QString UzelKlic = QStringLiteral("-");
    QString SyntUcet;
    QString SyntNazev;
    QString AnalUcet;
    QString AnalNazev;
};

// The period box of the ledger and movements dialogs: "Období", "Dílčí
// obd. od" / "do" and "Rozsah" with its division or cost centre.
class TBoxObdobiTisku : public QGroupBox {
    Q_OBJECT
public:
    explicit TBoxObdobiTisku(QWidget* parent);

    // Selects the handed values; "Rozsah" is enabled by "STREDISKOVA".
    void Nastav(const TObdobiTisku& obdobi);
    TObdobiTisku Hodnoty() const;
    // The range's part periods; false (with the warning) when one is missing.
    bool MaDilciObdobi() const;

    TKComboUcObdobi* ComboObdobi() const { return FObdobi; }
    TKComboDilciObdobi* ComboDucobOd() const { return FOd; }
    TKComboDilciObdobi* ComboDucobDo() const { return FDo; }
    QComboBox* ComboUsekStred() const { return FUsekStred; }
    QComboBox* ComboUS() const { return FUS; }

    // After the accounting period changed.
    std::function<void(int obdobi)> PoZmeneObdobi;

private:
    void ObdobiZmeneno();
    void RozsahZmenen();

    TKComboUcObdobi* FObdobi = nullptr;
    TKComboDilciObdobi* FOd = nullptr;
    TKComboDilciObdobi* FDo = nullptr;
    QComboBox* FUsekStred = nullptr;
    QComboBox* FUS = nullptr;
};

// "Tisknout" of the inventory and movements dialogs: the chosen class or
// group (or everything at the root), the synthetic or analytic account, or
// all accounts.
class TBoxVolbaUctu : public QGroupBox {
    Q_OBJECT
public:
    explicit TBoxVolbaUctu(QWidget* parent);

    void Nastav(const TVyberUctu& vyber);
    // The account prefix the print takes: empty for all accounts.
    QString Prefix() const;

    QRadioButton* RBTiskTS() const { return FTS; }
    QRadioButton* RBTiskUcSynt() const { return FSynt; }
    QRadioButton* RBTiskUcAnal() const { return FAnal; }
    QRadioButton* RBTiskVse() const { return FVse; }

private:
    TVyberUctu FVyber;
    QRadioButton* FTS = nullptr;
    QRadioButton* FSynt = nullptr;
    QRadioButton* FAnal = nullptr;
    QRadioButton* FVse = nullptr;
};

// "Tisk" (default, OK) and "Storno" at the foot of a print dialog.
void PridejTlacitkaTisku(TKForm& dialog, QBoxLayout& rozvrh);

// The divisions' or the cost centres' names and ids into the combo, the
// first chosen; hidden for the whole organisation.
void NaplnComboRozsahu(QComboBox& combo, int rozsah);
