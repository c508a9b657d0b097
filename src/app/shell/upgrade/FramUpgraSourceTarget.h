#pragma once

#include "app/shell/upgrade/FramUpgra.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

// Step 1 of the upgrade wizard: the service branch (source) and the branch
// being upgraded (target) with their data versions, and the loading of the
// source's upgrade list into the target ("Nahrát"), recommended and
// required when the lists differ. Once the loading failed the step can be
// left only by "Storno".
class TFrameUpgraSourceTarget : public TFrameUpgra {
    Q_OBJECT
public:
    explicit TFrameUpgraSourceTarget(QWidget* parent = nullptr);

    bool NastavPruvodce(bool pruvodce) override;
    void NastavSpojeni(TKSQLConnection* spojeni) override;
    void ZrefresujInfoNaPlose();

    // Loads the list; false (after showing the error) when it raised.
    bool ProvedPrepare();
    void ActUpgraPrepareExecute();
    void BtnDalsiClick();
    bool PrepareOk() const { return FPrepareOk; }

    QWidget* PanelTlacitek() const { return FPanelTlacitek; }
    QCheckBox* ChBUpgraPrepare() const { return FChBUpgraPrepare; }
    QPushButton* BtnDalsi() const { return FBtnDalsi; }
    QLabel* LbDoporuceno() const { return FLbDoporuceno; }
    QLabel* LbZdroj() const { return FLbZdroj; }
    QLabel* LbCil() const { return FLbCil; }
    QLabel* LbVerzeZdroje() const { return FLbVerzeZdroje; }
    QLabel* LbVerzeSkutecna() const { return FLbVerzeSkutecna; }
    QLabel* LbVerzeMozna() const { return FLbVerzeMozna; }

private:
    bool FPrepareOk = true;
    bool FNahravaniPovoleno = true;
    QLabel* FLbZdroj;
    QLabel* FLbVerzeZdroje;
    QLabel* FLbCil;
    QLabel* FLbVerzePozadovana;
    QLabel* FLbVerzeSkutecna;
    QLabel* FLbVerzeMozna;
    QLabel* FLbDoporuceno;
    QWidget* FPanelTlacitek;
    QCheckBox* FChBUpgraPrepare;
    QPushButton* FBtnDalsi;
    QPushButton* FBtnStorno;
};
