#pragma once

#include "visual/forms/TKForm.h"

#include <QStringList>

class QPushButton;
class TKCheckBox;
class TKGroupBox;

// Lets the user tick which of several operations are to run: one check box
// per text of Operace, built whenever the texts change (which clears every
// tick), and the window sized to the texts. OK is enabled while at least
// one box is ticked; Storno is the default button.
class TFormDialogVolbaOperaci : public TKForm {
    Q_OBJECT
public:
    explicit TFormDialogVolbaOperaci(QWidget* owner = nullptr);

    const QStringList& Operace() const { return FOperace; }
    void SetOperace(const QStringList& texty);
    void PridejOperaci(const QString& text);

    void NastavVybranou(int index, bool vybrana);
    bool JeVybrana(int index) const;
    // Sizes the window and shows it modally; true when closed with OK.
    bool Execute();
    void PrizpusobVelikost();

    TKGroupBox* KGrBoxOperace() const { return FSkupina; }
    QPushButton* KBitBtnOk() const { return FOk; }
    QPushButton* KBitBtnCancel() const { return FCancel; }
    TKCheckBox* DejZaskrtavatko(int index) const;

private:
    void VytvorZaskrtavatka();
    void ZaskrtavatkoChange(QObject* sender);

    QStringList FOperace;
    TKGroupBox* FSkupina;
    QPushButton* FOk;
    QPushButton* FCancel;
};
