#pragma once

#include "platform/TComponent.h"
#include "visual/dialogs/TCopyMoveOptions.h"
#include "visual/forms/TKForm.h"

#include <QString>
#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class TKBaseDatObjekt;
class TKBitBtn;
class TKEdit;
class TKUserLumra;

// What the user may do with a dropped object: copy it, link it with the
// target, or move its existing relation from the old other side to the
// target. The relation types come from the ones allowed for the pair of
// classes.
class TFormCopyMoveDialog : public TKForm {
    Q_OBJECT
public:
    explicit TFormCopyMoveDialog(QWidget* owner = nullptr);
    ~TFormCopyMoveDialog() override;

    // Each sets the captions that name the object; null clears the copy.
    void SetObjekt(const TKBaseDatObjekt* objekt);
    void SetProtiObjekt(const TKBaseDatObjekt* objekt);
    // After the target: the move's caption names both sides.
    void SetPuvodniProtiObjekt(const TKBaseDatObjekt* objekt);
    TKUserLumra* UserLumra() const { return FUser; }
    void SetUserLumra(TKUserLumra* value) { FUser = value; }
    // The chosen relation type id as text ("0" or empty: none).
    QString IdTypVazby() const { return FIdTypVazby; }
    void SetIdTypVazby(const QString& value) { FIdTypVazby = value; }
    // The type chosen in the combo; 0 for "<Není zvoleno>".
    int IdTypuVazbyCombo() const;

    QGroupBox* GrBoxMain() const { return FMain; }
    QRadioButton* RBtnKopie() const { return FKopie; }
    QRadioButton* RBtnPresunout() const { return FPresunout; }
    QRadioButton* RBtnPropojit() const { return FPropojit; }
    QComboBox* ComboTypyVazeb() const { return FCombo; }
    QLabel* LblDocName() const { return FLblDocName; }
    TKEdit* KEditDocName() const { return FDocName; }
    TKBitBtn* BtnOK() const { return FOk; }

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void NaplnTypy();
    void ComboTypyVazebChange();
    void BtnOKClick();

    std::unique_ptr<TKBaseDatObjekt> FObjekt;
    std::unique_ptr<TKBaseDatObjekt> FProtiObjekt;
    std::unique_ptr<TKBaseDatObjekt> FPuvodni;
    TKUserLumra* FUser = nullptr;
    QString FIdTypVazby;
    bool FLzeZavrit = true;
    QGroupBox* FMain;
    QRadioButton* FKopie;
    QRadioButton* FPresunout;
    QRadioButton* FPropojit;
    QLabel* FLbTypVazby;
    QComboBox* FCombo;
    QLabel* FLblDocName;
    TKEdit* FDocName;
    TKBitBtn* FOk;
    TKBitBtn* FStorno;
};

// Copies, links or moves a dropped object: finds the relation types allowed
// for the pair of classes, asks when there is a real choice, settles the
// sides of a type that accepts the same class on both, and calls the
// server. Server errors reach the user as messages.
class TCopyMoveDialog : public TComponent {
    Q_OBJECT
public:
    explicit TCopyMoveDialog(TComponent* owner = nullptr);
    ~TCopyMoveDialog() override;

    // "0" for an empty value: no preset type.
    QString IdTypVazby() const;
    void SetIdTypVazby(const QString& value) { FIdTypVazby = value; }
    TCopyMoveOptions Options() const { return FOptions; }
    void SetOptions(TCopyMoveOptions value) { FOptions = value; }
    // Ask only; the caller carries out the choice.
    bool OnlyDialog() const { return FOnlyDialog; }
    void SetOnlyDialog(bool value) { FOnlyDialog = value; }
    TKUserLumra* UserLumra() const { return FUser; }
    void SetUserLumra(TKUserLumra* value) { FUser = value; }
    // The dragged object's existing relation, which a move changes.
    QString IdVazby() const { return FIdVazby; }
    void SetIdVazby(const QString& value) { FIdVazby = value; }

    // Copies of the objects; null clears the copy.
    void SetObjekt(const TKBaseDatObjekt* objekt);
    void SetPuvodniProtiObjekt(const TKBaseDatObjekt* objekt);
    void SetProtiObjekt(const TKBaseDatObjekt* objekt);
    const TKBaseDatObjekt& Objekt() const { return *FObjekt; }
    const TKBaseDatObjekt& PuvodniProtiObjekt() const { return *FPuvodni; }
    const TKBaseDatObjekt& ProtiObjekt() const { return *FProtiObjekt; }

    // Decides, asks and (without OnlyDialog) carries out; true when the
    // link or move was made, or with OnlyDialog when a choice was made.
    bool Execute();
    // The chosen action: 0 none, 1 copy, 2 link, 3 move.
    quint8 Volba() const { return FVolba; }
    int PocetTypu() const { return FPocetTypu; }
    bool VybratTyp() const { return FVybratTyp; }
    QString DejNazevDokumentu() const;
    // Null until a form was needed.
    TFormCopyMoveDialog* Form() const { return FForm.get(); }

private:
    TCopyMoveOptions ZjistiTypy(TCopyMoveOptions volby);
    TCopyMoveOptions OverVazbu(TCopyMoveOptions volby);
    void Zeptej(TCopyMoveOptions volby);
    bool Proved();

    QString FIdTypVazby;
    TCopyMoveOptions FOptions;
    bool FOnlyDialog = false;
    TKUserLumra* FUser = nullptr;
    QString FIdVazby;
    std::unique_ptr<TKBaseDatObjekt> FObjekt;
    std::unique_ptr<TKBaseDatObjekt> FPuvodni;
    std::unique_ptr<TKBaseDatObjekt> FProtiObjekt;
    int FPocetTypu = 0;
    bool FVybratTyp = true;
    quint8 FVolba = 0;
    std::unique_ptr<TFormCopyMoveDialog> FForm;
};
