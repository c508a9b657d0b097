#pragma once

#include "visual/forms/TKForm.h"

#include <array>

class QFrame;
class QLabel;
class QWidget;
class TKBitBtn;
class TKComboCiselnik;
class TKEdit;
class TKWRadioGroup;

// Where an envelope's recipient address goes (and how the sender is
// identified), or from which label of a sheet the labels start, with the
// label type. Made by its caller for one use.
class TFormDialogPoziceAdresy : public TKForm {
    Q_OBJECT
public:
    enum TTypTisku { ttObalka = 0, ttStitky = 1 };

    explicit TFormDialogPoziceAdresy(QWidget* owner = nullptr);

    // Shows the form modally; true when it closed with OK.
    bool Execute();

    // The positions are whole numbers in the edits (OK makes sure).
    int GetPozX() const;
    int GetPozY() const;
    void SetPozX(int value);
    void SetPozY(int value);
    // A kind the code list does not know shows no choice and stays the
    // kind until the user chooses one (the caller then tells it is not
    // supported), instead of becoming the list's default.
    QString GetTypStitku() const;
    void SetTypStitku(const QString& value);
    // 0 envelope, 1 labels; other values change nothing.
    void SetTypTisku(int value);
    int TypTisku() const { return FTypTisku; }
    // 0 no sender, 1 the sender's address as text, 2 the sender's logo only.
    int GetOdesilatel() const;
    void SetOdesilatel(int value);
    void SetPoziceEnabled(bool value);
    // The envelope's description in the envelope heading.
    void SetPopisObalky(const QString& value);

    QLabel* KLblNadpisPozic() const { return FNadpis; }
    QLabel* KLblPozX() const { return FLblPozX; }
    QLabel* KLblPozY() const { return FLblPozY; }
    TKEdit* KEditPozX() const { return FPozX; }
    TKEdit* KEditPozY() const { return FPozY; }
    QWidget* PnlTypStitku() const { return FPnlTypStitku; }
    TKComboCiselnik* KCoCisStitek() const { return FCoStitek; }
    TKWRadioGroup* KRadioGrOdesilatel() const { return FOdesilatel; }
    TKBitBtn* BitBtnOK() const { return FOk; }

private:
    void BitBtnOKClick();
    // False (the user told, the edit focused) when the edit holds no whole number.
    bool JeCeleCislo(TKEdit* edit, const QString& osa);
    void UpravVysku();
    // The parts from top to bottom.
    std::array<QWidget*, 6> Casti() const;

    QWidget* FPnlPozice;
    QLabel* FNadpis;
    QLabel* FLblPozX;
    QLabel* FLblPozY;
    TKEdit* FPozX;
    TKEdit* FPozY;
    QWidget* FPnlTypStitku;
    TKComboCiselnik* FCoStitek;
    TKWRadioGroup* FOdesilatel;
    QFrame* FBevel1;
    QFrame* FBevel2;
    QWidget* FPnlTlacitka;
    TKBitBtn* FOk;
    TKBitBtn* FStorno;
    int FTypTisku = -1;
    QString FTypStitku;
    QString FPopisObalky;
};
