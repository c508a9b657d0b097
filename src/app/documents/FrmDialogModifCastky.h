#pragma once

#include "visual/forms/TKForm.h"

#include <QString>

class QLabel;
class QPushButton;
class QRadioButton;
class TKDatObjekt;
class TKEdit;

// "Modifikovat částky všech řádků dokladu": how the amounts of all rows of
// a document or order change (mode "A" raise the total by an amount, "K"
// multiply by a coefficient, "C" spread to a given total) and by how much.
// It only asks; the caller runs the server's procedure. A value of 0
// changes nothing sensible and is refused in every mode.
class TFormDialogModifCastky : public TKForm {
    Q_OBJECT
public:
    explicit TFormDialogModifCastky(QWidget* owner = nullptr);
    ~TFormDialogModifCastky() override;

    void SetDoklad(const TKDatObjekt* objekt);
    // "A", "K" or "C"; empty while no way is chosen.
    QString DejZpusob() const;
    double DejKoeficient() const;

    QRadioButton* RBAbsolut() const { return FAbsolut; }
    QRadioButton* RBKoef() const { return FKoef; }
    QRadioButton* RBcelkem() const { return FCelkem; }
    TKEdit* EdHodnota() const { return FHodnota; }
    QPushButton* BtnOK() const { return FOK; }
    QLabel* LblChyba() const { return FChyba; }

    void done(int result) override;

private:
    void ZvolZpusob(QRadioButton* radio);
    void TextZmenen();
    // Every leaving, changed or not: a 0 kept from the choice is refused too.
    void HodnotaOpustena();
    // The typed value, or none for an empty or bad text.
    bool Hodnota(double& hodnota) const;

    QRadioButton* FAbsolut;
    QRadioButton* FKoef;
    QRadioButton* FCelkem;
    TKEdit* FHodnota;
    QPushButton* FOK;
    QPushButton* FStorno;
    QLabel* FChyba;
};
