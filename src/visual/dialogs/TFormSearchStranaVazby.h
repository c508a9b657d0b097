#pragma once

#include "visual/forms/TKForm.h"

#include <QString>
#include <memory>

class QGroupBox;
class QLabel;
class QRadioButton;
class TKBaseDatObjekt;
class TKBitBtn;
class TKTypVazby;

// Asks which of two objects goes on side A of a new relation whose type
// accepts the same class on both sides: variant 1 puts the first object on
// side A, variant 2 on side B. With MusiVybrat the user leaves only by OK
// after choosing.
class TFormSearchStranaVazby : public TKForm {
    Q_OBJECT
public:
    explicit TFormSearchStranaVazby(QWidget* owner = nullptr);
    ~TFormSearchStranaVazby() override;

    // Copies of the objects; null clears the copy.
    void SetPrvniObjekt(const TKBaseDatObjekt* objekt);
    void SetDruhyObjekt(const TKBaseDatObjekt* objekt);
    int IdTypVazby() const { return FIdTypVazby; }
    void SetIdTypVazby(int value) { FIdTypVazby = value; }
    bool MusiVybrat() const { return FMusiVybrat; }
    void SetMusiVybrat(bool value);

    // Shows the form; true on OK, and then druha tells whether variant 2
    // was chosen. Without both objects loaded or with an unknown type the
    // user sees an error and the answer is false.
    bool Vyber(bool& druha);

    QRadioButton* RB1() const { return FRB1; }
    QRadioButton* RB2() const { return FRB2; }
    TKBitBtn* KBitBtnOk() const { return FOk; }
    TKBitBtn* KBitBtnCancel() const { return FCancel; }
    QLabel* KLbNazevPropojeni1() const { return FNazev1; }
    QLabel* KLbNazevPropojeni2() const { return FNazev2; }

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Escape asks to cancel, which MusiVybrat refuses.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void NastavOk();
    void Vypln(const TKTypVazby& typ);
    QLabel* Popisek(const QString& jmeno, QWidget* parent);

    std::unique_ptr<TKBaseDatObjekt> FPrvni;
    std::unique_ptr<TKBaseDatObjekt> FDruhy;
    int FIdTypVazby = 0;
    bool FMusiVybrat = false;
    bool FNacteno = false;
    QLabel* FKomentar;
    QGroupBox* FStrany;
    QRadioButton* FRB1;
    QRadioButton* FRB2;
    QLabel* FObjektA1;
    QLabel* FNazev1;
    QLabel* FObjektB1;
    QLabel* FObjektA2;
    QLabel* FNazev2;
    QLabel* FObjektB2;
    TKBitBtn* FOk;
    TKBitBtn* FCancel;
};

// True for a relation type other than 1 that exists and accepts the same
// class on both sides.
bool JeNejednoznacnaVazba(int idTypVazby);
// For an ambiguous type asks the user (who must choose) and answers true
// exactly when the first object belongs on side B (variant 2); otherwise
// answers false without a window.
bool UrciStranyVazby(int idTypVazby, const QString& prvni, const QString& druhy, QWidget* owner);
