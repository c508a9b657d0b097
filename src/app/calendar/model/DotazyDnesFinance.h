#pragma once

#include "platform/DateUtils.h"

#include <QString>
#include <Qt>
#include <vector>

// The turnovers of the dashboard's finance sheet: the accounting documents
// created in a chosen period, per account, and the profit and margins
// computed from them.

// The combo's periods: 0 today, 1 this week, 2 this month, 3 last month,
// 4 to 6 the month two to four back, 7 the accounting period.
struct TObdobiObratu {
    TDateTime Od = 0;
    TDateTime Do = 0;
};
TObdobiObratu ObdobiObratu(int volba, TDateTime dnes, TDateTime zacatekUcObd, TDateTime konecUcObd);
// "Obraty na účtech  Dnes (1.1.2027)" or with both dates.
QString TitulekObratu(int volba, const QString& textVolby, TObdobiObratu obdobi);

// The conditions of the check boxes "Vystaveno" and "Zaúčtováno" (greyed:
// none).
QString PodminkaVystaveno(Qt::CheckState stav);
QString PodminkaZauctovano(Qt::CheckState stav);

// The turnover per account of the documents created in the period (their
// content rows' both amounts on the MD and the DAL account of their
// pre-contation), with the names and kinds of the accounting period's
// chart of accounts.
QString SqlObratu(TObdobiObratu obdobi, int idUcObd, const QString& podminky);
// Revenues, costs and sales out of the turnovers' text as RESULT.
QString SqlVynosu(const QString& obraty, int idUcObd);
QString SqlNakladu(const QString& obraty, int idUcObd);
QString SqlTrzeb(const QString& obraty, int idUcObd);
// The accounting period of the day as RESULT.
QString SqlUcObdDne(TDateTime den);

// "Aktuální stavy": the sum of the open items of the issued documents whose
// pairing account is of the kind ("ZAV" liabilities, "POH" receivables) as
// RESULT, and the IDs of those documents as ID_FIRST_OBJCT for their list.
QString SqlOtevrenychPolozek(const QString& druhUctu);
QString PoddotazOtevrenychPolozek(const QString& druhUctu);
// The balance of the cash desks (TSLPOK) or the bank accounts (TSLBUC)
// whose stock account is of the kind "PEN", and of the stores, at the end
// of the current accounting period, as RESULT.
QString SqlPenez(bool banky);
QString SqlSkladovychZasob();

// "Mail systém": the firm's largest live mail the reader may read
// (ID_OBJCT, SIZE_OBJCT), the three largest mailboxes of internal users and
// of distribution lists (ID, VELIKOST; those never counted left out), and the
// recomputation of the firm's totals with every mailbox.
QString SqlNejvetsiZasilky();
QString SqlNejvetsichSchranek(bool seznamy);
QString SqlPrepoctiObjemZasilek();

// One turnover row as the margins read it.
struct TRadekObratu {
    QString DruhUrozs;
    QString TypRv;
    bool Vynosy = false;
    double Md = 0;
    double Dal = 0;
};
// The margins, rounded to four decimals at each step; a percentage of no
// sales is 0.
struct TMarze {
    double TrzbyVyrobky = 0, NakladyVyrobky = 0, MarzeVyrobky = 0, MarzeVyrobkyProc = 0;
    double TrzbyZbozi = 0, NakladyZbozi = 0, MarzeZbozi = 0, MarzeZboziProc = 0;
    double MarzeCelkem = 0, MarzeCelkemProc = 0;
    double TrzbySluzby = 0, JineTrzby = 0, JineNaklady = 0, CistaMarze = 0;
};
TMarze SpoctiMarze(const std::vector<TRadekObratu>& radky);
