#pragma once

#include <QFrame>
#include <functional>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

// One synthetic account of a period: shown, made, changed and deleted.
// A new account's mask fixes the class or group chosen in the tree; its
// number says its type (classes 5 and 6 the profit and loss) and whether
// it is a revenue account; nothing is editable in a closed period.
class TFrameUcetSynt : public QFrame {
    Q_OBJECT
public:
    explicit TFrameUcetSynt(QWidget* parent = nullptr);

    void SetObdobi(int idiUcObd);
    void SetPrefixTridy(const QString& prefix);
    void SetUcet(const QString& ucet);
    QString Ucet() const { return FUcet; }

    void Novy();
    void Edituj();
    bool Uloz();
    void Zrus();
    void Smaz();
    bool Edituje() const { return FEdituje; }
    bool DataUlozena();
    // Whether the new account asked for its first analytic account.
    bool ChceAnalyticky() const { return FChceAnalyticky; }
    void ZapomenAnalyticky() { FChceAnalyticky = false; }
    // The typed number, as leaving the edit takes it: the type by the class.
    void UcetZadan();

    std::function<void(const QString& ucet)> PoZmene;

    QLineEdit* EdUcet() const { return FEdUcet; }
    QLineEdit* EdNazev() const { return FEdNazev; }
    QComboBox* ComboTyp() const { return FTyp; }
    QCheckBox* ChBoxKorekce() const { return FKorekce; }
    QLabel* LblVynosy() const { return FVynosy; }
    QCheckBox* ChBoxAnalyticky() const { return FAnalyticky; }
    QAction* Akce(const QString& jmeno) const;

private:
    void NastavStav();
    void TypZmenen();

    int FObdobi = 0;
    QString FPrefix;
    QString FUcet;
    // The account shown before a new one was started, back on cancel.
    QString FPredchozi;
    bool FNovy = false;
    bool FEdituje = false;
    bool FChceAnalyticky = false;
    QLineEdit* FEdUcet = nullptr;
    QLineEdit* FEdNazev = nullptr;
    QComboBox* FTyp = nullptr;
    QLineEdit* FDruh = nullptr;
    QCheckBox* FKorekce = nullptr;
    QLabel* FVynosy = nullptr;
    QCheckBox* FAnalyticky = nullptr;
};
