#pragma once

#include <QChar>
#include <QString>
#include <QStringList>
#include <vector>

class TKSQLConnection;

// Who sent a received mail: what naming the sender more precisely, the sender
// assignment dialogs and the viewer's sender marking ask of the server.

// The sender columns of a mail; Zdroj "K" for an empty source.
struct TOdesilatelZasilky {
    QChar Zdroj = u'K';
    QString Adresa;
    QString PocetAdres;
    // "F" for the second received kind (faxes), else "E".
    QChar TypAdresy() const { return Zdroj == u'F' ? u'F' : u'E'; }
    bool JePrijata() const { return Zdroj == u'I' || Zdroj == u'F'; }
};
TOdesilatelZasilky NactiOdesilateleZasilky(TKSQLConnection& session, const QString& idMailu);

// Whether closing a received mail with an unregistered sender offers naming
// it: the mail is still there and this is its first opening (the open log
// holds at most the one of this viewer).
bool JePrvniOtevreniZasilky(TKSQLConnection& session, const QString& idMailu);

// The mailbox of a sender text: what stands between "<" and ">" of
// "Name <box@domain>", else the whole text, trimmed.
QString SchrankaZTextu(const QString& text);
// The name before the mailbox of "Name <box@domain>" (its quotes and
// blanks trimmed); empty for a bare address.
QString JmenoZTextu(const QString& text);
// The part of an address from its "@" to the end; empty without one or
// when "@" is the last character.
QString DomenaAdresy(const QString& adresa);
// Whether the address lies in the own firm's mail domain. With no own
// domain no address does (else every sender would pass as one's own).
bool JeVlastniDomena(const QString& adresa, const QString& domena);

// Who holds the address (its cleaned form of the type): no contact (the
// no-name person's rows count as none), several, or exactly one (its row).
struct TDrzitelAdresy {
    enum TDruh { Nikdo, Vice, Jeden };
    TDruh Druh = Nikdo;
    qint64 IdEladr = 0;
    QString Cista;
};
QString SqlDrziteluAdresy();
TDrzitelAdresy NajdiDrziteleAdresy(TKSQLConnection& session, const QString& adresa, QChar typ);

// Links the received mail with the address row (Upresni_odesilatele); an
// empty mail ID assigns nothing more.
void UpresniOdesilatele(TKSQLConnection& session, const QString& idMailu, qint64 idEladr);
// The received mails of the same address still without a sender.
int PocetNeurcenychZasilek(TKSQLConnection& session, const QString& adresa);
// Gives them all the address's sender in one server call; their number.
int UpresniDalsiZasilky(TKSQLConnection& session, qint64 idEladr);
// The names of the objects the mail is linked to as sent by them (role 4).
QStringList OdesilateleZasilky(TKSQLConnection& session, const QString& idMailu);

// The person and the organisation the mail is linked to as sent by them
// (role 4): the last of each; empty when none.
struct TKontaktyOdesilatele {
    QString Osoba;
    QString Organizace;
};
TKontaktyOdesilatele KontaktyOdesilatele(TKSQLConnection& session, const QString& idMailu);

// Gives the address to a contact (idKontaktu) or to a person's connection
// with an organisation (idVazby): the single row of the no-name person
// with it is moved there, else a new row is made. The address row's ID.
qint64 PriradAdresuKontaktu(TKSQLConnection& session, const QString& adresa, QChar typ, const QString& idKontaktu,
                            const QString& idVazby);

// The contact's addresses of the types (letters), its own and its connections'.
int PocetElAdresKontaktu(TKSQLConnection& session, const QString& idKontaktu, const QString& typy);

// The contacts holding the address (parameter EAdresa), a row per address
// row: the contact (a person of a connection), the organisation of the
// connection, their names, ordered by the names.
struct TKandidatOdesilatele {
    QString IdEladr;
    QString IdKontaktu;
    QString IdVeSpojeni;
    QString Kontakt;
    QString VeSpojeni;
};
QString SqlKandidatuOdesilatele();
std::vector<TKandidatOdesilatele> KandidatiOdesilatele(TKSQLConnection& session, const QString& adresa);

// The sender dialogs' messages to the session's user, and whether the user
// wants the explanatory texts (USER_ASSISTANCE); they need no main window.
bool JeAsistenceUzivatele();
void UpozorniUzivatele(TKSQLConnection& session, const QString& text);
void InformujUzivatele(TKSQLConnection& session, const QString& text);
// A Yes/No question; false without a user.
bool PotvrdiUzivatel(TKSQLConnection& session, const QString& text);
// The class name of the object in the grammatical case, in lower case.
QString NazevTridyVPadu(const QString& idObjektu, int pad);
// Whether the folder is a search folder (its contents a query).
bool JeVyhledavaciSlozka(TKSQLConnection& session, const QString& idSlozky);

// The contacts tree's top level of the assignment dialog: the picked
// contact alone (none without one), never the no-name person or firm;
// over a folder's contents only the latter.
QString FiltrKontaktuOdesilatele(const QString& idKontaktu);
QString FiltrBezKontaktuNoName();
