#pragma once

#include <QString>
#include <QStringList>

class TKPrijemMailu;
class TKSQLConnection;
class TKUserMailReceiver;
struct TKAntiSpamFiltr;
typedef struct _GMimeObject GMimeObject;

enum TKVysledekSpamu {
    vsp_Prijato,
    // Refused and recorded in TXSPAM.
    vsp_Odmitnuto,
    // Refused, but its record failed: the message stays on the server.
    vsp_NelzeZaznamenat,
};

// How an attachment rule compares: the whole name (AJ) or the extension (AT).
enum TKRezimPrilohy { rp_Jmeno, rp_Pripona };

// The spam filter of mails downloaded from a POP3 mailbox: the active
// rules of TFSPAM in the order of ORDER_FSPAM, each testing the sender,
// the addressees, the subject, the text or the attachments; the first rule
// that matches decides. A refused mail is recorded in TXSPAM with its raw
// text (an administrator may release it) and its rule's use count grows.
// The allow rules trust the From header, which a sender may forge.
class TKSpamFiltr {
public:
    TKSpamFiltr(TKUserMailReceiver& prijimac, TKPrijemMailu& prijem);

    // Of the storing's current message.
    TKVysledekSpamu JeToSpam();

    // Whether the part or one of its sub-parts has an attachment of the name
    // or extension (any letter case; dots do not count in an extension).
    static bool ObsahujePrilohu(GMimeObject* part, const QString& hodnota, TKRezimPrilohy rezim);
    // The rules that compare texts only (OK, OR, PK, PR, SR, SO): whether
    // the rule matches; the others are not decided here.
    static bool TextovaPodminka(const QString& typ, const QString& hodnota, const QString& odesilatel,
        const QStringList& adresati, const QString& predmet);
    // A subject of a delivery failure notice (FD).
    static bool JePredmetNedoruceni(const QString& predmet);

private:
    // -1 no match, 0 refused, 1 received.
    int Vyhodnot(const TKAntiSpamFiltr& filtr);
    bool Existuje(const QString& sql, const QString& hodnota);
    QString TextovaCast();
    bool Zaznamenej(const TKAntiSpamFiltr& filtr);
    QString TextAdresatu();

    TKUserMailReceiver& FPrijimac;
    TKPrijemMailu& FPrijem;
    TKSQLConnection* FSession;
    QString FOdesilatel;
    QString FPredmet;
    QStringList FAdresati;
};
