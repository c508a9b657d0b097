#pragma once

#include "nonvisual/framework/KSQLArgs.h"
#include "platform/DateUtils.h"

#include <QString>
#include <utility>

// Where a product or an item occurs in the documents: the condition the
// occurrence frame sets (issue state, date, number series, template) as
// statement text, and the statements of its kinds and documents lists.
namespace KVyskytProduktu {

enum class TStavDokladu { Vystavene, Nevystavene, BezOmezeni };
enum class TOmezeniData { BezOmezeni, Datumem, Intervalem };
// In the order of the frame's interval-type box.
enum class TTypIntervalu { Den, Tyden, Mesic, Ctvrtleti, Rok };
// In the order of the direction box; Zadny when none is chosen.
enum class TSmerIntervalu { DoDneska, PoDnesku, Zadny };

struct TPodminka {
    TStavDokladu Stav = TStavDokladu::BezOmezeni;
    TOmezeniData Datum = TOmezeniData::BezOmezeni;
    // DatumNeurceno (0) when the picker is undetermined.
    TDateTime Od = 0;
    TDateTime Do = 0;
    TTypIntervalu Typ = TTypIntervalu::Den;
    TSmerIntervalu Smer = TSmerIntervalu::DoDneska;
    int Delka = 1;
    QString CisRada;
    QString IdSablony;
};

// The whole days an interval covers from now: from the first day's
// 00:00:00.000 to the last day's 23:59:59.999.
std::pair<TDateTime, TDateTime> MezeIntervalu(TTypIntervalu typ, TSmerIntervalu smer, int delka, TDateTime ted);
// The largest length the interval type allows.
int NejvetsiDelka(TTypIntervalu typ);
// The condition as " and ..." to follow the statements' joins; empty when
// nothing restricts.
QString TextPodminky(const TPodminka& podminka, TDateTime ted);

// The row column that names the occurrence: the product or the item.
inline const QString SloupecProduktu = QStringLiteral("ID_PRODU_DOKOV");
inline const QString SloupecPredmetu = QStringLiteral("ID_PREDM_DOKOV");
// The document kinds with the quantity summed (parameter IdVyskytu).
QString SqlDruhu(const QString& sloupec, const QString& podminka);
// The documents of one kind (parameters IdVyskytu and TridaDokladu).
QString SqlDokladu(const QString& sloupec, const QString& podminka);
// Whether the user may read the document.
QString SqlPravoCteni();
// The number series of a kind of documents, for the series lookup.
TKDotaz DotazRadDruhu(const QString& druh);
// The print titles of the kinds and the documents lists: what occurs (an
// item or a product, by the row column) and, for the documents, the kind.
QString NadpisDruhu(const QString& sloupec, const QString& nazev);
QString NadpisDokladu(const QString& sloupec, const QString& nazev, const QString& nazevDruhu);

// The accounting of the rows in posted documents of a range of part
// periods (parameters IdVyskytu, IdiDucobOd, IdiDucobDo): the debit and
// credit totals per account of the base and VAT postings, with the
// account's name in the first period's year and, for an item, the
// difference.
QString SqlRekapitulace(const QString& sloupec);
// The same rows of one account (parameter ParUcet), per row.
QString SqlRozpisuUctu(const QString& sloupec);

// The product's sales or purchases per partner of the documents of a class
// and its subclasses issued between two moments (parameters IdProduktu,
// TridaDokladu, DtOd, DtDo), the largest first.
extern const QString SqlProdeju;
// The same rows of one partner (parameter IdActor), with their accounts.
extern const QString SqlRozpaduProdeju;
// The classes of "Prodeje" and "Nákupy": issued and received invoices.
inline const QString TridaProdeju = QStringLiteral("OBDODDPR");
inline const QString TridaNakupu = QStringLiteral("OBDODDNA");

// The product's order and delivery-note rows in a range of row states
// (parameters IdProdu, StavOd, StavDo) by their delivery term, with the
// partner of the order or the note and whether the received quantity was
// invoiced (FAKT_OK_DOKOV, of issued receipts) or is ready to be
// (FAKT_READY_DOKOV) where the row's purpose needs an invoice.
extern const QString SqlRadkuObjednavek;
// The row states the sheet lists: from new to delivered.
inline const QString StavRadkuOd = QStringLiteral("N");
inline const QString StavRadkuDo = QStringLiteral("V");

} // namespace KVyskytProduktu
