#pragma once

#include "platform/Currency.h"

#include <QChar>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

class TKSQLConnection;

// The rules of a document's content page that need no window: which row
// actions the document's state allows, which row editor fits its class,
// whether two neighbouring rows may swap their order (and the swap, one
// server call), the advances a settlement invoice settles, and the names of
// rows rewritten by periods. The page's windows ask these; tests drive them
// without a display.
namespace KObsahDokladu {

// What the row actions follow.
struct TStav {
    QString KodTridy;
    bool Otevreny = false;
    bool Vystaven = false;
    bool Zauctovan = false;
    // The document query is browsing (no edit of its head pending).
    bool Prohlizi = true;
    bool TopAdmin = false;
    int DatovaOblast = 0;
    // Cash documents: locked, and holding one row only.
    bool Zamceny = false;
    bool Jednoradkovy = false;
    int PocetRadku = 0;
    // An internal document in a foreign currency without a pure rate.
    bool CiziMenaBezKursu = false;
};

struct TAkce {
    bool Novy = false;
    bool NovyProdukt = false;
    bool NovyProduktViditelny = true;
    bool Editace = false;
    bool Smazani = false;
    bool SmazaniVse = false;
    bool Prohlizec = false;
    bool VyrovnatZalohyViditelne = false;
    bool VyrovnatZalohy = false;
    // The grid's Insert key chooses a product instead of a plain row.
    bool InsertProduktem = false;
    // Plain "Nový řádek" shown on the bar.
    bool NovyNaListe = true;
};

// The data area of the point of sale's documents: only a top administrator
// changes their rows.
constexpr int OblastPokladny = 7;

bool ZacinaNa(const QString& kodTridy, const char* prefix);
// Rows may change: neither issued nor posted, the head not edited, the
// point of sale's documents only for a top administrator, a cash document
// not locked.
bool Editovatelny(const TStav& stav);
TAkce NastavAkce(const TStav& stav);

enum class TEditor { Obecny, Pokladni, BankovniVypis, KursovyRozdil };
TEditor DejEditor(const QString& kodTridy, bool ciziMena, double kursCisty, QChar specializace);

// Moving a row: the row it starts from and its neighbour.
struct TPoradiRadku {
    qint64 Id = 0;
    int Poradi = 0;
    QString DruhPrska;
    QString TypPol;
};
enum class TPosun { Zamenit, NaKonci, JinyDruh, BezPoradi, ShodnePoradi };
TPosun PosoudPosun(const TPoradiRadku& radek, const TPoradiRadku& soused);
// The message of a move that does not swap (empty for a swap or an end).
QString ZpravaPosunu(TPosun posun);
QString ZpravaNeeditovatelny();
// Swaps the two rows' order on the server in one transaction; the server
// refuses rows of an issued or posted document and of one the user may not
// change.
void ZamenPoradi(TKSQLConnection& session, qint64 idRadku, qint64 idSouseda);

// Settling all advances of an invoice's partner.
// The advances' class for an issued ("OBDOZLVY") or received invoice
// ("OBDOZLPR"), empty for any other class.
QString TridaZaloh(const QString& kodTridy);
struct TZaloha {
    qint64 Id = 0;
    bool DphAgenda = false;
};
// The partner's issued advances of the class not settled, with a balance.
QVector<TZaloha> ZalohyAktera(TKSQLConnection& session, const QString& idAktera, const QString& tridaZaloh);
struct TRadekZalohy {
    QChar Zdaneni = u'N';
    Currency Zaklad;
    Currency Dph;
};
QVector<TRadekZalohy> RadkyZalohy(TKSQLConnection& session, qint64 idZalohy);
// The advance's forecast balance in its currency.
Currency ZustatekZalohy(TKSQLConnection& session, qint64 idZalohy);
// The settlement row's unit price: the advance's balance negated for an
// issued advance, as it is for a received one.
Currency CenaVyrovnani(const QString& tridaZaloh, Currency zustatek);
QString ChybaTridyZaloh();
QString ChybaBezAktera();
QString ChybaBezZaloh(const QString& nazevAktera);
QString DotazZaloh(const QString& nazevAktera, int pocet);
QString InfoHotovo(int pocet);

// Rewriting rows by the split into periods: the row's name with the
// period's placeholders replaced by its dates.
QString NazevObdobi(const QString& nazev, const QDate& od, const QDate& doDne);
QString DotazPrepisu(int pocet);
QString VarovaniPrepisu();
// The question before deleting the current row.
QString DotazSmazani(const QString& nazevRadku);

// What a new document's first save offers to go on with ("Text|KOD" items
// of the choice) and the item chosen: by product for invoices, warehouse
// documents and delivery notes, a plain row (not for warehouse documents),
// rows from another document (not for cash and bank documents), editing
// when the document has rows already; else the last choice when offered.
struct TZadaniObsahu {
    QStringList Polozky;
    QString Vybrana;
};
TZadaniObsahu ZadaniObsahu(const QString& kodTridy, bool maObsah, const QString& posledniVolba);

} // namespace KObsahDokladu

namespace KObsahDokladu {
// Whether the logged-in user may change the document (the server's right).
bool SmiMenit(TKSQLConnection& session, const QString& idDokla);
} // namespace KObsahDokladu
