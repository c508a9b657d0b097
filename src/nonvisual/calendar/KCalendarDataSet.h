#pragma once

#include "nonvisual/calendar/KWCalUtils.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "platform/DateUtils.h"

#include <functional>
#include <memory>

class TKDatObjekt;
class TKSQLConnection;

// The entries of a shown object for a date interval, as the calendar
// components read them: the owner gives the statement, the object and the
// interval; the five parameters are the user, the object's class and id and
// the interval's ends. The server's changes of objects and relations reach
// OnServerChange with the id they name (-1 for the other).
class TKCustomCalendarDataSet : public TKWQuery {
    Q_OBJECT
public:
    explicit TKCustomCalendarDataSet(TComponent* owner = nullptr);
    ~TKCustomCalendarDataSet() override;

    const TKDatObjekt& ShownObject() const { return *FObjekt; }
    // A copy of the object (none clears it), with the logged-in user.
    void SetShownObject(const TKDatObjekt* objekt);
    TDateTime IntervalStart() const { return FZacatek; }
    // A parameter is written only when its value changes.
    void SetIntervalStart(TDateTime value);
    TDateTime IntervalEnd() const { return FKonec; }
    void SetIntervalEnd(TDateTime value);

    std::function<void(TKCustomCalendarDataSet* sender, qint64 idObjektu, qint64 idVazby)> OnServerChange;

protected:
    void DoSQLQuovaEvent(TSQLQuovaEvent* event) override;

private:
    void NastavMez(TDateTime& mez, const char* parametr, TDateTime value);

    std::unique_ptr<TKDatObjekt> FObjekt;
    TDateTime FZacatek = 0;
    TDateTime FKonec = 0;
};

// Which objects a user opened in a viewer and when, for the journal: the
// shown object is the user.
class TKJournalDataSet : public TKCustomCalendarDataSet {
    Q_OBJECT
public:
    explicit TKJournalDataSet(TComponent* owner = nullptr);

    // The fields of the open result; null while closed or when absent.
    TField* FldIdObjct() const { return FIdObjct; }
    TField* FldNazevObjct() const { return FNazevObjct; }
    TField* FldTridaObjct() const { return FTridaObjct; }
    TField* FldCisloObjct() const { return FCisloObjct; }
    TField* FldDateObjes() const { return FDateObjes; }
    TField* FldDtEndObjes() const { return FDtEndObjes; }

protected:
    void DoAfterOpen() override;
    void DoAfterClose() override;

private:
    TField* FIdObjct = nullptr;
    TField* FNazevObjct = nullptr;
    TField* FTridaObjct = nullptr;
    TField* FCisloObjct = nullptr;
    TField* FDateObjes = nullptr;
    TField* FDtEndObjes = nullptr;
};

// The journal's statement: the user's viewer openings in the interval.
QString SelectDenikuUzivatele();

// The days on which the user (the object) opened objects in viewers; none
// for an object without a numeric id.
void LoadJournalDays(const TKDatObjekt& objekt, TKSQLConnection* session, TDayList& days);
// Its statement for the user's id.
QString SelectDnuDeniku(qint64 idUzivatele);
