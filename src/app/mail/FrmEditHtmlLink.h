#pragma once

#include "visual/forms/TKForm.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class TKEditObjekt;
class TLumraHTMLEditor;

// "Úprava vlastností obrázku / odkazu": makes or edits the link or the
// picture at the HTML editor's selection. Five kinds: a link to the
// internet, to an e-mail address, to an object of the system (the web
// portal's address), a picture by an internet address and a picture
// stored in the system; the two system kinds are offered in web mode or
// where the edited element already uses them.
class TFormEditHtmlLink : public TKForm {
    Q_OBJECT
public:
    enum TDruh { dkInternet, dkEmail, dkObjekt, dkObrazekInternet, dkObrazekSystem };

    explicit TFormEditHtmlLink(QWidget* owner = nullptr);

    void SetEditor(TLumraHTMLEditor* editor) { FEditor = editor; }
    // The editor frame's mode; 2 is the web mode.
    void SetRezim(int rezim) { FRezim = rezim; }
    // 0 by the selection, 1 a link, 2 a picture. False without an editor or
    // when the user went back without a change.
    bool Execute(int druh);

    // The address the kind writes.
    QString Adresa() const;
    // The kind chosen; -1 when none is offered.
    int Druh() const;

    QComboBox* ChBoxHrefType() const { return FTyp; }
    QLineEdit* KEditHref() const { return FAdresa; }
    TKEditObjekt* KEditObjctHref() const { return FObjekt; }
    QLineEdit* EdtHrefName() const { return FNazev; }
    QLineEdit* EdtHrefTitle() const { return FTitulek; }
    QCheckBox* ChBoxNewWindow() const { return FNoveOkno; }
    QLineEdit* EdtImgWidth() const { return FSirka; }
    QLineEdit* EdtImgHeight() const { return FVyska; }
    QComboBox* KLCImgWidthUnit() const { return FJednotkaSirky; }
    QComboBox* KLCImgHeightUnit() const { return FJednotkaVysky; }
    QPushButton* BtnOk() const { return FOk; }
    QPushButton* BitBtnZrusit() const { return FZrusit; }

private:
    void NactiVyber();
    void NaplnDruhy(int druh);
    void ZmenaDruhu();
    void ObnovOk();
    void ZapisOdkaz();
    void ZapisObrazek();

    TLumraHTMLEditor* FEditor = nullptr;
    int FRezim = 0;
    bool FVOdkazu = false;
    bool FVObrazku = false;
    int FDruhOdkazu = dkInternet;
    int FDruhObrazku = dkObrazekInternet;
    QString FHref;
    QString FSrc;
    QString FIdObjektuOdkazu;
    QString FIdObjektuObrazku;
    QString FPuvodniNazev;
    QString FPuvodniTitulek;
    bool FPuvodniNoveOkno = false;
    int FPuvodniSirka = 0;
    int FPuvodniVyska = 0;

    QGroupBox* FGBHref;
    QGroupBox* FGBHrefProperties;
    QGroupBox* FGBImageProperties;
    QComboBox* FTyp;
    QLineEdit* FAdresa;
    TKEditObjekt* FObjekt;
    QLineEdit* FNazev;
    QLineEdit* FTitulek;
    QCheckBox* FNoveOkno;
    QLineEdit* FSirka;
    QLineEdit* FVyska;
    QComboBox* FJednotkaSirky;
    QComboBox* FJednotkaVysky;
    QPushButton* FOk;
    QPushButton* FZpet;
    QPushButton* FZrusit;
};
