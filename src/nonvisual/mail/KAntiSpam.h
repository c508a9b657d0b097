#pragma once

#include <QDateTime>
#include <QSet>
#include <QString>
#include <utility>
#include <vector>

class TKSQLConnection;

// The spam protection that the receive program applies: the ordered filter
// rules (TFSPAM, by ORDER_FSPAM, the rule's key) and the mails they refused
// (TXSPAM). The server lets only mail administrators change a rule and
// anyone else see no refused mail.
struct TKAntiSpamFiltr {
    int Poradi = 0;
    QString Typ;
    QString Hodnota;
    // "P" receive a matching mail, "O" refuse it.
    QString Prijem = QStringLiteral("O");
    bool Aktivni = true;
    bool Schvaleno = false;
    int Pouzito = 0;
    QDateTime Vytvoreno;
    QDateTime NaposledyPouzito;
};

// The rules in the order they apply; only the unapproved ones on request.
std::vector<TKAntiSpamFiltr> NactiAntiSpamFiltry(TKSQLConnection& session, bool jenNeschvalene = false);
// A new rule at the position of the current one (0 in an empty list): the
// rules from there on move one place down. Answers its position.
int VlozAntiSpamFiltr(TKSQLConnection& session, int pozice, const TKAntiSpamFiltr& filtr);
// The type, value, action and activity of the rule at filtr.Poradi.
void UlozAntiSpamFiltr(TKSQLConnection& session, const TKAntiSpamFiltr& filtr);
// The others keep their positions.
void SmazAntiSpamFiltr(TKSQLConnection& session, int pozice);
// The rule one place up (or down): it swaps with its neighbour, no other
// rule moves. Answers its new position, the same at either end.
int PosunAntiSpamFiltr(TKSQLConnection& session, int pozice, bool nahoru);
void SchvalAntiSpamFiltr(TKSQLConnection& session, int pozice);

// The keys and names of a code list of the rules ("TYPE_SPAM",
// "PRIJM_ODMIT"), in their order.
std::vector<std::pair<QString, QString>> NactiCiselnikSpamu(TKSQLConnection& session, const QString& kod);

// What choosing a condition type sets: the types that need no value of
// the administrator's decide the action (and OL its value, a mailbox of
// the firm's own domain), and their value and action are not edited.
struct TKVolbaTypuSpamu {
    bool Pevny = false;
    QString Prijem;
    QString Hodnota;
};
TKVolbaTypuSpamu VolbaTypuSpamu(const QString& typ, const QString& domena);
// After scrolling, only EA and ED keep their value and action fixed.
bool JeTypSpamuBezHodnoty(const QString& typ);

// A refused mail, newest last (by the time it was recorded).
struct TKOdmitnutaZasilka {
    qint64 Id = 0;
    QDateTime Okamzik;
    QString Odesilatel;
    QString Predmet;
    QString Typ;
    QString Hodnota;
    QString RfcId;
    QString Adresati;
    QString Text;
    // 0 refused, 1 released for the receive program.
    int StavPrijmu = 0;
};
std::vector<TKOdmitnutaZasilka> NactiOdmitnuteZasilky(TKSQLConnection& session);
// Answers how many rows went.
int SmazOdmitnuteZasilky(TKSQLConnection& session, const QSet<qint64>& ids);
// Released: the receive program takes the mail in on its next pass.
void PrijmiOdmitnutouZasilku(TKSQLConnection& session, qint64 id);
// Who holds a refused mail's sender address (of type "E"): 0 when no
// contact does (the unknown senders' person does not count), so it may be
// assigned; the address row's ID when one contact does; -1 for several.
qint64 DrzitelAdresyOdesilatele(TKSQLConnection& session, const QString& adresa);
