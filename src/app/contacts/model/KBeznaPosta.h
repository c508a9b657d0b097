#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

class TKSQLConnection;

// What the letter viewer and its activities read and write of an ordinary
// letter (TPOSTA) and of its addressees, the contacts related to it by
// the relation 200 with their address supplements (TVAOAP). Ids go into
// the statements as numbers, texts bound.
namespace KBeznaPosta {

// The state the activities check before they change a letter.
struct TStavDopisu {
    bool Nalezen = false;
    bool Pozdrzeno = false;
    bool Odesilany = true;  // DO_POSTA "O"; "D" a received letter
    QDateTime Datum;        // sent or received; null while neither
};
TStavDopisu NactiStav(TKSQLConnection& session, qint64 idDopisu);

// The letter sent or received now (the server's time).
void NastavDatumDnes(TKSQLConnection& session, qint64 idDopisu);
void NastavPozdrzeni(TKSQLConnection& session, qint64 idDopisu, bool pozdrzet);

// One addressee of a letter: the relation, the contact, its name, the
// supplement (trimmed) and the address as the batch dialogs show it.
struct TAdresat {
    qint64 IdVazby = 0;
    qint64 IdKontaktu = 0;
    QString Nazev;
    QString Doplnek;
    QString Adresa;
};
// In the order of the contacts' names; with jediny (the counterparty of a
// letter that is not bulk) only that contact's, so that an addressee
// replaced on the letter is no longer printed.
QList<TAdresat> Adresati(TKSQLConnection& session, qint64 idDopisu, qint64 jediny = 0);

// The relation of the contact as the letter's addressee; made when there
// is none. Answers its id.
qint64 ZajistiAdresata(TKSQLConnection& session, qint64 idKontaktu, qint64 idDopisu);
// The contacts related to the master (only by the relation type when one
// is given, a folder's content type) whose relation has not ended, and
// that are no addressees of the letter yet.
QList<qint64> KontaktyMastera(TKSQLConnection& session, qint64 idMastera, int typVazby, qint64 idDopisu);
// The addressee's supplement and note to sending or receipt.
QString NactiPoznamku(TKSQLConnection& session, qint64 idVazby);
void UlozPoznamku(TKSQLConnection& session, qint64 idVazby, const QString& poznamka);
// The salutation of a letter to the contact: its own text, else by the contact.
QString Osloveni(TKSQLConnection& session, qint64 idKontaktu, const QString& osloveni);
// The total of an issued invoice paid cash on delivery; false for another payment.
bool DobirkaDokladu(TKSQLConnection& session, qint64 idDokladu, double& castka);
void UlozDoplnek(TKSQLConnection& session, qint64 idVazby, const QString& doplnek);
QString NactiDoplnek(TKSQLConnection& session, qint64 idVazby);
// The letter went to the printer for the addressee.
void OznacVytisteno(TKSQLConnection& session, qint64 idVazby);

// The labels' rows of this client: the old ones cleared, one row per
// addressee; and the statement the label print reads them back with.
void ZapisStitky(TKSQLConnection& session, const QList<TAdresat>& adresati);
QString SelectStitku();
// The envelopes' rows: each chosen addressee's address and the sender's.
QString SelectObalek(const QList<qint64>& idVazeb);
// The filter of the letter query (Dk_bez_posta) to the chosen addressees.
QString FiltrAdresatu(const QList<qint64>& idVazeb);
// The text of the letter's template (:ParIdSablo), for the letter's editor.
QString SqlTextuPredlohy();

} // namespace KBeznaPosta
