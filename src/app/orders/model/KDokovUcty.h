#pragma once

#include <QString>
#include <Qt>

// The statements and rules of the accounting recapitulation of a trade
// document's rows: the postings of the accounting documents that realise
// the rows, summed per account, with revenues, costs, profit and markup.

// The rows' column by the document's class, and whether the statement
// takes the rows of other orders linked to them and the own work too.
struct TZdrojRadkuUcty {
    QString Sloupec;
    bool Plny = true;
};
TZdrojRadkuUcty DejZdrojRadkuUcty(const QString& kodTridy);

// The base statement of the class: the four parts (a folder: the first),
// with the placeholders " DOKLA_FIELDY,", " DOKLA_FLDPRA," and
// " AND_STAV_DOKLADU" still in it. Binds IdHlava, IdiDucobOd, IdiDucobDo.
QString ZakladUcty(const QString& kodTridy);
// The state and actor condition that replaces " AND_STAV_DOKLADU"; a
// greyed box adds nothing.
QString PodminkaStavuUcty(Qt::CheckState vystaveno, Qt::CheckState zauctovano, const QString& idAktera);
// The base with its state condition put in.
QString VetaUcty(const QString& kodTridy, const QString& podminkaStavu);
// The accounts (summed per account, with the status) and the detail of one
// account (binding Ucet) over the statement.
QString SqlUctu(const QString& veta);
QString SqlDetailuUctu(const QString& veta);
// Revenues and costs over the accounts' statement, one-value statements
// binding the same three inputs.
QString SqlVynosu(const QString& sqlUctu);
QString SqlNakladu(const QString& sqlUctu);

// The part periods in their order: id, name, accounting period, start, end.
extern const QString SqlDilcichObdobi;

// Profit, and the markup in per cent of the costs ("-" without revenues or
// costs), shown with two decimals.
struct TZiskovost {
    QString Vynosy;
    QString Naklady;
    QString Zisk;
    QString Marze;
};
TZiskovost DejZiskovost(bool maUcty, double vynosy, double naklady);

// The period choice: 0 none, 1 no limit, 2 this year, 3 last month, 4 from-to.
// A folder never runs without a limit: 1 reads and writes as 3.
enum TVolbaObdobiUcty : int { vouZadna = 0, vouVse = 1, vouLetos = 2, vouMinulyMesic = 3, vouOdDo = 4 };
int VolbaObdobiUcty(int volba, bool slozka);
bool JeSlozkaRadku(const QString& kodTridy);

// The listing titles: the accounts of the document (its class named in the
// fourth case) and one account's postings.
QString TitulekTiskuUctu(const QString& trida4Pad, const QString& cislo, const QString& nazev);
QString TitulekTiskuDetailuUctu(const QString& ucet, const QString& cislo);
// The accounts listing's filter line: the period's text (empty without a
// limit), then the documents' states; a greyed box adds nothing.
QString PopisFiltruUctu(const QString& obdobi, Qt::CheckState vystaveno, Qt::CheckState zauctovano);

// The documents that hold rows realising the rows of an order, a delivery
// note or a folder of rows (by the class's family), of the class and its
// subclasses, each once: the first subselect of a documents list.
QString SqlDokladuRealizace(const QString& kodTridy, const QString& idDokladu, const QString& trida);
