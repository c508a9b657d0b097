#pragma once

#include "visual/forms/TKForm.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class TKComboCiselnik;
class TKLookupCombo;
class TKSQLConnection;
class TKWQueryMail;

// "Odeslání zásilky": the options of a mail confirmed before it is sent.
// On OK what the user changed is written into the row (put into edit here
// and posted when it was browsing) and the retention into its qualifiers.
class TFormDialogOdeslani : public TKForm {
    Q_OBJECT
public:
    TFormDialogOdeslani(QWidget* owner, TKSQLConnection& session);
    ~TFormDialogOdeslani() override;

    // "Odeslání zásilky - " and the mail's name, cut to 27 characters and
    // "..." from 31 on.
    static QString Titulek(const QString& nazev);

    void SetQueMail(TKWQueryMail* mail);
    bool Execute();
    bool DejOdstranitPredchozi() const;
    bool VlozitDoUkolu() const;

    // One retention group: standard, none, or a period in days.
    struct TUchovani {
        QGroupBox* Skupina;
        QRadioButton* Standardni;
        QRadioButton* Neuchovavat;
        QRadioButton* PoDobu;
        TKLookupCombo* Obdobi;
        // "-1" standard, "0" none, else the days.
        QString Hodnota() const;
    };

    TKComboCiselnik* Diakritika() const { return FDiakritika; }
    QCheckBox* AltText() const { return FAltText; }
    QCheckBox* Potvrzeni() const { return FPotvrzeni; }
    QCheckBox* Verejna() const { return FVerejna; }
    QCheckBox* OdstranitPredchozi() const { return FOdstranitPredchozi; }
    QCheckBox* Podepsat() const { return FPodepsat; }
    QCheckBox* OdstranitPrilohy() const { return FOdstranitPrilohy; }
    const TUchovani& UchovatUMe() const { return FUMe; }
    const TUchovani& UchovatUPrijemcu() const { return FUPrijemcu; }

private:
    TUchovani VytvorUchovani(const QString& titulek);
    void NactiZRadku();
    bool Zmeneno() const;
    void Zapis();

    TKSQLConnection& FSession;
    TKWQueryMail* FMail = nullptr;
    QString FDiakritikaRadku;
    TKComboCiselnik* FDiakritika;
    QCheckBox* FAltText;
    QCheckBox* FPotvrzeni;
    QCheckBox* FVerejna;
    QCheckBox* FOdstranitPredchozi;
    QCheckBox* FPodepsat;
    QCheckBox* FOdstranitPrilohy;
    QCheckBox* FDoUkolu;
    TUchovani FUMe;
    TUchovani FUPrijemcu;
};
