#pragma once

#include "app/accounting/model/KUcetniDenik.h"
#include "platform/Currency.h"

#include <QDate>
#include <QDateTime>
#include <QString>

class TKSQLConnection;

// The account detail's statements and rules without a window: the balances
// of the main ledger, the movements in the session's work table, their
// filter, the account's description, the pairable documents that make up a
// balance and the places that use the account. Every value travels bound.
namespace KUcetDetail {

// The account, the range of part periods and the scope: a centre or a
// division (never both).
struct TRozsah {
    QString Ucet;
    int Od = 0;
    int Do = 0;
    QString Stredisko;
    QString Usek;
};

struct TZustatky {
    Currency Pocatek;
    Currency ObratMd;
    Currency ObratDal;
    Currency Konec;
};

// The closing balance is the opening plus the debit minus the credit
// turnover, to four decimals.
TZustatky Zustatky(Currency pocatek, Currency obratMd, Currency obratDal);
// Dej_obraty_hlkni for each kind.
TZustatky NactiZustatky(TKSQLConnection& session, const TRozsah& rozsah);

// Fills the work table (a temporary table of the session, made again) by
// UKV_DELEJ_POHYBY_TMP.
void DelejPohyby(TKSQLConnection& session, const TRozsah& rozsah, const QString& tabulka);
// The work table's rows of the account with the document's actor: those
// posted between the days and the opening row.
KUcetniDenik::TDotaz DotazPohybu(const QString& tabulka, const QString& ucet, const QDate& od, const QDate& do_);
void ZrusPohyby(TKSQLConnection& session, const QString& tabulka);

// What the user typed into the movements' filter; the pairing box
// undecided adds nothing.
struct TFiltrPohybu {
    QString Cislo;
    QString Protiucet;
    QString Text;
    QString ObratOd;
    QString ObratDo;
    QString ZustatekOd;
    QString ZustatekDo;
    QString Stredisko;
    Qt::CheckState Parovani = Qt::PartiallyChecked;
};
KUcetniDenik::TPodminka SestavFiltr(const TFiltrPohybu& filtr);

// The description of the account in the accounting period ("" when none);
// an empty text deletes it.
QString NactiPopis(TKSQLConnection& session, const QString& ucet, int idiUcObd);
void UlozPopis(TKSQLConnection& session, const QString& ucet, int idiUcObd, const QString& popis);
QString DotazNeulozenehoPopisu(const QString& ucet, const QString& nazevObdobi);

// The pairable documents whose balance lies on the account at the moment:
// one row each, or summed per actor. Over a closed part period only the
// documents whose pairing window holds the day.
KUcetniDenik::TDotaz DotazDokladu(const QString& ucet, const QDateTime& okamzik, bool uzavreno, bool poAkterech);
// The last second before the first day, the last second of the last day.
QDateTime OkamzikPocatku(const QDate& prvniDen);
QDateTime OkamzikKonce(const QDate& posledniDen);
// The red line over the documents when their sum is not the balance;
// empty when it is.
QString TextRozdilu(bool pocatek, Currency stav, Currency soucet);

// The sub-tabs of "Výskyty".
enum class TVyskyt { Predkontace, HlavickaDokladu, Souvztaznosti, DruhyDph, ZasobnikyMajetku, DruhyMzdy };
KUcetniDenik::TDotaz DotazVyskytu(TVyskyt vyskyt, const QString& ucet, int od, int do_, int idiUcObd);

// The analytic account of a period (Ucet, UcObd) with its synthetic
// account's type, kind and revenue flag.
QString SqlUctu();
// The divisions or the centres (code, name) by their names.
QString SqlRozsahu(bool useky);
// The object of a document number (0 when none).
qint64 IdObjektuCisla(TKSQLConnection& session, const QString& cislo);

QString ZpravaNeexistuje(const QString& ucet, const QString& obdobi);
QString NadpisPohybu(const QString& ucet, const QString& nazev, const QString& od, const QString& do_);
QString NadpisDokladu(bool pocatek, const QString& ucet, const QString& nazev, const QString& obdobi);

} // namespace KUcetDetail
