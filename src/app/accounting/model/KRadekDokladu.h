#pragma once

#include "nonvisual/framework/KSQLArgs.h"
#include "platform/Currency.h"

#include <QChar>
#include <QDate>
#include <QString>

class TKSQLConnection;

// Which price edits of a document row may be typed into.
struct TKEditaceCen {
    bool CkJednBez = false;  // catalogue unit price and unit discount without VAT
    bool CnJednBez = false;
    bool CnCelkBez = false;
    bool CkJednVcet = false; // catalogue unit price and unit discount with VAT
    bool CnJednVcet = false;
    bool CnCelkVcet = false;
};

// The advance invoice's own row, read when an invoice row settles it.
struct TKRadekZalohy {
    bool DphAgenda = false;
    int PocetRadku = 0;
    QString ZpusZdan;  // of its only row; empty when unknown
    Currency Zaklad;
    Currency Dph;
};

// The rules of the document row editor that need no window, and the
// statements it sends.
class TKRadekDokladu {
public:
    // 2 a warehouse receipt, 1 a warehouse issue, 0 any other class.
    static int DruhSkladu(const QString& kodTridy);
    // The suffix of the window's stored size: the class code's fifth and
    // sixth characters ("DD" for "OBDODDPR").
    static QString PriponaNastaveni(const QString& kodTridy);
    // "C" where the total drives the unit price (received invoices,
    // warehouse receipts), else "J".
    static QChar ZakladnaCen(const QString& kodTridy);
    // Entry "B" types prices without VAT, "V" with it (empty counts as
    // "B"); in price mode "C" only the totals take a typed value.
    static TKEditaceCen EditaceCen(QChar zadani, QChar zakladna);
    // The taxation modes a document's supply type leaves out of the combo
    // (an empty type counts as "U").
    static QString VynechaneZpusobyZdaneni(QChar typPlneni);
    // Whether an invoice row pairs an advance invoice, which then settles.
    static bool VyrovnavaZalohu(const QString& kodFaktury, const QString& kodZalohy);
    // Whether the advance row's base and VAT enter with their sign turned.
    static bool OtocitRadekZalohy(const QString& kodFaktury, const QString& kodZalohy);
    // Whether the advance's balance enters negated.
    static bool OtocitZustatekZalohy(const QString& kodFaktury, const QString& kodZalohy);
    // The warning when the printed name leaves part of the external
    // comment out; empty when it prints whole.
    static QString VarovaniTisku(const QString& tiskovyNazev, const QString& komentar);
    static QString TitulekOkna(const QString& nazevTridy, const QString& cislo, bool novy);
    static QString DotazSmazani(const QString& nazevRadku);

    // The item's name as it prints in the document's language; the print
    // variables the block uses come back as they were.
    static TKDotaz DotazTiskovehoNazvu(const QString& idProdu, const QString& idActor, const QString& jazyk,
                                       const QString& idDokov);
    static TKDotaz DotazOdpojeniZakl(const QString& idDokob);
    // The rows of other documents sharing the row's item (PAR_ID_DOKOV,
    // PAR_ID_VLASTNI the own document).
    static QString SqlSouvisejicich();
    static TKRadekZalohy NactiZalohu(TKSQLConnection& session, const QString& idZalohy);
    // The search conditions of the paired document (it can be paired) and
    // of the accounting folder (a target of accounting), over the object
    // table alone too, as the edits' search by the typed beginning reads it.
    static QString PodminkaParovatelnych();
    static QString PodminkaCiluUctovani();
    // The first document of the class that has content rows; empty for none.
    static QString PrvniDokladSRadky(TKSQLConnection& session, const QString& kodTridy);
    // The class code of an object, empty for none.
    static QString KodTridyObjektu(TKSQLConnection& session, const QString& id);
    // The selling price for the quantity (quantity discounts) from the
    // price lists, in units of 1/10000.
    static Currency MnozstevniCena(TKSQLConnection& session, const QString& idProdu, const QDate& datum,
                                   const QString& mena, QChar zpVolby, Currency mnozstvi, const QString& idZakaznika);
};
