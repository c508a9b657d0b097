#pragma once

#include "platform/Currency.h"

#include <QList>
#include <QString>
#include <QStringList>

class TKSQLConnection;

// The rules of the batch transfer of rows from one document (the source)
// into another (the target) that the window "Dávkové zpracování řádků
// dokladů" follows, and the few statements it runs of its own. The rows
// themselves are made by the target's row query.
namespace KZapisDavka {

// The kind of a pair of classes by their family (characters 5 and 6):
// 1 rows of an invoice or stock document attached to a delivery note, 2
// rows of a delivery note into an invoice or stock document, 3 between
// invoices and stock documents, 0 nothing can be transferred.
int DruhDvojice(const QString& tridaZdroje, const QString& tridaCile);

// The class offered on the other side of a given class, for the target
// side or for the source side; "OBDO" for any class the table does not know.
QString DejProtejsiTridu(const QString& trida, bool proCil);

// The two endings of the class's grammatical gender (0 masculine, 1
// feminine, 2 neuter): "ý"/"á"/"é" and ""/"a"/"o".
struct TKoncovky {
    QString Prvni;
    QString Druha;
};
TKoncovky Koncovky(int rod);

// One side as the explanations name it: the class's name, its gender and
// the document's number.
struct TStrana {
    QString NazevTridy;
    int Rod = 0;
    QString Cislo;
};

// Why a side holds nothing suitable, or does not hold its document.
struct TPrazdnaStrana {
    bool Cilova = false;
    bool DokladExistuje = false;
    bool FiltrAktera = false;
    // The source is a delivery note that is not issued while delivery notes
    // must be issued for a transfer.
    bool NevystavenyDodaciList = false;
    TStrana Zdroj;
    TStrana Cil;
};

// The explanation shown to the user. For a target side with no document
// under the actor filter it is the text of the dialog "Cílový doklad
// nenalezen" (JeDialogCile).
QString ZpravaPrazdnaStrana(const TPrazdnaStrana& strana);
bool JeDialogCile(const TPrazdnaStrana& strana);

// The error of a target in the VAT agenda whose price mode (CDPH_DOKLA,
// "V" with VAT) does not match the price-list setting; empty when it does.
QString ChybaRezimuCen(bool dphAgenda, const QString& cdph, bool cenyVcetneDph);

// The factor of the source's prices in the target's currency: source rate
// over target rate; 1 when both are in the home currency. A target rate
// not above 0.00000001 gives no factor (Chyba says why).
struct TFaktor {
    double Hodnota = 0;
    QString Chyba;
};
TFaktor FaktorKurzu(const QString& menaZdroje, double kursZdroje, const QString& menaCile, double kursCile,
                    const QString& vlastniMena);

// How a new target row is priced from the source row: the price kind of
// the row query's joined insert (0 the product's prices, 1 the unit price,
// 2 the purchase price too) and where the prices come from.
enum class TZdrojCen { Zadne, JednotkoveSFaktorem, KPrenosu };
struct TCenaRadku {
    int Druh = 0;
    TZdrojCen Zdroj = TZdrojCen::Zadne;
};
TCenaRadku CenaRadku(const QString& tridaZdroje, const QString& tridaCile, int rezim, const QString& ucelDodavky);

// How a source row is painted: a row not to be transferred silver; in mode
// 0 by its required quantity against the actual one (more blue, less red),
// in modes 1 and 2 by the sign of its price (positive blue, negative red).
enum class TBarvaRadku { Vychozi, Modra, Cervena, Stribrna };
TBarvaRadku BarvaRadku(int rezim, double mnozUser, double mnozPozad, double mnozSkut, double cenaUser);

// A price of the source multiplied by the factor, to 4 decimals.
Currency PrepoctenaCena(Currency cena, double faktor);

// The message after a bulk run: with more than 5 rows only their count,
// else the lines of every row looked at; a run in which rows failed says
// how many, so that it never reads as complete.
QString TextSouhrnu(int prenesenych, int chybnych, const QStringList& radky);
// One line of the summary: the row's name and its quantity ("nic" for 0).
QString RadekSouhrnu(const QString& nazev, Currency mnozstvi);

// An amount as a label shows it (blanks and non-breaking spaces between
// its digits, a decimal comma or point); 0 when it is not a number.
Currency CastkaZTextu(const QString& text);

// A quantity as the user reads it: a decimal comma, no trailing zeros.
QString CisloText(double hodnota);

// The quantity to transfer the user typed: a number from 0 to the maximum.
struct TMnozstvi {
    bool Platne = false;
    double Hodnota = 0;
    QString Chyba;
};
TMnozstvi OverMnozstvi(const QString& text, double maximum);

// The standard condition of a side's list and its description: the target
// side lists unissued documents, the source side issued ones not cancelled
// (an outgoing delivery note only not cancelled while it need not be issued
// for a transfer), a delivery note also not settled.
struct TFiltrStrany {
    QString Vyraz;
    QString Popis;
};
TFiltrStrany FiltrStrany(bool cilova, const QString& kodTridy, bool dlVystavitProPrenos);
// The list's condition of one document, and of the actor in its field.
QString FiltrDokladu(const QString& idDokla);
QString FiltrAktera(const QString& poleAktera, const QString& idAktera);
// The header of a document read from the class's base tables (a derived
// table's records cannot be locked); the ID is the parameter PAR_ID.
QString TextHlavicky(const QStringList& tabulky, const QStringList& idSloupce);

// Whether the document is issued, as the server has it now.
bool JeVystaven(TKSQLConnection& session, const QString& idDokla);
// An object's name (empty for none).
QString NazevObjektu(TKSQLConnection& session, const QString& id);
// The amount the proposals of a source now share out: their prices times
// their quantities.
Currency RozdelenaCastka(TKSQLConnection& session, const QString& idZdroje);

// Writes the quantity to transfer of one row of the source.
void ZapisMnozstvi(TKSQLConnection& session, const QString& idZdroje, const QString& idDokov, double mnozstvi);
// Attaches an item to a delivery note with the quantity delivered.
void PripojKDodacimuListu(TKSQLConnection& session, const QString& idDolis, const QString& idDokov,
                          Currency mnozstvi);
// The source's currency and its rate (1 in the home currency).
QString MenaDokladu(TKSQLConnection& session, const QString& idDokla);
double KursDokladu(TKSQLConnection& session, const QString& idDokla);
// The sums of the prices to transfer and of the costs of a source's rows.
Currency SoucetCen(TKSQLConnection& session, const QString& idZdroje, bool naklady);

// A row a bulk run leaves to the server: an item of the source joined to
// the target with its quantity and its unit price without VAT in the
// target's currency, like the pattern (a row of the same product and
// purpose the target's row query wrote in this run).
struct TRadekDavky {
    QString IdDokov;
    QString Nazev;
    Currency Mnozstvi;
    Currency Cena;
    QString IdVzoru;
};
// A row the server refused, with its cause.
struct TChybaRadku {
    QString IdDokov;
    QString Chyba;
};
// Writes the rows into the target in one call (the unit price or, basis
// "C", the total driving); each row is its own change, so a refused row
// leaves nothing. The refused rows with their causes.
QList<TChybaRadku> ZapisRadky(TKSQLConnection& session, const QString& idCile, QChar zakladna,
                              const QList<TRadekDavky>& radky);

} // namespace KZapisDavka
