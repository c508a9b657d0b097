#pragma once

#include "app/accounting/EditorUctu.h"
#include "app/accounting/model/KUctyEditace.h"

class QCheckBox;
class QComboBox;

// One analytic account of a period: shown, made, changed and deleted. A
// new account is its synthetic account, a dash and three digits (the
// first one of a synthetic account the configured number with its name);
// nothing is editable in a closed period.
class TFrameUcetAnal : public TEditorUctu {
    Q_OBJECT
public:
    explicit TFrameUcetAnal(QWidget* parent = nullptr);

    void SetSyntetickyUcet(const QString& ucet);
    QString SyntetickyUcet() const { return FSynt; }
    void SetUcet(const QString& ucet) override;

    void Novy();

    QCheckBox* ChBoxKorekce() const { return FKorekce; }
    QCheckBox* ChBoxInvent() const { return FInvent; }
    QCheckBox* ChBoxDzpr() const { return FDzpr; }
    QComboBox* ComboSign() const { return FSign; }

protected:
    void NastavStav() override;
    QString Zapis() override;
    void Vymaz() override;

private:
    void Zobraz(const KUctyEditace::TAnalyticky& ucet);

    QString FSynt;
    QString FTypSynt;
    QCheckBox* FKorekce = nullptr;
    QCheckBox* FInvent = nullptr;
    QCheckBox* FDzpr = nullptr;
    QComboBox* FSign = nullptr;
};
