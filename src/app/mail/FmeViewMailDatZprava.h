#pragma once

#include "app/mail/FmeViewMail.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/mail/TSeznamAdresatu.h"

#include <QString>
#include <memory>

class QLineEdit;
class QToolBar;
class TKDBDatovaZprava;
class TKDBPrilohyDZ;

// The viewer of a message of the data-box service: a mail record with the
// flag 0x40. It shares the mail viewer's header, options, addressee
// overview and commands; instead of a body it shows the message's envelope
// (references, legal title, units, delivery) and its files, and it keeps
// the envelope in its own message object, written into the record when the
// message is saved or stored for sending. One addressee, a box ID; the
// sender is a box of a distribution list the user may send from.
class TFmViewMailDatZprava : public TFmViewMail {
    Q_OBJECT
public:
    explicit TFmViewMailDatZprava(QWidget* owner);
    ~TFmViewMailDatZprava() override;

    // The viewer and its two activities, not the class's default viewer.
    static void Registruj();
    // Refuses an ordinary mail.
    static bool ZpracujZadostDatZpravy(TKBaseZadostOprohlizec& zadost);

    // The message of the current record: loaded again when the record
    // changed, empty for a new one.
    TKDBDatovaZprava& GetDatovaZprava();
    // Envelope to panel and panel to envelope (the outgoing direction).
    void NactiAtributyZpravy();
    void UlozAtributyZpravy();
    // Whether the chosen sender box has a login and password stored for the user.
    void ZjistiPristupOdesilatele();
    bool PristupOdesilatele() const { return FPristupOdesilatele; }

    // Addressees handed over before the new message is initialised.
    void AddAdresat(const TAdresatZasilky& adresat);
    void PridejAdresu(const QString& adresa, const QString& typ, bool lokalni, TDruhKopieZasilky druh);
    void PridejAdresySeznamem(const QString& adresy, TDruhKopieZasilky druh);

    void InitNovyObjekt() override;
    void PripravOdpoved();
    void PripravZnovu();
    void FokusNaPrvniEdit() override;

    void NactiDataPoZmeneObjektu() override;
    void RefrEnabEdit() override;
    void QueObjektNewRecord(TDataSet* dataSet) override;
    void QueObjektBeforePost(TDataSet* dataSet) override;

    void ActHlavickaDatZpravyExecute();
    void ActPopisStrukturyDatZpravyExecute();
    void ItMnOpenZFOClick();
    // The file the message's signed form is written to for opening.
    static QString SouborZfo();

    // The widgets tests and the shots look at.
    QLineEdit* EdtNaseCisJednaci() const { return FEdtNaseCj; }
    QLineEdit* EdtNaseSpisZnacka() const { return FEdtNaseSz; }
    QLineEdit* EdtVaseCisJednaci() const { return FEdtVaseCj; }
    QLineEdit* EdtVaseSpisZnacka() const { return FEdtVaseSz; }
    QLineEdit* EdtToHands() const { return FEdtToHands; }
    QLineEdit* EdtLegalTitleLaw() const { return FEdtZakon; }
    TKCheckBox* ChBPublishOwnID() const { return FChPublishOwnID; }
    TKCheckBox* ChBPersonalDelivery() const { return FChPersonalDelivery; }
    TKCheckBox* ChBAllowSubstDelivery() const { return FChAllowSubstDelivery; }
    TKCheckBox* ChBKomercniDZ() const { return FChKomercni; }
    QLabel* LblDodano() const { return FLblDodano; }
    QLabel* LblDorucenoPopisek() const { return FLblDorucenoPopisek; }
    QLabel* LblDoruceno() const { return FLblDoruceno; }
    QLabel* LblZpusobDoruceni() const { return FLblZpusob; }
    TKDBPrilohyDZ* PrilohyDZ() const { return FPrilohyDZ; }

protected:
    bool JeZasilkaProhlizece(qint32 flags) const override;
    QString VarovaniCiziZasilky() const override;
    QString TypAdresyMastera() const override { return QStringLiteral("D"); }

private:
    void UpravHlavicku();
    void VytvorAtributy(QWidget* rodic);
    void VytvorPrilohy(QWidget* rodic);
    void UpravMoznostiAMenu();
    void NaplnSchrankyOdesilatele();
    void KLoCoOdesilatelDZChange(int index);
    // The original of a reply or a re-send, refused when it is no data-box message.
    void OtevriPuvodni(TKWQueryMail& puvodni, TKDBDatovaZprava& zprava, const QString& id, const QString& chyba,
                       const QString& rutina, kve_Vaznost vaznost);
    void PridejOdesilatelePuvodni(TKWQueryMail& puvodni);
    void NastavOdesilateleSeznamu(const QString& idSeznamu);

    std::unique_ptr<TKDBDatovaZprava> FZprava;
    // The record the message was loaded for; a new record's message is
    // kept while it is being composed.
    QString FIdZpravy;
    bool FZpravaNova = false;
    std::unique_ptr<TSeznamAdresatu> FCekajiciAdresati;
    bool FPristupOdesilatele = false;

    QLineEdit* FEdtNaseCj = nullptr;
    QLineEdit* FEdtNaseSz = nullptr;
    QLineEdit* FEdtSenderOrgUnit = nullptr;
    QLineEdit* FEdtVaseCj = nullptr;
    QLineEdit* FEdtVaseSz = nullptr;
    QLineEdit* FEdtRecipientOrgUnit = nullptr;
    QLineEdit* FEdtZakon = nullptr;
    QLineEdit* FEdtRok = nullptr;
    QLineEdit* FEdtParagraf = nullptr;
    QLineEdit* FEdtOdstavec = nullptr;
    QLineEdit* FEdtPismeno = nullptr;
    QLineEdit* FEdtToHands = nullptr;
    QLabel* FLblToHands = nullptr;
    TKCheckBox* FChPublishOwnID = nullptr;
    TKCheckBox* FChPersonalDelivery = nullptr;
    TKCheckBox* FChAllowSubstDelivery = nullptr;
    TKCheckBox* FChKomercni = nullptr;
    QWidget* FRadekDoruceni = nullptr;
    QLabel* FLblDodano = nullptr;
    QLabel* FLblDorucenoPopisek = nullptr;
    QLabel* FLblDoruceno = nullptr;
    QLabel* FLblZpusob = nullptr;
    TKDBPrilohyDZ* FPrilohyDZ = nullptr;
    QToolBar* FTBPrilohy = nullptr;
    QAction* FItemOpenZfo = nullptr;
};
