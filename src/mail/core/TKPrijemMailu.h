#pragma once

#include "mail/core/TKUserMailReceiver.h"
#include "nonvisual/mail/TKMimeMess.h"
#include "nonvisual/mail/TSeznamAdresatu.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <memory>

class TKSpamFiltr;

// The mailbox address of a sender or addressee text: what stands between
// "<" and ">", else the whole text, trimmed.
QString AdresaZTextu(const QString& text);

class TKSQLConnection;
class TKWQueryMail;

// Stores one received message as a mail object (TEMAIL, class OBKOEM):
// the message is decoded with its sender's character set (else the
// setting UNKNOWN_TEXTS_CHARSET), a POP3 message passes the spam filter, a
// message the branch holds already (the same Message-ID, sender and date)
// only gets its further delivery address, a new one its row with the
// addressees, priority, kind, signature flags, body and attachments, and
// the server finishes it (Email_receive_finish: mailboxes, notices; with
// the POP3 message's record when the receiver gives one). An
// undecodable message becomes an alarm for the user of unknown mail.
// Every step is a line of the engine's log; nothing raises.
class TKPrijemMailu : public IKUlozeniZasilky {
public:
    // A message above this many bytes is logged as written late.
    static constexpr qsizetype LimitOkamzitehoTela = 100000;
    // A date further away from now is replaced by now.
    static constexpr qint64 NejvetsiOdchylkaDnu = 100;

    explicit TKPrijemMailu(TKUserMailReceiver& prijimac);
    ~TKPrijemMailu() override;

    TKVysledekUlozeni UlozZasilku(const QByteArray& zprava, const TKPolozkaPrijmu& polozka,
        const TKPop3Schranka& schranka) override;
    // The whole reception of the raw message; true when it is dealt with for
    // good (stored, known already, refused and recorded, empty, reported as
    // undecodable), so that its source may be deleted.
    bool PrijmiMail(const QByteArray& surova, const TKPolozkaPrijmu& polozka);

    // The addressees of the current message: To, Cc, then the further
    // delivery addresses as blind copies.
    void NaplnAdresaty(TSeznamAdresatu& seznam);
    TKMimeMess& Zprava() { return FZprava; }
    // The sender text of the current message (From without line breaks).
    const QString& Odesilatel() const { return FOdesilatel; }

    // The further delivery addresses of the header lines (X-Original-To,
    // Original-Recipient, Delivered-To, Received ... for), not yet in the
    // list and not refused.
    void DejCiloveAdresyDalsi(const QStringList& hlavicka, QStringList& seznam);
    // The first delivery address (Received lines do not count), else empty.
    QString DejCilovouAdresu(const QStringList& hlavicka) const;
    // Not empty and not in POP3_ADDR_NORCV (any letter case).
    bool AdresaSeMaPrijmout(const QString& adresa) const;
    // The size in kB, a remainder rounded up.
    static QString VelikostVKB(qint64 velikost);
    // The header lines with folded lines joined.
    static QStringList RozvinutaHlavicka(const QStringList& radky);
    // The delivery address of one header line for the kinds that count
    // (Received lines only with dalsi), else empty.
    static QString AdresaZHlavicky(const QString& radek, bool dalsi);
    // The Message-ID as the duplicate check uses it: empty when it is
    // 64 characters or longer and the date is 100 days or more away from
    // now or there is no sender.
    static QString IdProKontrolu(const QString& id, const QDateTime& datum, const QDateTime& ted, bool maOdesilatele);
    // 6 - the priority header's value, when it is one digit 1 to 5.
    static QChar Priorita(const QString& hlavicka);

    // The relation role that links a mail into a folder of the class: a
    // communication folder (and its discussions) 197, an accounting folder
    // 102, any other none (0).
    static int RoleSlozky(const QString& kodTridy);

    // The statement of the duplicate check (bound: the ID, sender and date):
    // the stored mail's ID, or without one the new mail's ID taken in the
    // same round trip, negated.
    static const QString SqlDuplicity;

private:
    bool Dekoduj();
    void Alarm();
    bool Zpracuj(const TKPolozkaPrijmu& polozka);
    void Duplicita(const QString& idMailu, const QString& id);
    void SestavAdresaty(TSeznamAdresatu& seznam);
    // noveId: the new mail's ID taken ahead, 0 when none was.
    QString UlozNovy(const QString& id, qint64 noveId, const TKPolozkaPrijmu& polozka);
    void Dokonci(const QString& idMailu, const QString& id, const TKPolozkaPrijmu& polozka);
    void PropojDoSlozky(const QString& idMailu, qint64 idSlozky);
    TKWQueryMail& DotazMailu();
    void ZapisTelo(TKWQueryMail& mail);
    QString Predmet();
    QString CharsetAdresy(const QString& adresa, QString& klic);
    QString CharsetNastaveni();
    void Blok(const QString& uvod, const std::exception& e);

    TKUserMailReceiver& FPrijimac;
    TKSQLConnection* FSession;
    TKMimeMess FZprava;
    std::unique_ptr<TKSpamFiltr> FSpam;
    // The query that stores the new mails, kept from one to the next.
    std::unique_ptr<TKWQueryMail> FMail;
    QString FOdesilatel;
    QString FKlicCharsetu;
    QDateTime FDatum;
    TSeznamAdresatu FAdresati;
    bool FAdresatiSestaveni = false;
    // The current message's POP3 record went with its finish.
    bool FZaznamZapsan = false;
};
