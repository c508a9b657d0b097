#pragma once

#include "platform/Currency.h"

#include <QString>
#include <QStringList>
#include <vector>

class TKSQLConnection;
class TKSeznamObdobi;

// The sales commissions of one person (the realiser or the seller of
// order rows) over a range of part periods, and their settlement into a
// settlement document. The lists' host variables are IdOsoby, IdiDucobOd
// and IdiDucobDo.
namespace KProvizeKontaktu {

// How commissions are kept (the global setting METODA_PROVIZI of section
// OBSU, read by its first letter in either case): by delivery note ("D"),
// by issued-invoice row ("F") or not at all (anything else, empty too).
enum class TMetodaProvizi { Zadna, DodaciListy, Faktury };
TMetodaProvizi MetodaProvizi(const QString& nastaveni);

// The states of the delivery-note list by filter index: every commission,
// the expected ones (not yet determined), those to settle (determined, not
// settled) and the settled ones.
enum TFiltrProvize { fpVsechny = 0, fpPredpoklad = 1, fpKZuctovani = 2, fpZuctovano = 3 };
QStringList PolozkyFiltru();
// The commissions by delivery note in the filter's state, one row a note.
QString SqlDodacichListu(int filtr);

// The commissions by issued-invoice row: role "X" realiser or seller, "R"
// realiser only, "P" seller only; optional columns in the document
// currency and of revenue and profit. The person is written into the
// statement as its decimal ID.
QString SqlFaktur(const QString& idOsoby, QChar role, bool operativniMena, bool vynosyAZisk);

// A settled delivery note is drawn red when the expected commission of its
// invoices and the amounts of its rows differ by more than a hundredth.
bool RozdilDodacihoListu(bool vyporadan, double ocekavana, double realizator, double prodejce);
// An invoice row (both roles shown) is drawn red when the amount and the
// expected commission differ at all.
bool RozdilRadkuFaktury(double castka, double ocekavana);

// The settlement document the user picks by the kind chosen ("I" an
// internal document, "V" an issued invoice, "P" a received one): its class
// and the filter of the actor's unissued documents, with its description.
struct TVolbaDokladu {
    QString KodTridy;
    QString Vyraz;
    QString Popis;
};
TVolbaDokladu VolbaZuctovacihoDokladu(const QString& druh, const QString& idAktera, const QString& nazevAktera);

// The printed list's title and filter description: the period range by
// the names of its part periods, the state filter's text when given.
QString NadpisTisku(const QString& nazevKontaktu);
QString PopisFiltruTisku(const TKSeznamObdobi* obdobi, int idiOd, int idiDo, const QString& stav = QString());

// A delivery note to settle.
struct TDodaciList {
    QString Id;
    QString Cislo;
};

// The name of a settlement row of the note by which parts it pays.
QString NazevRadku(Currency prodejce, Currency realizator, const QString& cisloDolis);

// The unsettled amounts of the person on a note (host variables IdDolis,
// IdOsoby): CastProd as the seller, CastReal as the realiser.
QString SqlCastekDolis();
// The mark of the person's unsettled seller (or realiser) rows of a note
// with the settlement document IdOdmena.
QString SqlOznaceni(bool prodejce);
// Whether any non-zero part of the note stays unsettled.
QString SqlZbyvaNezuctovano();

// The organisations where the person (host variable Id) works, named, the
// user's own organisation last.
QString SqlOrganizaciOsoby();

// Settles the person's unsettled commissions of the notes into the
// document: a row per note, its rows marked, a note with nothing left
// marked settled. All or nothing: a failure rolls back every row and mark
// and raises, naming the note. Gives the number of rows written.
int ZuctujDoDokladu(TKSQLConnection& session, const QString& idOsoby, const std::vector<TDodaciList>& listy,
                    const QString& idDokladu);

// The payroll road, open to an employee (host variable Id) only.
QString SqlJeZamestnanec();
bool JeZamestnanec(TKSQLConnection& session, const QString& idOsoby);
// The employee's employment relations in the open payroll period (host
// variable Id): the relation's month, the employee's month, the relation.
QString SqlPracovniPomery();
struct TPracovniPomer {
    QString IdPpmes;
    QString IdOsmes;
    QString Kod;
};
std::vector<TPracovniPomer> PracovniPomery(TKSQLConnection& session, const QString& idOsoby);
// The employees' payroll settlement document of the open period; empty
// when the period has none.
QString SqlIdMzdovehoDokladu();
// A commission as a payroll item of the relation's month (host variables
// IdPpmes, IdOsmes, Sazba in ten-thousandths, IdDolis).
QString SqlPolozkyMezd();
// The item's rate: the note's commission in whole currency units, halves
// to even.
Currency SazbaPolozkyMezd(Currency prodejce, Currency realizator);
// As ZuctujDoDokladu, but a payroll item of the relation's month a note,
// the rows marked with the payroll document.
int ZuctujDoMezd(TKSQLConnection& session, const QString& idOsoby, const std::vector<TDodaciList>& listy,
                 const TPracovniPomer& pomer, const QString& idDokladu);

} // namespace KProvizeKontaktu
