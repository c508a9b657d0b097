#pragma once

#include "app/accounting/model/KUctyEditace.h"

#include <QFrame>
#include <functional>

class QAction;
class QCheckBox;
class QComboBox;
class QLineEdit;

// One analytic account of a period: shown, made, changed and deleted. A
// new account is its synthetic account, a dash and three digits (the
// first one of a synthetic account the configured number with its name);
// nothing is editable in a closed period.
class TFrameUcetAnal : public QFrame {
    Q_OBJECT
public:
    explicit TFrameUcetAnal(QWidget* parent = nullptr);

    void SetObdobi(int idiUcObd);
    int Obdobi() const { return FObdobi; }
    void SetSyntetickyUcet(const QString& ucet);
    QString SyntetickyUcet() const { return FSynt; }
    // Shows the account (empty: nothing).
    void SetUcet(const QString& ucet);
    QString Ucet() const { return FUcet; }

    void Novy();
    void Edituj();
    // Writes the account; false (with the server's message) when refused.
    bool Uloz();
    void Zrus();
    void Smaz();
    bool Edituje() const { return FEdituje; }
    // Asks about unsaved edits: Yes saves, No drops, Cancel keeps editing
    // and answers false.
    bool DataUlozena();

    // After a save or a delete (the host reads its list again).
    std::function<void(const QString& ucet)> PoZmene;

    QLineEdit* EdUcet() const { return FEdUcet; }
    QLineEdit* EdNazev() const { return FEdNazev; }
    QCheckBox* ChBoxKorekce() const { return FKorekce; }
    QCheckBox* ChBoxInvent() const { return FInvent; }
    QCheckBox* ChBoxDzpr() const { return FDzpr; }
    QComboBox* ComboSign() const { return FSign; }
    QAction* Akce(const QString& jmeno) const;

private:
    void Zobraz(const KUctyEditace::TAnalyticky& ucet);
    void NastavStav();

    int FObdobi = 0;
    QString FSynt;
    QString FUcet;
    // The account shown before a new one was started, back on cancel.
    QString FPredchozi;
    QString FTypSynt;
    bool FNovy = false;
    bool FEdituje = false;
    QLineEdit* FEdUcet = nullptr;
    QLineEdit* FEdNazev = nullptr;
    QCheckBox* FKorekce = nullptr;
    QCheckBox* FInvent = nullptr;
    QCheckBox* FDzpr = nullptr;
    QComboBox* FSign = nullptr;
};
