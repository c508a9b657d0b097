#pragma once

#include "visual/forms/TKForm.h"

class QLabel;
class QPushButton;
class TKComboDilciObdobi;

// "Volba dílčího úč. období": an information text above the choice of one
// part period of the previous and the current accounting period.
class TFormDialogVolbaDucob : public TKForm {
    Q_OBJECT
public:
    explicit TFormDialogVolbaDucob(QWidget* owner = nullptr);
    ~TFormDialogVolbaDucob() override;

    void SetText(const QString& text);
    void NastavIdiDucob(int idi);
    // 0 without a selection.
    int DejIdiDucob() const;
    // Shows the dialog through the modal runner; true on OK.
    bool Execute();

    QLabel* LbText() const { return FText; }
    TKComboDilciObdobi* ComboObdobi() const { return FCombo; }

private:
    QLabel* FText;
    TKComboDilciObdobi* FCombo;
    QPushButton* FOK;
    QPushButton* FStorno;
};
