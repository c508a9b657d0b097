#pragma once

#include <QString>
#include <QStringList>

class TKSQLConnection;

// The ledger's prints of the books module: the books' report names, title
// and filter from the dialog's choices, and the movements' work table
// filled account by account. Accounts and prefixes travel bound (the
// filter reads the prefix from the print variable PrnUcet).
namespace KTiskKnih {

enum TDruhUctu { duAnalyticke = 0, duSynteticke = 1, duOba = 2 };
enum TZustatky { zuNeprazdnyKonec = 0, zuNenulove = 1, zuVse = 2 };

struct TVolbyKnihy {
    bool Vybrane = false;       // the chosen class or group only
    QString TextVybranych;      // its radio button's caption
    int DanoveUznatelne = -1;   // -1 unspecified, 0 no, 1 yes
    TDruhUctu Druh = duAnalyticke;
    TZustatky Zustatky = zuNenulove;
    bool Rozvahove = true;
    bool Vysledkove = true;
    bool Podrozvahove = false;
    bool PodleVykazu = false;   // sorted by a statement's rows
    QString NazevVykazu;
    bool TriUrovne = false;     // subtotals of classes, groups, synthetic accounts
};

struct TTiskKnihy {
    QString Dotaz;
    QString Pohled;
    QString Titul;
    QString Filtr;
    QString Kniha;
    bool Bool1 = false;
};
TTiskKnihy TiskKnihy(const TVolbyKnihy& v);
// Whether the three-level subtotals may be chosen.
bool LzeTriUrovne(const TVolbyKnihy& v);

// The statements of :PAR_OBD (id, name) for the sorting by their rows.
QString SqlVykazuObdobi();

// The analytic accounts of the period that begin with the prefix.
QStringList UctyPohybu(TKSQLConnection& session, int obdobi, const QString& prefix);
struct TPohyby {
    int DucobOd = 0;
    int DucobDo = 0;
    QString Stredisko;
    QString Usek;
};
// The session's work table of the movements ("" when the server gives no
// usable name).
QString JmenoTabulkyPohybu(TKSQLConnection& session);
// The movements of the accounts into the table: the first call starts it
// afresh, each later one adds to it.
void NaplnPohyby(TKSQLConnection& session, const QString& tabulka, const QStringList& ucty, const TPohyby& p);
// The print's rows of the work table by account and order.
QString SqlTiskuPohybu(const QString& tabulka);

} // namespace KTiskKnih
