#pragma once

#include "nonvisual/mail/KPostoupeniZasilky.h"
#include "visual/forms/TKForm.h"

#include <QString>
#include <memory>

class QCheckBox;
class TKBitBtn;
class TKDatObjekt;
class TKEditElAdr;
class TKRichEdit;
class TKStatTextComment;
class TSeznamAdresatu;

// "Postoupit mail": to whom a received mail is handed over (internal users
// and distribution lists), the note, whether the sender wants to hear of
// the answer by notice and whether the mail leaves the undeliverable mails.
// It only collects the answers; the calling activity hands the mail over.
class TFormDialogPostoupit : public TKForm {
    Q_OBJECT
public:
    explicit TFormDialogPostoupit(QWidget* owner = nullptr);
    ~TFormDialogPostoupit() override;

    // Copies the mail (null clears the copy).
    void SetObjekt(const TKDatObjekt* objekt);
    const TKDatObjekt& Objekt() const { return *FObjekt; }
    // The relation keeping the mail among the user's undeliverable mails;
    // empty when there is none.
    QString IdVazbyNedorucitelne() const { return FIdVazbyNedorucitelne; }
    void SetIdVazbyNedorucitelne(const QString& value) { FIdVazbyNedorucitelne = value; }
    const TSeznamAdresatu& Adresati() const { return *FAdresati; }
    TSeznamAdresatu& Adresati() { return *FAdresati; }

    // Prepares and shows the dialog modally; true after OK.
    bool Spust();
    // The dialog for the mail: its object and the relation keeping it
    // among the user's undeliverable mails (a failure to find it is
    // reported and the hand-on goes on without it); true after OK.
    bool SpustProZasilku(const TKDatObjekt* mail);
    // What the hand-on takes from the answers: the mail, the note, the
    // feedback and the undeliverable relation when it is to end.
    TPostoupeniZasilky DejPostoupeni() const;
    // Who got the mail, and after a refusal who did not: an information,
    // or a warning about the mail.
    static void OznamVysledek(const TVysledekPostoupeni& vysledek, const TKDatObjekt& mail);
    // The note as RTF; an empty one names who handed the mail over.
    QString DejPoznamku() const;
    // 6 (tell of acceptance and of rejection) when the response is wanted, else 0.
    int DejFeedBack() const;
    bool DejSmazat() const;

    // Leaving the addressee edit: a contact that already receives the mail
    // stays only when the user says so.
    void KEditAdresatiExit();
    void NastavOk();

    TKEditElAdr* KEditAdresati() const { return FKEditAdresati; }
    TKRichEdit* KRichEditPoznamka() const { return FPoznamka; }
    TKStatTextComment* UserAssis() const { return FUserAssis; }
    QCheckBox* KChBoxChciOdezvu() const { return FChciOdezvu; }
    QCheckBox* KChBoxSmazat() const { return FSmazat; }
    TKBitBtn* KBitBtnOk() const { return FOk; }
    TKBitBtn* KBitBtnStorno() const { return FStorno; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    std::unique_ptr<TSeznamAdresatu> FAdresati;
    std::unique_ptr<TKDatObjekt> FObjekt;
    QString FIdVazbyNedorucitelne;
    TKEditElAdr* FKEditAdresati;
    TKRichEdit* FPoznamka;
    TKStatTextComment* FUserAssis;
    QCheckBox* FChciOdezvu;
    QCheckBox* FSmazat;
    TKBitBtn* FOk;
    TKBitBtn* FStorno;
};
