#pragma once

#include <QString>
#include <QStringList>
#include <vector>

class TKSQLConnection;
class TKWQueryMail;

// What sending, answering and the reply chain of a mail ask of the server,
// and the rules of sending that need no window.

// What the user may do with a mail: from the viewer's mail query when the
// activity works in a viewer, else from the server (Povol_Email_Akce).
struct TPovoleniZasilky {
    bool Odeslat = false;
    bool ZnovuOdeslat = false;
    bool Odpovedet = false;
    bool Predat = false;
    qint64 IdDistrList = 0;
};

TPovoleniZasilky NactiPovoleniZasilky(TKSQLConnection& session, const QString& idMailu);
TPovoleniZasilky PovoleniZDotazu(const TKWQueryMail& mail);

// More addressees than this with the no-mass-mail wish switched off ask first.
constexpr int MaxAdresatuBezDotazu = 50;

// The warning for a build code of NaplnMsgSynapse (taken modulo 128); empty
// for a built message and for the codes that are reported elsewhere.
QString VarovaniSestaveni(int kod);

// The size a mail is measured by against its sending limit, kB: the
// record's size, and a mail whose attachments go once it is sent counts
// them too, since it travels with them.
qint64 VelikostProLimit(TKWQueryMail& mail);
// The refusal when the limit (kB, 0 none) is below the size; empty when it
// may go.
QString PrekroceniLimitu(qint64 limitKb, qint64 velikostKb);

// The kind (DRUH_SABLO) of the template a mail was made from; empty for none.
QString DruhSablonyZasilky(TKSQLConnection& session, const QString& idSablony);
// Puts the built mail into the sending queue (the server's only writer of it).
QString SqlZarazeniDoFronty(const QString& idMailu);
void ZaradDoFronty(TKSQLConnection& session, const QString& idMailu);

// The replies written here to the mail so far.
int PocetOdpovedi(TKSQLConnection& session, const QString& idMailu);
// Tells the open windows that the mail changed (its holders did).
QString SqlOhlaseniZmeny();
void OhlasZmenuZasilky(TKSQLConnection& session, const QString& kodTridy, const QString& idMailu);

// The default address of the kind ("E" mail, "D" data box) of a
// distribution list a reply goes in the name of; an empty Id when it has none.
struct TAdresaOdesilatele {
    QString Id;
    QString Adresa;
};
TAdresaOdesilatele VychoziAdresaSeznamu(TKSQLConnection& session, const QString& idSeznamu,
                                        const QString& typ = QStringLiteral("E"));

// The contacts listed in a folder (its relations to contacts other than
// distribution lists) with the relation that lists each, as the caller
// may read them.
struct TKontaktSlozky {
    QString IdKontaktu;
    QString IdVazby;
};
QString SqlKontaktuSlozky();
std::vector<TKontaktSlozky> KontaktySlozky(TKSQLConnection& session, const QString& idSlozky);

// The text of the mail to the support desk: the template object's, else
// empty (the caller then takes the global setting).
QString TextSablonyPodpory(TKSQLConnection& session, const QString& idSablony);

// The reply chain (role 174, side A the answered mail).
// Whether the mail answers an earlier one.
bool MaPredchoziZasilku(TKSQLConnection& session, const QString& idMailu);
// The mail the given one answers; empty for none.
QString PredchoziZasilka(TKSQLConnection& session, const QString& idMailu);
// The earlier mails of the chain from the one answered back to the first;
// a mail met again ends the walk (a chain that returns to itself).
QStringList RetezPredchozich(TKSQLConnection& session, const QString& idOdpovedi);

// One row of the chain's list: what hangs on the mail.
struct TRadekPredchozi {
    QString Nazev;
    QString Odesilatel;
    QString Adresati;
    int Odpovedi = 0;
    bool Prilohy = false;
    int Inboxy = 0;
    int Ukoly = 0;
};
QString SqlRadkuPredchozi();
TRadekPredchozi NactiRadekPredchozi(TKSQLConnection& session, const QString& idMailu);
// Deletes the mail through the server's Delete_objct; false when refused.
bool SmazZasilku(TKSQLConnection& session, const QString& idMailu, QString& chyba);
